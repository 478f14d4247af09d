#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace platform {

class SoundChannel;
class HttpRequest;

// A playable sound: decoded from a file (OGG, WAV) or generated block by block by a source.
// Samples are stereo 32-bit float frames at SoundMixer::RATE.
class Sound : public EventDispatcher {
  public:
    // Events of a sound loaded from a URL (fromUrl): "progress" (uint64_t bytes so far), then "open" and
    // "complete" once it can play, or "ioError" (std::string) when it cannot be had.
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* OPEN = "open";

    // Appends the next block of stereo frames (left, right, left, ...) to `block`, which is empty on
    // entry. A block of fewer than SoundMixer::MIN_BLOCK_FRAMES frames is the last one. Called on the
    // frame thread.
    using Source = std::function<void(std::vector<float>& block)>;

    // A file of the application folder ("sounds/Whistle.ogg"). A missing or unreadable file gives a
    // sound with no data (bytesTotal() 0) and a line in the trace.
    static std::unique_ptr<Sound> fromAsset(const std::string& relativePath);
    static std::unique_ptr<Sound> fromFile(const std::filesystem::path& file);
    static std::unique_ptr<Sound> fromFrames(std::vector<float> stereoFrames, std::string name = {});
    static std::unique_ptr<Sound> generated(Source source);
    // Loads on later frames: http(s) URLs through HttpRequest, anything else as a file of the application
    // folder (or an absolute path). Until "open" the sound has no data and plays nothing.
    static std::unique_ptr<Sound> fromUrl(const std::string& url);

    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // The size of the sound's data in bytes: the file's size for a file, 0 when there is no data and for a
    // generated sound (it has none in advance).
    uint64_t bytesTotal() const { return _bytes; }
    bool isGenerated() const { return static_cast<bool>(_source); }
    uint64_t frameCount() const { return samples().size() / 2; }
    double length() const;  // milliseconds
    const std::string& name() const { return _name; }
    bool loading() const { return _loading; }
    // Stops a load from a URL; nothing is reported afterwards. Closing twice, or a loaded sound, is harmless.
    void close();

    // Plays from `startMs` into the sound, `loops` times in all (0 and 1 play once; 2147483647 for ever),
    // at `volume` (0 to 1). Null when no channel is free, the sound has no data, or nothing can play.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1);

    // Appends up to `frames` stereo frames from frame `startFrame` to `target`; answers how many.
    size_t extract(std::vector<float>& target, size_t frames, uint64_t startFrame) const;

    const std::vector<float>& samples() const { return _kept ? *_kept : _pcm; }
    // Generated sounds: the next block from the source.
    void pullBlock(std::vector<float>& block) const;

  private:
    Sound() = default;
    friend class SoundChannel;
    friend class SoundMixer;
    void track(const std::shared_ptr<SoundChannel>& channel);
    bool decode(const std::string& bytes, std::string* error);
    void finishLoad(const std::string* bytes, const std::string& error);

    std::string _name;
    std::vector<float> _pcm;
    // The process's decoded copy of the file, shared by every sound of it instead of one copy each.
    const std::vector<float>* _kept = nullptr;
    uint64_t _bytes = 0;
    Source _source;
    std::vector<std::weak_ptr<SoundChannel>> _channels;
    std::unique_ptr<HttpRequest> _request;
    bool _loading = false;
    int _pumpId = 0;
};

}  // namespace platform
