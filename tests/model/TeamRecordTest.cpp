/*
 * Checks how team records are built, saved, read back and changed. Most tests start from
 * buildInitialTeam() or a JSON payload, go through toObject() and fromObject(), and then look at
 * ids, colours, badge and the players' own values. A spoiled payload is expected to give a usable
 * team plus a PayloadReport that is not clean; null is the answer here for an array or for too
 * deep a nesting. Later tests cover substitution, stars, World Cup teams and locking. Names and
 * locks depend on the profile behind user(), so those tests set it before they read a record.
 */
#include <gtest/gtest.h>

#include <random>

#include "ContentFixture.h"
#include "model/GameData.h"
#include "model/PayloadReport.h"
#include "model/TeamData.h"
#include "model/UserTeamData.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldCupUserTeamData.h"
#include "platform/vector/SymbolLibrary.h"
#include "support/HeadlessApp.h"

using model::TeamData;
using model::UserTeamData;
using nlohmann::json;

class TeamRecords : public testsupport::ContentTest {};

TEST_F(TeamRecords, InitialTeamAndEmptyPayload) {
    auto team = UserTeamData::buildInitialTeam();
    EXPECT_EQ(team->id(), "Me");
    EXPECT_EQ(team->playerIds(),
              (std::vector<std::string>{"amateurk_1", "amateur_1", "amateur_2", "amateur_3", "amateur_4"}));
    EXPECT_EQ(team->badgeClass(), TeamData::defaultBadge());
    ASSERT_NE(team->keeper(), nullptr);
    EXPECT_EQ(team->keeper()->id(), "amateurk_1");
    EXPECT_EQ(team->fieldPlayers().size(), 4u);
    // Clones, not the table's records.
    EXPECT_NE(team->player(1), model::GameData::getBasePlayerById("amateur_1"));

    // An empty object is accepted: the team has no players, the starting colours and the default
    // badge, and its id follows from that badge. Only the wrong JSON type, an array below, is
    // refused with null.
    auto empty = UserTeamData::fromObject(json::object());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->players().empty());
    EXPECT_TRUE(empty->homeShirtColor().exactlySame(UserTeamData::initialHomeShirt()));
    EXPECT_TRUE(empty->awayKeeperColor().exactlySame(UserTeamData::initialAwayKeeper()));
    EXPECT_EQ(empty->badgeClass(), TeamData::defaultBadge());
    EXPECT_EQ(empty->id(), "the panthers");
    EXPECT_EQ(UserTeamData::fromObject(json::array()), nullptr);
}

// A badge key that is not known is replaced by one chosen from the saved home shirt, and the id,
// absent from the payload, then follows from the chosen badge. The team is still built, but the
// report must record the replacement.
TEST_F(TeamRecords, UnknownBadgeFallsBackByHomeShirt) {
    struct Case {
        model::TeamColor shirt;
        const char* badge;
        const char* id;
    } cases[] = {{{0.3, 0.3, 0.3, 0, 0, 0}, "zenPitchBadge", "zen fc"},
                 {{1, 0.69, 0.89, -74, 70, -89}, "moonBisonsBadge", "moon bisons"},
                 {{0.1, 0.1, 0.1, 1, 1, 1}, "pantherBadge", "the panthers"}};
    for (const auto& c : cases) {
        model::PayloadReport report;
        auto t = UserTeamData::fromObject(
            json{{"badge_class", "retiredBadge"}, {"home_shirt_color", json(c.shirt.toObject())}}, &report);
        EXPECT_EQ(t->badgeClass()->key, c.badge);
        EXPECT_EQ(t->id(), c.id);
        EXPECT_FALSE(report.clean());
    }
    // A known badge worn by no level team and no id: "me".
    auto robot = UserTeamData::fromObject(json{{"badge_class", "ironfcBadge"}});
    EXPECT_EQ(robot->id(), "me");
    EXPECT_EQ(robot->badgeClass()->key, "ironfcBadge");
}

