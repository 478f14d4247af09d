/*
 * Hands a sound identifier to the replacement player if one is set, otherwise to the sound
 * manager; without a manager or a table entry the call is silent.
 */
#include "ui/UiSounds.h"

#include "kw/sounds/SoundManager.h"
#include "view/SoundTable.h"

namespace ui {

namespace {
UiSounds::Player& player() {
    static UiSounds::Player p;
    return p;
}
}  // namespace

void UiSounds::play(const std::string& identifier) {
    if (player()) return player()(identifier);
    if (!kw::SoundManager::exists()) return;
    if (platform::Sound* sound = view::SoundTable::audio(identifier))
        kw::SoundManager::instance().PlaySound(sound);
}

void UiSounds::setPlayer(Player p) {
    player() = std::move(p);
}

}  // namespace ui
