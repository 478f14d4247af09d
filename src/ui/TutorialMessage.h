#pragma once
#include <functional>
#include <vector>

#include "math/Vector2D.h"
#include "platform/core/Timers.h"

namespace platform {
class DisplayObject;
}

namespace ui {

// Shows one tutorial hint at a time: it fades in, follows its target, fades out after a while or
// soon after its test turns true, and leaves. The driver stays unavailable while a hint shows and
// for a moment after it has gone, so hints never crowd each other. Fades run on the tween facility
// and the steps on one-shot wall-clock timers: a hint ends even while the match is paused.
class TutorialMessage {
  public:
    static constexpr double FADE_IN_S = 0.2;
    static constexpr double SHOW_S = 3;  // before the fade-out starts
    static constexpr double FADE_OUT_S = 0.4;
    static constexpr double QUICK_FADE_S = 0.2;
    static constexpr int EARLY_END_MS = 500;  // after the test turned true
    static constexpr int REST_MS = 1000;      // between a hint gone and the next
    static constexpr double OFFSET_X = 10;

    // Where the hint stands: a fixed point or a live position (the ball, a player).
    using Target = std::function<math::Vector2D()>;
    using Test = std::function<bool()>;
    using HintSet = std::vector<platform::DisplayObject*>;

    TutorialMessage() = default;
    ~TutorialMessage();
    TutorialMessage(const TutorialMessage&) = delete;
    TutorialMessage& operator=(const TutorialMessage&) = delete;

    // `hint` is on the display tree already and stays its parent's; `messages`, when given, is the
    // set the hint leaves again when it goes.
    // With `untilTest`, the hint has no time of its own: it stays until its test turns true (a wait
    // the player must end, as the kick-off's).
    void init(platform::DisplayObject* hint, Target target, HintSet* messages, Test test = nullptr,
              bool untilTest = false);
    // Each frame while a hint shows: it follows its target and checks its test.
    void update();
    // The hint leaves and is freed; the driver is available again a moment later.
    void messageCompleted();
    // Stops at once and frees the hint, before its parent goes (the screen hides).
    void dispose();

    bool available() const { return _available; }
    platform::DisplayObject* hint() const { return _hint; }

  private:
    void clearTimer(platform::TimerId& id);

    platform::DisplayObject* _hint = nullptr;
    Target _target;
    bool _available = true;
    Test _instantCompleteFunc;
    platform::TimerId _timeoutId = 0;
    platform::TimerId _restId = 0;
    HintSet* _messages = nullptr;
};

}  // namespace ui
