/*
 * Exercises sounds, their channels and the shared mixer, from decoding a file to the completion
 * event. In silent mode playback follows the stage's virtual clock, so tests can count frames
 * exactly. In device mode it runs in real time through an SDL audio driver, so tests step frames
 * until a condition holds or a deadline passes. In both modes completion events are delivered
 * while a frame is stepped, on the thread that steps it. The mixer is one per process, so the
 * fixture shuts it down after each test and a test picks its mode before playing.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/Files.h"
#include "platform/http/HttpClient.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"
#include "support/HeadlessApp.h"

using platform::AudioMode;
using platform::Sound;
using platform::SoundChannel;
using platform::SoundMixer;

namespace {

// A sound of `ms` milliseconds whose left sample is its own frame index (so reads can be located).
std::unique_ptr<Sound> ramp(int ms) {
    // Multiplies before dividing so that whole-number arithmetic loses nothing: 100 ms at 44100
    // frames a second gives 4410 frames.
    size_t frames = static_cast<size_t>(ms) * SoundMixer::RATE / 1000;
    std::vector<float> pcm(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        // Samples are interleaved, left then right. The constant right value makes swapped
        // channels or an odd offset show up at once.
        pcm[2 * i] = static_cast<float>(i);
        pcm[2 * i + 1] = 0.25f;
    }
    return Sound::fromFrames(std::move(pcm), "ramp");
}

// Counts completion events and notes the thread they arrive on. The listener holds a pointer to
// this object, so it has to stay alive and in place for as long as the channel can still complete.
struct Completion {
    int count = 0;
    std::thread::id thread;
    void listen(SoundChannel& ch) {
        ch.addEventListener(SoundChannel::SOUND_COMPLETE, [this](platform::Event&) {
            ++count;
            thread = std::this_thread::get_id();
        });
    }
};

class SoundTest : public testsupport::LogicApp {
  protected:
    // The driver is chosen before anything can open audio. The last argument of setenv is 0, so a
    // driver already set in the environment is kept.
    void SetUp() override {
        // Device tests play through SDL's null driver, never the machine's speakers.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        LogicApp::SetUp();
    }
    void TearDown() override {
        // The mixer goes first, while the app it works with still exists. It also frees the next
        // test to start in another mode.
        SoundMixer::shutdown();
        LogicApp::TearDown();
    }
    // Starts the mixer in the given mode. The default of 32 channels is ample for these tests, and
    // the one about running out of channels passes 2.
    void mixer(AudioMode mode, int channels = 32) {
        platform::SoundOptions o;
        o.mode = mode;
        o.channels = channels;
        SoundMixer::init(o);
    }
    // Device mode plays in real time: frames until `done` or a few seconds.
    template <class F>
    bool framesUntil(F done, int maxMs = 5000) {
        // The limit is measured on the steady clock, so a change of the system time cannot shorten
        // or stretch it. Reaching it returns false, which callers assert on, so a sound that never
        // ends fails the test and does not hang it.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            // Each turn steps the stage, which is where events are delivered, then sleeps briefly
            // so that the audio device or a download can make progress.
            stage().step();
            SDL_Delay(2);
        }
        return true;
    }
};

}  // namespace

// Decodes the file behind each identifier and checks its size, length and loudness, which catches
// files that are missing, empty, silent or clipped.
TEST_F(SoundTest, EveryIdentifierOfTheSoundTableHasAFileThatDecodes) {
    mixer(AudioMode::Silent);
    // Two identifiers share the sound of another one.
    const std::vector<std::pair<std::string, std::string>> aliases = {{"ButtonHit", "ButtonSelect"},
                                                                      {"Swipe", "ButtonSwipe"}};
    const char* table[] = {"MainTheme",      "BonusTheme",     "TournamentTheme", "GingleLose",
                           "GingleWin",      "GingleLoseLoop", "GingleWinLoop",   "ButtonHit",
                           "ButtonBack",     "ButtonSelect",   "ButtonSwipe",     "Shoot",
                           "BounceFloor",    "BounceWall",     "AmbientContinu",  "AmbientContinuZ",
                           "AmbientTense",   "AmbientTenseZ",  "Replay",          "Tackle",
                           "GoalScored",     "GoalScoredZ",    "Whistle",         "WhistleShort",
                           "Swipe",          "LifeUp",         "LifeDown",        "Draw",
                           "Lose",           "Coins",          "StaminaSFX",      "GrabCoin",
                           "GrabStamina",    "GrabGiant",      "GiantEnd",        "GrabFreeze",
                           "FreezeEnd",      "BounceBumper",   "RobotBlock",      "RobotCharge",
                           "RobotDischarge", "RobotTackled",   "RobotShoot",      "TackleZ",
                           "BiteZ"};
    // Guards the table itself: an identifier dropped by accident would otherwise just go untested.
    ASSERT_EQ(std::size(table), 45u);
    for (std::string id : table) {
        // The file normally has the identifier's own name. An alias is replaced by the name it
        // shares, so "Swipe" is looked up as ButtonSwipe.ogg.
        std::string file = id;
        for (auto& [alias, real] : aliases)
            if (id == alias) file = real;
        auto sound = Sound::fromAsset("sounds/" + file + ".ogg");
        SCOPED_TRACE(id);
        EXPECT_GT(sound->bytesTotal(), 0u);
        // Lengths are in milliseconds, so the accepted range is from 40 ms to 20 seconds.
        EXPECT_GT(sound->length(), 40.0);
        EXPECT_LT(sound->length(), 20000.0) << "sounds stay short";
        float peak = 0;
        // The peak is the largest absolute sample of both channels, since a waveform may swing
        // further below zero than above it.
        for (float v : sound->samples()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f) << "audible";
        EXPECT_LE(peak, 1.0f) << "no clipping";
    }
}

// A missing file still gives a Sound object, not null. Callers can hold it and call play(), but
// have to accept a null channel. The file's name goes to the trace.
TEST_F(SoundTest, MissingFileGivesASoundWithoutDataThatNeverPlays) {
    mixer(AudioMode::Silent);
    testsupport::TraceCapture trace;
    auto sound = Sound::fromAsset("sounds/NoSuchSound.ogg");
    EXPECT_EQ(sound->bytesTotal(), 0u);
    EXPECT_EQ(sound->play(), nullptr);
    EXPECT_TRUE(trace.contains("NoSuchSound"));
}

TEST_F(SoundTest, ExtractGivesStereoFramesFromAPosition) {
    mixer(AudioMode::Silent);
    auto sound = ramp(100);  // 4410 frames
    std::vector<float> out;
    // The arguments are the number of frames and the first frame. Ten frames are twenty floats, so
    // out[0] is frame 100 and out[18], the left sample of the last frame, is 109.
    EXPECT_EQ(sound->extract(out, 10, 100), 10u);
    ASSERT_EQ(out.size(), 20u);
    EXPECT_EQ(out[0], 100.0f);
    EXPECT_EQ(out[1], 0.25f);
    EXPECT_EQ(out[18], 109.0f);
    out.clear();
    // The sound has 4410 frames, so from frame 4000 there are 410 left, and that is the count
    // returned although 4096 were asked for.
    EXPECT_EQ(sound->extract(out, 4096, 4000), 410u) << "short at the end";
    EXPECT_EQ(sound->extract(out, 10, 4410), 0u);
    // extract() appends to the vector: 410 stereo frames make 820 floats, and the request starting
    // exactly at the end added nothing.
    EXPECT_EQ(out.size(), 820u);
}

// Silent mode runs on the stage's virtual clock: exactly reproducible.
TEST_F(SoundTest, SilentChannelsFollowTheClockWithOffsetAndLoops) {
    mixer(AudioMode::Silent);
    auto sound = ramp(1000);
    // A loop count of 0 plays once and 3 plays three passes, 180 frames for a one-second sound.
    // Each pass begins at the start offset again: from 750 ms with 2 loops it is 2 x 250 ms = 500
    // ms, or 30 frames.
    struct Case {
        double start;
        int loops;
        int framesToEnd;  // 1/60 s frames
    } cases[] = {{0, 0, 60}, {500, 0, 30}, {0, 3, 180}, {750, 2, 30}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " loops " << c.loops);
        auto ch = sound->play(c.start, c.loops, 0.5);
        ASSERT_NE(ch, nullptr);
        EXPECT_DOUBLE_EQ(ch->volume(), 0.5);
        EXPECT_NEAR(ch->position(), c.start, 1.0);
        Completion done;
        done.listen(*ch);
        // Stops one frame short of the end, then steps two more, so the completion is pinned to
        // within a frame on either side of the expected moment.
        frames(c.framesToEnd - 1);
        EXPECT_EQ(done.count, 0);
        frames(2);
        EXPECT_EQ(done.count, 1);
        EXPECT_TRUE(ch->completed());
        // Further frames must not report the end a second time.
        frames(10);
        EXPECT_EQ(done.count, 1) << "once";
    }
    // INT_MAX serves as endless looping. The 600 frames below are ten seconds, ten passes of this
    // sound, and it must still be playing.
    auto forever = sound->play(0, INT_MAX);
    Completion never;
    never.listen(*forever);
    frames(600);
    EXPECT_EQ(never.count, 0);
    EXPECT_TRUE(forever->playing());
    forever->stop();
    frames(2);
    EXPECT_EQ(never.count, 0) << "a stopped channel never completes";
}

// A generated sound asks its callback for samples as it plays, and a block shorter than the others
// marks the end. The same expectations hold in both modes, including the thread the callback runs
// on.
TEST_F(SoundTest, GeneratedSoundAsksForBlocksUntilAShortOneEndsIt) {
    for (AudioMode mode : {AudioMode::Silent, AudioMode::Device}) {
        SCOPED_TRACE(mode == AudioMode::Silent ? "silent" : "device");
        mixer(mode);
        std::vector<size_t> asked;
        std::thread::id main = std::this_thread::get_id();
        bool offThread = false;
        auto sound = Sound::generated([&](std::vector<float>& block) {
            // The callback touches test state without a lock, which is acceptable only if it runs
            // on the frame thread. This flag shows whether the device's thread ever called it.
            if (std::this_thread::get_id() != main) offThread = true;
            EXPECT_TRUE(block.empty());
            // Four blocks of 4096 frames, then one of 1000. The block arrives empty, and its size
            // in floats is twice the number of frames.
            size_t n = asked.size() < 4 ? 4096 : 1000;
            asked.push_back(n);
            block.assign(n * 2, 0.1f);
        });
        EXPECT_EQ(sound->bytesTotal(), 0u);
        auto ch = sound->play();
        ASSERT_NE(ch, nullptr);
        Completion done;
        done.listen(*ch);
        ASSERT_TRUE(framesUntil([&] { return done.count > 0; }));
        EXPECT_EQ(asked.size(), 5u) << "no block asked after the short one";
        EXPECT_FALSE(offThread);
        EXPECT_EQ(done.thread, main);
        // The final position counts what was really supplied: 4 x 4096 + 1000 = 17384 frames,
        // about 394 ms at 44100 a second.
        EXPECT_NEAR(ch->position(), (4 * 4096 + 1000) * 1000.0 / SoundMixer::RATE, 1.0);
        // Shut down inside the loop so that the next mode starts with a new mixer while this
        // round's variables are still alive.
        SoundMixer::shutdown();
    }
}

// The device finishes sounds on its own schedule, but the event must wait for a frame and arrive
// on the thread that steps it. A channel stopped by the caller sends none.
TEST_F(SoundTest, DeviceCompletionArrivesOnTheFrameThreadNotForStoppedChannels) {
    mixer(AudioMode::Device);
    if (!SoundMixer::instance().hasDevice()) GTEST_SKIP() << "no audio device, not even SDL's dummy driver";
    auto sound = ramp(60);
    auto a = sound->play();
    // Two passes of 60 ms take 120 ms, and the INT_MAX one does not end by itself. The 300 ms
    // sleep below is therefore long enough for the first two and leaves the third playing.
    auto b = sound->play(0, 2);
    auto c = sound->play(0, INT_MAX);
    ASSERT_TRUE(a && b && c);
    Completion da, db, dc;
    da.listen(*a);
    db.listen(*b);
    dc.listen(*c);
    // Completions wait for a frame even when the device finished long ago.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Still zero after the sleep, since no frame has been stepped in the meantime.
    EXPECT_EQ(da.count, 0);
    c->stop();
    ASSERT_TRUE(framesUntil([&] { return da.count && db.count; }));
    EXPECT_EQ(da.thread, std::this_thread::get_id());
    EXPECT_EQ(db.thread, std::this_thread::get_id());
    frames(5);
    EXPECT_EQ(dc.count, 0);
    EXPECT_EQ(da.count, 1);
    // The finished channels and the stopped one have all been given back to the mixer.
    EXPECT_EQ(SoundMixer::instance().playingCount(), 0);
}

TEST_F(SoundTest, DeviceStartsAtTheOffsetAndRunsOutOfChannels) {
    mixer(AudioMode::Device, 2);
    if (!SoundMixer::instance().hasDevice()) GTEST_SKIP() << "no audio device, not even SDL's dummy driver";
    auto sound = ramp(2000);
    // Starting at 1500 of 2000 ms leaves 500 ms to play, so this channel ends well before the one
    // started from the beginning.
    auto a = sound->play(1500);
    ASSERT_NE(a, nullptr);
    EXPECT_GE(a->position(), 1500.0);
    // The device is already running when the position is read, so it may have moved on a little.
    // The margin allows 200 ms for that.
    EXPECT_LT(a->position(), 1700.0);
    auto b = sound->play();
    ASSERT_NE(b, nullptr);
    // With both channels taken, play() returns null and does not cut off a sound that is playing.
    EXPECT_EQ(sound->play(), nullptr) << "both channels busy";
    Completion da;
    da.listen(*a);
    ASSERT_TRUE(framesUntil([&] { return da.count > 0; }, 3000));
    EXPECT_TRUE(b->playing()) << "the offset one ended first";
    EXPECT_NE(sound->play(), nullptr) << "its channel is free again";
    // Volumes outside the range are clamped to 0 and 1, for the mixer and for a single channel
    // alike: 2 becomes 1.0 and -1 becomes 0.0.
    SoundMixer::instance().setVolume(2);
    EXPECT_EQ(SoundMixer::instance().volume(), 1.0);
    b->setVolume(-1);
    EXPECT_EQ(b->volume(), 0.0);
}

// Follows SDL's audio state from nothing, through playback of raw samples, to the first decoded
// file. That decode is what opens audio, and shutdown() has to close it again.
TEST_F(SoundTest, AHeadlessRunOpensNoAudioUntilASoundIsDecoded) {
    // Closing even SDL's null device made every headless exit wait for its audio thread.
    SoundMixer::shutdown();
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // Asking for the instance without an init() call still gives a usable mixer, but it must not
    // open SDL audio as a side effect.
    auto& m = SoundMixer::instance();
    EXPECT_FALSE(m.hasDevice());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(m.driver(), "");
    auto generated = ramp(50);
    ASSERT_NE(generated->play(), nullptr) << "sounds of samples play without a decoder";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    // Decoding a file needs SDL audio to be open, so the driver name becomes available from here
    // on.
    auto whistle = Sound::fromAsset("sounds/Whistle.ogg");
    EXPECT_GT(whistle->length(), 0);
    EXPECT_EQ(m.driver(), "dummy");
    SoundMixer::shutdown();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// With an unusable driver the mixer falls back to silent playback: files decode, channels run and
// completions arrive, and the notice is traced once even though the mixer is started twice.
TEST_F(SoundTest, WithoutAnAudioDeviceTheGameGoesOnSilentlyAndSaysSoOnce) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The notice is given once per process, so an earlier test could have used it up. Clearing the
    // mark makes the count below independent of test order.
    SoundMixer::resetNotice();
    testsupport::TraceCapture trace;
    mixer(AudioMode::Device);
    mixer(AudioMode::Device);
    // The variable is put back before the first check, and removed if it was not set before, so
    // the broken driver name does not reach later tests.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(SoundMixer::instance().hasDevice());
    int notices = 0;
    for (auto& l : trace.lines())
        if (l.find("silently") != std::string::npos) ++notices;
    EXPECT_EQ(notices, 1);
    auto sound = Sound::fromAsset("sounds/Whistle.ogg");
    EXPECT_GT(sound->bytesTotal(), 0u) << "files still decode";
    auto ch = sound->play();
    ASSERT_NE(ch, nullptr);
    Completion done;
    done.listen(*ch);
    // Turns milliseconds into 1/60 s frames, with two spare for the fraction cut off by the cast.
    // A sound of 900 ms gives 54 + 2 = 56 frames.
    frames(static_cast<int>(sound->length() * 60 / 1000) + 2);
    EXPECT_EQ(done.count, 1);
}

// A channel may outlive its sound. Destroying the sound stops the channel, which then counts as
// stopped and not completed, so no event follows.
TEST_F(SoundTest, ASoundDestroyedWhilePlayingStopsItsChannels) {
    mixer(AudioMode::Device);
    auto sound = ramp(1000);
    auto ch = sound->play();
    ASSERT_NE(ch, nullptr);
    Completion done;
    done.listen(*ch);
    sound.reset();
    EXPECT_TRUE(ch->stopped());
    frames(3);
    EXPECT_EQ(done.count, 0);
}

namespace {
// Keeps the load events in the order they arrive, so that one comparison checks order, number and
// kind. Like Completion, it is captured by address and must outlive the loading.
struct LoadEar {
    std::vector<std::string> events;
    std::string error;
    void listen(Sound& s) {
        s.addEventListener(Sound::OPEN, [this](platform::Event&) { events.push_back("open"); });
        s.addEventListener(platform::Event::COMPLETE,
                           [this](platform::Event&) { events.push_back("complete"); });
        s.addEventListener(platform::Event::IO_ERROR, [this](platform::Event& e) {
            events.push_back("ioError");
            // The error event carries its message as a string, copied here because the event is
            // gone after the listener returns.
            error = *e.dataAs<std::string>();
        });
    }
};
}  // namespace

// Loads from files and from a local server through the same call. Success gives open then
// complete, and failure gives a single ioError, whatever went wrong.
TEST_F(SoundTest, SoundsFromAUrlLoadOnALaterFrame) {
    mixer(AudioMode::Silent);
    httplib::Server server;
    // The server's handler refers to this string from another thread, so it has to outlive the
    // server's work. Its size is also the expected bytesTotal() later.
    std::string ogg =
        *platform::Files::readText(platform::Files::applicationDirectory() / "sounds/Whistle.ogg");
    server.Get("/whistle.ogg",
               [&](const httplib::Request&, httplib::Response& res) { res.set_content(ogg, "audio/ogg"); });
    server.Get("/junk.ogg", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("not a sound", "audio/ogg");
    });
    // The system picks a free port, so parallel runs do not collide. The wait below keeps the
    // first request from going out before the server listens.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread serverThread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::string base = "http://127.0.0.1:" + std::to_string(port);

    // Covers a good source of each kind, then an absent file, a reply that arrives but is no
    // sound, and a path the server does not know.
    struct Case {
        std::string url;
        bool plays;
    } cases[] = {{"sounds/Whistle.ogg", true},
                 {base + "/whistle.ogg", true},
                 {"sounds/NoSuchSound.ogg", false},
                 {base + "/junk.ogg", false},
                 {base + "/missing.ogg", false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto sound = Sound::fromUrl(c.url);
        LoadEar ear;
        // Listeners can be attached after fromUrl() because nothing is reported before a later
        // frame. Until then the sound is loading and play() gives null.
        ear.listen(*sound);
        EXPECT_TRUE(sound->loading());
        EXPECT_EQ(sound->play(), nullptr) << "no data yet";
        EXPECT_TRUE(ear.events.empty());
        ASSERT_TRUE(framesUntil([&] { return !sound->loading(); }));
        if (c.plays) {
            EXPECT_EQ(ear.events, (std::vector<std::string>{"open", "complete"}));
            // bytesTotal() is the size of the encoded file, not of the decoded samples.
            EXPECT_EQ(sound->bytesTotal(), ogg.size());
            EXPECT_NEAR(sound->length(), 900, 5);
            EXPECT_NE(sound->play(), nullptr);
        } else {
            // Even the junk reply, which was received in full, sends no "open" first: that event
            // waits until the data has proved to be a sound.
            EXPECT_EQ(ear.events, std::vector<std::string>{"ioError"});
            EXPECT_FALSE(ear.error.empty());
            EXPECT_EQ(sound->bytesTotal(), 0u);
        }
    }
    // Closed before it arrived: nothing is heard.
    auto closed = Sound::fromUrl(base + "/whistle.ogg");
    LoadEar ear;
    ear.listen(*closed);
    // Closed before any frame is stepped. The 30 frames that follow give a late reply time to
    // arrive, and it must raise neither success nor error.
    closed->close();
    frames(30);
    EXPECT_TRUE(ear.events.empty());

    // The client is shut down while the server still answers, then the server is stopped so that
    // its thread can leave the listening loop and be joined. Destroying a thread that was not
    // joined would end the process.
    platform::HttpClient::shutdown();
    server.stop();
    serverThread.join();
}

// A file read again comes from the decoded samples the process kept; one rewritten on the disk is
// decoded anew, and one that goes away is not heard from memory.
TEST_F(SoundTest, AFileDecodedOnceIsDecodedAgainOnlyWhenItChanges) {
    mixer(AudioMode::Silent);
    testsupport::TempDir dir;
    auto file = dir.path() / "s.ogg";
    // Writes another asset over the same path, so a cache that looked at the path alone would
    // return the old sound.
    auto copy = [&](const char* asset) {
        std::filesystem::copy_file(platform::Files::applicationDirectory() / "sounds" / asset, file,
                                   std::filesystem::copy_options::overwrite_existing);
    };
    copy("Whistle.ogg");
    auto first = Sound::fromFile(file);
    auto again = Sound::fromFile(file);
    // Without this check, two failed decodes would compare as equal and the test would pass with
    // nothing decoded.
    ASSERT_GT(first->frameCount(), 0u);
    EXPECT_EQ(again->samples(), first->samples());
    EXPECT_EQ(again->bytesTotal(), first->bytesTotal());

    // The second asset is decoded from its own path for comparison, again checked not to be empty.
    auto other = Sound::fromAsset("sounds/Shoot.ogg");
    ASSERT_GT(other->frameCount(), 0u);
    copy("Shoot.ogg");
    auto changed = Sound::fromFile(file);
    EXPECT_EQ(changed->samples(), other->samples()) << "the new file's sound, not the old one's";

    std::filesystem::remove(file);
    // The samples were decoded moments ago, yet a removed file has to give a sound with no frames,
    // the same as a file that never existed.
    EXPECT_EQ(Sound::fromFile(file)->frameCount(), 0u);
}
