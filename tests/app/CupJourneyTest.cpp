#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Journey.h"
#include "model/PlayerData.h"
#include "model/WorldCupRow.h"
#include "support/HeadlessApp.h"

namespace {
constexpr int BRAZIL = 9;  // by its place in the table

// A cup with Brazil drawn into slot 0 and every round before `round` won by it 1-0, the other ties
// going to the even slot.
void cupAt(model::UserSession& user, int round) {
    user.setLevel(10);
    user.popuplateWorldCupTeams();
    user.setWorldCupSelectedTeam(BRAZIL);
    auto& rounds = user.currentCupOpponents();
    for (auto& r : rounds) r.clear();
    for (int team : {BRAZIL, 0, 1, 2, 3, 4, 5, 6})
        rounds[0].push_back(model::WorldCupRow::create(team, 0, 0));
    for (int r = 1; r <= round; ++r)
        for (size_t s = 0; s < rounds[static_cast<size_t>(r - 1)].size(); s += 2)
            rounds[static_cast<size_t>(r)].push_back(
                model::WorldCupRow::create(rounds[static_cast<size_t>(r - 1)][s].teamIndex(), 1, 0));
}
}  // namespace

// The cup team's contracts from a tie's "my team": the keeper's Reaction (level 6, 60000 coins) on
// the first page, then the next page's Shoot at 7 (40000 coins), which the career's limit of 7 does
// not stop here. Each raise lands on the player of its page and costs the price on its button.
TEST(CupJourney, TheCupTeamsContractsRaiseThePlayersOfTheirPagesForThePricesShown) {
    testsupport::TempDir dir;
    journey::writeProfile(dir.path(), [](model::UserSession& user) {
        cupAt(user, 0);
        user.incrementGp(100000);
        dynamic_cast<model::PlayerData&>(*user.myWorldCupTeam()->players()[1]).setShootForce(0.7);
    });
    const auto before = journey::stored(dir.path())["world_cup_teams"][BRAZIL]["custom_players"];
    ASSERT_EQ(before[0]["diveReaction"], 88) << "reaction level 6";
    ASSERT_EQ(before[1]["shootForce"], 280000.0) << "shoot level 7";

    auto r = journey::play(dir.path(), "--world-cup-demo", 800, "cup-contract-input.txt");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto user = journey::stored(dir.path());
    const auto players = user["world_cup_teams"][BRAZIL]["custom_players"];
    EXPECT_EQ(user["gp"], 100000 - 60000 - 40000);
    EXPECT_EQ(players[0]["diveReaction"], 81) << "130 - 70 x 0.7";
    EXPECT_EQ(players[1]["shootForce"], 290000.0);
    for (size_t i = 2; i < players.size(); ++i) EXPECT_EQ(players[i], before[i]) << i;
    EXPECT_EQ(players[0]["speed"], before[0]["speed"]);
    EXPECT_EQ(players[1]["speed"], before[1]["speed"]);
    EXPECT_TRUE(user["world_cup_opponents"][1].empty()) << "the tie was not played";
}
