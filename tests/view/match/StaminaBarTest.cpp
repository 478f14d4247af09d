/*
 * Feeds the stamina gauge one player update by update and checks its level, its colours, its glint
 * and the sprint sound. The player's ballImpulse decides whether an update drains the gauge or
 * fills it. Recording fakes stand in for sound and drawing, so played sounds can be counted by
 * name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/ShootController.h"
#include "gameplay/ViewFactory.h"
#include "platform/display/Image.h"
#include "support/engine/ControlsApp.h"
#include "support/engine/EngineFakes.h"
#include "view/match/MatchArt.h"
#include "view/match/StaminaBar.h"

namespace {

// The gauge with its art loaded, fed a field player who sprints or not.
class StaminaBarTest : public enginetest::ControlsApp {
  protected:
    void SetUp() override {
        ControlsApp::SetUp();
        // The boosters are registered before the art is loaded, and the bar is built after both.
        view::MatchArt::registerBoosters();
        loadArt();
        sounds = std::make_unique<enginetest::RecordingSounds>();
        draws = std::make_unique<enginetest::RecordingDraws>();
        record = enginetest::fieldRecord();
        player = std::make_unique<gameplay::FieldPlayer>(
            0, gameplay::ViewFactory::fieldFigure(*record, false), gameplay::ViewFactory::playerShadow(),
            nullptr, nullptr, *record);
        player->remoteControlled = false;
        bar = std::make_unique<view::StaminaBar>();
    }
    void TearDown() override {
        // The bar goes before the player, whose pointer it was given in its updates.
        bar.reset();
        player->dispose();
        player.reset();
        draws.reset();
        sounds.reset();
        ControlsApp::TearDown();
    }
    void updates(int n, bool sprint) {
        // An impulse of 2 counts as sprinting and 1 as not.
        player->ballImpulse = sprint ? 2 : 1;
        for (int i = 0; i < n; ++i) bar->update(player.get());
    }
    int sprintSounds() const {
        int n = 0;
        // rfind with position 0 matches at the start only, so this is a prefix test.
        for (const auto& s : sounds->played) n += s.rfind("StaminaSFX", 0) == 0;
        return n;
    }

    std::unique_ptr<enginetest::RecordingSounds> sounds;
    std::unique_ptr<enginetest::RecordingDraws> draws;
    std::unique_ptr<model::PlayerData> record;
    std::unique_ptr<gameplay::FieldPlayer> player;
    std::unique_ptr<view::StaminaBar> bar;
};

TEST_F(StaminaBarTest, SprintEmptiesItIn134UpdatesAndRestFillsItSlowly) {
    uint32_t own = bar->item()->color();
    updates(1, false);  // the gauge reads the player of its previous update
    // The count is exact on both sides: something is left after 133 sprinting updates and nothing
    // after 134.
    updates(133, true);
    EXPECT_GT(bar->ratio, 0);
    EXPECT_EQ(bar->item()->color(), own);
    updates(1, true);
    EXPECT_EQ(bar->ratio, 0) << "empty in the 134th update";
    EXPECT_EQ(bar->item()->color(), view::StaminaBar::EMPTY_TINT);
    // A single resting update from 0 shows exactly one FILL step and is still low enough for the
    // dark fill.
    updates(1, false);
    EXPECT_NEAR(bar->ratio, view::StaminaBar::FILL, 1e-12);
    EXPECT_TRUE(bar->dark()->visible()) << "the low band shows the dark fill";
    EXPECT_FALSE(bar->normal()->visible());
    int toFull = static_cast<int>(std::ceil(1 / view::StaminaBar::FILL));
    // The gauge already holds one FILL, so these updates would carry it past 1; the exact result
    // shows that it stops there.
    updates(toFull, false);
    EXPECT_EQ(bar->ratio, 1);
    EXPECT_EQ(bar->item()->color(), own) << "the warning band gave the icon its tint back";
    // A stamina token fills it at once from any level.
    updates(60, true);
    bar->refill();
    EXPECT_EQ(bar->ratio, 1);
    EXPECT_TRUE(bar->normal()->visible());
}

TEST_F(StaminaBarTest, TheSprintSoundPlaysOncePerSprintAndNotForANewlyShownPlayer) {
    updates(9, true);
    EXPECT_EQ(sprintSounds(), 0) << "never in the first 9 updates of a new player";
    // The sprint was already running, so the sound is only held back and comes in the tenth
    // update.
    updates(1, true);
    EXPECT_EQ(sprintSounds(), 1);
    updates(20, true);
    EXPECT_EQ(sprintSounds(), 1) << "once a sprint";
    // One update without sprinting is enough to end the sprint, and the next one counts as new.
    updates(1, false);
    updates(1, true);
    EXPECT_EQ(sprintSounds(), 2);
}

TEST_F(StaminaBarTest, TheGlintSweepsTheWarningBandOnce) {
    math::Vector2D q(55, 100);
    player->ballImpulse = 1;
    std::vector<double> shown;
    for (int i = 0; i < 10; ++i) {
        // The position is read before the update and the visibility after it, so each entry is the
        // place the glint had going into that update. It moves 7 at a time from 0 to 35, and the
        // last four of the ten updates add nothing.
        double x = bar->lite()->x();
        bar->update(player.get(), &q);
        if (bar->lite()->visible()) shown.push_back(x);
    }
    EXPECT_EQ(shown, (std::vector<double>{0, 7, 14, 21, 28, 35}));
}

}  // namespace
