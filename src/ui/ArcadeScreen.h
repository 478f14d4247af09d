#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tween/TweenHandle.h"
#include "ui/Screen.h"

namespace model {
class BasePlayerData;
class TeamColor;
class World;
}  // namespace model
namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Image;
}  // namespace platform

namespace ui {

class Button;
class GenericPopup;
class LevelUp;
class SideNotifMenu;
class Slider;
class UnlockedPlayerPopup;

// The map of one story world: two pages of five steps each on a sliding strip, every step with its
// objectives (diamonds) and Hard mission (ruby), and the lock to the next world. A tap on a reached
// step opens its briefing. Every showing builds the map anew and rewrites the world's progression.
class ArcadeScreen : public Screen {
  public:
    static constexpr int LEVELS_PER_PAGE = 5;
    static constexpr int TYPE_UNKNOWN = 0;
    static constexpr int TYPE_GREYED = 1;
    static constexpr int TYPE_SELECTED = 2;
    static constexpr int TYPE_FINISHED = 3;
    static constexpr double PAGE_ART_SCALE = 3;       // of bgScale
    static constexpr int LAST_LOCKED_LEVEL = 30;      // the last world has no lock
    static constexpr int64_t LEVELUP_DELAY_MS = 500;  // wall clock

    // Opens the world selector (justUnlockedWorld, worldId of the world to show); until it exists
    // the map of that world stands in.
    using WorldSelector = std::function<void(bool justUnlockedWorld, int worldId)>;
    static void setWorldSelector(WorldSelector selector);
    static const WorldSelector& worldSelector();
    // Opens the special world `alternWorldID` from this map (its world selector, when it has one,
    // holds the special map's art); until the special maps exist a message says so.
    using SpecialWorldOpener = std::function<void(ArcadeScreen& map, int alternWorldID)>;
    static void setSpecialWorldOpener(SpecialWorldOpener opener);

    // The hireable player unlocked at the user's level and not in the team yet, or null.
    static const model::BasePlayerData* findUnlockedPlayer();
    // The world-cup team shown for a device language ("" where the language has none).
    static std::string languageTeamInitials(const std::string& languageCode);

    ArcadeScreen(bool tweenSagaIndex = false, int level = -1, bool alreadyRegistered = true,
                 Screen* mapSel = nullptr, int forceFocusOn = -1);
    ~ArcadeScreen() override;

    void initLevel(int level);
    // The level rose in the match just left: the level-up is celebrated (with tweenSagaIndex).
    ArcadeScreen& showLevelUp(bool rose) {
        _levelRose = rose;
        return *this;
    }
    void display(bool placeInQueue = true) override;
    void hide() override;
    void dispose() override;
    static void registerAssets();
    // What the special-world map shares with this one: a symbol registered once under `name`, a
    // team-colour bar tinted with a home shirt, and a step's number in its reached or locked style.
    static void registerSymbol(const std::string& symbol, const std::string& name);
    static void registerColourBar(const model::TeamColor& shirt, const std::string& name);
    static std::unique_ptr<platform::DisplayObject> stepNumber(int number, bool locked);
    // A step's button acts on a tap, not at the end of a drag of the map's strip.
    static void onStepTap(Button& button, std::function<const Slider*()> strip, std::function<void()> act);
    // Empties a map for its next showing; the shared top bar stays.
    static void clearMap(platform::DisplayObjectContainer& map);

