/*
 * Plays channels on an SDL_mixer device or against a clock, and reports both kinds of ending from
 * poll() on the frame thread. start() claims a slot, whose index is also the SDL_mixer channel
 * number, or notes the start time of a channel that runs on the clock. The callbacks given to
 * SDL_mixer count frames, drain generated samples and note finished slots; poll() refills the
 * queues, decides which channels are done, then releases them and dispatches. A serial per device
 * start ties slot, queue and finished note to one playback. Mix_HaltChannel must be called without
 * holding Impl::m.
 */
#include "platform/sound/SoundMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/stage/FramePump.h"
#include "platform/stage/NativeStage.h"

namespace platform {

namespace {
// Generated sounds keep this many frames queued ahead of the device (about a quarter of a second).
constexpr size_t GENERATED_AHEAD_FRAMES = 3 * 4096;
constexpr size_t GENERATED_LOOP_FRAMES = 4096;

// Carries samples from the frame thread to the audio thread, left and right floats in turn, so two
// entries make a frame. The frame thread sets ended after the source's short last block; the audio
// thread answers with drained once the rest has been taken.
struct GenQueue {
    std::mutex m;
    std::deque<float> data;
    bool ended = false;
    bool drained = false;
};

// Held by pointer in Impl::slots because its address is handed to SDL_mixer as the effect's udata
// and must not move.
struct Slot {
    uint64_t serial = 0;  // guarded by Impl::m; 0 = free
    std::atomic<uint64_t> frames{0};
    std::atomic<GenQueue*> gen{nullptr};
};

std::unique_ptr<SoundMixer>& current() {
    static std::unique_ptr<SoundMixer> mixer;
    return mixer;
}

bool& saidSilent() {
    static bool said = false;
    return said;
}

// A missing device is worth a warning; a headless run is silent by choice.
void saySilentOnce(const std::string& why, bool warning) {
    if (saidSilent()) return;
    saidSilent() = true;
    std::string line = "Sound: " + why + "; the game plays on silently";
    if (warning)
        Debug::warn(line);
    else
        Debug::trace(line);
}
}  // namespace

// m guards finished, queues, nextSerial and the serials in the slots. active is used on the frame
// thread without the lock, and slots keeps its size after construction.
struct SoundMixer::Impl {
    std::mutex m;
    std::vector<std::unique_ptr<Slot>> slots;
    std::vector<std::pair<int, uint64_t>> finished;  // filled on the audio thread
    std::vector<std::shared_ptr<SoundChannel>> active;
    std::map<uint64_t, std::unique_ptr<GenQueue>> queues;
    // Starts at 1 because a slot serial of 0 means free.
    uint64_t nextSerial = 1;
    bool sdlAudio = false;
    bool mixOpen = false;
};

namespace {
// The mixer that hears finished channels on the audio thread.
SoundMixer::Impl*& listening() {
    static SoundMixer::Impl* impl = nullptr;
    return impl;
}

// Audio thread.
void SDLCALL onChannelFinished(int channel) {
    SoundMixer::Impl* impl = listening();
    if (!impl) return;
    std::lock_guard lock(impl->m);
    if (channel < 0 || channel >= static_cast<int>(impl->slots.size())) return;
    uint64_t serial = impl->slots[channel]->serial;
    // Only a note is left here, since listeners must run on the frame thread. The serial goes with
    // it, so that poll() can tell this playback from a later one in the same slot.
    if (serial) impl->finished.emplace_back(channel, serial);
}

// Audio thread: counts what the device took, and writes a generated sound's samples over the silent loop.
void SDLCALL channelEffect(int, void* stream, int len, void* udata) {
    auto* slot = static_cast<Slot*>(udata);
    // A frame is two floats, 8 bytes, so a len of 8192 means 1024 frames.
    size_t frames = static_cast<size_t>(len) / (2 * sizeof(float));
    GenQueue* gen = slot->gen.load();
    if (!gen) {
        slot->frames += frames;
        return;
    }
    auto* out = static_cast<float*>(stream);
    std::lock_guard lock(gen->m);
    // If the queue runs short, silence fills the gap but is not counted. With 300 frames queued
    // and 1024 asked for, 600 floats are copied, 1448 are zeroed and frames grows by 300, so the
    // position waits for the source.
    size_t have = std::min(gen->data.size() / 2, frames);
    for (size_t i = 0; i < have * 2; ++i) {
        out[i] = gen->data.front();
        gen->data.pop_front();
    }
    std::fill(out + have * 2, out + frames * 2, 0.0f);
    slot->frames += have;
    if (gen->ended && gen->data.empty()) gen->drained = true;
}

bool openMixer(const char* forcedDriver, std::string* error) {
    // Override priority beats the SDL_AUDIODRIVER environment variable; the hint is reset below so
    // that a later open chooses its driver normally.
    if (forcedDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, forcedDriver, SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok) {
        Mix_Init(MIX_INIT_OGG);
        // The final 0 allows no change of format: SDL converts for the device, and the mixer keeps
        // the float stereo that channelEffect casts to and the rate that positions are computed
        // from.
        ok = Mix_OpenAudioDevice(SoundMixer::RATE, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0;
        if (!ok) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!ok && error) *error = SDL_GetError();
    if (forcedDriver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return ok;
}
}  // namespace

SoundMixer& SoundMixer::instance() {
    if (!current()) current().reset(new SoundMixer(SoundOptions{}));
    return *current();
}

void SoundMixer::init(const SoundOptions& options) {
    // The old mixer must go before the new one is built. Otherwise its destructor would run last
    // and clear the finished callback and listening() that the new one had just set.
    shutdown();
    current().reset(new SoundMixer(options));
}

void SoundMixer::shutdown() {
    current().reset();
}

// Lets a caller check before instance(), which would open a mixer merely to stop a channel or
// change its volume.
bool SoundMixer::exists() {
    return current() != nullptr;
}

void SoundMixer::resetNotice() {
    saidSilent() = false;
}

SoundMixer::SoundMixer(const SoundOptions& options) : _impl(std::make_unique<Impl>()) {
    AudioMode mode = options.mode;
    if (mode == AudioMode::Auto) {
        // The virtual clock runs far ahead of the device: completions must follow frames, not the wall.
        bool headless = NativeStage::exists() && NativeStage::instance().headless();
        mode = headless ? AudioMode::Silent : AudioMode::Device;
    }
    std::string error;
    if (mode == AudioMode::Device && openMixer(nullptr, &error)) {
        _device = _decoder = true;
        _decoderTried = true;
        _impl->mixOpen = _impl->sdlAudio = true;
        const char* name = SDL_GetCurrentAudioDriver();
        _driver = name ? name : "";
    } else if (mode == AudioMode::Device) {
        saySilentOnce("no audio device could be opened (" + error + ")", true);
    } else {
        // Nothing opened until a sound is decoded: closing even SDL's null device costs a headless
        // run tens of milliseconds at its end.
        saySilentOnce("headless run, channels follow the stage clock", false);
    }
    // Zero or negative options still give one slot.
    int count = std::max(1, options.channels);
    for (int i = 0; i < count; ++i) _impl->slots.push_back(std::make_unique<Slot>());
    if (_device) {
        // SDL_mixer gets exactly as many channels as there are slots, because one index serves
        // both.
        Mix_AllocateChannels(count);
        listening() = _impl.get();
        Mix_ChannelFinished(&onChannelFinished);
        Mix_MasterVolume(MIX_MAX_VOLUME);
    }
    _pumpId = FramePump::instance().add([this] { poll(); });
}

// Tries once and remembers the answer. An open device already counts as a decoder; after a failed
// device or in silent mode the null driver is opened here, but _device stays false and channels go
// on following the clock.
bool SoundMixer::canDecode() {
    if (_decoderTried) return _decoder;
    _decoderTried = true;
    // SDL's null driver still decodes files, so lengths and samples stay right.
    std::string error;
    _decoder = openMixer("dummy", &error);
    if (!_decoder) Debug::warn("Sound: cannot decode sounds (" + error + ")");
    _impl->mixOpen = _impl->sdlAudio = _decoder;
    if (_decoder) {
        const char* name = SDL_GetCurrentAudioDriver();
        _driver = name ? name : "";
    }
    return _decoder;
}

SoundMixer::~SoundMixer() {
    // The pump's callback captures this, so it is removed before anything is torn down.
    FramePump::instance().remove(_pumpId);
    // halt() erases from _impl->active, so the loop needs its own copy, which also keeps each
    // channel alive during the call.
    auto active = _impl->active;
    for (auto& ch : active) halt(*ch);
    _impl->active.clear();
    if (_device) {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        listening() = nullptr;
    }
    // Separate from the _device block because canDecode() may have opened SDL_mixer without a
    // device. SDL's audio subsystem closes last, as SDL_mixer runs on it.
    if (_impl->mixOpen) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (_impl->sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundMixer::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_device) Mix_MasterVolume(static_cast<int>(std::lround(_volume * MIX_MAX_VOLUME)));
}

int SoundMixer::channelCount() const {
    return static_cast<int>(_impl->slots.size());
}

// Includes channels on the clock. These take no slot, so the result can exceed channelCount().
int SoundMixer::playingCount() const {
    return static_cast<int>(_impl->active.size());
}

int64_t SoundMixer::clockMillis() const {
    if (NativeStage::exists()) return NativeStage::instance().getTimer();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::shared_ptr<SoundChannel> SoundMixer::start(std::shared_ptr<SoundChannel> channel) {
    FramePump::instance().ensureAttached();
    Sound* sound = channel->_sound;
    bool generated = sound->isGenerated();
    // A start at or past the end leaves no samples to hand to SDL_mixer. Such a channel runs on
    // the clock with a length of 0, so the next poll() completes it, unless it loops forever.
    bool virtualChannel = !_device || (!generated && channel->_startFrame >= sound->frameCount());
    if (!virtualChannel) {
        int slot = -1;
        {
            std::lock_guard lock(_impl->m);
            for (int i = 0; i < static_cast<int>(_impl->slots.size()); ++i)
                if (_impl->slots[i]->serial == 0) {
                    slot = i;
                    break;
                }
        }
        // A null return tells the caller that the sound did not start; at this point no slot has
        // been claimed.
        if (slot < 0 || Mix_Playing(slot)) return nullptr;
        int loops;
        if (generated) {
            // SDL_mixer loops this silence forever and the effect writes the real samples over
            // each block. Mix_QuickLoad_RAW keeps the pointer without copying, so the vector must
            // not be resized while the channel plays.
            channel->_silentLoop.assign(GENERATED_LOOP_FRAMES * 2, 0.0f);
            channel->_view.reset(
                Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(channel->_silentLoop.data()),
                                  static_cast<Uint32>(channel->_silentLoop.size() * sizeof(float))));
            loops = -1;
        } else {
            // The chunk points straight into the sound's samples, which must stay in place while
            // it plays. Start frame 100 begins at float 200.
            const float* from = sound->samples().data() + channel->_startFrame * 2;
            size_t bytes = (sound->frameCount() - channel->_startFrame) * 2 * sizeof(float);
            channel->_view.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<float*>(from)),
                                                   static_cast<Uint32>(bytes)));
            // _loops counts plays, while SDL_mixer counts repeats after the first: 3 becomes 2,
            // both 0 and 1 become 0, and INT_MAX becomes -1, which repeats without end.
            loops = (channel->_loops <= 0 || channel->_loops == INT_MAX)
                        ? (channel->_loops == INT_MAX ? -1 : 0)
                        : channel->_loops - 1;
        }
        if (!channel->_view) return nullptr;
        Slot& s = *_impl->slots[slot];
        GenQueue* queue = nullptr;
        {
            std::lock_guard lock(_impl->m);
            channel->_serial = _impl->nextSerial++;
            s.serial = channel->_serial;
            s.frames = 0;
            if (generated) {
                auto q = std::make_unique<GenQueue>();
                queue = q.get();
                _impl->queues.emplace(channel->_serial, std::move(q));
            }
        }
        channel->_slot = slot;
        // Undoes the claim on slot, serial and queue. It fits only while SDL_mixer is not playing
        // the channel, because the effect reads the queue through a bare pointer.
        auto abandon = [&]() -> std::shared_ptr<SoundChannel> {
            {
                std::lock_guard lock(_impl->m);
                s.serial = 0;
                s.gen = nullptr;
                _impl->queues.erase(channel->_serial);
            }
            channel->_view.reset();
            channel->_slot = -1;
            channel->_state = SoundChannel::State::Stopped;
            return nullptr;
        };
        if (queue) {
            // The first blocks are ready before the device asks.
            channel->_state = SoundChannel::State::Playing;
            std::vector<float> block;
            while (!channel->_generatedEnded && queue->data.size() / 2 < GENERATED_AHEAD_FRAMES) {
                block.clear();
                sound->pullBlock(block);
                size_t frames = block.size() / 2;
                queue->data.insert(queue->data.end(), block.begin(), block.begin() + frames * 2);
                channel->_generatedFrames += frames;
                if (frames < MIN_BLOCK_FRAMES) channel->_generatedEnded = queue->ended = true;
            }
            // The source may have stopped the channel while it was asked.
            if (channel->_state != SoundChannel::State::Playing) return abandon();
        }
        // Set before the effect is registered, so the first callback finds the queue. For a sound
        // from samples queue is null, which makes the effect merely count.
        s.gen = queue;
        // SDL_mixer drops a channel's effects when it finishes, so each start registers again, and
        // does so before playing so that the first block is counted too.
        Mix_RegisterEffect(slot, &channelEffect, nullptr, &s);
        // An SDL_mixer channel keeps the volume of the sound before it, so it is set before the
        // first block. This needs _slot to be assigned already.
        applyVolume(*channel);
        if (Mix_PlayChannel(slot, channel->_view.get(), loops) < 0) {
            Mix_UnregisterAllEffects(slot);
            return abandon();
        }
    } else {
        // Samples in memory need no decoder; a file sound without any had none to decode it.
        if (!generated && !_decoder && sound->frameCount() == 0) return nullptr;
        channel->_startedAt = clockMillis();
    }
    channel->_state = SoundChannel::State::Playing;
    // This reference keeps the channel alive when the caller drops its handle.
    _impl->active.push_back(channel);
    sound->track(channel);
    return channel;
}

