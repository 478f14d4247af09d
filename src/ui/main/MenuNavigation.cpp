/*
 * Keeps one process-wide table from menu target to screen maker, plus a hook for the finished
 * menu; the static methods share that state, so a target has to be set before make can return its
 * screen.
 */
#include "ui/main/MenuNavigation.h"

#include <map>

#include "platform/core/NeverDestroyed.h"

namespace ui {

namespace {
struct State {
    std::map<MenuNavigation::Target, MenuNavigation::Maker> makers;
    std::function<void()> onReady;
};
State& state() {
    static platform::NeverDestroyed<State> s;
    return s.get();
}
}  // namespace

// An empty maker removes the target, so make never calls an empty function.
void MenuNavigation::set(Target target, Maker maker) {
    if (maker)
        state().makers[target] = std::move(maker);
    else
        state().makers.erase(target);
}

bool MenuNavigation::has(Target target) {
    return state().makers.count(target) > 0;
}

Screen* MenuNavigation::make(Target target, int level) {
    auto it = state().makers.find(target);
    return it == state().makers.end() ? nullptr : it->second(level);
}

void MenuNavigation::setOnMenuReady(std::function<void()> fn) {
    state().onReady = std::move(fn);
}

void MenuNavigation::menuReady() {
    if (state().onReady) state().onReady();
}

void MenuNavigation::reset() {
    state().makers.clear();
    state().onReady = nullptr;
}

}  // namespace ui
