#pragma once
#include <cstdint>

namespace platform {

// Glow and drop shadow, in the pixels of the bitmap drawn into (not scaled by the matrix).
// A glow is a drop shadow at distance 0.
struct Filter {
    enum class Kind { Glow, DropShadow };
    Kind kind = Kind::Glow;
    uint32_t color = 0x000000;  // 0xRRGGBB
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    double distance = 0;  // drop shadow only
    double angle = 45;    // degrees, drop shadow only
    int quality = 2;      // box-blur passes

    static Filter glow(uint32_t color, double blur = 6, double strength = 2, double alpha = 1) {
        Filter f;
        f.kind = Kind::Glow, f.color = color, f.blurX = f.blurY = blur, f.strength = strength,
        f.alpha = alpha;
        return f;
    }
    static Filter dropShadow(uint32_t color, double blur = 4, double strength = 1, double distance = 4,
                             double angle = 45, double alpha = 1) {
        Filter f;
        f.kind = Kind::DropShadow, f.color = color, f.blurX = f.blurY = blur, f.strength = strength;
        f.distance = distance, f.angle = angle, f.alpha = alpha;
        return f;
    }
    bool operator==(const Filter&) const = default;
};

}  // namespace platform
