#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class SoundChannel;

enum class AudioMode {
    Auto,    // the audio device; silent on the clock when it cannot open or the stage is headless
    Device,  // the audio device (SDL_AUDIODRIVER=dummy counts as one); silent when it cannot open
    Silent,  // nothing reaches a device: channels run on the stage clock, so headless runs stay reproducible
};

struct SoundOptions {
    AudioMode mode = AudioMode::Auto;
    int channels = 32;  // channels that can play at once
};

// The process's mixer over SDL2_mixer: float stereo at 44.1 kHz. Completions, which SDL_mixer reports on
// its audio thread, are handed over and delivered on the frame thread (see FramePump).
class SoundMixer {
  public:
    static constexpr int RATE = 44100;
    // Blocks a generated sound's source is asked for are at least this long; a shorter one ends it.
    static constexpr size_t MIN_BLOCK_FRAMES = 2048;

    // Opens the mixer with default options on first use.
    static SoundMixer& instance();
    static void init(const SoundOptions& options);
    // Stops every channel and closes the device (tests, exit). The next instance() opens again.
    static void shutdown();
    static bool exists();
    // The "playing silently" notice is given once a process; tests that look for it reset it.
    static void resetNotice();

    // True when channels play through SDL_mixer; false in the silent clock mode.
    bool hasDevice() const { return _device; }
    // Sounds can be decoded: the mixer is open, on the device or, first asked in the silent mode,
    // on SDL's null driver.
    bool canDecode();
    // The SDL driver the mixer opened on; empty while nothing is open.
    const std::string& driver() const { return _driver; }

    // The global volume, 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume);

    int channelCount() const;
    int playingCount() const;
    // Delivers what happened since the last call; the frame pump calls it every frame.
    void poll();

    ~SoundMixer();
    struct Impl;  // the mixer's state, shared with SDL_mixer's audio-thread callbacks

  private:
    friend class Sound;
    friend class SoundChannel;
    explicit SoundMixer(const SoundOptions& options);
    std::shared_ptr<SoundChannel> start(std::shared_ptr<SoundChannel> channel);
    void halt(SoundChannel& channel);
    void applyVolume(SoundChannel& channel);
    int64_t clockMillis() const;
    uint64_t framesPlayed(const SoundChannel& channel) const;

    std::unique_ptr<Impl> _impl;
    bool _device = false;
    bool _decoder = false;
    bool _decoderTried = false;
    std::string _driver;
    double _volume = 1;
    int _pumpId = 0;
};

}  // namespace platform
