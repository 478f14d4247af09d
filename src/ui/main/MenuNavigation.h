#pragma once
#include <functional>
#include <string>

namespace ui {

class Screen;

// Where the main menu's buttons lead. The menu knows the targets only by these names; the
// composition root plugs in a maker for each target that exists, so a new mode joins the menu
// without the menu knowing its class. A target without a maker is reported as not available.
class MenuNavigation {
  public:
    enum class Target {
        Tutorial,        // the tutorial match of a level from 1 to 5
        StoryMatch,      // the story match of the reached level
        WorldSelector,   // the story career's world selector
        TeamManagement,  // the squad screen
        Multiplayer,     // the lobby
        CupTeamChoice,   // the world cup's team selection, while no cup team is chosen
        CupTournament,   // the world cup's bracket
        Options,         // the options popup, over the menu
    };
    // Makes the target's screen (with Screen::create) for the profile's level; null when it cannot.
    using Maker = std::function<Screen*(int level)>;

    static void set(Target target, Maker maker);
    static bool has(Target target);
    // The target's screen, not displayed yet; null without a maker.
    static Screen* make(Target target, int level);
    // Called once the first main menu has built and shown itself.
    static void setOnMenuReady(std::function<void()> fn);
    static void menuReady();
    // Every maker and the hook forgotten (the end of a run, tests).
    static void reset();
};

}  // namespace ui
