/*
 * Plays sounds, music, streams and batches through kw::SoundManager and checks the channel
 * volumes, the entries it still tracks, and its warnings and exceptions. The tests reach the
 * manager through sounds(), and time moves when they call frames(n), at about 60 frames to the
 * second; completions, delayed starts and the opening of a stream wait for that. PlaySound and
 * PlayMusic take the volume as fourth argument and a delay in seconds as fifth. The manager is a
 * single shared instance, so a test that needs other constants disposes it and builds a new one,
 * and a loop over cases has to undo its mutes and clear its sounds before the next case.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "kw/sounds/AbstractSoundConstants.h"
#include "kw/sounds/SimpleSound.h"
#include "kw/sounds/SoundBatch.h"
#include "kw/sounds/SoundData.h"
#include "kw/sounds/SoundFactory.h"
#include "kw/sounds/SoundFixture.h"
#include "kw/sounds/StreamingMusic.h"
#include "platform/sound/SoundChannel.h"
#include "view/ViewFixture.h"

using kw::SoundManager;
using platform::SoundChannel;
using soundtest::ramp;

namespace {

class SoundManagerTest : public soundtest::SoundApp {};

// The field order counts: the expected rows below and volumesOf both fill this struct by position.
struct Volumes {
    double sound, music, stream, batch, mixer;
};

// The first four values come from the channels themselves, so they show what is heard, not the
// volume a muted sound will come back to. The mixer's volume is a master value kept apart from
// them.
Volumes volumesOf(SoundChannel& sound, SoundChannel& music, SoundChannel& stream, SoundChannel& batch) {
    return {sound.volume(), music.volume(), stream.volume(), batch.volume(),
            platform::SoundMixer::instance().volume()};
}

class HalfVolume : public kw::AbstractSoundConstants {
  public:
    // The key is the class name that ramp() gives a sound when no name is passed, so the factor
    // applies to ramp(1000) but not to ramp(100, "A").
    HalfVolume() { volume["Ramp"] = 0.5; }
};

}  // namespace

// The sound switch governs plain sounds and the batch, the music switch governs music and streams.
// The mixer drops to 0 once both are off and returns to 1 as soon as either comes back, while the
// kinds still muted stay at 0 through their own channels: after "both, sound back" the row is 0.4,
// 0, 0, 0.3 with the mixer at 1.
TEST_F(SoundManagerTest, MuteSwitchesReachEveryKindInTurnAndTheMixerOnlyWhenBothAreOff) {
    using Call = void (SoundManager::*)();
    struct Case {
        const char* name;
        std::vector<Call> calls;
        Volumes expected;
    } cases[] = {
        {"nothing", {}, {0.4, 0.6, 1, 0.3, 1}},
        {"sound", {&SoundManager::MuteSound}, {0, 0.6, 1, 0, 1}},
        {"music", {&SoundManager::muteMusic}, {0.4, 0, 0, 0.3, 1}},
        {"both", {&SoundManager::MuteSound, &SoundManager::muteMusic}, {0, 0, 0, 0, 0}},
        {"both, sound back",
         {&SoundManager::MuteSound, &SoundManager::muteMusic, &SoundManager::UnMuteSound},
         {0.4, 0, 0, 0.3, 1}},
        {"both, music back",
         {&SoundManager::MuteSound, &SoundManager::muteMusic, &SoundManager::unMuteMusic},
         {0, 0.6, 1, 0, 1}},
        {"sound off and on", {&SoundManager::MuteSound, &SoundManager::UnMuteSound}, {0.4, 0.6, 1, 0.3, 1}},
    };
    // These outlive the whole loop because the manager is given plain pointers to them. No frames
    // run inside the loop, so none of the channels can complete between the mute calls and the
    // reading of the volumes.
    auto sound = ramp(5000), music = ramp(5000), stream = ramp(5000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = sounds().PlaySound(sound.get(), 0, 0, 0.4);
        auto m = sounds().PlayMusic(music.get(), 0, 0, 0.6);
        // A registered embed has its channel straight after the play call, whereas a stream named
        // by a URL has to open first and would give a null channel here.
        sounds().registerEmbed("embed", stream.get());
        sounds().playStreamingMusic("embed");
        auto st = sounds().streamEntry("embed")->channel();
        // Made anew for each case, since the batch takes ownership of the clip.
        auto clip = std::make_unique<kw::SimpleSound>(ramp(5000), 0, 0, 0.3);
        sounds().appendSoundToBatch(std::move(clip));
        sounds().playSoundsBatch();
        auto b = sounds().batch()->playing()->channel();
        ASSERT_TRUE(s && m && st && b);
        for (Call call : c.calls) (sounds().*call)();
        Volumes v = volumesOf(*s, *m, *st, *b);
        EXPECT_DOUBLE_EQ(v.sound, c.expected.sound);
        EXPECT_DOUBLE_EQ(v.music, c.expected.music);
        EXPECT_DOUBLE_EQ(v.stream, c.expected.stream);
        EXPECT_DOUBLE_EQ(v.batch, c.expected.batch);
        EXPECT_DOUBLE_EQ(v.mixer, c.expected.mixer);
        // Both switches are turned back on even where a case left them on, so that the next row
        // starts from full volume with nothing tracked.
        sounds().UnMuteSound();
        sounds().unMuteMusic();
        sounds().clear();
        sounds().clearStreamingMusic();
    }
}

// The manager keeps the wanted volume apart from the one set on the channel. Muting puts 0 on the
// channel, and unmuting restores the wanted value, also for a sound that never had a chance to be
// heard at it.
TEST_F(SoundManagerTest, ASoundStartedWhileMutedIsSilentAndComesUpToItsOwnVolume) {
    auto sound = ramp(2000);
    sounds().MuteSound();
    auto ch = sounds().PlaySound(sound.get(), 0, 0, 0.4);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->volume(), 0);
    sounds().UnMuteSound();
    EXPECT_DOUBLE_EQ(ch->volume(), 0.4) << "its own volume, not 1";
    // A fade while muted moves the volume it comes back to, not what is heard.
    sounds().MuteSound();
    sounds().setChannelVolume(ch.get(), 0.7);
    EXPECT_EQ(ch->volume(), 0);
    // channelVolume() answers with the wanted volume, which is why it differs from ch->volume()
    // during the mute.
    EXPECT_DOUBLE_EQ(sounds().channelVolume(ch.get()), 0.7);
    sounds().UnMuteSound();
    EXPECT_DOUBLE_EQ(ch->volume(), 0.7);
}

// The lengths are chosen so that the sounds end in another order than they started: first, third,
// second. When the third ends it is the last of two entries, so removing the oldest entry, or one
// at a remembered index, would take out the wrong one.
TEST_F(SoundManagerTest, EachCompletionTakesOutExactlyItsOwnEntry) {
    auto first = ramp(100), second = ramp(500), third = ramp(300);
    auto a = sounds().PlaySound(first.get());
    auto b = sounds().PlaySound(second.get());
    auto c = sounds().PlaySound(third.get());
    // Reads the manager's list afresh at each call and compares channel addresses, so both the
    // members and their order are checked.
    auto tracked = [&] {
        std::vector<SoundChannel*> out;
        for (const auto& e : sounds().sounds()) out.push_back(e->channel().get());
        return out;
    };
    ASSERT_EQ(tracked(), (std::vector<SoundChannel*>{a.get(), b.get(), c.get()}));
    // Eight frames are about 133 ms, which leaves a margin past the 100 ms sound. The later steps
    // add up to 20 frames (333 ms) and 32 frames (533 ms).
    frames(8);  // 100 ms
    EXPECT_EQ(tracked(), (std::vector<SoundChannel*>{b.get(), c.get()}));
    frames(12);  // 300 ms
    EXPECT_EQ(tracked(), (std::vector<SoundChannel*>{b.get()}));
    frames(12);  // 500 ms
    EXPECT_TRUE(tracked().empty());
    EXPECT_TRUE(a->completed() && b->completed() && c->completed());
}

// Entries leave the list on completion, and stop() does not complete a channel. Whoever stops a
// looping channel directly therefore leaves its entry behind until clear().
TEST_F(SoundManagerTest, AStoppedLoopStaysTrackedUntilClear) {
    auto sound = ramp(200);
    auto loop = sounds().PlaySound(sound.get(), 0, SoundManager::LOOP_FOREVER, 0.4);
    // Two seconds, ten times the length of the sound, so the loop has gone round many times.
    frames(120);
    EXPECT_TRUE(loop->playing());
    loop->stop();
    frames(30);
    ASSERT_EQ(sounds().sounds().size(), 1u) << "a stopped channel never completes";
    // Unmuting goes over the tracked entries, the stopped one included; it may restore a volume
    // but must not start the channel again.
    sounds().MuteSound();
    sounds().UnMuteSound();
    EXPECT_FALSE(loop->playing());
    sounds().clear();
    EXPECT_TRUE(sounds().sounds().empty());
}

TEST_F(SoundManagerTest, DelayedStartsPlayOnceLaterAsTheirKindAndClearCancelsForgottenOnes) {
    auto sound = ramp(100);
    // With a delay there is no channel to return yet, so null here means "later", not "failed";
    // pendingDelay() tells the two apart.
    EXPECT_EQ(sounds().PlaySound(sound.get(), 0, 0, 1, 2), nullptr);
    EXPECT_NE(sounds().pendingDelay(), 0u);
    // This second delayed call has the shorter delay, one second against two, so the music is due
    // first although it was asked for last.
    EXPECT_EQ(sounds().PlayMusic(sound.get(), 0, 0, 0.5, 1), nullptr);
    // One frame short of the second, then two more to step over it. The sound's own two seconds
    // end during the 60 frames that follow, about frame 120 of 121, so its 100 ms are still
    // running when it is counted.
    frames(59);
    EXPECT_TRUE(sounds().musics().empty());
    frames(2);
    ASSERT_EQ(sounds().musics().size(), 1u) << "a delayed music starts as music";
    EXPECT_DOUBLE_EQ(sounds().musics()[0]->volume(), 0.5);
    EXPECT_TRUE(sounds().sounds().empty());
    frames(60);
    EXPECT_EQ(sounds().sounds().size(), 1u);
    frames(180);
    EXPECT_TRUE(sounds().sounds().empty()) << "played once";

    // A play forgets the pending start without stopping its timer; clear cancels both.
    sounds().PlaySound(sound.get(), 0, 0, 1, 1);
    sounds().PlaySound(sound.get(), 0, 0, 1, 1);
    sounds().PlaySound(sound.get());
    // pendingDelay() holds just the latest start, while pendingDelayedStarts() counts the timers
    // still running. The immediate play resets the first to 0 and leaves the second at 2.
    EXPECT_EQ(sounds().pendingDelay(), 0u);
    EXPECT_EQ(sounds().pendingDelayedStarts(), 2u);
    sounds().clear();
    EXPECT_EQ(sounds().pendingDelayedStarts(), 0u);
    frames(90);
    EXPECT_TRUE(sounds().sounds().empty());

    // Disposing the manager cancels them too: the timer must not reach a manager that is gone.
    sounds().PlaySound(sound.get(), 0, 0, 1, 0.5);
    sounds().dispose();
    frames(60);
    // Asked through the static exists(), because instance() throws once the manager is disposed.
    EXPECT_FALSE(SoundManager::exists());
}

// A sound can be named by a string, a class definition or an existing object. A name or class has
// to be registered first, and the application's classes are registered when the sound table is
// first built. Null, an empty SoundObject and an unknown name give a null channel rather than an
// exception.
TEST_F(SoundManagerTest, SoundsByNameClassOrObjectAndWhatPlaysNothing) {
    EXPECT_EQ(sounds().PlaySound("NoSuchSound"), nullptr);
    EXPECT_EQ(sounds().PlaySound(nullptr), nullptr);
    EXPECT_EQ(sounds().PlaySound(kw::SoundObject()), nullptr);
    EXPECT_EQ(SoundManager::GetSoundClass("Whistle"), nullptr)
        << "the application's classes come with the table";
    view::SoundTable::instance();
    // The lookup goes by the simple name, "Whistle", though the definition carries the qualified
    // one, "Sounds::Whistle".
    const kw::ClassDefinition* whistle = SoundManager::GetSoundClass("Whistle");
    ASSERT_NE(whistle, nullptr);
    EXPECT_EQ(whistle->qualifiedName, "Sounds::Whistle");
    EXPECT_EQ(whistle->simpleName(), "Whistle");
    auto byName = sounds().PlaySound("Whistle");
    auto byClass = sounds().PlaySound(whistle);
    auto byObject = sounds().PlaySound(view::SoundTable::audio("Whistle"));
    ASSERT_TRUE(byName && byClass && byObject);
    EXPECT_NE(byName->sound(), byObject->sound()) << "a name makes a sound of its own";
    EXPECT_EQ(byObject->sound(), view::SoundTable::audio("Whistle"));
    // A sound without data never plays.
    auto empty = platform::Sound::fromFrames({}, "Empty");
    EXPECT_EQ(sounds().PlaySoundInstance(empty.get()), nullptr);
    // Three entries for the three plays that gave a channel: the refused plays leave nothing
    // behind in the list.
    EXPECT_EQ(sounds().sounds().size(), 3u);
}

// An identifier and the class of its sound need not agree. "ButtonHit" has an object of its own,
// but that object is of the class "ButtonSelect" and has as many frames; "Swipe" is read from the
// file of ButtonSwipe. Code that goes by class name cannot tell such a pair apart.
TEST_F(SoundManagerTest, TheSoundTableHoldsTwoSoundsOfAnotherClass) {
    const auto& ids = view::SoundTable::identifiers();
    ASSERT_EQ(ids.size(), 45u);
    EXPECT_EQ(ids.front(), "MainTheme");
    EXPECT_EQ(ids.back(), "BiteZ");
    auto* hit = view::SoundTable::audio("ButtonHit");
    auto* select = view::SoundTable::audio("ButtonSelect");
    ASSERT_TRUE(hit && select);
    EXPECT_NE(hit, select);
    EXPECT_EQ(SoundManager::simpleNameOf(*hit), "ButtonSelect");
    EXPECT_EQ(hit->frameCount(), select->frameCount());
    EXPECT_EQ(view::SoundTable::fileOf("Swipe"), "sounds/ButtonSwipe.ogg");
    EXPECT_EQ(view::SoundTable::audio("NoSuchSound"), nullptr);
    EXPECT_EQ(view::SoundTable::audio("ButtonHit"), hit) << "one object per identifier";
    view::SoundTable::resetForTests();
    EXPECT_EQ(SoundManager::GetSoundClass("Whistle"), nullptr)
        << "the application's classes go with the table";
}

// The factor is looked up by the sound's class name at play time: PlaySound turns 0.8 into 0.8 ×
// 0.5 = 0.4, while PlaySoundInstance and PlaySoundWithPitch pass 0.8 through.
TEST_F(SoundManagerTest, TheVolumeTableScalesByClassNameButNotInstancesOrPitch) {
    sounds().dispose();
    // The volume table is handed over when the manager is built, hence the dispose() before it.
    SoundManager::build(std::make_unique<HalfVolume>());
    auto sound = ramp(1000);
    EXPECT_DOUBLE_EQ(sounds().PlaySound(sound.get(), 0, 0, 0.8)->volume(), 0.4);
    EXPECT_DOUBLE_EQ(sounds().PlaySoundInstance(sound.get(), 0, 0, 0.8)->volume(), 0.8);
    EXPECT_DOUBLE_EQ(sounds().PlaySoundWithPitch(sound.get(), 0, 0, 0, 0.8)->volume(), 0.8);
    // A simple sound takes the factor again at every play.
    kw::SimpleSound simple(ramp(1000), 0, 0, 1.0);
    simple.play();
    simple.play();
    // Each play multiplies the stored volume in place: 1.0 × 0.5 × 0.5 = 0.25. Replaying the same
    // SimpleSound makes it quieter every time its class has a factor below 1.
    EXPECT_DOUBLE_EQ(*simple.transform(), 0.25);
}

// The expected picks fit a list b, c, a, a indexed by r × 3 rounded to the nearest: 0.16 gives
// 0.48 and picks b, 0.17 gives 0.51 and picks c, 0.5 gives 1.5 and picks the first a. The ends of
// the list get half a share, so b comes up in 1/6 of the draws, c in 1/3 and the default a in 1/2.
TEST_F(SoundManagerTest, AVariantIsPickedFromACopyWithTheDefaultMoreOften) {
    auto a = ramp(100, "A"), b = ramp(100, "B"), c = ramp(100, "C");
    std::vector<kw::SoundObject> rest = {b.get(), c.get()};
    struct Case {
        double r;
        platform::Sound* played;
    } cases[] = {{0.0, b.get()}, {0.16, b.get()}, {0.17, c.get()}, {0.49, c.get()},
                 {0.5, a.get()}, {0.83, a.get()}, {0.84, a.get()}, {0.99, a.get()}};
    for (auto c : cases) {
        SCOPED_TRACE(c.r);
        // The value is copied into the closure, since the random source stays installed after this
        // pass of the loop has ended.
        kw::Random::setSource([r = c.r] { return r; });
        auto ch = sounds().PlaySoundVariant(a.get(), rest);
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->sound(), c.played);
    }
    EXPECT_EQ(rest.size(), 2u) << "the caller's list is not grown";
}

// The pitch is in semitones, so 12 doubles the rate and −12 halves it. A block reads as many
// source frames as the rate calls for and interpolates between neighbours; frame floor(k × rate) +
// 1 must have been read too, which is where the "− 2" below comes from.
TEST_F(SoundManagerTest, PitchShiftResamplesBlockByBlockAndEnds) {
    auto source = ramp(1000);  // 44100 frames
    auto& factory = kw::SoundFactory::instance();
    // Written: frames k × rate while floor(k × rate) ≤ read − 2. The rate of −12 is a hair under
    // 0.5, so one more frame fits than an exact half would give.
    struct Case {
        double pitch;
        // For −12, k = 4094 decides: an exact half would give 2047, past the limit of 2046, but a
        // hair under it floors to 2046 and still fits, making 4095 frames. For 12 the last one is
        // k = 4095, at source frame 8190.
        size_t read, written;
    } cases[] = {{0, 4096, 4095}, {12, 8192, 4096}, {-12, 2048, 4095}};
    for (auto c : cases) {
        SCOPED_TRACE(c.pitch);
        auto shifted = factory.create(source.get(), c.pitch);
        std::vector<float> block;
        EXPECT_FALSE(factory.fill(block));
        EXPECT_EQ(factory.position(), c.read);
        // Two interleaved floats a frame: the left channel holds the frame index, the right one
        // its negative.
        ASSERT_EQ(block.size(), 2 * c.written);
        // Linear between source frames: the left channel is the frame index.
        for (size_t k : {size_t(0), size_t(1), size_t(7), c.written - 1}) {
            EXPECT_NEAR(block[2 * k], k * factory.rate(), 1e-2);
            EXPECT_NEAR(block[2 * k + 1], -(k * factory.rate()), 1e-2);
        }
    }
    // A shifted sound plays through the manager and ends when the source runs out.
    auto ch = sounds().PlaySoundWithPitch(source.get(), 12);
    ASSERT_NE(ch, nullptr);
    EXPECT_TRUE(ch->sound()->isGenerated());
    frames(40);  // half a second: the source, read twice as fast, is used up
    EXPECT_TRUE(ch->completed());
    EXPECT_TRUE(sounds().sounds().empty());
    // Stopping a shifted sound's stream ends it.
    auto held = sounds().PlaySoundWithPitch(source.get(), -12);
    factory.stopStream(held->sound());
    frames(10);
    // At half speed the second of sound would last two, so ten frames are enough only because the
    // stream was stopped. Unlike stop() on a channel, stopStream() leads to completion.
    EXPECT_TRUE(held->completed());
}

// The entry for a URL keeps the stream, its latest channel and the position to resume from.
// Pausing drops the channel and keeps the position; stopping drops both but leaves the entry;
// clearStreamingMusic() removes the entry itself.
TEST_F(SoundManagerTest, AStreamPlaysOnceOpenedAndOnceUnlessAskedForASecondChannel) {
    const std::string url = "sounds/Whistle.ogg";
    sounds().playStreamingMusic(url);
    kw::StreamingMusic* music = sounds().getStreamingMusic(url);
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->validUrl());
    EXPECT_EQ(sounds().streamEntry(url)->channel(), nullptr) << "held until it opens";
    frames(2);
    EXPECT_TRUE(music->validUrl());
    auto first = sounds().streamEntry(url)->channel();
    ASSERT_NE(first, nullptr);
    sounds().playStreamingMusic(url);
    EXPECT_EQ(sounds().streamEntry(url)->channel(), first);
    // The false asks for a further channel even though one is playing. The entry then follows the
    // new channel, so pause and stop below act on that one.
    sounds().playStreamingMusic(url, false);
    auto second = sounds().streamEntry(url)->channel();
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->playing()) << "the first goes on";
    sounds().muteMusic();
    EXPECT_EQ(second->volume(), 0);
    // Lets the stream advance a little, so that the position kept by the pause is above 0.
    frames(6);
    sounds().pauseStreamMusic(url);
    EXPECT_EQ(sounds().streamEntry(url)->channel(), nullptr);
    EXPECT_GT(sounds().streamEntry(url)->position(), 0);
    sounds().resumeStreamMusic(url);
    ASSERT_NE(sounds().streamEntry(url)->channel(), nullptr);
    // Resuming makes a new channel, which has to take on the mute that is still in force.
    EXPECT_EQ(sounds().streamEntry(url)->channel()->volume(), 0) << "resumed muted";
    sounds().stopStreamingMusic(url);
    EXPECT_EQ(sounds().streamEntry(url)->channel(), nullptr);
    EXPECT_EQ(sounds().streamEntry(url)->position(), kw::SoundData::NO_POSITION);
    sounds().clearStreamingMusic();
    EXPECT_EQ(sounds().getStreamingMusic(url), nullptr);
}

TEST_F(SoundManagerTest, AStreamThatCannotLoadWarnsAndStaysNotOpened) {
    viewtest::WarningLog warnings;
    sounds().playStreamingMusic("sounds/NoSuchMusic.ogg");
    frames(3);
    ASSERT_EQ(warnings.messages.size(), 1u);
    // The message contains the elapsed time, which varies, so the text before and after it is
    // checked instead. rfind with position 0 tests for a prefix.
    EXPECT_EQ(warnings.messages[0].rfind("Unable to load sound -- elastedTime:", 0), 0u);
    EXPECT_NE(warnings.messages[0].find("sec. -- url[sounds/NoSuchMusic.ogg]: "), std::string::npos);
    EXPECT_FALSE(sounds().getStreamingMusic("sounds/NoSuchMusic.ogg")->validUrl());
    sounds().playStreamingMusic("");
    // An empty URL creates no entry, whereas the failed one above keeps its entry with an invalid
    // URL.
    EXPECT_EQ(sounds().streamEntry(""), nullptr);
    kw::StreamingMusic gone;
    gone.dispose();
    EXPECT_EQ(gone.play(), nullptr);
    EXPECT_EQ(warnings.messages.back(), "Attempted to play disposed streaming music! - ");
}

TEST_F(SoundManagerTest, ABatchPlaysOneAfterAnotherAndStoppingStartsANewOne) {
    sounds().appendSoundToBatch(std::make_unique<kw::SimpleSound>(ramp(100, "One")));
    sounds().appendSoundToBatch(std::make_unique<kw::SimpleSound>(ramp(100, "Two")));
    sounds().appendSoundToBatch(nullptr);  // skipped with a warning
    sounds().playSoundsBatch();
    // Asks for batch() anew at each call, because stopping replaces the manager's batch object.
    auto name = [&] {
        return kw::SoundManager::simpleNameOf(*sounds().batch()->playing()->simpleSound()->sound());
    };
    EXPECT_EQ(name(), "One");
    frames(8);
    EXPECT_EQ(name(), "Two");
    auto playing = sounds().batch()->playing()->channel();
    sounds().appendSoundToBatch(std::make_unique<kw::SimpleSound>(ramp(100, "Three")));
    sounds().stopSoundsBatch();
    EXPECT_TRUE(playing->stopped()) << "the old batch's sound stops at once";
    // "Three" was still waiting when the batch was stopped and goes with it, so "Four" is alone in
    // the new queue.
    sounds().appendSoundToBatch(std::make_unique<kw::SimpleSound>(ramp(100, "Four")));
    EXPECT_EQ(sounds().batch()->queued(), 1u) << "queued on the new batch";
    kw::SoundBatch used;
    used.stop();
    // A batch is good for one run: once stopped it refuses to play, which is why the manager moves
    // on to a new one.
    EXPECT_THROW(used.play(), std::logic_error);
}

TEST_F(SoundManagerTest, MisuseThrowsWithItsMessage) {
    sounds().dispose();
    try {
        SoundManager::instance();
        // Reached only if nothing was thrown. FAIL() records the failure and returns from the
        // test; it does not land in the catch below.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "_instance hasn't been built, call build function before accessing instance getter");
    }
    // Null constants are accepted; what instance() insists on is that build() has been called.
    SoundManager::build(nullptr);
    EXPECT_NO_THROW(SoundManager::instance());
    try {
        // The cast picks the constructor that takes a sound, which a bare nullptr would not
        // settle.
        kw::SoundData data(static_cast<platform::Sound*>(nullptr));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Attempting to store sound data which is not sound!");
    }
    kw::ClassDefinition one{"Sounds::One", {}, {}}, other{"Sounds::Other", {}, {}};
    kw::Classes::registerClass("Sounds.One", &one);
    // Registering the same definition again is harmless, since it is compared by address. Another
    // definition under a taken name throws, and the message ends with the qualified name of the
    // one already there, "Sounds::One", not of the newcomer.
    EXPECT_NO_THROW(kw::Classes::registerClass("Sounds.One", &one));
    try {
        kw::Classes::registerClass("Sounds.One", &other);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "class already registered:Sounds.One:Sounds::One");
    }
}
