/*
 * Builds a touch button from a clip, a caption and an icon, and turns touches into a click. _field
 * is only the caption's style and layout: setText() sizes and places it, then adds a flattened
 * copy as the child _caption. addIcon() moves that copy to pair it with the icon, so the text has
 * to be set first. hitTest() uses widens(), reaches() and nearerButton() to settle which of
 * several overlapping areas takes a touch, and touchHandler() acts on it. The raw pointers _clip,
 * _caption and _icon refer to children the container owns.
 */
#include "ui/Button.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kw/sounds/SoundManager.h"
#include "platform/display/TouchEvent.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/FrameClip.h"
#include "view/SkinnedTextfields.h"
#include "view/SoundTable.h"

namespace ui {

namespace {
constexpr const char* NORMAL = "normal";
constexpr const char* DOWN = "down";
constexpr const char* DEFAULT_SKIN = "buttonSkin";
constexpr const char* TEXT_FIELDS = "textFields";
}  // namespace

// The clip's size is read here to fit the field, so the clip has to be scaled before, as
// createButton() does. The field is centred on the clip's height: a clip 60 high, a field 20 high
// and an offsetY of 5 put it at y = 25.
Button::Button(std::unique_ptr<view::FrameClip> clip, std::unique_ptr<view::CachedTextField> captionField,
               double offsetX, double offsetY, double inflatedBoundsSize, bool forceInflatedBounds)
    : _inflated(inflatedBoundsSize), _forceInflated(forceInflatedBounds) {
    if (captionField && !clip) throw std::invalid_argument("a button caption needs a clip");
    if (captionField) {
        captionField->setWidth(clip->width());
        captionField->setX(offsetX);
        captionField->setY(offsetY + (clip->height() - captionField->height()) / 2);
        _field = std::move(captionField);
    }
    if (clip) {
        clip->gotoLabelAndStop(NORMAL);
        clip->setTouchable(true);
        _clip = addChild(std::move(clip));
    }
    listenToTouches();
    // text() stays empty while this first caption shows; setText() replaces it.
    if (_field)
        if (auto first = _field->flattenCopy("ok")) _caption = addChild(std::move(first));
}

// Defined where CachedTextField is a complete type, which the unique_ptr in _field needs to delete
// it.
Button::~Button() = default;

std::unique_ptr<Button> Button::createButton(const std::string& link, bool createTf,
                                             const view::CachedTextField* bTf, double offsetX, double offsetY,
                                             double scaleX, double scaleY, double inflatedBoundsSize,
                                             bool forceInflatedBounds) {
    auto& assets = view::AssetsManager::instance();
    auto clip = assets.createClip(link.empty() ? DEFAULT_SKIN : link);
    // These two are drawn at half size.
    if (link == "buttonGreen" || link == BTN_COLOR_WHITE) clip->setScale(2);
    // Multiplying keeps the scale already on the clip: "buttonGreen" with a scaleX of 1.5 ends at
    // 3.
    clip->setScaleX(clip->scaleX() * scaleX);
    clip->setScaleY(clip->scaleY() * scaleY);
    // A style passed in is used even when createTf is false. The button gets a clone, so the
    // caller keeps its field; with no style at all setText() does nothing.
    const view::CachedTextField* style = bTf;
    if (!style && createTf)
        if (auto* fields = assets.getSkinnedObjectAs<view::SkinnedTextfields>(TEXT_FIELDS))
            style = fields->_buttontf;
    auto button = std::make_unique<Button>(std::move(clip), style ? style->clone() : nullptr, offsetX,
                                           offsetY, inflatedBoundsSize, forceInflatedBounds);
    button->setArtName(link.empty() ? DEFAULT_SKIN : link);
    return button;
}

std::unique_ptr<Button> Button::createEmptyButton(double inflatedBoundsSize, bool forceInflatedBounds) {
    return std::make_unique<Button>(nullptr, nullptr, 0, 0, inflatedBoundsSize, forceInflatedBounds);
}

// The old listener goes first, so that a repeated call does not handle each touch twice. The
// lambda calls the virtual touchHandler(), so a subclass's override is reached although the
// constructor registers it.
void Button::listenToTouches() {
    if (_touchListener) removeEventListener(_touchListener);
    _touchListener =
        addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) { touchHandler(e); });
}

