/*
 * Checks player and keeper records: how stats from 0 to 10 become physical values, how upgrades
 * change those values, how an id and name are kept, and how a record is saved and loaded. Upgrade
 * setters take a fraction from 0 to 1, while the constructors take stats. Saving tests work on
 * clones made with filter(), which leaves the shared content tables unchanged. The last test
 * covers the invented names.
 */
#include <gtest/gtest.h>

#include "kw/utils/Random.h"

#include "ContentFixture.h"
#include "model/GameData.h"
#include "model/KeeperData.h"
#include "model/PayloadReport.h"
#include "model/PlayerData.h"

using model::KeeperData;
using model::PlayerData;

namespace {
// One stat fills nearly the whole record. A negative reaction or runOwned means "use stat", so
// those two cannot be given a negative value of their own.
PlayerData fieldPlayer(double stat, double reaction = -1, double runOwned = -1) {
    return PlayerData("", "korvane", 7, stat, stat, runOwned < 0 ? stat : runOwned, stat, stat, stat, stat,
                      75000, reaction < 0 ? stat : reaction, 4, 0, 0, 80, 20, 1, 2, 3, 2800, "player_1",
                      "player_1_portrait", "WhitePlayer", "WhiteStandHead", "WhiteStandHead", 0, 0);
}
// Only the dive, move and reaction stats vary; the rest are fixed, so differences between keepers
// come from these three.
KeeperData keeper(double dive, double move, double reaction) {
    return KeeperData("", "holdo", dive, move, 9, reaction, 0, 0, 0, "player_3", "player_3_portrait",
                      "WhiteGoalKeeper", 0, 0, 1, "TalvoHead", "TalvoHead");
}
}  // namespace

TEST(PlayerRecords, StatsMapOntoPhysicalValues) {
    PlayerData top = fieldPlayer(10), bottom = fieldPlayer(0);
    // Values run in a straight line between the two ends: speed goes from 1500 at 0 to 2000 at 10,
    // 50 for each point, which gives 1450 at -1. Nothing is clamped. The ball control coefficient
    // and the reaction time fall as the stat rises.
    EXPECT_EQ(top.speed(), 2000);
    EXPECT_EQ(top.controlBallCoef(), 22);
    EXPECT_EQ(top.reactionTime(), 0);
    EXPECT_EQ(top.shootForce(), 310000);
    EXPECT_EQ(top.strength(), 150);
    EXPECT_EQ(bottom.speed(), 1500);
    EXPECT_EQ(bottom.controlBallCoef(), 27);
    EXPECT_EQ(bottom.reactionTime(), 200);
    EXPECT_EQ(bottom.tackleForce(), 2000);
    EXPECT_EQ(fieldPlayer(-1).speed(), 1450);  // extrapolates below the range
    EXPECT_DOUBLE_EQ(top.skill(), 1.0);
    EXPECT_DOUBLE_EQ(bottom.skill(), 0.0);
}

TEST(PlayerRecords, WholeMillisecondFieldsTruncateTowardZero) {
    struct Case {
        double stat;
        int ms;
    } field[] = {{8, 39}, {5.5, 89}, {9, 19}, {10, 0}, {0, 200}, {5, 100}};
    for (const auto& c : field) EXPECT_EQ(fieldPlayer(5, c.stat).reactionTime(), c.ms) << c.stat;
    // Keepers lose 7 ms a point from 130, so 8.5 gives 70.5, which is cut to 70.
    struct Case keepers[] = {{5, 95}, {8.5, 70}, {10, 60}, {0, 130}};
    for (const auto& c : keepers) EXPECT_EQ(keeper(5, 5, c.stat).diveReaction(), c.ms) << c.stat;
}

TEST(PlayerRecords, UpgradesKeepRunForceGapAndControlForceFollows) {
    // A run stat of 8 gives 1900 and the owned run force of 7.5 gives 1875, a gap of 25.
    PlayerData p = fieldPlayer(8, 5, 7.5);
    EXPECT_EQ(p.speed(), 1900);
    EXPECT_EQ(p.runForceOwned(), 1875);
    // 0.9 of the range gives 1500 + 450 = 1950. The owned force moves along to 1925 and keeps the
    // gap of 25.
    p.setRunForce(0.9);
    EXPECT_EQ(p.speed(), 1950);
    EXPECT_EQ(p.runForceOwned(), 1925);
    // The control force is the coefficient times the owned run force, so either upgrade has to
    // recompute it.
    EXPECT_DOUBLE_EQ(p.controlBallForce(), p.controlBallCoef() * 1925);
    p.setControlForce(1.0);
    EXPECT_EQ(p.controlBallCoef(), 22);
    EXPECT_DOUBLE_EQ(p.controlBallForce(), 22 * 1925);
    p.setDefense(0.5);
    EXPECT_EQ(p.tackleForce(), 3500);
    EXPECT_EQ(p.tackleShootForce(), 60000);

    KeeperData k = keeper(5, 5, 5);
    // For a keeper this setter raises the dive force to the top of its range, which is why the
    // skill below counts it as 1.0.
    k.setSpeed(1.0);
    EXPECT_EQ(k.diveForce(), 1600);
    EXPECT_EQ(k.speed(), 1500);
    EXPECT_EQ(k.shootForce(), 250000);
    EXPECT_EQ(k.role(), 8u);
    // 130 - 0.85 * 70 is 70.5 and is stored as 70. The skill is worked back from that stored 70
    // ms, not from the 0.85 given.
    k.setDiveReaction(0.85);
    EXPECT_EQ(k.diveReaction(), 70);
    // Only dive force and reaction count for a keeper.
    EXPECT_DOUBLE_EQ(k.skill(), (1.0 + KeeperData::getReactionStat(70)) / 2);
}

