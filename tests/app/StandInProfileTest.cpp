/*
 * Loads app::StandInProfile through the client cache and checks the profile in memory against the
 * entry on disk. A test may write a JSON entry with store, then loads a profile over
 * MobileClientCache and reads the file afresh with storedEntry, which shows how values are
 * converted and saved. The cache is a process-wide instance that has to be reset whenever the
 * store should be read again. The link the profile sets in ContentLinks, the move from an older
 * version and rewards are covered as well.
 */
#include <gtest/gtest.h>

#include "app/MobileConfig.h"
#include "app/StandInProfile.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/ContentFixture.h"
#include "model/ContentLinks.h"
#include "model/UserTeamData.h"
#include "platform/storage/LocalStore.h"
#include "support/HeadlessApp.h"

namespace {

class StandInProfileTest : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        LogicApp::SetUp();
        mobile::MobileClientCache::resetInstance();
    }
    void TearDown() override {
        mobile::MobileClientCache::resetInstance();
        LogicApp::TearDown();
    }
    // Opens the store again instead of asking the cache, so it shows what was really flushed. A
    // store that cannot be opened gives a null value.
    static nlohmann::json storedEntry() {
        auto opened = platform::LocalStore::open("user");
        return opened.store ? opened.store->get("user") : nlohmann::json();
    }
    static void store(const nlohmann::json& entry) {
        auto opened = platform::LocalStore::open("user");
        ASSERT_TRUE(opened.store);
        opened.store->set("user", entry);
        ASSERT_TRUE(opened.store->flush());
    }
};

}  // namespace

TEST_F(StandInProfileTest, AFreshProfileSavesEveryDefaultAndRegistersForTheContent) {
    {
        // The inner scope destroys the profile before the checks that follow: the link in
        // ContentLinks must then be null again, and the entry on disk must hold the defaults
        // though the test itself asked for no save.
        app::StandInProfile p(&mobile::MobileClientCache::instance());
        EXPECT_FALSE(p.loaded());
        p.load();
        EXPECT_TRUE(p.loaded());
        EXPECT_EQ(model::ContentLinks::user(), static_cast<model::IContentProfile*>(&p));
        EXPECT_EQ(p.level(), 1u);
        EXPECT_EQ(p.audio(), "loud");
        EXPECT_TRUE(p.useFakePlayerName());
        ASSERT_NE(p.team(), nullptr);
        EXPECT_FALSE(p.teamName().empty());
        EXPECT_NE(p.levelStats(1, false), nullptr);
        EXPECT_NE(p.levelStats(40, false), nullptr);
        // The ranges end at 40 for the normal levels and at 20 for the special ones; one past
        // either end gives null.
        EXPECT_EQ(p.levelStats(41, false), nullptr);
        EXPECT_EQ(p.levelStats(1, true), nullptr);
        EXPECT_NE(p.specialLevelStats(20), nullptr);
        EXPECT_EQ(p.specialLevelStats(21), nullptr);
        EXPECT_EQ(p.storyWorldStartIndex(2), 20);
    }
    EXPECT_EQ(model::ContentLinks::user(), nullptr);
    auto saved = storedEntry();
    for (const char* key :
         {"level", "gp", "pp", "team", "audio", "player_hired", "game_played", "win_games", "use_fake_name",
          "rate", "story_progression", "world_cup_teams", "current_version"})
        EXPECT_TRUE(saved.contains(key)) << key;
    EXPECT_TRUE(saved["team"].is_string()) << "the team is kept as a JSON text";
    EXPECT_TRUE(saved["story_progression"]["normal"].contains("Russia"));
    EXPECT_TRUE(saved["story_progression"]["special"].contains("S217"));
}

