/*
 * Checks how a profile is loaded, repaired, migrated and saved again. A test writes a file or an
 * entry into the store, calls startGame(), and compares the session with what stored() then holds;
 * a second startGame() plays the restart. Refused values must not vanish: they are copied to a
 * file of their own and named in a warning, while the rest of the profile is still read.
 * startGame() counts saves afresh, but warnings and kept files are cleared by hand between the
 * cases of a loop. References into a session belong to one start, so they are fetched again after
 * a restart.
 */
#include <functional>

#include "ProfileFixture.h"
#include "kw/utils/Random.h"
#include "model/GameData.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"
#include "model/TeamData.h"
#include "model/WorldCupBracket.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldData.h"

using nlohmann::json;
using testsupport::ProfileStoreTest;

namespace {
std::set<std::string> keysOf(const json& o) {
    std::set<std::string> keys;
    for (auto it = o.begin(); it != o.end(); ++it) keys.insert(it.key());
    return keys;
}
}  // namespace

TEST_F(ProfileStoreTest, AFirstStartStoresACompleteNewProfile) {
    auto& user = startGame();
    json s = stored();
    // The values a player begins with, read from the store and not from the session, so the start
    // must already have written them.
    EXPECT_EQ(s["level"], 1);
    EXPECT_EQ(s["gp"], 0);
    EXPECT_EQ(s["pp"], 0);
    EXPECT_EQ(s["camera"], 1);
    EXPECT_EQ(s["audio"], "loud");
    EXPECT_EQ(s["hand_control"], "right");
    EXPECT_EQ(s["lives"], 5);
    EXPECT_EQ(s["current_version"], FORMAT_VERSION);
    EXPECT_EQ(s["game_played"], 0);
    EXPECT_EQ(s["win_games"], 1) << "derived from the level";
    EXPECT_EQ(s["last_update"], START_TIME);
    EXPECT_EQ(s["world_cup_team_index"], -1);
    EXPECT_EQ(s["world_cup_opponents"], json::parse("[[],[],[],[]]"));
    EXPECT_FALSE(s.contains("level_stats")) << "no old statistics are held";
    // The number of top-level keys in the saved form. A key added to or dropped from it has to be
    // reflected here.
    EXPECT_EQ(keysOf(s).size(), 31u);
    // Both sets of statistics are stored as text that holds JSON, not as nested objects, so they
    // are parsed a second time: 40 levels and 20 special levels.
    EXPECT_EQ(json::parse(s["level_stats_02"].get<std::string>()).size(), 40u);
    EXPECT_EQ(json::parse(s["special_level_stats"].get<std::string>()).size(), 20u);
    EXPECT_EQ(s["story_progression"]["normal"]["Z-World"], json::parse(R"({"diamonds":0,"ruby":0})"));
    EXPECT_EQ(s["story_progression"]["special"]["Latton VI"], json::parse(R"({"diamonds":0})"));
    // A new profile already has the current format, so there is one save and none for a format
    // step.
    EXPECT_EQ(saves, 1) << "no migration runs";
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(user.team()->id(), "Me");

    // The next start names the first team after the club of its badge, keeping its own kit.
    auto& again = startGame();
    EXPECT_EQ(again.team()->id(), "the panthers");
    EXPECT_EQ(again.team()->name(), "the panthers");
    EXPECT_TRUE(again.team()->homeShirtColor().exactlySame(model::UserTeamData::initialHomeShirt()));
    // Levels end at 40 and special levels at 20. The first number past either end gives null
    // instead of a new record.
    EXPECT_EQ(again.getLevelStats(41), nullptr);
    EXPECT_EQ(again.getSpecialLevelStats(21), nullptr);
    // The second argument asks for the old statistics. When the profile holds none, the current
    // record itself is returned, so writing to it changes the live profile.
    EXPECT_EQ(again.getLevelStats(1, true), again.getLevelStats(1)) << "no old statistics: the live record";
}

