#pragma once

namespace math {

// A clip interval on one axis; after `init`, min <= max.
class Range {
  public:
    double min = 0;
    double max = 0;

    Range(double vmin = 0, double vmax = 0) { init(vmin, vmax); }
    // An inverted pair collapses onto its midpoint.
    void init(double vmin = 0, double vmax = 0);
    // NaN passes through unchanged.
    double clip(double value) const;
    double length() const { return max - min; }
};

}  // namespace math
