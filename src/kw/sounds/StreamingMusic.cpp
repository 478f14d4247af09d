/*
 * Plays a sound from a URL, holding back a play request that comes before the stream is open.
 * launch() hooks the listeners up first and then hands the sound to SimpleSound. From there the
 * open event drives onOpen(), which starts a waiting play and then tells listeners. play() and
 * stop() share the pending flag with onOpen(), so a stop before opening cancels the wait.
 */
#include "kw/sounds/StreamingMusic.h"

#include <sstream>

#include "kw/warning.h"
#include "platform/sound/Sound.h"
#include "platform/stage/NativeStage.h"

namespace kw {

namespace {
// Seconds since start-up, as a plain decimal number.
std::string elapsedSeconds() {
    std::ostringstream s;
    s << (platform::NativeStage::exists() ? platform::NativeStage::instance().getTimer() / 1000.0 : 0.0);
    return s.str();
}
}  // namespace

StreamingMusic::StreamingMusic(double startTime, std::optional<double> volume, int loops)
    : SimpleSound(std::string(), startTime, loops, volume) {}

StreamingMusic::~StreamingMusic() = default;

void StreamingMusic::launch(const std::string& url) {
    if (disposed()) {
        kw::warning("Attempted to launch disposed streaming music! - " + _url);
        return;
    }
    _url = url;
    if (_opened) return;
    // Reset for each new sound, so that onIoError() judges this stream alone by whether it
    // delivered data.
    _bytesArrived = false;
    auto sound = platform::Sound::fromUrl(url);
    sound->addEventListener(platform::Sound::PROGRESS, [this](platform::Event& e) {
        if (auto* n = e.dataAs<uint64_t>(); n && *n > 0) _bytesArrived = true;
    });
    sound->addEventListener(platform::Sound::OPEN, [this](platform::Event&) { onOpen(); });
    sound->addEventListener(platform::Event::IO_ERROR, [this](platform::Event& e) {
        const auto* text = e.dataAs<std::string>();
        onIoError(text ? *text : std::string());
    });
    setSound(std::move(sound));
}

void StreamingMusic::onOpen() {
    _opened = true;
    if (_pending) {
        // Cleared before playing and before the event goes out, so OPEN listeners already see
        // playPending() as false.
        _pending = false;
        SimpleSound::play(0);
    }
    dispatchEventWith(OPEN);
}

void StreamingMusic::onIoError(const std::string& text) {
    _opened = false;
    // A stream cut off after some data has played is not worth a message.
    if (_bytesArrived) return;
    kw::warning("Unable to load sound -- elastedTime:" + elapsedSeconds() + "sec. -- url[" + _url +
                "]: " + text);
}

std::shared_ptr<platform::SoundChannel> StreamingMusic::play(double position) {
    if (disposed()) {
        kw::warning("Attempted to play disposed streaming music! - " + _url);
        return nullptr;
    }
    if (_opened) return SimpleSound::play(position);
    // Only the wish to play is kept; the null result means no channel exists yet.
    _pending = true;
    return nullptr;
}

void StreamingMusic::stop() {
    SimpleSound::stop();
    // Without this a stream opening later would start despite the stop.
    _pending = false;
}

}  // namespace kw
