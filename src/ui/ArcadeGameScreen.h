#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kw/i18n/I18n.h"
#include "model/booster/BoosterInfo.h"
#include "ui/Fx.h"
#include "ui/GameScreen.h"
#include "ui/StoryProgression.h"

namespace gameplay {
class BoosterController;
}
namespace model {
class BasePlayerData;
class Mission;
class UserSession;
}  // namespace model
namespace platform {
class Sprite;
}
namespace view {
class StaminaBar;
}

namespace ui {

class AdvancedControlPanel;
class GenericPopup;
class ThirdHalfPopup;

// The story match of a level: the user's team from the profile against the level's opponent on
// the level's pitch, two halves, no golden goal. Over the template: coin and stamina tokens from
// level 3, the booster chosen before the match, the sprint gauge, the help button with the auto
// toggle beside it at levels 3 to 10, and the career's bookkeeping at the end.
class ArcadeGameScreen : public GameScreen {
  public:
    static constexpr int PP_PRICE = 10;          // cash: a third half
    static constexpr int TOKENS_FROM_LEVEL = 3;  // coin and stamina tokens
    static constexpr int BOOSTER_CHOICE_ABOVE = 3;
    static constexpr int HELPER_FROM = 3, HELPER_TO = 10;
    static constexpr double HELP_SCALE = 3;        // of the UI scale
    static constexpr double HELP_OFFSET = 35;      // px of the UI scale from the top left
    static constexpr double HELP_PULSE_EVERY = 5;  // s
    static constexpr double HELP_PULSE_AFTER = 1;  // s
    static constexpr double WALL_BOUNCE_BUMPERS = 1.5;
    static constexpr int RESULTS_DELAY_MS = 1000;
    static constexpr const char* RETRY_CLICKED = "retry_clicked";
    static constexpr const char* CONTINUE_CLICKED = "continue_clicked";

    using PlayerRecords = std::vector<const model::BasePlayerData*>;

    explicit ArcadeGameScreen(int level, bool leveledUp = false, bool fromLostGame = false,
                              PlayerRecords loadedPDatas = {}, bool useSpecialRules = false);
    ~ArcadeGameScreen() override;

    bool showMyTeamInStartScreen() const override { return true; }
    // The line-up or booster choice while it waits for the player, or null.
    Screen* startScreen() const { return _startScreen; }
    virtual bool showMyTeamInEndScreen() const;
    virtual bool showContinueButton() const;
    virtual bool showObjective() const { return true; }
    virtual bool hasBoosters() const { return true; }
    bool useSpecialRules() const { return _useSpecialRules; }
    bool leveledUp() const { return _leveledUp; }
    // The profile's level rose in this match: only then the level-up and the newly met objective
    // are celebrated and the rating prompt counts an action.
    bool levelRose() const { return _outcome.levelRose(); }
    const StoryProgression::Outcome& outcome() const { return _outcome; }
    const FxTable& tweenDic() const { return _tweenDic; }
    gameplay::BoosterController* boosterController() const { return _boosterController.get(); }
    view::StaminaBar* staminaBar() const { return staminaBarView; }
    platform::Sprite* helpButton() const { return _helpButton; }
    // The screen's message box, or null.
    GenericPopup* popup() const { return _popup; }
    // The help of the controls while it shows, or null.
    AdvancedControlPanel* helpPanel() const;

    // The booster picked before the match (the booster choice's hand-over): added to the tokens
    // when play starts.
    void chooseBooster(const model::BoosterInfo& info) { _chosenBooster = info; }
    // The help's pulse stops with the match and comes back with it.
    Screen* displayPauseMenu(bool showInterface = true) override;
    // The third half's offer, its price dialog and its success message, while they exist.
    ThirdHalfPopup* thirdHalfPopup() const { return _thirdHalfPopup; }
    GenericPopup* priceDialog() const { return _priceDialog; }
    GenericPopup* thirdHalfMessage() const { return _thirdHalfMessage; }
    // The offer's steps, as its buttons run them: "play on!", the price, "OK" and "end game".
    void playOnClicked();
    // False, with nothing taken, when the profile's cash is short of the price.
    bool buyThirdHalf();
    void startThirdHalf();
    void endGameClicked();
    // Resumes play after the help or the pause menu.
    void resumeGame() override;
    // A new match of the same level and mission.
    void nextMatch() override;
    void quit() override;
    void hide() override;
    void dispose() override;

