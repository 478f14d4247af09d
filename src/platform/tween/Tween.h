#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/IAnimatable.h"
#include "platform/core/IJuggler.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenProperty.h"

namespace platform {

struct TweenOptions {
    double delay = 0;
    Ease ease = Ease::QuadOut;
    std::function<double(double)> easeFunction = {};  // replaces `ease` when set
    int repeat = 0;                                   // further cycles after the first; −1 for ever
    bool yoyo = false;       // every second cycle runs backwards (the ease mirrored in time)
    double repeatDelay = 0;  // held at a cycle's end before the next
    bool paused = false;
    IJuggler* juggler = nullptr;  // run on this animation clock instead of the wall clock
    std::function<void()> onStart = {}, onUpdate = {}, onRepeat = {}, onComplete = {};
};

// A property tween. Made and owned by the Tweener; reach it through a TweenHandle.
//
// A tween starts when its delay has passed: a "to" tween then reads its start values, and takes
// over the same properties from the running tweens of its target (they never complete those). A
// tween without delay, and every "from" tween (which shows its start values at once), starts
// when it is made; its onStart still waits for its first tick.
class Tween : public IAnimatable {
  public:
    enum class Form { To, From };

    uint64_t id() const { return _id; }
    const void* target() const { return _target; }
    bool isDone() const { return _done; }
    bool isPaused() const { return _paused; }
    bool hasStarted() const { return _started; }
    double duration() const { return _duration; }
    // Delay and cycles, −1 for ever.
    double totalDuration() const;
    bool drives(const std::string& key) const;

    void pause() { _paused = true; }
    void resume() { _paused = false; }
    // Stops where it stands: no more updates, no completion.
    void kill();
    // Jumps to the end values (a tween repeating for ever: the end of a forward cycle) and completes.
    void finish();

    void advanceTime(double seconds) override;

  private:
    friend class Tweener;
    Tween(uint64_t id, const void* target, double duration, std::vector<TweenProperty> props, Form form,
          TweenOptions options);
    void begin();
    void apply(double progress, int cycle);
    void complete(int lastCycle);
    void detach();

    uint64_t _id;
    const void* _target;
    double _duration;
    std::vector<TweenProperty> _props;
    Form _form;
    TweenOptions _o;
    double _elapsed = 0;
    int _cycle = 0;
    bool _started = false, _startFired = false, _done = false, _paused = false;
};

}  // namespace platform
