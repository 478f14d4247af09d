#pragma once
#include <functional>
#include <vector>

#include "model/GameSession.h"
#include "platform/display/Juggler.h"
#include "platform/stage/NativeStage.h"

namespace enginetest {

// A match frame on the headless stage: the match loop's steps at priority 10 (in the order they were
// added), then the animation clock, which steps the world objects and the match-time scheduler.
// The animation clock is the scheduler's while the driver lives. Header-only: benchmarks use it too.
class FrameDriver {
  public:
    static constexpr int MATCH_PRIORITY = 10;
    static constexpr int ANIMATION_PRIORITY = -1000;

    explicit FrameDriver(platform::NativeStage& stage) : _stage(stage) {
        _matchListener = stage.addEventListener(
            platform::NativeStage::ENTER_FRAME,
            [this](platform::Event&) {
                for (size_t i = 0; i < _steps.size(); ++i)
                    if (_steps[i].fn) _steps[i].fn();
            },
            MATCH_PRIORITY);
        _clockListener = stage.addEventListener(
            platform::NativeStage::ENTER_FRAME,
            [this](platform::Event&) { _juggler.advanceTime(_stage.clock().frameSeconds()); },
            ANIMATION_PRIORITY);
        model::GameSession::setAnimationClock(&_juggler);
    }
    ~FrameDriver() {
        _stage.removeEventListener(_matchListener);
        _stage.removeEventListener(_clockListener);
        if (model::GameSession::animationClock() == &_juggler) model::GameSession::setAnimationClock(nullptr);
    }
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    platform::Juggler& juggler() { return _juggler; }
    platform::NativeStage& stage() { return _stage; }
    // Answers an id for removeMatchFrame.
    int onMatchFrame(std::function<void()> step) {
        _steps.push_back({_nextStep, std::move(step)});
        return _nextStep++;
    }
    void removeMatchFrame(int id) {
        for (auto& s : _steps)
            if (s.id == id) s.fn = nullptr;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) _stage.step();
    }
    // Runs frames until the stage's frame timestamp reaches `ms` (whole milliseconds).
    void runUntil(int64_t ms) {
        while (_stage.clock().millis() < ms) _stage.step();
    }

  private:
    platform::NativeStage& _stage;
    platform::Juggler _juggler;
    struct Step {
        int id;
        std::function<void()> fn;
    };
    std::vector<Step> _steps;
    int _nextStep = 1;
    platform::ListenerId _matchListener = 0;
    platform::ListenerId _clockListener = 0;
};

}  // namespace enginetest
