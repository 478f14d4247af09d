#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/MatchRun.h"
#include "controller/AmbientManager/Ambient.h"
#include "controller/PlayerSkinner.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/ITileMap.h"
#include "gameplay/Keeper.h"
#include "gameplay/Team.h"
#include "gameplay/WiredTeam.h"
#include "gameplay/log/Recorder.h"
#include "gameplay/scenario/TeamScenario.h"
#include "kw/Time.h"
#include "kw/i18n/Catalogue.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/sound/SoundMixer.h"
#include "support/HeadlessApp.h"
#include "support/PreMatch.h"
#include "support/ScreenRunApp.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/gamescreen/ScorePanel.h"
#include "ui/ingame/Draw.h"
#include "ui/ingame/Goal.h"
#include "ui/ingame/KickOff.h"
#include "ui/ingame/Win.h"
#include "view/AssetsManager.h"
#include "view/SoundTable.h"
#include "view/ViewFixture.h"
#include "view/match/Camera.h"
#include "view/match/ControlGUI.h"
#include "view/match/MatchView.h"
#include "view/match/PlayerHint.h"

using gameplay::IPhaseMachine;
using ui::GameScreen;

namespace {

// A story match that writes down the steps of its frames and the hooks the template calls.
class ProbeScreen : public ui::ArcadeGameScreen {
  public:
    explicit ProbeScreen(int level) : ArcadeGameScreen(level) {}
    std::vector<std::string> steps;
    int replaysEnded = 0;
    int kickOffs = 0;
    bool record = false;
    using GameScreen::stopReplay;

  protected:
    void frameStep(const char* name) override {
        if (record) steps.emplace_back(name);
    }
    void replayEnded() override { ++replaysEnded; }
    void initGame() override {
        ++kickOffs;
        ArcadeGameScreen::initGame();
    }
};

// The --match entry as the executable runs it, headless, its screen probed between frames.
class MatchRunTest : public testsupport::ScreenRunApp {
  protected:
    void release() override { run.reset(); }
    void resetAfter() override {
        model::GameSession::resetForTests();
        controller::Ambient::reset();
    }
    void start(int level = 1) {
        run = std::make_unique<app::MatchRun>(level, "en_EN", 3, [this](int l) {
            probe = ui::Screen::create<ProbeScreen>(l);
            return probe;
        });
    }
    bool built() { return probe && probe->assetsRegistered() && probe->downTeam(); }
    std::string phase(gameplay::Team* t) { return std::string(t->behavior().current().type()); }
    void tap(double x, double y) {
        auto& f = platform::DisplayFramework::instance();
        f.injectTouch(3, platform::TouchPhase::Began, x, y);
        frames(1);
        f.injectTouch(3, platform::TouchPhase::Ended, x, y);
        frames(1);
    }
    // A touch counts for the user's kick-off once the pair stands on the spot.
    void tapWhenTheKickerIsOnTheSpot() {
        ASSERT_TRUE(
            until([&] { return probe->ball()->ballController() == probe->downTeam()->players()[0]; }, 300));
        frames(2);
        tap(480, 200);
    }
    // The screen's kick-off is under way once the intro has handed over.
    bool handedOver() { return probe && probe->canPause(); }
    // The player leaves the line-up, and the intro hands over.
    bool handOver(int limit) {
        const bool handed = until(
            [&] {
                testsupport::leavePreMatch(probe->startScreen());
                return handedOver();
            },
            limit);
        frames(testsupport::PRE_MATCH_FADE_FRAMES);
        return handed;
    }
    bool kickedOff() { return probe && probe->gameState() == GameScreen::PLAYING; }

    std::unique_ptr<app::MatchRun> run;
    ProbeScreen* probe = nullptr;
};

}  // namespace

