#pragma once
#include <string>

namespace platform {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

// Easing curves: progress 0..1 in, eased progress out (0 at 0 and 1 at 1; back overshoots).
class Easing {
  public:
    static double apply(Ease ease, double p);
};

}  // namespace platform
