/*
 * Checks how a player's figure in the menus is layered and how its head moves with the idle loop
 * of its body. The fixture picks one ordinary player and, if there is one, a robot from the
 * model's teams and registers their body art. Each test then builds a figure by player and steps
 * frames, so registration has to come first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/BasePlayerData.h"
#include "model/GameData.h"
#include "model/TeamColor.h"
#include "model/TeamData.h"
#include "model/UserTeamData.h"
#include "platform/display/Image.h"
#include "ui/ChromeFixture.h"
#include "ui/manage/PlayerAsset.h"
#include "view/FrameClip.h"

namespace {

using ui::PlayerAsset;

class MenuPlayerFigure : public chrometest::ChromeApp {
  protected:
    void SetUp() override {
        chrometest::ChromeApp::SetUp();
        std::vector<const model::UserTeamData*> teams;
        for (const auto& t : model::TeamData::levelToTeam()) teams.push_back(t.get());
        for (const auto& t : model::TeamData::levelAlternToTeam()) teams.push_back(t.get());
        for (const model::UserTeamData* team : teams)
            for (const auto& p : team->players()) {
                // Empty slots and players without a body class are passed over, as the figure
                // needs a body to draw.
                if (!p || p->bodyClass().empty()) continue;
                bool robot = p->id().find("robot") != std::string::npos;
                if (robot && !robotPlayer) robotPlayer = p.get();
                if (!robot && !player && p->colorBody() < 2) player = p.get();
            }
        // Only the ordinary player is required here; robotPlayer may stay null, so the robot test
        // asserts it for itself.
        ASSERT_NE(player, nullptr);
        loadArt([this] {
            model::TeamColor shirt(1, 0, 0, 0, 0, 0), shorts(0, 0, 1, 0, 0, 0);
            PlayerAsset::registerBody(*player, shirt, shorts);
            // The same two colours swapped, under a suffix, so this kit is registered beside the
            // first as name + "_body_away".
            PlayerAsset::registerBody(*player, shorts, shirt, "_away");
            if (robotPlayer) PlayerAsset::registerBody(*robotPlayer, shirt, shorts);
        });
    }
    // Both pointers are borrowed from the teams held by TeamData; the fixture frees neither.
    const model::BasePlayerData* player = nullptr;
    const model::BasePlayerData* robotPlayer = nullptr;
};

TEST_F(MenuPlayerFigure, TheHeadBobsWithTheBodyOnceTheIdleLoopRuns) {
    auto& assets = view::AssetsManager::instance();
    EXPECT_TRUE(assets.isRegistered(player->name() + "_head"));
    EXPECT_TRUE(assets.isRegistered(player->name() + "_body"));
    EXPECT_TRUE(assets.isRegistered(player->name() + "_body_away")) << "a second kit under its suffix";

    PlayerAsset figure(*player);
    EXPECT_EQ(figure.getChildIndex(figure.head()), 0) << "the body is drawn over the head";
    EXPECT_DOUBLE_EQ(figure.head()->y(), PlayerAsset::HEAD_DOWN_FIRST);
    EXPECT_DOUBLE_EQ(figure.body()->frameRate(), 1.0 / 3);
    wait(2);
    EXPECT_EQ(figure.body()->currentFrame(), 0) << "still until play";

    figure.play(5000);
    figure.play(100);  // cancels the first start
    // Long enough for the delay of 100 ms to pass but far short of 5000, so a clip playing now was
    // started by the second call.
    wait(0.5);
    ASSERT_GT(figure.body()->numFrames(), 1);
    EXPECT_TRUE(figure.body()->isPlaying());
    wait(0.4);
    EXPECT_NE(figure.body()->currentFrame(), 0);
    EXPECT_DOUBLE_EQ(figure.head()->y(), PlayerAsset::HEAD_DOWN_OTHER);
    // The loop starts again after each pass, the head back down on the first frame.
    bool sawRestart = false;
    // The clip has already left frame 0, so the next frame 0 seen is a restart. Stepping one frame
    // at a time catches the head's move on that very frame, and the limit of 3600 frames turns a
    // loop that never restarts into a failure instead of a hang.
    for (int i = 0; i < 60 * 60 && !sawRestart; ++i) {
        frames(1);
        if (figure.body()->currentFrame() == 0) {
            sawRestart = true;
            EXPECT_DOUBLE_EQ(figure.head()->y(), PlayerAsset::HEAD_DOWN_FIRST);
        }
    }
    EXPECT_TRUE(sawRestart);
    auto copy = figure.clone();
    EXPECT_EQ(copy->body()->currentFrame(), 0);
}

TEST_F(MenuPlayerFigure, ARobotsHeadNeverMoves) {
    ASSERT_NE(robotPlayer, nullptr) << "the special worlds have robots";
    PlayerAsset figure(*robotPlayer);
    EXPECT_TRUE(figure.robot());
    EXPECT_EQ(figure.getChildIndex(figure.body()), 0) << "the head is drawn over the body";
    figure.play(0);
    // The head is checked after every frame, since a bob that came and went would be missed by a
    // single check at the end.
    for (int i = 0; i < 120; ++i) {
        frames(1);
        EXPECT_DOUBLE_EQ(figure.head()->y(), 0);
    }
}

}  // namespace
