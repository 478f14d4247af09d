/*
 * Shares the stage's touches between a move stick and a shoot stick. A stage listener hands each
 * touch event to route, which drops hovering pointers and fingers owned by other widgets, assigns
 * new fingers to a stick and then passes the same filtered list to both. updateHand sets the move
 * stick's home and its catching zone from the hand setting, and the keyboard's finger is anchored
 * at that home. Listening and routing are separate switches: a registered pad still ignores
 * touches until active is set.
 */
#include "view/match/ControlGUI.h"

#include <algorithm>

#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "view/AssetsManager.h"
#include "view/match/ControlStick.h"
#include "view/match/ShootStick.h"

namespace view {

// Changed only where _listening flips, so repeated register or unregister calls cannot skew the
// count.
int ControlGUI::s_listeningPads = 0;

namespace {
// How far the keyboard's finger goes, in stick sizes: past the tap distance, and past the sprint
// distance of twice the size with Shift.
constexpr double KEYBOARD_RUN = 1.25;
constexpr double KEYBOARD_SPRINT = 2.5;

std::string profileHand() {
    if (model::Cache::exists())
        if (model::UserSession* user = model::Cache::instance().user()) return user->handControl();
    return "right";
}
}  // namespace

ControlGUI::ControlGUI(HandSetting hand) : _hand(hand ? std::move(hand) : HandSetting(profileHand)) {
    bool native = platform::NativeStage::exists();
    _screenW = native ? platform::NativeStage::instance().stageWidth() : 960;
    _screenH = native ? platform::NativeStage::instance().stageHeight() : 640;
    // The display framework's stage size, when there is one, overrides the native stage's.
    if (platform::DisplayFramework::exists()) {
        _screenW = platform::DisplayFramework::instance().stage().stageWidth();
        _screenH = platform::DisplayFramework::instance().stage().stageHeight();
    }
    _moveStick = addChild(std::make_unique<ControlStick>());
    _moveStick->setScale(AssetsManager::scale);
    _shootStick = std::make_unique<ShootStick>(*this);
    // First placed for the right hand, then as the setting says.
    double w = _moveStick->width(), h = _moveStick->height();
    // The y set here matters beyond the first look: updateHand moves the stick in x alone and
    // derives the zone's top from its y.
    _moveStick->setPosition(w / 2 + w / 3, _screenH - w / 2 - h / 3);
    registerTouch();
    updateHand();
}

ControlGUI::~ControlGUI() {
    dispose();
}

bool ControlGUI::pressing() const {
    return _shootStick && _shootStick->pressing();
}

void ControlGUI::updateHand() {
    if (!_moveStick) return;
    double w = _moveStick->width(), h = _moveStick->height();
    double top = _moveStick->y() - h / 2 - h / 4;
    // Any answer other than "left" means right. On a 960 x 640 screen with a 240 px square stick,
    // the right hand gets home (200, 440) and a zone from (0, 260) that is 380 wide and 380 high.
    if (_hand() == "left") {
        _home = {_screenW - w / 2 - 2 * w / 3, _screenH - w / 2 - h / 3};
        double x0 = _screenW - (w + 2 * w / 3);
        _zone = {x0, top, _home.x + w + w / 3, _screenH - top};
    } else {
        _home = {w / 2 + w / 3, _screenH - w / 2 - h / 3};
        _zone = {0, top, _home.x + w / 2 + w / 4, _screenH - top};
    }
    _moveStick->setX(_home.x);
    placeKeyboardFinger();
}

// Does nothing until the pad listens, so registerTouch and updateHand both call it; whichever
// comes later leaves the finger at the current home.
void ControlGUI::placeKeyboardFinger() {
    if (!_listening || !platform::DisplayFramework::exists() || !_moveStick) return;
    auto& keys = platform::DisplayFramework::instance().keyboardTouch();
    double size = _moveStick->stickSize * _moveStick->scaleX();
    keys.setAnchor(_home.x, _home.y);
    keys.setReach(KEYBOARD_RUN * size, KEYBOARD_SPRINT * size);
}

void ControlGUI::registerTouch() {
    if (_listening || !platform::DisplayFramework::exists()) return;
    auto& framework = platform::DisplayFramework::instance();
    _touchListener = framework.stage().addEventListener(platform::TouchEvent::TOUCH,
                                                        [this](platform::Event& e) { onTouch(e); });
    _listening = true;
    ++s_listeningPads;
    framework.keyboardTouch().setEnabled(true);
    placeKeyboardFinger();
}

void ControlGUI::unregisterTouch() {
    if (!_listening) return;
    // The flag and the count are settled before the framework check, so they stay right even when
    // the framework is already gone.
    _listening = false;
    --s_listeningPads;
    if (!platform::DisplayFramework::exists()) return;
    auto& framework = platform::DisplayFramework::instance();
    framework.stage().removeEventListener(_touchListener);
    // A second pad that stops listening (the peer's, in a network match) leaves the first its finger.
    if (s_listeningPads == 0) framework.keyboardTouch().setEnabled(false);
}

void ControlGUI::onTouch(platform::Event& e) {
    if (const auto* touch = platform::TouchEvent::from(e)) route(touch->touches());
}

// The sticks play on the open pitch: a finger that went down on something that answers touches (the
// score panel, a help or auto-play button), outside this panel, is that widget's alone.
bool ControlGUI::takenByWidget(const platform::Touch& touch) {
    platform::DisplayObject* target = touch.target;
    if (!target || touch.isTouching(this)) return false;
    // A finger whose target is the stage itself went down on the open pitch and is free for the
    // sticks.
    return target != target->stage();
}

void ControlGUI::route(const std::vector<platform::Touch>& touches) {
    if (!active || !_moveStick) return;
    // touchIndex counts positions in this filtered list, not in the event's, so both touchHandler
    // calls must receive _fingers too.
    _fingers.clear();
    for (const auto& t : touches)
        if (t.phase != platform::TouchPhase::Hover && !takenByWidget(t)) _fingers.push_back(t);
    for (size_t n = 0; n < _fingers.size(); ++n) {
        const platform::Touch& t = _fingers[n];
        int i = static_cast<int>(n);
        if (t.phase == platform::TouchPhase::Began) {
            // One finger at a time holds the move stick; a second one landing in the zone falls
            // through to the shoot stick if that is free.
            if (_zone.contains(t.globalX, t.globalY) && !_moveStick->touched && _moveStick->active()) {
                _moveStick->touchIndex = i;
                // The stick floats to the finger but never left of or below its home. With home
                // (200, 440), a touch at (150, 500) leaves it there, while (300, 400) moves it to
                // the finger.
                _moveStick->setPosition(std::max(_home.x, t.globalX), std::min(_home.y, t.globalY));
            } else if (_shootStick->touchIndex == i || !_shootStick->touched) {
                _shootStick->touchIndex = i;
                _shootStick->setPosition(t.globalX, t.globalY);
            }
        } else if (t.phase == platform::TouchPhase::Ended && i == _moveStick->touchIndex) {
            _moveStick->setPosition(_home.x, _home.y);
        }
    }
    _moveStick->touchHandler(_fingers);
    _shootStick->touchHandler(_fingers);
}

// Listening stops before the sticks go, so no touch reaches a freed shoot stick. The move stick
// belongs to the display list, so only the pointer is dropped, and its null marks the panel as
// disposed.
void ControlGUI::dispose() {
    if (!_moveStick) return;
    unregisterTouch();
    if (_shootStick) _shootStick->dispose();
    _shootStick.reset();
    _moveStick = nullptr;
    platform::Sprite::dispose();
}

}  // namespace view
