/*
 * Runs one hint from fade-in to removal, with tweens for the fades and stage timers for the waits.
 * init() starts the fades, update() moves the hint and polls its test, and both the timed fade-out
 * and the early end finish in messageCompleted(), which removes the hint and starts the rest
 * period. A null _hint means nothing is showing, so late callbacks check it first.
 */
#include "ui/TutorialMessage.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"

namespace ui {

namespace {
// Without a stage fn never runs, and the 0 returned is what clearTimer() takes for "no timer".
platform::TimerId later(int64_t ms, std::function<void()> fn) {
    if (!platform::NativeStage::exists()) return 0;
    return platform::NativeStage::instance().timers().setTimeout(ms, std::move(fn));
}
}  // namespace

TutorialMessage::~TutorialMessage() {
    dispose();
}

void TutorialMessage::clearTimer(platform::TimerId& id) {
    if (id && platform::NativeStage::exists()) platform::NativeStage::instance().timers().clear(id);
    id = 0;
}

void TutorialMessage::init(platform::DisplayObject* hint, Target target, HintSet* messages, Test test,
                           bool untilTest) {
    // Must come before the assignments below: dispose() resets _target, _messages and _available.
    if (_hint) dispose();
    _hint = hint;
    _target = std::move(target);
    _messages = messages;
    _instantCompleteFunc = std::move(test);
    _available = false;
    clearTimer(_restId);
    if (!_hint) return;
    _hint->setAlpha(0);
    platform::Tweener::to(_hint, FADE_IN_S, {{"alpha", 1}});
    if (untilTest && _instantCompleteFunc) return;
    // The delay counts from now, not from the end of the fade-in: the fade-out starts at 3 s and
    // messageCompleted() runs at about 3.4 s.
    platform::Tweener::to(_hint, FADE_OUT_S, {{"alpha", 0}},
                          {.delay = SHOW_S, .onComplete = [this] { messageCompleted(); }});
}

void TutorialMessage::update() {
    if (!_hint) return;
    if (_target) {
        math::Vector2D at = _target();
        _hint->setX(at.x + OFFSET_X);
        _hint->setY(at.y - _hint->height() / 2);
    }
    if (!_instantCompleteFunc || !_instantCompleteFunc()) return;
    // Dropping the test makes the early end happen once; a test that stayed true would otherwise
    // set a new timer every frame.
    _instantCompleteFunc = nullptr;
    _timeoutId = later(EARLY_END_MS, [this] {
        _timeoutId = 0;
        if (!_hint) return;
        // The timed fade-out may still be pending, and its completion must not run beside that of
        // the quick fade.
        platform::Tweener::killTweensOf(platform::tweenTarget(_hint));
        platform::Tweener::to(_hint, QUICK_FADE_S, {{"alpha", 0}},
                              {.onComplete = [this] { messageCompleted(); }});
    });
}

void TutorialMessage::messageCompleted() {
    clearTimer(_restId);
    _restId = later(REST_MS, [this] {
        _restId = 0;
        _available = true;
    });
    clearTimer(_timeoutId);
    _instantCompleteFunc = nullptr;
    if (!_hint) return;
    platform::DisplayObject* hint = _hint;
    // Cleared before the object goes, so that nothing reached from the removal sees a dying hint.
    _hint = nullptr;
    _target = nullptr;
    if (_messages)
        _messages->erase(std::remove(_messages->begin(), _messages->end(), hint), _messages->end());
    platform::Tweener::killTweensOf(platform::tweenTarget(hint));
    if (hint->parent())
        hint->removeFromParent(true);
    else
        hint->dispose();
}

void TutorialMessage::dispose() {
    clearTimer(_timeoutId);
    clearTimer(_restId);
    _instantCompleteFunc = nullptr;
    _target = nullptr;
    if (_hint) {
        platform::DisplayObject* hint = _hint;
        _hint = nullptr;
        if (_messages)
            _messages->erase(std::remove(_messages->begin(), _messages->end(), hint), _messages->end());
        platform::Tweener::killTweensOf(platform::tweenTarget(hint));
        if (hint->parent()) hint->removeFromParent(true);
    }
    _messages = nullptr;
    // Unlike messageCompleted(), this leaves no rest period: the next hint may start at once.
    _available = true;
}

}  // namespace ui
