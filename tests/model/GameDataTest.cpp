/*
 * Pins the game's static tables: id lookups, rosters, the hiring catalogue, prices, multipliers
 * and random cash rewards. The fixture prepares the content before each test, so records already
 * have their ids, made of a base name and a position counted from 1. Lookups return pointers to
 * the shared records, which lets the tests compare addresses as well as values. Changing the order
 * or length of a roster shifts ids and catalogue positions, and several tests here will fail
 * together.
 */
#include <gtest/gtest.h>

#include "kw/utils/Random.h"

#include <set>

#include "ContentFixture.h"
#include "model/GameData.h"
#include "model/WorldCupPlayersData.h"

using model::GameData;

class GameDataTables : public testsupport::ContentTest {};

TEST_F(GameDataTables, IdLookupsResolveOnlyWellFormedIds) {
    // Ids count from 1, so pro_8 is the last of eight rows and must be the very record the roster
    // owns.
    EXPECT_EQ(GameData::getBasePlayerById("pro_8"), GameData::pro_players().back().get());
    EXPECT_EQ(GameData::getBasePlayerById("prok_1"), GameData::pro_keepers()[0].get());
    EXPECT_EQ(GameData::getBasePlayerById("stark_1"), GameData::star_keepers()[0].get());
    EXPECT_EQ(GameData::getBasePlayerById("rbk_1")->id(), "rbk_1");
    EXPECT_EQ(GameData::getBasePlayerById("rb_11")->id(), "rb_11");
    // Covers positions outside the roster (0 and 9), a base with no such row, missing or extra
    // parts, signs, decimals, blanks and a number too large to hold. All give null instead of
    // throwing.
    for (const char* bad : {"pro_9", "pro_0", "itak_1", "pro", "pro_", "_1", "pro_1_1", "nobody_1", "pro_1x",
                            "pro_-1", "pro_1.5", "pro_ 1", "pro_99999999999999999999", ""})
        EXPECT_EQ(GameData::getBasePlayerById(bad), nullptr) << bad;
    // Field players and keepers have separate lookups that return null for the other kind;
    // getBasePlayerById() finds both.
    EXPECT_EQ(GameData::getPlayerById("prok_1"), nullptr);
    EXPECT_EQ(GameData::getPlayerById("arg_1"), nullptr);  // a world-cup record is not a club player
    EXPECT_NE(GameData::getBasePlayerById("arg_1"), nullptr);
    EXPECT_EQ(GameData::getKeeperById("pro_1"), nullptr);
    EXPECT_NE(GameData::getKeeperById("robotk_2"), nullptr);
}

TEST_F(GameDataTables, EveryRecordHasAUniqueIdAndASecondInitFails) {
    std::set<std::string> ids;
    size_t count = 0;
    for (const auto* map : {&GameData::baseIdToPlayers(), &GameData::baseIdToKeepers()})
        for (const auto& [base, records] : *map)
            for (size_t i = 0; i < records.size(); ++i) {
                // The id must agree with the base and the place in the list: index 0 of "pro" is
                // "pro_1".
                EXPECT_EQ(records[i]->id(), base + "_" + std::to_string(i + 1));
                ids.insert(records[i]->id());
                ++count;
            }
    // The set drops duplicates, so equal sizes prove that no id occurs twice.
    EXPECT_EQ(ids.size(), count);
    EXPECT_EQ(GameData::baseIdToPlayers().size(), 23u);
    EXPECT_EQ(GameData::baseIdToKeepers().size(), 22u);
    // The fixture has already built the tables, so a further init() must throw instead of
    // numbering the records again.
    EXPECT_THROW(GameData::init(), std::logic_error);
}

