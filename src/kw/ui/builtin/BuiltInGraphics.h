#pragma once
#include <any>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kw/ui/builtin/BuiltInButton.h"
#include "kw/ui/builtin/BuiltInOnOffButton.h"
#include "kw/ui/builtin/IPlaceable.h"

namespace platform {
class VContainer;
class VNode;
class VTextField;
}  // namespace platform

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

    // Where an object of `size` starts when centred in `refSize` after `offset`: truncated towards
    // zero to a whole pixel, as arrange() places it, so pixel art never sits on half pixels.
    static double centred(double refSize, double size, double offset = 0) {
        return std::trunc(offset + (refSize - size) / 2);
    }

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

    // Plain widgets of the native layer (error panel, developer tools).
    static std::unique_ptr<platform::VContainer> drawBg(uint32_t color, double width, double height,
                                                        double alpha = 1);
    // The default font, centred automatic sizing, not selectable.
    static std::unique_ptr<platform::VTextField> drawText(const std::string& text,
                                                          uint32_t textColor = 0x000000, double width = 10,
                                                          double height = 50, int fontSize = 12,
                                                          bool bold = false);
    // A filled box with its caption centred; a caption wider than the box stretches the state.
    static std::unique_ptr<platform::VContainer> drawButtonState(const std::string& text, uint32_t color,
                                                                 uint32_t textColor, double width = 100,
                                                                 double height = 50, int fontSize = 12,
                                                                 bool bold = false);
    // Up, over and down states in their colours; the hit area is the down state. `data` stays
    // with the button.
    static std::unique_ptr<BuiltInButton> drawButton(const std::string& text, uint32_t upColor = 0xAAAAAA,
                                                     uint32_t textColor = 0x000000,
                                                     uint32_t downColor = 0xAAFFAA,
                                                     uint32_t overColor = 0xAAAAFF, double width = 100,
                                                     double height = 50, std::any data = {});
    // Two states of black captions at the default size.
    static std::unique_ptr<BuiltInOnOffButton> drawOnOffButton(const std::string& onText,
                                                               const std::string& offText, uint32_t onColor,
                                                               uint32_t offColor, std::any data = {});
    // A new sprite holding the objects one after the other: a row keeps their y, a column sets
    // their x to 0.
    static std::unique_ptr<platform::VContainer> drawGroup(
        std::vector<std::unique_ptr<platform::VNode>> objects, const std::string& order = ORDER_HORIZONTAL,
        double spacing = 10);
};

}  // namespace kw
