#include "app/MixerSound.h"

#include "platform/sound/SoundMixer.h"

namespace app {

MixerSound::~MixerSound() {
    if (_built) platform::SoundMixer::shutdown();
}

void MixerSound::build() {
    if (_built) return;
    // Without an audio device the mixer plays silently on the stage clock and says so once.
    if (!platform::SoundMixer::exists()) platform::SoundMixer::init(platform::SoundOptions{});
    _built = true;
    if (_muted) platform::SoundMixer::instance().setVolume(0);
}

void MixerSound::muteSound() {
    if (_muted) return;
    if (_built) {
        auto& mixer = platform::SoundMixer::instance();
        _volume = mixer.volume();
        mixer.setVolume(0);
    }
    _muted = true;
}

void MixerSound::unMuteSound() {
    if (!_muted) return;
    _muted = false;
    if (_built) platform::SoundMixer::instance().setVolume(_volume);
}

}  // namespace app
