#include "ui/main/MenuButton.h"

#include "platform/display/Quad.h"
#include "ui/Button.h"
#include "ui/main/SkinnedDisabledTextFields.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/FrameClip.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
constexpr const char* TEXT_FIELDS = "textFields";
constexpr double SUB_MARGIN = 4;  // reference units between the caption line and the sub-message

SkinnedDisabledTextFields* menuStyles() {
    return view::AssetsManager::instance().getSkinnedObjectAs<SkinnedDisabledTextFields>(
        SkinnedDisabledTextFields::NAME);
}

// Every quad of the object, as a tint reaches it.
void tint(platform::DisplayObject* object, uint32_t color) {
    if (auto* quad = dynamic_cast<platform::Quad*>(object)) quad->setColor(color);
    if (auto* box = dynamic_cast<platform::DisplayObjectContainer*>(object))
        for (const auto& child : box->children()) tint(child.get(), color);
}
}  // namespace

MenuButton::MenuButton(const std::string& type, const std::string& text, bool textFlattened,
                       double textFitButton, std::unique_ptr<platform::DisplayObject> picture,
                       double scaleContent, SkinnedDisabledTextFields* disabledSkin, double width,
                       double height, uint32_t color)
    : _type(type),
      _text(text),
      _textFlattened(textFlattened),
      _textFitButton(textFitButton),
      _scaleContent(scaleContent),
      _disabledSkin(disabledSkin),
      _width(width),
      _height(height),
      _color(color) {
    if (auto* styles = menuStyles(); styles && styles->_subtitleTf) _sub = styles->_subtitleTf->clone();
    const view::CachedTextField* caption = nullptr;
    if (_disabledSkin) {
        caption = _disabledSkin->_buttonWhiteTf;
    } else if (auto* fields =
                   view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>(TEXT_FIELDS)) {
        caption = fields->_commonBlackTf;
    }
    _button = addChild(Button::createButton(type, _textFlattened, caption));
    if (view::FrameClip* clip = _button->viewMc()) {
        if (_width > 0 && clip->width() > 0) clip->setScaleX(_width / clip->width() * clip->scaleX());
        if (_height > 0 && clip->height() > 0) clip->setScaleY(_height / clip->height() * clip->scaleY());
        if (_color) clip->setColor(_color);
    }
    if (_textFitButton > 0) _button->setTextScale(_textFitButton);
    if (picture) {
        _button->setIconScale(_scaleContent);
        _button->setText("");
        _picture = picture.get();
        _button->setIcon(std::move(picture));
        _picture->setTouchable(false);
    } else {
        _button->setText(_text);
    }
    _button->setBeginFunction([this] { tintPicture(PRESSED_TINT); });
    _button->setEndFunction([this] { tintPicture(_colorSprite); });
}

MenuButton::~MenuButton() = default;

void MenuButton::tintPicture(uint32_t color) {
    if (_picture) tint(_picture, color);
}

void MenuButton::setButtonSubMessage(const std::string& message) {
    if (_subMessage) removeChild(_subMessage, true);
    _subMessage = nullptr;
    if (!_sub || message.empty()) return;
    auto line = _sub->flattenCopy(message);
    if (!line || line->width() <= 0) return;
    view::FrameClip* clip = _button->viewMc();
    const double clipW = clip ? clip->width() : _button->width();
    const double clipH = clip ? clip->height() : _button->height();
    const double w = _width > 0 ? _width : clipW;
    line->setScale(w / line->width());
    // Inside the button, under the caption line (the caption sits in the middle of the clip).
    double captionBottom = clipH / 2;
    if (platform::DisplayObject* caption = _button->flattenedTf())
        captionBottom = caption->y() + caption->height();
    if (_picture) captionBottom = _picture->y() + _picture->height();
    double y = captionBottom + SUB_MARGIN;
    if (y + line->height() > clipH) y = clipH - line->height();
    line->setPosition((clipW - line->width()) / 2, y);
    line->setTouchable(false);
    _subMessage = _button->addChild(std::move(line));
}

void MenuButton::dispose() {
    _button = nullptr;
    _picture = nullptr;
    _subMessage = nullptr;
    _sub.reset();
    platform::Sprite::dispose();
}

}  // namespace ui
