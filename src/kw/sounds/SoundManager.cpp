/*
 * Starts, tracks, mutes and stops sounds through the single instance that build makes. A sound is
 * resolved from a name, class or object and passes through playResolved, which files a SoundData
 * entry in _sounds or _musics until completion or clear removes it. Streamed music sits in
 * _streams by url and stays there after a stop, ready to play again. Entries store the volume
 * asked for while a muted channel gets 0, which is how unmuting restores the level. Teardown
 * cancels delayed starts and detaches channel listeners before it frees the entries.
 */
#include "kw/sounds/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "kw/sounds/Classes.h"
#include "kw/sounds/SimpleSound.h"
#include "kw/sounds/SoundBatch.h"
#include "kw/sounds/SoundData.h"
#include "kw/sounds/SoundFactory.h"
#include "kw/sounds/StreamingMusic.h"
#include "kw/utils/Random.h"
#include "kw/warning.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"
#include "platform/stage/NativeStage.h"

namespace kw {

namespace {
// Handed out by reference so that build can fill the pointer and dispose can empty it.
std::unique_ptr<SoundManager>& current() {
    static platform::NeverDestroyed<std::unique_ptr<SoundManager>> manager;
    return manager.get();
}
}  // namespace

void SoundManager::build(std::unique_ptr<AbstractSoundConstants> soundConstants, const Factory& subClass) {
    // A repeated call leaves the existing manager alone, and the constants passed to it are freed
    // with the parameter.
    if (current()) return;
    current() = subClass ? subClass(Lock(), std::move(soundConstants))
                         : std::make_unique<SoundManager>(Lock(), std::move(soundConstants));
}

SoundManager& SoundManager::instance() {
    if (!current())
        throw std::logic_error(
            "_instance hasn't been built, call build function before accessing instance getter");
    return *current();
}

bool SoundManager::exists() {
    return current() != nullptr;
}

const ClassDefinition* SoundManager::GetSoundClass(const std::string& className) {
    std::string name = "Sounds." + className;
    if (const ClassDefinition* d = Classes::getDefinition(name)) return d;
    return Classes::getApplicationDefinition(name);
}

std::unique_ptr<platform::Sound> SoundManager::GetSound(const std::string& className) {
    // The registered classes get the first try; the application's own definition is the fallback,
    // and the result is null when neither yields a sound.
    ClassInstance made = Classes::getInstance("Sounds." + className);
    if (made.sound) return std::move(made.sound);
    const ClassDefinition* d = Classes::getApplicationDefinition("Sounds." + className);
    return d && d->newSound ? d->newSound() : nullptr;
}

std::string SoundManager::simpleNameOf(const platform::Sound& sound) {
    // A sound named "sfx/click.mp3" gives "click".
    return std::filesystem::path(sound.name()).stem().string();
}

SoundManager::SoundManager(Lock, std::unique_ptr<AbstractSoundConstants> soundConstants)
    : _constants(std::move(soundConstants)), _batch(std::make_unique<SoundBatch>()) {}

SoundManager::~SoundManager() {
    // Delayed starts and channel listeners capture this manager, so they are withdrawn while its
    // members still exist.
    clear();
    clearStreamingMusic();
}

// Names and classes create a new sound held in owned, whereas a sound object is borrowed and
// leaves owned empty. A failed lookup shows as a null sound, which callers must test. The raw
// pointer stays valid when the result is moved, because the sound itself does not move.
SoundManager::Resolved SoundManager::resolve(const SoundObject& obj) {
    Resolved r;
    switch (obj.kind()) {
        case SoundObject::Kind::Name:
            r.owned = GetSound(obj.name());
            r.sound = r.owned.get();
            r.name = obj.name();
            break;
        case SoundObject::Kind::Class:
            if (obj.cls()->newSound) r.owned = obj.cls()->newSound();
            r.sound = r.owned.get();
            r.name = obj.cls()->simpleName();
            break;
        case SoundObject::Kind::Sound:
            r.sound = obj.sound();
            r.name = simpleNameOf(*r.sound);
            break;
        case SoundObject::Kind::None:
            break;
    }
    return r;
}

SoundManager::Channel SoundManager::PlaySound(const SoundObject& soundObj, double startTime, int loops,
                                              double volume, double delay, bool isMusic, double) {
    // The timer of a forgotten delayed start still runs.
    _pendingDelay = 0;
    Resolved r = resolve(soundObj);
    // The table's factor scales the requested volume: 0.5 with a factor of 0.6 is stored and
    // played as 0.3.
    if (_constants)
        if (auto f = _constants->factor(r.name)) volume *= *f;
    if (!r.sound) return nullptr;
    return playResolved(std::move(r), startTime, loops, volume, delay, isMusic);
}

SoundManager::Channel SoundManager::PlayMusic(const SoundObject& soundObj, double startTime, int loops,
                                              double volume, double delay, double fade) {
    return PlaySound(soundObj, startTime, loops, volume, delay, true, fade);
}

SoundManager::Channel SoundManager::PlaySoundInstance(platform::Sound* sound, double startTime, int loops,
                                                      double volume, double delay, bool isMusic, double) {
    if (!sound) return nullptr;
    Resolved r;
    // With owned left empty, the entry will point at the sound without owning it, so the caller
    // must keep it alive while it is tracked.
    r.sound = sound;
    return playResolved(std::move(r), startTime, loops, volume, delay, isMusic);
}

// Shared last step of the play methods: either schedules the start or opens a channel and files an
// entry for it. The delayed branch does not store keep, so a caller that passes keep must pass a
// delay of 0, as PlaySoundWithPitch does.
SoundManager::Channel SoundManager::playResolved(Resolved r, double startTime, int loops, double volume,
                                                 double delay, bool isMusic,
                                                 std::unique_ptr<platform::Sound> keep) {
    if (delay > 0) {
        // The timers belong to the stage, so without one a delayed start is dropped.
        if (!platform::NativeStage::exists()) return nullptr;
        auto& timers = platform::NativeStage::instance().timers();
        // A delay of 0.25 s becomes 250 ms.
        auto ms = static_cast<int64_t>(std::lround(delay * 1000));
        // The timer's own id is only known once it exists: the start is looked up by it when it fires.
        auto holder = std::make_shared<uint64_t>(0);
        uint64_t id = timers.setTimeout(ms, [this, holder] {
            auto it = _delayed.find(*holder);
            if (it == _delayed.end()) return;
            // The start is taken out of the map before it plays, so pendingDelayedStarts no longer
            // counts it and clear has nothing left to cancel.
            Delayed d = std::move(it->second);
            _delayed.erase(it);
            // A newer delayed start may have replaced this id, and then it must stay.
            if (_pendingDelay == *holder) _pendingDelay = 0;
            // Delay 0 sends the second pass straight to playing. Volume already includes any table
            // factor, so it is not applied twice.
            playResolved(std::move(d.sound), d.startTime, d.loops, d.volume, 0, d.isMusic);
        });
        *holder = id;
        _delayed.emplace(id, Delayed{std::move(r), startTime, loops, volume, isMusic});
        _pendingDelay = id;
        return nullptr;
    }
    platform::Sound* sound = r.sound;
    // Read when the sound really starts, so a delayed sound follows the mute state at the moment
    // its timer fires.
    bool muted = isMusic ? _musicMuted : _soundMuted;
    Channel channel;
    // A sound that holds no data plays nothing; a generated one has none in advance.
    if (sound->isGenerated() || sound->bytesTotal() > 0)
        channel = sound->play(startTime, loops, muted ? 0 : volume);
    if (!channel) {
        // keep is freed on return, so the factory must drop its pointer to it first.
        if (keep) SoundFactory::instance().forgetSource(keep.get());
        return nullptr;
    }
    // The listener id is stored by channel so that clear can detach it later. The entry's shared
    // pointer keeps the channel alive, and with it the raw key.
    _listening[channel.get()] = channel->addEventListener(
        platform::SoundChannel::SOUND_COMPLETE, [this](platform::Event& e) { onChannelComplete(e); });
    // The entry gets the unmuted volume even when the channel starts at 0; applyMute reads it back
    // on unmuting.
    auto entry = r.owned ? std::make_unique<SoundData>(std::move(r.owned), channel, volume)
                         : std::make_unique<SoundData>(sound, channel, volume);
    if (keep) entry->keepAlive(std::move(keep));
    (isMusic ? _musics : _sounds).push_back(std::move(entry));
    channel->setVolume(muted ? 0 : volume);
    return channel;
}

// Finds the entry by its channel, searching sounds and then musics, and releases it. A channel
// found in neither list is ignored.
void SoundManager::onChannelComplete(platform::Event& event) {
    auto* channel = dynamic_cast<platform::SoundChannel*>(event.target());
    if (!channel) {
        kw::warning("Found a channel complete event not related to a SoundChannel!");
        return;
    }
    _listening.erase(channel);
    for (auto* list : {&_sounds, &_musics}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const auto& e) { return e->channel().get() == channel; });
        if (it == list->end()) continue;
        // Taken out of the list before disposal, so other methods no longer find an entry that is
        // being torn down.
        std::unique_ptr<SoundData> entry = std::move(*it);
        list->erase(it);
        // dispose frees the kept source, so the factory has to let go of it before that.
        if (entry->keptSound()) SoundFactory::instance().forgetSource(entry->keptSound());
        entry->dispose();
        return;
    }
}

