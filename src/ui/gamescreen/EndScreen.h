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

    // The statistics, session and teams are borrowed from the match screen, which outlives the
    // screen's use. `homeStats` and `awayStats` are the two sides' handles in `stats`.
    EndScreen(const model::GameStats* stats, const model::GameSession* session,
              const model::UserTeamData* leftTeam, const model::UserTeamData* rightTeam, bool showObjective,
              int level, int totalGp, bool showMyTeam, bool showRetry, bool showContinue, int homeStats = 0,
              int awayStats = 1);
    ~EndScreen() override;

    // The art and text styles the screen reads beyond the line-up's.
    static void registerAssets();
    // The two values of the possession row: home is cut down, the visitor gets the rest of 100.
    static std::array<int, 2> possession(double homeFraction);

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
    // The information popup, once a message has been shown.
    GenericPopup* informationPopup() const { return _popupInformation; }
    uint32_t endStepPPReward() const { return _endStepPPReward; }

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;
    virtual void createMessageList();
    virtual void showItem(platform::DisplayObject* item);
    virtual void endSequence(std::function<void()> callback = nullptr);
    virtual void showNavigations();
    virtual void hideArrowOnPage();
    // The rewards of a step, paid while the screen is built when it shows objectives.
    virtual void doReward() {}
    // The objectives page, its reveals in slot 1 and its widest row in _diamondListWidth; null
    // when the mode has none.
    virtual std::unique_ptr<platform::Sprite> createDiamondsList() { return nullptr; }
    // The information popup over the whole screen; the navigation waits for its Ok.
    virtual void displayMessage(const std::string& key = MESSAGE_CONGRATULATIONS);
    // The popup with one Ok that hides it, made on first use.
    GenericPopup& preparedInformation(const std::string& text, std::function<void()> ok);

    const model::GameStats* _stats;
    const model::GameSession* _session;
    bool _showObjective;
    int _level;
    int _totalGp;
    bool _showMyTeam, _showRetry, _showContinue;
    int _homeStats, _awayStats;
    uint32_t _endStepPPReward = 0;
    std::map<std::string, std::string> _messageList;
    double _diamondListWidth = 0;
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
};

}  // namespace ui
