#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/tween/TweenHandle.h"
#include "ui/Screen.h"

namespace gameplay {
struct Formation;
}
namespace model {
class BasePlayerData;
class WorldAltern;
}  // namespace model

namespace ui {

class BaseUserInfoPanel;
class ContractScreen;
class GameScreen;

// The user's squad on a pitch: the four field starters and the keeper where the team's formation
// puts them, each labelled with his name, roles and a skill star, and the team panel with badge,
// name and star rating. A touch on a player opens his slot's contracts over this screen; back
// returns to where the screen was opened from.
class ManageScreen : public Screen {
  public:
    // The screens back may lead to, installed by the menus that own them. A missing one is skipped.
    struct Destinations {
        std::function<Screen*()> mainMenu;
        std::function<Screen*(const model::WorldAltern& world)> specialWorldMap;
        // The story map centred on a step (from 0), or at the user's level for -1.
        std::function<Screen*(int step)> storyMap;
        // A world selector or a story map.
        std::function<bool(const Screen& screen)> isMapScreen;
        std::function<bool(const Screen& screen)> isDemoMatch;
        // Starts the next match of a match screen whose match is not finished.
        std::function<void(GameScreen& screen)> nextMatch;
    };
    enum class Back { MainMenu, SpecialWorldMap, StoryMap, MatchAgain, NextMatch };

    static constexpr double COLUMN_STEP = 280, ROW_STEP = 140;  // units of the pitch art, times f
    static constexpr double BACK_SCALE = 0.85;
    static constexpr double LIGHTS_S = 2.5;  // s to fade, and as long back
    static constexpr double LIGHTS_ALPHA = 0.2;
    static constexpr double STAR_SCALE = 1.5;

    static void setDestinations(Destinations destinations);
    static Destinations& destinations();
    // The first matching row of the back table.
    static Back backDestination(const Screen* previous, const model::WorldAltern* fromWorld);

    explicit ManageScreen(int level = -1, int stepToGetback = -1,
                          const model::WorldAltern* fromWorld = nullptr);
    ~ManageScreen() override;

    // Rebuilds the five figures from the user's team; the argument has no effect.
    void createPlayersField(int focusIndex = -1);
    void hide() override;
    void dispose() override;

    int level() const { return _level; }
    ContractScreen* contractScreen() const { return _cScreen; }
    // Figures in line-up order: the four field starters, then the keeper.
    const std::vector<platform::DisplayObject*>& figures() const { return _figures; }
    model::BasePlayerData* playerOf(const platform::DisplayObject* figure) const;
    // What a tap on a figure does.
    void figureTapped(platform::DisplayObject* figure);

  protected:
    void loadAssets() override;
    void assetsLoaded() override;
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    void createTeamPanel();
    // `shrink`: how much smaller than its full size the figure is drawn.
    void addPlayerName(platform::DisplayObjectContainer& figure, const model::BasePlayerData& p,
                       unsigned role, double shrink);
    void separateFigures();

    int _level;
    int _stepToGetBack;
    const model::WorldAltern* _fromWorld;
    const gameplay::Formation* _formation = nullptr;
    ContractScreen* _cScreen = nullptr;
    std::weak_ptr<Screen*> _cLife;
    std::map<const platform::DisplayObject*, model::BasePlayerData*> _pViewToPData;
    std::map<const platform::DisplayObject*, unsigned> _pViewToRole;
    std::vector<platform::DisplayObject*> _figures;
    // Each figure's name, role and star, laid out again when the figure shrinks.
    std::map<const platform::DisplayObject*, std::vector<platform::DisplayObject*>> _labels;
    platform::DisplayObjectContainer* _playersField = nullptr;
    platform::DisplayObject* _bg = nullptr;
    platform::DisplayObject* _pTeam = nullptr;
    double _scaleRatio = 1, _uiScaleRatio = 1;
    std::unique_ptr<BaseUserInfoPanel> _userP;
    bool _initialized = false;
    bool _disposeOnHide = true;
    platform::TweenHandle _tweenLoop;
};

}  // namespace ui
