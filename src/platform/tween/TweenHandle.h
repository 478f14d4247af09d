#pragma once
#include <cstdint>

namespace platform {

class Tween;

// A safe reference to a tween: every operation does nothing once the tween is gone.
struct TweenHandle {
    uint64_t id = 0;

    Tween* get() const;
    bool active() const { return get() != nullptr; }
    explicit operator bool() const { return active(); }
    void pause() const;
    void resume() const;
    void kill() const;
    void finish() const;
    bool operator==(const TweenHandle&) const = default;
};

}  // namespace platform
