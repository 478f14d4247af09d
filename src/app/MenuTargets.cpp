#include "app/MenuTargets.h"

#include "ui/ArcadeGameScreen.h"
#include "ui/main/MainScreenAnimated.h"
#include "ui/main/MenuNavigation.h"
#include "ui/worldcup/TeamSelectionScreen.h"
#include "ui/worldcup/TournamentScreen.h"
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
    ui::WorldCupNavigation::setMainMenu([] { ui::Screen::create<ui::MainScreenAnimated>()->display(); });
}

}  // namespace app
