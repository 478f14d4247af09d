/*
 * Changes a sound's pitch by generating blocks that step through the source at a different rate.
 * Each generated sound's callback calls fill, which reads at the shared source and position, and a
 * small shared Stream state lets stopStream silence one sound from outside.
 */
#include "kw/sounds/SoundFactory.h"

#include <cmath>

#include "platform/sound/Sound.h"

namespace kw {

SoundFactory& SoundFactory::instance() {
    static SoundFactory factory;
    return factory;
}

std::unique_ptr<platform::Sound> SoundFactory::create(platform::Sound* source, double pitch) {
    _source = source;
    _position = 0;
    // Pitch 12 gives a rate of about 2, 0 gives 1 and -12 about 0.5.
    _rate = std::pow(HALF_TONE, pitch);
    auto stream = std::make_shared<Stream>();
    auto sound = platform::Sound::generated([this, stream](std::vector<float>& block) {
        if (stream->stopped || stream->ended) return;
        if (fill(block)) stream->ended = true;
    });
    std::erase_if(_streams, [](auto& entry) { return entry.second.expired(); });
    _streams[sound.get()] = stream;
    return sound;
}

bool SoundFactory::fill(std::vector<float>& out) {
    auto wanted = static_cast<size_t>(std::lround(STEP_SAMPLE * _rate));
    _extracted.clear();
    size_t frames = _source ? _source->extract(_extracted, wanted, _position) : 0;
    _position += wanted;
    const size_t bytes = frames * 8;
    size_t i = 0;
    float l0 = 0, r0 = 0, l1 = 0, r1 = 0;
    bool loaded = false;
    for (size_t k = 0; bytes >= 16; ++k) {
        double p = static_cast<double>(k) * _rate;
        auto at = static_cast<size_t>(std::floor(p));
        // A frame is two floats, 8 bytes, and interpolation reads frames at and at + 1. With 10
        // frames (80 bytes) the last usable start is 8.
        if (8 * at > bytes - 16) break;
        if (!loaded || at != i) {
            i = at;
            l0 = _extracted[2 * i];
            r0 = _extracted[2 * i + 1];
            l1 = _extracted[2 * i + 2];
            r1 = _extracted[2 * i + 3];
            loaded = true;
        }
        // At rate 1.5, k = 1 gives p = 1.5, so the output lies halfway between frames 1 and 2.
        auto f = static_cast<float>(p - static_cast<double>(i));
        out.push_back(l0 + f * (l1 - l0));
        out.push_back(r0 + f * (r1 - r0));
    }
    return frames < wanted;
}

void SoundFactory::stopStream(const platform::Sound* sound) {
    auto it = _streams.find(sound);
    if (it == _streams.end()) return;
    if (auto stream = it->second.lock()) stream->stopped = true;
}

void SoundFactory::forgetSource(const platform::Sound* source) {
    if (_source == source) _source = nullptr;
}

}  // namespace kw
