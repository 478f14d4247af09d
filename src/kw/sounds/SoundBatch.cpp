/*
 * Plays queued sounds one after another by chaining on their completion events. play starts the
 * front sound through playNext, whose listener calls playNext again when that sound completes. An
 * ended entry is disposed and parked in _retired, and dispose makes later append and play calls
 * throw.
 */
#include "kw/sounds/SoundBatch.h"

#include <stdexcept>

#include "kw/sounds/SimpleSound.h"
#include "kw/sounds/SoundData.h"
#include "kw/warning.h"
#include "platform/sound/SoundChannel.h"

namespace kw {

SoundBatch::SoundBatch() = default;
SoundBatch::~SoundBatch() = default;

void SoundBatch::checkUsable() const {
    if (_disposed) throw std::logic_error("Attempting to use a disposed sound batch!");
}

void SoundBatch::appendToBatch(std::unique_ptr<SimpleSound> sound) {
    checkUsable();
    if (!sound) {
        kw::warning("Attempted to add invalid sound to batch, skipping!");
        return;
    }
    _queue.push_back(std::move(sound));
}

void SoundBatch::play() {
    checkUsable();
    // Calling play during playback skips ahead: playNext disposes the current entry and starts the
    // next one, or leaves silence if the queue is empty.
    _retired.clear();
    playNext();
}

void SoundBatch::playNext() {
    if (_current) {
        _current->dispose();
        _retired.push_back(std::move(_current));
    }
    if (!_queue.empty()) {
        auto sound = std::move(_queue.front());
        _queue.pop_front();
        SimpleSound* s = sound.get();
        _current = std::make_unique<SoundData>(std::move(sound));
        SoundData* entry = _current.get();
        // A sound without a channel completes at once, so the batch goes on with the next one.
        s->addEventListener(SimpleSound::SOUND_COMPLETE_EVENT, [this, entry](platform::Event&) {
            if (_current.get() == entry && !_disposed) playNext();
        });
        auto channel = s->play();
        // The sound may have completed inside play, in which case the listener has already moved
        // on and this channel must not be attached to the newer entry.
        if (_current.get() == entry) {
            entry->setChannel(channel);
            if (channel) entry->setVolume(channel->volume());
        }
    }
}

void SoundBatch::mute() {
    if (_current && _current->channel()) _current->channel()->setVolume(0);
}

void SoundBatch::unMute() {
    if (_current && _current->channel()) _current->channel()->setVolume(_current->volume());
}

bool SoundBatch::dispose() {
    if (_current) {
        _current->dispose();
        _retired.push_back(std::move(_current));
    }
    _queue.clear();
    _disposed = true;
    return true;
}

}  // namespace kw
