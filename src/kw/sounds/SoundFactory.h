#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {
class Sound;
}

namespace kw {

// Plays a sound faster or slower by linear resampling, a block at a time. It has one source and
// one read position: a second create re-targets the sounds made before.
class SoundFactory {
  public:
    static constexpr size_t STEP_SAMPLE = 4096;              // output frames asked for per block
    static constexpr double HALF_TONE = 1.0594630943592953;  // the twelfth root of 2

    static SoundFactory& instance();

    // A generated sound reading `source` shifted by `pitch` half-tones (+12 doubles the speed).
    std::unique_ptr<platform::Sound> create(platform::Sound* source, double pitch);
    // A sound of this factory asks for nothing more: it ends.
    void stopStream(const platform::Sound* sound);
    // The source is going away: the shifted sounds end at their next block.
    void forgetSource(const platform::Sound* source);

    double rate() const { return _rate; }
    uint64_t position() const { return _position; }
    // One block, as a shifted sound asks for it (stereo frames appended to `out`); answers whether
    // the source ran short, which ends the sound.
    bool fill(std::vector<float>& out);

  private:
    SoundFactory() = default;
    struct Stream {
        bool stopped = false;
        bool ended = false;
    };
    platform::Sound* _source = nullptr;
    uint64_t _position = 0;  // frames
    double _rate = 1;
    std::vector<float> _extracted;
    std::map<const platform::Sound*, std::weak_ptr<Stream>> _streams;
};

}  // namespace kw