TEST_F(TeamRecords, SavedFormRoundTripsWithUpgradesAndShownName) {
    auto team = UserTeamData::buildInitialTeam();
    team->unlockPlayer(*model::GameData::getBasePlayerById("star_1"));
    // The second unlock of the same player must add nothing: five starters and one star make six.
    team->unlockPlayer(*model::GameData::getBasePlayerById("star_1"));
    ASSERT_EQ(team->players().size(), 6u);
    // The star sits at index 5, after the five starters. Its shoot force is set as 0.5 but reads
    // back as 260000, against 310000 in the table, so the two numbers below tell a restored
    // upgrade from a lost one.
    static_cast<model::PlayerData*>(team->player(5))->setShootForce(0.5);
    team->setName("Les Bleus");
    auto o = team->toObject();
    std::vector<std::string> keys;
    for (auto& [k, v] : o.items()) keys.push_back(k);
    // The order of the keys is part of the check. There is no key for the shown name, which is why
    // a team read back is called "Me" again while a clone keeps "Les Bleus".
    EXPECT_EQ(keys, (std::vector<std::string>{"formation_id", "custom_players", "all_players", "id",
                                              "home_shirt_color", "home_short_color", "away_shirt_color",
                                              "away_short_color", "home_keeper_color", "away_keeper_color",
                                              "badge_class"}));
    EXPECT_EQ(o["badge_class"], "pantherBadge");

    auto back = UserTeamData::fromObject(json(o));
    EXPECT_EQ(json(back->toObject()).dump(), json(o).dump());
    EXPECT_EQ(back->name(), "Me");
    EXPECT_EQ(back->player(5)->shootForce(), 260000);
    auto copy = team->clone();
    EXPECT_EQ(copy->name(), "Les Bleus");
    EXPECT_EQ(json(copy->toObject()).dump(), json(o).dump());

    // Shorter saved values leave the rest at their table values.
    json shorter = json(o);
    // Removes the star's entry only, leaving six ids with five sets of values.
    shorter["custom_players"].erase(5);
    auto partial = UserTeamData::fromObject(shorter);
    EXPECT_EQ(partial->player(5)->shootForce(), 310000);
}

TEST_F(TeamRecords, UnknownIdsAreSkippedWithTheirValues) {
    testsupport::TraceCapture trace;
    json o = json(UserTeamData::buildInitialTeam()->toObject());
    // The unknown id takes the place of amateur_2, so amateur_3 moves from index 3 of the saved
    // list to index 2 of the team. Its values must still be looked up at the saved index 3; using
    // the new index would give it the entry meant for the skipped player.
    o["all_players"][2] = "legend_1";
    o["custom_players"][3]["strength"] = 123;
    auto t = UserTeamData::fromObject(o);
    EXPECT_EQ(t->playerIds(),
              (std::vector<std::string>{"amateurk_1", "amateur_1", "amateur_3", "amateur_4"}));
    // amateur_3's own saved values stayed with it.
    EXPECT_EQ(static_cast<model::PlayerData*>(t->player(2))->strength(), 123);
    EXPECT_TRUE(trace.contains("legend_1"));
}

