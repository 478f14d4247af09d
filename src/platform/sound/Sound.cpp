#include "platform/sound/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/files/Files.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"

namespace platform {

std::unique_ptr<Sound> Sound::fromAsset(const std::string& relativePath) {
    auto sound = fromFile(Files::applicationDirectory() / relativePath);
    sound->_name = relativePath;
    return sound;
}

std::unique_ptr<Sound> Sound::fromFile(const std::filesystem::path& file) {
    std::unique_ptr<Sound> sound(new Sound());
    sound->_name = file.string();
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        Debug::trace("Sound: cannot read " + file.string());
        return sound;
    }
    SoundMixer& mixer = SoundMixer::instance();
    if (!mixer.canDecode()) return sound;
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Debug::trace("Sound: cannot decode " + file.string() + ": " + SDL_GetError());
        return sound;
    }
    // The mixer was opened as float stereo, so the decoded bytes are already our frames.
    size_t floats = chunk->alen / sizeof(float);
    sound->_pcm.resize(floats - floats % 2);
    std::memcpy(sound->_pcm.data(), chunk->abuf, sound->_pcm.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    sound->_bytes = sound->_pcm.empty() ? 0 : size;
    return sound;
}

std::unique_ptr<Sound> Sound::fromFrames(std::vector<float> stereoFrames, std::string name) {
    std::unique_ptr<Sound> sound(new Sound());
    stereoFrames.resize(stereoFrames.size() - stereoFrames.size() % 2);
    sound->_pcm = std::move(stereoFrames);
    sound->_bytes = sound->_pcm.size() * sizeof(float);
    sound->_name = std::move(name);
    return sound;
}

std::unique_ptr<Sound> Sound::generated(Source source) {
    std::unique_ptr<Sound> sound(new Sound());
    sound->_source = std::move(source);
    sound->_name = "generated";
    return sound;
}

Sound::~Sound() {
    // A channel must not outlive the samples it reads.
    for (auto& weak : _channels)
        if (auto ch = weak.lock()) {
            ch->stop();
            ch->_sound = nullptr;
        }
}

double Sound::length() const { return static_cast<double>(frameCount()) * 1000.0 / SoundMixer::RATE; }

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume) {
    if (!_source && _pcm.empty()) return nullptr;
    uint64_t startFrame = 0;
    if (!_source && startMs > 0) startFrame = static_cast<uint64_t>(std::floor(startMs * SoundMixer::RATE / 1000.0));
    std::shared_ptr<SoundChannel> channel(new SoundChannel(this, startFrame, loops, volume));
    return SoundMixer::instance().start(std::move(channel));
}

size_t Sound::extract(std::vector<float>& target, size_t frames, uint64_t startFrame) const {
    uint64_t total = frameCount();
    if (startFrame >= total) return 0;
    size_t n = static_cast<size_t>(std::min<uint64_t>(frames, total - startFrame));
    target.insert(target.end(), _pcm.begin() + startFrame * 2, _pcm.begin() + (startFrame + n) * 2);
    return n;
}

void Sound::pullBlock(std::vector<float>& block) const {
    if (!_source) return;
    _source(block);
    block.resize(block.size() - block.size() % 2);
}

void Sound::track(const std::shared_ptr<SoundChannel>& channel) {
    std::erase_if(_channels, [](auto& w) { return w.expired(); });
    _channels.push_back(channel);
}

}  // namespace platform
