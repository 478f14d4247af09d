#pragma once
#include <functional>

namespace model {
class WorldCupUserTeamData;
}

namespace ui {

// Where the world-cup screens lead outside the mode, and the one way into it. The main menu lives
// above this folder's screens in nobody's include order, so it hands its opener down here.
class WorldCupNavigation {
  public:
    using Opener = std::function<void()>;

    // Shows the main menu; none set: the world-cup screens only hide themselves on back.
    static void setMainMenu(Opener open);
    static void showMainMenu();
    static bool hasMainMenu();

    // The main menu's tournament button: the team selection while no cup team is chosen, else
    // the tournament screen. Displays it in the screen queue.
    static void openWorldCup();
    static void showTeamSelection();
    static void showTournament();

    // The cup team's contract screen for a tie (first team, second team, round, user's slot); it
    // leads back to the same tie. None set: the pre-match screen offers no "my team".
    using ContractOpener =
        std::function<void(const model::WorldCupUserTeamData* first,
                           const model::WorldCupUserTeamData* second, int round, int slot)>;
    static void setContractScreen(ContractOpener open);
    static bool hasContractScreen();
    static void showContractScreen(const model::WorldCupUserTeamData* first,
                                   const model::WorldCupUserTeamData* second, int round, int slot);
};

}  // namespace ui
