/*
 * Ties a sound to the channel it plays on, its volume and its pause position. A pause drops the
 * channel and resume asks the sound for a new one, so a held channel marks an entry as playing.
 */
#include "kw/sounds/SoundData.h"

#include <stdexcept>

#include "kw/sounds/SimpleSound.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace kw {

namespace {
constexpr const char* NOT_SOUND = "Attempting to store sound data which is not sound!";
}

SoundData::SoundData(platform::Sound* sound, std::shared_ptr<platform::SoundChannel> channel, double volume)
    : _sound(sound), _channel(std::move(channel)), _volume(volume) {
    if (!sound) throw std::invalid_argument(NOT_SOUND);
}

// Members are initialised in declaration order, so _sound copies the raw pointer before the move
// into _ownedSound empties the argument.
SoundData::SoundData(std::unique_ptr<platform::Sound> sound, std::shared_ptr<platform::SoundChannel> channel,
                     double volume)
    : _sound(sound.get()), _ownedSound(std::move(sound)), _channel(std::move(channel)), _volume(volume) {
    if (!_sound) throw std::invalid_argument(NOT_SOUND);
}

SoundData::SoundData(std::unique_ptr<SimpleSound> sound, std::shared_ptr<platform::SoundChannel> channel,
                     double volume)
    : _simple(sound.get()), _ownedSimple(std::move(sound)), _channel(std::move(channel)), _volume(volume) {
    if (!_simple) throw std::invalid_argument(NOT_SOUND);
}

SoundData::~SoundData() {
    // The channel reads the samples of the sounds freed with the entry.
    if (_channel) _channel->stop();
}

void SoundData::keepAlive(std::unique_ptr<platform::Sound> sound) {
    _kept = std::move(sound);
}

void SoundData::pause() {
    if (disposed()) return;
    if (!_channel) {
        if (_simple) _simple->stop();
        return;
    }
    // The position has to be read first, since the channel is dropped below.
    _position = _channel->position();
    _channel->stop();
    _channel.reset();
}

void SoundData::resume(bool andMute) {
    if (disposed() || _channel) return;
    if (_sound) {
        // NO_POSITION (-1) becomes 0, while a pause at 1500 ms restarts there. Loops is 0, so the
        // sound plays once.
        _channel = _sound->play(_position > 0 ? _position : 0, 0, andMute ? 0 : _volume);
    } else if (_simple) {
        _channel = _simple->play(_position);
        if (_channel && andMute) _channel->setVolume(0);
    }
}

bool SoundData::dispose() {
    if (_channel) _channel->stop();
    _channel.reset();
    if (_simple) _simple->dispose();
    _simple = nullptr;
    // A sound the caller keeps is the caller's to close, and may be gone by now.
    if (_ownedSound) _ownedSound->close();
    // disposed() tests _sound, _simple and _channel, so all three must end up null here.
    _sound = nullptr;
    _ownedSound.reset();
    _kept.reset();
    _volume = 1;
    return true;
}

}  // namespace kw