TEST_F(MatchRunTest, RegistersItsArtAndBuildsTheMatchBehindTheLoader) {
    start(1);
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(probe->session()) << "the session exists from the first display";
    EXPECT_FALSE(probe->ground()) << "nothing is built before the art";
    ASSERT_TRUE(until([&] { return built(); }, 120));
    EXPECT_EQ(app::MatchRun::current(), probe);

    auto& assets = view::AssetsManager::instance();
    const model::UserTeamData* home = model::Cache::instance().user()->team();
    for (const std::string name : {"ingameTextFields",
                                   "textFields",
                                   "scorePanel",
                                   "scorePanelBg",
                                   "autoOff",
                                   "autoOn",
                                   "ball",
                                   "Shadow",
                                   "PlayerShadow",
                                   "UpGoal",
                                   "FieldPattern",
                                   "StickBg",
                                   "Stick",
                                   "StickLink",
                                   "ShootGesture",
                                   "TapGesture",
                                   "PressGesture",
                                   "player_selector65280",
                                   "arrow_hint65280",
                                   "arrow_hint16711680"})
        EXPECT_TRUE(assets.isRegistered(name)) << name;
    // One skin per body colour among the field players of each side.
    for (const auto* team : {probe->myTeam(), probe->otherTeam()}) {
        std::string prefix = team == probe->myTeam() ? "player_" : "other_player_";
        for (auto* p : team->fieldPlayers()) {
            static const char* const BODY[] = {"white", "black", "zombie", "robot"};
            EXPECT_TRUE(assets.isRegistered(prefix + BODY[p->colorBody()])) << p->id();
            if (!p->headName().empty()) {
                EXPECT_TRUE(assets.isRegistered(p->headName())) << p->headName();
            }
        }
    }
    EXPECT_TRUE(assets.isRegistered(
        controller::PlayerSkinner::skinAssetName(probe->myTeam()->keeper()->colorBody(), true, false)));
    EXPECT_TRUE(assets.isRegistered(
        controller::PlayerSkinner::skinAssetName(probe->otherTeam()->keeper()->colorBody(), true, true)));
    EXPECT_TRUE(assets.isRegistered(home->id() + "_badge"));

    // The pitch, ball, sides, camera, controls and score panel; the pitch under every screen.
    EXPECT_EQ(probe->selectors().size(), 10u);
    auto& root = platform::DisplayFramework::instance().stage();
    ASSERT_TRUE(probe->matchView());
    EXPECT_EQ(root.getChildIndex(&probe->matchView()->container()), 0);
    EXPECT_DOUBLE_EQ(probe->ground()->scale, 0.65 * view::AssetsManager::scale);
    EXPECT_EQ(dynamic_cast<gameplay::WiredTeam*>(probe->upTeam()), nullptr) << "the computer's side is up";
    EXPECT_NE(dynamic_cast<gameplay::WiredTeam*>(probe->downTeam()), nullptr);
    EXPECT_EQ(probe->downTeam()->players().size(), 4u);
    EXPECT_EQ(probe->upTeam()->players().size(), 4u);
    ASSERT_TRUE(probe->camera());
    EXPECT_TRUE(probe->camera()->tweening()) << "the camera glides over the pitch during the intro";
    ASSERT_TRUE(probe->scorePanel());
    EXPECT_FALSE(probe->scorePanel()->visible());
    EXPECT_FALSE(probe->controlGui()->visible());
    EXPECT_EQ(probe->scorePanel()->timeText(), "0 : 00");

    // The intro: both sides walk on while the match clock stands, the records are clones.
    EXPECT_EQ(probe->gameState(), GameScreen::SUSPENDED);
    EXPECT_TRUE(probe->session()->paused());
    EXPECT_EQ(phase(probe->upTeam()), "phase_init");
    EXPECT_EQ(phase(probe->downTeam()), "phase_init");
    EXPECT_NE(probe->myTeam(), home);
    EXPECT_EQ(probe->myTeam()->id(), home->id());
    EXPECT_FALSE(probe->canPause());
    // The recorder knows the ball, then each side's keeper and field players, up side first.
    auto* rec = probe->ground()->map()->recorder();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->size(), 1 + 2 * 5);
    // The statistics count every player on the pitch.
    for (gameplay::Player* p : probe->downTeam()->allPlayers())
        EXPECT_NE(probe->stats()->playerStats(p->statsTeam, p->data()->id()), nullptr) << p->data()->id();
}

