#pragma once
#include <functional>
#include <string>
#include "kw/i18n/I18n.h"

#include "ui/Fx.h"
#include "ui/Screen.h"
#include "ui/main/MenuNavigation.h"

namespace ui {

class GenericPopup;
class MenuButton;

// The main menu proper, over the demo match in the place of the pre-match screen: the logo, seven
// menu buttons and the settings gear. Modes above the profile's level carry a level gate. Every
// action that leaves the menu displays its target in the screen queue, then ends the overlay with
// "quit_clicked", which makes the demo match quit and give way to the target.
class StartScreenAnimated : public Screen {
  public:
    static constexpr int TEAM_GATE = 3;        // my team and multi player
    static constexpr int TOURNAMENT_GATE = 5;  // the world cup
    static constexpr int TUTORIAL_LAST = 5;    // play starts a tutorial match up to this level
    static constexpr int64_t SLIDE_DELAY_MS = 500;
    static constexpr double SLIDE_S = 0.7;
    static constexpr int RATE_REWARD_GP = 5000;
    static constexpr int64_t POPUP_HIDE_MS = 5;
    static constexpr double RATE_HIDE_S = 0.1;
    static constexpr const char* RATED_EVENT = "rated_event";
    static constexpr const char* QUIT_CLICKED = "quit_clicked";
    static constexpr const char* LOGO = "logo";
    static constexpr const char* TROPHY = "_wcTrophy";
    static constexpr const char* BUTTON_CLIP = "anim_button";
    // Holding the trophy switches the world cup's made-up player names on or off.
    static constexpr int64_t TROPHY_HOLD_MS = 1500;
    static constexpr const char* NAMES_TITLE = kw::N_("Player names");
    static constexpr const char* NAMES_FAKE = kw::N_("The world cup shows made-up player names.");
    static constexpr const char* NAMES_REAL = kw::N_("The world cup shows the players' real names.");

    explicit StartScreenAnimated(bool fromStartup = false);
    ~StartScreenAnimated() override;

    // The menu's own art, registered by the demo match's art step.
    static void registerAssets();

    void dispose() override;

    // What a test or a tool looks at.
    MenuButton* arcadeButton() const { return _arcadeButton; }
    MenuButton* manageButton() const { return _manageButton; }
    MenuButton* multiButton() const { return _multiButton; }
    MenuButton* worldCupButton() const { return _worldCupButton; }
    MenuButton* rateButton() const { return _rateButton; }
    MenuButton* shareButton() const { return _shareButton; }
    MenuButton* leaderboardButton() const { return _leaderboardButton; }
    platform::DisplayObject* settingsButton() const { return _settings; }
    platform::Sprite* container() const { return _container; }
    GenericPopup* gatePopup() const { return _tutoPopup; }
    // The progression or "not available" popup shown last, while it shows.
    GenericPopup* lastPopup() const;
    const std::string& event() const { return _event; }

  protected:
    void init() override;
    void assetsLoaded() override;
    void setAmbient(double) override {}
    void hideTimeout() override;

  private:
    void buildButtons();
    void layOut();
    void listen(MenuButton* button, std::function<void()> action);
    void slideIn();
    int level() const;
    // Shows the target and ends the menu; a missing target says so and the menu stays.
    bool go(MenuNavigation::Target target);
    void leave();
    void showGate(int gateLevel);
    GenericPopup* showMessage(const std::string& title, const std::string& text);
    void onPlay();
    void onManage();
    void onMulti();
    void onWorldCup();
    void onRate();
    void onSettings();
    void showProgression();
    void listenTrophyHold();
    void trophyHeld();
    void stopTrophyTimer();

    bool _fromStartup;
    bool _lossShown = false;
    std::string _event;
    MenuButton* _arcadeButton = nullptr;
    MenuButton* _manageButton = nullptr;
    MenuButton* _multiButton = nullptr;
    MenuButton* _worldCupButton = nullptr;
    MenuButton* _rateButton = nullptr;
    MenuButton* _shareButton = nullptr;
    MenuButton* _leaderboardButton = nullptr;
    platform::Sprite* _container = nullptr;
    platform::Sprite* _settings = nullptr;
    GenericPopup* _tutoPopup = nullptr;
    std::weak_ptr<Screen*> _popup;
    FxTable _tweenDic;
    bool _left = false;
    uint64_t _trophyTimer = 0;
    bool _trophyHeld = false;  // the press that ends now was a hold, not a tap
};

}  // namespace ui
