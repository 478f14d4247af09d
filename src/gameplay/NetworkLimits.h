#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "physic/ByteBuffer.h"

namespace gameplay {

// What a physics record from the other device may hold. A record shorter than its kind is
// dropped without reading past the message's end; a number that is not finite, or beyond any
// value a peer can send, drops the record it came in.
struct NetworkLimits {
    static constexpr double MAX_COORDINATE = 100000;  // pitch units
    static constexpr double MAX_SPEED = 100000;       // units per second
    static constexpr double MAX_FORCE = 1e7;          // impulse units
    static constexpr double MAX_LIFT = 1000;          // the ball's lift never exceeds 50
    static constexpr int MAX_STEPS = 30;              // frames of extrapolation per record
    static constexpr double PITCH_MARGIN = 500;       // pitch units around the walls: goals, walk-ons

    // True when `size` bytes are left; otherwise the rest of the message is skipped.
    static bool take(physic::ByteBuffer& bytes, size_t size) {
        if (bytes.bytesAvailable() >= size) return true;
        bytes.setPosition(bytes.length());
        return false;
    }
    static bool within(double v, double limit) { return std::isfinite(v) && std::fabs(v) <= limit; }
    static bool coordinate(double v) { return within(v, MAX_COORDINATE); }
    // A place on the pitch of that size or near it; before the pitch is known, any sane coordinate.
    static bool place(double x, double y, double fieldW, double fieldH) {
        if (!(fieldW > 0 && fieldH > 0)) return coordinate(x) && coordinate(y);
        return std::isfinite(x) && std::isfinite(y) && x >= -PITCH_MARGIN && x <= fieldW + PITCH_MARGIN &&
               y >= -PITCH_MARGIN && y <= fieldH + PITCH_MARGIN;
    }
    static bool speed(double v) { return within(v, MAX_SPEED); }
    static bool force(double v) { return within(v, MAX_FORCE); }
    static bool lift(double v) { return within(v, MAX_LIFT); }
};

}  // namespace gameplay