SoundManager::Channel SoundManager::PlaySoundVariant(const SoundObject& defaultObj,
                                                     const std::vector<SoundObject>& rest) {
    std::vector<SoundObject> candidates = rest;
    candidates.push_back(defaultObj);
    const double n = static_cast<double>(candidates.size());
    // n × r rounded half up runs from 0 to n; n itself holds nothing, so the default plays.
    auto index = static_cast<size_t>(std::floor(n * Random::unit() + 0.5));
    // With two sounds in rest, n is 3 and a uniform r picks the first below 1/6, the second up to
    // 1/2 and the default above that. With rest empty, index 0 is the default and index 1 falls
    // through to it below.
    Channel channel = index < candidates.size() ? PlaySound(candidates[index]) : nullptr;
    // Also covers a chosen sound that could not be resolved or got no channel.
    if (!channel) channel = PlaySound(defaultObj);
    return channel;
}

SoundManager::Channel SoundManager::PlaySoundWithPitch(const SoundObject& soundObj, double amount,
                                                       double startTime, int loops, double volume, double) {
    Resolved r = resolve(soundObj);
    if (!r.sound) return nullptr;
    // The generated sound reads from the original while it plays. An original created by resolve
    // is therefore passed on as keep and lives in the same entry. The shifted sound carries no
    // name, and the volume table is not consulted on this path.
    Resolved shifted;
    shifted.owned = SoundFactory::instance().create(r.sound, amount);
    shifted.sound = shifted.owned.get();
    return playResolved(std::move(shifted), startTime, loops, volume, 0, false, std::move(r.owned));
}

