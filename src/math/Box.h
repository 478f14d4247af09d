#pragma once
#include "math/Range.h"

namespace math {

// A rectangle made of two ranges; the camera keeps the pitch on screen with it.
// Built empty: the owner assigns both ranges before the first clip.
class Box {
  public:
    Range xrange;
    Range yrange;

    void clip(double& x, double& y) const {
        x = xrange.clip(x);
        y = yrange.clip(y);
    }
    // Any object with public, writable x and y.
    template <class T>
    void clip(T& obj) const {
        obj.x = xrange.clip(obj.x);
        obj.y = yrange.clip(obj.y);
    }
};

}  // namespace math
