#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kw/i18n/I18n.h"
#include "platform/tween/TweenHandle.h"
#include "ui/Screen.h"

namespace model {
class UserTeamData;
}
namespace platform {
class VTextField;
}
namespace view {
class PlayerAsset;
}

namespace ui {

class Button;
class PageSwapper;

// Pages through a list of teams, one page each (badge, a player of the team, its colour bar and an
// editable name), and confirms one: the user's team takes its kit colours and badge under the typed
// name, the profile is saved, "team_created" is logged and the next screen shows.
class TeamCreationScreen : public Screen {
  public:
    using SeedMaker = std::function<Screen*()>;
    static constexpr size_t NAME_MAX_CHARS = 12;
    static constexpr const char* TEAM_CREATED_EVENT = "team_created";
    static constexpr const char* FUE_TEAM = "gold wings";
    static constexpr double SWIPE_OFFSET = 0.2;
    static constexpr double STARS_S = 30;   // s per width of the star background
    static constexpr double BLINK_S = 0.8;  // s to fade the title out, and as long back
    static constexpr double INPUT_X = 60, INPUT_WIDTH = 450, INPUTS_BELOW = 155;  // units
    static constexpr double TV_WIDTH = 190, TV_HEIGHT = 150;                      // units
    static constexpr double ARROW_LEFT = 90, ARROW_RIGHT = 10;                    // units
    static constexpr double CONFIRM_BOTTOM = 30, CONFIRM_SCALE = 2.5;             // units, times
    static constexpr double RUN_FRAME_S = 1.0 / 12;  // s per frame of the running figure
    // Art of page i, by these names followed by i: the running figure's body and head, and the
    // head of the page's figure.
    static constexpr const char* RUNNER_BODY = "player_";
    static constexpr const char* RUNNER_HEAD = "playerHead_";
    static constexpr const char* HEAD = "head_";

    // `seed` makes the screen displayed after the confirmation; `teams` are offered in page order.
    TeamCreationScreen(SeedMaker seed, std::vector<const model::UserTeamData*> teams);
    ~TeamCreationScreen() override;

    // A typed name as the screen keeps it: printable characters only (control characters and
    // broken UTF-8 go), cut to its first 12 characters. It is only ever drawn and stored.
    static std::string cleanName(const std::string& typed);
    // Gives the user's team the kit, badge and name of the built-in team "gold wings" and saves.
    static void fueTeamAttribute();

    PageSwapper* pager() const { return _pSwapper; }
    platform::VTextField* nameInput(int page) const;
    platform::DisplayObject* leftArrow() const { return _left; }
    platform::DisplayObject* rightArrow() const { return _right; }
    // The running figures in the pages' televisions, in page order.
    const std::vector<view::PlayerAsset*>& runners() const { return _runners; }
    Button* confirmButton() const { return _confirm; }
    void dispose() override;
    void hide() override;

  protected:
    virtual bool hasToCreateInputs() const { return true; }
    virtual std::string titleStr() const { return kw::_("create your team!"); }
    void init() override;
    virtual void focusChanged();
    virtual void confirmClickedHandler();
    virtual std::unique_ptr<platform::DisplayObject> createBadge(int index);
    virtual platform::DisplayObjectContainer* createPage(const model::UserTeamData& team, int index,
                                                         bool showTeamColorBg = true);
    void loadAssets() override;
    void assetsLoaded() override;
    LoadingScreen* createLoadingScreen() override;
    std::unique_ptr<platform::VContainer> createNativeContainer() override;

    PageSwapper* _pSwapper = nullptr;
    std::vector<std::unique_ptr<platform::DisplayObject>> _pendingPages;
    std::vector<platform::DisplayObjectContainer*> pages;
    Button* _confirm = nullptr;
    SeedMaker _seedClass;
    std::vector<const model::UserTeamData*> _teams;

  private:
    void scrollStars();
    void stopRunners();

    platform::DisplayObject* _left = nullptr;
    platform::DisplayObject* _right = nullptr;
    platform::DisplayObject* _stars[2] = {nullptr, nullptr};
    platform::TweenHandle _starTweens[2];
    std::vector<view::PlayerAsset*> _runners;
    bool _confirmed = false;
};

}  // namespace ui
