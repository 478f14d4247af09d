/*
 * Checks the static tables that tie levels to worlds, pitches and map positions. Story levels run
 * from 1 to 40, and the robot worlds are reached by a reference number from 1 to 4. How a number
 * outside the range is answered differs between lookups: worlds, map pages and step points give
 * nullptr, pitches past the end stop at the last entry, and asteroid pictures go back to the
 * first. Entries are compared by address where a lookup must return the table's own object.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ContentFixture.h"
#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/MapsData.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldData.h"

using model::FieldsGameData;
using model::WorldData;

class Worlds : public testsupport::ContentTest {};

TEST_F(Worlds, StoryWorldsByLevel) {
    struct Case {
        int level;
        const char* label;
    } cases[] = {{1, "Russia"},   {10, "Russia"}, {11, "USA"},  {30, "Qatar"},
                 {40, "Z-World"}, {0, nullptr},   {41, nullptr}};
    for (const auto& c : cases) {
        auto* w = WorldData::getWorldByLevel(c.level);
        if (!c.label) {
            EXPECT_EQ(w, nullptr) << c.level;
        } else {
            ASSERT_NE(w, nullptr) << c.level;
            EXPECT_EQ(w->label, c.label);
        }
    }
    const auto& worlds = WorldData::worlds();
    EXPECT_TRUE(worlds[0]->worldClassLocked.empty());
    for (size_t i = 1; i < worlds.size(); ++i) EXPECT_FALSE(worlds[i]->worldClassLocked.empty());
    // A world holds the table's own missions.
    EXPECT_EQ(worlds[1]->missions[0], model::GameData::getMission(11));
    // The second world holds levels 11 to 20: entry 0 is mission 11, entry 9 the alternative of
    // 20.
    EXPECT_EQ(worlds[1]->alternativeMission[9], model::GameData::getAlternativeMission(20));
    EXPECT_EQ(worlds[3]->lockPosition.x, 2260);
}

TEST_F(Worlds, RobotWorldsAreBuiltOnceWithTheirRewards) {
    // A second build() must neither add worlds nor replace the ones that pointers already refer
    // to.
    WorldData::build();
    auto* first = WorldData::alternWorlds()[0].get();
    WorldData::build();
    ASSERT_EQ(WorldData::alternWorlds().size(), 4u);
    EXPECT_EQ(WorldData::alternWorlds()[0].get(), first);

    auto* rs = WorldData::getAlternWorldByRef(3);
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->label, "RS833");
    EXPECT_EQ(rs->minimumLevel, 30);
    ASSERT_EQ(rs->missionsSpecial.size(), 5u);
    // Five missions to a world: the third starts after two times five, at 11, and ends at 15.
    EXPECT_EQ(rs->missionsSpecial.front(), model::GameData::getSpecialMission(11));
    EXPECT_EQ(rs->missionsSpecial.back(), model::GameData::getSpecialMission(15));
    // Its step 13 is played as a session at level 56, which finds the step again.
    struct Played : model::GameSession::IBonusWorld {
        explicit Played(int level) : level(level) {}
        int minimumLevel() const override { return level; }
        int level;
    } played(rs->minimumLevel);
    // Stays empty unless the session asks for rules, so the check further down also proves that
    // the factory was called.
    std::optional<model::GameSession::RuleSource> asked;
    // The lambda writes to the local `asked` by reference, so no session may call this factory
    // once the test is over.
    model::GameSession::setRuleManagerFactory(
        [&](model::GameSession&, const model::GameSession::RuleSource& source)
            -> std::unique_ptr<model::GameSession::IRuleManager> {
            asked = source;
            return nullptr;
        });
    { model::GameSession step(56, false, false, -1, true, false, nullptr, false, true, &played); }
    model::GameSession::resetForTests();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->kind, model::GameSession::RuleSource::Kind::SpecialStep);
    EXPECT_EQ(asked->index, 13);
    EXPECT_EQ(WorldData::getAlternWorldByRef(0), nullptr);
    EXPECT_EQ(WorldData::getAlternWorldByRef(5), nullptr);

    // The first robot world pays with a team and no gold; from the second on the gold is 10000,
    // 20000 and 30000, and the last gives no team.
    ASSERT_NE(first->elementsUnlocked.worldCupTeam, nullptr);
    EXPECT_EQ(first->elementsUnlocked.worldCupTeam->id(), "Robotics");
    EXPECT_EQ(first->elementsUnlocked.gold, 0);
    EXPECT_EQ(WorldData::getAlternWorldByRef(2)->elementsUnlocked.gold, 10000);
    EXPECT_EQ(WorldData::getAlternWorldByRef(3)->elementsUnlocked.gold, 20000);
    auto* latton = WorldData::getAlternWorldByRef(4);
    EXPECT_EQ(latton->label, "Latton VI");
    EXPECT_EQ(latton->elementsUnlocked.worldCupTeam, nullptr);
    EXPECT_EQ(latton->elementsUnlocked.gold, 30000);
}

TEST_F(Worlds, PitchesByLevelAndStepClampToTheLast) {
    const auto& one = FieldsGameData::getFieldDataByLevel(1);
    EXPECT_EQ(one.name, "Russia-01");
    EXPECT_EQ(one.left, 132);
    EXPECT_EQ(one.top, 244);
    EXPECT_EQ(one.width, 1370);
    EXPECT_EQ(one.height, 2748);
    EXPECT_EQ(one.fieldOffsetX, 320);
    // The lookup returns a reference and so cannot answer with null; level 41 gets the entry of
    // level 40 itself.
    const auto& over = FieldsGameData::getFieldDataByLevel(41);
    EXPECT_EQ(&over, &FieldsGameData::getFieldDataByLevel(40));
    EXPECT_EQ(over.name, "Zombie-03");
    EXPECT_EQ(over.icoClass, model::MapsData::russiaField(10));
    EXPECT_EQ(FieldsGameData::getFieldDataByLevel(30).height, 2778);
    EXPECT_EQ(FieldsGameData::getFieldDataByLevel(18).left, 140);  // same name as level 13, other geometry
    EXPECT_EQ(FieldsGameData::getFieldDataByLevel(13).left, 150);

    FieldsGameData::build();
    FieldsGameData::build();
    ASSERT_EQ(FieldsGameData::specialFieldDatas().size(), 20u);
    const auto* three = FieldsGameData::getSpecialFieldDataByStep(3);
    EXPECT_EQ(three->name, "Robot-08");
    EXPECT_EQ(three->height, 2754);
    EXPECT_EQ(three->postMargin, 40);
    EXPECT_EQ(FieldsGameData::getSpecialFieldDataByStep(1)->postMargin, 50);
    EXPECT_EQ(FieldsGameData::getSpecialFieldDataByStep(99), FieldsGameData::getSpecialFieldDataByStep(20));
    // Steps count from 1. Too high a step is held at 20, but 0 has no pitch.
    EXPECT_EQ(FieldsGameData::getSpecialFieldDataByStep(0), nullptr);

    EXPECT_EQ(FieldsGameData::getCap("USA-02"), 13);
    EXPECT_EQ(FieldsGameData::getCap("Robot-01"), 0);
    // The cap counts as reached at its own level, 30 here and not 29. A cap of 0, as "Robot-01"
    // has, means none, so it is not reached even at level 40.
    EXPECT_FALSE(FieldsGameData::isCapReached("Qatar-03", 29));
    EXPECT_TRUE(FieldsGameData::isCapReached("Qatar-03", 30));
    EXPECT_FALSE(FieldsGameData::isCapReached("Robot-01", 40));

    const auto& wc = model::WorldCupTeamData::worldCupField();
    EXPECT_EQ(wc.width + 2 * wc.fieldOffsetX, 2030 + 960);
    EXPECT_EQ(wc.icoClass, "russiaField2");
}

TEST(MapsData, PagesAndAsteroids) {
    EXPECT_EQ(model::MapsData::getMapAt(-1), nullptr);
    EXPECT_EQ(model::MapsData::getMapAt(8), nullptr);
    EXPECT_EQ(model::MapsData::getMapAt(7)->classInstances,
              (std::vector<std::string>{"zombie2", "zombie2Unlocked"}));
    EXPECT_EQ(model::MapsData::getMapAlternAt(4), nullptr);
    EXPECT_EQ(model::MapsData::getMapAt(7)->positions[2].x, 290);
    EXPECT_EQ(model::MapsData::getMapAlternAt(3)->positions[4].y, 447);
    EXPECT_EQ(model::MapsData::asteroidsAsset(0), model::MapsData::asteroidsAsset(1));
    // 21 leaves the range 1 to 20 and shows the first asteroid, not the last.
    EXPECT_EQ(model::MapsData::asteroidsAsset(21), model::MapsData::asteroidsAsset(1));
    EXPECT_EQ(model::MapsData::asteroidsAsset(20), "asteroid_robot20");
}

TEST(MapsData, WhereStepsSitAndWhichBackgroundAPageShows) {
    using model::MapsData;
    // Story steps count from 0, five to a page: 37 is page 7 (37 / 5), position 2 (37 % 5).
    // Special steps count from 1, so 20 becomes 19 and lands on page 3, position 4.
    const auto* p = MapsData::storyStepPoint(37);  // level 38
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p, &MapsData::getMapAt(7)->positions[2]);
    EXPECT_EQ(p->x, 290);
    EXPECT_EQ(p->y, 224);
    const auto* s = MapsData::specialStepPoint(20);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->x, 834);
    EXPECT_EQ(s->y, 447);
    EXPECT_EQ(MapsData::storyStepPoint(-1), nullptr);
    EXPECT_EQ(MapsData::storyStepPoint(40), nullptr);
    EXPECT_EQ(MapsData::specialStepPoint(0), nullptr);
    EXPECT_EQ(MapsData::specialStepPoint(21), nullptr);
    EXPECT_EQ(MapsData::storyStepPoint(25)->x, -150) << "left of its page, over the one before";

    // Page, its world's last level index, the user's level; the map is opened at the user's level.
    struct Case {
        int page, worldEnd, userLevel;
        const char* shown;
    } cases[] = {
        {1, 9, 8, "russia2"},        {1, 9, 9, "russia2Unlocked"}, {1, 9, 10, "russia2Unlocked"},
        {0, 9, 10, "russia1"},       {5, 29, 27, "qt2"},           {5, 29, 28, "qt2Unlocked"},
        {5, 29, 29, "qt2Unlocked2"}, {5, 29, 35, "qt2Unlocked2"},  {7, 39, 39, "zombie2Unlocked"},
    };
    for (const auto& c : cases) {
        const auto& page = *MapsData::getMapAt(c.page);
        // Levels count from 1 and steps from 0. On page 5, whose world ends at index 29, level 27
        // is index 26 and shows the first look, level 28 the second, and level 29, index 28,
        // already the last, one step before the world's end.
        int index = std::min(c.userLevel, 40) - 1;
        EXPECT_EQ(page.classInstances[MapsData::backgroundVariant(page, c.worldEnd, index, index)], c.shown)
            << "page " << c.page << " at level " << c.userLevel;
    }
    // A world's page opened below the user's level shows its last look.
    const auto& russia2 = *MapsData::getMapAt(1);
    // The page is opened at index 2 while the user stands at 15, past the world's end at 9, so the
    // finished look is chosen.
    EXPECT_EQ(russia2.classInstances[MapsData::backgroundVariant(russia2, 9, 2, 15)], "russia2Unlocked");
}
