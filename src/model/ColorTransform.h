#pragma once

namespace model {

// The display's per-channel colour transform: channel × multiplier + offset, clamped by the
// display. Kept as plain numbers here so the records do not depend on the vector layer.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace model