void Button::setText(const std::string& value) {
    if (!_field) return;
    if (_caption) removeChild(_caption, true);
    _caption = nullptr;
    _field->setText(value);
    // A _textScale of -1, the initial value, leaves the field's scale alone. Otherwise the tighter
    // side decides: a clip of 200 by 60 and a copy of 100 by 20 give min(2, 3) = 2, and a
    // _textScale of 0.8 makes that 1.6.
    double clipW = _clip ? _clip->width() : 0, clipH = _clip ? _clip->height() : 0;
    if (!value.empty() && _textScale != -1)
        if (auto m = _field->flattenCopy(value); m && m->width() > 0 && m->height() > 0)
            _field->setScale(std::min(clipW / m->width(), clipH / m->height()) * _textScale);
    double clipX = _clip ? _clip->x() : 0, clipY = _clip ? _clip->y() : 0;
    // Placed after scaling, because the field's width and height depend on the scale.
    _field->setX(clipX + (clipW - _field->width()) / 2);
    _field->setY(clipY + (clipH - _field->height()) / 2);
    if (!value.empty())
        if (auto caption = _field->flattenCopy(value)) _caption = addChild(std::move(caption));
    _text = value;
}

void Button::setIcon(std::unique_ptr<platform::DisplayObject> icon) {
    if (_icon) removeChild(_icon, true);
    _icon = nullptr;
    if (!icon) return;
    _icon = addChild(std::move(icon));
    double clipX = _clip ? _clip->x() : 0, clipY = _clip ? _clip->y() : 0;
    double clipW = _clip ? _clip->width() : 0, clipH = _clip ? _clip->height() : 0;
    double w = _icon->width(), h = _icon->height();
    if (w > 0 && h > 0) _icon->setScale(std::min(clipW / w, clipH / h) * _iconScale);
    _icon->setX(clipX + (clipW - (_icon->width() + _icon->pivotX() * _icon->scaleX())) / 2);
    _icon->setY(clipY + (clipH - (_icon->height() + _icon->pivotY() * _icon->scaleY())) / 2);
    // Centres the caption between the button's origin and the icon: an icon at x = 120 and a field
    // 80 wide give x = 20, so the text covers 20 to 100.
    if (_caption && _field) {
        double x = (_icon->x() - _field->width()) / 2;
        _field->setX(x);
        _caption->setX(x);
    }
}

