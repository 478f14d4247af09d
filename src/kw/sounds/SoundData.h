#pragma once
#include <memory>

#include "kw/IDisposable.h"

namespace platform {
class Sound;
class SoundChannel;
}  // namespace platform

namespace kw {

class SimpleSound;

// One played or playable sound: the sound, the channel it plays on, the volume it plays at when its
// kind is not muted, and where a pause left it.
class SoundData : public IDisposable {
  public:
    static constexpr double NO_POSITION = -1;

    // A null sound throws std::invalid_argument "Attempting to store sound data which is not sound!".
    // A sound given by pointer belongs to the caller and must outlive the entry.
    explicit SoundData(platform::Sound* sound, std::shared_ptr<platform::SoundChannel> channel = nullptr,
                       double volume = 1);
    explicit SoundData(std::unique_ptr<platform::Sound> sound,
                       std::shared_ptr<platform::SoundChannel> channel = nullptr, double volume = 1);
    explicit SoundData(std::unique_ptr<SimpleSound> sound,
                       std::shared_ptr<platform::SoundChannel> channel = nullptr, double volume = 1);
    ~SoundData() override;
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;

    platform::Sound* sound() const { return _sound; }
    SimpleSound* simpleSound() const { return _simple; }
    const std::shared_ptr<platform::SoundChannel>& channel() const { return _channel; }
    void setChannel(std::shared_ptr<platform::SoundChannel> channel) { _channel = std::move(channel); }
    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = volume; }
    double position() const { return _position; }  // ms
    void setPosition(double ms) { _position = ms; }
    // Another sound the entry keeps alive as long as it plays (the source of a shifted sound).
    void keepAlive(std::unique_ptr<platform::Sound> sound);
    platform::Sound* keptSound() const { return _kept.get(); }

    // Keeps the channel's position and stops it; without a channel a simple sound is stopped.
    void pause();
    // Plays from the kept position unless disposed or already holding a channel; `andMute` starts
    // the new channel at volume 0.
    void resume(bool andMute);
    bool dispose() override;
    bool disposed() const override { return !_sound && !_simple && !_channel; }

  private:
    platform::Sound* _sound = nullptr;
    SimpleSound* _simple = nullptr;
    std::unique_ptr<platform::Sound> _ownedSound;
    // A disposed simple sound stays allocated with the entry: it may be raising its own event.
    std::unique_ptr<SimpleSound> _ownedSimple;
    std::unique_ptr<platform::Sound> _kept;
    std::shared_ptr<platform::SoundChannel> _channel;
    double _volume = 1;
    double _position = NO_POSITION;
};

}  // namespace kw
