#include "app/GameSound.h"

#include "controller/AmbientManager/Ambient.h"
#include "kw/sounds/SoundManager.h"
#include "platform/sound/SoundMixer.h"

namespace app {

GameSound::~GameSound() {
    if (_built) {
        // The menu music's channel goes before the manager and the mixer it plays on.
        controller::Ambient::reset();
        if (kw::SoundManager::exists()) kw::SoundManager::instance().dispose();
    }
    if (_ownsMixer && platform::SoundMixer::exists()) platform::SoundMixer::shutdown();
}

void GameSound::build() {
    if (_built) return;
    // Without an audio device the mixer plays silently on the stage clock and says so once.
    if (!platform::SoundMixer::exists()) {
        platform::SoundMixer::init(platform::SoundOptions{});
        _ownsMixer = true;
    }
    kw::SoundManager::build(nullptr);
    _built = true;
}

void GameSound::muteSound() {
    if (kw::SoundManager::exists()) kw::SoundManager::instance().MuteSound();
}

void GameSound::unMuteSound() {
    if (kw::SoundManager::exists()) kw::SoundManager::instance().UnMuteSound();
}

}  // namespace app