TEST_F(StandInProfileTest, StoredValuesAreConvertedAndUnknownKeysSurviveASave) {
    store({{"gp", "5"},
           {"level", 12.0},
           {"audio", "mute"},
           {"quick_game_played", 2},
           {"story_game_played", 3},
           {"use_fake_name", false},
           {"level_stats_02", "{\"1\":{}}"},
           {"camera", 2},
           {"team", "not a team"}});
    {
        app::StandInProfile p(&mobile::MobileClientCache::instance());
        p.load();
        EXPECT_EQ(p.gp(), 5);
        EXPECT_EQ(p.level(), 12u);
        EXPECT_EQ(p.audio(), "mute");
        // 2 quick games + 3 story games = 5. The entry has no win_games either, so the next check
        // expects the level, 12.
        EXPECT_EQ(p.gamePlayed(), 5) << "derived from the counters when absent";
        EXPECT_EQ(p.gameWon(), 12) << "derived from the level when absent";
        EXPECT_FALSE(p.useFakePlayerName());
        EXPECT_NE(p.team(), nullptr) << "an unreadable team leaves the initial one";
        // rateApps saves and incPlayersHired does not, so the order counts: the other way round,
        // the save would store a hire count of 1.
        p.rateApps();
        p.incPlayersHired();
    }
    auto saved = storedEntry();
    EXPECT_EQ(saved["camera"], 2);
    EXPECT_EQ(saved["level_stats_02"], "{\"1\":{}}");
    EXPECT_EQ(saved["rate"], true);
    EXPECT_EQ(saved["player_hired"], 0) << "a hire is saved by its caller";
    // A number now: the text "5" was converted on load and written back as 5.
    EXPECT_EQ(saved["gp"], 5);

    // Dropping the cache makes the second profile read what the first one saved, not what is still
    // in memory.
    mobile::MobileClientCache::resetInstance();
    app::StandInProfile again(&mobile::MobileClientCache::instance());
    again.load();
    EXPECT_TRUE(again.rated());
    EXPECT_EQ(again.level(), 12u);
    EXPECT_EQ(again.gameWon(), 12);
}

TEST_F(StandInProfileTest, NumbersAreReadWholeAndInRangeOrLeftAtTheirDefaults) {
    // The first five cannot be taken: trailing letters, hexadecimal text, a value far beyond an
    // int, and two negatives. The text "4" and the value 2.0 are whole numbers and are accepted.
    store({{"gp", "  12abc"},
           {"pp", "0x7fffffff"},
           {"goals", 1e300},
           {"level", -3},
           {"current_version", -5},
           {"quick_game_played", "4"},
           {"story_game_played", 2.0}});
    testsupport::TraceCapture trace;
    app::StandInProfile p(&mobile::MobileClientCache::instance());
    p.load();
    EXPECT_EQ(p.gp(), 0);
    EXPECT_EQ(p.pp(), 0);
    EXPECT_EQ(p.goals(), 0);
    // The level is unsigned, so -3 taken as it stands would wrap to a huge number; the default of
    // 1 stays.
    EXPECT_EQ(p.level(), 1u);
    EXPECT_GE(p.currentVersion(), 0);
    EXPECT_EQ(p.quickGamePlayed(), 4);
    EXPECT_EQ(p.storyGamePlayed(), 2);
    for (const char* key : {"gp", "pp", "goals", "level", "current_version"})
        EXPECT_TRUE(trace.contains(std::string("profile: \"") + key + "\"")) << key;
    EXPECT_FALSE(trace.contains("quick_game_played"));
}

TEST_F(StandInProfileTest, ATeamTextNestedTooDeepIsTracedAndTheCurrentTeamStays) {
    // 70000 nested arrays could exhaust the stack of a recursive reader. gp sits next to them to
    // show that the rest of the entry is still read.
    store({{"team", "{\"id\": " + std::string(70000, '[') + std::string(70000, ']') + "}"}, {"gp", 7}});
    testsupport::TraceCapture trace;
    app::StandInProfile p(&mobile::MobileClientCache::instance());
    p.load();
    EXPECT_EQ(p.gp(), 7);
    ASSERT_NE(p.team(), nullptr);
    EXPECT_TRUE(trace.contains("profile: the saved team cannot be read; the current one stays"));
    // The profile saved itself: the deep text is gone from the store, so later saves are safe.
    EXPECT_LT(storedEntry()["team"].get<std::string>().size(), 10000u);
}