// Each case spoils one part of a good payload, and the same promises are checked for all: no
// exception, a team that exists, a report that is not clean, at most MAX_PLAYERS players, and
// finite numbers. The finite checks matter because a missing colour key reads as NaN and 9e99 is
// far outside any shoot force used here.
TEST_F(TeamRecords, PayloadChecksReportAndNeverThrow) {
    auto good = json(UserTeamData::buildInitialTeam()->toObject());
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
    } cases[] = {
        {"formation", [](json& o) { o["formation_id"] = "1_9_0"; }},
        {"too few", [](json& o) { o["all_players"].erase(4); }},
        {"too many",
         [](json& o) {
             for (int i = 1; i <= 40; ++i) o["all_players"].push_back("robot_" + std::to_string(i));
         }},
        {"twice", [](json& o) { o["all_players"].push_back("amateur_1"); }},
        {"shoot", [](json& o) { o["custom_players"][1]["shootForce"] = 9e99; }},
        {"speed text", [](json& o) { o["custom_players"][1]["speed"] = "very"; }},
        {"colour",
         [](json& o) {
             o["home_shirt_color"] = json{{"rm", "red"}};
         }},
        {"badge", [](json& o) { o["badge_class"] = 12; }},
        {"list", [](json& o) { o["all_players"] = "amateur_1"; }},
        {"id", [](json& o) { o["all_players"][1] = 7; }},
        {"custom",
         [](json& o) {
             o["custom_players"] = json::array({1, 2, 3, 4, 5, 6});
         }},
    };
    for (const auto& c : cases) {
        // Every case works on its own copy, so one spoiled field cannot hide or cause the report
        // of another.
        json o = good;
        c.spoil(o);
        model::PayloadReport report;
        std::unique_ptr<UserTeamData> t;
        EXPECT_NO_THROW(t = UserTeamData::fromObject(o, &report)) << c.what;
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_FALSE(report.clean()) << c.what;
        EXPECT_LE(t->players().size(), UserTeamData::MAX_PLAYERS) << c.what;
        for (const auto& p : t->players()) EXPECT_TRUE(std::isfinite(p->shootForce())) << c.what;
        EXPECT_TRUE(std::isfinite(t->homeShirtColor().redM)) << c.what;
    }
    // Copying a custom player's values would recurse as deep as they are nested.
    json deep = 1;
    // Each round moves the value built so far into a new one-element array. Copying it instead
    // would recurse through all the levels already there, which is the very thing the depth check
    // has to prevent.
    for (int i = 0; i < 20000; ++i) deep = json::array({std::move(deep)});
    json nested = good;
    nested["custom_players"][0]["speed"] = std::move(deep);
    model::PayloadReport deepReport;
    EXPECT_EQ(UserTeamData::fromObject(nested, &deepReport), nullptr);
    // The depth problem must be the only one reported: the payload is turned down before its other
    // parts are looked at or copied.
    EXPECT_EQ(deepReport.problems(), std::vector<std::string>{"a team is nested too deep"});

    model::PayloadReport clean;
    UserTeamData::fromObject(good, &clean);
    EXPECT_TRUE(clean.clean());
    EXPECT_TRUE(UserTeamData::checkPayload(good).clean());
    EXPECT_FALSE(UserTeamData::checkPayload(json{{"badge_class", "nope"}}).clean());

    // Random junk in every slot: reported, never a crash.
    testsupport::TraceCapture quiet;
    // The fixed seed gives the same 300 payloads on each run, so a failure can be repeated. Each
    // listed key is replaced with a chance of about one in three, and every second round or so
    // custom_players becomes a pair of junk values.
    std::mt19937 gen(7);
    std::vector<json> junk{nullptr, 1, -1e308, "x", json::array(), json::object(), true, "amateur_1", 1.5};
    for (int round = 0; round < 300; ++round) {
        json o = good;
        for (const char* key : {"formation_id", "all_players", "custom_players", "id", "home_shirt_color",
                                "badge_class", "away_keeper_color"})
            if (gen() % 3 == 0) o[key] = junk[gen() % junk.size()];
        if (gen() % 2)
            o["custom_players"] = json::array({junk[gen() % junk.size()], junk[gen() % junk.size()]});
        model::PayloadReport report;
        EXPECT_NO_THROW(UserTeamData::fromObject(o, &report));
        // The World Cup reader gets the same junk, since it has its own fromObject(). Only the
        // absence of exceptions is checked, as a round may leave the payload untouched.
        EXPECT_NO_THROW(model::WorldCupUserTeamData::fromObject(o, &report));
    }
}

TEST_F(TeamRecords, SubstitutionByRoleAndByIndex) {
    auto team = UserTeamData::fromObject(
        json{{"formation_id", "4_triangle"},
             {"all_players",
              {"amateurk_1", "amateur_1", "amateur_2", "amateur_3", "amateur_4", "amateur_10", "pro_5"}}});
    // amateur_10 is defender-midfielder: it replaces the first midfield starter.
    team->substitute(*team->player(5));
    EXPECT_EQ(team->playerIds()[1], "amateur_10");
    EXPECT_EQ(team->playerIds()[5], "amateur_1");
    // Already in the first five: nothing moves. A line-up change is no hire: only a paid hire counts.
    team->substitute(*team->player(1));
    EXPECT_EQ(user().playersHired(), 0);
    EXPECT_EQ(team->playerIds()[1], "amateur_10");
    // A newcomer takes the keeper's place; the keeper goes to the bench.
    team->substitute(*model::GameData::getBasePlayerById("prok_1"));
    EXPECT_EQ(team->playerIds()[0], "prok_1");
    EXPECT_EQ(team->playerIds().back(), "amateurk_1");
    EXPECT_EQ(team->players().size(), team->playerIds().size());
    for (size_t i = 0; i < team->players().size(); ++i)
        EXPECT_EQ(team->player(i)->id(), team->playerIds()[i]);
}