void SoundManager::MuteSound() {
    _soundMuted = true;
    applyMute();
}

void SoundManager::UnMuteSound() {
    _soundMuted = false;
    applyMute();
}

void SoundManager::muteMusic() {
    _musicMuted = true;
    applyMute();
}

void SoundManager::unMuteMusic() {
    _musicMuted = false;
    applyMute();
}

// Pushes both mute flags to every tracked channel, so it can be called after any change of either.
// Streams follow the music flag and the batch follows the sound flag. Paused entries hold no
// channel and are skipped; resumeStreamMusic hands them the flag when they start again.
void SoundManager::applyMute() {
    for (auto& e : _sounds)
        if (e->channel()) e->channel()->setVolume(_soundMuted ? 0 : e->volume());
    for (auto& e : _musics)
        if (e->channel()) e->channel()->setVolume(_musicMuted ? 0 : e->volume());
    for (auto& [url, e] : _streams)
        if (e->channel()) e->channel()->setVolume(_musicMuted ? 0 : e->volume());
    if (_batch) {
        if (_soundMuted)
            _batch->mute();
        else
            _batch->unMute();
    }
    // The mixer goes silent when both kinds are muted. With one kind muted it stays at 1, and the
    // channel volumes set above make the difference.
    platform::SoundMixer::instance().setVolume(_soundMuted && _musicMuted ? 0 : 1);
}

SoundData* SoundManager::findEntry(const platform::SoundChannel* channel) const {
    // Entries without a channel hold null too, so a null argument would otherwise match a paused
    // or not yet started stream.
    if (!channel) return nullptr;
    for (auto* list : {&_sounds, &_musics})
        for (auto& e : *list)
            if (e->channel().get() == channel) return e.get();
    for (auto& [url, e] : _streams)
        if (e->channel().get() == channel) return e.get();
    return nullptr;
}

