#pragma once
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kw/sounds/AbstractSoundConstants.h"
#include "kw/sounds/SoundObject.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class Sound;
class SoundChannel;
}  // namespace platform

namespace kw {

struct ClassDefinition;
class SimpleSound;
class SoundBatch;
class SoundData;
class StreamingMusic;

// The one entry point for sound. Keeps every channel it started until that channel completes,
// mutes sounds and music apart while remembering each channel's own volume, streams music, plays
// batches of sounds and plays sounds shifted in pitch.
//
// Times are in ms, delays in s, volumes 0 to 1; loops 0 plays once and LOOP_FOREVER until stopped.
class SoundManager {
  protected:
    struct Lock {
        explicit Lock() = default;
    };

  public:
    using Channel = std::shared_ptr<platform::SoundChannel>;
    using Factory =
        std::function<std::unique_ptr<SoundManager>(Lock, std::unique_ptr<AbstractSoundConstants>)>;
    static constexpr int LOOP_FOREVER = INT_MAX;

    // Makes the singleton on the first call (through `subClass` when given); later calls do nothing.
    static void build(std::unique_ptr<AbstractSoundConstants> soundConstants, const Factory& subClass = {});
    // Throws std::logic_error before build.
    static SoundManager& instance();
    static bool exists();
    // The class "Sounds.<className>", among the registered classes and modules, then the
    // application's own; null when none has it.
    static const ClassDefinition* GetSoundClass(const std::string& className);
    static std::unique_ptr<platform::Sound> GetSound(const std::string& className);
    // A sound's simple class name: the file it was made from, without folder and extension.
    static std::string simpleNameOf(const platform::Sound& sound);

    SoundManager(Lock, std::unique_ptr<AbstractSoundConstants> soundConstants);
    virtual ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    const AbstractSoundConstants* soundConstants() const { return _constants.get(); }

    // The channel, or null (no such sound, no free channel, or a delayed start). `fade` has no effect.
    Channel PlaySound(const SoundObject& soundObj, double startTime = 0, int loops = 0, double volume = 1,
                      double delay = 0, bool isMusic = false, double fade = 0);
    Channel PlayMusic(const SoundObject& soundObj, double startTime = 0, int loops = 0, double volume = 1,
                      double delay = 0, double fade = 0);
    // A sound object as it is: no name resolution, no volume table.
    Channel PlaySoundInstance(platform::Sound* sound, double startTime = 0, int loops = 0, double volume = 1,
                              double delay = 0, bool isMusic = false, double fade = 0);
    // One of `rest` or `defaultObj` at random, the default more often; the caller's list is kept.
    Channel PlaySoundVariant(const SoundObject& defaultObj, const std::vector<SoundObject>& rest);
    // Shifted by `amount` half-tones, as a sound started at once.
    Channel PlaySoundWithPitch(const SoundObject& soundObj, double amount = 0, double startTime = 0,
                               int loops = 0, double volume = 1, double delay = 0);

    void MuteSound();
    void UnMuteSound();
    void muteMusic();
    void unMuteMusic();
    bool soundMuted() const { return _soundMuted; }
    bool musicMuted() const { return _musicMuted; }

    // A tracked channel's own volume, what it plays at while its kind is not muted (fades go
    // through here so that a muted kind stays silent). Untracked channels are set as they are.
    void setChannelVolume(const platform::SoundChannel* channel, double volume);
    double channelVolume(const platform::SoundChannel* channel) const;

    void appendSoundToBatch(std::unique_ptr<SimpleSound> sound);
    void playSoundsBatch();
    void stopSoundsBatch();
    SoundBatch* batch() const { return _batch.get(); }

    void playStreamingMusic(const std::string& url, bool onlyIfNotAlreadyPlaying = true,
                            bool andStopOther = true, int loops = LOOP_FOREVER);
    StreamingMusic* getStreamingMusic(const std::string& url) const;
    void stopStreamingMusic(const std::string& url);
    void stopAllStreamingMusics(const std::string& exceptThatOne = "");
    void pauseStreamMusic(const std::string& url);
    void resumeStreamMusic(const std::string& url);
    // An entry without channel for a plain sound (owned by the caller), reachable by key.
    void registerEmbed(const std::string& key, platform::Sound* sound);

    // Cancels every delayed start, stops and forgets every sound and music channel, drops the batch.
    void clear();
    void clearStreamingMusic();
    // clear(), clearStreamingMusic(), then the singleton is gone: build makes a new one.
    void dispose();

    // What the manager tracks now.
    const std::vector<std::unique_ptr<SoundData>>& sounds() const { return _sounds; }
    const std::vector<std::unique_ptr<SoundData>>& musics() const { return _musics; }
    const SoundData* streamEntry(const std::string& url) const;
    size_t pendingDelayedStarts() const { return _delayed.size(); }
    // The latest delayed start not yet forgotten by a later play, 0 for none.
    uint64_t pendingDelay() const { return _pendingDelay; }

  protected:
    SoundData* preloadMusic(const std::string& url, int loops = LOOP_FOREVER);
    virtual std::unique_ptr<SoundData> createStreamingMusic(int loops = LOOP_FOREVER);

  private:
    struct Resolved {
        platform::Sound* sound = nullptr;
        std::unique_ptr<platform::Sound> owned;
        std::string name;
    };
    struct Delayed {
        Resolved sound;
        double startTime;
        int loops;
        double volume;
        bool isMusic;
    };
    static Resolved resolve(const SoundObject& soundObj);
    Channel playResolved(Resolved sound, double startTime, int loops, double volume, double delay,
                         bool isMusic, std::unique_ptr<platform::Sound> keep = nullptr);
    void onChannelComplete(platform::Event& event);
    void applyMute();
    SoundData* findEntry(const platform::SoundChannel* channel) const;
    void onStreamComplete(const std::string& url);
    void onStreamOpen(const std::string& url);

    std::unique_ptr<AbstractSoundConstants> _constants;
    std::vector<std::unique_ptr<SoundData>> _sounds;
    std::vector<std::unique_ptr<SoundData>> _musics;
    std::map<std::string, std::unique_ptr<SoundData>> _streams;
    std::map<const platform::SoundChannel*, platform::ListenerId> _listening;
    std::unique_ptr<SoundBatch> _batch;
    std::map<uint64_t, Delayed> _delayed;  // by timer
    uint64_t _pendingDelay = 0;
    bool _soundMuted = false, _musicMuted = false;
};

}  // namespace kw
