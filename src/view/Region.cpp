/*
 * Converts regions to and from JSON under short keys, taking missing or wrongly typed values as
 * defaults instead of failing. The trim frame is not part of the JSON, so a region read back has
 * none.
 */
#include "view/Region.h"

namespace view {

Region::Region(double x, double y, double width, double height) : rectangle{x, y, width, height} {}

namespace {
double number(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<double>() : 0.0;
}
}  // namespace

Region Region::fromObject(const nlohmann::json& object) {
    Region r;
    if (!object.is_object()) return r;
    if (auto n = object.find("n"); n != object.end() && n->is_string()) r.name = n->get<std::string>();
    // The rectangle is replaced as a whole: {"x": 4} gives 4, 0, 0, 0.
    if (auto rect = object.find("r"); rect != object.end() && rect->is_object())
        r.rectangle = {number(*rect, "x"), number(*rect, "y"), number(*rect, "w"), number(*rect, "h")};
    if (auto o = object.find("o"); o != object.end() && o->is_object())
        r.offset = {number(*o, "x"), number(*o, "y")};
    return r;
}

nlohmann::json Region::toJson() const {
    return {{"n", name},
            {"r", {{"x", rectangle.x}, {"y", rectangle.y}, {"w", rectangle.width}, {"h", rectangle.height}}},
            {"o", {{"x", offset.x}, {"y", offset.y}}}};
}

nlohmann::json Region::vectorToJson(const std::vector<Region>& regions) {
    // Starting from an explicit array makes an empty list come out as [] and not null.
    nlohmann::json out = nlohmann::json::array();
    for (const Region& r : regions) out.push_back(r.toJson());
    return out;
}

void Region::dispose() {
    name.clear();
    rectangle = {};
    offset = {};
    frame.reset();
}

}  // namespace view
