#pragma once
#include <cstdint>
#include <string>

#include "platform/display/Sprite.h"

namespace model {
class GameSession;
}

namespace ui {

class BigScorePanelSkin;

// The big score banner: it waits above the top edge, drops into view with a small hop after a goal
// or a whistle, and goes back up after a while. Its moves run on the tween facility and its
// closing on the wall clock, so a paused match does not hold it.
class BigScorePanel : public platform::Sprite {
  public:
    static constexpr double DROP_SECONDS = 0.5;
    static constexpr double BOUNCE_DELAY = 0.5;  // s
    static constexpr double BOUNCE_SECONDS = 0.3;
    static constexpr double BOUNCE_HEIGHT = 10;  // px of the banner's own space

    explicit BigScorePanel(const BigScorePanelSkin* skin);
    ~BigScorePanel() override;

    void init(const std::string& homeName, const std::string& awayName);
    // Shows the score and drops the banner; closes it `timeoutMs` later (0: stays down).
    void updateDisplay(model::GameSession* session, int timeoutMs);
    void close(bool tween = true);
    void dispose() override;

    double initialHeight() const { return _initialHeight; }
    const std::string& scoreText() const { return _scoreText; }
    bool shown() const { return _scoreShown != nullptr; }

  private:
    void setScore(const std::string& text);
    void placeAtBounce();
    void clearTimer();

    const BigScorePanelSkin* _skin;
    platform::DisplayObject* _bg = nullptr;
    platform::Sprite* _me = nullptr;
    platform::Sprite* _other = nullptr;
    platform::Sprite* _scoreShown = nullptr;
    std::string _scoreText;
    double _initialHeight = 0, _initialBgY = 0, _deltaY = 0, _deltaSY = 0, _deltaOtherY = 0;
    double _meY = 0, _otherY = 0, _scoreY = 0;
    double _bounceY = 0;
    uint64_t _closeTimer = 0;
};

}  // namespace ui