TEST_F(MatchRunTest, WalksOnHandsOverAndTheUsersTapStartsTheKickOff) {
    start(1);
    ASSERT_TRUE(until([&] { return built(); }, 120));
    const double W = probe->ground()->fieldWidth;
    for (auto* p : probe->downTeam()->players())
        EXPECT_GT(p->position().x, W - 50) << "from the right touchline";
    // The sides walk on under the line-up, which waits for the player.
    ASSERT_NE(probe->startScreen(), nullptr);
    frames(GameScreen::WALK_ON_MAX_FRAMES);
    EXPECT_FALSE(handedOver());
    EXPECT_EQ(probe->kickOffs, 0);
    for (gameplay::Team* t : {probe->upTeam(), probe->downTeam()})
        for (auto* p : t->players()) EXPECT_LT(p->position().x, W - 50) << "everybody came to rest";
    ASSERT_TRUE(handOver(10));

    // The hand-over: controls and score show, the home side kicks off, the visitors wait.
    EXPECT_EQ(probe->kickOffs, 1);
    EXPECT_TRUE(probe->controlGui()->visible());
    EXPECT_TRUE(probe->scorePanel()->visible());
    EXPECT_EQ(phase(probe->downTeam()), "phase_fail");
    EXPECT_EQ(phase(probe->upTeam()), "phase_goal");
    EXPECT_FALSE(probe->camera()->tweening());
    EXPECT_EQ(probe->camera()->focus(), probe->ball());
    ASSERT_TRUE(probe->autoOffButton());
    EXPECT_TRUE(probe->autoOffButton()->visible());
    EXPECT_FALSE(probe->autoOnButton()->visible());
    EXPECT_TRUE(probe->playerSelector());
    EXPECT_TRUE(probe->otherSelector());
    EXPECT_EQ(probe->ball()->position().x, W / 2);

    // The user's pair waits for a touch; the clock stands meanwhile.
    ASSERT_TRUE(
        until([&] { return probe->ball()->ballController() == probe->downTeam()->players()[0]; }, 300));
    frames(60);
    EXPECT_FALSE(kickedOff());
    EXPECT_EQ(probe->session()->timer, 0u);
    tapWhenTheKickerIsOnTheSpot();
    ASSERT_TRUE(until([&] { return kickedOff(); }, 600));
    EXPECT_EQ(phase(probe->downTeam()), "phase_play");
    EXPECT_EQ(phase(probe->upTeam()), "phase_play");
    EXPECT_EQ(probe->ball()->ballController(), probe->downTeam()->players()[1]) << "the pair passed";
    frames(120);
    EXPECT_GT(probe->session()->timer, 1500u);
    EXPECT_LE(probe->session()->timer, 2000u) << "the match clock follows the frames";
}

TEST_F(MatchRunTest, AFrameRunsItsStepsInOrder) {
    start(1);
    ASSERT_TRUE(handOver(GameScreen::WALK_ON_MAX_FRAMES + 130));
    probe->record = true;
    frames(1);
    EXPECT_EQ(probe->steps, (std::vector<std::string>{"controls", "recorder", "whistle", "ground", "up",
                                                      "down", "markers", "camera", "collisions", "clock"}));
    EXPECT_FALSE(probe->ground()->map()->upToDate()) << "the tile map is stale for the next frame";

    // A paused animation clock ends the frame after the whistle check; the match stands still.
    auto& clock = platform::DisplayFramework::instance().juggler();
    clock.pause();
    probe->steps.clear();
    math::Vector2D ball = probe->ball()->position();
    frames(5);
    EXPECT_EQ(probe->steps.size(), 15u);
    EXPECT_EQ(probe->steps.back(), "whistle");
    EXPECT_EQ(probe->ball()->position().x, ball.x);
    clock.resume();
}

