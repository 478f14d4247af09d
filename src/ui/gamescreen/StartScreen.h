#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kw/i18n/I18n.h"
#include "ui/gamescreen/BaseStartScreen.h"

namespace model {
class BasePlayerData;
class Mission;
}  // namespace model
namespace platform {
class Image;
class Sprite;
}  // namespace platform
namespace view {
class CachedTextField;
}

namespace ui {

class Button;
class HScroller;

// How a screen draws the line-up pages; the booster pre-match screen draws them its own way.
struct LineupPageLook {
    double objectivesScale = 1.5;
    double playersScale = 0.5;
    double portraitGap = 10;    // units between portraits
    double secondRowExtra = 0;  // units below 0.95 portrait heights
    double robotSecondRowExtra = 0;
    bool robotLayout = false;  // robot teams' portraits sized by their own height
};

// The line-up before the kick-off: both team bars with badge, name and rating, a pager of pages,
// and the play and my-team buttons. At profile level 1 it only asks for a touch to start.
class StartScreen : public BaseStartScreen {
  public:
    static constexpr const char* PLAY_TEXT = kw::N_("play");
    static constexpr const char* MY_TEAM_TEXT = kw::N_("my team");
    static constexpr const char* UNLOCK_TEXT = kw::N_("unlock at lvl %1");
    static constexpr const char* TOUCH_TEXT = kw::N_("Touch to continue");
    static constexpr const char* CONTROLS_TITLE = kw::N_("Controls");
    static constexpr const char* CONTROLS_TEXT = kw::N_("Try advanced touch commands for a better control");
    static constexpr const char* OK_TEXT = kw::N_("Ok");
    static constexpr const char* CPU_TEXT = kw::N_("CPU");
    static constexpr const char* TEAM_COLOR_SUFFIX = "_teamColor";
    static constexpr const char* GOAL_COLOR_SUFFIX = "_goalBgColor";
    static constexpr int MY_TEAM_LEVEL = 3;  // profile level that opens team management
    static constexpr double DISABLED_SCALE = 0.795;
    static constexpr double SLIDE_IN_S = 0.8;
    static constexpr double ARROW_PULSE_S = 0.8;
    static constexpr double BLINK_S = 0.5;
    static constexpr double BANNER_HEIGHT = 40;  // units
    static constexpr const char* NAME_BG = "playerNameBg";
    static constexpr const char* NAME_BG_STAR = "playerNameBgStar";  // the label tinted gold
    static constexpr uint32_t NAME_BG_STAR_TINT = 0xFFC422;
    static constexpr double PORTRAIT_SCALE = 1.7;
    static constexpr double FIELD_SCALE = 1.7;
    static constexpr double LABEL_SCALE = 2;
    static constexpr double PLAYERS_DROP = 50;  // units the players' background goes down
    static constexpr int PICKS = 5;             // keeper, defender, two midfielders, forward

    using PageLook = LineupPageLook;
    // What the objectives page lists; the match screen gives it before the screen is displayed.
    struct Objectives {
        bool useSpecialRules = false;
        bool emerald = false;                    // a special-world step's icons and style
        const model::Mission* forced = nullptr;  // the step's own mission, in place of the level's
    };

    StartScreen(const model::UserTeamData* leftT, const model::UserTeamData* rightT, bool arcadeMode = false,
                std::string leftSpecificName = {}, std::string rightSpecificName = {}, int level = 0);
    ~StartScreen() override;

    // The art and text styles the screen reads; the match scene registers them while it loads.
    static void registerAssets();
    // The team's tinted bar and goal-time plate, as its id + "_teamColor" and + "_goalBgColor".
    static void registerTeamArt(const model::UserTeamData& team);
    // The bar colour's value the name style is chosen by: the shirt's offsets as 0xRRGGBB, read
    // unsigned, so that a negative offset counts as bright.
    static uint32_t shirtValue(const model::UserTeamData& team);
    // A text laid into a box, shrunk to fit; null without the style.
    static std::unique_ptr<platform::Sprite> fitText(const view::CachedTextField* style,
                                                     const std::string& text, double width, double height,
                                                     bool left = false);