TEST_F(TeamRecords, SubstitutionRepairsAStarterOutOfPosition) {
    auto team = UserTeamData::fromObject(
        json{{"formation_id", "4_triangle"},
             {"all_players",
              {"amateurk_1", "amateur_1", "amateur_2", "amateur_3", "amateur_4", "pro_5", "amateur_6"}}});
    // The forward at 2 goes to 4; the defender from 4 cannot play forward at 2, so the last
    // forward of the list (amateur_6) is swapped in.
    team->substitute(*team->player(2), 4);
    EXPECT_EQ(team->playerIds(), (std::vector<std::string>{"amateurk_1", "amateur_1", "amateur_6",
                                                           "amateur_3", "amateur_2", "pro_5", "amateur_4"}));
    // "4_square" has no midfield position: nothing changes.
    auto square = UserTeamData::fromObject(json{
        {"formation_id", "4_square"},
        {"all_players", {"amateurk_1", "amateur_2", "amateur_6", "amateur_4", "amateur_8", "amateur_1"}}});
    auto before = square->playerIds();
    square->substitute(*square->player(5));
    EXPECT_EQ(square->playerIds(), before);
}

// The filter holds the players already placed, so asking twice for role 4 gives amateur_1 and then
// amateur_3. Without it the same player would fill both places. Role 8 is the keeper's:
// getPlayerFromRole() finds him, while the field lookup gives null.
TEST_F(TeamRecords, RoleLookupsForTheLineUp) {
    auto team = UserTeamData::buildInitialTeam();
    std::vector<const model::BasePlayerData*> filter;
    std::vector<std::string> order;
    for (unsigned role : {2u, 4u, 4u, 1u}) {
        auto* p = team->getFieldPlayerFromRole(role, filter);
        ASSERT_NE(p, nullptr);
        filter.push_back(p);
        order.push_back(p->id());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"amateur_4", "amateur_1", "amateur_3", "amateur_2"}));
    EXPECT_EQ(team->getPlayerFromRole(8)->id(), "amateurk_1");
    EXPECT_EQ(team->getFieldPlayerFromRole(8), nullptr);
}

TEST_F(TeamRecords, StarsSumTheFirstFiveSkillsUpToFive) {
    auto team = UserTeamData::buildInitialTeam();
    double sum = 0;
    // Negative skills count as 0 before summing, so a weak player cannot pull down the stars of
    // the others.
    for (size_t i = 0; i < 5; ++i) sum += std::max(0.0, team->player(i)->skill());
    EXPECT_DOUBLE_EQ(team->teamStars(), sum);
    auto strong =
        UserTeamData::fromObject(json{{"formation_id", "4_triangle"},
                                      {"all_players", {"stark_1", "star_1", "star_1", "star_3", "star_4"}}});
    EXPECT_LE(strong->teamStars(), 5);
    // Amateurs with negative skills add nothing.
    EXPECT_EQ(TeamData::levelToTeam()[0]->teamStars() >= 0, true);
}

