/*
 * Keeps one replaceable callback and one call counter in function-local statics, so show() counts
 * each call first and then runs the callback if one is set.
 */
#include "ui/multiplayer/MainMenuRoute.h"

namespace ui {

namespace {
MainMenuRoute::Show& installed() {
    static MainMenuRoute::Show show;
    return show;
}
int& count() {
    static int n = 0;
    return n;
}
}  // namespace

void MainMenuRoute::install(Show show) {
    installed() = std::move(show);
}

void MainMenuRoute::show() {
    ++count();
    if (installed()) installed()();
}

int MainMenuRoute::shownCount() {
    return count();
}

void MainMenuRoute::resetCount() {
    count() = 0;
}

}  // namespace ui