void Button::addIcon(std::unique_ptr<platform::DisplayObject> icon, const std::string& bound,
                     bool scaleToText) {
    if (_icon) removeChild(_icon, true);
    _icon = nullptr;
    if (!icon) return;
    _icon = addChild(std::move(icon));
    double fieldH = _field ? _field->height() : 0;
    // Measured in the button's space, so the caption's own scale counts. Without a caption the
    // field's height stands in for the letters.
    platform::Rectangle text = _caption ? _caption->getBounds(this) : platform::Rectangle{};
    // The coin as tall as the letters.
    if (scaleToText && _icon->height() > 0 && text.height > 0)
        _icon->setScale(_icon->scaleX() * text.height / _icon->height());
    else if (scaleToText && _icon->height() > 0 && fieldH > 0)
        _icon->setScale(_icon->scaleX() * fieldH / _icon->height());
    const double clipX = _clip ? _clip->x() : 0, clipW = _clip ? _clip->width() : 0;
    const double gap = ICON_GAP * _icon->scaleX();
    // Text and icon side by side, the pair within the face less its rim and centred on it: the
    // price stood on the plate's left edge, its coin over the last digit.
    const double room = clipW - 2 * ICON_RIM;
    // A clip 200 wide leaves a room of 176. A text of 150, a gap of 4 and an icon of 46 make 200,
    // so k is 0.88 and they shrink to 132, 3.52 and 40.48, together 176. Without a clip the room
    // is negative and nothing shrinks.
    double pair = text.width + gap + _icon->width();
    if (room > 0 && pair > room) {
        const double k = room / pair;
        if (_caption) _caption->setScale(_caption->scaleX() * k);
        _icon->setScale(_icon->scaleX() * k);
        text = _caption ? _caption->getBounds(this) : platform::Rectangle{};
        pair = text.width + gap * k + _icon->width();
    }
    const double start = clipX + (clipW - pair) / 2;
    // Any bound other than "left" puts the icon on the right.
    const double iconLeft = bound == "left" ? start : start + pair - _icon->width();
    const double textLeft = bound == "left" ? start + pair - text.width : start;
    // Moves by the difference between the wanted and the drawn edge, which holds wherever the
    // caption's registration point lies; the icon is placed the same way below.
    if (_caption) _caption->setX(_caption->x() + textLeft - text.x);
    const platform::Rectangle drawn = _icon->getBounds(this);
    const double middle = _caption ? text.y + text.height / 2 : (_field ? _field->y() : 0) + fieldH / 2;
    _icon->setPosition(_icon->x() + iconLeft - drawn.x, _icon->y() + middle - drawn.height / 2 - drawn.y);
}

void Button::setSoundToPlay(const std::optional<std::string>& sound) {
    _sound = sound ? *sound : DEFAULT_SOUND;
}

namespace {
// How far a point lies outside a rectangle, 0 inside.
double distanceOutside(const platform::Rectangle& r, const platform::Point& p) {
    // For a rectangle of 100 by 50 at the origin, the point (103, 54) gives 3 and 4, so a distance
    // of 5.
    const double dx = std::max({r.x - p.x, 0.0, p.x - (r.x + r.width)});
    const double dy = std::max({r.y - p.y, 0.0, p.y - (r.y + r.height)});
    return std::hypot(dx, dy);
}
}  // namespace

// One short side is enough: 300 by 40 widens. The bounds are in the button's own space, so a scale
// on the button itself does not change the answer.
bool Button::widens() const {
    platform::Rectangle b = getBounds(this);
    return b.width < SMALL_WIDTH || b.height < SMALL_HEIGHT || _forceInflated;
}

// `distance` is written only when the result is true. An 80 by 40 button with 40 added on every
// side answers across 160 by 120.
bool Button::reaches(const platform::Point& global, double* distance) const {
    if (!visible() || !touchable()) return false;
    const platform::Point local = globalToLocal(global);
    const platform::Rectangle b = getBounds(this);
    const double d = distanceOutside(b, local);
    if (d > 0) {
        if (!widens()) return false;
        platform::Rectangle wide{b.x - _inflated, b.y - _inflated, b.width + 2 * _inflated,
                                 b.height + 2 * _inflated};
        if (!wide.contains(local)) return false;
    }
    if (distance) *distance = d;
    return true;
}

// Searches depth first; a hidden or untouchable node cuts off its whole branch. Only a strictly
// smaller distance wins, so a tie stays with the asking button, and so does a touch inside its own
// bounds, where `mine` is 0.
bool Button::nearerButton(const platform::DisplayObject* under, const platform::Point& global,
                          double mine) const {
    if (!under->visible() || !under->touchable()) return false;
    if (const auto* other = dynamic_cast<const Button*>(under); other && other != this) {
        double theirs = 0;
        if (other->reaches(global, &theirs) && theirs < mine) return true;
    }
    if (const auto* box = dynamic_cast<const platform::DisplayObjectContainer*>(under))
        for (const auto& child : box->children())
            if (nearerButton(child.get(), global, mine)) return true;
    return false;
}

