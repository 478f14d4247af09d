/*
 * Runs the operations of a running game on a freshly started profile and checks what they change
 * in memory, what they report and how often they save. The fixture starts a game, forgets what
 * that start saved and reported, and the tests then act through user. savedNow() and calls() empty
 * what they return, so an assertion covers only what happened since the previous look. Whatever
 * has to last is checked in stored() or by another startGame(), whose new session replaces user.
 * Several tests are one timeline, in which a step builds on the state the previous one left.
 */
#include <limits>

#include "ProfileFixture.h"
#include "kw/System.h"
#include "mobile/rewards/MobileReward.h"
#include "model/GameData.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldData.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/Services.h"

using model::GameData;
using model::UserSession;
using nlohmann::json;

namespace {
constexpr int32_t MAX_INT = std::numeric_limits<int32_t>::max();

class ProfileOperations : public testsupport::ProfileStoreTest {
  public:
    void SetUp() override {
        ProfileStoreTest::SetUp();
        user = &startGame();
        // The start of a new profile saves once by itself, so both counters are emptied after
        // startGame(). Otherwise a first savedNow() would count that save as the test's own.
        reports.calls.clear();
        saves = 0;
    }
    // Saves since the last look.
    int savedNow() {
        int n = saves;
        saves = 0;
        return n;
    }
    // Hands over the reports in the order they came and empties the list, so a report is seen
    // once. A test that skips a look finds the older reports in front of the ones it expects next.
    std::vector<std::string> calls() {
        auto c = reports.calls;
        reports.calls.clear();
        return c;
    }
    // Every objective of a level met through its best results.
    void meetAll(int level) {
        // These values count as 3 met objectives per level in the career timeline. They are
        // written to the live record only, so they reach the store with whichever save comes next.
        auto* s = user->getLevelStats(level);
        s->setGoals(3);
        s->setGoalsTotal(5);
        s->setWin(true);
    }
    // A win by a single goal meets the main objective and no other, so it adds 1 to the count of a
    // world: ten levels won this way give 10.
    void meetMain(int level) {
        auto* s = user->getLevelStats(level);
        s->setGoals(1);
        s->setGoalsTotal(1);
        s->setWin(true);
    }
    // Session of the latest start, not owned here. A test that restarts and goes on using it has
    // to assign the result of startGame() again.
    UserSession* user = nullptr;
};

// Records the two coin events as pairs of type and amount, in the order they fire. The listeners
// hold this object's address, so it has to stay alive and in place while the session can still
// fire them. The payload of both events is read as an int32_t.
struct Heard {
    std::vector<std::pair<std::string, int>> events;
    void listen(UserSession& u) {
        for (const char* type : {UserSession::GP_UPDATED_EVENT, UserSession::GP_TEMP_UPDATED_EVENT})
            u.addEventListener(
                type, [this](platform::Event& e) { events.emplace_back(e.type(), *e.dataAs<int32_t>()); });
    }
};
}  // namespace

TEST_F(ProfileOperations, CoinsCashAndTemporaryCoins) {
    Heard heard;
    heard.listen(*user);
    user->incrementTempGp(50);
    user->incrementGp(100);
    EXPECT_EQ(user->gp(), 100);
    EXPECT_EQ(user->tempGp(), 50) << "crediting coins leaves the match's temporary coins alone";
    // The bonus moves the match's coins into the balance, 100 + 50 = 150, and empties them.
    // Neither that move nor the later drop of 70 raises an event: the list below holds just the
    // three direct increments.
    user->incrementGpWithBonus(true);
    EXPECT_EQ(user->gp(), 150);
    EXPECT_EQ(user->tempGp(), 0);
    user->incrementTempGp(70);
    user->incrementGpWithBonus(false);
    EXPECT_EQ(user->gp(), 150) << "without the bonus the temporary coins are dropped";
    EXPECT_EQ(user->tempGp(), 0);
    EXPECT_EQ(heard.events,
              (std::vector<std::pair<std::string, int>>{
                  {"gp_temp_updated_event", 50}, {"gp_updated_event", 100}, {"gp_temp_updated_event", 70}}));
    EXPECT_EQ(calls(), (std::vector<std::string>{"coins", "coins", "coins"}));
    EXPECT_EQ(savedNow(), 0) << "coin credits are saved by their caller";

    // Spending cash is not checked against the balance, so 0 - 10 is stored as -10. Unlike the
    // coin credits above, a change of cash saves by itself.
    user->incrementPp(-10);
    EXPECT_EQ(user->pp(), -10) << "callers test the balance before spending";
    EXPECT_EQ(calls(), (std::vector<std::string>{"cash"}));
    EXPECT_EQ(savedNow(), 1);
    EXPECT_EQ(stored()["pp"], -10);
}

