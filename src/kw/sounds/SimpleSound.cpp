/*
 * Plays one owned sound through a channel and reports its end as SOUND_COMPLETE_EVENT. play()
 * combines the stored volume with the table's factor and keeps the channel, which stop(), mute()
 * and unMute() then act on. A failed play is remembered in _failed and blocks later ones.
 */
#include "kw/sounds/SimpleSound.h"

#include "kw/sounds/SoundFactory.h"
#include "kw/sounds/SoundManager.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace kw {

SimpleSound::SimpleSound(const std::string& soundName, double startTime, int loops,
                         std::optional<double> volume)
    : _startTime(startTime), _loops(loops), _transform(volume) {
    if (!soundName.empty()) _sound = SoundManager::GetSound(soundName);
}

SimpleSound::SimpleSound(std::unique_ptr<platform::Sound> sound, double startTime, int loops,
                         std::optional<double> volume)
    : _sound(std::move(sound)), _startTime(startTime), _loops(loops), _transform(volume) {}

SimpleSound::~SimpleSound() {
    // The channel is shared and may outlive this object, while its listener captures this, so the
    // listener has to go first.
    if (_channel) {
        _channel->removeEventListener(_channelListener);
        _channel->stop();
    }
}

void SimpleSound::setSound(std::unique_ptr<platform::Sound> sound) {
    _sound = std::move(sound);
}

std::shared_ptr<platform::SoundChannel> SimpleSound::play(double startTime) {
    if (!_sound || _failed) return nullptr;
    // Stays 1 without a manager, a table or an entry. With a factor of 0.5 and no volume given,
    // the first play uses 0.5 and the second 0.25.
    double factor = 1;
    if (SoundManager::exists())
        if (auto* table = SoundManager::instance().soundConstants())
            if (auto f = table->factor(SoundManager::simpleNameOf(*_sound))) factor = *f;
    // The factor applies again at every play, as the transform is kept.
    _transform = _transform ? *_transform * factor : factor;
    if (_channel) _channel->removeEventListener(_channelListener);
    // Muting passes 0 but leaves _transform intact, so unMute() can restore the volume.
    _channel = _sound->play(startTime < 0 ? _startTime : startTime, _loops, _muted ? 0 : *_transform);
    if (_channel) {
        _channelListener = _channel->addEventListenerOnce(
            platform::SoundChannel::SOUND_COMPLETE,
            [this](platform::Event&) { dispatchEventWith(SOUND_COMPLETE_EVENT); });
        return _channel;
    }
    // Set before the event, so a listener that calls play() again gets null instead of another
    // failing attempt.
    _failed = true;
    dispatchEventWith(SOUND_COMPLETE_EVENT);
    return nullptr;
}

void SimpleSound::stop() {
    if (_channel) _channel->stop();
    if (_sound) SoundFactory::instance().stopStream(_sound.get());
}

void SimpleSound::mute() {
    if (_channel) _channel->setVolume(0);
    _muted = true;
}

void SimpleSound::unMute() {
    if (_channel && _transform) _channel->setVolume(*_transform);
    _muted = false;
}

bool SimpleSound::dispose() {
    // The listener is removed before stop(), so disposing raises no completion event from the
    // channel.
    if (_channel) {
        _channel->removeEventListener(_channelListener);
        _channel->stop();
    }
    _channel.reset();
    if (_sound) _sound->close();
    _sound.reset();
    _transform.reset();
    _disposed = true;
    return true;
}

}  // namespace kw
