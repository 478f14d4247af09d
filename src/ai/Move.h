#pragma once
#include "math/Vector2D.h"

namespace ai {

// A queued destination and when it falls due.
class Move : public math::Vector2D {
  public:
    static constexpr double NONE = -1;

    explicit Move(double x = 0, double y = 0) : math::Vector2D(x, y) {}

    void copy(const Move& src) {
        x = src.x;
        y = src.y;
        timeToStart = src.timeToStart;
    }

    // Match time in ms; NONE for a record that holds no pending move.
    double timeToStart = NONE;
};

}  // namespace ai