TEST_F(ProfileOperations, CurrenciesAndCountersHoldAtTheirMaximum) {
    user->fromObject({{"gp", MAX_INT},
                      {"pp", MAX_INT},
                      {"goals", MAX_INT},
                      {"win_games", MAX_INT},
                      {"game_played", MAX_INT},
                      {"quick_game_played", MAX_INT}});
    // Every counter already stands at the largest int32_t, where one more would overflow. The
    // additions have to stop there, the one made through a reward included. The quick game counts
    // twice, once for its own counter and once for all games played.
    user->incrementGp(1);
    user->incrementPp(1);
    user->incGoals(5);
    user->incWinGames();
    user->incQuickGamePlayed();
    user->doReward(mobile::MobileReward("gp", 1));
    EXPECT_EQ(user->gp(), MAX_INT);
    EXPECT_EQ(user->pp(), MAX_INT);
    EXPECT_EQ(user->goals(), MAX_INT);
    EXPECT_EQ(user->gameWon(), MAX_INT);
    EXPECT_EQ(user->gamePlayed(), MAX_INT);
    EXPECT_EQ(user->quickGamePlayed(), MAX_INT);
    EXPECT_EQ(stored()["gp"], MAX_INT) << "saved at the maximum, never wrapped to a debt";
    // The cap must not touch sums that fit: 2147483647 - 2147483648 = -1, which is kept as it is.
    user->incrementGp(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(user->gp(), -1);
}

TEST_F(ProfileOperations, RewardsTakenAndRefused) {
    // One reward and the profile it leaves, starting from 0 coins, 0 cash and 5 lives. Two lives
    // on top of five give 7, so a reward may pass the number at which the refill stops. An unknown
    // type is refused without a save.
    struct Case {
        const char* type;
        int value;
        bool taken;
        int32_t gp, pp, lives;
        int saved;
    } cases[] = {
        {"gp", 5000, true, 5000, 0, 5, 1},
        {"pp", 10, true, 0, 10, 5, 1},
        {"lives", 2, true, 0, 0, 7, 1},
        {"hp", 3, false, 0, 0, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Each case needs a new profile. The clear() at the end of the loop empties the stored
        // one; without it the 5000 coins of the first case would still be there in the second.
        user = &startGame();
        savedNow();
        EXPECT_EQ(user->doReward(mobile::MobileReward(c.type, c.value)), c.taken);
        EXPECT_EQ(user->gp(), c.gp);
        EXPECT_EQ(user->pp(), c.pp);
        EXPECT_EQ(user->lives(), c.lives);
        EXPECT_EQ(savedNow(), c.saved);
        // A reward that was just taken is still not reported as held, and neither is the refused
        // one.
        EXPECT_FALSE(user->hasReward(mobile::MobileReward(c.type, c.value)));
        user->clear();
        saves = 0;
    }
    user = &startGame();
    user->incrementGp(300);
    // Taking back 100 of 300 coins leaves 200 and saves at once. Taking back cash from a profile
    // that has none is refused.
    EXPECT_TRUE(user->rollback(mobile::MobileReward("gp", 100)));
    EXPECT_EQ(stored()["gp"], 200);
    EXPECT_FALSE(user->rollback(mobile::MobileReward("pp", 1)));
}

TEST_F(ProfileOperations, SettingsKeepTheirChoicesAndSaveThemselves) {
    // Out-of-range levels are pulled to the nearest end of 1 to 40 instead of being refused, and
    // both calls save, which is why two saves are counted below.
    user->setLevel(45);
    EXPECT_EQ(user->level(), 40u);
    EXPECT_EQ(calls(), (std::vector<std::string>{"level"}));
    user->setLevel(0);
    EXPECT_EQ(user->level(), 1u) << "no level below the first";
    EXPECT_EQ(savedNow(), 2);

    // The side is compared and kept in lower case, so "LEFT" is taken as "left".
    user->setHandControl("LEFT");
    EXPECT_EQ(user->handControl(), "left");
    EXPECT_EQ(savedNow(), 1);
    user->setHandControl("up");
    EXPECT_EQ(user->handControl(), "left");
    EXPECT_EQ(savedNow(), 0) << "an unknown side changes nothing";

    // Four settings, one save each. The restart at the end of the test reads them back, which
    // shows that the values and not just the save calls arrived.
    user->setCamera(UserSession::CAMERA_TV);
    user->setAudio("mute");
    user->setUseFakePlayerName(false);
    user->setIndexTuto(2);
    EXPECT_EQ(savedNow(), 4);
    user->setCamera(3);
    user->setAudio("loudest");
    EXPECT_EQ(savedNow(), 0) << "values the next start would refuse are not taken";
    // The tutorial flag is the exception here: setting it does not save, so its caller has to.
    user->setTutorialPlayed(true);
    EXPECT_EQ(savedNow(), 0);
    user->rateApps();
    EXPECT_EQ(savedNow(), 1);

    user = &startGame();
    EXPECT_EQ(user->camera(), 2u);
    EXPECT_EQ(user->audio(), "mute");
    EXPECT_FALSE(user->useFakePlayerName());
    EXPECT_EQ(user->indexTuto(), 2);
    EXPECT_TRUE(user->rated()) << "the rating survives a restart";
    EXPECT_EQ(user->handControl(), "left");
}

TEST_F(ProfileOperations, CountersRunTheirChecksAndOnlyTheStreakSaves) {
    // A new profile starts with one win, so this makes 2. The quick, story, multiplayer and world
    // cup counters each add to the games played as well, hence 4 there and four "played" reports.
    // Goals, diamond players and ruby players report nothing.
    user->incWinGames();
    user->incQuickGamePlayed();
    user->incStoryGamePlayed();
    user->incMultiGamePlayed();
    user->incWorldCupGamePlayed();
    user->incPlayersHired();
    user->incGoals(3);
    user->incDiamondPlayer(2);
    user->incRubiesPlayer(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"won", "played", "played", "played", "played", "hired"}));
    EXPECT_EQ(savedNow(), 0);
    EXPECT_EQ(user->gameWon(), 2);
    EXPECT_EQ(user->gamePlayed(), 4);
    EXPECT_EQ(user->storyGamePlayed(), 1);
    EXPECT_EQ(user->goals(), 3);
    EXPECT_EQ(user->diamondPlayer(), 2);
    EXPECT_EQ(user->rubiesPlayer(), 1);
    // Two losses and the reset save once each, which makes the 3 saves below.
    user->incAggregateLostGames();
    user->incAggregateLostGames();
    EXPECT_EQ(user->aggregateLostGames(), 2);
    user->resetAggregateLostGames();
    EXPECT_EQ(user->aggregateLostGames(), 0);
    EXPECT_EQ(savedNow(), 3);
}

