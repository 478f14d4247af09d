#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kw/i18n/I18n.h"
#include "ui/gamescreen/StartScreen.h"

namespace model {
class GameSession;
class GameStats;
class Mission;
}  // namespace model

namespace ui {

class EndScreenTfPanel;
class GenericPopup;

// The results after the final whistle: the score on a television panel, both team bars, a pager of
// pages (rewards, goals, statistics) that reveal themselves one after another, then the buttons
// the match screen asked for. A choice is reported twice: when the screen starts to hide, and
// again when its fade has ended.
class EndScreen : public StartScreen {
  public:
    static constexpr const char* RETRY_CLICKED = "retry_clicked";
    static constexpr const char* CONTINUE_CLICKED = "continue_clicked";
    static constexpr const char* ALL_REWARDS_DISPLAYED = "all_rewards_displayed";
    static constexpr const char* MESSAGE_SPECIAL_UNLOCK = "message_special_unlock";
    static constexpr const char* MESSAGE_CONGRATULATIONS = "message_congratulations";
    static constexpr const char* RETRY_TEXT = kw::N_("retry");
    static constexpr const char* CONTINUE_TEXT = kw::N_("continue");
    static constexpr const char* SHOTS_ON_TARGET_TEXT = kw::N_("shots on target");
    static constexpr const char* SHOTS_TEXT = kw::N_("shots");
    static constexpr const char* POSSESSION_TEXT = kw::N_("possession");
    static constexpr const char* SPECIAL_UNLOCK_TEXT = kw::N_("Special challenge unlocked!");
    static constexpr const char* CONGRATULATIONS_TEXT = kw::N_("Congratulations !");
    static constexpr const char* INFORMATION_TEXT = kw::N_("Information");
    static constexpr const char* OK_TEXT = kw::N_("Ok");
    static constexpr int MESSAGE_HEIGHT = 120;      // px
    static constexpr double OBJECTIVES_SHIFT = 15;  // units left of the centred objectives
    static constexpr const char* GO_TEXT = kw::N_("Go");
    static constexpr int SPECIAL_UNLOCK_ICONS = 3;  // lit objectives that open the Hard mission
    static constexpr double ICON_SCALE = 0.5;
    static constexpr double ROW_GAP = 2.5;            // units between objective rows
    static constexpr double OBJECTIVE_TEXT_GAP = 10;  // units from icon to description
    static constexpr double OBJECTIVE_TEXT_DROP = 5;  // units the description's middle is below the icon's
    static constexpr double FIRST_ICON_DELAY_S = 0.0625;
    static constexpr double REVEAL_S = 0.25;
    static constexpr double REVEAL_STAGGER_S = 0.125;
    static constexpr int64_t NEXT_PAGE_MS = 1000;
    static constexpr int64_t NAVIGATION_MS = 750;
    static constexpr double NAVIGATION_SLIDE_S = 0.5;
    static constexpr double STAT_LABEL_X = 210, STAT_LABEL_WIDTH = 220;  // units
    static constexpr double STAT_AWAY_X = 600, STAT_VALUE_WIDTH = 60;    // units
    static constexpr double STATS_DROP = 50;                             // units
    static constexpr double DOT_RADIUS = 10;                             // units

    // One reveal: a tween of the target from (isFrom) or to the values, played once.
    struct Reveal {
        bool isFrom = true;
        platform::DisplayObject* targeto = nullptr;
        double duration = 0;
        std::vector<std::pair<std::string, double>> properties;
        double delay = 0;
        std::function<void()> onStart, onComplete;
    };

    // What the match gives the statistic bonuses from: the user's side against the other.
    struct StatFigures {
        double possession = 0.5;  // the user's side's fraction
        std::array<int, 2> shots{0, 0};
        std::array<int, 2> onTarget{0, 0};
    };
    // Starts the level's Hard mission from the results: the match screen knows how to build one.
    using HardMissionLauncher = std::function<void(int level, bool fromLostGame)>;

    // The statistics, session and teams are borrowed from the match screen, which outlives the
    // screen's use. `homeStats` and `awayStats` are the two sides' handles in `stats`; `userSide`
    // is the user's side of the score. `bgScreen` is the match screen below, hidden with the
    // results when the Hard mission is launched from here.
    EndScreen(const model::GameStats* stats, const model::GameSession* session,
              const model::UserTeamData* leftTeam, const model::UserTeamData* rightTeam, bool showObjective,
              int level, int totalGp, bool showMyTeam, bool showRetry, bool showContinue, int homeStats = 0,
              int awayStats = 1, Screen* bgScreen = nullptr, bool useSpecialRule = false, int userSide = 0);
    ~EndScreen() override;