TEST_F(ProfileStoreTest, EverySavedFormLoadsToItsExpectedProfile) {
    // One saved file and the profile it must become. The fixed fields are checked for every file;
    // more looks at what is particular to one and gets both the session and the stored JSON.
    struct Case {
        const char* fixture;
        unsigned level;
        int32_t gp, version;
        bool tutorialPlayed;
        int32_t gamePlayed, gameWon;
        // From version 1 there are two steps, so 1 + 2 + 1 = 4 saves, and from version 2 one step,
        // so 3. A profile that needs no step is saved once.
        int saves;  // the load, each format step, the last one
        bool warned, rejectedFile;
        const char* teamId;
        std::function<void(model::UserSession&, const json&)> more;
    };
    const std::vector<Case> cases = {
        {"v1.json", 3, 300, 3, true, 4, 3, 4, false, false, "the panthers",
         [](model::UserSession& u, const json& s) {
             // Emptied is not the same as absent: the key stays with an empty object. That is why
             // the request for old statistics at the end of this check falls back to the current
             // record.
             EXPECT_EQ(s["level_stats"], json::object()) << "the old statistics are emptied by step 3";
             // The oldest records become current ones that see the same wins.
             EXPECT_EQ(u.getLevelStats(2)->goals(), 3);
             EXPECT_EQ(u.getLevelStats(2)->goalsTotal(), 3);
             EXPECT_TRUE(u.getLevelStats(2)->win());
             EXPECT_FALSE(u.getLevelStats(3)->win());
             EXPECT_EQ(u.audio(), "mute");
             EXPECT_EQ(u.getLevelStats(2, true), u.getLevelStats(2));
         }},
        {"v2.json", 5, 800, 3, true, 7, 4, 3, false, false, "the panthers",
         [](model::UserSession& u, const json& s) {
             EXPECT_EQ(s["level_stats"], json::object());
             // The old records know no total. It is filled in by the migration so that a win
             // recorded under the old rules is still a win under the current ones.
             EXPECT_EQ(u.getLevelStats(3)->goalsTotal(), 4);
             EXPECT_EQ(u.getLevelStats(1)->goalsTotal(), 1);
             EXPECT_FALSE(u.getLevelStats(4)->win());
             EXPECT_TRUE(u.rated());
             EXPECT_EQ(u.team()->playerIds().back(), "pro_3");
             auto stats = json::parse(s["level_stats_02"].get<std::string>());
             EXPECT_EQ(stats["2"]["goals_total"], 2);
             EXPECT_EQ(stats["2"]["win"], true);
         }},
        {"v3.json", 12, 45000, 3, true, 28, 17, 1, false, false, "fc tarvolo",
         [](model::UserSession& u, const json&) {
             // This file already has the current format, so its values must arrive untouched, from
             // the cash down to the time stamp.
             EXPECT_EQ(u.pp(), 37);
             EXPECT_DOUBLE_EQ(u.getLevelStats(1)->possession(), 61.5);
             EXPECT_EQ(u.getLevelStats(1)->points(), 6);
             EXPECT_TRUE(u.getSpecialLevelStats(1)->perfectWin());
             EXPECT_EQ(u.getSpecialLevelStats(1)->perfectPass(), 1);
             EXPECT_EQ(u.team()->formationId(), "4_square");
             EXPECT_EQ(u.team()->badgeClass()->key, "goldWingsBadge");
             EXPECT_EQ(u.camera(), 2u);
             EXPECT_EQ(u.handControl(), "left");
             EXPECT_FALSE(u.useFakePlayerName());
             // Three teams were saved and three are loaded: the list is not filled up to the full
             // table. The chosen team is then looked up in this shorter list, and the test stops
             // here if it is missing, before using the pointer.
             ASSERT_EQ(u.worldCupTeams().size(), 3u);
             ASSERT_NE(u.myWorldCupTeam(), nullptr);
             EXPECT_EQ(u.myWorldCupTeam()->id(), "Germany");
             EXPECT_EQ(u.worldCupTeams()[0]->trophies(), 2);
             EXPECT_EQ(u.currentCupOpponents()[0][0].score(), "2-1");
             EXPECT_EQ((*u.storyProgression().find("normal"))["Russia"]["ruby"], 3);
             EXPECT_DOUBLE_EQ(u.lastUpdate(), 1700000000);
         }},
        {"corrupt-team.json", 12, 45000, 3, true, 28, 17, 1, true, true, "Me",
         [](model::UserSession& u, const json& s) {
             // The unreadable team is the only thing lost. The profile keeps the team it had
             // before the load, and the next save writes that one as a proper object, so the
             // damage is not carried on.
             EXPECT_EQ(u.team()->formationId(), "4_triangle") << "the team before the load stays";
             EXPECT_EQ(u.worldCupTeams().size(), 3u) << "the rest of the profile is read";
             EXPECT_TRUE(json::parse(s["team"].get<std::string>()).is_object());
         }},
        {"newer.json", 20, 45000, 5, true, 28, 17, 1, false, false, "fc tarvolo",
         [](model::UserSession&, const json& s) {
             // The file has version 5, above the current 3. It is neither migrated nor lowered to
             // 3, and unknown keys are kept at the top level as well as inside the story
             // progression. Dropping them would cost the player that progress on returning to the
             // newer build.
             EXPECT_EQ(s["gems"], 77) << "keys of a newer build are written back";
             EXPECT_EQ(s["season_pass"]["claimed"], json::parse("[1,2]"));
             EXPECT_EQ(s["story_progression"]["normal"]["Mars"]["diamonds"], 2);
             EXPECT_EQ(s["story_progression"]["arena"]["wins"], 4);
             EXPECT_EQ(s["story_progression"]["normal"]["Russia"]["diamonds"], 10);
         }},
        {"out-of-range.json", 1, 0, 3, false, 0, 1, 1, true, true, "fc tarvolo",
         [](model::UserSession& u, const json& s) {
             // Each refused value falls back to the one a new profile has, while its valid
             // neighbours are kept. This holds inside nested objects too: the diamonds of a world
             // go to 0 while its ruby count of 2 stays.
             EXPECT_EQ(u.camera(), 1u);
             EXPECT_EQ(u.audio(), "loud");
             EXPECT_EQ(u.handControl(), "left") << "\"LEFT\" is read as \"left\"";
             EXPECT_EQ(u.worldCupSelectedTeam(), -1);
             EXPECT_EQ(u.lives(), 5);
             EXPECT_DOUBLE_EQ(u.lastUpdate(), START_TIME);
             EXPECT_TRUE(u.useFakePlayerName());
             EXPECT_EQ(u.quickGamePlayed(), 4);
             EXPECT_EQ(u.pp(), 5);
             EXPECT_EQ((*u.storyProgression().find("normal"))["Russia"]["diamonds"], 0);
             EXPECT_EQ((*u.storyProgression().find("normal"))["Russia"]["ruby"], 2);
             EXPECT_EQ(u.getLevelStats(1)->goals(), 0);
             EXPECT_EQ(u.getLevelStats(1)->goalsTotal(), 2);
             // Statistics for a level that does not exist create no record.
             EXPECT_EQ(u.getLevelStats(77), nullptr);
             EXPECT_EQ(s["level"], 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        warnings.clear();
        // Files kept aside for the previous case would make this one look as if it had refused
        // something.
        for (const auto& f : keptAside("rejected")) std::filesystem::remove(f);
        useFixture(c.fixture);
        // The backup left by the previous case belongs to another profile and must not be within
        // reach of this load.
        std::filesystem::remove(dataDir() / "user.json.bak");
        auto& u = startGame();
        // Read before the second start below, which saves again.
        json s = stored();
        EXPECT_EQ(u.level(), c.level);
        EXPECT_EQ(u.gp(), c.gp);
        EXPECT_EQ(u.currentVersion(), c.version);
        EXPECT_EQ(s["current_version"], c.version);
        EXPECT_EQ(u.tutorialPlayed(), c.tutorialPlayed);
        EXPECT_EQ(u.gamePlayed(), c.gamePlayed);
        EXPECT_EQ(u.gameWon(), c.gameWon);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(!warnings.empty(), c.warned);
        EXPECT_EQ(!keptAside("rejected").empty(), c.rejectedFile);
        EXPECT_EQ(u.team()->id(), c.teamId);
        if (c.more) c.more(u, s);

        // What was saved loads back to the same profile, without a word. (A new profile's team is
        // named after its badge's club once it has been stored.)
        json first = u.toObject();
        warnings.clear();
        auto& again = startGame();
        json second = again.toObject();
        // The comma puts both removals under the one condition. The team has to leave both sides,
        // or the renaming alone would make the profiles differ.
        if (std::string(c.teamId) == "Me") first.erase("team"), second.erase("team");
        EXPECT_EQ(second, first);
        EXPECT_TRUE(warnings.empty());
    }
}

// The kept file names the store key and holds a value with two parts: values, with the refused
// entries under their own keys, and problems, with a list of what was wrong. However many values
// are refused, the player gets one warning.
TEST_F(ProfileStoreTest, RefusedValuesAreKeptAsideAndNamedInOneWarning) {
    useFixture("out-of-range.json");
    startGame();
    ASSERT_EQ(warnings.size(), 1u);
    auto aside = keptAside("rejected");
    ASSERT_EQ(aside.size(), 1u);
    json kept = readJson(aside[0]);
    EXPECT_EQ(kept["key"], "user");
    const json& values = kept["value"]["values"];
    // Eleven keys are refused in this file, and the single warning has to name each of them.
    for (const char* key : {"level", "gp", "camera", "audio", "world_cup_team_index", "lives", "last_update",
                            "use_fake_name", "game_played", "story_progression", "level_stats_02"}) {
        EXPECT_TRUE(values.contains(key)) << key;
        EXPECT_NE(warnings[0].find(key), std::string::npos) << key;
    }
    EXPECT_EQ(values["level"], 55) << "the refused value as it was stored";
    // "LEFT" was only written differently and the cash was valid, so neither belongs among the
    // refused values.
    EXPECT_FALSE(values.contains("hand_control"));
    EXPECT_FALSE(values.contains("pp"));
    // At least one problem for each of the eleven keys. The bound is open upwards, so a key that
    // holds several bad values may list more.
    EXPECT_GE(kept["value"]["problems"].size(), 11u);
}

TEST_F(ProfileStoreTest, AStoreThatCannotBeReadIsNeverReplacedInSilence) {
    // A good backup is read instead, and the bad file kept.
    useFixture("truncated.json");
    // The backup is a complete profile at level 12, so reaching that level shows that it was the
    // one loaded.
    std::filesystem::copy_file(fixture("v3.json"), dataDir() / "user.json.bak");
    EXPECT_EQ(startGame().level(), 12u);
    EXPECT_EQ(keptAside("corrupt").size(), 1u);
    EXPECT_TRUE(warnings.empty()) << "nothing was lost but the last save";

    // Neither file can be read: both are kept, the player is warned, then a new profile starts.
    std::filesystem::remove(dataDir() / "user.json.bak");
    // Removes the file kept in the first half, so that the 2 expected below are the store and its
    // backup from this half alone.
    for (const auto& f : keptAside("corrupt")) std::filesystem::remove(f);
    useFixture("truncated.json");
    std::filesystem::copy_file(fixture("truncated.json"), dataDir() / "user.json.bak");
    auto& fresh = startGame();
    EXPECT_EQ(fresh.level(), 1u);
    EXPECT_EQ(warnings.size(), 1u);
    auto corrupt = keptAside("corrupt");
    ASSERT_EQ(corrupt.size(), 2u);
    // The damaged file cannot be parsed, so it is searched as plain text. Finding the coin balance
    // in it shows that the content was kept as it was and not replaced by an empty file.
    std::ifstream in(corrupt[0]);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("45000"), std::string::npos) << "the damaged career is still there to recover";
    EXPECT_EQ(stored()["level"], 1);
}

TEST_F(ProfileStoreTest, AnEntryThatIsNotAnObjectIsKeptAside) {
    // Valid JSON of the wrong kind. No single key can be refused here, so the whole entry is kept
    // under "value", without the inner "values" object that refused keys get.
    storeEntry(json::array({1, 2, 3}));
    auto& u = startGame();
    EXPECT_EQ(u.level(), 1u);
    EXPECT_EQ(warnings.size(), 1u);
    auto aside = keptAside("rejected");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readJson(aside[0])["value"], json::array({1, 2, 3}));
    EXPECT_TRUE(stored().is_object());
}

TEST_F(ProfileStoreTest, StatisticsTextsNestedTooDeepAreRefusedBeforeTheyReachASave) {
    // Kept as read, such a text would make every later save recurse 70,000 deep.
    const std::string deep = "{\"4\": " + std::string(70000, '[') + std::string(70000, ']') + "}";
    // The same text stands for the old and the current statistics, so both ways of reading it are
    // tried in one start.
    storeEntry({{"current_version", 3}, {"level_stats", deep}, {"level_stats_02", deep}});
    auto& u = startGame();
    // Level 4 has the untouched record of a new profile. Both refusals end up in one kept file and
    // one warning.
    EXPECT_EQ(u.getLevelStats(4)->goalsTotal(), 0);
    EXPECT_EQ(keptAside("rejected").size(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("level_stats"), std::string::npos) << warnings[0];
    EXPECT_FALSE(stored().contains("level_stats") && stored()["level_stats"].is_array());
}

TEST_F(ProfileStoreTest, SavedTeamsThatNoSideCouldPlayAreMendedFromTheInitialTeam) {
    struct Case {
        // The saved team, then the players and the formation expected after the load. The order of
        // ids matters: the first is the goalkeeper, the next four are the field players, and
        // whoever follows sits on the bench.
        json team;
        std::vector<std::string> ids;
        const char* formation;
    };
    const std::vector<Case> cases = {
        // An unknown formation takes the initial team's.
        {{{"formation_id", "3_3_3"}, {"all_players", {"prok_1", "pro_1", "pro_2", "pro_3", "pro_4"}}},
         {"prok_1", "pro_1", "pro_2", "pro_3", "pro_4"},
         "4_triangle"},
        // The world-cup formation needs ten field players a story side does not have.
        {{{"formation_id", "4_4_2"}, {"all_players", {"prok_1", "pro_1", "pro_2", "pro_3", "pro_4"}}},
         {"prok_1", "pro_1", "pro_2", "pro_3", "pro_4"},
         "4_triangle"},
        // Unknown players leave; the initial team's fill the empty slots.
        {{{"formation_id", "4_square"}, {"all_players", {"prok_1", "pro_1", "ghost_1", "pro_2", "ghost_2"}}},
         {"prok_1", "pro_1", "pro_2", "amateur_1", "amateur_2"},
         "4_square"},
        // A keeper out of goal goes back to it; a keeper on the bench stays there.
        {{{"formation_id", "4_square"},
          {"all_players", {"pro_1", "prok_1", "pro_2", "pro_3", "pro_4", "amateurk_1"}}},
         {"prok_1", "pro_1", "pro_2", "pro_3", "pro_4", "amateurk_1"},
         "4_square"},
        // No keeper at all: the initial keeper joins.
        {{{"formation_id", "4_square"}, {"all_players", {"pro_1", "pro_2", "pro_3", "pro_4"}}},
         {"amateurk_1", "pro_1", "pro_2", "pro_3", "pro_4"},
         "4_square"},
        {{{"id", "x"}}, {"amateurk_1", "amateur_1", "amateur_2", "amateur_3", "amateur_4"}, "4_triangle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.team.dump());
        warnings.clear();
        // The team is stored as text inside the entry, hence the dump().
        storeEntry({{"team", c.team.dump()}});
        auto& u = startGame();
        // Players who are known move up before the gaps are filled. With two unknown ones among
        // five, prok_1, pro_1 and pro_2 take the first three places, and amateur_1 and amateur_2
        // from the initial team the last two.
        EXPECT_EQ(u.team()->playerIds(), c.ids);
        EXPECT_EQ(u.team()->formationId(), c.formation);
        // One warning per load, even where two players had to be replaced.
        EXPECT_EQ(warnings.size(), 1u);
    }
    // A playable team is taken as it was saved.
    warnings.clear();
    // Counterpart to the cases above: a team with a second keeper and another player on the bench
    // needs no repair, so it comes back at its full seven and without a warning.
    storeEntry(
        {{"team", json{{"formation_id", "4_square"},
                       {"all_players", {"prok_1", "pro_1", "pro_2", "pro_3", "pro_4", "amateurk_1", "pro_5"}}}
                      .dump()}});
    EXPECT_EQ(startGame().team()->playerIds().size(), 7u);
    EXPECT_TRUE(warnings.empty());
}

// An older build stored the team's players without their ids: with no id list, or with empty ids.
// Such a team is read as it stands, quietly: each saved player is known by his name (a hired one on
// the bench too), or else by his place in the initial team, and keeps his saved values.
TEST_F(ProfileStoreTest, ATeamStoredWithoutItsPlayersIdsIsReadAsItStands) {
    // The first five are the initial team in its order, the sixth is a hired player on the bench.
    // He has no place in the initial team, so only his name can identify him.
    const std::vector<std::string> ids = {"amateurk_1", "amateur_1", "amateur_2",
                                          "amateur_3",  "amateur_4", "pro_2"};
    // The players are looked up before the first startGame() of this test, so the game data must
    // be loaded here, unless an earlier test in the same process has done it.
    if (!model::GameData::initialised()) model::GameData::init();
    json custom = json::array();
    for (const auto& id : ids)
        custom.push_back(json::parse(model::GameData::getBasePlayerById(id)->toObject().dump()));
    // A value set by hand on one player. Finding it after the load shows that the saved player was
    // used and not a fresh one from the game data.
    custom[1]["shootForce"] = 250000.0;
    json nameless = custom;
    nameless[2].erase("name");  // known by his place
    struct Case {
        const char* what;
        json team;
    };
    const Case cases[] = {
        {"no id list", {{"custom_players", custom}}},
        {"empty ids", {{"all_players", {"", "", "", "", "", ""}}, {"custom_players", custom}}},
        {"ids missing at the end",
         {{"all_players", {"amateurk_1", "amateur_1"}}, {"custom_players", custom}}},
        {"a nameless player", {{"all_players", json::array()}, {"custom_players", nameless}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        warnings.clear();
        for (const auto& f : keptAside("rejected")) std::filesystem::remove(f);
        json team = c.team;
        // With a known formation in each case, the ids are the only thing the load has to work
        // out.
        team["formation_id"] = "4_triangle";
        storeEntry({{"team", team.dump()}});
        auto& u = startGame();
        EXPECT_EQ(u.team()->playerIds(), ids);
        // The two lists must have the same length before the loop uses one index for both. It
        // checks that the player objects, and not just the list of ids, carry the ids that were
        // found.
        ASSERT_EQ(u.team()->players().size(), ids.size());
        for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(u.team()->players()[i]->id(), ids[i]);
        EXPECT_EQ(u.team()->players()[1]->shootForce(), 250000.0);
        EXPECT_TRUE(warnings.empty());
        EXPECT_TRUE(keptAside("rejected").empty());
    }
}

// A load of a whole profile fills in missing values, a partial object must not. The entry
// therefore holds counters that differ clearly from the level: if the wins were derived again, 30
// would become 9.
TEST_F(ProfileStoreTest, PartialObjectsChangeOnlyTheirKeys) {
    storeEntry({{"level", 9}, {"win_games", 30}, {"game_played", 44}, {"quick_game_played", 2}});
    auto& u = startGame();
    ASSERT_EQ(u.gameWon(), 30);
    // What the admin panel writes back: one key, then a save.
    u.fromObject({{"gp", 500}});
    EXPECT_EQ(u.gp(), 500);
    EXPECT_EQ(u.gameWon(), 30) << "a partial object does not put the level in place of the wins";
    EXPECT_EQ(u.gamePlayed(), 44);
    // No save() is called here: fromObject() has already written the change.
    EXPECT_EQ(stored()["gp"], 500);
    // A text that does not parse leaves the statistics it would have replaced.
    u.getLevelStats(3)->setGoals(2);
    // One value is text that is not JSON, the other is not text at all. Both are refused in a
    // single warning, and the goals set on the live record just before are still there.
    u.fromObject({{"level_stats_02", "{not json"}, {"special_level_stats", 12}});
    EXPECT_EQ(u.getLevelStats(3)->goals(), 2);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ProfileStoreTest, TheCompatibilityPassMeetsWhatTheOldObjectivesMet) {
    // Without "current_version" the profile is taken as current and keeps its old statistics.
    json current = {
        {"4", {{"goals", 1}, {"goals_total", 1}, {"win", true}}},
        {"10", {{"goals", 1}, {"goals_total", 1}, {"win", true}}},
        {"12", {{"goals", 3}, {"goals_total", 3}, {"win", true}}},
    };
    // Old and current statistics side by side for three levels, one for each outcome: level 4 is
    // improved by the pass, level 10 is left out of it, and level 12 is already better than its
    // old record. The old ones are stored as an object, the current ones as text.
    storeEntry({{"level", 20},
                {"level_stats", {{"4", {{"goals", 3}}}, {"10", {{"goals", 5}}}, {"12", {{"goals", 1}}}}},
                {"level_stats_02", current.dump()}});
    auto& u = startGame();
    // Level 4: margins of 2 and 3 met the old objectives; its totals of 2 and 3 are met now.
    EXPECT_EQ(u.getLevelStats(4)->goalsTotal(), 3);
    // The total of level 4 rises from 1 to 3, the goals of its old record. On level 10 the old 5
    // goals change nothing, and on level 12 the current 3 are not lowered to the old 1.
    EXPECT_TRUE(u.getLevelStats(4)->win());
    // The last level of a world is never changed by the pass.
    EXPECT_EQ(u.getLevelStats(10)->goalsTotal(), 1);
    // Nothing the current objectives met is taken away.
    EXPECT_EQ(u.getLevelStats(12)->goals(), 3);
    // The old statistics are read from a copy and written back as they were.
    EXPECT_EQ(u.getLevelStats(4, true)->goals(), 3);
    // While old statistics are held, the two calls return different records. Writing 9 to the old
    // one is a change to a copy: the save below must still store the 3 that was read.
    EXPECT_NE(u.getLevelStats(4, true), u.getLevelStats(4));
    u.getLevelStats(4, true)->setGoals(9);
    u.save();
    EXPECT_EQ(stored()["level_stats"]["4"]["goals"], 3);
    EXPECT_EQ(json::parse(stored()["level_stats_02"].get<std::string>())["4"]["goals_total"], 3)
        << "the pass's changes reach the store with the next save";
}

TEST_F(ProfileStoreTest, OldStatisticsWithoutCurrentOnesBecomeTheCurrentOnes) {
    // With version 3 given, no format step runs, so nothing empties the old statistics. What sets
    // off the copy is that "level_stats_02" is missing.
    storeEntry({{"current_version", 3}, {"level_stats", json{{"7", {{"goals", 2}}}}.dump()}});
    auto& u = startGame();
    EXPECT_EQ(u.getLevelStats(7)->goalsTotal(), 2);
    EXPECT_TRUE(u.getLevelStats(7)->win());
    // The old statistics came in as text and are written back as an object with the same content.
    EXPECT_EQ(stored()["level_stats"], json::parse(R"({"7":{"goals":2}})")) << "and the old ones are kept";
}

TEST_F(ProfileStoreTest, AFailedFlushIsReportedAndTheProfileSavedAgainLater) {
    auto& u = startGame();
    int changes = 0, failures = 0;
    // Counts both events, since a failed save has to raise the two of them: the change is real in
    // memory even though it did not reach the disk.
    u.addEventListener(model::UserSession::CHANGE_EVENT, [&](platform::Event&) { ++changes; });
    u.addEventListener(model::UserSession::SAVE_FAILED_EVENT, [&](platform::Event&) { ++failures; });
    // The disk fails in the middle of the write.
    platform::LocalStore::setFaultHook([](platform::LocalStore::FlushStep step) {
        if (step == platform::LocalStore::FlushStep::TempWritten) throw std::runtime_error("disk gone");
    });
    // Changes the cash and saves at once, so this one call runs into the fault. The exception must
    // not leave it: the test goes on to check the events.
    u.incrementPp(7);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(changes, 1) << "the screens still hear of the change";
    EXPECT_TRUE(u.dirty());
    // The hook belongs to the store and not to this session. It is removed before the retry, and
    // every later test needs it gone as well.
    platform::LocalStore::setFaultHook(nullptr);
    // The failure left the previously stored profile in place, so the file still shows 0 while the
    // session holds 7. The session stays dirty until a later save succeeds and writes the 7.
    EXPECT_EQ(stored()["pp"], 0);
    u.save();
    EXPECT_FALSE(u.dirty());
    EXPECT_EQ(stored()["pp"], 7);
}

TEST_F(ProfileStoreTest, TheRegistryHoldsOneProfileUnderItsKey) {
    auto& u = startGame();
    EXPECT_EQ(model::Cache::instance().get(model::Cache::USER_SESSION), &u);
    // The registry takes ownership of what it is given, so the second session is gone after this
    // call and the first keeps its address. References to the user's profile therefore stay valid.
    model::Cache::instance().registerCache(model::Cache::USER_SESSION,
                                           std::make_unique<model::UserSession>(nullptr, FORMAT_VERSION));
    EXPECT_EQ(model::Cache::instance().user(), &u) << "a second record under the key is dropped";
    // Setting up a registry that is already running is an error in the caller and throws, where a
    // second record is dropped without a word.
    EXPECT_THROW(model::Cache::instance().init(&mobile::MobileClientCache::instance(), FORMAT_VERSION),
                 std::logic_error);
    // After this the registry holds no profile, and u must not be used any more.
    model::Cache::resetForTests();
    EXPECT_EQ(model::Cache::instance().user(), nullptr);
}

TEST_F(ProfileStoreTest, ClearingGoesBackToANewProfile) {
    // The entry also has a key this build does not know. Such keys are normally written back, so
    // clearing has to forget them too.
    storeEntry({{"level", 9}, {"gp", 4000}, {"gems", 1}});
    auto& u = startGame();
    bool cleared = false;
    u.addEventListener(model::UserSession::CLEAR_EVENT, [&](platform::Event&) { cleared = true; });
    u.clear();
    EXPECT_TRUE(cleared);
    EXPECT_EQ(u.level(), 1u);
    EXPECT_EQ(u.gp(), 0);
    // Clearing leaves an empty object in the store. The values of a new profile are in memory only
    // until the next save, and that save must not bring "gems" back.
    EXPECT_EQ(stored(), json::object());
    u.save();
    EXPECT_FALSE(stored().contains("gems"));
}

TEST_F(ProfileStoreTest, TheRunningCupAndItsUpgradesSurviveARestart) {
    auto& u = startGame();
    u.popuplateWorldCupTeams();
    // Index 9 is Brazil in the table. The choice must come after the list is filled, since the
    // team is looked up in it.
    u.setWorldCupSelectedTeam(9);
    auto* brazil = u.myWorldCupTeam();
    ASSERT_NE(brazil, nullptr);
    // Place 0 is the goalkeeper and place 1 a field player. Their classes have different setters,
    // so each is cast to its own type and checked before use.
    auto* forward = dynamic_cast<model::PlayerData*>(brazil->player(1));
    auto* keeper = dynamic_cast<model::KeeperData*>(brazil->player(0));
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(keeper, nullptr);
    double shootBefore = forward->shootForce();
    // The setters do not take the number the getters return: 1.0 here is read back as 310000, and
    // the keeper's 0.9 below as 1470.
    forward->setShootForce(1.0);
    keeper->setSpeed(0.9);
    auto& rounds = u.currentCupOpponents();
    // Eight teams in the order of the draw, where neighbours play each other: 9 against 4, 0
    // against 17, 3 against 12 and 6 against 15.
    const int32_t drawn[8] = {9, 4, 0, 17, 3, 12, 6, 15};
    for (int32_t team : drawn) rounds[0].push_back(model::WorldCupRow::create(team, 0, 0));
    // A row of the next round holds the winner and the score with the home side first. Team 17 was
    // away and won, so its row reads 0-3. Tie i of one round fills place i of the next.
    rounds[1] = {model::WorldCupRow::create(9, 2, 1), model::WorldCupRow::create(17, 0, 3),
                 model::WorldCupRow::create(3, 1, 0), model::WorldCupRow::create(15, 1, 4)};
    // A copy, because rounds refers to the session that the restart below replaces.
    const std::vector<model::WorldCupRow> quarterWinners = rounds[1];
    u.save();
    EXPECT_EQ(stored()["world_cup_opponents"][1][3], json::parse(R"({"teamIndex": 15, "score": "1-4"})"));

    auto& again = startGame();
    ASSERT_EQ(again.worldCupTeams().size(), 18u);
    ASSERT_NE(again.myWorldCupTeam(), nullptr);
    const auto& mine = *again.myWorldCupTeam();
    EXPECT_EQ(mine.id(), "Brazil");
    EXPECT_EQ(mine.player(1)->shootForce(), 310000) << "the upgrade was paid for";
    // Had the player started at 310000, the check above would also pass without any upgrade. This
    // one rules that out.
    EXPECT_NE(mine.player(1)->shootForce(), shootBefore);
    EXPECT_NEAR(mine.player(0)->speed(), 1470, 1e-6);
    EXPECT_EQ(mine.player(1)->id(), "bra_1");
    // The match plays a clone of the team; it keeps the upgrades too.
    auto matchTeam = mine.clone();
    EXPECT_EQ(matchTeam->player(1)->shootForce(), 310000);
    EXPECT_NEAR(matchTeam->player(0)->speed(), 1470, 1e-6);
    // The other copies are the table's.
    EXPECT_EQ(again.worldCupTeams()[8]->player(1)->shootForce(),
              model::WorldCupTeamData::worldcupTeams()[8]->player(1)->shootForce());

    const auto& back = again.currentCupOpponents();
    ASSERT_EQ(back.size(), 4u);
    ASSERT_EQ(back[0].size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(back[0][i], model::WorldCupRow::create(drawn[i], 0, 0));
    EXPECT_EQ(back[1], quarterWinners);
    EXPECT_TRUE(back[2].empty());
    EXPECT_TRUE(back[3].empty());
    EXPECT_TRUE(warnings.empty());
}

namespace {
constexpr int32_t BRAZIL = 9;
// The quarter-final draw by team index. Brazil stands at place 3, so it plays the second tie as
// the away side against team 4.
const int32_t CUP_DRAW[8] = {0, 2, 4, BRAZIL, 11, 7, 14, 16};

// A profile saved right after the draw: all teams in table order, Brazil chosen, eight teams in
// the first round and three empty rounds. In table order the chosen index and the indexes of the
// draw mean the same teams. Everything else is left out and takes its starting value.
json savedCup() {
    json teams = json::array();
    for (const auto& t : model::WorldCupTeamData::worldcupTeams()) teams.push_back(json(t->toObject()));
    json draw = json::array();
    for (int32_t team : CUP_DRAW) draw.push_back(json(model::WorldCupRow::create(team, 0, 0).toObject()));
    return {{"world_cup_teams", teams},
            {"world_cup_team_index", BRAZIL},
            {"world_cup_opponents", json::array({draw, json::array(), json::array(), json::array()})}};
}
}  // namespace

TEST_F(ProfileStoreTest, ACupIsPlayedAcrossRestarts) {
    using model::WorldCupBracket;
    kw::Random::setSource([] { return 0.0; });  // every simulated tie: the home side 1-0
    // The random source is shared by the whole process. The destructor puts it back even when a
    // failed ASSERT leaves the test early.
    struct RestoreRandom {
        ~RestoreRandom() { kw::Random::setSource(nullptr); }
    } restore;
    auto& u = startGame();
    u.popuplateWorldCupTeams();
    u.setWorldCupSelectedTeam(BRAZIL);
    u.save();

    // A pointer, since each restart below brings a new session and this has to follow it.
    auto* now = &startGame();
    EXPECT_EQ(now->worldCupSelectedTeam(), BRAZIL);
    EXPECT_EQ(WorldCupBracket::currentRound(now->currentCupOpponents()), 0) << "nothing drawn yet";
    for (int32_t team : CUP_DRAW)
        now->currentCupOpponents()[0].push_back(model::WorldCupRow::create(team, 0, 0));
    now->save();

    // Each tie is written and saved, then read back after a restart.
    struct Tie {
        // Brazil's way through the cup as place, goals and the name of the round that follows.
        // Place 3 leads to 3 / 2 = 1 and that to 1 / 2 = 0. At places 3 and 1 Brazil is the away
        // side and wins 0-2 and 1-2; at place 0 it is at home and wins 3-2.
        int round, slot;
        unsigned home, away;
        const char* nextName;
    } ties[] = {{0, 3, 0, 2, "Semi final"}, {1, 1, 1, 2, "Final"}, {2, 0, 3, 2, ""}};
    for (const auto& t : ties) {
        SCOPED_TRACE(t.round);
        now = &startGame();
        // What the main menu does at each start. It must not end a cup whose last round is still
        // empty.
        now->resetWorldCupIfNeeded();
        auto& rounds = now->currentCupOpponents();
        ASSERT_TRUE(WorldCupBracket::userPlays(rounds, BRAZIL)) << "a running cup survives the main menu";
        ASSERT_EQ(WorldCupBracket::userSlot(rounds, BRAZIL), t.slot);
        // Reports whether the bracket needed a repair. One that was written and saved in the
        // normal way must not.
        EXPECT_FALSE(WorldCupBracket::mend(rounds));
        // Writes the user's score and also plays the other ties of the round, so the next round is
        // complete after one call.
        ASSERT_TRUE(WorldCupBracket::writeResult(rounds, t.round, t.slot, t.home, t.away));
        now->save();
        EXPECT_STREQ(WorldCupBracket::playedRoundName(rounds), t.nextName);
    }
    // The tournament screen pays the trophy in the run that won the final.
    EXPECT_TRUE(WorldCupBracket::grantTrophy(*now));
    json bracket = stored()["world_cup_opponents"];
    // Brazil's row after each of its three ties, with the home side's goals first even where
    // Brazil was away. The last of the four is a simulated tie, team 0 against team 2, which ends
    // 1-0 for the home side.
    EXPECT_EQ(bracket[1][1], json::parse(R"({"teamIndex": 9, "score": "0-2"})"));
    EXPECT_EQ(bracket[2][0], json::parse(R"({"teamIndex": 9, "score": "1-2"})"));
    EXPECT_EQ(bracket[3][0], json::parse(R"({"teamIndex": 9, "score": "3-2"})"));
    EXPECT_EQ(bracket[1][0], json::parse(R"({"teamIndex": 0, "score": "1-0"})"));

    now = &startGame();
    EXPECT_EQ(now->worldCupTeams()[BRAZIL]->trophies(), 1);
    EXPECT_TRUE(WorldCupBracket::userWonCup(now->currentCupOpponents(), BRAZIL));
    // The fourth round now has a winner, so the same call that kept the cup alive in the loop ends
    // it: choice and bracket are cleared, while the trophy stays with the team.
    now->resetWorldCupIfNeeded();
    EXPECT_EQ(now->worldCupSelectedTeam(), -1) << "the main menu ends a finished cup";
    now = &startGame();
    EXPECT_EQ(WorldCupBracket::currentRound(now->currentCupOpponents()), 0);
    EXPECT_EQ(now->worldCupTeams()[BRAZIL]->trophies(), 1) << "the trophy outlives its cup";
    EXPECT_EQ(now->worldCupTrophies(),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ProfileStoreTest, StoredCupValuesThatCannotBeShownAreKeptAsideOrDrawnAgain) {
    using model::WorldCupBracket;
    // spoil damages one thing in a sound saved cup. The other fields say whether the player is
    // warned, which key is kept aside, and what is left of the choice, the team list and the
    // bracket. A bracket that cannot be shown counts 0 rounds after mend(), so that a new draw can
    // be made; the sound draw counts 1.
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        bool warned;
        const char* asideKey;  // nullptr: nothing kept aside
        int32_t selected;
        size_t teams;
        int roundsShown;  // after the tournament screen mends the bracket
    } cases[] = {
        {"a sound cup", [](json&) {}, false, nullptr, BRAZIL, 18, 1},
        {"a drawn team outside the table", [](json& p) { p["world_cup_opponents"][0][4]["teamIndex"] = 40; },
         true, "world_cup_opponents", BRAZIL, 18, 0},
        {"a row that is not an object", [](json& p) { p["world_cup_opponents"][0][2] = 7; }, true,
         "world_cup_opponents", BRAZIL, 18, 0},
        {"half a draw", [](json& p) { p["world_cup_opponents"][0].erase(5); }, false, nullptr, BRAZIL, 18, 0},
        {"a bracket that is text", [](json& p) { p["world_cup_opponents"] = "quarter finals"; }, true,
         "world_cup_opponents", BRAZIL, 18, 0},
        {"six rounds",
         [](json& p) {
             // Four rounds become six. Too many rounds are refused and kept aside, whereas missing
             // ones are filled up with empty rounds without a warning.
             p["world_cup_opponents"].push_back(json::array()),
                 p["world_cup_opponents"].push_back(json::array());
         },
         true, "world_cup_opponents", BRAZIL, 18, 0},
        {"a round that is an object", [](json& p) { p["world_cup_opponents"][1] = json::object(); }, true,
         "world_cup_opponents", BRAZIL, 18, 0},
        {"only the draw's round",
         [](json& p) { p["world_cup_opponents"].erase(1), p["world_cup_opponents"].erase(1); }, false,
         nullptr, BRAZIL, 18, 1},
        {"a team that is a number", [](json& p) { p["world_cup_teams"][1] = 12; }, true, "world_cup_teams",
         BRAZIL, 18, 1},
        {"a chosen team past the table",
         [](json& p) {
             // The list grows to 19 teams, so index 18 does point at a saved team. It is refused
             // all the same, because the table ends at 17, while the longer list is kept.
             p["world_cup_teams"].push_back(p["world_cup_teams"][BRAZIL]);
             p["world_cup_team_index"] = 18;
         },
         true, "world_cup_team_index", -1, 19, 1},
        {"a chosen team in words", [](json& p) { p["world_cup_team_index"] = "Brazil"; }, true,
         "world_cup_team_index", -1, 18, 1},
        {"teams that are an object", [](json& p) { p["world_cup_teams"] = json::object(); }, true,
         "world_cup_teams", -1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        warnings.clear();
        for (const auto& f : keptAside("rejected")) std::filesystem::remove(f);
        // Each case is a profile saved once: the last case's save is no backup of it.
        std::filesystem::remove(dataDir() / "user.json.bak");
        // Built anew for every case, so that the damage of one does not reach the next.
        json profile = savedCup();
        c.spoil(profile);
        storeEntry(profile);
        auto& u = startGame();
        EXPECT_EQ(!warnings.empty(), c.warned);
        auto aside = keptAside("rejected");
        // The count is asserted before the first file is opened, as a case that refuses nothing
        // leaves none.
        ASSERT_EQ(aside.size(), c.asideKey ? 1u : 0u);
        if (c.asideKey) {
            EXPECT_TRUE(readJson(aside[0])["value"]["values"].contains(c.asideKey));
        }
        EXPECT_EQ(u.worldCupSelectedTeam(), c.selected);
        EXPECT_EQ(u.worldCupTeams().size(), c.teams);
        // When the stored teams are not a list, none are loaded and there is nothing to index.
        if (c.teams >= 18) {
            EXPECT_EQ(u.worldCupTeams()[1]->id(), "England") << "a lost team is replaced where it stood";
            EXPECT_EQ(u.worldCupTeams()[BRAZIL]->id(), "Brazil");
        }
        auto& rounds = u.currentCupOpponents();
        // Whatever was stored, the session holds four rounds, so code that goes through the
        // bracket can rely on their number.
        ASSERT_EQ(rounds.size(), 4u);
        // The load alone accepts a draw of seven teams, since each row is valid by itself. It is
        // this call that empties it, so it has to come before the rounds are counted.
        WorldCupBracket::mend(rounds);
        EXPECT_EQ(WorldCupBracket::currentRound(rounds), c.roundsShown);
        // The user takes part only if the draw is still there and the choice survived. With a
        // sound bracket and no chosen team, -1, the answer is no.
        EXPECT_EQ(WorldCupBracket::userPlays(rounds, c.selected), c.roundsShown == 1 && c.selected == BRAZIL);
    }
}
