#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"
#include "platform/stage/InputScript.h"

namespace platform {
class NativeStage;
class DisplayObject;
}  // namespace platform

namespace app {

// A seeded random player over the whole game, headless: from the main menu it taps, swipes, drags,
// holds, presses back, types and loses the focus, mostly on what the stage shows (buttons, pages,
// sticks), for a number of frames, and after every frame checks that nothing went wrong.
//
// Its input goes into the stage's script and so the same way as an --input script; every event is
// written to "<out>/monkey-<seed>.txt" as it is made, beside the profile it started from
// ("monkey-<seed>.user.json"), so that a seed that crashes or hangs leaves what replays it. A clean
// run removes both.
class MonkeyRun {
  public:
    struct Options {
        int64_t seed = 0;
        int64_t frames = 5000;
        std::filesystem::path out = ".";
        // A frame of more than this much real time is a finding; one stuck for `watchdogMs` ends
        // the process.
        int64_t hangMs = 1000;
        int64_t watchdogMs = 60000;
        int32_t formatVersion = 1;
    };
    // A screen kept loading for this many frames of the virtual clock counts as a hang.
    static constexpr int64_t LOADING_LIMIT_FRAMES = 1800;

    // The profile a seed starts from (the store's whole content): its level and balances.
    static nlohmann::json startProfile(int64_t seed);

    // Writes the start profile into the storage folder and the script's header; the game is built
    // by the caller before run().
    MonkeyRun(platform::NativeStage& stage, const Options& options);
    ~MonkeyRun();
    MonkeyRun(const MonkeyRun&) = delete;
    MonkeyRun& operator=(const MonkeyRun&) = delete;

    // Plays the frames, writes a line per finding and a summary; 0 when the run was clean.
    int run(std::ostream& report);

    std::filesystem::path scriptFile() const;
    std::filesystem::path profileFile() const;

  private:
    struct Target {
        platform::Rectangle area;
        bool isText = false;
    };
    void plan(int64_t frame);
    void queue(platform::InputScript::Event e);
    void touch(platform::InputScript::Kind kind, int64_t frame, double x, double y);
    std::vector<Target> targets() const;
    void collect(platform::DisplayObject* object, std::vector<Target>& out) const;
    void check(int64_t frame, double ms);
    void checkStoredProfile(int64_t frame);
    void finding(int64_t frame, const std::string& what);
    double uniform() { return std::uniform_real_distribution<double>(0, 1)(_random); }
    int below(int n) { return static_cast<int>(uniform() * n) % std::max(1, n); }

    platform::NativeStage& _stage;
    Options _options;
    std::mt19937_64 _random;
    std::ofstream _script;
    std::vector<platform::InputScript::Event> _pending;  // made ahead for later frames
    int64_t _busyUntil = 0;                              // the frame the current gesture ends
    bool _blurred = false;
    std::vector<std::string> _findings;
    int64_t _loadingFrames = 0;
    int64_t _saves = 0;
    bool _saveToCheck = false;
    double _slowest = 0, _slowestLoading = 0;
    int64_t _sinceLoading = 0;  // frames since a screen last loaded art
    uint64_t _uploads = 0, _queued = 0;
    std::set<std::string> _screens;  // every kind of screen that was on the stage
    platform::ListenerId _warningListener = 0;
    bool _profileWatched = false;
    std::atomic<int64_t> _frameStarted{0};
    std::atomic<int64_t> _frameNumber{0};
    std::atomic<bool> _stop{false};
    std::thread _watchdog;
};

}  // namespace app