TEST(PlayerRecords, IdIsGivenOnceAndClonesCarryIt) {
    PlayerData p = fieldPlayer(5);
    p.setReactionTime(40);
    // The record starts with an empty id, so this first call is accepted; the next one must throw
    // and leave the id as it is.
    p.setId("amateur_99");
    EXPECT_THROW(
        {
            try {
                p.setId("amateur_98");
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "data id can't be set twice");
                throw;
            }
        },
        std::logic_error);
    EXPECT_EQ(p.id(), "amateur_99");
    auto c = p.filter();
    EXPECT_EQ(c->id(), "amateur_99");
    EXPECT_EQ(c->reactionTime(), 40);
    // A clone takes over the id as already given, so it cannot be renamed either.
    EXPECT_THROW(c->setId("x_1"), std::logic_error);
}

TEST(PlayerRecords, NameIsCapitalisedAndSavedSo) {
    PlayerData p = fieldPlayer(5);
    EXPECT_EQ(p.name(), "Korvane");
    EXPECT_EQ(p.toObject()["name"], "Korvane");
}

class PlayerSavedForm : public testsupport::ContentTest {};

TEST_F(PlayerSavedForm, KeysInOrderAndRoundTripOnATableClone) {
    auto* table = model::GameData::getPlayerById("star_3");
    ASSERT_NE(table, nullptr);
    auto o = table->toObject();
    std::vector<std::string> keys;
    for (auto& [k, v] : o.items()) keys.push_back(k);
    // The order is part of the saved form, so the keys are compared as a list and not as a set.
    std::vector<std::string> expected{
        "firstName",      "price",           "name",        "height",        "speed",
        "role",           "contractsCount",  "strength",    "runForceOwned", "tackleShootForce",
        "tackleForce",    "controlBallCoef", "shootForce",  "shootZForce",   "reactionTime",
        "stamina",        "refill",          "tackleProba", "passProba",     "shootProba",
        "pressingTimeout"};
    EXPECT_EQ(keys, expected);

    auto upgraded = table->filter();
    upgraded->setShootForce(0.9);
    upgraded->setRunForce(1.0);
    // Converting to plain json sorts the keys, so the comparison below depends on the values and
    // not on their order.
    auto saved = nlohmann::json(upgraded->toObject());
    saved["shootZForce"] = 1;  // written but never read back
    auto loaded = table->filter();
    loaded->fromObject(saved);
    EXPECT_EQ(nlohmann::json(loaded->toObject()).dump(), nlohmann::json(upgraded->toObject()).dump());
    EXPECT_EQ(loaded->shootZForce(), 75000);

    auto k = model::GameData::getKeeperById("stark_1")->filter();
    auto ko = k->toObject();
    // The keeper's own entry comes after those it shares with field players.
    EXPECT_EQ(std::prev(ko.end()).key(), "diveReaction");
}

TEST_F(PlayerSavedForm, TextNumbersLoadAndBadValuesAreRefusedWithAReport) {
    auto p = model::GameData::getPlayerById("pro_1")->filter();
    // A number written as text is converted, and a key the record does not know is ignored.
    p->fromObject(nlohmann::json{{"strength", "75"}, {"unknown", 3}});
    EXPECT_EQ(p->strength(), 75);

    model::PayloadReport report;
    double before = p->shootForce();
    p->fromObject(nlohmann::json{{"shootForce", 1e12},
                                 {"speed", "fast"},
                                 {"reactionTime", -500},
                                 {"tackleForce", nullptr},
                                 {"role", 2.5}},
                  &report);
    // A refused value leaves the field as it was, and the other fields are still handled. The five
    // entries fail one by one: too large, not a number, negative, null, and a fraction for a whole
    // number, so five problems are reported.
    EXPECT_EQ(p->shootForce(), before);
    EXPECT_EQ(p->speed(), 1750);
    EXPECT_EQ(p->reactionTime(), 100);
    EXPECT_EQ(p->role(), 1u);
    EXPECT_EQ(report.problems().size(), 5u);
}

TEST(FakeNames, VowelsRotateOrAreRedrawn) {
    PlayerData p = fieldPlayer(5);
    // With different vowels, each takes the place of the one before and the first goes to the end:
    // e, u, o become u, o, e. Y counts as a vowel, and a name without vowels only has its capitals
    // put right.
    EXPECT_EQ(p.makeFakeName("Belumo"), "Bulome");
    EXPECT_EQ(p.makeFakeName("Korvane"), "Karveno");
    EXPECT_EQ(p.makeFakeName("Ymbar"), "Ambyr");
    EXPECT_EQ(p.makeFakeName("Brr"), "Brr");
    EXPECT_EQ(p.makeFakeName("ZZT"), "Zzt");
    // A draw that hits the replaced vowel is drawn again.
    std::vector<int> draws{0, 0, 1};  // vowel indexes, handed out as draws from 0 towards 1
    size_t at = 0;
    // Adding 0.5 puts the draw in the middle of its sixth, clear of rounding at the edges. The
    // draws 0 and 0 give "a" again and are rejected; 1 gives "e".
    kw::Random::setSource([&] { return (draws[at++ % draws.size()] + 0.5) / 6; });
    EXPECT_EQ(p.makeFakeName("Talana"), "Telene");
    at = 0;
    EXPECT_EQ(p.makeFakeName("Zar"), "Zer");
    // The source refers to local variables, so it must be removed before they go out of scope.
    kw::Random::setSource(nullptr);
    // These names hold a single distinct vowel or several. Repeating with real random draws checks
    // that the original name does not come back.
    for (const char* n : {"Talana", "Zar", "Greezd", "Ludo", "Oo"})
        for (int i = 0; i < 20; ++i) EXPECT_NE(p.makeFakeName(n), n);
}
