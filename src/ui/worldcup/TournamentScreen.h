#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/TweenHandle.h"
#include "ui/Screen.h"

namespace model {
class UserSession;
class WorldCupDraw;
}  // namespace model
namespace platform {
class DisplayObject;
}

namespace ui {

class Button;
class GenericPopup;

// The running cup as an eight-team knock-out table. It draws the first round with flipping crests
// when the cup has none yet, grants the trophy once the user's team stands in the winner's slot,
// and leads to the user's next tie, a new cup, the trophies or the main menu.
class TournamentScreen : public Screen {
  public:
    static constexpr double SLIDE_S = 0.5;          // s: the table's slide in
    static constexpr double GLOW_FADE_S = 0.3;      // s: each half of the glow's pulse
    static constexpr double BUTTONS_SLIDE_S = 0.3;  // s
    static constexpr double TABLE_SCALE = 0.8;      // times the UI scale
    static constexpr double BADGE_SCALE = 0.55;     // crests on the table, in table units
    static constexpr double GLOW_SCALE = 1.25;
    static constexpr double SCORE_SCALE = 0.8;
    static constexpr double TITLE_SCALE = 1.6;    // times the UI scale
    static constexpr double PLATE_SCALE = 1.6;    // times the UI scale
    static constexpr double BUTTONS_BOTTOM = 10;  // units above the stage's bottom edge
    // Table-art units of the slot anchors, round by round.
    static constexpr double ANCHOR_Y[4] = {355, 189, 100, 16};
    static double anchorX(int round, int slot);

    TournamentScreen();
    ~TournamentScreen() override;

    // What tests and tools look at.
    bool listEnded() const { return _listEnded; }
    bool drawing() const { return _draw != nullptr; }
    int userSlot() const { return _userSlot; }
    Button* playButton() const { return _play; }
    Button* newButton() const { return _new; }
    Button* trophiesButton() const { return _trophies; }
    GenericPopup* newPopup() const { return _popup; }
    // The crests on the table, the draw's flipping one included.
    size_t badgeCount() const;

    void hide() override;
    void dispose() override;

  protected:
    LoadingScreen* createLoadingScreen() override;
    void loadAssets() override;
    void assetsLoaded() override;
    void init() override;
    void setAmbient(double fade = 1) override;
    void backClickedHandler(platform::Event& event) override;

  private:
    void fillBracket();
    void drawStep();
    void endDraw();
    platform::DisplayObject* placeBadge(int round, int slot, int32_t team);
    void addGlow(int round, int slot);
    void showButtons(bool withPlay);
    Button* addButton(platform::DisplayObjectContainer& row, const char* art, const std::string& caption,
                      double x);
    void play();
    void showTrophies();
    void askNew();
    void stopAnimations();

    platform::Sprite* _tableHolder = nullptr;
    platform::Sprite* _glowLayer = nullptr;
    platform::Sprite* _badgeLayer = nullptr;
    platform::DisplayObject* _candidate = nullptr;
    std::unique_ptr<model::WorldCupDraw> _draw;
    bool _listEnded = true;
    bool _leaving = false;
    int _userSlot = -1;
    int _currentRound = 0;
    Button* _play = nullptr;
    Button* _new = nullptr;
    Button* _trophies = nullptr;
    GenericPopup* _popup = nullptr;
    platform::TweenHandle _slide;
    std::vector<platform::TweenHandle> _glows;
};

}  // namespace ui
