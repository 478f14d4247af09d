/*
 * Holds at most one music channel and changes its volume with linear tweens. A start is ignored
 * while a channel is held, so a change of music goes through stopMenuAmbient, whose completion
 * callback releases the old channel before it starts the new one. The channel and the name are
 * static state shared by all the methods.
 */
#include "controller/AmbientManager/Ambient.h"

#include "kw/sounds/SoundManager.h"
#include "platform/sound/SoundChannel.h"
#include "platform/tween/Tweener.h"
#include "view/SoundTable.h"

namespace controller {

namespace {
struct State {
    std::shared_ptr<platform::SoundChannel> channel;
    std::string sound;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

platform::SoundChannel* Ambient::instance() {
    return state().channel.get();
}

const std::string& Ambient::sound() {
    return state().sound;
}

std::string Ambient::qualifiedName(const std::string& ambient) {
    return "Sounds::" + ambient;
}

void Ambient::fade(double toVol, double duration, std::function<void()> onComplete) {
    platform::SoundChannel* channel = state().channel.get();
    // With no channel held, onComplete is dropped and does not run.
    if (!channel) return;
    // The volume goes through the sound manager, so that a muted channel stays silent.
    platform::TweenProperty volume(
        "volume",
        [channel] {
            return kw::SoundManager::exists() ? kw::SoundManager::instance().channelVolume(channel)
                                              : channel->volume();
        },
        [channel](double v) {
            if (kw::SoundManager::exists())
                kw::SoundManager::instance().setChannelVolume(channel, v);
            else
                channel->setVolume(v);
        },
        toVol);
    platform::Tweener::to(channel, duration, {volume},
                          {.ease = platform::Ease::Linear, .onComplete = std::move(onComplete)});
}

void Ambient::playMenuAmbient(const std::string& ambient, double fadeDuration, double toVol) {
    if (state().channel) return;
    state().sound = qualifiedName(ambient);
    state().channel = kw::SoundManager::instance().PlaySound(view::SoundTable::audio(ambient), 0,
                                                             kw::SoundManager::LOOP_FOREVER, 0, 0, false);
    if (!state().channel) return;
    fade(toVol, fadeDuration);
}

void Ambient::stopMenuAmbient(double fadeDuration, std::function<void()> andDo) {
    auto channel = state().channel;
    if (!channel) return;
    // The captured shared pointer keeps the channel alive for the callback even if the held state
    // is cleared meanwhile; the tween's own accessors have only a raw pointer.
    fade(0, fadeDuration, [channel, andDo = std::move(andDo)] {
        channel->stop();
        // The channel is released before andDo runs, because playMenuAmbient returns at once while
        // one is held. The comparison spares a different channel that has taken its place.
        if (state().channel == channel) state().channel.reset();
        if (andDo) andDo();
    });
}

void Ambient::setVolume(double toVol, double fadeDuration) {
    fade(toVol, fadeDuration);
}

void Ambient::playOrSwitchTo(const std::string& ambient, double fadeDuration, double switchTime) {
    // When the same ambient is already held, the else branch changes nothing, since
    // playMenuAmbient returns early.
    if (state().channel && state().sound != qualifiedName(ambient))
        switchTo(ambient, switchTime);
    else
        playMenuAmbient(ambient, fadeDuration);
}

void Ambient::switchTo(const std::string& newAmbient, double timeTransition) {
    // A timeTransition of 1 gives 0.5 s of fading out, then 1 s of fading in. With nothing held
    // the callback does not run and nothing starts, which is why playOrSwitchTo checks for a
    // channel first.
    stopMenuAmbient(timeTransition / 2,
                    [newAmbient, timeTransition] { playMenuAmbient(newAmbient, timeTransition); });
}

void Ambient::reset() {
    // Tweens are killed first, as they use a raw pointer to the channel that the next line lets
    // go.
    if (state().channel) platform::Tweener::killTweensOf(state().channel.get());
    state() = {};
}

}  // namespace controller
