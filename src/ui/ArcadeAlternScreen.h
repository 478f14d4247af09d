#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/TweenHandle.h"
#include "ui/Screen.h"

namespace model {
class WorldAltern;
}
namespace platform {
class DisplayObject;
class Sprite;
}  // namespace platform

namespace ui {

class Button;
class MapSlider;

// The map of one special (robot) world: its picture on the sliding strip with clouds, its five
// steps with their number and emerald, five decor asteroids, the top bar, back and a column of
// shortcuts at the right edge. A tap on a finished or the current step opens its briefing. Every
// showing builds the map anew for the world set last.
class ArcadeAlternScreen : public Screen {
  public:
    static constexpr int STEPS_PER_PAGE = 5;
    static constexpr int TYPE_UNKNOWN = 0;
    static constexpr int TYPE_GREYED = 1;
    static constexpr int TYPE_SELECTED = 2;
    static constexpr int TYPE_FINISHED = 3;
    static constexpr double PAGE_ART_SCALE = 3;  // of the stage height / 640
    static constexpr int SKILLS_FROM_LEVEL = 3;
    static constexpr int TOURNAMENT_FROM_LEVEL = 5;

    // Back to the world selector on its special-world pager: `owner`, the selector that owns the
    // map, shown again; with none, a new selector focused on the world's card. Set by the app;
    // unset, an owner is shown again and a map without one goes to the main menu.
    using SelectorReturn = std::function<void(Screen* owner, int worldId)>;
    static void setSelectorReturn(SelectorReturn back);

    ArcadeAlternScreen(bool tweenSagaIndex = false, bool alreadyRegistered = true, Screen* mapSel = nullptr,
                       int forceFocusOn = -1);
    ~ArcadeAlternScreen() override;

    // The special world 1 to 4 the next showing builds; its completed-step count is read now.
    void setAlternWorldID(int worldId);
    int alternWorldID() const { return _alternWorldID; }
    // The story map's call; nothing changes here.
    void initLevel(int) {}
    void hide() override;
    void dispose() override;
    static void registerAssets();

    // What tests and the briefing look at.
    const model::WorldAltern* currentWorld() const { return _currentWorld; }
    int completedSteps() const { return _completed; }
    MapSlider* strip() const { return _stepsContainer; }
    Screen* mapSelector() const { return _mapSelector; }
    bool objectiveDisplayed() const { return _objectiveDisplayed; }
    // A step of the world by its index 0 to 4: its button, look and gems (in row order).
    Button* stepButton(int j) const;
    int stepType(int j) const;
    std::vector<std::string> stepGems(int j) const;
    // True while the step pulses.
    bool stepPulses(int j) const;
    // The side column's buttons, null when not shown.
    platform::Sprite* skillsButton() const;
    platform::Sprite* tournamentButton() const;
    platform::Sprite* switchButton() const;
    const std::string& teamInitials() const { return _teamInitials; }
    // A tap on step j, as its button's click runs it.
    void stepTouch(int j);

    class SideNotifMenu;

  protected:
    void setAmbient(double fade = 1) override;
    void loadAssets() override;
    void assetsLoaded() override;
    void init() override;
    void backClickedHandler(platform::Event& event) override;
    // The side menu goes before the screen leaves the root.
    void hideTimeout() override;

  private:
    struct Step {
        Button* button = nullptr;
        int type = TYPE_UNKNOWN;
        std::vector<std::string> gems;
        platform::DisplayObject* ring = nullptr;
        platform::DisplayObject* glow = nullptr;
    };
    std::unique_ptr<platform::Sprite> makeStep(int j, int type, Step& step);
    void clearBuilt();
    void killPulse();
    void openSkills();
    void openTournament();
    void switchToStory();

    int _alternWorldID = 0;
    model::WorldAltern* _currentWorld = nullptr;
    int _completed = 0;
    MapSlider* _stepsContainer = nullptr;
    Screen* _mapSelector;
    std::weak_ptr<Screen*> _mapSelectorLife;
    bool _objectiveDisplayed = false;
    std::vector<Step> _steps;
    std::vector<platform::TweenHandle> _pulse;
    std::vector<const void*> _pulseTargets;
    std::string _teamInitials;
    SideNotifMenu* _sideMenu = nullptr;
};

}  // namespace ui
