#include "ui/gamescreen/ScorePanel.h"

#include "kw/utils/DateHelpers.h"
#include "model/GameSession.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "ui/gamescreen/ScorePanelSkin.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"

namespace ui {

namespace {
enum Field { HOME, AWAY, SCORE, TIME };
}

ScorePanel::ScorePanel(const ScorePanelSkin* skin) : _skin(skin) {
    addChild(view::AssetsManager::instance().createImage(ScorePanelSkin::BACKGROUND));
    addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
        auto* t = platform::TouchEvent::from(e);
        if (t && t->getTouch(this, platform::TouchPhase::Ended)) dispatchEventWith(EVENT_CLICK);
    });
}

ScorePanel::~ScorePanel() {
    stop();
}

void ScorePanel::init(model::GameSession* session, const std::string& homeName, const std::string& awayName) {
    _session = session;
    _replaying = false;
    setText(_home, homeName, HOME);
    setText(_away, awayName, AWAY);
    refresh();
}

void ScorePanel::start() {
    if (_timer || !platform::NativeStage::exists()) return;
    _timer = platform::NativeStage::instance().timers().setInterval(REFRESH_MS, [this] { refresh(); });
}

void ScorePanel::stop() {
    if (_timer && platform::NativeStage::exists()) platform::NativeStage::instance().timers().clear(_timer);
    _timer = 0;
}

void ScorePanel::refresh() {
    if (!_session || isDisposed()) return;
    const auto& s = _session->scores();
    std::string score = std::to_string(s[0]) + " - " + std::to_string(s[1]);
    if (score != _scoreText) setText(_score, score, SCORE);
    _scoreText = score;
    if (!_session->live) return;
    if (_replaying && _time) {
        platform::Tweener::killTweensOf(_time);
        _time->setAlpha(1);
    }
    _replaying = false;
    std::string time = kw::DateHelpers::timestampToString(static_cast<int32_t>(_session->timer), 1000, 1);
    if (time != _timeText) setText(_time, time, TIME);
    _timeText = time;
}

void ScorePanel::replay() {
    if (_replaying) return;
    _replaying = true;
    _timeText = "R";
    setText(_time, _timeText, TIME);
    if (_time) platform::Tweener::to(_time, REPLAY_BLINK, {{"alpha", 0.1}}, {.repeat = -1, .yoyo = true});
}

void ScorePanel::setText(platform::Sprite*& slot, const std::string& text, int which) {
    if (slot) {
        platform::Tweener::killTweensOf(slot);
        slot->removeFromParent(true);
        slot = nullptr;
    }
    if (!_skin) return;
    view::CachedTextField* style = which == HOME    ? _skin->_homeTf
                                   : which == AWAY  ? _skin->_awayTf
                                   : which == SCORE ? _skin->_scoreTf
                                                    : _skin->_timeTf;
    if (!style) return;
    auto copy = style->clone();
    auto shown = copy->flattenCopy(text);
    if (!shown) return;
    shown->setTouchable(false);
    slot = addChild(std::move(shown));
}

void ScorePanel::dispose() {
    stop();
    for (auto* s : {_home, _away, _score, _time})
        if (s) platform::Tweener::killTweensOf(s);
    _home = _away = _score = _time = nullptr;
    platform::Sprite::dispose();
}

}  // namespace ui
