/*
 * Linear recolouring of a pixel, held as a factor and an offset per channel, so that nested
 * transforms can be folded into one with concat before applyStraight is run. A default-made value
 * changes nothing. isIdentity and touchesColour compare exactly with 1 and 0, with no tolerance
 * for rounding.
 */
#pragma once
#include <cstdint>

namespace platform {

// Per-channel multiply-then-add on straight colour: out = in * multiplier + offset, offsets in
// 0..255 units. Concatenation applies the inner transform first.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    static ColorTransform tint(double rm, double gm, double bm, double ro, double go, double bo) {
        return {rm, gm, bm, 1, ro, go, bo, 0};
    }
    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // A changed alphaMultiplier alone answers false, while an alphaOffset answers true.
    bool touchesColour() const {
        return redMultiplier != 1 || greenMultiplier != 1 || blueMultiplier != 1 || redOffset != 0 ||
               greenOffset != 0 || blueOffset != 0 || alphaOffset != 0;
    }
    // outer.concat(inner) = apply inner, then outer.
    ColorTransform concat(const ColorTransform& inner) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * inner.redMultiplier;
        r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
        r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
        // The inner offset is scaled by the outer factor too. With 0.5 and +10 outside 2 and +20,
        // the factor is 1 and the offset 0.5 * 20 + 10 = 20, so 100 gives 120, the same as 220
        // halved plus 10.
        r.redOffset = redMultiplier * inner.redOffset + redOffset;
        r.greenOffset = greenMultiplier * inner.greenOffset + greenOffset;
        r.blueOffset = blueMultiplier * inner.blueOffset + blueOffset;
        r.alphaOffset = alphaMultiplier * inner.alphaOffset + alphaOffset;
        return r;
    }
    // Straight 0xAARRGGBB in, straight out.
    uint32_t applyStraight(uint32_t argb) const {
        auto ch = [](double v) -> uint32_t {
            // Adding 0.5 before the cast rounds to the nearest whole, 127.5 to 128; the clamp then
            // turns 300 into 255 and -20 into 0.
            long r = static_cast<long>(v + 0.5);
            return static_cast<uint32_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
        };
        uint32_t a = ch(((argb >> 24) & 0xff) * alphaMultiplier + alphaOffset);
        uint32_t r = ch(((argb >> 16) & 0xff) * redMultiplier + redOffset);
        uint32_t g = ch(((argb >> 8) & 0xff) * greenMultiplier + greenOffset);
        uint32_t b = ch((argb & 0xff) * blueMultiplier + blueOffset);
        return (a << 24) | (r << 16) | (g << 8) | b;
    }
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform
