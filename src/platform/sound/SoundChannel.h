#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"

struct Mix_Chunk;

namespace platform {

class Sound;

// One playing sound. "soundComplete" comes on the frame thread when it ends by itself, never after stop().
// The mixer keeps a channel alive while it plays, so a caller may drop its handle.
class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
  public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    ~SoundChannel() override;

    // Milliseconds into the sound (within the current loop).
    double position() const;
    double volume() const { return _volume; }
    void setVolume(double volume);
    void stop();
    bool playing() const { return _state == State::Playing; }
    bool stopped() const { return _state == State::Stopped; }
    bool completed() const { return _state == State::Completed; }
    Sound* sound() const { return _sound; }
    int loops() const { return _loops; }

  private:
    friend class Sound;
    friend class SoundMixer;
    enum class State { Starting, Playing, Stopped, Completed };
    SoundChannel(Sound* sound, uint64_t startFrame, int loops, double volume);
    uint64_t framesPlayed() const;
    void finish(bool completed);

    Sound* _sound;
    uint64_t _startFrame;
    int _loops;
    double _volume;
    State _state = State::Starting;

    // Mixer bookkeeping.
    int _slot = -1;
    uint64_t _serial = 0;
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::unique_ptr<Mix_Chunk, FreeChunk> _view;  // the part of the sound this channel plays
    uint64_t _finalFrames = 0;
    int64_t _startedAt = 0;         // silent mode: clock milliseconds at start
    uint64_t _generatedFrames = 0;  // generated sounds: frames asked of the source so far
    bool _generatedEnded = false;
    std::vector<float> _silentLoop;  // generated sounds on a device: the chunk the effect overwrites
};

}  // namespace platform
