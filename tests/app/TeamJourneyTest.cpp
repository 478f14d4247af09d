#include <gtest/gtest.h>

#include <fstream>

#include "app/Journey.h"
#include "support/HeadlessApp.h"

// Team management as a player goes through it, on the profile a first start wrote: an upgrade of an
// own starter, a hire after swiping to the player's page, an upgrade of the hired player after
// swiping away and back, and an upgrade the coins cannot pay. Each purchase takes exactly the price
// its button showed and raises exactly the row tapped on the page it was on.
TEST(TeamJourney, UpgradesAndAHireTakeThePricesShownFromThePlayersOfTheirPages) {
    testsupport::TempDir dir;
    auto first = journey::game("--headless --frames 60 --data-dir " + dir.path().string());
    ASSERT_EQ(first.status, 0) << first.out;
    auto user = journey::stored(dir.path());
    ASSERT_TRUE(user.is_object());
    const auto before = journey::storedTeam(user);
    ASSERT_EQ(before["all_players"],
              (nlohmann::json{"amateurk_1", "amateur_1", "amateur_2", "amateur_3", "amateur_4"}));
    user["gp"] = 12999;
    user["pp"] = 100;
    user["level"] = 40;
    std::ofstream(dir.path() / "user.json") << nlohmann::json{{"user", user}}.dump();

    auto r = journey::play(dir.path(), "--team-screen contract", 900, "team-contract-input.txt");
    ASSERT_EQ(r.status, 0) << r.out;
    user = journey::stored(dir.path());
    const auto team = journey::storedTeam(user);
    EXPECT_EQ(user["gp"], 12999 - 4000 - 8000) << "Bodo's Shoot, then Plenaz's; his Speed was refused";
    EXPECT_EQ(user["pp"], 100 - 100) << "Plenaz's price";
    EXPECT_EQ(user["player_hired"], 1);
    EXPECT_EQ(team["all_players"],
              (nlohmann::json{"amateurk_1", "pro_2", "amateur_2", "amateur_3", "amateur_4", "amateur_1"}))
        << "Plenaz took Bodo's slot, Bodo sits on the bench";

    // Shoot 2 -> 3 for Bodo, 3 -> 4 for Plenaz (210000 + 100000 x the stat); nothing else moved.
    const auto bodo = journey::playerOf(team, "amateur_1"), plenaz = journey::playerOf(team, "pro_2");
    EXPECT_EQ(bodo["shootForce"], 240000.0);
    EXPECT_EQ(plenaz["shootForce"], 250000.0);
    EXPECT_EQ(plenaz["speed"], 1650.0) << "the refused Speed";
    EXPECT_EQ(bodo["speed"], journey::playerOf(before, "amateur_1")["speed"]);
    for (const char* id : {"amateurk_1", "amateur_2", "amateur_3", "amateur_4"})
        EXPECT_EQ(journey::playerOf(team, id), journey::playerOf(before, id)) << id;
}