void SoundManager::setChannelVolume(const platform::SoundChannel* channel, double volume) {
    if (!channel) return;
    SoundData* entry = findEntry(channel);
    if (!entry) {
        const_cast<platform::SoundChannel*>(channel)->setVolume(volume);
        return;
    }
    // The volume is remembered even while the kind is muted: setting 0.4 then stores 0.4 and
    // leaves the channel at 0, and unmuting brings it to 0.4.
    entry->setVolume(volume);
    // An entry does not record its kind, so membership of _musics or _streams decides which mute
    // flag applies.
    bool music =
        std::any_of(_musics.begin(), _musics.end(), [&](auto& e) { return e.get() == entry; }) ||
        std::any_of(_streams.begin(), _streams.end(), [&](auto& e) { return e.second.get() == entry; });
    entry->channel()->setVolume((music ? _musicMuted : _soundMuted) ? 0 : volume);
}

double SoundManager::channelVolume(const platform::SoundChannel* channel) const {
    if (!channel) return 0;
    // Gives the remembered volume, so a muted channel set to 0.4 reports 0.4 and not 0.
    if (SoundData* entry = findEntry(channel)) return entry->volume();
    return channel->volume();
}

// --- batches ---

void SoundManager::appendSoundToBatch(std::unique_ptr<SimpleSound> sound) {
    // clear leaves no batch behind, so the next append makes one.
    if (!_batch) _batch = std::make_unique<SoundBatch>();
    _batch->appendToBatch(std::move(sound));
}

void SoundManager::playSoundsBatch() {
    if (!_batch) return;
    _batch->play();
}

void SoundManager::stopSoundsBatch() {
    if (_batch) _batch->stop();
    // A stopped batch is disposed and throws on use, so a new one takes its place at once.
    _batch = std::make_unique<SoundBatch>();
}

// --- streams ---

std::unique_ptr<SoundData> SoundManager::createStreamingMusic(int loops) {
    std::optional<double> factor =
        _constants ? _constants->factor(AbstractSoundConstants::MUSIC) : std::nullopt;
    // The factor goes to the music itself and also becomes the entry's volume, 1 without a table
    // entry. The channel stays null until the stream opens or is played.
    auto music = std::make_unique<StreamingMusic>(0, factor, loops);
    return std::make_unique<SoundData>(std::move(music), nullptr, factor.value_or(1));
}

SoundData* SoundManager::preloadMusic(const std::string& url, int loops) {
    auto it = _streams.find(url);
    // An entry that exists is returned as it is, and loops is then ignored.
    if (it != _streams.end()) return it->second.get();
    auto entry = createStreamingMusic(loops);
    SoundData* raw = entry.get();
    // Stored before launch, because the open and complete handlers look the entry up by url. They
    // capture the url and not the entry, so an event for a url that has been cleared finds nothing
    // and is dropped.
    _streams.emplace(url, std::move(entry));
    // createStreamingMusic can be overridden, and an entry without a StreamingMusic is stored but
    // not launched.
    if (auto* music = dynamic_cast<StreamingMusic*>(raw->simpleSound())) {
        music->addEventListener(SimpleSound::SOUND_COMPLETE_EVENT,
                                [this, url](platform::Event&) { onStreamComplete(url); });
        music->addEventListenerOnce(StreamingMusic::OPEN,
                                    [this, url](platform::Event&) { onStreamOpen(url); });
        music->launch(url);
    }
    return raw;
}

void SoundManager::playStreamingMusic(const std::string& url, bool onlyIfNotAlreadyPlaying, bool andStopOther,
                                      int loops) {
    if (url.empty()) return;
    SoundData* entry = preloadMusic(url, loops);
    // Returns before the other streams are stopped. A paused stream has no channel, so it passes
    // this test and is played.
    if (entry->channel() && onlyIfNotAlreadyPlaying) return;
    if (andStopOther) stopAllStreamingMusics(url);
    Channel channel;
    // Streamed music plays through its SimpleSound; the plain branch serves sounds added by
    // registerEmbed, which are started here with loops and the entry's volume.
    if (SimpleSound* s = entry->simpleSound())
        channel = s->play();
    else if (platform::Sound* plain = entry->sound())
        channel = plain->play(0, loops, entry->volume());
    // This may store null when the music has no channel yet; onStreamOpen then fills it in.
    entry->setChannel(channel);
    if (channel && _musicMuted) channel->setVolume(0);
}

StreamingMusic* SoundManager::getStreamingMusic(const std::string& url) const {
    auto it = _streams.find(url);
    return it == _streams.end() ? nullptr : dynamic_cast<StreamingMusic*>(it->second->simpleSound());
}