TEST_F(ProfileOperations, TheLevelRisesThroughTheCareer) {
    // One timeline: each step is the state after a match and the call the screens make.
    struct Step {
        // before prepares the state, checkObjectives is passed on to levelUp(), and level is what
        // the profile must show afterwards. The steps share one profile, so changing their order
        // changes their results.
        const char* what;
        std::function<void(ProfileOperations&)> before;
        bool checkObjectives;
        unsigned level;
    };
    const std::vector<Step> timeline = {
        {"level 1, main objective not met", [](auto&) {}, true, 1},
        {"level 1 won", [](auto& t) { t.meetMain(1); }, true, 2},
        {"levels 2 to 9 won by one goal",
         [](auto& t) {
             // Eight wins lift the profile from 2 to 10 inside this preparation. The step's own
             // levelUp() then finds level 10 not yet won and leaves it there.
             for (int l = 2; l <= 9; ++l) {
                 t.meetMain(l);
                 t.user->levelUp();
             }
         },
         true, 10},
        {"level 10 won, 10 objectives met in the world", [](auto& t) { t.meetMain(10); }, true, 10},
        {"24 objectives met",
         [](auto& t) {
             // Seven levels with 3 objectives each and levels 8, 9 and 10 with one each give 21 +
             // 3 = 24, one short of the 25 that open the next world. The second goal on level 8 in
             // the next step supplies the missing one.
             for (int l = 1; l <= 7; ++l) t.meetAll(l);
         },
         true, 10},
        {"25 objectives met", [](auto& t) { t.user->getLevelStats(8)->setGoals(2); }, true, 11},
        {"the story map's cheat at level 11, objectives unmet", [](auto&) {}, false, 12},
        {"level 38 won: level 39 opens whatever the world holds",
         [](auto& t) {
             // Jumps over the levels between, so the world of level 38 holds a single met
             // objective. Level 39 opens all the same, since the count of 25 is asked for at level
             // 39 and not at 38.
             t.user->setLevel(38);
             t.meetMain(38);
         },
         true, 39},
        {"level 39 won with 2 objectives met in the world", [](auto& t) { t.meetMain(39); }, true, 39},
        {"level 39 with 25 met",
         [](auto& t) {
             for (int l = 31; l <= 38; ++l) t.meetAll(l);
             t.user->getLevelStats(39)->setGoals(2);
         },
         true, 40},
        {"level 40 never rises", [](auto& t) { t.meetAll(40); }, false, 40},
    };
    for (const auto& step : timeline) {
        step.before(*this);
        // Reports, level and saves are read only after the preparation, because that may itself
        // call levelUp() or setLevel(). What remains belongs to the one call under test.
        reports.calls.clear();
        unsigned was = user->level();
        savedNow();
        user->levelUp(step.checkObjectives);
        EXPECT_EQ(user->level(), step.level) << step.what;
        // A rise saves once and reports one event; a call that leaves the level alone does
        // neither.
        bool rose = user->level() > was;
        EXPECT_EQ(savedNow(), rose ? 1 : 0) << step.what;
        EXPECT_EQ(calls(), rose ? std::vector<std::string>{"event level_up"} : std::vector<std::string>{})
            << step.what;
    }
    EXPECT_EQ(startGame().level(), 40u);
}