    // What tests and the side menu look at.
    int level() const { return _level; }
    const model::World* currentWorld() const { return _currentWorld; }
    Slider* strip() const { return _lvlsContainer; }
    // The step's dot and its type; null outside the shown world.
    Button* dot(int stepIndex) const;
    int dotType(int stepIndex) const;
    // The step's objective icons, in row order (diamonds, then the ruby).
    std::vector<std::string> objectiveIcons(int stepIndex) const;
    // The next-world lock and the missing-diamond badge, or null when not shown.
    platform::DisplayObject* nextWorldLocker() const { return _locker; }
    platform::DisplayObject* missingDiamondsBadge() const { return _btnWorldD; }
    GenericPopup* lockedPopup() const { return _lockedPopup; }
    bool lockAnswers() const { return _lockAnswers; }
    LevelUp* levelUp() const { return _lvlUp; }
    bool levelUpShown() const { return _lvlUpShown; }
    const model::BasePlayerData* unlockedPlayer() const { return _unlockedPlayer; }
    UnlockedPlayerPopup* unlockedPlayerPopup() const { return _unlockedPlayerPopup; }
    SideNotifMenu* sideMenu() const { return _sideMenu; }
    Screen* worldSelectorScreen() const { return _mSScreen; }
    const std::string& teamInitials() const { return _teamInitials; }
    // The second page's earlier look laid over it while a world's last steps unlock.
    platform::DisplayObject* lockedPageOverlay() const { return _bgLocked; }
    // The previous world's strip shown when a level-up enters a new world.
    platform::DisplayObject* previousWorldStrip() const { return _prevLvlContainer; }
    bool objectiveDisplayed() const { return _objectiveDisplayed; }
    bool levelUpDisplayed() const { return _levelUpDisplayed; }
    // The first step of the world with an unmet normal objective (index from 0).
    int getStepToPlay() const;
    // A tap on a step's dot, as the dot's click runs it.
    void levelTouch(int stepIndex);
    // The lock's touch: the popup of the case that holds.
    void lockTouched();
    // The width of a page's art in its own units, from its origin (`fallback` without the symbol).
    static double pageArtWidth(const std::string& art, double fallback);

  protected:
    void loadAssets() override;
    void assetsLoaded() override;
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    struct Dot {
        Button* button = nullptr;
        int type = TYPE_UNKNOWN;
        std::vector<std::string> icons;
    };
    double bgScale() const;
    std::unique_ptr<Button> makeDot(int index, int type, std::vector<std::string>& icons);
    void drawTopHud();
    void goToLevel(int index, bool tween = true);
    // The strip's x nearest `wanted` (within its ends) at which no step, lock or badge in view
    // lies under the corner or the side menu, and `keep` (a step's bounds now) stays on the stage;
    // the corner narrows when no such x is found at its size.
    double clearStripX(double wanted, const platform::Rectangle* keep = nullptr);
    std::optional<double> findClearStripX(double wanted, const platform::Rectangle* keep) const;
    // The corner at `fit` of its full size, narrowed about its top-right point.
    void setHudFit(double fit);
    void setupLock();
    void startLevelUpSequence();
    void displayLevelUp();
    void levelUpFinished();
    void addSideMenu();
    void addPreviousWorld();
    void winStep(int matches);
    void replayGame(int step);
    void killTweens();
    void clearBuilt();

    bool _tweenSagaIndex;
    bool _levelRose = false;
    int _level;
    Screen* _mSScreen;
    int _forceFocusOn;
    model::World* _currentWorld = nullptr;
    Slider* _lvlsContainer = nullptr;
    std::map<int, Dot> _dots;
    std::vector<double> _pageX;
    platform::DisplayObject* _locker = nullptr;
    platform::DisplayObject* _btnWorldD = nullptr;
    std::unique_ptr<LevelUp> _lvlUpOwned;
    LevelUp* _lvlUp = nullptr;
    bool _lvlUpShown = false;
    const model::BasePlayerData* _unlockedPlayer = nullptr;
    UnlockedPlayerPopup* _unlockedPlayerPopup = nullptr;
    std::string _teamInitials;
    SideNotifMenu* _sideMenu = nullptr;
    platform::Rectangle _sideMenuRest;  // the menu's bounds with its buttons at rest
    platform::DisplayObject* _hud = nullptr;
    double _hudWidth = 0;  // the corner's width in units at its full size
    platform::DisplayObject* _bgLocked = nullptr;
    platform::DisplayObject* _prevLvlContainer = nullptr;
    std::vector<uint64_t> _cheatListeners;
    bool _lockAnswers = true;
    bool _worldDone = false;
    int _remainingD = 0;
    bool _levelUpDisplayed = false;
    bool _objectiveDisplayed = false;
    GenericPopup* _lockedPopup = nullptr;
    std::vector<platform::TweenHandle> _tweenArray;
    std::vector<const void*> _tweenTargets;
};

}  // namespace ui
