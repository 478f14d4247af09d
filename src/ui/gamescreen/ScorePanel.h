#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"

namespace model {
class GameSession;
}

namespace ui {

class ScorePanelSkin;

// The score and time of the running match at the top of the screen: both side names, the score,
// "TIME" with the match time refreshed once a second on the wall clock, "EXTRA TIME" once a level
// match has run past its limit, and a blinking "R" in place of the time during a replay. A touch
// on it ends as "event_click": the match screen's back button.
class ScorePanel : public platform::Sprite {
  public:
    static constexpr const char* EVENT_CLICK = "event_click";
    static constexpr int64_t REFRESH_MS = 1000;
    static constexpr int BLINK_FRAMES = 20;  // replay frames the "R" stays hidden, then shown
    static constexpr double SLIDE_SECONDS = 0.5;

    // The styles come from the scene's "scorePanel" skin; without it the panel shows its plate only.
    explicit ScorePanel(const ScorePanelSkin* skin);
    ~ScorePanel() override;

    // Again for the same match is harmless: the texts are laid out again, the touch armed once.
    void init(model::GameSession* session, const std::string& homeName, const std::string& awayName);
    // Starts the once-a-second refresh.
    void start();
    void stop();
    // Stops the refresh and the touch.
    void clear();
    // The once-a-second step: re-reads the score and, while the match is live, the time.
    void refresh();
    // One replay frame: the time hides, the "R" blinks.
    void replay();
    // Lets go of the match before it goes: the texts stay as they are.
    void forgetSession();
    // Lifts the panel until only its time row shows, and back `timeoutMs` later (0: stays up).
    void tweenToTime(int timeoutMs);
    void dispose() override;

    // The score and time as shown: "2 - 1", "1 : 05"; the time reads "R" while a replay blinks.
    const std::string& scoreText() const { return _scoreText; }
    const std::string& timeText() const { return _replaying ? REPLAY_TEXT : _timeText; }
    bool running() const { return _timer != 0; }
    bool extraTimeShown() const { return _extraShown; }
    bool replayMarkVisible() const;
    bool timeVisible() const;
    int blinkFrame() const { return _blinkFrame; }
    // The laid-out "TIME" label and "EXTRA TIME" notice (on the panel or waiting off it).
    const platform::Sprite* chronoLabel() const { return _chrono; }
    const platform::Sprite* extraNotice() const { return _extra ? _extra : _flatExtra.get(); }
    // The y at which only the time row stays in view.
    double timeRowY() const;

    // The texts of a score and a match time (ms) as the panel writes them.
    static std::string formatScore(uint32_t home, uint32_t away);
    static std::string formatTime(uint32_t ms);

  private:
    static const std::string REPLAY_TEXT;
    void plateNotice(platform::Sprite& notice) const;
    void setText(platform::Sprite*& slot, const std::string& text, int which);
    void armTouch();

    const ScorePanelSkin* _skin;
    model::GameSession* _session = nullptr;
    platform::Sprite* _home = nullptr;
    platform::Sprite* _away = nullptr;
    platform::Sprite* _score = nullptr;
    platform::Sprite* _time = nullptr;
    platform::Sprite* _chrono = nullptr;
    platform::Sprite* _replayMark = nullptr;
    platform::Sprite* _extra = nullptr;            // on the panel once extra time shows
    std::unique_ptr<platform::Sprite> _flatExtra;  // the laid-out notice, kept off the panel until then
    std::string _scoreText, _timeText;
    uint64_t _timer = 0;
    uint64_t _backTimer = 0;
    platform::ListenerId _touch = 0, _goalAdded = 0;
    model::GameSession* _goalSource = nullptr;
    int _blinkFrame = 0;
    bool _replaying = false;
    bool _extraShown = false;
};

}  // namespace ui
