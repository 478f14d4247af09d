#include "ui/UiSounds.h"

namespace ui {

namespace {
UiSounds::Player& player() {
    static UiSounds::Player p;
    return p;
}
}  // namespace

void UiSounds::play(const std::string& identifier) {
    if (player()) player()(identifier);
}

void UiSounds::setPlayer(Player p) {
    player() = std::move(p);
}

}  // namespace ui
