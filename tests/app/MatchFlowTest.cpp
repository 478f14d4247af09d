/*
 * Plays whole matches frame by frame and checks what the player would see, from kick-off through
 * goals, replays and half time to the results. A test calls start(), whose factory hands MatchRun
 * a screen that logs its hooks and is kept in probe; kickOff() then brings the match to live play.
 * From there the tests force situations by moving the ball, shifting the session clock or
 * crediting coins, and step frames until a condition holds or a frame limit runs out. The
 * singletons behind a match outlive it, so they are reset after a test, and also between runs
 * where one test plays several. The first test needs no match and only checks text formatting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/MatchRun.h"
#include "controller/ActionLogger.h"
#include "controller/AmbientManager/Ambient.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/ITileMap.h"
#include "gameplay/Team.h"
#include "gameplay/log/Recorder.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenRunApp.h"
#include "ui/GameScreen.h"
#include "ui/gamescreen/BigScorePanel.h"
#include "ui/gamescreen/GoldWonPanel.h"
#include "ui/gamescreen/PortraitPanel.h"
#include "ui/gamescreen/ScorePanel.h"
#include "ui/gamescreen/ScorePanelSkin.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"

using ui::GameScreen;

namespace {

// A results screen that only shows itself and reports what it is told to.
class StubResults : public ui::Screen {
  public:
    StubResults() : Screen(false, false) {}
};

// A match screen that writes down the course of the match as its hooks are reached.
class CourseScreen : public GameScreen {
  public:
    CourseScreen(int level, bool goldenGoal, bool hasHalfTime)
        : GameScreen(level, goldenGoal, nullptr, nullptr, nullptr, true, -1, hasHalfTime) {}
    // Each hook adds its entry before it calls the base class, so whatever the base call sets off
    // in turn is listed after it. The tests compare the whole list, so a repeated or missing step
    // fails as well as a wrong order.
    std::vector<std::string> course;
    int nextMatches = 0, quits = 0;
    using GameScreen::halfTimeHandler;
    using GameScreen::whistle;

  protected:
    // Reached again for the restart after a replay, which is why a match with one goal can list
    // "kick-off" twice.
    void initGame() override {
        course.emplace_back("kick-off");
        GameScreen::initGame();
    }
    void kickedOffHandler() override {
        course.emplace_back("play");
        GameScreen::kickedOffHandler();
    }
    // The base class's answer is passed on unchanged, so logging the goal does not alter how the
    // match proceeds.
    bool goalScored(unsigned side) override {
        course.emplace_back(side == 0 ? "home goal" : "visitor goal");
        return GameScreen::goalScored(side);
    }
    // Logged when the goal's announcement is over, just before the base class carries on, so the
    // entry stands even if the recorder starts running some frames later.
    void goalMessageEnded() override {
        course.emplace_back("replay");
        GameScreen::goalMessageEnded();
    }
    void halfTimeWhistle() override {
        course.emplace_back("half time");
        GameScreen::halfTimeWhistle();
    }
    void finalWhistle() override {
        course.emplace_back("final whistle");
        GameScreen::finalWhistle();
    }
    void displayResultPanel() override {
        course.emplace_back("results");
        GameScreen::displayResultPanel();
    }
    // Counted but not forwarded, so a request for another match cannot replace the one under test.
    void nextMatch() override { ++nextMatches; }
    // Unlike nextMatch() this does forward, because the golden goal test goes on to check what is
    // left after quitting.
    void quit() override {
        ++quits;
        GameScreen::quit();
    }
};

class MatchFlowTest : public testsupport::ScreenRunApp {
  protected:
    void release() override { run.reset(); }
    void resetAfter() override {
        model::GameSession::resetForTests();
        controller::Ambient::reset();
        // The logger's analytics hold the address of this fixture's events. A logger left in place
        // would satisfy the exists() check in the next test's start() and go on writing to a
        // vector that is gone.
        controller::ActionLogger::resetInstance();
        GameScreen::resetLinks();
    }
    void start(int level, bool goldenGoal = false, bool hasHalfTime = true,
               const std::string& locale = "en_EN") {
        // A test may call start() more than once, and resetBetweenRuns() leaves the logger alone;
        // the first one is then kept and still writes to the same events.
        if (!controller::ActionLogger::exists())
            controller::ActionLogger::build(std::make_unique<testsupport::RecordedAnalytics>(&events));
        // The options are captured by value because the factory is stored in the run and may be
        // called after start() has returned, when references to its parameters would dangle.
        run = std::make_unique<app::MatchRun>(level, locale, 3, [=, this](int l) {
            probe = ui::Screen::create<CourseScreen>(l, goldenGoal, hasHalfTime);
            return probe;
        });
    }
    // Press and release share touch id 3, so they form one touch, and each gets a frame of its own
    // so that the press is processed before the release arrives.
    void tap(double x, double y) {
        auto& f = platform::DisplayFramework::instance();
        f.injectTouch(3, platform::TouchPhase::Began, x, y);
        frames(1);
        f.injectTouch(3, platform::TouchPhase::Ended, x, y);
        frames(1);
    }
    // Through the walk-on to play: the user's kicker takes the tap once the pair is on the spot.
    void kickOff() {
        ASSERT_TRUE(until([&] { return probe->canPause(); }, GameScreen::WALK_ON_MAX_FRAMES + 130));
        ASSERT_TRUE(
            until([&] { return probe->ball()->ballController() == probe->downTeam()->players()[0]; }, 300));
        frames(2);
        tap(480, 200);
        ASSERT_TRUE(until([&] { return probe->gameState() == GameScreen::PLAYING; }, 600));
    }
    // The ball into the top net: a home goal.
    void homeGoal() {
        // The ball is released first so that no player holds it when it is moved. Pitch y grows
        // downwards from 0 at the top line, so -30 at half the width lies behind the middle of the
        // top goal line, and the pitch should notice the goal within five frames.
        auto* ground = probe->ground();
        probe->ball()->setBallController(nullptr);
        probe->ball()->translate(ground->fieldWidth / 2, -30);
        ASSERT_TRUE(until([&] { return ground->goalScored(); }, 5));
    }
    model::UserSession* user() { return model::Cache::instance().user(); }
    // What a fresh run needs after the previous one went.
    void resetBetweenRuns() {
        // Call this only after run has been reset, since it clears state a live match relies on.
        // It serves tests that play several matches in one body, where the fixture's own clean-up
        // does not come in between.
        model::GameSession::resetForTests();
        controller::Ambient::reset();
        model::Cache::resetForTests();
        mobile::MobileClientCache::resetInstance();
        kw::Catalogue::resetForTests();
        view::SoundTable::resetForTests();
        viewtest::resetView();
        platform::BitmapFont::clearFonts();
    }
    gameplay::Recorder* recorder() { return probe->ground()->map()->recorder(); }

    std::unique_ptr<app::MatchRun> run;
    // Set by the factory in start() and not owned here. It dangles once run is reset, so a test
    // that goes on after that has to clear it.
    CourseScreen* probe = nullptr;
    // One entry per tracked event, in order: the event's name and its JSON payload.
    std::vector<std::pair<std::string, nlohmann::json>> events;
};

}  // namespace

// Time is cut to whole seconds, not rounded: 999 ms is still "0 : 00". 65000 ms is 65 s, so one
// minute and a padded 05; minutes are not padded and may reach two digits. Amounts are grouped in
// thousands by a space, so 1234567 reads "+ 1 234 567".
TEST(ScorePanelText, ScoreAndTimeAsThePanelWritesThem) {
    struct Time {
        uint32_t ms;
        const char* text;
    };
    for (const Time& t : std::vector<Time>{{0, "0 : 00"},
                                           {999, "0 : 00"},
                                           {1000, "0 : 01"},
                                           {59999, "0 : 59"},
                                           {65000, "1 : 05"},
                                           {120000, "2 : 00"},
                                           {210000, "3 : 30"},
                                           {600000, "10 : 00"}})
        EXPECT_EQ(ui::ScorePanel::formatTime(t.ms), t.text) << t.ms << " ms";
    struct Score {
        uint32_t home, away;
        const char* text;
    };
    for (const Score& s : std::vector<Score>{{0, 0, "0 - 0"}, {2, 1, "2 - 1"}, {0, 12, "0 - 12"}})
        EXPECT_EQ(ui::ScorePanel::formatScore(s.home, s.away), s.text);
    EXPECT_EQ(ui::GoldWonPanel::formatAmount(50), "+ 50");
    EXPECT_EQ(ui::GoldWonPanel::formatAmount(1500), "+ 1 500");
    EXPECT_EQ(ui::GoldWonPanel::formatAmount(1234567), "+ 1 234 567");
}

// Kick-off, play, a goal with its banners, scorer card and coins, the replay, the next kick-off.
TEST_F(MatchFlowTest, AGoalLeadsThroughItsReplayToTheConcedingSidesKickOff) {
    start(1);
    kickOff();
    ASSERT_NO_FATAL_FAILURE();
    auto* panel = probe->scorePanel();
    auto* banner = probe->bigScorePanel();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(panel->scoreText(), "0 - 0");
    EXPECT_NEAR(banner->y(), -banner->initialHeight(), 1e-9) << "the banner waits above the screen";
    frames(30);
    // Read right before the goal, so the later difference is what the goal itself paid.
    int32_t gpBefore = user()->gp();
    homeGoal();
    EXPECT_EQ(panel->scoreText(), "1 - 0") << "at once, before the banner drops";
    frames(40);
    EXPECT_NEAR(banner->y(), 0, 1e-6) << "dropped into view";
    EXPECT_EQ(banner->scoreText(), "1 - 0");
    EXPECT_NEAR(panel->y(), panel->timeRowY(), 1e-6) << "only the time row shows";
    ASSERT_NE(probe->scorerCard(), nullptr);
    EXPECT_NEAR(probe->scorerCard()->y() + probe->scorerCard()->height(), stage().stageHeight(), 1e-6);
    // The goal's coins fly in and the total for the results follows them.
    int32_t won = user()->gp() - gpBefore;
    ASSERT_GT(won, 0) << "a goal of the user's side pays coins";
    EXPECT_EQ(probe->gpWon(), static_cast<unsigned>(won));
    EXPECT_EQ(probe->goldWonPanel()->amountText(), ui::GoldWonPanel::formatAmount(won));

    // The replay blinks its "R": 20 frames hidden, then shown.
    ASSERT_TRUE(until([&] { return recorder()->running(); }, 200));
    frames(1);
    // The replay's "Touch to continue" banner lies under the scorer's card, not over his name.
    ASSERT_TRUE(probe->touchToContinueDisplayed());
    // The banner and both parts are measured against the same target space, so their edges can be
    // compared although they may have different parents. Half a pixel is allowed for rounding.
    const double bannerTop = probe->touchToContinueBanner()->getBounds(nullptr).y;
    // Either part may already be gone, hence the null check; the name's presence is asserted
    // separately below, so a missing name cannot slip through.
    for (platform::DisplayObject* part : {probe->scorerCard(), probe->scorerName()})
        if (part) {
            EXPECT_LE(part->getBounds(nullptr).bottom(), bannerTop + 0.5);
        }
    ASSERT_NE(probe->scorerName(), nullptr) << "the name still shows as the replay starts";
    EXPECT_FALSE(panel->timeVisible());
    int start = panel->blinkFrame();
    // The mark is hidden while blinkFrame / 20 is even and shown while it is odd: frame 45 gives
    // 2, hidden, and frame 65 gives 3, shown. Asking for a frame beyond the starting one makes
    // sure the counter has moved. The limit of 40 is one full blink.
    until([&] { return (panel->blinkFrame() / 20) % 2 == 0 && panel->blinkFrame() > start; }, 40);
    EXPECT_FALSE(panel->replayMarkVisible());
    until([&] { return (panel->blinkFrame() / 20) % 2 == 1; }, 40);
    EXPECT_TRUE(panel->replayMarkVisible());
    EXPECT_LT(banner->y(), 0) << "the banner went back up after 2 s";
    EXPECT_NEAR(panel->y(), 0, 1e-6) << "and the panel down";
    EXPECT_TRUE(until([&] { return probe->scorerCard() == nullptr; }, 60)) << "the card fades after 2.5 s";

    // This touch ends the replay. The conceding side belongs to the computer and kicks off by
    // itself, so no second tap is needed before play resumes.
    tap(480, 320);
    ASSERT_TRUE(until([&] { return probe->gameState() == GameScreen::PLAYING; }, 600));
    EXPECT_EQ(probe->course,
              (std::vector<std::string>{"kick-off", "play", "home goal", "replay", "kick-off", "play"}));
    // Back to live: the time returns at the next tick.
    frames(61);
    EXPECT_TRUE(panel->timeVisible());
    EXPECT_FALSE(panel->replayMarkVisible());
}

// The whistle waits while a fast ball is in the attacking half of the side that has it.
TEST_F(MatchFlowTest, TheWhistleWaitsForAnAttackUnderWay) {
    start(1);
    kickOff();
    ASSERT_NO_FATAL_FAILURE();
    auto* ground = probe->ground();
    auto* ball = probe->ball();
    EXPECT_FALSE(probe->whistle()) << "nothing pending";
    // Makes the half-time whistle pending; from here whistle() returns false as long as the attack
    // holds it back, and true once it has blown.
    probe->halfTimeHandler();
    ball->setBallController(nullptr);
    struct Row {
        double y;      // of the field height: the down side defends the bottom half
        double speed;  // pitch units a second
        bool blows;
    };
    const double fast = 300, slow = 50;
    // The row that blows has to come last, because a successful whistle ends the period and leaves
    // nothing pending for another row. Both fast rows put the ball in the top half, at 0.25 and
    // 0.3 of the height, and the negative y velocity sends it on towards the top goal.
    for (const Row& r : std::vector<Row>{{0.25, fast, false}, {0.3, fast, false}, {0.25, slow, true}}) {
        ball->translate(ground->fieldWidth / 2, ground->fieldHeight * r.y);
        ball->body().velocity().set(0, -r.speed);
        // Read before whistle(), which may change the state; it only serves the failure message.
        bool emergency = ground->emergency();
        EXPECT_EQ(probe->whistle(), r.blows) << r.y << " " << r.speed << " emergency " << emergency;
    }
    EXPECT_EQ(probe->period(), GameScreen::PERIOD_OUT);
    EXPECT_EQ(probe->course.back(), "half time");
}

// Golden goal: a level match runs into extra time, the first goal ends it after its replay
// without a kick-off, and the win is paid as at full time; then the results and their choices.
TEST_F(MatchFlowTest, AGoldenGoalEndsExtraTimeAndIsPaidAsAWin) {
    start(2, true, false);
    std::vector<ui::Screen*> shown;
    // These callbacks capture locals of the test by reference, so they must not be called once the
    // test body has returned.
    GameScreen::setEndScreenFactory([&](GameScreen&) {
        shown.push_back(ui::Screen::create<StubResults>());
        return shown.back();
    });
    int quitTargets = 0, myTeams = 0;
    GameScreen::setQuitTarget([&](GameScreen&) { ++quitTargets; });
    GameScreen::setMyTeamTarget([&](GameScreen&) { ++myTeams; });
    int resultEvents = 0;
    kickOff();
    ASSERT_NO_FATAL_FAILURE();
    probe->addEventListener(GameScreen::RESULT_EVENT, [&](platform::Event&) { ++resultEvents; });
    auto* session = probe->session();
    session->scores() = {0, 0};
    // Moves the start back so that the match clock stands at 119990 ms, 10 ms short of two
    // minutes. The next frames cross full time with the score level, which opens extra time
    // instead of sending the timeout.
    session->fakeStartTs(model::GameSession::now() - 119990);
    ASSERT_TRUE(until([&] { return session->isInExtraTime(); }, 30));
    EXPECT_FALSE(session->timeoutSent());
    // Just over one second of frames, so that one tick of the panel's clock is certain to fall
    // within it.
    frames(61);
    EXPECT_TRUE(probe->scorePanel()->extraTimeShown()) << "from the next tick";
    int32_t quick = user()->quickGamePlayed(), wins = user()->gameWon();

    homeGoal();
    ASSERT_TRUE(until([&] { return recorder()->running(); }, 200));
    // Taken after the goal's coins were credited and before the whistle, so the rise checked below
    // comes from the win and not from the goal.
    int32_t gpBeforeWhistle = user()->gp();
    tap(480, 320);
    frames(2);
    EXPECT_EQ(probe->period(), GameScreen::PERIOD_OUT) << "the whistle on the next frame";
    EXPECT_GT(user()->gp(), gpBeforeWhistle) << "the win's reward";
    EXPECT_EQ(user()->gameWon(), wins + 1);
    ASSERT_TRUE(until([&] { return resultEvents > 0; }, 400));
    EXPECT_EQ(probe->course, (std::vector<std::string>{"kick-off", "play", "home goal", "replay",
                                                       "final whistle", "results"}));
    EXPECT_EQ(user()->quickGamePlayed(), quick + 1);
    // The end of the match must be the last event tracked. Its score is written "1-0", without the
    // spaces the score panel uses.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().first, "end_quick_game");
    EXPECT_EQ(events.back().second["result"], 1);
    EXPECT_EQ(events.back().second["score"], "1-0");
    EXPECT_EQ(events.back().second["visitor_team_name"], probe->otherTeam()->name());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(probe->endScreen(), shown[0]);
    EXPECT_FALSE(probe->canPause());

    // Continue arrives twice, as the results send it: the match quits once.
    shown[0]->dispatchEventWith(GameScreen::CONTINUE_CLICKED);
    shown[0]->dispatchEventWith(GameScreen::CONTINUE_CLICKED);
    // A retry after the continue must be ignored too: the match has already quit, so quits stays
    // at 1 and no next match is requested.
    shown[0]->dispatchEventWith(GameScreen::RETRY_CLICKED);
    EXPECT_EQ(probe->quits, 1);
    EXPECT_EQ(quitTargets, 1);
    EXPECT_EQ(probe->nextMatches, 0);
    EXPECT_EQ(probe->ground(), nullptr) << "hidden: the pitch is gone";
    EXPECT_EQ(platform::DisplayFramework::instance().juggler().size(), 0u)
        << "the animation clock is emptied";
    shown[0]->dispatchEventWith(GameScreen::MY_TEAM_CLICKED);
    EXPECT_EQ(myTeams, 0) << "my team does nothing once the pitch is gone";
}

// Coins credited and coins pending fly in at their speeds and end on their amount.
TEST_F(MatchFlowTest, CoinsFlyInAndEndOnTheirAmount) {
    start(1);
    kickOff();
    ASSERT_NO_FATAL_FAILURE();
    auto* coins = probe->goldWonPanel();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->alpha(), 0) << "at rest before any coins";
    unsigned before = probe->gpWon();
    user()->incrementGp(1500);
    EXPECT_DOUBLE_EQ(coins->durationFactor(), 1);
    EXPECT_FALSE(coins->amountShown()) << "the amount waits for the coins";
    // The stages are awaited one after another, so they must come in this order: coins falling,
    // coins bouncing, amount shown, panel faded. Each wait ends on the first frame its stage is
    // seen, and its limit counts from there.
    ASSERT_TRUE(until([&] { return coins->coinsFalling(); }, 40));
    ASSERT_TRUE(until([&] { return coins->coinsBouncing(); }, 40));
    ASSERT_TRUE(until([&] { return coins->amountShown(); }, 120));
    EXPECT_EQ(coins->amountText(), "+ 1 500");
    EXPECT_EQ(probe->gpWon(), before + 1500);
    ASSERT_TRUE(until([&] { return coins->alpha() == 0; }, 150)) << "then the panel fades";

    // Pending coins run twice as fast; a second announcement replaces the first.
    user()->incrementTempGp(20);
    EXPECT_DOUBLE_EQ(coins->durationFactor(), 0.5);
    frames(5);
    // Comes five frames into the first announcement, while its amount is still due. Only "+ 30" is
    // shown, yet the replaced 20 still counts in the total: 1500 + 20 + 30 = 1550.
    user()->incrementTempGp(30);
    ASSERT_TRUE(until([&] { return coins->amountShown(); }, 120));
    EXPECT_EQ(coins->amountText(), "+ 30");
    EXPECT_EQ(probe->gpWon(), before + 1550);
}

// A portrait is the face under the kit's shirt; the visitor's uses the away kit images.
TEST_F(MatchFlowTest, PortraitsStackTheFaceAndTheKit) {
    start(1);
    // The teams exist only once the art is loaded and the match is built, so the test waits before
    // it reads either side's records.
    ASSERT_TRUE(until([&] { return probe->downTeam() != nullptr; }, 200));
    const model::UserTeamData& home = *probe->myTeam();
    const model::UserTeamData& away = *probe->otherTeam();
    const model::BasePlayerData& player = *home.fieldPlayers().front();
    const model::BasePlayerData& keeper = *away.keeper();
    // Names are listed from the bottom layer up. The kit prefix goes before the team's id on the
    // shirt only, never on the face, and is empty for the home side; a keeper gets a keeper's
    // shirt instead of the field player's.
    EXPECT_EQ(ui::PortraitPanel::layers(player, home, ""),
              (std::vector<std::string>{player.id() + "_portrait", home.id() + "_portraitShirt"}));
    EXPECT_EQ(ui::PortraitPanel::layers(keeper, away, "away"),
              (std::vector<std::string>{keeper.id() + "_portrait", "away" + away.id() + "_keeperShirt"}));
    // A robot's face lies over its shirt and shorts.
    const model::BasePlayerData& robot = *model::GameData::robot_players().front();
    ASSERT_TRUE(ui::PortraitPanel::isRobot(robot)) << robot.id();
    EXPECT_FALSE(ui::PortraitPanel::isRobot(player)) << player.id();
    EXPECT_EQ(
        ui::PortraitPanel::layers(robot, away, "away"),
        (std::vector<std::string>{"away" + away.id() + "_robotportraitShirt",
                                  "away" + away.id() + "_robotportraitShort", robot.id() + "_portrait"}));
    auto& assets = view::AssetsManager::instance();
    for (const auto& name : ui::PortraitPanel::layers(player, home, ""))
        EXPECT_TRUE(assets.isRegistered(name)) << name;
    for (const auto& name : ui::PortraitPanel::layers(keeper, away, "away"))
        EXPECT_TRUE(assets.isRegistered(name)) << name;
    ui::PortraitPanel portrait(player, home, "");
    ASSERT_EQ(portrait.numChildren(), 2);
    // Children are drawn in index order, so the face at 0 lies under the shirt at 1. The shirt
    // starts SHIRT_OVERLAP above the face's lower edge and so covers the neck end of the picture.
    auto* face = portrait.getChildAt(0);
    auto* shirt = portrait.getChildAt(1);
    EXPECT_EQ(shirt->x(), 0);
    EXPECT_NEAR(shirt->y(), face->height() - ui::PortraitPanel::SHIRT_OVERLAP, 1e-9);
}

// The panel's words fit their boxes in every language: shrunk, never cut.
TEST_F(MatchFlowTest, ThePanelsWordsFitTheirBoxesInEveryLanguage) {
    for (const char* locale : {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"}) {
        start(1, false, true, locale);
        ASSERT_TRUE(until([&] { return probe->scorePanel() != nullptr; }, 200)) << locale;
        // Looked up again in each pass, because the view is reset between languages and a pointer
        // from the previous pass may no longer be valid.
        auto* skin = view::AssetsManager::instance().getSkinnedObjectAs<ui::ScorePanelSkin>(
            ui::ScorePanelSkin::ART_NAME);
        ASSERT_NE(skin, nullptr);
        const auto* panel = probe->scorePanel();
        ASSERT_NE(panel->extraNotice(), nullptr) << locale;
        ASSERT_NE(panel->chronoLabel(), nullptr) << locale;
        // The two bounds work together: for a box 100 wide the notice must measure more than 30
        // and at most 100.5. The upper one catches words that spill over, the lower one a text
        // that shrank to almost nothing.
        EXPECT_LE(panel->extraNotice()->width(), skin->_extraTf->width() + 0.5) << locale;
        EXPECT_GT(panel->extraNotice()->width(), 0.3 * skin->_extraTf->width())
            << locale << ": shrunk, not gone";
        EXPECT_LE(panel->chronoLabel()->width(), skin->_chronoTf->width() + 0.5) << locale;
        // The run goes first, while the singletons it was built on are still in place; then the
        // pointer to its screen is cleared, and only then is the shared state reset for the next
        // language.
        run.reset();
        probe = nullptr;
        resetBetweenRuns();
    }
}