// SDL_mixer takes whole steps from 0 to 128, so a volume of 0.5 becomes 64. On the clock there is
// nothing to set.
void SoundMixer::applyVolume(SoundChannel& channel) {
    if (_device && channel._slot >= 0)
        Mix_Volume(channel._slot,
                   static_cast<int>(std::lround(std::clamp(channel._volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void SoundMixer::halt(SoundChannel& channel) {
    if (channel._slot >= 0) {
        int slot = channel._slot;
        // Comes before the lock, because SDL_mixer calls onChannelFinished from inside this call
        // and that takes m. It also comes before the queue is erased, as the effect reads the
        // queue until the channel has halted.
        Mix_HaltChannel(slot);
        std::lock_guard lock(_impl->m);
        Slot& s = *_impl->slots[slot];
        if (s.serial == channel._serial) {
            s.serial = 0;
            s.gen = nullptr;
        }
        _impl->queues.erase(channel._serial);
    }
    channel.finish(false);
    auto& a = _impl->active;
    // This may drop the last reference, so channel must not be used afterwards unless the caller
    // holds one.
    a.erase(std::remove_if(a.begin(), a.end(), [&](auto& c) { return c.get() == &channel; }), a.end());
}

void SoundMixer::poll() {
    std::vector<std::pair<int, uint64_t>> finished;
    {
        std::lock_guard lock(_impl->m);
        // Swapping empties the shared list quickly, so the audio thread does not wait while
        // sources and listeners run.
        finished.swap(_impl->finished);
        for (auto& [slot, serial] : finished)
            if (_impl->slots[slot]->serial == serial) _impl->slots[slot]->serial = 0;
    }
    std::vector<std::shared_ptr<SoundChannel>> done;
    // Serials are not reused, so a late note cannot end the wrong sound: if serial 7 was halted in
    // slot 0 and serial 8 now plays there, the note (0, 7) matches no active channel.
    for (auto& [slot, serial] : finished)
        for (auto& ch : _impl->active)
            if (ch->_serial == serial && ch->_slot == slot) done.push_back(ch);

    int64_t now = clockMillis();
    std::vector<float> block;
    // Work on a copy: a source asked for samples may stop channels.
    auto active = _impl->active;
    for (auto& ch : active) {
        if (!ch->playing()) continue;
        Sound* sound = ch->_sound;
        if (ch->_slot < 0) {
            // Silent clock mode.
            uint64_t elapsed =
                static_cast<uint64_t>(std::max<int64_t>(0, now - ch->_startedAt)) * RATE / 1000;
            if (sound->isGenerated()) {
                // Asks for blocks until they reach past the clock. At 5000 elapsed frames, blocks
                // of 2048 give 2048, 4096 and 6144, so three have been pulled.
                while (!ch->_generatedEnded && ch->_generatedFrames <= elapsed && ch->playing()) {
                    block.clear();
                    sound->pullBlock(block);
                    size_t frames = block.size() / 2;
                    ch->_generatedFrames += frames;
                    if (frames < MIN_BLOCK_FRAMES) ch->_generatedEnded = true;
                }
                // The source's end is not yet the sound's end: completion waits until the clock
                // has passed the frames already pulled.
                if (ch->_generatedEnded && elapsed >= ch->_generatedFrames) done.push_back(ch);
            } else if (ch->_loops != INT_MAX) {
                // Three loops of 44100 frames complete at 132300 elapsed frames, after three
                // seconds. INT_MAX is left out above and runs until stopped.
                uint64_t each =
                    sound->frameCount() > ch->_startFrame ? sound->frameCount() - ch->_startFrame : 0;
                if (elapsed >= each * static_cast<uint64_t>(std::max(1, ch->_loops))) done.push_back(ch);
            }
        } else if (sound->isGenerated()) {
            GenQueue* q = nullptr;
            {
                std::lock_guard lock(_impl->m);
                auto it = _impl->queues.find(ch->_serial);
                if (it != _impl->queues.end()) q = it->second.get();
            }
            if (!q) continue;
            bool drained;
            size_t queued;
            {
                std::lock_guard lock(q->m);
                drained = q->drained;
                queued = q->data.size() / 2;
            }
            while (!ch->_generatedEnded && queued < GENERATED_AHEAD_FRAMES && ch->playing()) {
                block.clear();
                sound->pullBlock(block);
                size_t frames = block.size() / 2;
                ch->_generatedFrames += frames;
                std::lock_guard lock(q->m);
                q->data.insert(q->data.end(), block.begin(), block.begin() + frames * 2);
                if (frames < MIN_BLOCK_FRAMES) ch->_generatedEnded = q->ended = true;
                queued = q->data.size() / 2;
            }
            if (drained) done.push_back(ch);
        }
    }

    for (auto& ch : done) {
        if (!ch->playing()) continue;  // stopped meanwhile, or listed twice
        if (ch->_slot >= 0 && ch->_sound->isGenerated()) {
            // The silent loop under a generated sound never ends by itself.
            int slot = ch->_slot;
            // As in halt(), this comes before taking m and before the queue is erased.
            Mix_HaltChannel(slot);
            std::lock_guard lock(_impl->m);
            if (_impl->slots[slot]->serial == ch->_serial) _impl->slots[slot]->serial = 0;
            _impl->slots[slot]->gen = nullptr;
        }
        {
            std::lock_guard lock(_impl->m);
            _impl->queues.erase(ch->_serial);
        }
        auto& a = _impl->active;
        a.erase(std::remove(a.begin(), a.end(), ch), a.end());
        // The channel has left active and is marked completed before the event goes out, so a
        // listener sees its final state and can start another sound.
        ch->finish(true);
        ch->dispatchEventWith(SoundChannel::SOUND_COMPLETE);
    }
}

uint64_t SoundMixer::framesPlayed(const SoundChannel& channel) const {
    if (channel._slot < 0) {
        int64_t elapsed = std::max<int64_t>(0, clockMillis() - channel._startedAt);
        // 500 ms give 22050 frames. A generated sound is capped at what its source has delivered;
        // for other sounds the count runs on across loops and position() wraps it.
        uint64_t frames = static_cast<uint64_t>(elapsed) * RATE / 1000;
        return channel._sound->isGenerated() ? std::min(frames, channel._generatedFrames) : frames;
    }
    return _impl->slots[channel._slot]->frames.load();
}

}  // namespace platform
