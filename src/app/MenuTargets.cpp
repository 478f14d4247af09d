#include "app/MenuTargets.h"

#include "ui/ArcadeGameScreen.h"
#include "ui/main/MenuNavigation.h"

namespace app {

void MenuTargets::install() {
    using Target = ui::MenuNavigation::Target;
    auto story = [](int level) -> ui::Screen* { return ui::Screen::create<ui::ArcadeGameScreen>(level); };
    ui::MenuNavigation::set(Target::StoryMatch, story);
    // The first levels are story matches until the tutorial match has its own screen.
    ui::MenuNavigation::set(Target::Tutorial, story);
}

}  // namespace app
