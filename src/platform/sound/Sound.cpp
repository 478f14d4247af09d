/*
 * Turns files, URLs, raw frames or a generator callback into sounds that channels can play.
 * Decoded samples sit either in _pcm, owned by the sound, or behind _kept, a pointer into a
 * process-wide cache that samples() prefers. URL loads end later in finishLoad(), which does
 * nothing once close() has cleared _loading. Decoding needs a mixer that can decode, so without
 * one, file and URL sounds get no data. The destructor ends a pending load and detaches the
 * channels still alive.
 */
#include "platform/sound/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/files/Files.h"
#include "platform/http/HttpRequest.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"
#include "platform/stage/FramePump.h"

namespace platform {

std::unique_ptr<Sound> Sound::fromAsset(const std::string& relativePath) {
    auto sound = fromFile(Files::applicationDirectory() / relativePath);
    sound->_name = relativePath;
    return sound;
}

namespace {
// Every match screen asks for the same few dozen sounds again; decoding them is most of what a
// sound costs, so a process keeps the samples it decoded, up to a bound.
struct DecodedCache {
    static constexpr size_t MAX_FLOATS = size_t{16} << 20;  // 64 MB
    // A std::map does not move its values on insertion, so the pointers sounds hold in _kept stay
    // valid as it grows. Erasing an entry would break them.
    std::map<std::string, std::vector<float>> samples;
    size_t floats = 0;
};
DecodedCache& decoded() {
    static NeverDestroyed<DecodedCache> cache;
    return cache.get();
}
}  // namespace

std::unique_ptr<Sound> Sound::fromFile(const std::filesystem::path& file) {
    std::unique_ptr<Sound> sound(new Sound());
    sound->_name = file.string();
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    // Skipped after a failed file_size(), because last_write_time() would overwrite ec. One check
    // then covers both calls.
    auto stamp = ec ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(file, ec);
    if (ec) {
        Debug::warn("Sound: cannot read " + file.string());
        return sound;
    }
    // A file changed on the disk is a new key.
    std::string key =
        file.string() + '|' + std::to_string(size) + '|' + std::to_string(stamp.time_since_epoch().count());
    auto& cache = decoded();
    // A hit counts only while the mixer can decode, so without a decoder a cached file gives no
    // data, just like an uncached one.
    if (auto hit = cache.samples.find(key);
        hit != cache.samples.end() && SoundMixer::instance().canDecode()) {
        sound->_kept = &hit->second;
        sound->_bytes = hit->second.empty() ? 0 : size;
        return sound;
    }
    auto bytes = Files::readText(file);
    std::string error;
    if (!bytes || !sound->decode(*bytes, &error)) {
        Debug::warn("Sound: cannot decode " + file.string() + (bytes ? ": " + error : ""));
        return sound;
    }
    sound->_bytes = sound->_pcm.empty() ? 0 : size;
    // Nothing is evicted. A sound that would pass the bound keeps its samples in its own _pcm, and
    // a smaller one may still fit later.
    if (cache.floats + sound->_pcm.size() <= DecodedCache::MAX_FLOATS) {
        cache.floats += sound->_pcm.size();
        sound->_kept = &cache.samples.emplace(key, std::move(sound->_pcm)).first->second;
        sound->_pcm = {};
    }
    return sound;
}

bool Sound::decode(const std::string& bytes, std::string* error) {
    if (!SoundMixer::instance().canDecode()) {
        if (error) *error = "no decoder";
        return false;
    }
    // SDL reads the bytes in place, so they must live until the load below is done. Empty input
    // gives a null rw and ends as a decode failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_mixer close rw, on failure too, so it must not be closed here.
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr,
                                                               &Mix_FreeChunk);
    if (!chunk) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // The mixer was opened as float stereo, so the decoded bytes are already our frames.
    size_t floats = chunk->alen / sizeof(float);
    // Drops an odd last float so that _pcm holds whole left and right pairs: 7 floats become 6.
    _pcm.resize(floats - floats % 2);
    std::memcpy(_pcm.data(), chunk->abuf, _pcm.size() * sizeof(float));
    return true;
}

