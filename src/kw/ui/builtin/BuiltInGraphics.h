#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "kw/ui/builtin/IPlaceable.h"

namespace kw {

// Placement of panels: nine alignments inside a reference size, and rows, columns and grids.
class BuiltInGraphics {
  public:
    static constexpr const char* ORDER_HORIZONTAL = "horizontal";
    static constexpr const char* ORDER_VERTICAL = "vertical";
    static constexpr const char* ALIGN_TOP_LEFT = "top_left";
    static constexpr const char* ALIGN_TOP_CENTER = "top_center";
    static constexpr const char* ALIGN_TOP_RIGHT = "top_right";
    static constexpr const char* ALIGN_CENTER_LEFT = "center_left";
    static constexpr const char* ALIGN_CENTER = "center";
    static constexpr const char* ALIGN_CENTER_RIGHT = "center_right";
    static constexpr const char* ALIGN_BOTTOM_LEFT = "bottom_left";
    static constexpr const char* ALIGN_BOTTOM_CENTER = "bottom_center";
    static constexpr const char* ALIGN_BOTTOM_RIGHT = "bottom_right";

    // Positions are truncated towards zero. A null object throws std::invalid_argument
    // "can't arrange object, missing properties (x, y, width or height)"; an unknown align moves nothing.
    static void arrange(IPlaceable* object, double refWidth, double refHeight,
                        const std::string& align = ALIGN_CENTER, double objectWidth = NAN,
                        double objectHeight = NAN, double offsetX = 0, double offsetY = 0);
    // Against the native stage's size; the offsets come before the sizes here.
    static void arrangeToStage(IPlaceable* object, const std::string& align = ALIGN_CENTER,
                               double offsetX = 0, double offsetY = 0, double objectWidth = NAN,
                               double objectHeight = NAN);
    // Against another object's size, without offsets.
    static void arrangeGraphic(IPlaceable* object, const IPlaceable& ref,
                               const std::string& align = ALIGN_CENTER);

    // With `centerElements` every object sits flush right and bottom in a cell of the largest
    // size; without, they follow each other. A null object throws std::invalid_argument
    // "can't group object, missing properties (x, y, width or height)".
    static void group(const std::vector<IPlaceable*>& objects, const std::string& order = ORDER_HORIZONTAL,
                      double spacing = 10, int elementsPerLine = -1, double offsetX = 0, double offsetY = 0,
                      bool centerElements = true, double otherSpacing = -1);
};

}  // namespace kw
