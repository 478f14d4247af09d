/*
 * Shows names, score, match time, a replay mark and the extra-time notice over a background image.
 * init binds a session and builds the texts; refresh then copies the session's state into them,
 * called by the interval that start sets and by the session's goal event. Texts are flattened
 * copies of the skin's styles, so a change of wording replaces the sprite through setText. The
 * timers and listeners call back into this panel, so clear and forgetSession have to end them
 * before it goes.
 */
#include "ui/gamescreen/ScorePanel.h"

#include <algorithm>

#include "kw/i18n/I18n.h"
#include "kw/utils/DateHelpers.h"
#include "model/GameSession.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "ui/gamescreen/ScorePanelSkin.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"

namespace ui {

namespace {
// Tells setText which of the skin's styles to copy.
enum Field { HOME, AWAY, SCORE, TIME, CHRONO, EXTRA, REPLAY };
constexpr double NOTICE_PAD_X = 8, NOTICE_PAD_Y = 2;  // units of plate around the notice's text
constexpr uint32_t NOTICE_PLATE = 0x1b1b3a;
constexpr double NOTICE_PLATE_ALPHA = 0.75;
}  // namespace

const std::string ScorePanel::REPLAY_TEXT = "R";

ScorePanel::ScorePanel(const ScorePanelSkin* skin) : _skin(skin) {
    addChild(view::AssetsManager::instance().createImage(ScorePanelSkin::BACKGROUND));
}

ScorePanel::~ScorePanel() {
    clear();
    if (_goalSource && _goalAdded) _goalSource->removeEventListener(_goalAdded);
}

std::string ScorePanel::formatScore(uint32_t home, uint32_t away) {
    return std::to_string(home) + " - " + std::to_string(away);
}

std::string ScorePanel::formatTime(uint32_t ms) {
    return kw::DateHelpers::timestampToString(static_cast<int32_t>(ms), 1000, 1);
}

// Can be called again for another session: the old goal listener is removed before the new one is
// added. A null session leaves the texts at their starting values, since refresh returns at once.
void ScorePanel::init(model::GameSession* session, const std::string& homeName, const std::string& awayName) {
    if (_goalSource && _goalAdded) _goalSource->removeEventListener(_goalAdded);
    _goalAdded = 0;
    _session = session;
    _goalSource = session;
    if (_session)
        _goalAdded = _session->addEventListener(model::GameSession::GOAL_ADDED_EVENT,
                                                [this](platform::Event&) { refresh(); });
    if (!_extraShown) {
        // The notice is built ahead: setText adds it to the panel, the plate goes behind it, and
        // it is then detached into _flatExtra, where refresh finds it when a draw reaches full
        // time.
        setText(_extra, kw::_("EXTRA TIME"), EXTRA);
        if (_extra) {
            plateNotice(*_extra);
            _flatExtra = removeChild(_extra);
        }
        _extra = nullptr;
    }
    _replaying = false;
    _timeText.clear();
    setText(_time, formatTime(0), TIME);
    _timeText = formatTime(0);
    setText(_replayMark, REPLAY_TEXT, REPLAY);
    if (_replayMark) _replayMark->setVisible(false);
    // An empty string never equals a formatted score, so the refresh below is sure to rebuild the
    // score text.
    _scoreText.clear();
    refresh();
    armTouch();
    setText(_home, homeName, HOME);
    setText(_away, awayName, AWAY);
    setText(_chrono, kw::_("TIME"), CHRONO);
}

void ScorePanel::plateNotice(platform::Sprite& notice) const {
    // The notice hangs under the panel, where the bottom row has no room for a readable line in
    // every language; a plate keeps it legible over the pitch.
    const auto ink = notice.getBounds(&notice);
    if (ink.width <= 0 || ink.height <= 0) return;
    // The plate is as wide as the ink plus padding but no wider than the style's field. Ink 100
    // wide gives 116, or 110 if the field is 110 wide, and the plate is centred on the ink either
    // way.
    const double boxW = _skin && _skin->_extraTf ? _skin->_extraTf->width() : ink.width + 2 * NOTICE_PAD_X;
    const double w = std::min(boxW, ink.width + 2 * NOTICE_PAD_X);
    auto plate = std::make_unique<platform::Quad>(w, ink.height + 2 * NOTICE_PAD_Y, NOTICE_PLATE);
    plate->setAlpha(NOTICE_PLATE_ALPHA);
    plate->setPosition(ink.x + ink.width / 2 - w / 2, ink.y - NOTICE_PAD_Y);
    // Index 0 puts the plate behind the text.
    notice.addChildAt(std::move(plate), 0);
}

// Replaces any earlier listener, so repeated calls to init still give one click per touch.
void ScorePanel::armTouch() {
    if (_touch) removeEventListener(_touch);
    _touch = addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
        auto* t = platform::TouchEvent::from(e);
        if (t && t->getTouch(this, platform::TouchPhase::Ended)) dispatchEventWith(EVENT_CLICK);
    });
}

// A nonzero _timer means the interval is running, and a second call then does nothing.
void ScorePanel::start() {
    if (_timer || !platform::NativeStage::exists()) return;
    _timer = platform::NativeStage::instance().timers().setInterval(REFRESH_MS, [this] { refresh(); });
}

void ScorePanel::stop() {
    if (_timer && platform::NativeStage::exists()) platform::NativeStage::instance().timers().clear(_timer);
    _timer = 0;
}

