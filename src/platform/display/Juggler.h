#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/IAnimatable.h"
#include "platform/core/IJuggler.h"
#include "platform/display/DelayedCall.h"

namespace platform {

// The animation clock. Each tick advances every registered object once, in registration order,
// with the tick's seconds times the rate. An object added during a tick starts on the next one; an
// object removed during a tick (itself or another) is not advanced again. Added objects are not
// owned; delayed calls made by `delayCall` are, and are freed once done or removed.
class Juggler : public IAnimatable, public IJuggler {
  public:
    using CallId = uint64_t;

    Juggler() = default;
    ~Juggler() override;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    void add(IAnimatable* object) override;
    void remove(IAnimatable* object) override;
    bool contains(const IAnimatable* object) const;
    // Removes everything, delayed calls and tweens running on this juggler included.
    void purge();
    size_t size() const;

    // Calls `fn` after `delay` seconds of this clock; `repeatCount` calls in all (0: for ever).
    CallId delayCall(std::function<void()> fn, double delay, int repeatCount = 1);
    bool removeDelayedCall(CallId id);
    bool hasDelayedCall(CallId id) const;

    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool paused() const { return _paused; }
    // Multiplies the elapsed time handed to the objects.
    void setRate(double rate) { _rate = rate; }
    double rate() const { return _rate; }
    // Seconds advanced so far (scaled by the rate, paused ticks excluded).
    double elapsedTime() const { return _elapsed; }

    void advanceTime(double seconds) override;

  private:
    void compact();
    std::vector<IAnimatable*> _objects;
    std::map<CallId, std::unique_ptr<DelayedCall>> _calls;
    std::vector<std::unique_ptr<DelayedCall>> _finished;
    CallId _nextCall = 1;
    bool _paused = false;
    double _rate = 1.0;
    double _elapsed = 0;
    int _ticking = 0;
};

}  // namespace platform
