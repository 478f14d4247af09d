#pragma once
#include <cstdint>
#include <string>

#include "platform/display/Sprite.h"

namespace model {
class GameSession;
}

namespace ui {

class ScorePanelSkin;

// The score and time of the running match at the top of the screen: both side names, the score,
// the match time refreshed once a second on the wall clock, and a blinking "R" in place of the time
// during a replay. A touch on it ends as "event_click": the match screen's back button.
class ScorePanel : public platform::Sprite {
  public:
    static constexpr const char* EVENT_CLICK = "event_click";
    static constexpr int64_t REFRESH_MS = 1000;
    static constexpr double REPLAY_BLINK = 0.5;  // s

    // The styles come from the scene's "scorePanel" skin; without it the panel shows its plate only.
    explicit ScorePanel(const ScorePanelSkin* skin);
    ~ScorePanel() override;

    void init(model::GameSession* session, const std::string& homeName, const std::string& awayName);
    // Starts the once-a-second refresh.
    void start();
    void stop();
    // Re-reads the score and the time.
    void refresh();
    // A replay frame: no time, the "R".
    void replay();
    void dispose() override;

    const std::string& scoreText() const { return _scoreText; }
    const std::string& timeText() const { return _timeText; }
    bool running() const { return _timer != 0; }

  private:
    void setText(platform::Sprite*& slot, const std::string& text, int which);

    const ScorePanelSkin* _skin;
    model::GameSession* _session = nullptr;
    platform::Sprite* _home = nullptr;
    platform::Sprite* _away = nullptr;
    platform::Sprite* _score = nullptr;
    platform::Sprite* _time = nullptr;
    std::string _scoreText, _timeText;
    uint64_t _timer = 0;
    bool _replaying = false;
};

}  // namespace ui
