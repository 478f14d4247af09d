#pragma once
#include <memory>
#include <optional>
#include <string>

#include "kw/IDisposable.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class Sound;
class SoundChannel;
}  // namespace platform

namespace kw {

// A sound with its own start time, loop count and volume, a mute switch and a completion event.
class SimpleSound : public platform::EventDispatcher, public IDisposable {
  public:
    static constexpr const char* SOUND_COMPLETE_EVENT = "soundComplete";

    // A non-empty name makes the sound of that class (SoundManager::GetSound). `volume` is the
    // transform: none plays at the volume table's factor.
    explicit SimpleSound(const std::string& soundName = {}, double startTime = 0, int loops = 0,
                         std::optional<double> volume = std::nullopt);
    // Over a sound made elsewhere.
    explicit SimpleSound(std::unique_ptr<platform::Sound> sound, double startTime = 0, int loops = 0,
                         std::optional<double> volume = std::nullopt);
    ~SimpleSound() override;

    // From `startTime` ms (−1: the start time given at construction). Null when there is no sound
    // or a play failed before; a play without a free channel fails for good and raises the event.
    virtual std::shared_ptr<platform::SoundChannel> play(double startTime = -1);
    virtual void stop();
    void mute();
    void unMute();
    const std::shared_ptr<platform::SoundChannel>& soundChannel() const { return _channel; }
    platform::Sound* sound() const { return _sound.get(); }
    std::optional<double> transform() const { return _transform; }
    bool muted() const { return _muted; }
    bool failed() const { return _failed; }

    bool dispose() override;
    bool disposed() const override { return _disposed; }

  protected:
    void setSound(std::unique_ptr<platform::Sound> sound);

  private:
    std::unique_ptr<platform::Sound> _sound;
    double _startTime;
    int _loops;
    std::optional<double> _transform;
    bool _muted = false, _failed = false, _disposed = false;
    std::shared_ptr<platform::SoundChannel> _channel;
    platform::ListenerId _channelListener = 0;
};

}  // namespace kw
