/*
 * Plays background music through the static Ambient interface and steps the virtual clock by
 * frames to check its fades. Starting, switching and stopping share one current channel, and the
 * tests compare its audible volume with the one the sound manager holds for it. Sixty frames make
 * a second, and the tests run a frame or two past a fade's end before expecting its final value.
 */
#include <gtest/gtest.h>

#include "controller/AmbientManager/Ambient.h"
#include "kw/sounds/SoundData.h"
#include "kw/sounds/SoundFixture.h"
#include "platform/display/DisplayFramework.h"
#include "platform/sound/SoundChannel.h"

using controller::Ambient;

namespace {

// Fades are tweens: the display framework's frame step runs them on the virtual clock.
class AmbientTest : public soundtest::SoundApp {
  protected:
    void SetUp() override {
        SoundApp::SetUp();
        platform::DisplayFramework::start();
    }
    // The ambient is dropped while the framework and the sound application it uses are still up.
    void TearDown() override {
        Ambient::reset();
        platform::DisplayFramework::stop();
        SoundApp::TearDown();
    }
    // The value -1 stands for no channel at all, which keeps that case apart from a silent channel
    // at 0.
    double heard() { return Ambient::instance() ? Ambient::instance()->volume() : -1; }
    double aimed() { return sounds().channelVolume(Ambient::instance()); }
};

}  // namespace

TEST_F(AmbientTest, TheMenuThemeFadesInOnceAndASecondStartDoesNothing) {
    Ambient::playMenuAmbient("MainTheme");
    platform::SoundChannel* theme = Ambient::instance();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(Ambient::sound(), "Sounds::MainTheme");
    EXPECT_EQ(theme->volume(), 0);
    EXPECT_EQ(theme->loops(), kw::SoundManager::LOOP_FOREVER);
    // The fade aims at 0.75 over one second, so 30 frames bring it to about 0.375. The 32 further
    // frames below make 62, past the end at 60.
    frames(30);
    EXPECT_NEAR(heard(), 0.375, 0.02) << "half way after half a second";
    Ambient::playMenuAmbient("BonusTheme");
    EXPECT_EQ(Ambient::instance(), theme);
    EXPECT_EQ(Ambient::sound(), "Sounds::MainTheme");
    frames(32);
    EXPECT_DOUBLE_EQ(heard(), 0.75);
    Ambient::setVolume(0.5, 0.5);
    frames(31);
    EXPECT_DOUBLE_EQ(heard(), 0.5);
}

TEST_F(AmbientTest, SwitchingFadesTheOldOutOverHalfTheTimeThenTheNewInOverAllOfIt) {
    Ambient::playMenuAmbient("MainTheme", 0);
    frames(1);
    platform::SoundChannel* main = Ambient::instance();
    ASSERT_NE(main, nullptr);
    // Two seconds give the old theme one second to fade out, 60 frames, and the new one 120 to
    // fade in. The steps of 30 and 31 frames cross the first limit; those of 60 and 61 cross the
    // second.
    Ambient::switchTo("BonusTheme", 2);
    frames(30);
    EXPECT_NEAR(main->volume(), 0.375, 0.02);
    Ambient::playMenuAmbient("TournamentTheme");
    EXPECT_EQ(Ambient::instance(), main) << "held while it fades out";
    frames(31);
    EXPECT_TRUE(main->stopped());
    ASSERT_NE(Ambient::instance(), nullptr);
    EXPECT_NE(Ambient::instance(), main);
    EXPECT_EQ(Ambient::sound(), "Sounds::BonusTheme");
    frames(60);
    EXPECT_NEAR(heard(), 0.375, 0.02) << "one second into a two-second fade";
    frames(61);
    EXPECT_DOUBLE_EQ(heard(), 0.75);
}

TEST_F(AmbientTest, StoppingEndsWithTheChannelStoppedAndKeepsTheName) {
    int done = 0;
    // With nothing playing, the action is dropped and not run later, hence the wait of 90 frames.
    Ambient::stopMenuAmbient(1, [&] { ++done; });
    frames(90);
    EXPECT_EQ(done, 0) << "no ambient, no action";
    Ambient::playMenuAmbient("GingleWinLoop", 3, 0.5);
    platform::SoundChannel* jingle = Ambient::instance();
    Ambient::stopMenuAmbient(1, [&] { ++done; });
    frames(61);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(jingle->stopped());
    EXPECT_EQ(Ambient::instance(), nullptr);
    EXPECT_EQ(Ambient::sound(), "Sounds::GingleWinLoop");
}

TEST_F(AmbientTest, WhileSoundIsMutedTheMusicStaysSilentAndComesBackAtTheVolumeItAimedAt) {
    sounds().MuteSound();
    Ambient::playMenuAmbient("MainTheme");
    frames(70);
    EXPECT_EQ(heard(), 0);
    EXPECT_DOUBLE_EQ(aimed(), 0.75);
    // The aim moves while nothing is heard. On unmuting, 0.3 is there at once, with no frame run
    // in between.
    Ambient::setVolume(0.3, 0.5);
    frames(40);
    EXPECT_EQ(heard(), 0);
    sounds().UnMuteSound();
    EXPECT_DOUBLE_EQ(heard(), 0.3);
    // A fade-out ends with the channel stopped, muted or not.
    sounds().MuteSound();
    platform::SoundChannel* theme = Ambient::instance();
    Ambient::stopMenuAmbient(0.5);
    frames(40);
    EXPECT_TRUE(theme->stopped());
}