  protected:
    void createTeams() override;
    void init() override;
    void startScreenHidden() override;
    void kickedOffHandler() override;
    void enterFrameHandler() override;
    void replayEnded() override;
    void initGame() override;
    void endGame() override;
    void handleNotWin() override;
    void clearPreviousAtlasses() override;
    void loadExtraAssets() override;
    void logStats() override;
    void displayResultPanel() override;

    virtual void addHelper();
    virtual std::unique_ptr<platform::Sprite> setHelper();
    virtual void setAdditionnalBoosters(gameplay::BoosterController& controller);
    // The mission whose special rule adds its boosters to the match.
    virtual const model::Mission* ruleMission() const;
    // Writes the finished match to the profile, before the results show.
    virtual void recordResult(model::UserSession& user, const StoryProgression::Result& result);
    virtual void onFieldBooster(platform::Event& event);
    virtual void registerThirdHalfPopupAssets();
    // Whether a match not won leads to the tips of team management (a story match's end).
    virtual bool showsTips() const { return true; }
    // The line-up before the kick-off: with the booster choice above level 3, whose paid booster
    // this screen takes for the match.
    Screen* createStoryStartScreen();
    // The booster choice, whose booster this screen takes for the match; a robot step forces its
    // mission's objectives.
    Screen* createBoosterStartScreen(const model::Mission* forceUseMission, int step, bool isBonusWorld);
    Screen* createStartScreen() override { return createStoryStartScreen(); }
    // The results: retry always, my team unless the user won, continue after a win or a level-up.
    Screen* createEndScreen() override;
    // The team management of this level; the results report the choice twice, the first counts.
    void myTeamHandler() override;

    void onHelpTouched(platform::Event& event);
    void updateStamina();

    bool _leveledUp;
    bool _useSpecialRules;
    bool _disposedSession = false;
    PlayerRecords _loadedPDatas;
    std::optional<model::BoosterInfo> _chosenBooster;
    StoryProgression::Outcome _outcome;
    GenericPopup* _popup = nullptr;
    FxTable _tweenDic;
    view::StaminaBar* staminaBarView = nullptr;
    std::unique_ptr<view::StaminaBar> _ownedStamina;  // while it is not on the screen
    platform::Sprite* _helpButton = nullptr;
    std::weak_ptr<Screen*> _helpPanel;

  public:
    static constexpr int TIPS_FROM_LEVEL = 3;
    static constexpr int TIP_CYCLE = 5;
    static constexpr int TIP_HEIGHT = 120;  // matches not won between two shows of the same tip
    static constexpr const char* TIP_TITLE = kw::N_("Tip");
    static constexpr const char* TIP_UPGRADE = kw::N_("Upgrade player skills using coins");
    static constexpr const char* TIP_HIRE = kw::N_("HIRE STAR PLAYERS USING CASH");
    static constexpr const char* TIP_GO = kw::N_("Go");
    // The tip shown after the results, or null.
    GenericPopup* tipPopup() const;

  private:
    void disposeBoosters();
    void disposeThirdHalf();
    // Once the results have shown what they paid: a match not won from level 3 on counts, and
    // every fifth such match, and the one after, shows a tip that leads to team management.
    void listenForTips();
    void rewardsDisplayed();
    void stopListeningForTips();

    platform::ListenerId _tipsListener = 0;
    Screen* _tipsFrom = nullptr;
    bool _tipsDone = false;
    GenericPopup* _tip = nullptr;
    std::weak_ptr<Screen*> _tipLife;

    ThirdHalfPopup* _thirdHalfPopup = nullptr;
    GenericPopup* _priceDialog = nullptr;
    GenericPopup* _thirdHalfMessage = nullptr;
    uint64_t _resultsTimer = 0;

    bool _myTeamTaken = false;
    std::unique_ptr<gameplay::BoosterController> _boosterController;
    platform::ListenerId _applyListener = 0;
};

}  // namespace ui
