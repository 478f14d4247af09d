#pragma once
#include <cstddef>
#include <vector>

#include "platform/display/IAnimatable.h"

namespace platform {

// The animation clock. Each tick advances every registered object once, in registration order.
// An object added during a tick starts on the next one; an object removed during a tick (itself or
// another) is not advanced again. Objects are not owned.
class Juggler : public IAnimatable {
public:
    void add(IAnimatable* object);
    void remove(IAnimatable* object);
    bool contains(const IAnimatable* object) const;
    void purge();
    size_t size() const;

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
    std::vector<IAnimatable*> _objects;
    bool _paused = false;
    double _rate = 1.0;
    double _elapsed = 0;
    int _ticking = 0;
};

}  // namespace platform
