/*
 * Gives sound tests a recognisable test signal and a fixture that starts the app, a silent mixer
 * and the sound manager in that order. Teardown disposes the manager while the mixer is still
 * running, then clears the shared state.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kw/sounds/Classes.h"
#include "kw/sounds/SoundManager.h"
#include "kw/utils/Random.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundMixer.h"
#include "platform/tween/Tweener.h"
#include "support/HeadlessApp.h"
#include "view/SoundTable.h"

namespace soundtest {

// A sound of `ms` milliseconds whose left sample is its own frame index.
inline std::unique_ptr<platform::Sound> ramp(int ms, const std::string& name = "Ramp") {
    // Multiplying before dividing keeps lengths under a second from becoming zero.
    size_t frames = static_cast<size_t>(ms) * platform::SoundMixer::RATE / 1000;
    std::vector<float> pcm(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        pcm[2 * i] = static_cast<float>(i);
        // The right channel is the negated index, so swapped channels would show.
        pcm[2 * i + 1] = -static_cast<float>(i);
    }
    return platform::Sound::fromFrames(std::move(pcm), name);
}

// The sound manager over a silent mixer on the stage's virtual clock: completions come exactly.
class SoundApp : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        LogicApp::SetUp();
        platform::SoundOptions o;
        o.mode = platform::AudioMode::Silent;
        platform::SoundMixer::init(o);
        kw::SoundManager::build(nullptr);
    }
    void TearDown() override {
        // A test may have disposed of the manager itself, so its existence is checked first.
        if (kw::SoundManager::exists()) kw::SoundManager::instance().dispose();
        platform::Tweener::reset();
        kw::Random::setSource(nullptr);
        kw::Classes::resetForTests();
        view::SoundTable::resetForTests();
        platform::SoundMixer::shutdown();
        LogicApp::TearDown();
    }
    kw::SoundManager& sounds() { return kw::SoundManager::instance(); }
};

}  // namespace soundtest