// Ends the refresh interval, the pending slide back and the touch listener. The goal listener is
// separate and belongs to forgetSession.
void ScorePanel::clear() {
    stop();
    if (_backTimer && platform::NativeStage::exists())
        platform::NativeStage::instance().timers().clear(_backTimer);
    _backTimer = 0;
    if (_touch) removeEventListener(_touch);
    _touch = 0;
}

void ScorePanel::refresh() {
    if (!_session || isDisposed()) return;
    const auto& s = _session->scores();
    std::string score = formatScore(s[0], s[1]);
    // Flattening a text is skipped while its wording stays the same.
    if (score != _scoreText) setText(_score, score, SCORE);
    _scoreText = score;
    // The clamp matters because the comparison is unsigned: a timeout of -1 would turn into
    // 4294967295 and the timer would not reach it. Moving _flatExtra onto the panel empties it, so
    // the notice is added once.
    if (!_extraShown && _session->timer >= static_cast<uint32_t>(std::max(0, _session->gameTimeout())) &&
        _session->isDraw() && _flatExtra) {
        _extra = addChild(std::move(_flatExtra));
        _extraShown = true;
    }
    // Outside live play the score and the notice are still updated above, but the clock and the
    // replay mark stay as they are.
    if (!_session->live) return;
    _replaying = false;
    if (_replayMark) _replayMark->setVisible(false);
    std::string time = formatTime(_session->timer);
    if (time != _timeText || !_time) setText(_time, time, TIME);
    _timeText = time;
    if (_time) _time->setVisible(true);
}

// Hides the clock and advances the blink by one step per call. If BLINK_FRAMES were 10, the mark
// would be hidden for calls 1 to 9, shown for 10 to 19 and hidden again for 20 to 29. The next
// refresh in live play brings the clock back.
void ScorePanel::replay() {
    _replaying = true;
    if (_time) _time->setVisible(false);
    ++_blinkFrame;
    if (_replayMark) _replayMark->setVisible((_blinkFrame / BLINK_FRAMES) % 2 == 1);
}

bool ScorePanel::replayMarkVisible() const {
    return _replayMark && _replayMark->visible();
}

bool ScorePanel::timeVisible() const {
    return _time && _time->visible();
}

// The y at which the time row meets the parent's origin: a style at y 40 under scale 0.5 gives
// -20. Without the style it is 0.
double ScorePanel::timeRowY() const {
    return _skin && _skin->_timeTf ? -_skin->_timeTf->y() * scaleY() : 0;
}

// Slides the panel up to the time row and, after a positive timeout, back by the same distance: a
// lift of -20 is undone by adding 20. With a timeout of 0 or less no return is scheduled. A new
// call replaces a return still pending.
void ScorePanel::tweenToTime(int timeoutMs) {
    const double lift = timeRowY();
    platform::Tweener::to(this, SLIDE_SECONDS, {{"y", lift}});
    if (timeoutMs <= 0 || !platform::NativeStage::exists()) return;
    auto& timers = platform::NativeStage::instance().timers();
    if (_backTimer) timers.clear(_backTimer);
    _backTimer = timers.setTimeout(timeoutMs, [this, lift] {
        _backTimer = 0;
        if (!isDisposed()) platform::Tweener::to(this, SLIDE_SECONDS, {{"y", y() - lift}});
    });
}

// Replaces the sprite in `slot`, which is passed by reference and left null when the skin, the
// style or the flattened copy is missing. Callers therefore test the pointer before using it.
// Tweens on the old sprite are killed before it is removed.
void ScorePanel::setText(platform::Sprite*& slot, const std::string& text, int which) {
    if (slot) {
        platform::Tweener::killTweensOf(slot);
        if (slot->parent() == this) slot->removeFromParent(true);
        slot = nullptr;
    }
    if (!_skin) return;
    view::CachedTextField* style = which == HOME     ? _skin->_homeTf
                                   : which == AWAY   ? _skin->_awayTf
                                   : which == SCORE  ? _skin->_scoreTf
                                   : which == TIME   ? _skin->_timeTf
                                   : which == CHRONO ? _skin->_chronoTf
                                   : which == EXTRA  ? _skin->_extraTf
                                                     : _skin->_replayTf;
    if (!style) return;
    auto copy = style->clone();
    auto shown = copy->flattenCopy(text);
    if (!shown) return;
    shown->setTouchable(false);
    slot = addChild(std::move(shown));
}

// Cuts the tie to the session, after which refresh does nothing. It has to run while the session
// still exists, because the listener is removed from it here.
void ScorePanel::forgetSession() {
    if (_goalSource && _goalAdded) _goalSource->removeEventListener(_goalAdded);
    _goalAdded = 0;
    _goalSource = nullptr;
    _session = nullptr;
}

void ScorePanel::dispose() {
    clear();
    forgetSession();
    for (auto* s : {_home, _away, _score, _time, _chrono, _replayMark})
        if (s) platform::Tweener::killTweensOf(s);
    platform::Tweener::killTweensOf(this);
    _home = _away = _score = _time = _chrono = _replayMark = _extra = nullptr;
    // The detached notice is not a child of the panel, so the base class would not dispose it.
    _flatExtra.reset();
    platform::Sprite::dispose();
}

}  // namespace ui
