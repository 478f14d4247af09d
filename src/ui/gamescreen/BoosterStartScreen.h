#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kw/i18n/I18n.h"
#include "model/booster/BoosterInfo.h"
#include "ui/gamescreen/BaseStartScreen.h"
#include "ui/gamescreen/StartScreen.h"

namespace model {
class Mission;
class UserSession;
}  // namespace model
namespace platform {
class Image;
class Sprite;
}  // namespace platform

namespace ui {

class BoosterGroup;
class Button;
class GenericPopup;
class HScroller;

// The line-up of the story matches from level 4 on: the team bars, the pager, play, my team and
// back, with the row of boosters between the pager and the buttons. The booster picked is paid
// from the profile when play is tapped and handed to whoever listens for the choice.
class BoosterStartScreen : public BaseStartScreen {
  public:
    static constexpr double PAGER_HEIGHT = 220;  // units
    static constexpr double ROW_HEIGHT = 200;    // units
    static constexpr double ROW_SCALE = 0.95;
    static constexpr double ROW_CENTRING = 50;  // units taken off the row's width to centre it
    static constexpr double TOP_GAP = 80;       // units from the stage top
    static constexpr double ARROW_SCALE_X = 2.2, ARROW_SCALE_Y = 1.5;
    static constexpr double ARROW_Y = 220;  // units
    static constexpr double SLIDE_IN_S = 0.8;
    static constexpr double RIGHT_BAR_WIDER = 1.1;
    static constexpr double BADGE_SCALE = 0.8;  // of the UI scale
    static constexpr int POPUP_LEVEL = 4;       // user level and step that explain the boosters
    static constexpr const char* POPUP_TITLE = kw::N_("Boosters");
    static constexpr const char* POPUP_TEXT = kw::N_("You can now use boosters to help you !");
    static constexpr const char* POPUP_OK = kw::N_("Ok");

    // The line-up's pages drawn larger, with more room between the portraits.
    static constexpr StartScreen::PageLook PAGE_LOOK{.objectivesScale = 1,
                                                     .playersScale = 1,
                                                     .portraitGap = 20,
                                                     .secondRowExtra = 2,
                                                     .robotSecondRowExtra = 25,
                                                     .robotLayout = true};

    using BoosterChosen = std::function<void(const model::BoosterInfo&)>;

    BoosterStartScreen(const model::UserTeamData* leftT, const model::UserTeamData* rightT,
                       bool arcadeMode = false, std::string leftSpecificName = {},
                       std::string rightSpecificName = {}, const model::Mission* forceUseMission = nullptr,
                       int step = 0, bool isBonusWorld = false, bool useSpecialRules = false);
    ~BoosterStartScreen() override;

    // The art the screen reads beyond the line-up's; the match scene registers it while it loads.
    static void registerAssets();
    // Takes the booster's price from its currency's balance and saves the profile. False, with
    // nothing taken or saved, when the balance is short of the price.
    static bool payBooster(model::UserSession& user, const model::BoosterInfo& info);
    // The offer: giant, bouncing walls, freeze, less the boosters a special rule applies itself.
    static std::vector<bool> offerFor(int step, bool useSpecialRules);

    // Called at play with the booster paid for, before "start_clicked" goes out.
    void onBoosterChosen(BoosterChosen fn) { _chosen = std::move(fn); }
    // The booster paid for at play, if any.
    const std::optional<model::BoosterInfo>& paidBooster() const { return _paid; }

    void hide() override;
    void dispose() override;

    HScroller* dataScroller() const { return _dataScroller; }
    HScroller* itemsScroller() const { return _itemsScroller; }
    Button* playButton() const { return _play; }
    Button* myTeamButton() const { return _myTeam; }
    GenericPopup* boostersPopup() const { return _popup; }
    platform::Image* arrowLeft() const { return _arrowLeft; }
    platform::Image* arrowRight() const { return _arrowRight; }

    BoosterGroup* boosterList = nullptr;

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;
    virtual std::unique_ptr<platform::Sprite> createDataChallenges();
    virtual std::unique_ptr<platform::Sprite> createDataTeamsPanel();
    virtual std::unique_ptr<platform::Sprite> createDataFieldsPanel();
    std::unique_ptr<platform::Sprite> createTopBg(const std::string& assetName);
    virtual void createTeamColorBg(platform::Image& bg, platform::Sprite& container,
                                   const model::UserTeamData& team,
                                   const std::string& suffix = StartScreen::TEAM_COLOR_SUFFIX,
                                   bool right = false);
    void playClickHandler();
    void hideArrow();

    double _swidth = 0;

  private:
    std::unique_ptr<platform::Sprite> createTeamsPanel();
    std::unique_ptr<platform::Sprite> createBtnsPanel();
    void createArrows();
    void choose(const char* event);

    const model::Mission* _forceMissions;
    int _step;
    bool _isBonusWorld;
    bool _specialRules;
    double _sheight = 0;
    bool _reported = false;
    BoosterChosen _chosen;
    std::optional<model::BoosterInfo> _paid;
    HScroller* _dataScroller = nullptr;
    HScroller* _itemsScroller = nullptr;
    platform::Sprite* _btnsContainer = nullptr;
    platform::Sprite* _teamsPanel = nullptr;
    platform::Image* _arrowLeft = nullptr;
    platform::Image* _arrowRight = nullptr;
    Button* _play = nullptr;
    Button* _myTeam = nullptr;
    GenericPopup* _popup = nullptr;
    std::vector<platform::DisplayObject*> _pulsing;
};

}  // namespace ui
