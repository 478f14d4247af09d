/*
 * Holds two replaceable callbacks, one to the main menu and one to the contract screen, and picks
 * which world-cup screen to open. The owners of those outer screens store their openers through
 * the setters; the cup's screens then call the show methods, which do nothing while no opener is
 * stored.
 */
#include "ui/worldcup/WorldCupNavigation.h"

#include "model/Cache.h"
#include "model/UserSession.h"
#include "ui/Screen.h"
#include "ui/worldcup/TeamSelectionScreen.h"
#include "ui/worldcup/TournamentScreen.h"

namespace ui {

namespace {
// A function-local static is built on the first call, so an opener can be stored even during
// another file's static initialisation.
WorldCupNavigation::Opener& mainMenu() {
    static WorldCupNavigation::Opener open;
    return open;
}
WorldCupNavigation::ContractOpener& contract() {
    static WorldCupNavigation::ContractOpener open;
    return open;
}
}  // namespace

void WorldCupNavigation::setContractScreen(ContractOpener open) {
    contract() = std::move(open);
}

bool WorldCupNavigation::hasContractScreen() {
    return static_cast<bool>(contract());
}

void WorldCupNavigation::showContractScreen(const model::WorldCupUserTeamData* first,
                                            const model::WorldCupUserTeamData* second, int round, int slot) {
    if (auto& open = contract()) open(first, second, round, slot);
}

void WorldCupNavigation::setMainMenu(Opener open) {
    mainMenu() = std::move(open);
}

bool WorldCupNavigation::hasMainMenu() {
    return static_cast<bool>(mainMenu());
}

void WorldCupNavigation::showMainMenu() {
    if (auto& open = mainMenu()) open();
}

void WorldCupNavigation::openWorldCup() {
    // The cache is tested before it is touched; without a cache or a user the pointer stays null
    // and the team selection opens.
    model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    if (user && user->myWorldCupTeam())
        showTournament();
    else
        showTeamSelection();
}

void WorldCupNavigation::showTeamSelection() {
    Screen::create<TeamSelectionScreen>()->display();
}

void WorldCupNavigation::showTournament() {
    Screen::create<TournamentScreen>()->display();
}

}  // namespace ui