std::string Button::layoutName() const {
    if (!_text.empty()) return _text;
    if (!_artName.empty()) return _artName;
    return name().empty() ? "button" : name();
}

std::optional<platform::Rectangle> Button::layoutTouchArea(const platform::DisplayObject* targetSpace) const {
    if (!widens()) return std::nullopt;
    // Inflated in the button's own units before the transform, so the margin scales with the
    // button, as it does in reaches().
    platform::Rectangle b = getBounds(this).inflated(_inflated);
    return getTransformationMatrix(targetSpace).transformBounds(b);
}

platform::DisplayObject* Button::hitTest(const platform::Point& local) {
    if (!visible() || !touchable()) return nullptr;
    platform::Rectangle b = getBounds(this);
    // A child hit inside the plain bounds wins at once, before any other button is considered.
    platform::DisplayObject* inside = b.contains(local) ? platform::Sprite::hitTest(local) : nullptr;
    if (inside) return inside;
    // A widened button also answers in the gaps of its own face (the diamonds badge between its
    // diamond and its count), where a touch fell through to the page under it.
    if (widens()) {
        double mine = 0;
        const platform::Point global = localToGlobal(local);
        if (reaches(global, &mine)) {
            // A widened area gives way to any button on the stage the touch lands nearer to, its
            // own area first: the next row's button took the taps of the row above, and a top-bar
            // button those of its neighbour in another holder and of the screen's back button.
            const platform::DisplayObject* top = this;
            while (top->parent()) top = top->parent();
            if (nearerButton(top, global, mine)) return platform::Sprite::hitTest(local);
            return this;
        }
    }
    // Inside the bounds the children have already been asked and none answered; outside them one
    // may still take the touch.
    return b.contains(local) ? nullptr : platform::Sprite::hitTest(local);
}

void Button::touchHandler(platform::Event& event) {
    auto* touches = platform::TouchEvent::from(event);
    if (!touches) return;
    const platform::Touch* t = touches->getTouch(this);
    if (!t) return;
    _currentTouch = *t;
    if (t->phase == platform::TouchPhase::Began && _clip) {
        _clip->gotoLabelAndStop(DOWN);
        if (_begin) _begin();
    } else if (t->phase == platform::TouchPhase::Ended) {
        // The copy keeps the click's data independent of the event's touch list while _end runs.
        platform::Touch ended = *t;
        if (kw::SoundManager::exists())
            if (platform::Sound* sound = view::SoundTable::audio(_sound))
                kw::SoundManager::instance().PlaySound(sound);
        // _end may dispose the button, hence the new check of _clip after it. The click goes out
        // last, with the frame back to normal and no member used afterwards.
        if (_end) _end();
        if (_clip) _clip->gotoLabelAndStop(NORMAL);
        dispatchEventWith(EVENT_CLICK, ended);
    }
}

void Button::dispose() {
    if (_touchListener) removeEventListener(_touchListener);
    // Zeroed so that a second dispose() does not remove the listener again.
    _touchListener = 0;
    platform::Sprite::dispose();
    _clip = nullptr;
    _field.reset();
    _caption = nullptr;
    _icon = nullptr;
}

// Content that ends above `bottom` is left alone. With top 10, bottom 50 and content 80 high, k is
// 0.5 and the result fills 10 to 50; content shorter than the room keeps its size and is only
// centred in it. The position is computed in the button's space, so `content` should be a direct
// child.
bool Button::keepAbove(platform::DisplayObject* content, double top, double bottom) {
    const double room = bottom - top;
    if (!content || room <= 0) return false;
    const auto b = content->getBounds(this);
    if (b.height <= 0 || b.bottom() <= bottom) return false;
    const double k = std::min(1.0, room / b.height);
    content->setScale(content->scaleX() * k);
    const auto n = content->getBounds(this);
    content->setPosition(content->x() + (b.x + b.width / 2) - (n.x + n.width / 2),
                         content->y() + top + (room - n.height) / 2 - n.y);
    return true;
}

}  // namespace ui