TEST_F(TeamRecords, WorldCupTeamsLoadFromTheTableAndKeepUpgrades) {
    const auto* spain = model::WorldCupTeamData::getTeamByInitials("ESP");
    ASSERT_NE(spain, nullptr);
    auto mine = spain->cloneWorldCup();
    // Trophies stop at 10, so 12 is stored and saved as 10. The win flag set next does not survive
    // the reading below, unlike the trophies and the upgraded shoot force.
    mine->setTrophies(12);
    EXPECT_EQ(mine->trophies(), 10);
    mine->setHasWon(true);
    static_cast<model::PlayerData*>(mine->player(1))->setShootForce(1.0);
    auto saved = json(mine->toObject());
    EXPECT_EQ(saved["INITIALS"], "ESP");
    EXPECT_EQ(saved["TROPHIES"], 10);

    // Colours and badge come from the table whatever was saved.
    saved["home_shirt_color"] = json(model::TeamColor(0, 0, 0, 0, 0, 0).toObject());
    saved["badge_class"] = "woodpeckerBadge";
    auto back = model::WorldCupUserTeamData::fromObject(saved);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->id(), "Spain");
    EXPECT_FALSE(back->hasWon());
    EXPECT_EQ(back->trophies(), 10);
    EXPECT_TRUE(back->homeShirtColor().exactlySame(spain->homeShirtColor()));
    EXPECT_EQ(back->badgeClass()->key, "espBadge");
    EXPECT_EQ(back->player(1)->shootForce(), 310000);
    EXPECT_EQ(back->clone()->player(1)->shootForce(), 310000);

    // Without initials the home kit finds the team: Russia before Belgium.
    json byKit = saved;
    // The payload still carries Spain's id and players, yet the result is Russia: with the
    // initials gone the home shirt and shorts decide, and where two teams share a kit the first
    // match wins.
    byKit.erase("INITIALS");
    byKit["home_shirt_color"] = json(model::TeamColor(1, 1, 0, 100, -100, -100).toObject());
    byKit["home_short_color"] = json(model::TeamColor(1, 1, 0, 100, -100, -100).toObject());
    EXPECT_EQ(model::WorldCupUserTeamData::fromObject(byKit)->id(), "Russia");

    EXPECT_EQ(model::WorldCupTeamData::getTeamByBadge(model::WorldCupTeamData::rbBadge())->id(), "Robotics");
    EXPECT_TRUE(model::WorldCupTeamData::worldcupTeams()[17]->locked());
    // Initials are matched with their case.
    EXPECT_EQ(model::WorldCupTeamData::getTeamByInitials("esp"), nullptr);
}

TEST_F(TeamRecords, WorldCupNamesFollowTheFakeNameSetting) {
    auto* record = model::GameData::getBasePlayerById("spa_1");
    auto* robot = model::GameData::getBasePlayerById("rb_1");
    user().setUseFakePlayerName(true);
    std::string fake = record->name();
    // Holds only if toObject() gives the same name as name() does under the current setting, and
    // that name is not empty.
    EXPECT_NE(fake, record->toObject()["name"].get<std::string>() == fake ? "" : fake);
    auto clone = record->clone();
    user().setUseFakePlayerName(false);
    EXPECT_EQ(clone->name(), fake);  // the clone keeps what was shown
    EXPECT_NE(record->name(), fake);
    // A robot's name is the same under both values of the setting.
    EXPECT_EQ(robot->name(), model::GameData::robot()[0]);
    user().setUseFakePlayerName(true);
    EXPECT_EQ(robot->name(), model::GameData::robot()[0]);
    EXPECT_NE(dynamic_cast<model::PlayerData*>(clone.get()), nullptr);
    EXPECT_EQ(clone->id(), "spa_1");
    EXPECT_DOUBLE_EQ(clone->skill(), record->skill());
    // The zombie squad plays the career's zombies.
    EXPECT_DOUBLE_EQ(model::GameData::getBasePlayerById("zmb_4")->skill(),
                     model::GameData::getBasePlayerById("zombie_4")->skill());
}

// The lock is worked out at each call from the current profile, not stored in the record: dropping
// back to level 1 locks the star again. Being on the profile's team opens it even at that level.
TEST_F(TeamRecords, LockedFollowsTheProfileLevelAndTeam) {
    auto* star = model::GameData::getBasePlayerById("star_1");  // from level 5
    user().setLevel(4);
    EXPECT_TRUE(star->locked());
    user().setLevel(5);
    EXPECT_FALSE(star->locked());
    user().setLevel(1);
    EXPECT_TRUE(star->locked());
    user().team()->unlockPlayer(*star);
    EXPECT_FALSE(star->locked());
}

TEST_F(TeamRecords, EveryBadgeOfTheClubTablesHasItsCrest) {
    // The art directory is static state that outlives this test, so it is set back at the end. The
    // checks between are EXPECT, not ASSERT, because an early return would skip that last step.
    platform::SymbolLibrary::setArtDirectory(std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" / "art");
    for (const auto* badge : model::TeamData::badges())
        EXPECT_TRUE(platform::SymbolLibrary::has(badge->art)) << badge->key;
    EXPECT_EQ(model::TeamData::defaultBadge()->art, "pantherBadge");
    platform::SymbolLibrary::setArtDirectory({});
}
