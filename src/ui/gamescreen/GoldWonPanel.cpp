/*
 * Plays the coins-won announcement as a chain of callbacks: displayGp raises the machine, the end
 * of the tray's tween calls landed, the end of the fall calls fell, and the bounce clip's stop
 * event calls bounced, which shows the amount and starts the fade. Each callback carries the run
 * number it was started with and does nothing once _run has moved on. The two coin clips are owned
 * by a unique_ptr while off the panel and by the display list while on it, where a raw pointer
 * tracks them.
 */
#include "ui/gamescreen/GoldWonPanel.h"

#include "kw/utils/StringUtils.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "ui/gamescreen/GoldWonSkin.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/FrameClip.h"

namespace ui {

namespace {
// Null when there is no display framework. Callers then skip the clock, and fell goes straight to
// bounced, because a clip that nothing advances would not send its stop event.
platform::Juggler* animationClock() {
    return platform::DisplayFramework::exists() ? &platform::DisplayFramework::instance().juggler() : nullptr;
}
}  // namespace

GoldWonPanel::GoldWonPanel(const GoldWonSkin* skin) : _skin(skin) {
    auto& assets = view::AssetsManager::instance();
    // Children draw in the order they are added: the piston at the back, the base over it and the
    // tray in front.
    _goldPiston = addChild(assets.createImage(PISTON));
    _goldBg = addChild(assets.createImage(BACKGROUND));
    _goldBalance = addChild(assets.createImage(BALANCE));
    setTouchable(false);
    _initBalanceY = _goldBalance->y();
    _goldBg->setX(_goldBalance->x() + (_goldBalance->width() - _goldBg->width()) / 2);
    // Rest positions follow from the art's heights. With a tray 40 high, a base 60 and a piston
    // 50, the base rests at 40 + 10 = 50 and the piston at 50 + 60 - 50 = 60, so both end at the
    // same bottom edge.
    _initBgY = _goldBalance->height() + GAP;
    _goldBg->setY(_initBgY);
    _goldPiston->setX(_goldBalance->x() + (_goldBalance->width() - _goldPiston->width()) / 2);
    _initPistonY = _initBgY + _goldBg->height() - _goldPiston->height();
    _goldPiston->setY(_initPistonY);
}

// After dispose the part pointers are null, hence the check. Without dispose, the tweens aimed at
// the parts and their callbacks into this panel have to end here.
GoldWonPanel::~GoldWonPanel() {
    for (auto* part : {_goldBalance, _goldPiston, _goldBg, static_cast<platform::DisplayObject*>(this)})
        if (part) platform::Tweener::killTweensOf(part);
    dropClips();
}

std::string GoldWonPanel::formatAmount(int value) {
    return "+ " + kw::addCommaToNum(value);
}

// A speed of 2 stores 0.5, so the 0.3 s rise takes 0.15 s. Zero or a negative value keeps the
// previous factor, and tweens already running keep their length.
void GoldWonPanel::setSpeed(double v) {
    if (v > 0) _speed = 1 / v;
}

// Puts the machine back at its rest positions. The `from` tweens in displayGp end at the y a part
// has when they start, so a run that interrupts a rise would otherwise settle at a halfway height.
void GoldWonPanel::rest() {
    for (auto* part : {_goldBalance, _goldPiston, _goldBg}) platform::Tweener::killTweensOf(part);
    _goldBalance->setY(_initBalanceY);
    _goldPiston->setY(_initPistonY);
    _goldBg->setY(_initBgY);
}

// Takes whichever clip is on the panel off the clock and back into its owning pointer, so the next
// run can use it again. The stop listener goes first, since it belongs to the run being dropped.
void GoldWonPanel::dropClips() {
    platform::Juggler* clock = animationClock();
    if (_fallingOn) {
        platform::Tweener::killTweensOf(_fallingOn);
        if (clock) clock->remove(_fallingOn);
        _fallingAnim = removeChild(_fallingOn);
        _fallingOn = nullptr;
    }
    if (_bouncingOn) {
        if (_stopped) _bouncingOn->removeEventListener(_stopped);
        if (clock) clock->remove(_bouncingOn);
        _bouncingAnim = removeChild(_bouncingOn);
        _bouncingOn = nullptr;
    }
    _stopped = 0;
}

void GoldWonPanel::init() {
    ++_run;
    rest();
    dropClips();
    auto& assets = view::AssetsManager::instance();
    // dropClips has just returned any clip in use, so an empty pointer means the clip was not
    // created yet or dispose released it.
    if (!_fallingAnim) _fallingAnim = assets.createClip(FALLING);
    if (!_bouncingAnim) _bouncingAnim = assets.createClip(BOUNCING);
    if (_fText) _fText->setX(_goldBalance->x() + _goldBalance->width() - _fText->width());
    platform::Tweener::killTweensOf(this);
    setAlpha(0);
}

// The text keeps its visible flag after the fade, so the panel's alpha is tested too.
bool GoldWonPanel::amountShown() const {
    return _fText && _fText->visible() && alpha() > 0;
}

bool GoldWonPanel::coinsFalling() const {
    return _fallingOn != nullptr;
}

bool GoldWonPanel::coinsBouncing() const {
    return _bouncingOn != nullptr;
}

// Starts a new announcement and replaces one under way: the new run number silences pending
// callbacks, and the earlier fade is killed before alpha returns to 1. Without a skin or its style
// the machine still plays, with no text.
void GoldWonPanel::displayGp(int value) {
    const unsigned run = ++_run;
    rest();
    dropClips();
    platform::Tweener::killTweensOf(this);
    setAlpha(1);
    if (_fText) _fText->removeFromParent(true);
    _fText = nullptr;
    _amountText = formatAmount(value);
    if (_skin && _skin->_goldsWonTf) {
        auto copy = _skin->_goldsWonTf->clone();
        if (auto text = copy->flattenCopy(_amountText)) {
            text->setTouchable(false);
            _fText = addChild(std::move(text));
            // Right-aligned on the tray, just above it.
            _fText->setX(_goldBalance->x() + _goldBalance->width() - _fText->width());
            _fText->setY(_initBalanceY - _fText->height());
            _fText->setVisible(false);
        }
    }
    const double f = _speed;
    // Base and piston start one own height below their rest place. The tray starts level with the
    // resting piston's bottom edge and has the longest tween, 0.4 s against 0.3 s, so its
    // completion means the whole machine is up.
    platform::Tweener::from(_goldBg, RISE_SECONDS * f, {{"y", _initBgY + _goldBg->height()}});
    platform::Tweener::from(_goldPiston, RISE_SECONDS * f, {{"y", _initPistonY + _goldPiston->height()}});
    platform::Tweener::from(_goldBalance, TRAY_SECONDS * f, {{"y", _initPistonY + _goldPiston->height()}},
                            {.ease = platform::Ease::BackOut, .onComplete = [this, run] {
                                 if (run == _run) landed();
                             }});
}

// The tray is up: the coins fall onto it.
void GoldWonPanel::landed() {
    // Without a falling clip, as when init has not run, the amount shows at once.
    if (!_fallingAnim) return bounced();
    const unsigned run = _run;
    _fallingOn = addChild(std::move(_fallingAnim));
    _fallingOn->setX(_goldBalance->x() + (_goldBalance->width() - _fallingOn->width()) / 2);
    _fallingOn->setY(
        -(platform::NativeStage::exists() ? platform::NativeStage::instance().stageHeight() : 640));
    if (platform::Juggler* clock = animationClock()) clock->add(_fallingOn);
    _fallingOn->play(true, 0);
    // The fall ends with 70% of the clip above the tray's top: a clip 100 high over a tray at y 0
    // stops at -70, its lower 30 px overlapping the tray.
    platform::Tweener::to(_fallingOn, FALL_SECONDS * _speed,
                          {{"y", _goldBalance->y() - 0.7 * _fallingOn->height()}},
                          {.onComplete = [this, run] {
                              if (run == _run) fell();
                          }});
}

// The coins hit the tray and bounce once.
void GoldWonPanel::fell() {
    platform::Juggler* clock = animationClock();
    // Read before the clip leaves the panel, so that the bounce begins exactly where the fall
    // ended.
    double x = _fallingOn->x(), y = _fallingOn->y();
    if (clock) clock->remove(_fallingOn);
    _fallingAnim = removeChild(_fallingOn);
    _fallingOn = nullptr;
    if (!_bouncingAnim || !clock) return bounced();
    _bouncingOn = addChild(std::move(_bouncingAnim));
    _bouncingOn->setPosition(x, y);
    const unsigned run = _run;
    // The listener is in place before the clip is put on the clock and played, so the stop cannot
    // be missed.
    _stopped = _bouncingOn->addEventListener(view::FrameClip::EVENT_STOPPED, [this, run](platform::Event&) {
        if (run == _run) bounced();
    });
    clock->add(_bouncingOn);
    _bouncingOn->play(false, 0);
}

// The amount shows, then the panel fades.
void GoldWonPanel::bounced() {
    // The bounce clip stays on the panel and fades with it; dropClips collects it later. Zeroing
    // _stopped keeps dropClips from removing the same listener twice.
    if (_bouncingOn) {
        if (_stopped) _bouncingOn->removeEventListener(_stopped);
        _stopped = 0;
        if (platform::Juggler* clock = animationClock()) clock->remove(_bouncingOn);
    }
    if (_fText) _fText->setVisible(true);
    // At factor 1 the amount stays for 1.5 s and is gone after 1.8 s.
    platform::Tweener::to(this, FADE_SECONDS * _speed, {{"alpha", 0}}, {.delay = FADE_DELAY * _speed});
}

// Tweens are killed while the part pointers are still valid, and dropClips runs before the resets
// so that clips on the panel are released as well. The base class disposes the remaining children
// last.
void GoldWonPanel::dispose() {
    ++_run;
    for (auto* part : {_goldBalance, _goldPiston, _goldBg})
        if (part) platform::Tweener::killTweensOf(part);
    platform::Tweener::killTweensOf(this);
    dropClips();
    _fallingAnim.reset();
    _bouncingAnim.reset();
    _goldBalance = _goldPiston = _goldBg = nullptr;
    _fText = nullptr;
    platform::Sprite::dispose();
}

}  // namespace ui
