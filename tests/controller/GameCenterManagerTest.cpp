/*
 * Drives the static GameCenterManager with fakes and reads back what reaches the game services.
 * The fixture binds its own services, table, career and profile supplier to the manager; a test
 * then sets values on the profile or career, calls a check and compares the ids the services
 * recorded, in order. A check reports nothing until the manager has found support and the player
 * has signed in, so several tests begin with signIn(). The manager's state outlives a test, which
 * is why the fixture resets it before and after.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controller/GameCenterManager.h"
#include "fakes/AchievementTableFake.h"
#include "fakes/FakeProfile.h"
#include "fakes/RecordingServices.h"
#include "support/HeadlessApp.h"

using controller::GameCenterManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Ids = std::vector<std::string>;

namespace {

class Achievements : public ::testing::Test {
  protected:
    void SetUp() override {
        GameCenterManager::reset();
        // The profile comes through a supplier that reads profileLoaded at every call, so a test
        // can make the profile appear after binding without binding again. The other three are
        // plain addresses of fixture members.
        GameCenterManager::bind(
            {&services, &table, &career, [this] { return profileLoaded ? &profile : nullptr; }});
    }
    // The bound members die with the fixture while the manager is static, so the reset has to
    // happen here, while they still exist.
    void TearDown() override { GameCenterManager::reset(); }

    // Started and signed in, with the reports of the sign-in forgotten.
    void signIn() {
        // init comes first because it starts the services and asks for the authentication that
        // services.signIn() answers. Only the reports are cleared afterwards: services.calls still
        // holds "start" and "authenticate", and a test comparing calls must count them in.
        GameCenterManager::init();
        services.signIn();
        services.reports.clear();
    }
    Ids reported() const { return services.reportedIds(); }

    fakes::RecordingGameServices services;
    fakes::AchievementTableFake table;
    fakes::FakeCareer career;
    fakes::FakeProfile profile;
    bool profileLoaded = true;
};

}  // namespace

TEST_F(Achievements, SignInRunsEveryCheckInOrder) {
    // Each value reaches at least the first entry of its family: 10 matches give _01 and _02,
    // while 10 wins and 10 goals give _01 alone. Level 31 opens both worlds and the tournament,
    // which are reported by the level check and again by their own checks, so those three ids
    // appear twice below.
    profile.levelValue = 31;
    profile.played = 10;
    profile.won = 10;
    profile.goalsValue = 10;
    profile.hired = 1;
    profile.gpValue = 150000;
    profile.ppValue = 100;
    profile.trophies = {1};
    career.objectivesMet = 20;
    GameCenterManager::init();
    // The profile already qualifies at this point, but init only asks for authentication; the flag
    // and the reports wait for the answer.
    EXPECT_THAT(services.calls, ElementsAre("start", "authenticate"));
    EXPECT_TRUE(GameCenterManager::_isSupported);
    EXPECT_FALSE(GameCenterManager::_isAuthenticated);
    EXPECT_THAT(reported(), IsEmpty());

    services.signIn();
    EXPECT_TRUE(GameCenterManager::_isAuthenticated);
    // ASSERT stops the test if there is no player, since the next line dereferences it.
    ASSERT_TRUE(GameCenterManager::localPlayer());
    EXPECT_EQ(GameCenterManager::localPlayer()->alias, "Kim");
    EXPECT_THAT(reported(),
                ElementsAreArray(
                    Ids{"Progress_Visible_Welcome",
                        // level check, with the worlds and the tournament
                        "Progress_Visible_ReachLevel_01", "Progress_Visible_UnlockUSA",
                        "Progress_Visible_UnlockQatar", "Progress_Visible_Tournament",
                        "Progress_Visible_NumberOfDiamonds_01", "Progress_Visible_NumberOfGamePlayed_01",
                        "Progress_Visible_NumberOfGamePlayed_02", "Progress_Visible_NumberOfGameWon_01",
                        "Progress_Visible_NumberOfGoals_01", "Manage_Visible_HireStar_01",
                        "Progress_Visible_Tournament", "Progress_Visible_CumulativeNumberOfCoins_01",
                        "Progress_Visible_CumulativeNumberOfCash_01", "Progress_Visible_WinWCWithTeams_01",
                        "Progress_Visible_UnlockUSA", "Progress_Visible_UnlockQatar"}));
    // The second half of a report is the value sent with the id: 5 for the welcome and 10 for the
    // first level entry, which follows it.
    EXPECT_EQ(services.reports[0].second, 5);
    EXPECT_EQ(services.reports[1].second, 10);
}

TEST_F(Achievements, ChecksReportEveryEntryReached) {
    signIn();
    // setUp and check are kept apart so that the loop can run the check twice on the same state.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> check;
        Ids expected;
    };
    // Several cases sit on either side of a limit: level 10 opens no world and level 11 does, 2
    // objectives in a match report nothing and 3 do. The expected list is exact, so an extra id
    // fails a case just as a missing one does.
    const Case cases[] = {
        {"level 1 reports the welcome only",
         [&] {
             // Level 1 is what brings the welcome out of the level check; the level 5 case does
             // not get it. The huge coin balance adds nothing, as coins are reported by
             // checkWallet(0).
             profile.levelValue = 1;
             profile.gpValue = 9999999;
         },
         [] { GameCenterManager::checkLevelPlayer(); },
         {"Progress_Visible_Welcome"}},
        {"level 5 opens the tournament",
         [&] { profile.levelValue = 5; },
         [] { GameCenterManager::checkLevelPlayer(); },
         {"Progress_Visible_Tournament"}},
        {"level 11 opens the second world",
         [&] { profile.levelValue = 11; },
         [] { GameCenterManager::checkWorldsUnlock(); },
         {"Progress_Visible_UnlockUSA"}},
        {"level 10 opens nothing yet",
         [&] { profile.levelValue = 10; },
         [] { GameCenterManager::checkWorldsUnlock(); },
         {}},
        {"120 goals",
         [&] { profile.goalsValue = 120; },
         [] { GameCenterManager::checkNumberOfGoals(); },
         {"Progress_Visible_NumberOfGoals_01", "Progress_Visible_NumberOfGoals_02"}},
        {"90 objectives met",
         [&] { career.objectivesMet = 90; },
         [] { GameCenterManager::checkNumberOfDiamond(); },
         {"Progress_Visible_NumberOfDiamonds_01", "Progress_Visible_NumberOfDiamonds_02",
          "Progress_Visible_NumberOfDiamonds_03"}},
        {"1000 matches",
         [&] { profile.played = 1000; },
         [] { GameCenterManager::checkNumberOfGamePlayed(); },
         {"Progress_Visible_NumberOfGamePlayed_01", "Progress_Visible_NumberOfGamePlayed_02",
          "Progress_Visible_NumberOfGamePlayed_03", "Progress_Visible_NumberOfGamePlayed_04"}},
        {"49 wins",
         [&] { profile.won = 49; },
         [] { GameCenterManager::checkNumberOfGameWon(); },
         {"Progress_Visible_NumberOfGameWon_01"}},
        {"12 hired",
         [&] { profile.hired = 12; },
         [] { GameCenterManager::checkPlayersHired(); },
         {"Manage_Visible_HireStar_01", "Manage_Visible_HireStar_02", "Manage_Visible_HireStar_03"}},
        {"coins",
         [&] { profile.gpValue = 500000; },
         [] { GameCenterManager::checkWallet(0); },
         {"Progress_Visible_CumulativeNumberOfCoins_01", "Progress_Visible_CumulativeNumberOfCoins_02"}},
        {"cash",
         [&] { profile.ppValue = 10000; },
         [] { GameCenterManager::checkWallet(1); },
         {"Progress_Visible_CumulativeNumberOfCash_01", "Progress_Visible_CumulativeNumberOfCash_02",
          "Progress_Visible_CumulativeNumberOfCash_03", "Progress_Visible_CumulativeNumberOfCash_04"}},
        {"an unknown wallet",
         [&] { profile.ppValue = 10000; },
         [] { GameCenterManager::checkWallet(2); },
         {}},
        {"3 objectives in one match",
         [] {},
         [] { GameCenterManager::checkDiamondsInAGame(3); },
         {"Progress_Visible_DiamondsInAGame_01"}},
        {"2 objectives in one match", [] {}, [] { GameCenterManager::checkDiamondsInAGame(2); }, {}},
    };
    for (const auto& c : cases) {
        // Assigning in place keeps the address given to the manager valid while wiping what the
        // previous case set. The objectives live in the career, not in the profile, so they need
        // their own reset.
        profile = fakes::FakeProfile{};
        profile.levelValue = 2;
        career.objectivesMet = 0;
        c.setUp();
        services.reports.clear();
        c.check();
        EXPECT_EQ(reported(), c.expected) << c.what;
        // A reached entry is reported again at every check.
        services.reports.clear();
        c.check();
        EXPECT_EQ(reported(), c.expected) << c.what << " (again)";
    }
}

TEST_F(Achievements, WorldCupWins) {
    signIn();
    struct Case {
        const char* what;
        std::vector<int> trophies;
        Ids expected;
    };
    const std::string one = "Progress_Visible_WinWCWithTeams_01",
                      sixteen = "Progress_Visible_WinWCWithTeams_02",
                      ten = "Progress_Visible_Win10WCWithOneTeam";
    auto times = [](const std::string& id, size_t n) { return Ids(n, id); };
    // Ten teams with a cup give ten copies of "_01", one per team, and then the lone entry once at
    // the end.
    Ids eachOfTen = times(one, 10);
    eachOfTen.push_back(ten);
    // Fifteen teams with two cups hold 30 cups together, yet "_02" is not expected: cups are not
    // added up across teams, and no team has 16.
    Ids fifteen = times(one, 15);
    fifteen.push_back(ten);
    // The family is read per team, each team with a cup reporting "_01" once; "_02" needs 16 cups
    // of one team, and the lone entry ten teams with a cup.
    const Case cases[] = {
        {"no cup", {0, 0, 0}, {}},
        {"one cup", {0, 1, 0}, {one}},
        {"ten cups with one team", {10}, {one}},
        {"one cup with each of ten teams", std::vector<int>(10, 1), eachOfTen},
        {"nine teams with a cup", std::vector<int>(9, 3), times(one, 9)},
        {"16 cups with one team", {16, 0}, {one, sixteen}},
        {"15 teams with two cups", std::vector<int>(15, 2), fifteen},
    };
    for (const auto& c : cases) {
        profile.trophies = c.trophies;
        services.reports.clear();
        GameCenterManager::checkWinTournament();
        EXPECT_EQ(reported(), c.expected) << c.what;
    }
}

TEST_F(Achievements, NothingIsReportedWithoutSupportOrSignIn) {
    // Far more goals than the first entries need, so an empty list can only come from the missing
    // support or sign-in.
    profile.goalsValue = 100000;
    // Never started (Android, desktop).
    GameCenterManager::checkNumberOfGoals();
    GameCenterManager::checkWelcome();
    EXPECT_THAT(reported(), IsEmpty());
    // Started, not signed in.
    GameCenterManager::init();
    GameCenterManager::checkNumberOfGoals();
    EXPECT_THAT(reported(), IsEmpty());
    // A device without game services never signs in.
    GameCenterManager::reset();
    services.calls.clear();
    // Support has to be switched off before init, which is where the manager finds out. The calls
    // then stop at "start": no authentication is asked for, and the later services.signIn()
    // changes nothing.
    services.supported = false;
    GameCenterManager::bind({&services, &table, &career, [this] { return &profile; }});
    GameCenterManager::init();
    services.signIn();
    GameCenterManager::checkNumberOfGoals();
    EXPECT_FALSE(GameCenterManager::_isSupported);
    EXPECT_THAT(services.calls, ElementsAre("start"));
    EXPECT_THAT(reported(), IsEmpty());
    // A record without a name is skipped.
    GameCenterManager::reset();
    // Both flags are set by hand because services.supported is still false and init would leave
    // support off. With them on, the calls below get past that gate and the silence comes from the
    // records themselves.
    GameCenterManager::_isSupported = GameCenterManager::_isAuthenticated = true;
    GameCenterManager::bind({&services, &table, &career, [this] { return &profile; }});
    GameCenterManager::completeAnAchievement(controller::AchievementRecord{"", 5, 1});
    GameCenterManager::completeAnAchievement(std::nullopt);
    EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Achievements, ServiceErrorsStayInTheTrace) {
    signIn();
    // Set after signIn() so that the reports of the sign-in go through and only those of the check
    // below throw.
    services.throwOnReport = true;
    profile.goalsValue = 100;
    // Capturing starts after the sign-in, so the two lines counted at the end belong to this
    // check: 100 goals reach two entries, and each refused report leaves one line.
    testsupport::TraceCapture trace;
    EXPECT_NO_THROW(GameCenterManager::checkNumberOfGoals());
    EXPECT_TRUE(trace.contains("report refused"));
    // Each report has its own guard: both were tried.
    EXPECT_EQ(trace.lines().size(), 2u);
}

TEST_F(Achievements, SignInBeforeTheProfileWaitsForIt) {
    // With the supplier returning null, the sign-in still counts as done but its checks are held
    // back until profileReady().
    profileLoaded = false;
    GameCenterManager::init();
    services.signIn();
    EXPECT_TRUE(GameCenterManager::_isAuthenticated);
    EXPECT_THAT(reported(), IsEmpty());
    profileLoaded = true;
    GameCenterManager::profileReady();
    EXPECT_THAT(reported(), ::testing::Contains("Progress_Visible_Welcome"));
    services.reports.clear();
    // The held-back checks run once; a second call finds nothing waiting and reports nothing.
    GameCenterManager::profileReady();
    EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Achievements, AchievementListAndLeaderboard) {
    signIn();
    // The argument asks for the view as well. The list arrives later through the listLoaded
    // callback, so achievements() stays empty until the test calls it.
    GameCenterManager::getAllAchievements(true);
    EXPECT_FALSE(GameCenterManager::achievements());
    // The test plays the service's part by calling this callback itself, so it must stop here if
    // none was handed over.
    ASSERT_TRUE(services.listLoaded);
    testsupport::TraceCapture trace;
    services.listLoaded({{"Progress_Visible_Welcome", 100}});
    ASSERT_TRUE(GameCenterManager::achievements());
    EXPECT_EQ(GameCenterManager::achievements()->size(), 1u);
    EXPECT_TRUE(trace.contains("Kim"));
    EXPECT_TRUE(trace.contains("Progress_Visible_Welcome"));
    EXPECT_THAT(services.calls, ElementsAre("start", "authenticate", "request achievements", "show view"));

    services.calls.clear();
    GameCenterManager::getAllAchievements();
    // Even with the list delivered, no view is shown, because the call above left out the
    // argument.
    services.listLoaded({});
    EXPECT_THAT(services.calls, ElementsAre("request achievements"));

    services.calls.clear();
    GameCenterManager::getLeaderboard("goals");
    EXPECT_THAT(services.calls, ElementsAre("leaderboard goals 0 2 1 25", "show view"));
}

TEST(AchievementTable, FakeMatchesTheGameTable) {
    // The fake the tests use holds the game's 41 rows.
    fakes::AchievementTableFake t;
    EXPECT_EQ(t.rows(), 41u);
    // This is the same 5 that the sign-in test sees travel with the welcome report.
    EXPECT_EQ(t.find("Progress_Visible_Welcome")->value, 5);
}