    // The pages, each a sprite in reference units before the screen's page scale.
    // `maxWidth`: units a row may take, each row kept to one line within it (0: the style's box).
    static std::unique_ptr<platform::Sprite> objectivesPage(int level, const Objectives& objectives,
                                                            double* widest = nullptr, double maxWidth = 0);
    // The units an objective row may take on a page drawn at `pageScale` × the UI scale, between
    // the page arrows.
    static double objectivesRoom(double pageScale);
    static std::unique_ptr<platform::Sprite> playersPage(const model::UserTeamData* left,
                                                         const model::UserTeamData* right,
                                                         const PageLook& look);
    static std::unique_ptr<platform::Sprite> fieldsPage(const model::UserTeamData* left,
                                                        const model::UserTeamData* right);
    // Up to five portraits: keeper, defender, midfielder / midfielder, forward.
    static std::unique_ptr<platform::Sprite> createTeam(const model::UserTeamData& team,
                                                        const std::string& prefix = "",
                                                        const PageLook& look = {});
    // The players shown on the players page, in order; a missing role is skipped.
    static std::vector<const model::BasePlayerData*> teamPicks(const model::UserTeamData& team);
    static std::unique_ptr<platform::Sprite> displayFormation(const model::UserTeamData& team,
                                                              bool invert = false);
    static void addPlayerNameToBg(platform::DisplayObject& bg, const std::string& name,
                                  platform::Sprite& container, bool invert = false,
                                  bool contractPlayer = false);
    static std::string getBgName(const model::UserTeamData& team, size_t index);
    // Two copies of the image at scale 2 side by side, the left one mirrored.
    static std::unique_ptr<platform::Sprite> topStrip(const std::string& assetName);
    // Where a formation slot's label stands on the perspective pitch, from its management point.
    static std::pair<int, int> labelCorner(double manageX, double manageY);
    // Adds the page to the pager, untouchable, and centres what it draws in the page's slot.
    static platform::DisplayObject* addCentredPage(HScroller& pager, std::unique_ptr<platform::Sprite> page);
    // The two team bars with the "vs" piece between them, `width` wide; `fill` dresses each bar.
    using BarFill = std::function<void(platform::Image& bg, platform::Sprite& panel, bool right)>;
    static std::unique_ptr<platform::Sprite> teamsPanel(double width, double rightBarWider,
                                                        const BarFill& fill);
    // A team's colour bar, crest (at `badgeScale` × UI scale), name and rating over its bar background.
    static void teamColorBg(platform::Image& bg, platform::Sprite& container, const model::UserTeamData& team,
                            const std::string& suffix, bool right, double badgeScale);
    // Play on the right and my team on the left, for a stage `width` × `height`; a tap on an
    // unlocked button calls its callback.
    static std::unique_ptr<platform::Sprite> makeButtonsPanel(double width, double height,
                                                              bool myTeamUnlocked, std::function<void()> play,
                                                              std::function<void()> myTeam, Button** playOut,
                                                              Button** myTeamOut);
    // My team in `panel`: locked (a tap only sounds, the caption says from which level), else
    // calling `onClick`.
    static Button* makeMyTeamButton(platform::Sprite& panel, bool unlocked, std::function<void()> onClick);
    // Shrinks a caption that would reach its button's ends.
    static void keepCaptionInside(Button& button);
    // Where the top bar ends; the bar is made if it is not there yet.
    static double topBarBottom();
    // The two pulsing page arrows at height `y`, added to `screen`; a touch on one turns `pager` a
    // page and calls `moved`. `pulsing` collects them so that their tweens can be killed.
    static std::pair<platform::Image*, platform::Image*> pageArrows(
        platform::Sprite& screen, HScroller& pager, double scaleX, double scaleY, double y,
        std::vector<platform::DisplayObject*>& pulsing, std::function<void()> moved);
    // On the first page only the right arrow shows, on the last only the left one, both between.
    static void showArrows(const HScroller* pager, platform::Image* left, platform::Image* right);

    void setObjectives(const Objectives& objectives) { _objectives = objectives; }
    int level() const { return _level; }

    virtual bool isNetwork() const { return false; }
    void hide() override;
    void dispose() override;

    HScroller* dataScroller() const { return _dataScroller; }
    Button* playButton() const { return _play; }
    Button* myTeamButton() const { return _myTeam; }
    platform::Image* arrowLeft() const { return _arrowLeft; }
    platform::Image* arrowRight() const { return _arrowRight; }
    platform::Sprite* buttonsPanel() const { return _btnsContainer; }

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;
    virtual std::unique_ptr<platform::Sprite> createDataChallenges();
    virtual std::unique_ptr<platform::Sprite> createDataTeamsPanel();
    virtual std::unique_ptr<platform::Sprite> createDataFieldsPanel();
    virtual void createTeamColorBg(platform::Image& bg, platform::Sprite& container,
                                   const model::UserTeamData& team,
                                   const std::string& suffix = TEAM_COLOR_SUFFIX, bool right = false);
    std::unique_ptr<platform::Sprite> createTopBg(const std::string& assetName);
    // The two team bars with the "vs" piece between them.
    std::unique_ptr<platform::Sprite> createTeamsPanel();
    void hideArrow();
    // The play and my-team bar, sliding in from the bottom; kept as the buttons panel.
    std::unique_ptr<platform::Sprite> createBtnsPanel();
    // False: "my team" stands disabled until the profile level that opens team management.
    virtual bool myTeamUnlocked() const;

    double _swidth = 0;
    double _sheight = 0;

  private:
    void createArrows();
    void firstUse();

    int _level;
    Objectives _objectives;
    HScroller* _dataScroller = nullptr;
    platform::Sprite* _btnsContainer = nullptr;
    platform::Image* _arrowLeft = nullptr;
    platform::Image* _arrowRight = nullptr;
    Button* _play = nullptr;
    Button* _myTeam = nullptr;
    platform::ListenerId _stageTouch = 0;
    std::vector<platform::DisplayObject*> _pulsing;
};

}  // namespace ui
