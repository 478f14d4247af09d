#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kw/i18n/I18n.h"
#include "platform/display/Sprite.h"

namespace model {
class World;
}

namespace ui {

class Button;
class GenericPopup;

// The column of shaking buttons at the story map's right edge: skills (team management, from
// level 3), tournament (the world cup, from level 5, with the device-language team's badge) and
// the shown world's special world. The map gives what each tap does and when taps are ignored.
class SideNotifMenu : public platform::Sprite {
  public:
    // How far above its place a shaking button reaches, in the menu's parent's units.
    double shakeReach() const;
    static constexpr unsigned SKILLS_LEVEL = 3;
    static constexpr unsigned TOURNAMENT_LEVEL = 5;
    static constexpr int RUBIES_TO_OPEN = 5;
    static constexpr double BUTTON_SCALE = 0.5;  // times the UI scale
    static constexpr double BUTTON_GAP = 10;     // units
    static constexpr double SKILL_LOWER = 16;    // units the icon sits below the centre
    static constexpr double ICON_LOWER = 15;     // units
    static constexpr double ART_SCALE = 4;
    static constexpr double SHAKE_DEGREES = 15;
    static constexpr double SHAKE_LEG_S = 0.07;
    static constexpr int64_t SHAKE_PERIOD_MS = 2050;  // a 0.05 s driver with 2 s between repeats
    static constexpr int LOCKED_POPUP_HEIGHT = 100;
    // What a special world's lock says: how many rubies its story world still misses.
    static std::string rubiesMissingText(int missing);

    struct Actions {
        std::function<bool(Button&)> ignoreTaps;  // a drag, a briefing or the level-up sequence
        std::function<void()> skills;
        std::function<void(const std::string& initials)> tournament;
        std::function<void()> specialWorld;
    };

    SideNotifMenu(std::string teamInitials, const model::World* world, unsigned userLevel,
                  std::string badgeArt, Actions actions);
    ~SideNotifMenu() override;

    // The special world's button: opens it with 5 rubies or more, else says how many are missing.
    void specialWorldTapped();
    void tap(Button* button);

    Button* skillBtn = nullptr;
    Button* wcBtn = nullptr;
    Button* alternBtn = nullptr;
    std::string tInitials;

    GenericPopup* lockedPopup() const { return _lockedPopup; }
    const std::string& lockedText() const { return _lockedText; }
    // The buttons shown, top to bottom.
    const std::vector<Button*>& shown() const { return _shown; }
    void dispose() override;

  private:
    Button* addButton(const std::string& name, const std::string& icon, double iconLower, bool fitIcon);
    void startShaking(Button* button, double afterS, double degrees);
    void shake(Button* button, double degrees);

    const model::World* _world;
    Actions _actions;
    GenericPopup* _lockedPopup = nullptr;
    std::string _lockedText;
    std::vector<Button*> _shown;
    std::map<Button*, uint64_t> tweenDic;  // button to its shake driver
    std::vector<uint64_t> _starts;
};

}  // namespace ui
