/*
 * Builds a full match whose lower team is a network team wired to an on-screen pad, then holds a
 * finger on that pad and reads what the team's fake AI recorded. The fixture runs the match for 30
 * frames before the test body starts. The same body runs once per team class, chosen by the
 * boolean parameter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "network/HostControlGui.h"
#include "network/HostTeam.h"
#include "network/RemoteTeam.h"
#include "support/engine/ControlsApp.h"
#include "support/engine/FakeTeamAI.h"
#include "support/engine/TeamMatch.h"

namespace {

// A network side at the bottom, pressed through the real pad: its field players press, its keeper
// stays home.
class NetworkSidePressTest : public enginetest::ControlsApp, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        ControlsApp::SetUp();
        gui = dstage().addChild(
            std::make_unique<network::HostControlGui>(1, [] { return std::string("right"); }));
        gui->active = true;
        enginetest::SideSetup up, down;
        up.ai = &upAI;
        down.ai = &downAI;
        // The callback builds the lower team in place of a default one, so both classes get the
        // same pad, formation and AI.
        match = std::make_unique<enginetest::TeamMatch>(
            *driver, 5, up, down,
            [this](gameplay::Ground& g, physic::CollisionChecker& c,
                   const std::vector<const model::PlayerData*>& r, const model::KeeperData& k,
                   const enginetest::SideSetup& s) -> std::unique_ptr<gameplay::Team> {
                if (GetParam())
                    return std::make_unique<network::RemoteTeam>(gameplay::Team::DOWN_FIELD, g, "player", 4,
                                                                 c, s.formation, r, k, *gui, s.ai);
                return std::make_unique<network::HostTeam>(gameplay::Team::DOWN_FIELD, g, "player", 4, c,
                                                           s.formation, r, k, *gui, s.ai);
            });
        match->play();
        frames(30);
    }
    void TearDown() override {
        // The team was built with a reference to the pad, so the match goes first, while the pad
        // still exists.
        match.reset();
        gui->removeFromParent(true);
        ControlsApp::TearDown();
    }
    enginetest::FakeTeamAI upAI, downAI;
    network::HostControlGui* gui = nullptr;
    std::unique_ptr<enginetest::TeamMatch> match;
};

}  // namespace

TEST_P(NetworkSidePressTest, TheKeeperDoesNotPressWithItsSide) {
    auto& side = static_cast<gameplay::WiredTeam&>(*match->down);
    // An opponent holds the ball 20 units from his own position (y 1500 against 1520), which gives
    // the lower side someone to press.
    gameplay::FieldPlayer& theirs = *match->up->players()[1];
    theirs.init(685, 1500);
    match->ball->reset();
    match->ball->translate(685, 1520);
    match->ball->setBallController(&theirs);
    frames(1);
    down(1, 700, 300);
    move(1, 705, 300);
    ASSERT_TRUE(side.pressure());
    // Entries from before the press are dropped, so a match below comes from these 40 frames, with
    // the finger still down.
    downAI.log.clear();
    frames(40);
    bool pressed = false;
    for (const auto& l : downAI.log) pressed = pressed || l.find(".press") != std::string::npos;
    EXPECT_TRUE(pressed) << "the field players press";
    EXPECT_FALSE(downAI.keepers[0]->pressFlag) << "the keeper stays";
    up(1, 705, 300);
    // For false, the HostTeam must have a selected player; for true, the RemoteTeam must have
    // none.
    EXPECT_EQ(side.userPl() == nullptr, GetParam()) << "only the own side has a selected player";
}

INSTANTIATE_TEST_SUITE_P(OwnAndPeerSide, NetworkSidePressTest, testing::Values(false, true));