TEST_F(StandInProfileTest, MetObjectivesAreCountedFromTheMissionsNotFromTheStoredProgression) {
    store({{"story_progression", {{"normal", {{"Russia", {{"diamonds", 30}, {"ruby", 0}}}}}}}});
    app::StandInProfile p(&mobile::MobileClientCache::instance());
    p.load();
    EXPECT_EQ(p.storyObjectivesMet(), 0) << "no level has been won yet";

    testsupport::FakeProfile results;
    for (int level = 1; level <= app::StandInProfile::STORY_LEVELS; ++level) results.stats[level] = {};
    for (int level = 1; level <= 10; ++level) {
        model::ObjectiveStats& s = results.stats[level];
        s.win = true;
        s.goalsTotal = level == 4 ? 3 : 1;
        s.goals = 1;
    }
    // The count reads its results through ContentLinks, so swapping the linked profile changes the
    // answer p gives.
    model::ContentLinks::setUser(&results);
    EXPECT_EQ(p.storyObjectivesMet(), 12);
    // results is declared after p and so destroyed first; the link must not be left pointing at
    // it.
    model::ContentLinks::setUser(&p);
}

TEST_F(StandInProfileTest, AnOlderFormatIsBroughtUpToTheConfiguredVersion) {
    app::MobileConfig::resetForTests();
    app::MobileConfig::initInstance();
    // With a configured version of 1 the stored entry would already be current and the test would
    // show nothing.
    ASSERT_GT(app::MobileConfig::instance().version(), 1);
    store({{"current_version", 1}, {"gp", 7}});
    {
        app::StandInProfile p(&mobile::MobileClientCache::instance());
        p.load();
        EXPECT_EQ(p.currentVersion(), app::MobileConfig::instance().version());
        EXPECT_EQ(p.gp(), 7);
    }
    EXPECT_EQ(storedEntry()["current_version"], app::MobileConfig::instance().version());
    app::MobileConfig::resetForTests();
}

TEST_F(StandInProfileTest, RewardsOfTheProfilesCurrenciesAreAppliedAndSaved) {
    // taken is what doReward returns. gp and pp are gains over the loaded values, while lives is
    // compared directly.
    struct Case {
        const char* type;
        int amount;
        bool taken;
        int gp, pp, lives;
    };
    const std::vector<Case> cases = {
        {"gp", 5000, true, 5000, 0, 0},
        {"pp", 10, true, 0, 10, 0},
        {"lives", 2, true, 0, 0, 2},
        {"hp", 3, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The cache goes first and the store is then emptied on disk, so the amounts of the
        // previous case cannot reach the next profile.
        mobile::MobileClientCache::resetInstance();
        auto wipe = platform::LocalStore::open("user");
        wipe.store->clear();
        ASSERT_TRUE(wipe.store->flush());
        app::StandInProfile p(&mobile::MobileClientCache::instance());
        p.load();
        int gp0 = p.gp(), pp0 = p.pp();
        EXPECT_EQ(p.doReward(mobile::MobileReward(c.type, c.amount)), c.taken) << c.type;
        EXPECT_EQ(p.gp() - gp0, c.gp) << c.type;
        EXPECT_EQ(p.pp() - pp0, c.pp) << c.type;
        EXPECT_EQ(p.lives(), c.lives) << c.type;
        EXPECT_FALSE(p.hasReward(mobile::MobileReward(c.type, c.amount)));
        EXPECT_EQ(storedEntry()["gp"], p.gp()) << c.type;
        EXPECT_EQ(storedEntry()["pp"], p.pp()) << c.type;
    }
    app::StandInProfile p(&mobile::MobileClientCache::instance());
    p.load();
    int before = p.gp();
    EXPECT_TRUE(p.rollback(mobile::MobileReward("gp", 100)));
    EXPECT_EQ(p.gp(), before - 100);
    EXPECT_EQ(storedEntry()["gp"], before - 100);
    // Rollback takes back gp but refuses pp, although doReward grants both.
    EXPECT_FALSE(p.rollback(mobile::MobileReward("pp", 1)));
}