std::unique_ptr<Sound> Sound::fromUrl(const std::string& url) {
    std::unique_ptr<Sound> sound(new Sound());
    // The callbacks hold a raw pointer. The sound owns the request, and its destructor calls
    // close(), which removes a pending pump callback.
    Sound* s = sound.get();
    s->_name = url;
    s->_loading = true;
    // "sounds/a.ogg" has no colon, so the whole string is compared, matches neither scheme and is
    // loaded as a file.
    std::string scheme = url.substr(0, url.find(':'));
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme == "http" || scheme == "https") {
        s->_request = std::make_unique<HttpRequest>();
        s->_request->addEventListener(HttpRequest::PROGRESS, [s](Event& e) {
            s->dispatchEventWith(PROGRESS, e.dataAs<HttpProgress>()->loaded);
        });
        s->_request->addEventListener(Event::COMPLETE, [s](Event&) {
            std::string body = s->_request->body();
            s->finishLoad(&body, {});
        });
        s->_request->addEventListener(
            Event::IO_ERROR, [s](Event& e) { s->finishLoad(nullptr, e.dataAs<HttpError>()->message); });
        HttpRequestOptions o;
        o.url = url;
        s->_request->load(o);
        return sound;
    }
    std::filesystem::path file = url;
    if (file.is_relative()) file = Files::applicationDirectory() / file;
    // Reading waits for the pump, which gives the caller time to add listeners to the returned
    // sound.
    s->_pumpId = FramePump::instance().add([s, file] {
        // Removes itself so the load runs once. The zero tells close() that no callback is left to
        // remove.
        FramePump::instance().remove(s->_pumpId);
        s->_pumpId = 0;
        auto bytes = Files::readText(file);
        if (!bytes) return s->finishLoad(nullptr, "cannot read " + file.string());
        s->dispatchEventWith(PROGRESS, static_cast<uint64_t>(bytes->size()));
        // A PROGRESS listener may have called close(), and then nothing more is reported.
        if (s->_loading) s->finishLoad(&*bytes, {});
    });
    return sound;
}

void Sound::finishLoad(const std::string* bytes, const std::string& error) {
    if (!_loading) return;
    // Cleared before any event, so listeners see loading() false and a second finish is ignored.
    _loading = false;
    std::string why = error;
    if (bytes && decode(*bytes, &why)) {
        // The encoded size as loaded, not the size of the decoded samples.
        _bytes = bytes->size();
        dispatchEventWith(OPEN);
        dispatchEventWith(Event::COMPLETE);
        return;
    }
    Debug::warn("Sound: cannot load " + _name + ": " + why);
    dispatchEventWith(Event::IO_ERROR, why);
}

void Sound::close() {
    _loading = false;
    if (_pumpId) FramePump::instance().remove(_pumpId);
    _pumpId = 0;
    // The request is freed with the sound: it may be the one whose listener is running now.
    if (_request) _request->close();
}

std::unique_ptr<Sound> Sound::fromFrames(std::vector<float> stereoFrames, std::string name) {
    std::unique_ptr<Sound> sound(new Sound());
    stereoFrames.resize(stereoFrames.size() - stereoFrames.size() % 2);
    sound->_pcm = std::move(stereoFrames);
    // With no file behind it, the size is that of the samples: 100 frames give 800 bytes.
    sound->_bytes = sound->_pcm.size() * sizeof(float);
    sound->_name = std::move(name);
    return sound;
}

// Leaves _pcm empty, so frameCount(), length() and bytesTotal() are 0 although the sound can play.
std::unique_ptr<Sound> Sound::generated(Source source) {
    std::unique_ptr<Sound> sound(new Sound());
    sound->_source = std::move(source);
    sound->_name = "generated";
    return sound;
}

Sound::~Sound() {
    close();
    // A channel must not outlive the samples it reads.
    for (auto& weak : _channels)
        if (auto ch = weak.lock()) {
            // Others may share the channel and keep it after this sound is gone, so its pointer
            // back must be cleared.
            ch->stop();
            ch->_sound = nullptr;
        }
}

double Sound::length() const {
    return static_cast<double>(frameCount()) * 1000.0 / SoundMixer::RATE;
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume) {
    // A generated sound has no samples in advance, so only the others are refused for being empty.
    if (!_source && samples().empty()) return nullptr;
    uint64_t startFrame = 0;
    // startMs has no effect on a generated sound, and a negative one means the beginning. A
    // position of 66.15 frames is rounded down to 66.
    if (!_source && startMs > 0)
        startFrame = static_cast<uint64_t>(std::floor(startMs * SoundMixer::RATE / 1000.0));
    std::shared_ptr<SoundChannel> channel(new SoundChannel(this, startFrame, loops, volume));
    return SoundMixer::instance().start(std::move(channel));
}

size_t Sound::extract(std::vector<float>& target, size_t frames, uint64_t startFrame) const {
    uint64_t total = frameCount();
    // Also keeps the unsigned subtraction below from wrapping.
    if (startFrame >= total) return 0;
    // With 100 frames in all, asking for 30 from frame 90 gives n = 10 and appends floats 180 to
    // 199.
    size_t n = static_cast<size_t>(std::min<uint64_t>(frames, total - startFrame));
    const std::vector<float>& pcm = samples();
    target.insert(target.end(), pcm.begin() + startFrame * 2, pcm.begin() + (startFrame + n) * 2);
    return n;
}

void Sound::pullBlock(std::vector<float>& block) const {
    if (!_source) return;
    _source(block);
    block.resize(block.size() - block.size() % 2);
}

void Sound::track(const std::shared_ptr<SoundChannel>& channel) {
    // Dropping expired entries on each addition keeps the list from growing with every play. Weak
    // pointers let finished channels be freed.
    std::erase_if(_channels, [](auto& w) { return w.expired(); });
    _channels.push_back(channel);
}

}  // namespace platform
