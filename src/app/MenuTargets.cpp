#include "app/MenuTargets.h"

#include "model/WorldAltern.h"
#include "ui/ArcadeAlternGameScreen.h"
#include "ui/ArcadeAlternScreen.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/ArcadeScreen.h"
#include "ui/MapSelectorScreen.h"
#include "ui/MultiplayerScreen.h"
#include "ui/ObjectiveScreenAltern.h"
#include "ui/OptionsPopup.h"
#include "ui/TutorialGameScreen.h"
#include "ui/main/MainScreenAnimated.h"
#include "ui/main/MenuNavigation.h"
#include "ui/manage/ManageScreen.h"
#include "ui/multiplayer/MainMenuRoute.h"
#include "ui/multiplayer/NetworkGameScreen.h"
#include "ui/worldcup/TeamSelectionScreen.h"
#include "ui/worldcup/TournamentScreen.h"
#include "ui/worldcup/WorldCupContractScreen.h"
#include "ui/worldcup/WorldCupNavigation.h"

namespace app {

void MenuTargets::install() {
    using Target = ui::MenuNavigation::Target;
    auto story = [](int level) -> ui::Screen* { return ui::Screen::create<ui::ArcadeGameScreen>(level); };
    ui::MenuNavigation::set(Target::StoryMatch, story);
    ui::MenuNavigation::set(Target::Tutorial, [](int level) -> ui::Screen* {
        return ui::Screen::create<ui::TutorialGameScreen>(level);
    });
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
    ui::MenuNavigation::set(Target::WorldSelector,
                            [](int) -> ui::Screen* { return ui::Screen::create<ui::MapSelectorScreen>(); });
    installWorldMaps();
    ui::MenuNavigation::set(Target::Options,
                            [](int) -> ui::Screen* { return ui::Screen::create<ui::OptionsPopup>(); });
    // A robot step leads back to its world's map.
    ui::ArcadeAlternGameScreen::setMapTarget([](int worldId) {
        auto* map = ui::Screen::create<ui::ArcadeAlternScreen>(false, false);
        map->setAlternWorldID(worldId);
        map->display();
    });
    ui::MenuNavigation::set(Target::TeamManagement,
                            [](int) -> ui::Screen* { return ui::Screen::create<ui::ManageScreen>(); });
    // Back from the squad leads to a fresh menu over a new demo match.
    auto destinations = ui::ManageScreen::destinations();
    destinations.mainMenu = [] { return ui::Screen::create<ui::MainScreenAnimated>(); };
    destinations.specialWorldMap = [](const model::WorldAltern& world) -> ui::Screen* {
        auto* map = ui::Screen::create<ui::ArcadeAlternScreen>(false, false);
        map->setAlternWorldID(world.worldId);
        return map;
    };
    // From a selector or a story map back leads to a new story map: on the step it was opened
    // for, or at the user's level.
    destinations.isMapScreen = [](const ui::Screen& screen) {
        return dynamic_cast<const ui::MapSelectorScreen*>(&screen) != nullptr ||
               dynamic_cast<const ui::ArcadeScreen*>(&screen) != nullptr;
    };
    destinations.storyMap = [](int step) -> ui::Screen* {
        if (step < 0) return ui::Screen::create<ui::ArcadeScreen>(false, -1, false);
        return ui::Screen::create<ui::ArcadeScreen>(false, step + 1, false, nullptr, step);
    };
    // From the results of a match whose session is gone, back plays the same level again.
    destinations.nextMatch = [](ui::GameScreen& match) { match.nextMatch(); };
    // A network match has no next match to go back to: its team management leads to the menu.
    destinations.isDemoMatch = [](const ui::Screen& screen) {
        return dynamic_cast<const ui::MainScreenAnimated*>(&screen) != nullptr ||
               dynamic_cast<const ui::NetworkGameScreen*>(&screen) != nullptr;
    };
    ui::ManageScreen::setDestinations(destinations);
}

void MenuTargets::installWorldMaps() {
    // A story map that no selector opened goes back to a new one focused on its world.
    ui::ArcadeScreen::setWorldSelector([](bool justUnlockedWorld, int worldId) {
        ui::MapSelectorScreen::open(justUnlockedWorld, worldId - 1, false);
    });
    ui::MapSelectorScreen::setSpecialMap({
        .registerAssets = [] { ui::ArcadeAlternScreen::registerAssets(); },
        .make = [](ui::MapSelectorScreen& selector) -> ui::Screen* {
            return ui::Screen::create<ui::ArcadeAlternScreen>(false, true, &selector);
        },
        .choose = [](ui::Screen& map, int worldId,
                     int) { static_cast<ui::ArcadeAlternScreen&>(map).setAlternWorldID(worldId); },
    });
    ui::ArcadeAlternScreen::setSelectorReturn(&ui::MapSelectorScreen::backFromSpecialMap);
    // The story map's special-world button: that world's map in its place.
    ui::ArcadeScreen::setSpecialWorldOpener([](ui::ArcadeScreen& map, int worldId) {
        auto* special = ui::Screen::create<ui::ArcadeAlternScreen>(false, false);
        special->setAlternWorldID(worldId);
        special->display();
        map.hide();
    });
    ui::ObjectiveScreenAltern::setMatchMaker(
        [](int level, const model::WorldAltern& world, int step) -> ui::Screen* {
            return ui::Screen::create<ui::ArcadeAlternGameScreen>(
                level, ui::ArcadeAlternGameScreen::PlayerRecords{}, false, &world, step);
        });
}

void MenuTargets::uninstallWorldMaps() {
    ui::ArcadeScreen::setWorldSelector(nullptr);
    ui::MapSelectorScreen::setSpecialMap({});
    ui::ArcadeAlternScreen::setSelectorReturn(nullptr);
    ui::ArcadeScreen::setSpecialWorldOpener(nullptr);
    ui::ObjectiveScreenAltern::setMatchMaker(nullptr);
}

void MenuTargets::uninstall() {
    ui::MenuNavigation::reset();
    uninstallWorldMaps();
    ui::ArcadeAlternGameScreen::setMapTarget(nullptr);
    ui::ManageScreen::setDestinations({});
    ui::WorldCupNavigation::setMainMenu(nullptr);
    ui::WorldCupNavigation::setContractScreen(nullptr);
    ui::MainMenuRoute::install(nullptr);
}

}  // namespace app