TEST_F(ProfileOperations, LivesRefillOnTheClock) {
    // One timeline on the profile's clock: time passes, then lives are set or the refill runs.
    struct Step {
        const char* what;
        int64_t wait;      // seconds
        int32_t setLives;  // -1: only the refill runs
        int32_t lives;
        int64_t lastUpdateBehind;  // now - "last_update", in seconds
    };
    const std::vector<Step> timeline = {
        {"set to 3 at once", 0, 3, 3, 0},
        {"1000 s later: none due yet", 1000, -1, 3, 1000},
        {"2700 s in all: one due, 900 s toward the next", 1700, -1, 4, 900},
        {"900 s more: the next one", 900, -1, 5, 0},
        {"full: waiting restarts from now", 5000, -1, 5, 0},
        {"set to 3, 3700 s after the last update: two due, 100 s toward the next", 3700, 3, 5, 100},
        {"no upper bound when set", 10, 25, 25, 0},
        {"never below 0", 10, -7, 0, 10},
    };
    // Full lives stamp the current time, so the timeline begins with no waiting time in hand.
    user->setLives(5);
    for (const auto& step : timeline) {
        clock->advance(step.wait);
        if (step.setLives == -1)
            user->updateLives();
        else
            user->setLives(step.setLives);
        EXPECT_EQ(user->lives(), step.lives) << step.what;
        EXPECT_DOUBLE_EQ(clock->now() - user->lastUpdate(), static_cast<double>(step.lastUpdateBehind))
            << step.what;
    }
    // "last_update" at now - 3700 with 3 lives: two due, 100 s toward the next.
    user->setLives(0);
    // Only the time stamp is replaced here, the lives stay at 0. Setting 3 lives then adds what
    // the 3700 s are worth, 2 * 1800 + 100, so the result is 5 and not 3.
    user->fromObject({{"last_update", clock->now() - 3700}});
    user->setLives(3);
    EXPECT_EQ(user->lives(), 5);
    EXPECT_DOUBLE_EQ(clock->now() - user->lastUpdate(), 100);
    user->fromObject({{"last_update", clock->now() - 1000}});
    user->setLives(3);
    EXPECT_EQ(user->lives(), 3);
    EXPECT_EQ(stored()["lives"], 3);
}

