#include "ui/main/MenuButton.h"

#include <algorithm>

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
constexpr double SUB_INSET = 5;  // reference units from the button's edges to the sub-message's plate
constexpr double SUB_PAD = 2;    // around the text on its plate
constexpr int SUB_LINES = 2;
constexpr double SUB_TOP = 8;    // reference units below the frame's top edge, where its outline ends
constexpr double SUB_GAP = 2;    // between what the button shows and its foot
constexpr double FRAME_LIP = 8;  // reference units of the frame's lower lip, under its face
constexpr uint32_t SUB_PLATE = 0x1b1b3a;
constexpr double SUB_PLATE_ALPHA = 0.75;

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
        // An icon button shows no caption; the layout audit still names it by its use.
        _button->setArtName(type + " (" + _text + ")");
    } else {
        _button->setText(_text);
        // A caption of two lines filled its frame to the rim ("MEHR SPIELER" on its bottom edge):
        // it keeps inside the face's outline, above the lip.
        if (view::FrameClip* clip = _button->viewMc()) {
            const auto frame = clip->getBounds(_button);
            _button->keepAbove(_button->flattenedTf(), frame.y + SUB_TOP,
                               frame.bottom() - FRAME_LIP - SUB_TOP);
        }
    }
    _button->setBeginFunction([this] { tintPicture(PRESSED_TINT); });
    _button->setEndFunction([this] { tintPicture(_colorSprite); });
}

MenuButton::~MenuButton() = default;

void MenuButton::tintPicture(uint32_t color) {
    if (_picture) tint(_picture, color);
}

void MenuButton::setButtonSubMessage(const std::string& message) {
    if (_subMessage) _button->removeChild(_subMessage, true);
    _subMessage = nullptr;
    if (_picture && _pictureRest) {
        _picture->setPosition((*_pictureRest)[0], (*_pictureRest)[1]);
        _picture->setScale((*_pictureRest)[2]);
        _pictureRest.reset();
    }
    if (!_sub || message.empty()) return;
    view::FrameClip* clip = _button->viewMc();
    const double clipW = clip ? clip->width() : _button->width();
    const double clipH = clip ? clip->height() : _button->height();
    // In the style's own size where it fits, on up to two lines across the button's foot: scaled
    // to the button's width, a long line came out a few pixels tall.
    auto field = _sub->clone();
    field->setWidth(std::max(1.0, clipW - 2 * SUB_INSET));
    field->setHeight(field->lineHeight() > 0 ? field->lineHeight() * SUB_LINES : field->boxHeight());
    auto line = field->flattenCopy(message);
    if (!line) return;
    const auto ink = line->getBounds(line.get());
    if (ink.width <= 0 || ink.height <= 0) return;
    auto foot = std::make_unique<platform::Sprite>();
    auto plate = std::make_unique<platform::Quad>(clipW - 2 * SUB_INSET, ink.height + 2 * SUB_PAD, SUB_PLATE);
    plate->setAlpha(SUB_PLATE_ALPHA);
    foot->addChild(std::move(plate));
    line->setPosition((clipW - 2 * SUB_INSET - ink.width) / 2 - ink.x, SUB_PAD - ink.y);
    foot->addChild(std::move(line));
    foot->setPosition(SUB_INSET, clipH - SUB_INSET - ink.height - 2 * SUB_PAD);
    foot->setTouchable(false);
    // A caption or a picture keeps to the room above the foot, clear of the frame's top edge: the
    // foot covered the lower half of a picture, and a shrunk caption touched the frame.
    platform::DisplayObject* content = _picture ? _picture : _button->flattenedTf();
    const std::array<double, 3> rest =
        content ? std::array<double, 3>{content->x(), content->y(), content->scaleX()}
                : std::array<double, 3>{};
    if (_button->keepAbove(content, SUB_TOP, foot->y() - SUB_GAP) && _picture) _pictureRest = rest;
    _subMessage = _button->addChild(std::move(foot));
}

void MenuButton::dispose() {
    _button = nullptr;
    _picture = nullptr;
    _subMessage = nullptr;
    _sub.reset();
    platform::Sprite::dispose();
}

}  // namespace ui