TEST_F(GameDataTables, RosterCountsAndCatalogueOrder) {
    EXPECT_EQ(GameData::amateur_players().size(), 12u);
    EXPECT_EQ(GameData::pro_players().size(), 8u);
    EXPECT_EQ(GameData::star_players().size(), 10u);
    EXPECT_EQ(GameData::zombie_players().size(), 11u);
    EXPECT_EQ(GameData::robot_players().size(), 22u);
    const auto& c = GameData::contractPlayers();
    ASSERT_EQ(c.size(), 20u);
    EXPECT_EQ(c.front()->id(), "pro_1");
    // Catalogue order is 8 pros at 0 to 7, 10 stars at 8 to 17, then one pro keeper and one star
    // keeper, 20 in all.
    EXPECT_EQ(c[8]->id(), "star_1");
    EXPECT_EQ(c[18]->id(), "prok_1");
    EXPECT_EQ(c.back()->id(), "stark_1");
    const auto& all = GameData::allPlayers();
    ASSERT_EQ(all.size(), 23u);
    EXPECT_EQ(all[0]->id(), "amateur_1");
    EXPECT_EQ(all[1]->id(), "amateur_2");
    EXPECT_EQ(all[2]->id(), "amateur_3");
    // Three amateurs precede the 20 contract players, 23 in all, and the entries are the same
    // objects, not copies.
    EXPECT_EQ(all[3], c[0]);
    auto clone = GameData::getBasePlayerById("star_2")->clone();
    // The clone has another address, so the index cannot come from comparing pointers. star_2
    // follows 8 pros and star_1, hence 9.
    EXPECT_EQ(GameData::contractPlayerIndex(*clone), 9);
    EXPECT_FALSE(GameData::isContractPlayer(*GameData::getBasePlayerById("amateur_1")));
    for (const auto* p : c) {
        EXPECT_EQ(p->contractsCount(), 3);
        EXPECT_FALSE(p->firstName().empty());
        EXPECT_EQ(p->portraitClass(), p->playerClass() + "_portrait");
        EXPECT_TRUE(model::PlayerAssetsData::exists(p->playerClass())) << p->playerClass();
    }
}

TEST_F(GameDataTables, TableRowsKeepTheirValues) {
    auto* star4 = GameData::getPlayerById("star_4");
    EXPECT_EQ(star4->headClass(), star4->headName());  // the match registers the head under its own name
    EXPECT_EQ(star4->price(), 1140);
    EXPECT_EQ(star4->unlockLevel(), 11);
    EXPECT_EQ(star4->unlockPosX(), 55);
    auto* a5 = GameData::getPlayerById("amateur_5");
    EXPECT_EQ(a5->runForceOwned(), 1350);
    EXPECT_EQ(a5->reactionTime(), 180);
    auto* zk = GameData::getKeeperById("zombiek_1");
    EXPECT_EQ(zk->name(), "Golem");
    EXPECT_EQ(zk->unlockLevel(), 50);
    for (const auto& row : GameData::amateur_players()) {
        EXPECT_TRUE(row->firstName().empty());
        EXPECT_EQ(row->colorBody(), row->playerClass() == "player_5" ? 1u : 0u);
    }
    EXPECT_EQ(GameData::robot_players()[10]->playerClass(), "robot01");
    EXPECT_EQ(GameData::robot_players()[6]->playerClass(), "robot02");
    EXPECT_EQ(GameData::robot_players()[15]->unlockLevel(), 40);
}

TEST_F(GameDataTables, RobotNamesAreDistinctCodesAndOnlyRobotsAreRobotic) {
    const auto& names = GameData::robot();
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 22u);
    int withDigit = 0;
    for (const auto& n : names) {
        // A name is two or three characters, a dash and two more, so its length is the dash
        // position plus 3: with the dash at 2, five characters.
        size_t dash = n.find('-');
        ASSERT_NE(dash, std::string::npos) << n;
        EXPECT_TRUE(dash == 2 || dash == 3) << n;
        EXPECT_EQ(n.size(), dash + 3) << n;
        // The cast matters because isdigit is undefined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(n[1]))) ++withDigit;
    }
    EXPECT_EQ(withDigit, 2);
    for (const auto& r : GameData::robot_players()) EXPECT_TRUE(r->robotic());
    for (int i = 1; i <= 11; ++i)
        EXPECT_TRUE(GameData::getBasePlayerById("rb_" + std::to_string(i))->robotic());
    // Robot keepers are not robotic, unlike the robot field players, so the flag cannot be taken
    // from the team.
    for (const char* id : {"robotk_1", "robotk_2", "rbk_1", "zombie_1", "zmb_3", "star_1"})
        EXPECT_FALSE(GameData::getBasePlayerById(id)->robotic()) << id;
}