TEST_F(ProfileOperations, AClockThatWentBackRestampsAndTheLivesAreSaved) {
    // Saved by a device whose clock ran an hour ahead.
    storeEntry({{"lives", 2}, {"last_update", START_TIME + 3600}});
    user = &startGame();
    // The stored stamp lies 3600 s ahead of the clock, so the elapsed time is negative. The reward
    // must still go through, 2 + 1 = 3, and the stamp is set back to now. Left as it was, the 1800
    // s that pass below would still give an elapsed time of -1800 s and no life.
    EXPECT_NO_THROW(user->doReward(mobile::MobileReward("lives", 1)));
    EXPECT_EQ(user->lives(), 3);
    EXPECT_DOUBLE_EQ(user->lastUpdate(), START_TIME);
    EXPECT_EQ(stored()["lives"], 3);
    EXPECT_EQ(stored()["last_update"], START_TIME);
    // The refill counts from the restamp.
    clock->advance(1800);
    user->updateLives();
    EXPECT_EQ(user->lives(), 4);
}

TEST_F(ProfileOperations, WorldCupTeamsRoundsAndTheEndOfACup) {
    ASSERT_TRUE(user->worldCupTeams().empty());
    const auto& table = model::WorldCupTeamData::worldcupTeams();
    // The user's list is empty until it is needed. Unlocking fills it with copies of the table's
    // teams before it changes one, so the index in the table and in the list is the same.
    user->unlockTeam(*table[17]);
    ASSERT_EQ(user->worldCupTeams().size(), table.size()) << "unlocking first fills the list";
    EXPECT_FALSE(user->worldCupTeams()[17]->locked());
    EXPECT_TRUE(table[17]->locked()) << "the table's own team is not the user's copy";
    EXPECT_EQ(savedNow(), 1);
    // Filling a list that is already full adds no second set of teams.
    user->popuplateWorldCupTeams();
    EXPECT_EQ(user->worldCupTeams().size(), table.size());

    user->setWorldCupSelectedTeam(3);
    EXPECT_EQ(user->myWorldCupTeam(), user->worldCupTeams()[3].get());
    user->currentCupOpponents()[0].push_back(model::WorldCupRow::create(3, 2, 1));
    // The last round is still empty, so the cup counts as running and the call neither changes nor
    // saves anything. Choosing a team does not save either, hence the explicit save() before the
    // restart.
    user->resetWorldCupIfNeeded();
    EXPECT_EQ(user->worldCupSelectedTeam(), 3) << "a cup under way goes on";
    EXPECT_EQ(savedNow(), 0);
    user->save();
    user = &startGame();
    EXPECT_EQ(user->currentCupOpponents()[0].size(), 1u);
    EXPECT_EQ(user->myWorldCupTeam()->id(), table[3]->id());
    savedNow();

    // A row in the fourth round is what marks the cup as finished, even though the second and
    // third are empty here.
    user->currentCupOpponents()[3].push_back(model::WorldCupRow::create(3, 1, 0));
    user->resetWorldCupIfNeeded();
    EXPECT_EQ(user->worldCupSelectedTeam(), -1) << "a finished cup is over";
    for (const auto& round : user->currentCupOpponents()) EXPECT_TRUE(round.empty());
    EXPECT_EQ(savedNow(), 1);
    user->setWorldCupSelectedTeam(2);
    // With true the cup ends although its last round is empty.
    user->resetWorldCupIfNeeded(true);
    EXPECT_EQ(user->worldCupSelectedTeam(), -1);
    // The list ends at index 17. A choice beyond it yields no team, so callers have to be ready
    // for null.
    user->setWorldCupSelectedTeam(99);
    EXPECT_EQ(user->myWorldCupTeam(), nullptr);
}

