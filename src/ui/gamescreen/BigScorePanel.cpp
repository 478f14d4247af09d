/*
 * Moves a banner on two levels: one tween of the panel's own y drops and lifts the whole, and
 * another of _bounceY hops the parts inside it. init() must come first, since it lays out the
 * texts and measures the offsets and the height that the moves use. updateDisplay() then redraws
 * the score, starts both tweens and arms the close timer; close() sends the panel up and removes
 * the score.
 */
#include "ui/gamescreen/BigScorePanel.h"

#include "model/GameSession.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "ui/gamescreen/BigScorePanelSkin.h"
#include "ui/gamescreen/ScorePanel.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"

namespace ui {

BigScorePanel::BigScorePanel(const BigScorePanelSkin* skin) : _skin(skin) {}

BigScorePanel::~BigScorePanel() {
    clearTimer();
    platform::Tweener::killTweensOf(this);
    platform::Tweener::killTweensOf(&_bounceY);
}

namespace {
// Draws from a clone, so the skin's own field is left alone. The panel owns the result; null means
// no style or nothing drawn, and the callers test for it.
platform::Sprite* layOut(platform::Sprite& panel, view::CachedTextField* style, const std::string& text) {
    if (!style) return nullptr;
    auto copy = style->clone();
    auto shown = copy->flattenCopy(text);
    if (!shown) return nullptr;
    shown->setTouchable(false);
    return panel.addChild(std::move(shown));
}
}  // namespace

void BigScorePanel::init(const std::string& homeName, const std::string& awayName) {
    if (!_bg) {
        _bg = addChildAt(view::AssetsManager::instance().createImage(BigScorePanelSkin::BACKGROUND), 0);
        _initialBgY = 0;
        _bounceY = _initialBgY;
        _bg->setY(_initialBgY);
    }
    if (_me) _me->removeFromParent(true);
    if (_other) _other->removeFromParent(true);
    _me = _other = nullptr;
    if (_scoreShown) _scoreShown->removeFromParent(true);
    // Laid out where the skin puts it: the offsets of the hop are measured from there.
    _scoreShown = layOut(*this, _skin ? _skin->_scoreTfB : nullptr, ScorePanel::formatScore(0, 0));
    _scoreText = _scoreShown ? ScorePanel::formatScore(0, 0) : std::string();
    _bounceY = _initialBgY;
    _me = layOut(*this, _skin ? _skin->_meTf : nullptr, homeName);
    _other = layOut(*this, _skin ? _skin->_otherTf : nullptr, awayName);
    _meY = _me ? _me->y() : 0;
    _otherY = _other ? _other->y() : 0;
    _scoreY = _scoreShown ? _scoreShown->y() : 0;
    // With a name at y 30 and the background at 0 the offset is 30, so a _bounceY of -10 puts the
    // name at 20.
    _deltaY = _meY - _initialBgY;
    _deltaOtherY = _otherY - _initialBgY;
    _deltaSY = _scoreY - _initialBgY;
    _initialHeight = height();
}

void BigScorePanel::setScore(const std::string& text) {
    if (_scoreShown) _scoreShown->removeFromParent(true);
    _scoreShown = layOut(*this, _skin ? _skin->_scoreTfB : nullptr, text);
    if (_scoreShown) _scoreShown->setY(_bounceY + _deltaSY);
    _scoreText = _scoreShown ? text : std::string();
}

void BigScorePanel::placeAtBounce() {
    if (_bg) _bg->setY(_bounceY);
    if (_me) _me->setY(_bounceY + _deltaY);
    if (_other) _other->setY(_bounceY + _deltaOtherY);
    if (_scoreShown) _scoreShown->setY(_bounceY + _deltaSY);
}

void BigScorePanel::updateDisplay(model::GameSession* session, int timeoutMs) {
    _bounceY = _initialBgY;
    placeAtBounce();
    if (session) setScore(ScorePanel::formatScore(session->scores()[0], session->scores()[1]));
    // The drop is relative to the current y, so the panel has to be waiting at -_initialHeight: a
    // banner 80 high goes from -80 to 0.
    platform::Tweener::to(this, DROP_SECONDS, {{"y", y() + _initialHeight}});
    // This tween is keyed by &_bounceY, not by the panel, so each has to be killed separately. The
    // parts stay raised after the hop until the next updateDisplay() resets them.
    platform::Tweener::to(
        &_bounceY, BOUNCE_SECONDS,
        {platform::TweenProperty::field("bounceY", _bounceY, _initialBgY - BOUNCE_HEIGHT)},
        {.delay = BOUNCE_DELAY, .ease = platform::Ease::BounceOut, .onUpdate = [this] { placeAtBounce(); }});
    clearTimer();
    if (timeoutMs > 0 && platform::NativeStage::exists())
        _closeTimer = platform::NativeStage::instance().timers().setTimeout(timeoutMs, [this] {
            // Zeroed first: this timer has fired, and close() would otherwise try to clear its id.
            _closeTimer = 0;
            if (!isDisposed()) close();
        });
}

void BigScorePanel::close(bool tween) {
    clearTimer();
    // With a tween the score goes only once the panel is up, so it stays readable on the way.
    auto drop = [this] {
        if (_scoreShown) _scoreShown->removeFromParent(true);
        _scoreShown = nullptr;
    };
    if (tween) {
        platform::Tweener::to(this, DROP_SECONDS, {{"y", -_initialHeight}}, {.onComplete = drop});
    } else {
        // A drop still running would move the panel again after setY().
        platform::Tweener::killTweensOf(this);
        setY(-_initialHeight);
        drop();
    }
}

void BigScorePanel::clearTimer() {
    if (_closeTimer && platform::NativeStage::exists())
        platform::NativeStage::instance().timers().clear(_closeTimer);
    _closeTimer = 0;
}

void BigScorePanel::dispose() {
    clearTimer();
    platform::Tweener::killTweensOf(this);
    platform::Tweener::killTweensOf(&_bounceY);
    _bg = nullptr;
    _me = _other = _scoreShown = nullptr;
    platform::Sprite::dispose();
}

}  // namespace ui
