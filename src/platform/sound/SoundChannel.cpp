/*
 * Tracks one playback from start to end and turns frame counts into milliseconds. While the
 * channel plays, the count comes from SoundMixer; finish() freezes it in _finalFrames, so
 * position() still answers afterwards. Stopping a playing channel goes through the mixer's halt(),
 * which calls finish() in turn, and the mixer calls finish(true) when a sound ends by itself.
 */
#include "platform/sound/SoundChannel.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/sound/Sound.h"
#include "platform/sound/SoundMixer.h"

namespace platform {

SoundChannel::SoundChannel(Sound* sound, uint64_t startFrame, int loops, double volume)
    : _sound(sound), _startFrame(startFrame), _loops(loops), _volume(std::clamp(volume, 0.0, 1.0)) {}

SoundChannel::~SoundChannel() = default;

void SoundChannel::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

uint64_t SoundChannel::framesPlayed() const {
    if (_state != State::Playing || !SoundMixer::exists()) return _finalFrames;
    return SoundMixer::instance().framesPlayed(*this);
}

double SoundChannel::position() const {
    uint64_t played = framesPlayed();
    uint64_t frame;
    if (!_sound)
        frame = played;
    else if (_sound->isGenerated())
        frame = played;
    else {
        uint64_t total = _sound->frameCount();
        // With 1000 frames, a start at 400 and 1500 played, each is 600 and the position is frame
        // 400 + 1500 % 600 = 700.
        uint64_t each = total > _startFrame ? total - _startFrame : 0;
        if (each == 0)
            frame = std::min(_startFrame, total);
        else if (_state == State::Completed)
            frame = total;
        else
            frame = _startFrame + played % each;
    }
    return static_cast<double>(frame) * 1000.0 / SoundMixer::RATE;
}

void SoundChannel::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_state == State::Playing && SoundMixer::exists()) SoundMixer::instance().applyVolume(*this);
}

void SoundChannel::stop() {
    if (_state != State::Playing && _state != State::Starting) return;
    if (_state == State::Playing && SoundMixer::exists()) {
        // Keep ourselves alive: the mixer drops its reference while halting.
        auto self = shared_from_this();
        SoundMixer::instance().halt(*this);
    } else {
        finish(false);
    }
}

void SoundChannel::finish(bool completed) {
    // Read the count before _slot is reset: the mixer chooses between slot counter and clock by
    // it.
    if (_state == State::Playing && SoundMixer::exists())
        _finalFrames = SoundMixer::instance().framesPlayed(*this);
    _state = completed ? State::Completed : State::Stopped;
    _slot = -1;
    _view.reset();
}

}  // namespace platform