TEST_F(ProfileOperations, StoryProgressionIsRecountedFromTheObjectives) {
    const auto& russia = *model::WorldData::worlds()[0];
    const auto& s217 = *model::WorldData::alternWorlds()[0];
    // Four main objectives in the first world are worth 4 diamonds.
    for (int l = 1; l <= 4; ++l) meetMain(l);
    // The alternative mission of level 1 is met under its rule.
    user->getLevelStats(1)->setPerfectPossession(60);
    user->getLevelStats(1)->setPerfectWin(true);
    for (int s = 1; s <= 2; ++s) {
        auto* st = user->getSpecialLevelStats(s);
        st->setPerfectGoals(5);
        st->setPerfectGoalsTotal(5);
        st->setPerfectWin(true);
        st->setPerfectPossession(100);
    }
    // The totals are counted anew from the level records, so the records have to be set before
    // this call. Each call covers one world and saves once. Special worlds have diamonds only and
    // get no "ruby" key.
    user->setStoryProgression(russia);
    user->setStoryProgression(s217);
    EXPECT_EQ(savedNow(), 2);
    EXPECT_EQ((*user->getStoryProgressionbyWorld(russia))["diamonds"], 4);
    EXPECT_EQ((*user->getStoryProgressionbyWorld(russia))["ruby"], 1);
    EXPECT_EQ((*user->getStoryProgressionbyWorld(s217))["diamonds"], 2);
    EXPECT_FALSE(user->getStoryProgressionbyWorld(s217)->contains("ruby"));
    auto saved = stored()["story_progression"];
    EXPECT_EQ(saved["normal"]["Russia"]["diamonds"], 4);
    EXPECT_EQ(saved["special"]["S217"]["diamonds"], 2);

    user->setLevelStatsCheats();
    EXPECT_EQ(savedNow(), 9);
    EXPECT_EQ((*user->getStoryProgressionbyWorld(*model::WorldData::worlds()[1]))["diamonds"], 0);
}

TEST_F(ProfileOperations, TheReminderIsForPhonesOnly) {
    auto recording = platform::Services::useRecording();
    struct Case {
        const char* os;
        size_t scheduled;
        const char* id;
        int64_t fireInSeconds;
        int64_t repeat;
        int badge;
    } cases[] = {
        {"desktop", 0, "", 0, 0, 0},
        {"iOS", 1, "", -1800, 604800, 1},
        {"Android", 1, "002", 86400, 86400, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        // A new recorder for each case, so that a notification scheduled for one system is not
        // counted for the next.
        recording = platform::Services::useRecording();
        platform::Capabilities caps;
        caps.os = c.os;
        caps.manufacturer = c.os;
        // The reminder is chosen by the system these capabilities name, so they have to be in
        // place before it is scheduled.
        kw::System::initFrom(caps);
        user->scheduleReminderNotif();
        auto& n = *recording.notifications;
        EXPECT_EQ(n.scheduled.size(), c.scheduled);
        EXPECT_EQ(n.badgeNumber(), c.badge);
        if (c.scheduled == 0) continue;
        ASSERT_TRUE(n.scheduled.count(c.id));
        const auto& note = n.scheduled.at(c.id);
        EXPECT_EQ(note.body, "Are you in the game?");
        // The fire time is in milliseconds and counted from the profile's clock: on Android 86400
        // s, one day, after START_TIME, repeated daily. On iOS it lies 1800 s before START_TIME
        // and repeats every 604800 s, one week.
        EXPECT_EQ(note.fireTimeMs, (START_TIME + c.fireInSeconds) * 1000);
        EXPECT_EQ(note.repeatIntervalSeconds, c.repeat);
        if (std::string(c.os) == "Android") {
            EXPECT_EQ(note.title, "Tarvolo 2015");
            EXPECT_EQ(note.actionLabel, "Tarvolo 2015");
            EXPECT_TRUE(note.vibrate);
            EXPECT_EQ(note.numberAnnotation, 3);
        }
    }
    // System and services are shared by the whole process, so both are put back for the tests that
    // follow.
    kw::System::resetForTests();
    platform::Services::useDesktop();
}
