#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace view {

// A named rectangle of an atlas page, in pixels, with where it begins relative to the registration
// point of the art drawn into it.
class Region {
  public:
    Region(double x = 0, double y = 0, double width = 0, double height = 0);

    std::string name;
    platform::Rectangle rectangle;
    platform::Point offset;
    // A trim frame: the texture's logical size, the rectangle inside it at (-frame.x, -frame.y).
    std::optional<platform::Rectangle> frame;

    // {"n": name, "r": {"x", "y", "w", "h"}, "o": {"x", "y"}}; missing keys keep the defaults.
    static Region fromObject(const nlohmann::json& object);
    nlohmann::json toJson() const;
    static nlohmann::json vectorToJson(const std::vector<Region>& regions);
    void dispose();
};

}  // namespace view