TEST_F(MatchRunTest, TheAutoToggleHandsTheSideToTheAIWhichKicksOff) {
    start(1);
    ASSERT_TRUE(handOver(GameScreen::WALK_ON_MAX_FRAMES + 130));
    auto* off = probe->autoOffButton();
    ASSERT_TRUE(off);
    auto b = off->getBounds(&platform::DisplayFramework::instance().stage());
    tap(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_TRUE(probe->autoPlay());
    EXPECT_FALSE(off->visible());
    EXPECT_TRUE(probe->autoOnButton()->visible());
    EXPECT_FALSE(probe->controlGui()->visible());
    EXPECT_TRUE(static_cast<gameplay::WiredTeam*>(probe->downTeam())->isAuto());
    EXPECT_FALSE(probe->downTeam()->behavior().human());
    ASSERT_TRUE(until([&] { return kickedOff(); }, 600)) << "the AI takes the kick-off itself";

    // Back to the user: the controls show again.
    b = probe->autoOnButton()->getBounds(&platform::DisplayFramework::instance().stage());
    tap(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_FALSE(probe->autoPlay());
    EXPECT_TRUE(probe->controlGui()->visible());
    EXPECT_TRUE(probe->downTeam()->behavior().human());
}

TEST_F(MatchRunTest, AGoalIsReplayedWithThePitchStillAndATouchEndsIt) {
    start(1);
    ASSERT_TRUE(handOver(GameScreen::WALK_ON_MAX_FRAMES + 130));
    tapWhenTheKickerIsOnTheSpot();
    ASSERT_TRUE(until([&] { return kickedOff(); }, 600));
    frames(30);
    // Put the ball into the top net: a home goal.
    auto* ground = probe->ground();
    auto* ball = probe->ball();
    ball->setBallController(nullptr);
    ball->translate(ground->fieldWidth / 2, -30);
    ASSERT_TRUE(until([&] { return ground->goalScored(); }, 5));
    EXPECT_EQ(probe->session()->scores()[0], 1u);
    EXPECT_EQ(probe->gameState(), GameScreen::SUSPENDED);
    EXPECT_EQ(phase(probe->upTeam()), "phase_fail") << "the side that conceded kicks off next";
    EXPECT_EQ(phase(probe->downTeam()), "phase_goal");
    EXPECT_EQ(probe->scorePanel()->scoreText(), "1 - 0");

    // The camera turns to the scorer on the 41st frame and the recording is cut there.
    auto* rec = ground->map()->recorder();
    ASSERT_TRUE(until([&] { return probe->focusDelay() == -1; }, 60));
    EXPECT_TRUE(rec->isCut());

    // The announcement's time on the wall clock, then the replay: the clock stands, the banner shows.
    ASSERT_TRUE(until([&] { return rec->running(); }, 150));
    frames(2);
    EXPECT_TRUE(platform::DisplayFramework::instance().juggler().paused());
    EXPECT_TRUE(probe->touchToContinueDisplayed());
    EXPECT_FALSE(probe->session()->live);
    EXPECT_EQ(probe->scorePanel()->timeText(), "R");
    EXPECT_FALSE(probe->controlGui()->visible());
    uint32_t timer = probe->session()->timer;
    probe->record = true;
    frames(3);
    EXPECT_EQ(probe->steps,
              (std::vector<std::string>{"controls", "recorder", "replay", "controls", "recorder", "replay",
                                        "controls", "recorder", "replay"}))
        << "pitch, sides, collisions and clock stand still";
    EXPECT_EQ(probe->session()->timer, timer);
    probe->record = false;

    // A touch ends it: the visitors kick off, play is live again on the next frame.
    int kicks = probe->kickOffs;
    tap(480, 320);
    EXPECT_FALSE(rec->running());
    EXPECT_EQ(probe->kickOffs, kicks + 1);
    EXPECT_EQ(probe->replaysEnded, 1);
    EXPECT_TRUE(probe->session()->live);
    EXPECT_FALSE(probe->touchToContinueDisplayed());
    EXPECT_FALSE(platform::DisplayFramework::instance().juggler().paused());
    EXPECT_FALSE(ground->goalScored());
    ASSERT_TRUE(until([&] { return kickedOff(); }, 600));
    EXPECT_EQ(ball->ballController(), probe->upTeam()->players()[1]);
    EXPECT_EQ(probe->replaysEnded, 1) << "once per replay";
}

// The announcements on the match's art: letters, layout, clocks.
TEST_F(MatchRunTest, AnnouncementsLayTheirWordsOutAndCallBackAfterTheirTime) {
    start(1);
    ASSERT_TRUE(until([&] { return built(); }, 120));
    const double W = stage().stageWidth();
    auto& clock = platform::DisplayFramework::instance().juggler();

    // "DRAW!" is centred on a width that counts the W's gap while the layout gives it none.
    ui::Draw draw;
    int called = 0;
    draw.display([&] { ++called; });
    frames(60);
    const auto& letters = draw.letterImages();
    ASSERT_EQ(letters.size(), 5u);
    double r = draw.scaleRatio();
    EXPECT_DOUBLE_EQ(r, W / 600);
    double left = letters.front()->x();
    double right = letters.back()->x() + letters.back()->width();
    EXPECT_NEAR((left + right) / 2, W / 2 - 20 * r, 1.5);
    EXPECT_EQ(called, 0);
    // The out time passes on the wall clock; the slide-out and the fade on the animation clock.
    until([&] { return called > 0; }, 120);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(draw.banner(), nullptr);

    // A paused clock freezes the word while the out timer fires; the call waits for the clock.
    ui::Goal goal;
    called = 0;
    goal.display([&] { ++called; });
    frames(20);
    clock.pause();
    frames(150);
    EXPECT_EQ(called, 0);
    clock.resume();
    ASSERT_TRUE(until([&] { return called > 0; }, 60));
    ASSERT_EQ(goal.letterImages().size(), 7u);

    // In a word the first letter starts last; a tint of 0xFF000000 still tints black.
    ui::Win win;
    win.display({}, 0xFF000000u, probe->myTeam()->id() + "_badge");
    // Fade 0.2 s, then each letter 0.9 s after 0.2 s + (3 - i) × 0.04 s: the N rests at 1.34 s,
    // the W only at 1.42 s.
    frames(82);
    const auto& w = win.letterImages();
    ASSERT_EQ(w.size(), 3u);
    double wEarly = w[0]->x(), nEarly = w[2]->x();
    frames(13);
    EXPECT_LT(wEarly, w[0]->x()) << "the first letter is still on its way";
    EXPECT_DOUBLE_EQ(nEarly, w[2]->x()) << "the last one has arrived";
    EXPECT_EQ(w[0]->color(), 0x000000u);
    ASSERT_NE(win.badge(), nullptr);
    EXPECT_NEAR(win.badge()->x() + win.badge()->width(), w[0]->x() - 40 * win.scaleRatio(), 1.5)
        << "the badge's right edge meets the start of the word";

    // Disposed before its out time, an announcement never calls back; the kick-off shows nothing.
    ui::KickOff kickOff;
    called = 0;
    kickOff.display([&] { ++called; });
    EXPECT_FALSE(kickOff.visible());
    frames(60);
    kickOff.dispose();
    frames(200);
    EXPECT_EQ(called, 0);
    ui::KickOff second;
    second.display([&] { ++called; });
    frames(2000 * 60 / 1000 + 10);
    EXPECT_EQ(called, 0) << "0.35 s after the out time on the animation clock";
    frames(20);
    EXPECT_EQ(called, 1);
}

// Half time and the final whistle, the match clock moved on by hand.
TEST_F(MatchRunTest, HalfTimeChangesEndsAndTheFinalWhistleAnnouncesTheResult) {
    start(1);
    ASSERT_TRUE(handOver(GameScreen::WALK_ON_MAX_FRAMES + 130));
    tapWhenTheKickerIsOnTheSpot();
    ASSERT_TRUE(until([&] { return kickedOff(); }, 600));
    auto* session = probe->session();
    session->fakeStartTs(model::GameSession::now() - 59990);
    // How long play takes to calm down depends on the match; half a minute is plenty.
    ASSERT_TRUE(until([&] { return probe->period() == GameScreen::PERIOD_OUT; }, 1800))
        << "the whistle blows once play is calm";
    EXPECT_EQ(probe->gameState(), GameScreen::SUSPENDED);
    EXPECT_EQ(phase(probe->upTeam()), "phase_home");
    EXPECT_EQ(phase(probe->downTeam()), "phase_home");
    EXPECT_TRUE(session->paused());
    // After the announcement the visitors, now at the bottom, kick off the second half.
    ASSERT_TRUE(until([&] { return probe->period() == GameScreen::PERIOD_GAME; }, 200));
    EXPECT_EQ(probe->upTeam()->field(), gameplay::Team::DOWN_FIELD);
    EXPECT_EQ(phase(probe->upTeam()), "phase_fail");
    EXPECT_EQ(phase(probe->downTeam()), "phase_goal");
    ASSERT_TRUE(until([&] { return kickedOff(); }, 900));
    frames(2);
    EXPECT_GE(session->timer, 60000u);
    EXPECT_LT(session->timer, 61000u) << "the second half starts from half time";

    // Full time at 0-0 on profile level 1 is announced as a defeat; the pitch acts out the end. Play
    // may take up to half a minute to calm.
    session->fakeStartTs(model::GameSession::now() - 119990);
    ASSERT_TRUE(until([&] { return probe->period() == GameScreen::PERIOD_OUT; }, 1800));
    EXPECT_TRUE(probe->ground()->disabled);
    EXPECT_EQ(probe->gameState(), GameScreen::SUSPENDED);
    EXPECT_TRUE(session->timeoutSent());
    frames(200);
    EXPECT_TRUE(platform::DisplayFramework::instance().juggler().paused())
        << "the results stand over a paused match";
}
