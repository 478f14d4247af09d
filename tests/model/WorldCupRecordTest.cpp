/*
 * Tests single field player and keeper records built from 0-10 statistics, without going through
 * the squad tables until the last test. Three builder functions fill in the fixed arguments, so a
 * case lists only the figures it is about. The tests follow a record from its statistics to
 * physical values and skill, then through setters, disguised names, clones and saved forms. Club
 * records built from the same figures serve as the reference for skill. Name checks depend on the
 * setting of user(), so the order of steps matters there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ContentFixture.h"
#include "model/GameData.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"
#include "model/WorldCupKeeperData.h"
#include "model/WorldCupPlayerData.h"

using model::WorldCupKeeperData;
using model::WorldCupPlayerData;

namespace {

// A squad row on the 0-10 scale: strength, run, run with the ball, tackle shoot, tackle, control,
// shoot, reaction.
struct Row {
    // Cases fill these by position, in the order in which the constructors take them.
    double strength, run, runOwned, tackleShoot, tackle, control, shoot, reaction;
};

// The fixed arguments are not arbitrary: later tests expect the contracts 3, stamina 90, refill
// 45, tackle chance 8 and lift force 75000 given here.
std::unique_ptr<WorldCupPlayerData> player(const std::string& name, const Row& r, double height = 7) {
    return std::make_unique<WorldCupPlayerData>(
        "", name, height, r.strength, r.run, r.runOwned, r.tackleShoot, r.tackle, r.control, r.shoot, 75000,
        r.reaction, 4, 1000, 3, 90, 45, 8, 8, 6, 0, "player_6", "player_6_portrait", "WhitePlayer",
        "WhiteStandHead", "WhiteStandHead", 0, 0);
}
// Passes the same arguments as player with its default height of 7, so any difference in skill
// comes from the class and not from the input.
std::unique_ptr<model::PlayerData> clubPlayer(const std::string& name, const Row& r) {
    return std::make_unique<model::PlayerData>("", name, 7, r.strength, r.run, r.runOwned, r.tackleShoot,
                                               r.tackle, r.control, r.shoot, 75000, r.reaction, 4, 1000, 3,
                                               90, 45, 8, 8, 6, 0, "player_6", "player_6_portrait",
                                               "WhitePlayer", "WhiteStandHead", "WhiteStandHead", 0, 0);
}
// Takes the keeper's own four figures; the shoot force of 250000 checked later is not an argument
// but is set by the record.
std::unique_ptr<WorldCupKeeperData> keeper(const std::string& name, double dive, double move, double height,
                                           double reaction) {
    return std::make_unique<WorldCupKeeperData>("", name, dive, move, height, reaction, 200, 3, 0, "player_7",
                                                "player_7_portrait", "WhiteGoalKeeper", 527, 230, 0,
                                                "WhiteStandHead", "WhiteStandHead");
}

class WorldCupRecords : public testsupport::ContentTest {};

}  // namespace

TEST_F(WorldCupRecords, SkillsMatchTheSquadSummaries) {
    // Telling rows: the best national field player, a plain Russian row, a Brazilian defender, a
    // zombie defender and the weakest robot.
    struct FieldCase {
        const char* who;
        Row row;
        double skill;
    } field[] = {
        {"Argentina 4", {8, 10, 9.5, 3, 3, 10, 7, 10}, 0.76},
        {"Russia 1", {5, 5, 4.5, 5, 5, 5, 5, 10}, 0.50},
        {"Brazil 8", {8, 7, 6.5, 8, 8, 9, 4, 10}, 0.72},
        {"a zombie defender", {7, 5, 5, 4, 4, 8, 2, 8}, 0.52},
        {"Robotics 1", {3, 2, 10, 5, 7, 5, 4, 5}, 0.40},
    };
    for (const auto& c : field) {
        auto p = player("Name", c.row);
        // Strength, run, tackling, control and shoot count equally, with tackling the mean of its
        // two columns: the zombie defender has (7 + 5 + 4 + 8 + 2) / 50 = 0.52. Run with the ball
        // and reaction do not change these results.
        EXPECT_NEAR(p->skill(), c.skill, 1e-9) << c.who;
        EXPECT_DOUBLE_EQ(p->skill(), clubPlayer("Name", c.row)->skill()) << c.who;
    }
    // Every keeper of the summary: dive, move, height, reaction and skill.
    struct KeeperCase {
        const char* team;
        double dive, move, height, reaction, skill;
    } keepers[] = {
        {"Argentina", 5, 5, 9, 5, 0.50},   {"England", 4, 4, 9, 4, 0.40},  {"Germany", 8, 8, 10, 7, 0.75},
        {"Portugal", 5, 5, 8, 5, 0.50},    {"Mexico", 6, 6, 9, 6, 0.60},   {"Uruguay", 5, 5, 9, 5, 0.50},
        {"Netherlands", 6, 6, 9, 5, 0.55}, {"Russia", 5, 5, 8, 5, 0.50},   {"Belgium", 8, 8, 10, 7, 0.75},
        {"Brazil", 8, 8, 9, 6, 0.70},      {"France", 7, 7, 9, 6, 0.65},   {"Japan", 5, 5, 8, 5, 0.50},
        {"Korea", 5, 5, 8, 5, 0.50},       {"Spain", 6, 6, 9, 7, 0.65},    {"USA", 6, 6, 10, 6, 0.60},
        {"Zombieland", 6, 8, 12, 8, 0.70}, {"Robotics", 7, 9, 7, 8, 0.75},
    };
    for (const auto& k : keepers) {
        auto gk = keeper("Keeper", k.dive, k.move, k.height, k.reaction);
        // Reactions are whole milliseconds, so a skill may miss its two-decimal figure by a little.
        EXPECT_NEAR(gk->skill(), k.skill, 0.006) << k.team;
        EXPECT_EQ(gk->role(), 8u);
        EXPECT_EQ(gk->shootForce(), 250000);
        model::KeeperData club("", "Keeper", k.dive, k.move, k.height, k.reaction, 200, 3, 0, "player_7",
                               "player_7_portrait", "WhiteGoalKeeper", 527, 230, 0, "WhiteStandHead",
                               "WhiteStandHead");
        EXPECT_DOUBLE_EQ(gk->skill(), club.skill()) << k.team;
    }
}

TEST_F(WorldCupRecords, StatisticsMapOntoValuesWithoutClamping) {
    // Run 12 lies outside the 0-10 scale on purpose, and the run with the ball is lower than the
    // plain run, so that the extra speed checked further down is negative.
    auto p = player("Name", {10, 12, 8, 0, 10, 8, 0, 7.5});
    // Speed is 1500 plus 50 for each point, also beyond 10: 1500 + 12 * 50 = 2100. A cap at 10
    // would give 2000.
    EXPECT_DOUBLE_EQ(p->speed(), 2100);
    EXPECT_DOUBLE_EQ(p->runForceOwned(), 1900);
    EXPECT_DOUBLE_EQ(p->strength(), 150);
    EXPECT_DOUBLE_EQ(p->tackleShootForce(), 50000);
    EXPECT_DOUBLE_EQ(p->tackleForce(), 5000);
    EXPECT_DOUBLE_EQ(p->controlBallCoef(), 23);
    // The control force is the coefficient times the run with the ball, not the plain run, so it
    // has to follow whenever either of the two changes.
    EXPECT_DOUBLE_EQ(p->controlBallForce(), 23 * 1900);
    EXPECT_DOUBLE_EQ(p->shootForce(), 210000);
    // Higher statistics mean shorter times: 200 - 7.5 * 20 = 50.
    EXPECT_EQ(p->reactionTime(), 50);
    EXPECT_DOUBLE_EQ(p->shootZForce(), 75000);
    // Values below zero extend the same line: 1500 - 25 = 1475.
    EXPECT_DOUBLE_EQ(player("Name", {5, -0.5, 5, 5, 5, 5, 5, 10})->speed(), 1475);
    EXPECT_EQ(player("Name", {5, 5, 5, 5, 5, 5, 5, 10})->reactionTime(), 0);
    EXPECT_EQ(player("Name", {5, 5, 5, 5, 5, 5, 5, 0})->reactionTime(), 200);
    EXPECT_EQ(keeper("Keeper", 5, 5, 8, 8)->diveReaction(), 74);
    EXPECT_DOUBLE_EQ(keeper("Keeper", 5, 5, 8, 8)->diveForce(), 1200);
    EXPECT_DOUBLE_EQ(keeper("Keeper", 5, 10, 8, 8)->speed(), 1500);
    EXPECT_EQ(WorldCupPlayerData::MAX_PRESSING_TIMEOUT, 1000);
    EXPECT_EQ(WorldCupKeeperData::MIN_REACTION, 60);
    // Both forces lie halfway along their ranges, so their joint statistic is 0.5. setDefense(0.5)
    // below goes the opposite way and has to arrive at the same pair.
    EXPECT_DOUBLE_EQ(WorldCupPlayerData::getDefenseStat(60000, 3500), 0.5);
    EXPECT_DOUBLE_EQ(WorldCupKeeperData::getSpeedStat(1200, 1350), 0.5);

    // The setters take a 0-1 statistic; a new run force keeps the extra speed with the ball.
    p->setRunForce(0.5);
    EXPECT_DOUBLE_EQ(p->speed(), 1750);
    // The difference between the two speeds was 1900 - 2100 = -200 and is carried over: 1750 - 200
    // = 1550.
    EXPECT_DOUBLE_EQ(p->runForceOwned(), 1550);
    p->setControlForce(1);
    // Uses the 1550 left by setRunForce, so this figure depends on the order of the calls.
    EXPECT_DOUBLE_EQ(p->controlBallForce(), 22 * 1550);
    p->setDefense(0.5);
    EXPECT_DOUBLE_EQ(p->tackleForce(), 3500);
    EXPECT_DOUBLE_EQ(p->tackleShootForce(), 60000);
    auto gk = keeper("Keeper", 5, 5, 8, 8);
    gk->setSpeed(1);
    // One call moves both values to the top of their ranges, the dive force as well as the speed.
    EXPECT_DOUBLE_EQ(gk->diveForce(), 1600);
    EXPECT_DOUBLE_EQ(gk->speed(), 1500);
}

TEST_F(WorldCupRecords, NamesAreDisguisedWhileTheSettingIsOn) {
    auto rotated = player("pereira", {5, 5, 5, 5, 5, 5, 5, 10});
    auto again = player("pereira", {5, 5, 5, 5, 5, 5, 5, 10});
    auto hyphen = player("T-800", {5, 5, 5, 5, 5, 5, 5, 10});
    auto oneVowel = player("Kroll", {5, 5, 5, 5, 5, 5, 5, 10});
    // The expectations below need the setting to be on, and this shows that it starts that way.
    EXPECT_TRUE(user().useFakePlayerName());
    // Each vowel takes the place of the one before it and the first goes to the end: e, e, i, a
    // becomes e, i, a, e. The first letter is also made a capital.
    EXPECT_EQ(rotated->name(), "Periare");
    EXPECT_EQ(again->name(), rotated->name());
    EXPECT_EQ(hyphen->name(), "T-800");
    EXPECT_NE(oneVowel->name(), "Kroll");
    // A single vowel cannot be rotated, so another one is drawn. The result is random, and only
    // its length and its difference from the original can be checked.
    EXPECT_EQ(oneVowel->name().size(), 5u);
    EXPECT_EQ(oneVowel->fakeName(), oneVowel->name());

    // The saved form and a clone carry the name as shown now; the clone keeps it afterwards.
    rotated->setId("ned_3");
    EXPECT_EQ(rotated->toObject()["name"], "Periare");
    auto disguised = rotated->clone();
    user().setUseFakePlayerName(false);
    EXPECT_EQ(rotated->name(), "pereira") << "the stored name exactly as passed";
    EXPECT_EQ(disguised->name(), "Periare");
    auto plain = rotated->clone();
    // Unlike the record itself, the clone starts its name with a capital, even when the name is
    // not disguised.
    EXPECT_EQ(plain->name(), "Pereira");
    EXPECT_EQ(plain->id(), "ned_3");
    EXPECT_NE(dynamic_cast<model::PlayerData*>(plain.get()), nullptr);

    // Without a profile every name but a hyphenated one is disguised.
    model::Cache::resetForTests();
    // The setting was switched off above but went away with the profile, so the same record shows
    // its disguise again.
    EXPECT_EQ(rotated->name(), "Periare");
    EXPECT_EQ(hyphen->name(), "T-800");
}

TEST_F(WorldCupRecords, ClonesArePlainRecordsOfTheSameValues) {
    auto p = player("Name", {7, 6, 5.5, 4, 3, 8, 9, 10});
    p->setId("arg_2");
    auto base = p->clone();
    auto* c = dynamic_cast<model::PlayerData*>(base.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->id(), "arg_2");
    // A clone is compared with a small tolerance, because physical values can shift slightly when
    // they are converted to statistics and back.
    EXPECT_NEAR(c->speed(), p->speed(), 1e-6);
    EXPECT_NEAR(c->runForceOwned(), p->runForceOwned(), 1e-6);
    EXPECT_NEAR(c->strength(), p->strength(), 1e-9);
    EXPECT_NEAR(c->tackleShootForce(), p->tackleShootForce(), 1e-6);
    EXPECT_NEAR(c->tackleForce(), p->tackleForce(), 1e-6);
    EXPECT_NEAR(c->controlBallCoef(), p->controlBallCoef(), 1e-9);
    EXPECT_NEAR(c->shootForce(), p->shootForce(), 1e-6);
    EXPECT_EQ(c->stamina(), 90);
    EXPECT_EQ(c->refill(), 45);
    EXPECT_EQ(c->tackleProba(), 8);
    EXPECT_EQ(c->contractsCount(), 3);
    EXPECT_NEAR(c->skill(), p->skill(), 1e-9);
    EXPECT_EQ(p->filter()->id(), "arg_2");
    // Whole milliseconds may come back one lower.
    p->setReactionTime(4);
    // 4 of 200 corresponds to 9.8 on the scale, which has no exact binary form, so the way back
    // can end just below 4 and lose the fraction.
    EXPECT_EQ(dynamic_cast<model::PlayerData&>(*p->clone()).reactionTime(), 3);

    auto gk = keeper("Keeper", 8, 8, 10, 7);
    gk->setId("gerk_1");
    auto kc = gk->clone();
    auto* k = dynamic_cast<model::KeeperData*>(kc.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->id(), "gerk_1");
    EXPECT_NEAR(k->diveForce(), gk->diveForce(), 1e-6);
    EXPECT_NEAR(k->speed(), gk->speed(), 1e-6);
    // Leaves room for the same loss of one millisecond in keepers.
    EXPECT_LE(gk->diveReaction() - k->diveReaction(), 1);
    EXPECT_EQ(k->height(), 10);
}

TEST_F(WorldCupRecords, SavedFormsHoldThePhysicalValues) {
    auto p = player("Name", {7, 6, 5.5, 4, 3, 8, 9, 10});
    auto o = p->toObject();
    for (const char* key :
         {"firstName",      "price",           "name",        "height",        "speed",
          "role",           "contractsCount",  "strength",    "runForceOwned", "tackleShootForce",
          "tackleForce",    "controlBallCoef", "shootForce",  "shootZForce",   "reactionTime",
          "stamina",        "refill",          "tackleProba", "passProba",     "shootProba",
          "pressingTimeout"})
        EXPECT_TRUE(o.contains(key)) << key;
    // Saved values are physical and not statistics: run 6 is stored as 1500 + 6 * 50 = 1800.
    EXPECT_DOUBLE_EQ(o["speed"].get<double>(), 1800);
    // Read back: the control coefficient rebuilds the control force; the lift cap comes from the table.
    p->fromObject({{"controlBallCoef", 25}, {"runForceOwned", 1600}, {"shootZForce", 1}, {"name", "Other"}});
    EXPECT_DOUBLE_EQ(p->controlBallForce(), 25 * 1600);
    EXPECT_DOUBLE_EQ(p->shootZForce(), 75000);
    EXPECT_NE(p->name(), "Other") << "the disguise stays as it was made";

    auto gk = keeper("Keeper", 8, 8, 10, 7);
    auto ko = gk->toObject();
    // Dive force starts at 800 and grows by 80 a point: 800 + 8 * 80 = 1440.
    EXPECT_DOUBLE_EQ(ko["diveForce"].get<double>(), 1440);
    EXPECT_EQ(ko["diveReaction"], 81);
    EXPECT_EQ(ko["role"], 8);
}

TEST_F(WorldCupRecords, OnlyTheAnyRecordLookupFindsThem) {
    auto* any = model::GameData::getBasePlayerById("arg_1");
    ASSERT_NE(any, nullptr);
    EXPECT_NE(dynamic_cast<model::WorldCupBasePlayerData*>(any), nullptr);
    // The narrower lookups must not return these records, even though the general one finds them
    // under the same ids.
    EXPECT_EQ(model::GameData::getPlayerById("arg_1"), nullptr);
    EXPECT_NE(model::GameData::getBasePlayerById("argk_1"), nullptr);
    EXPECT_EQ(model::GameData::getKeeperById("argk_1"), nullptr);
}