TEST_F(GameDataTables, PricesAndMultipliers) {
    EXPECT_EQ(GameData::speed_skill_prices()[9], 200000);
    EXPECT_EQ(GameData::defense_skill_prices()[0], 1500);
    EXPECT_EQ(GameData::gk_reaction_skill_prices()[5], 48000);
    const auto& m = GameData::gp_reward_multipliers();
    ASSERT_EQ(m.size(), 40u);
    EXPECT_EQ(m[0], 2);
    // Doubles are compared exactly here and for 13.7, so multipliers computed by adding up steps
    // could fail in the last bit.
    EXPECT_EQ(m[1], 2.3);
    EXPECT_EQ(m[39], 13.7);
}

TEST_F(GameDataTables, EndOfStepCashAndStatBonus) {
    struct Case {
        int level, objective;
        // The rows fit 1 + 6 for each full band of ten levels before this one + 2 per objective,
        // with a spread of five values. Level 40, objective 2: 1 + 18 + 4 = 23, up to 27. Level 41
        // pays nothing, and level 0 pays as level 1 does.
        unsigned lowest, highest;
    } cases[] = {{10, 2, 5, 9}, {11, 0, 7, 11}, {1, 0, 1, 5}, {40, 2, 23, 27}, {41, 0, 0, 0}, {0, 0, 1, 5}};
    for (const auto& c : cases) {
        kw::Random::setSource([] { return 0.0; });
        EXPECT_EQ(GameData::getEndStepPPReward(c.level, c.objective), c.lowest) << c.level;
        // Just under 1, the top of the random range, so it must give the highest amount and not
        // one above it.
        kw::Random::setSource([] { return 0.999999; });
        EXPECT_EQ(GameData::getEndStepPPReward(c.level, c.objective), c.highest) << c.level;
    }
    // Back to the default generator, both for the loop below and for later tests.
    kw::Random::setSource(nullptr);
    for (int i = 0; i < 200; ++i) {
        unsigned v = GameData::getEndStepPPReward(10, 2);
        EXPECT_GE(v, 5u);
        EXPECT_LE(v, 9u);
    }
    struct Bonus {
        // The bonus grows by one for each band of ten levels: 10 gives 1, 11 gives 2. Past level
        // 40 it is 0.
        int level, bonus;
    } bonuses[] = {{1, 1}, {10, 1}, {11, 2}, {20, 2}, {30, 3}, {40, 4}, {41, 0}};
    for (const auto& b : bonuses) EXPECT_EQ(GameData::getPpStatBonus(b.level), b.bonus) << b.level;
}

TEST_F(GameDataTables, RowsCarryTheirTableValues) {
    auto* p = GameData::getPlayerById("pro_4");
    // Some figures are read through this structure and others through the record's own accessors;
    // together they pin the whole row, so a column shifted in the table shows up here.
    const auto& v = p->values();
    // Role 2 is the bit that FormationRoles labels "Defender".
    EXPECT_EQ(p->role(), 2u);
    EXPECT_EQ(p->height(), 8);
    EXPECT_EQ(v.strength, 135);
    EXPECT_EQ(p->speed(), 1750);
    EXPECT_EQ(v.runForceOwned, 1725);
    EXPECT_EQ(v.tackleShootForce, 62000);
    EXPECT_EQ(v.tackleForce, 3800);
    EXPECT_EQ(v.controlBallCoef, 24.5);
    EXPECT_EQ(v.shootForce, 230000);
    EXPECT_EQ(v.reactionTime, 60);
    EXPECT_EQ(v.stamina, 90);
    EXPECT_EQ(v.refill, 30);
    EXPECT_EQ(v.tackleProba, 4);
    EXPECT_EQ(v.passProba, 4);
    EXPECT_EQ(v.shootProba, 2);
    EXPECT_EQ(v.pressingTimeout, 1200);
    EXPECT_EQ(p->playerClass(), "player_druvel");
    EXPECT_EQ(p->headName(), "TalvoHead");
    EXPECT_EQ(p->colorBody(), 1u);
    // The last of the 22 robots, so a row lost or inserted earlier in the roster would be noticed.
    auto* r = GameData::getPlayerById("robot_22");
    EXPECT_EQ(r->values().pressingTimeout, 5);
    EXPECT_EQ(r->values().shootForce, 290000);
    // Keepers carry dive figures of their own, so one keeper row is pinned separately.
    auto* k = GameData::getKeeperById("prok_1");
    EXPECT_EQ(k->diveForce(), 1360);
    EXPECT_EQ(k->speed(), 1410);
    EXPECT_EQ(k->diveReaction(), 102);
    EXPECT_EQ(k->price(), 200);
    EXPECT_EQ(k->unlockLevel(), 4);
}
