/*
 * Builds a row of booster buttons and keeps at most one of them picked. Each button turns a
 * finished touch into either SELECTED or HELP, and the group listens for both: the first moves the
 * pick held in `selected`, the second fills and shows a popup that is made once and reused. The
 * display list owns the buttons, while the group keeps plain pointers and, in the same order, the
 * listener ids that dispose() needs to detach them.
 */
#include "ui/gamescreen/BoosterGroup.h"

#include <algorithm>

#include "gameplay/token/BoosterController.h"
#include "kw/i18n/I18n.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "ui/Button.h"
#include "ui/UiSounds.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
constexpr const char* SWIPE_SOUND = "Swipe";
constexpr const char* HELP_SOUND = "ButtonHit";
constexpr const char* HELP_OK = kw::N_("ok");
constexpr double REFERENCE_WIDTH = 960;  // units

view::CachedTextField* descriptionStyle() {
    auto* fields = view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>("textFields");
    return fields ? fields->_commonTf : nullptr;
}
}  // namespace

BoosterGroup::BoosterButton::BoosterButton(model::BoosterInfo binfo, const std::string& icon,
                                           std::string audio)
    : data(std::move(binfo)), audio(std::move(audio)) {
    auto& assets = view::AssetsManager::instance();
    _stateOff = addChild(assets.createImage("boosterOff"));
    _stateOff->setScale(ART_SCALE);
    _stateOn = addChild(assets.createImage("boosterOn"));
    _stateOn->setScale(ART_SCALE);
    _stateOn->setVisible(false);
    // The plate's scaled size is the frame in which the icon and the help corner are placed.
    const double w = _stateOff->width(), h = _stateOff->height();

    auto* image = addChild(assets.createImage(icon));
    image->setScale(ART_SCALE);
    image->setTouchable(false);
    image->setPosition(kw::BuiltInGraphics::centred(w, image->width()),
                       kw::BuiltInGraphics::centred(h, image->height()) - ICON_RAISE);

    // The price is cleared in the button's own copy of the booster, so whoever takes `data` from
    // the picked button finds nothing to charge.
    data.price = 0;
    if (view::CachedTextField* style = descriptionStyle()) {
        auto field = style->clone();
        field->setWidth(image->width());
        field->setHeight(LABEL_HEIGHT * ART_SCALE);
        field->setPosition(0, 0);
        if (auto label = field->flattenCopy(kw::_(FREE_TEXT), true)) {
            label->setTouchable(false);
            // Centred under the icon by the label's drawn width: an icon at x 50 and 100 wide with
            // a label 60 wide puts the label at 70.
            label->setPosition(image->x() + (image->width() - label->width()) / 2,
                               image->y() + image->height() + LABEL_GAP);
            addChild(std::move(label));
        }
    }

    _help = addChild(assets.createImage("helpButton"));
    _help->setScale(ART_SCALE);
    // The pivot is added back so that the drawn right edge meets the plate's: with a plate 200
    // wide, a corner 40 wide and a pivot of 10 at scale 2, x is 180 and the art spans 160 to 200.
    _help->setPosition(w - _help->width() + _help->pivotX() * ART_SCALE, _help->pivotY() * ART_SCALE);

    _touch = addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
        auto* t = platform::TouchEvent::from(e);
        if (!t || !t->getTouch(this, platform::TouchPhase::Ended)) return;
        // The help corner lies inside the button, so its touch passes the test above as well.
        // Testing it here keeps a tap on help from also picking the booster.
        if (t->getTouch(_help, platform::TouchPhase::Ended)) {
            UiSounds::play(HELP_SOUND);
            dispatchEventWith(HELP, this);
        } else {
            dispatchEventWith(SELECTED, this);
        }
    });
}

BoosterGroup::BoosterButton::~BoosterButton() = default;

bool BoosterGroup::BoosterButton::active() const {
    return _stateOn && _stateOn->visible();
}

void BoosterGroup::BoosterButton::setActive(bool value) {
    if (_stateOn) _stateOn->setVisible(value);
    if (_stateOff) _stateOff->setVisible(!value);
}

void BoosterGroup::BoosterButton::dispose() {
    if (isDisposed()) return;
    platform::Sprite::dispose();
    if (_touch) removeEventListener(_touch);
    _touch = 0;
    _stateOff = _stateOn = _help = nullptr;
}

BoosterGroup::BoosterGroup(bool giant, bool bump, bool freeze) {
    using gameplay::BoosterController;
    // Both vectors grow together, so the pair at index i belongs to the button at index i;
    // dispose() relies on that.
    auto add = [this](model::BoosterInfo info, const char* icon, const char* sound) {
        auto* button = addChild(std::make_unique<BoosterButton>(std::move(info), icon, sound));
        _buttons.push_back(button);
        auto onSelected =
            button->addEventListener(SELECTED, [this, button](platform::Event&) { onSelect(*button); });
        auto onHelped = button->addEventListener(HELP, [this, button](platform::Event&) { onHelp(*button); });
        _listeners.emplace_back(onSelected, onHelped);
    };
    if (giant) add(BoosterController::newBooosterGiant(), "iconGiant", "GrabGiant");
    if (bump) add(BoosterController::newBooosterBouncingWalls(), "iconBump", "BounceBumper");
    if (freeze) add(BoosterController::newBooosterFreeze(), "iconFreeze", "GrabFreeze");
    redraw();
}

BoosterGroup::~BoosterGroup() = default;

// Sets only x, starting at 0, and leaves the centring to the owner. The gap is an even share of
// the free width, but at most a quarter of a button: three buttons of 200 in 960 could have 90 and
// get 50, so they stand at 0, 250 and 500. In 760 the share is 40 and is used as it is.
void BoosterGroup::redraw() {
    // With no booster on offer there is no first button to measure.
    if (_buttons.empty()) return;
    const double n = static_cast<double>(_buttons.size());
    const double w = _buttons.front()->width();
    const double W = platform::DisplayFramework::exists()
                         ? platform::DisplayFramework::instance().viewport().width
                         : REFERENCE_WIDTH;
    const double gap = std::min((W - n * w) / (n + 1), w / 4);
    for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->setX(static_cast<double>(i) * (w + gap));
}

// The old pick is switched off before the comparison, which covers both cases: tapping the picked
// button ends there with no choice, and tapping another one goes on to light it.
void BoosterGroup::onSelect(BoosterButton& button) {
    BoosterButton* was = selected;
    if (was) was->setActive(false);
    if (was == &button) {
        UiSounds::play(SWIPE_SOUND);
        selected = nullptr;
        return;
    }
    UiSounds::play(button.audio);
    button.setActive(true);
    selected = &button;
}

void BoosterGroup::onHelp(BoosterButton& button) {
    if (!_popup) _popup = Screen::create<GenericPopup>();
    // The callback captures the popup itself, so it does not reach back into the group.
    GenericPopup* popup = _popup;
    popup->prepare(kw::_(button.data.name), kw::_(button.data.description), {kw::_(HELP_OK)},
                   {GenericPopup::call([popup] { popup->hide(); })});
    popup->display(false);
}

void BoosterGroup::dispose() {
    if (isDisposed()) return;
    for (size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i]->removeEventListener(_listeners[i].first);
        _buttons[i]->removeEventListener(_listeners[i].second);
        _buttons[i]->dispose();
    }
    _buttons.clear();
    _listeners.clear();
    selected = nullptr;
    // The popup is a screen of its own, not a child of the row, so it is disposed of explicitly.
    if (_popup) _popup->dispose();
    _popup = nullptr;
    platform::Sprite::dispose();
}

}  // namespace ui
