#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "ui/ScreenRun.h"

namespace ui {
class MultiplayerScreen;
class NetworkGameScreen;
}  // namespace ui

namespace app {

// The --multiplayer developer entry: the lobby on the objects the game builds, joined to the local
// group at once. With auto play the own side plays itself and the lobby picks local wifi by itself,
// so two such processes on one network pair, play a whole match and stop; each then writes one
// line with its role, the final score and the match's state hash.
class MultiplayerRun {
  public:
    static constexpr int LINE_UP_FRAMES = 60;  // the host's line-up stays this long before play
    // On auto, continue is tapped once the results show it; a run whose results never offer it
    // leaves after this many frames all the same.
    static constexpr int RESULTS_FRAMES_LIMIT = 3600;
    // A line of the match's state on the trace this often, so a run that hangs shows where.
    static constexpr int STATUS_FRAMES = 600;

    MultiplayerRun(const std::string& locale, int32_t formatVersion, bool autoPlay, int matchLengthMs,
                   std::ostream& out);
    ~MultiplayerRun();
    MultiplayerRun(const MultiplayerRun&) = delete;
    MultiplayerRun& operator=(const MultiplayerRun&) = delete;

    bool finished() const { return _finished; }

  private:
    void frame();
    // What the user would tap on auto: play on the host's line-up, continue on the results.
    void autoTap();
    void report();
    void traceStatus();

    std::unique_ptr<ui::ScreenRun> _run;
    std::ostream& _out;
    bool _auto;
    bool _ownsRandom = false;
    bool _finished = false;
    bool _reported = false;
    int _resultsFrames = 0;
    int _lineUpFrames = 0;
    int _matchFrames = 0;
    bool _continued = false;
    uint64_t _frameListener = 0;
    ui::MultiplayerScreen* _lobby = nullptr;
    ui::NetworkGameScreen* _match = nullptr;
    std::string _role;
};

}  // namespace app