// Stops playback but keeps the entry, so a later play finds it and needs no new launch. Dropping
// the channel lets playStreamingMusic start it again, and resetting the position forgets where a
// pause left it.
void SoundManager::stopStreamingMusic(const std::string& url) {
    auto it = _streams.find(url);
    if (it == _streams.end()) return;
    SoundData& e = *it->second;
    if (SimpleSound* s = e.simpleSound()) s->stop();
    if (e.channel()) e.channel()->stop();
    e.setChannel(nullptr);
    e.setPosition(SoundData::NO_POSITION);
}

void SoundManager::stopAllStreamingMusics(const std::string& exceptThatOne) {
    // The urls are collected first so that the stop calls do not run while _streams is being
    // walked.
    std::vector<std::string> urls;
    for (auto& [url, e] : _streams)
        if (url != exceptThatOne) urls.push_back(url);
    for (auto& url : urls) stopStreamingMusic(url);
}

void SoundManager::pauseStreamMusic(const std::string& url) {
    auto it = _streams.find(url);
    if (it != _streams.end()) it->second->pause();
}

void SoundManager::resumeStreamMusic(const std::string& url) {
    auto it = _streams.find(url);
    // Does nothing while the entry still holds a channel, so it takes effect after a pause or a
    // stop and not during playback.
    if (it != _streams.end()) it->second->resume(_musicMuted);
}

void SoundManager::registerEmbed(const std::string& key, platform::Sound* sound) {
    // The first entry under a key wins, whether it is a stream or an embedded sound. The entry
    // does not own the sound, which must outlive it.
    if (!sound || _streams.count(key)) return;
    _streams.emplace(key, std::make_unique<SoundData>(sound));
}

const SoundData* SoundManager::streamEntry(const std::string& url) const {
    auto it = _streams.find(url);
    return it == _streams.end() ? nullptr : it->second.get();
}

void SoundManager::onStreamOpen(const std::string& url) {
    auto it = _streams.find(url);
    if (it == _streams.end()) return;
    SoundData& e = *it->second;
    if (SimpleSound* s = e.simpleSound()) {
        // Adopts the channel the music opened by itself, so that muting, volume changes and
        // pausing reach it. If there is none, the entry keeps what it has.
        if (s->soundChannel()) e.setChannel(s->soundChannel());
        if (e.channel() && _musicMuted) e.channel()->setVolume(0);
    }
}

void SoundManager::onStreamComplete(const std::string& url) {
    auto it = _streams.find(url);
    if (it == _streams.end()) return;
    SoundData& e = *it->second;
    // A kept position above 0 means the stream was paused and then resumed part-way, since resume
    // does not reset it. Paused at 30000 ms and resumed, it is started again when it completes; at
    // the following completion the position is -1 and nothing is done here.
    if (e.position() > 0) {
        e.setPosition(SoundData::NO_POSITION);
        // resume returns early while a channel is held, so the finished one has to go first.
        e.setChannel(nullptr);
        e.resume(_musicMuted);
    }
}

// --- teardown ---

void SoundManager::clear() {
    // The timer callbacks capture this manager, so they are cancelled before their starts are
    // forgotten.
    if (platform::NativeStage::exists())
        for (auto& [timer, start] : _delayed) platform::NativeStage::instance().timers().clear(timer);
    _delayed.clear();
    _pendingDelay = 0;
    for (auto* list : {&_sounds, &_musics}) {
        for (auto& e : *list) {
            if (const auto& ch = e->channel()) {
                auto it = _listening.find(ch.get());
                // Detached before dispose stops the channel: a completion raised by that stop
                // would otherwise reach onChannelComplete, which erases from the list being walked
                // here.
                if (it != _listening.end()) ch->removeEventListener(it->second);
            }
            // The factory must not keep a pointer to a source that dispose is about to free.
            if (e->keptSound()) SoundFactory::instance().forgetSource(e->keptSound());
            e->dispose();
        }
        list->clear();
    }
    _listening.clear();
    if (_batch) _batch->dispose();
    _batch.reset();
}

void SoundManager::clearStreamingMusic() {
    // Playback is stopped while the entries are still reachable by url; disposal and removal
    // follow.
    stopAllStreamingMusics();
    for (auto& [url, e] : _streams) e->dispose();
    _streams.clear();
}

void SoundManager::dispose() {
    clear();
    clearStreamingMusic();
    // Destroys this object, so nothing may touch a member after this line, and references obtained
    // from instance() are no longer valid. The destructor repeats both clears on containers that
    // are already empty.
    current().reset();
}

}  // namespace kw