    // The art and text styles the screen reads beyond the line-up's.
    static void registerAssets();
    // The two values of the possession row: home is cut down, the visitor gets the rest of 100.
    static std::array<int, 2> possession(double homeFraction);
    // How many of possession (over 50 %), shots and shots on target the user's side won.
    static int statisticsWon(const StatFigures& figures);
    // The cash of a story level's end: a draw from each newly met objective's range (none while
    // the level's Hard mission is open) and the bonus for each statistic won.
    static uint32_t endStepCash(int level, const std::vector<bool>& justCompleted, int statsWon);
    // The Hard mission launch of "Go"; the story match screen sets it.
    void setHardMissionLauncher(HardMissionLauncher launcher) { _launchHard = std::move(launcher); }

    void hide() override;
    void dispose() override;
    void addToSequence(std::vector<Reveal> list, int slot = 0);
    void launchSequence(int slot = 0);

    HScroller* swipeContainer() const { return _swipe; }
    platform::Sprite* buttonsContainer() const { return _btns; }
    Button* retryButton() const { return _retry; }
    Button* myTeamButton() const { return _myTeamBtn; }
    Button* continueButton() const { return _continue; }
    bool navigationShowed() const { return _navigationShowed; }
    int pagesCount() const;
    int dotsCount() const { return static_cast<int>(_dots.size()); }
    const std::vector<platform::DisplayObject*>& dots() const { return _dots; }
    uint32_t endStepPPReward() const { return _endStepPPReward; }
    const std::vector<bool>& justCompleted() const { return _justCompleted; }
    int justCompletedCount() const { return _justCompletedCount; }
    // The objectives page's met icons, in row order.
    const std::vector<platform::DisplayObject*>& objectiveIcons() const { return _metIcons; }
    int objectiveRows() const { return _objectiveRows; }
    // The objectives page's descriptions, in row order.
    const std::vector<platform::DisplayObject*>& objectiveTexts() const { return _objectiveTexts; }
    GenericPopup* informationPopup() const { return _popupInformation; }

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;
    virtual void createMessageList();
    virtual void showItem(platform::DisplayObject* item);
    virtual void endSequence(std::function<void()> callback = nullptr);
    virtual void showNavigations();
    virtual void hideArrowOnPage();
    virtual std::unique_ptr<platform::Sprite> createDiamondsList();
    virtual void doReward();
    virtual void displayMessage(const std::string& key = MESSAGE_CONGRATULATIONS);
    StatFigures statFigures() const;
    // The popup with one Ok that hides it, made on first use.
    GenericPopup& preparedInformation(const std::string& text, std::function<void()> ok);

    const model::GameStats* _stats;
    const model::GameSession* _session;
    std::vector<platform::DisplayObject*> _objectiveTexts;  // the objectives page's descriptions
    bool _showObjective;
    int _level;
    int _totalGp;
    bool _showMyTeam, _showRetry, _showContinue;
    int _homeStats, _awayStats;
    Screen* _bgScreen;
    bool _useSpecialRule;
    int _userSide;
    uint32_t _endStepPPReward = 0;
    std::vector<bool> _justCompleted;
    int _justCompletedCount = 0;
    double _diamondListWidth = 0;
    std::map<std::string, std::string> _messageList;
    bool _waitForDisplayMessages = false;
    HScroller* _swipe = nullptr;

  private:
    std::unique_ptr<platform::Sprite> createPanelRewards();
    std::unique_ptr<platform::Sprite> createGoalsList();
    std::unique_ptr<platform::Sprite> createStats();
    void createNavigation(double W, double H);
    void createDotsAndArrows();
    void updateDots();
    void choose(const char* event);
    void continueHandler();
    void rewardsArrived();
    void objectivesArrived(int icons);
    void launchHardMission();

    EndScreenTfPanel* _tfs = nullptr;
    platform::Sprite* _btns = nullptr;
    platform::DisplayObject* _firstBacking = nullptr;
    Button* _retry = nullptr;
    Button* _myTeamBtn = nullptr;
    Button* _continue = nullptr;
    std::vector<platform::DisplayObject*> _dots;
    platform::Image* _arrowL = nullptr;
    platform::Image* _arrowR = nullptr;
    platform::DisplayObject* _hintArrow = nullptr;
    bool _navigationShowed = false;
    GenericPopup* _popupInformation = nullptr;
    std::function<void()> _endCallback;
    std::array<std::vector<Reveal>, 2> _propSequence;
    std::vector<const void*> _tweened;
    platform::ListenerId _hiddenListener = 0;
    std::vector<platform::DisplayObject*> _metIcons;
    int _objectiveRows = 0;
    HardMissionLauncher _launchHard;
};

}  // namespace ui
