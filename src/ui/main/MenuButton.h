#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"

namespace view {
class CachedTextField;
}

namespace ui {

class Button;
class SkinnedDisabledTextFields;

// A main-menu button: the inner button on a clip stretched to a given size, either an icon (no
// caption drawn) or a caption, an optional tint of the clip and a small line under it.
class MenuButton : public platform::Sprite {
  public:
    static constexpr uint32_t PRESSED_TINT = 0x555556;
    static constexpr uint32_t ICON_TINT = 0xFFFFFF;

    // `picture`: the icon, or null for a caption. `width`, `height` 0: the clip's own size (reference
    // units). `color` 0: the clip keeps its colours. `disabledSkin`: the menu's text styles, whose white
    // caption style the button then uses (the dark style of "textFields" otherwise).
    MenuButton(const std::string& type, const std::string& text = "", bool textFlattened = false,
               double textFitButton = -1, std::unique_ptr<platform::DisplayObject> picture = nullptr,
               double scaleContent = 1, SkinnedDisabledTextFields* disabledSkin = nullptr, double width = 0,
               double height = 0, uint32_t color = 0);
    ~MenuButton() override;

    // The line under the caption, as wide as the button's given width.
    void setButtonSubMessage(const std::string& message);

    Button* button() const { return _button; }
    const std::string& text() const { return _text; }
    platform::DisplayObject* subMessage() const { return _subMessage; }
    platform::DisplayObject* picture() const { return _picture; }
    void dispose() override;

  private:
    void tintPicture(uint32_t color);

    Button* _button = nullptr;
    std::string _type, _text;
    bool _textFlattened;
    double _textFitButton;
    platform::DisplayObject* _picture = nullptr;
    uint32_t _colorSprite = ICON_TINT;
    double _scaleContent;
    SkinnedDisabledTextFields* _disabledSkin;
    std::unique_ptr<view::CachedTextField> _sub;
    platform::DisplayObject* _subMessage = nullptr;
    // Where the picture stood before a foot shrank it: x, y, scale.
    std::optional<std::array<double, 3>> _pictureRest;
    double _width, _height;
    uint32_t _color;
};

}  // namespace ui
