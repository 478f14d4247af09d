#include "app/MenuTargets.h"

#include "ui/ArcadeGameScreen.h"
#include "ui/ArcadeScreen.h"
#include "ui/MultiplayerScreen.h"
#include "ui/main/MainScreenAnimated.h"
#include "ui/main/MenuNavigation.h"
#include "ui/manage/ManageScreen.h"
#include "ui/multiplayer/MainMenuRoute.h"
#include "ui/worldcup/TeamSelectionScreen.h"
#include "ui/worldcup/TournamentScreen.h"
#include "ui/worldcup/WorldCupContractScreen.h"
#include "ui/worldcup/WorldCupNavigation.h"

namespace app {

void MenuTargets::install() {
    using Target = ui::MenuNavigation::Target;
    auto story = [](int level) -> ui::Screen* { return ui::Screen::create<ui::ArcadeGameScreen>(level); };
    ui::MenuNavigation::set(Target::StoryMatch, story);
    // The first levels are story matches until the tutorial match has its own screen.
    ui::MenuNavigation::set(Target::Tutorial, story);
    ui::MenuNavigation::set(Target::CupTeamChoice,
                            [](int) -> ui::Screen* { return ui::Screen::create<ui::TeamSelectionScreen>(); });
    ui::MenuNavigation::set(Target::CupTournament,
                            [](int) -> ui::Screen* { return ui::Screen::create<ui::TournamentScreen>(); });
    auto showMainMenu = [] { ui::Screen::create<ui::MainScreenAnimated>()->display(); };
    ui::WorldCupNavigation::setMainMenu(showMainMenu);
    ui::WorldCupNavigation::setContractScreen(&ui::WorldCupContractScreen::open);
    ui::MainMenuRoute::install(showMainMenu);
    ui::MenuNavigation::set(Target::Multiplayer,
                            [](int) -> ui::Screen* { return ui::Screen::create<ui::MultiplayerScreen>(); });
    // The story map of the reached level stands in for the world selector until it exists.
    ui::MenuNavigation::set(Target::WorldSelector, [](int) -> ui::Screen* {
        return ui::Screen::create<ui::ArcadeScreen>(false, -1, false);
    });
    ui::MenuNavigation::set(Target::TeamManagement,
                            [](int) -> ui::Screen* { return ui::Screen::create<ui::ManageScreen>(); });
    // Back from the squad leads to a fresh menu over a new demo match.
    auto destinations = ui::ManageScreen::destinations();
    destinations.mainMenu = [] { return ui::Screen::create<ui::MainScreenAnimated>(); };
    destinations.isDemoMatch = [](const ui::Screen& screen) {
        return dynamic_cast<const ui::MainScreenAnimated*>(&screen) != nullptr;
    };
    ui::ManageScreen::setDestinations(destinations);
}

void MenuTargets::uninstall() {
    ui::MenuNavigation::reset();
    ui::ManageScreen::setDestinations({});
    ui::WorldCupNavigation::setMainMenu(nullptr);
    ui::WorldCupNavigation::setContractScreen(nullptr);
    ui::MainMenuRoute::install(nullptr);
}

}  // namespace app
