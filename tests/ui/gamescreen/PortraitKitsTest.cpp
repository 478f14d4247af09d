// The kit pieces a match registers for a team's portraits follow its first field player.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controller/PlayerSkinner.h"
#include "model/GameData.h"
#include "model/UserTeamData.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/gamescreen/PortraitPanel.h"
#include "view/ViewFixture.h"

namespace {

// Each test starts on the base fixture's view environment, with the symbol library reading art
// from the source tree and the game data loaded.
class PortraitKitsTest : public viewtest::ViewLogicApp {
  protected:
    void SetUp() override {
        viewtest::ViewLogicApp::SetUp();
        platform::SymbolLibrary::setArtDirectory(std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" /
                                                 "art");
        // The game data is static and outlives a single test, so it is initialised only when
        // nothing earlier in the process has done so.
        if (!model::GameData::initialised()) model::GameData::init();
    }
    void TearDown() override {
        platform::SymbolLibrary::setArtDirectory({});
        viewtest::ViewLogicApp::TearDown();
    }
};

TEST_F(PortraitKitsTest, TheFirstFieldPlayerTellsWhetherTheTeamWearsRobotKits) {
    struct Case {
        const char* what;
        std::vector<std::string> ids;  // keeper first
        bool robotKits;
    };
    // The two mixed teams hold the same players with robot_1 and amateur_1 swapped, so only the
    // order of the field players can account for their different results.
    const std::vector<Case> cases = {
        {"robots", {"robotk_1", "robot_1", "robot_2", "robot_3", "robot_4"}, true},
        {"a robot first", {"amateurk_1", "robot_1", "amateur_1", "amateur_2", "amateur_3"}, true},
        {"a robot second", {"amateurk_1", "amateur_1", "robot_1", "amateur_2", "amateur_3"}, false},
        {"no robot", {"amateurk_1", "amateur_1", "amateur_2", "amateur_3", "amateur_4"}, false},
    };
    auto& assets = view::AssetsManager::instance();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::UserTeamData team("side", "4_square", c.ids, {}, {}, {}, {}, {}, {}, nullptr);
        // The assets manager is shared by all the cases, so each team needs its own id: the first
        // gives keys starting with awayside0, the second awayside1, and kits left by one case
        // cannot answer for the next.
        team.setId("side" + std::to_string(n++));
        ASSERT_EQ(team.fieldPlayers().size(), 4u);
        ui::PortraitPanel::registerTeam(team, "away", controller::PlayerSkinner::homeKit(team));
        const std::string k = "away" + team.id();
        for (const char* ending :
             {"_robotportraitShirt", "_robotportraitShort", "_robotkeeperShirt", "_robotkeeperShort"})
            EXPECT_EQ(assets.isRegistered(k + ending), c.robotKits) << ending;
        // The plain pieces must be absent when the robot ones are present, so registering both
        // sets would fail too.
        for (const char* ending : {"_portraitShirt", "_keeperShirt"})
            EXPECT_EQ(assets.isRegistered(k + ending), !c.robotKits) << ending;
        // Portraits are keyed by player id alone, without the team prefix, and are expected
        // whichever kit is worn.
        for (const auto& p : team.players())
            EXPECT_TRUE(assets.isRegistered(p->id() + "_portrait")) << p->id();
    }
}

}  // namespace
