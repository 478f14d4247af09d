/*
 * Models a kit colour as a multiplier and an offset per channel. Colours come from JSON, from a
 * packed 0xRRGGBB number or from six literals, and those that yield pixels all pass through
 * channel, which clamps and truncates. valueOf and same judge the colour by its effect on a 255
 * pixel, while exactlySame compares the raw fields.
 */
#include "model/TeamColor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace model {

namespace {
int channel(double multiplier, double offset, double value) {
    // Clamping comes before the cast, which is undefined for out-of-range doubles. NaN passes
    // through clamp, so it is tested separately and becomes 0.
    double v = std::clamp(value * multiplier + offset, 0.0, 255.0);
    if (std::isnan(v)) return 0;
    return static_cast<int>(v);
}
double readNumber(const nlohmann::json& o, const char* key) {
    if (o.is_object()) {
        auto it = o.find(key);
        if (it != o.end() && it->is_number()) return it->get<double>();
    }
    // NaN marks a missing or non-numeric entry, numeric texts included, and later renders as 0.
    return std::numeric_limits<double>::quiet_NaN();
}
}  // namespace

TeamColor::TeamColor(double rm, double gm, double bm, double ro, double go, double bo)
    : redM(rm), greenM(gm), blueM(bm), redO(ro), greenO(go), blueO(bo) {}

TeamColor TeamColor::fromObject(const nlohmann::json& o) {
    return TeamColor(readNumber(o, "rm"), readNumber(o, "gm"), readNumber(o, "bm"), readNumber(o, "ro"),
                     readNumber(o, "go"), readNumber(o, "bo"));
}

nlohmann::ordered_json TeamColor::toObject() const {
    nlohmann::ordered_json o;
    o["rm"] = redM;
    o["gm"] = greenM;
    o["bm"] = blueM;
    o["ro"] = redO;
    o["go"] = greenO;
    o["bo"] = blueO;
    return o;
}

ColorTransform TeamColor::toColorTransform() const {
    ColorTransform t;
    t.redMultiplier = redM;
    t.greenMultiplier = greenM;
    t.blueMultiplier = blueM;
    // Alpha is left as it was.
    t.alphaMultiplier = 1;
    t.redOffset = redO;
    t.greenOffset = greenO;
    t.blueOffset = blueO;
    t.alphaOffset = 0;
    return t;
}

double TeamColor::getSpecific(uint32_t value, std::string_view need) {
    std::string n(need);
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (n == "redm" || n == "greenm" || n == "bluem") return 1;
    // Subtracting 127 makes a 127 grey land on the wanted value: 0xFF8000 gives offsets 128, 1 and
    // -127.
    if (n == "redo") return static_cast<double>((value >> 16) & 255) - 127;
    if (n == "greeno") return static_cast<double>((value >> 8) & 255) - 127;
    if (n == "blueo") return static_cast<double>(value & 255) - 127;
    return 0;
}

TeamColor TeamColor::fromPacked(uint32_t value) {
    return TeamColor(getSpecific(value, "redM"), getSpecific(value, "greenM"), getSpecific(value, "blueM"),
                     getSpecific(value, "redO"), getSpecific(value, "greenO"), getSpecific(value, "blueO"));
}

int TeamColor::red() const {
    return channel(redM, redO, 255);
}
int TeamColor::green() const {
    return channel(greenM, greenO, 255);
}
int TeamColor::blue() const {
    return channel(blueM, blueO, 255);
}

uint32_t TeamColor::valueOf() const {
    return static_cast<uint32_t>(red()) * 65536u + static_cast<uint32_t>(green()) * 256u +
           static_cast<uint32_t>(blue());
}

bool TeamColor::same(const TeamColor& other) const {
    int d =
        std::abs(red() - other.red()) + std::abs(green() - other.green()) + std::abs(blue() - other.blue());
    // The three differences can total 765. Black against pure red gives 255 and counts as the
    // same.
    return d < 320;
}

bool TeamColor::exactlySame(const TeamColor& other) const {
    // A NaN field makes this false even against itself.
    return redM == other.redM && greenM == other.greenM && blueM == other.blueM && redO == other.redO &&
           greenO == other.greenO && blueO == other.blueO;
}

// The top byte of src is ignored and comes back as 0.
uint32_t TeamColor::transformColor(uint32_t src) const {
    int r = channel(redM, redO, static_cast<double>((src >> 16) & 255));
    int g = channel(greenM, greenO, static_cast<double>((src >> 8) & 255));
    int b = channel(blueM, blueO, static_cast<double>(src & 255));
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

}  // namespace model
