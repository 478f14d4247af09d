#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"

namespace view {
class FrameClip;
}

namespace ui {

class GoldWonSkin;

// Coins won during a match: a little machine rises, coins fall onto its tray and bounce, then
// "+ " and the amount show before the panel fades. The machine's moves are tweens (they go on
// while the match is paused); the coins are clips on the animation clock (they wait for it).
class GoldWonPanel : public platform::Sprite {
  public:
    static constexpr const char* BALANCE = "goldBalance";
    static constexpr const char* PISTON = "goldPiston";
    static constexpr const char* BACKGROUND = "goldBg";
    static constexpr const char* FALLING = "falllingAnim";
    static constexpr const char* BOUNCING = "bouncingAnim";
    static constexpr double GAP = 10;  // px between the tray and the machine's base
    // Durations in seconds at speed 1.
    static constexpr double RISE_SECONDS = 0.3;
    static constexpr double TRAY_SECONDS = 0.4;
    static constexpr double FALL_SECONDS = 0.4;
    static constexpr double FADE_DELAY = 1.5;
    static constexpr double FADE_SECONDS = 0.3;

    explicit GoldWonPanel(const GoldWonSkin* skin);
    ~GoldWonPanel() override;

    // Every duration becomes 1 / v as long.
    void setSpeed(double v);
    double durationFactor() const { return _speed; }
    // Back at rest and invisible.
    void init();
    void displayGp(int value);
    void dispose() override;

    platform::DisplayObject* _goldBalance = nullptr;
    platform::DisplayObject* _goldPiston = nullptr;
    platform::DisplayObject* _goldBg = nullptr;

    const std::string& amountText() const { return _amountText; }
    bool amountShown() const;
    bool coinsFalling() const;
    bool coinsBouncing() const;
    // The text of an amount as the panel writes it: "+ 1 500".
    static std::string formatAmount(int value);

  private:
    void rest();
    void landed();
    void fell();
    void bounced();
    void dropClips();

    const GoldWonSkin* _skin;
    std::unique_ptr<view::FrameClip> _fallingAnim, _bouncingAnim;  // while off the panel
    view::FrameClip* _fallingOn = nullptr;
    view::FrameClip* _bouncingOn = nullptr;
    platform::Sprite* _fText = nullptr;
    std::string _amountText;
    double _initBgY = 0, _initPistonY = 0, _initBalanceY = 0;
    double _speed = 1;
    platform::ListenerId _stopped = 0;
    unsigned _run = 0;  // the announcement under way: callbacks of a replaced one do nothing
};

}  // namespace ui
