#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/Keeper.h"
#include "gameplay/ShootController.h"
#include "gameplay/WiredTeam.h"
#include "model/PlayerData.h"
#include "support/engine/ControlsApp.h"
#include "support/engine/FakeTeamAI.h"
#include "support/engine/TeamMatch.h"
#include "view/match/ControlGUI.h"
#include "view/match/ControlStick.h"
#include "view/match/ShootStick.h"

using enginetest::FakeTeamAI;
using gameplay::FieldPlayer;
using gameplay::WiredTeam;

namespace {
constexpr double PI = 3.141592653589793;

// The user's side at the bottom on a pitch drawn at half size, the touches going through the real
// control panel.
class WiredTeamTest : public enginetest::ControlsApp {
  protected:
    void SetUp() override {
        ControlsApp::SetUp();
        gui = dstage().addChild(std::make_unique<view::ControlGUI>([] { return std::string("right"); }));
        gui->active = true;
        enginetest::SideSetup up, down;
        up.ai = &upAI;
        down.ai = &downAI;
        match = std::make_unique<enginetest::TeamMatch>(
            *driver, 5, up, down,
            [this](gameplay::Ground& g, physic::CollisionChecker& c,
                   const std::vector<const model::PlayerData*>& r, const model::KeeperData& k,
                   const enginetest::SideSetup& s) -> std::unique_ptr<gameplay::Team> {
                return std::make_unique<WiredTeam>(gameplay::Team::DOWN_FIELD, g, "player", 4, c, s.formation,
                                                   r, k, *gui, s.ai);
            });
        match->play();
        view(0.5, 0, 0);
        frames(30);  // match time runs: the just-shot and just-pushed windows count from a real time
    }
    void TearDown() override {
        match.reset();
        gui->removeFromParent(true);
        ControlsApp::TearDown();
    }
    WiredTeam& side() { return static_cast<WiredTeam&>(*match->down); }
    gameplay::Team& them() { return *match->up; }
    FieldPlayer& mine(size_t i) { return *side().players()[i]; }
    FieldPlayer& theirs(size_t i) { return *them().players()[i]; }
    gameplay::Ball& ball() { return *match->ball; }
    // The pitch at scale s; (x, y) the screen point of the pitch's origin in the Standard view.
    void view(double s, double x, double y, double rotation = 0) {
        auto& g = *match->ground;
        g.scale = s;
        g.x = x;
        g.y = y;
        g.rotation = rotation;
    }
    platform::Point screen(const math::Vector2D& p) const {
        auto& g = *match->ground;
        if (g.rotation != 0) return {g.x - p.y * g.scale, g.y + p.x * g.scale};
        return {g.x + p.x * g.scale, g.y + p.y * g.scale};
    }
    // Puts the player at a pitch point with the ball at his feet, and selects him.
    void holdBall(FieldPlayer& p, double x, double y) {
        p.init(x, y);
        ball().reset();
        ball().translate(x, y - 20);
        ball().setBallController(&p);
        frames(1);
        ASSERT_EQ(side().userPl(), &p);
    }
    void place(FieldPlayer& p, double x, double y) { p.init(x, y); }
    void tap(const platform::Point& p) {
        down(1, p.x, p.y);
        up(1, p.x, p.y);
    }
    void tapAt(const math::Vector2D& pitch) { tap(screen(pitch)); }
    // A swipe of the shoot stick from a screen point, `len` px long in the screen direction `a`
    // (pitch convention), made at once.
    void flick(double x, double y, double len, double a) {
        down(1, x, y);
        move(1, x + std::cos(a) * len, y - std::sin(a) * len);
        up(1, x + std::cos(a) * len, y - std::sin(a) * len);
    }
    // An opponent holds the ball in midfield; the side's selected player, if a field player.
    FieldPlayer* theyHoldTheBall() {
        theirs(1).init(685, 1500);
        ball().reset();
        ball().translate(685, 1520);
        ball().setBallController(&theirs(1));
        frames(1);
        return side().userPl() ? side().userPl()->asFieldPlayer() : nullptr;
    }
    // The selected forward takes the ball from the opponent at his feet, who is then elsewhere.
    void winBack() {
        theirs(1).init(685, 900);
        ball().reset();
        ball().translate(685, 1380);
        ball().setBallController(&mine(1));
    }
    bool logged(const std::string& entry) const {
        for (const auto& l : downAI.log)
            if (l == entry) return true;
        return false;
    }

    FakeTeamAI upAI, downAI;
    view::ControlGUI* gui = nullptr;
    std::unique_ptr<enginetest::TeamMatch> match;
};

}  // namespace

TEST_F(WiredTeamTest, TapsAreTurnedIntoPitchPointsThroughTheCamerasView) {
    view(0.5, 100, -400);
    math::Vector2D p = side().toPitch(300, 200);
    EXPECT_NEAR(p.x, 400, 1e-9);
    EXPECT_NEAR(p.y, 1200, 1e-9);
    view(0.5, 1000, 50, PI / 2);  // TV: (px, py) is drawn at (x - py s, y + px s)
    p = side().toPitch(700, 350);
    EXPECT_NEAR(p.x, 600, 1e-9);
    EXPECT_NEAR(p.y, 600, 1e-9);
}

TEST_F(WiredTeamTest, AShortSwipeWithTheBallKnocksItOnAndALongerOneShoots) {
    const double H = match->ground->fieldHeight;
    view(0.5, 0, -H / 4);
    holdBall(mine(1), 685, 1400);
    // 90 px at scale 0.5 is 180 pitch units: under 200, a knock-on straight up.
    flick(600, 300, 90, PI / 2);
    EXPECT_TRUE(mine(1).checkJustPushed());
    EXPECT_EQ(ball().ballController(), nullptr);
    EXPECT_LT(ball().velocity().y, 0);
    EXPECT_NEAR(ball().velocity().x, 0, 1e-6);
    EXPECT_FALSE(side().userShootController()->prepareShoot);

    // On a 163 dpi screen the same units count twice: 60 px is 120 units, 240 at 326 dpi.
    stage().mutableCapabilities().dpi = 163;
    frames(20);
    holdBall(mine(1), 685, 1400);
    flick(600, 300, 60, PI / 2);
    EXPECT_FALSE(mine(1).checkJustPushed());
    EXPECT_TRUE(mine(1).checkHasJustShooted()) << "a shot";
    EXPECT_LT(ball().velocity().y, 0);
    stage().mutableCapabilities().dpi = 326;
}

TEST_F(WiredTeamTest, ASwipePassesToTheTeamMateInItsConeBeyondItsLength) {
    const double H = match->ground->fieldHeight;
    view(0.5, 0, -H / 4);
    holdBall(mine(3), 685, 1800);
    place(mine(1), 685, 1300);  // 500 units straight up
    place(mine(0), 400, 1700);  // far off the cone
    place(mine(2), 1000, 1700);
    // 150 px at half scale: 300 units, shorter than the distance to the forward: a pass to him.
    flick(600, 500, 150, PI / 2 + 0.2);
    EXPECT_EQ(side().passReceiver(), &mine(1));
    EXPECT_EQ(side().passSender(), &mine(3));
    EXPECT_TRUE(logged("ai3.weigh ai1"));
    EXPECT_TRUE(logged("ai3.clearPass"));
    EXPECT_TRUE(mine(3).checkHasJustShooted()) << "played at once";
    EXPECT_LT(ball().velocity().y, 0);
    EXPECT_NEAR(mine(1).passDestination().x, 685, 1e-6);

    // The same swipe, longer than the distance to him: a shot.
    frames(40);
    side().players();
    holdBall(mine(3), 685, 1800);
    place(mine(1), 685, 1300);
    downAI.log.clear();
    flick(600, 500, 300, PI / 2 + 0.2);
    EXPECT_FALSE(logged("ai3.weigh ai1"));
    EXPECT_TRUE(mine(3).checkHasJustShooted());
    EXPECT_TRUE(std::isnan(mine(1).passDestination().x) || side().passReceiver() != &mine(1) ||
                side().passSender() != &mine(3));

    // Outside the cone of π/10 either way: a shot too.
    frames(40);
    holdBall(mine(3), 685, 1800);
    place(mine(1), 685 + 200, 1300);  // 22° off straight up
    downAI.log.clear();
    flick(600, 500, 150, PI / 2);
    EXPECT_FALSE(logged("ai3.weigh ai1"));
}

TEST_F(WiredTeamTest, TheTapTable) {
    const double H = match->ground->fieldHeight;
    view(0.5, 0, -H / 4);
    // Own side has the ball, the midfielder 0 upfield at (400, 1500).
    holdBall(mine(0), 400, 1500);
    place(mine(1), 685, 1000);
    // a. A tap on a team-mate's figure: a pass to him.
    tapAt(mine(1).position());
    EXPECT_EQ(side().passReceiver(), &mine(1));
    // b. Within 400 ms of that kick only a tapped team-mate would take it: a tap away does nothing.
    downAI.log.clear();
    ball().setBallController(&mine(0));
    tapAt({900, 1500});
    EXPECT_FALSE(logged("ai0.shoot"));
    frames(30);

    // c. A tap away from everyone: the safest pass when it beats shooting, else a shot.
    downAI.log.clear();
    holdBall(mine(0), 400, 1500);
    downAI.shootDistance = 1000;
    downAI.steady = {{2, 900}, {3, 500}};
    tapAt({900, 1500});
    EXPECT_EQ(side().passReceiver(), &mine(3)) << "the lowest risk under the shooting distance";
    frames(30);
    holdBall(mine(0), 400, 1500);
    downAI.log.clear();
    downAI.steady = {{3, 1000}};
    tapAt({900, 1500});
    EXPECT_TRUE(logged("ai0.shoot")) << "no pass safer than the shot";

    // d. In the own quarter: a clearance.
    frames(30);
    holdBall(mine(0), 400, H - 300);
    downAI.log.clear();
    downAI.steady = {{3, 1}};
    tapAt({900, 1500});
    EXPECT_TRUE(logged("ai0.shoot"));
    EXPECT_FALSE(logged("ai0.weigh ai3"));
}

TEST_F(WiredTeamTest, WhileTheOpponentsHaveTheBallATapSelectsOrTackles) {
    const double H = match->ground->fieldHeight;
    view(0.5, 0, -H / 4);
    theirs(1).init(685, 1500);
    ball().reset();
    ball().translate(685, 1520);
    ball().setBallController(&theirs(1));
    place(mine(1), 685, 1450);
    place(mine(0), 450, 1600);
    place(mine(2), 1100, 1600);
    place(mine(3), 685, 2200);
    frames(1);
    ASSERT_EQ(side().userPl(), &mine(1));
    // Near the midfielder: he is selected with the manual weight.
    tapAt({470, 1650});
    EXPECT_EQ(side().userPl(), &mine(0));
    EXPECT_EQ(side().selection(), WiredTeam::MANUAL_SWAP_WEIGHT);
    // He stays selected while nobody is 300 nearer to the ball than he is (the forward is 178)...
    frames(1);
    EXPECT_EQ(side().userPl(), &mine(0));
    // ...and the forward right at the ball is more than 300 nearer: he takes over, weight 100.
    place(mine(0), 300, 1900);
    frames(1);
    EXPECT_EQ(side().userPl(), &mine(1));
    EXPECT_EQ(side().selection(), gameplay::Team::AUTO_SWAP_WEIGHT);

    // A tap away from everyone: the selected player slides toward the ball.
    ball().setBallController(&theirs(1));
    ball().clearVelocity();
    tapAt({685, 600});
    EXPECT_TRUE(mine(1).checkTackling());
    frames(90);
    side().resolveTap = false;
    place(mine(1), 685, 1450);
    ball().reset();
    ball().translate(685, 1520);
    ball().setBallController(&theirs(1));
    frames(1);
    tapAt({685, 600});
    EXPECT_FALSE(mine(1).checkTackling());
}

TEST_F(WiredTeamTest, SelectionHysteresisIsTheWeight) {
    place(mine(0), 400, 1500);
    place(mine(1), 900, 1500);
    place(mine(2), 400, 2400);
    place(mine(3), 900, 2400);
    ball().reset();
    ball().translate(400, 1500);
    ball().setBallController(&mine(0));
    frames(1);
    ball().setBallController(nullptr);
    ball().translate(600, 1500);
    frames(1);
    EXPECT_EQ(side().userPl(), &mine(0));
    // The other is nearer, but by less than 100: no change.
    ball().translate(660, 1500);
    frames(1);
    EXPECT_EQ(side().userPl(), &mine(0));
    ball().translate(760, 1500);  // 360 against 140: more than 100 nearer
    frames(1);
    EXPECT_EQ(side().userPl(), &mine(1));
    // The holder is always the selection.
    ball().setBallController(&mine(3));
    frames(1);
    EXPECT_EQ(side().userPl(), &mine(3));
}

TEST_F(WiredTeamTest, TheStickRunsTheSelectedPlayerAndSprintsAtTwiceItsSize) {
    place(mine(1), 685, 1500);
    ball().reset();
    ball().translate(685, 1400);
    frames(1);
    ASSERT_EQ(side().userPl(), &mine(1));
    view::ControlStick& stick = *gui->moveStick();
    const double S = stick.stickSize, hx = gui->home().x, hy = gui->home().y;
    down(1, hx, hy);
    move(1, hx + 1.5 * S, hy);  // right, at a normal deflection
    downAI.log.clear();
    frames(1);
    EXPECT_TRUE(side().userMoveUpdated());
    EXPECT_TRUE(mine(1).movedByUser);
    EXPECT_EQ(mine(1).ballImpulse, 1);
    EXPECT_GT(mine(1).velocity().x, 0);
    EXPECT_NEAR(mine(1).velocity().y, 0, 1e-6);
    EXPECT_FALSE(logged("ai1.update")) << "the user drives him, not his AI";
    double run = mine(1).velocity().Length();

    stick.setOverflow(true);
    move(1, hx + 2 * S, hy);
    downAI.log.clear();
    place(mine(1), 685, 1500);
    frames(1);
    EXPECT_EQ(mine(1).ballImpulse, 2);
    EXPECT_GT(mine(1).velocity().Length(), run) << "sprint: the record's speed + 800";
    move(1, hx + 1.5 * S, hy);
    place(mine(1), 685, 1500);
    frames(1);
    EXPECT_EQ(mine(1).ballImpulse, 1);
    up(1, hx + 1.5 * S, hy);
    frames(1);
    EXPECT_FALSE(side().userMoveUpdated());
    EXPECT_TRUE(logged("ai1.update"));

    // The keyboard's finger drives him the same way.
    platform::KeyboardEventData k;
    k.keyCode = 38;
    stage().injectKey(k, true);
    place(mine(1), 685, 1500);
    frames(1);
    EXPECT_TRUE(side().userMoveUpdated());
    EXPECT_LT(mine(1).velocity().y, 0) << "up";
    stage().injectKey(k, false);
}

TEST_F(WiredTeamTest, HoldingTheShootStickWithoutTheBallPresses) {
    FieldPlayer* selected = theyHoldTheBall();
    ASSERT_NE(selected, nullptr);
    down(1, 700, 300);
    move(1, 705, 300);
    EXPECT_TRUE(side().pressure());
    downAI.log.clear();
    place(mine(3), 685, 1530);  // nearer now, but the selection holds while pressing
    frames(40);
    EXPECT_EQ(side().userPl(), selected);
    EXPECT_TRUE(logged("ai0.press 2"));
    EXPECT_TRUE(downAI.keepers[0]->pressFlag) << "the keeper comes out";
    EXPECT_TRUE(gui->pressing());
    up(1, 705, 300);
    EXPECT_FALSE(side().pressure());
    EXPECT_FALSE(selected->checkHasJustShooted()) << "a hold's end is no shot";
    frames(1);
    EXPECT_FALSE(downAI.keepers[0]->pressFlag);
}

TEST_F(WiredTeamTest, ThePassInFlightIsNotSteeredAndAutoModeHandsTheSideToTheAI) {
    const double H = match->ground->fieldHeight;
    view(0.5, 0, -H / 4);
    holdBall(mine(0), 685, 1500);
    place(mine(1), 685, 1150);
    place(mine(2), 1200, 2500);
    place(mine(3), 150, 2500);
    const double hx = gui->home().x, hy = gui->home().y;
    down(2, hx, hy);
    move(2, hx + 100, hy);  // the stick held to the right all along
    tapAt(mine(1).position());
    ASSERT_EQ(side().passReceiver(), &mine(1));
    // The ball travels; the receiver, nearer to it, becomes the selection: the stick leaves him alone.
    int f = 0;
    while (side().userPl() != &mine(1) && f++ < 60) frames(1);
    ASSERT_EQ(side().userPl(), &mine(1));
    ASSERT_EQ(ball().ballController(), nullptr);
    EXPECT_FALSE(side().userMoveUpdated());
    EXPECT_FALSE(mine(1).movedByUser);
    // Once he has the ball, the pass is over and the stick steers him again.
    while (ball().ballController() != &mine(1) && f++ < 120) frames(1);
    ASSERT_EQ(ball().ballController(), &mine(1));
    frames(1);
    EXPECT_EQ(side().passReceiver(), nullptr);
    frames(1);
    EXPECT_TRUE(side().userMoveUpdated());
    up(2, hx + 100, hy);

    side().setAuto(true);
    EXPECT_EQ(downAI.log.back(), "human 0");
    for (auto* ai : downAI.players) EXPECT_TRUE(ai->actionOnBall());
    downAI.log.clear();
    tapAt({900, 1500});
    flick(600, 300, 200, PI / 2);
    frames(1);
    EXPECT_FALSE(logged("ai0.shoot"));
    EXPECT_TRUE(logged("ai0.update"));
    side().setAuto(false);
    for (auto* ai : downAI.players) EXPECT_FALSE(ai->actionOnBall());
}

TEST_F(WiredTeamTest, APhaseThatSwallowsTouchesKeepsThemFromTheSide) {
    const double H = match->ground->fieldHeight;
    view(0.5, 0, -H / 4);
    holdBall(mine(1), 685, 1400);
    downAI.machines[0]->phase.swallow = true;
    flick(600, 300, 90, PI / 2);
    EXPECT_FALSE(mine(1).checkJustPushed());
    EXPECT_EQ(downAI.machines[0]->phase.swallowed, (std::vector<std::string>{"started", "ended"}));
    tapAt({900, 1500});
    EXPECT_EQ(downAI.machines[0]->phase.swallowed.back(), "tap");
    EXPECT_EQ(ball().ballController(), &mine(1));
}

TEST_F(WiredTeamTest, TheKeeperWithTheBallPassesUpfieldAndNeverTowardHisOwnGoal) {
    const double H = match->ground->fieldHeight;
    view(0.5, 0, -H / 2 - 200);
    gameplay::Keeper& k = *side().keeper();
    k.initKeeper(685, H - 60, 0);
    ball().reset();
    ball().translate(685, H - 80);
    ball().setBallController(&k);
    place(mine(1), 685, H - 900);
    place(mine(0), 200, H - 700);
    place(mine(2), 1200, H - 700);
    place(mine(3), 685, 400);
    frames(1);
    // A swipe toward the own goal is dropped.
    flick(600, 200, 150, -PI / 2);
    EXPECT_EQ(side().userPl(), &k);
    EXPECT_EQ(side().passReceiver(), nullptr);
    EXPECT_EQ(ball().ballController(), &k);
    // Upfield, in the forward's cone: the keeper's AI weighs it and he plays it.
    flick(600, 300, 150, PI / 2);
    EXPECT_EQ(side().passReceiver(), &mine(1)) << "the nearest in the cone; a keeper's swipe has no length";
    EXPECT_EQ(side().passSender(), nullptr) << "the keeper held it";
    EXPECT_TRUE(logged("keeper.weigh ai1"));
}

// While the user presses and steers the selected player with the stick, his AI is left alone and
// each team-mate presses as the only one of its ordering; once the stick lets go, two of them press
// and the selected player's AI runs again.
TEST_F(WiredTeamTest, PressingWhileTheStickSteersCallsOneTeamMateAtATime) {
    FieldPlayer* selected = theyHoldTheBall();
    ASSERT_NE(selected, nullptr);
    const std::string sel = "ai" + std::to_string(selected->id());
    down(1, 700, 300);
    move(1, 730, 300);
    const double hx = gui->home().x, hy = gui->home().y;
    down(2, hx, hy);
    move(2, hx, hy - gui->moveStick()->stickSize);
    downAI.log.clear();
    frames(1);
    ASSERT_TRUE(side().pressure());
    ASSERT_TRUE(side().userMoveUpdated());
    for (size_t i = 0; i < side().players().size(); ++i) {
        const std::string ai = "ai" + std::to_string(mine(i).id());
        if (ai == sel) {
            EXPECT_FALSE(logged(ai + ".update")) << "the user drives him";
            EXPECT_FALSE(logged(ai + ".press 1"));
            EXPECT_FALSE(logged(ai + ".press 2"));
        } else {
            EXPECT_TRUE(logged(ai + ".press 1")) << ai;
            EXPECT_FALSE(logged(ai + ".press 2")) << ai;
            EXPECT_TRUE(logged(ai + ".update")) << ai;
        }
    }
    up(2, hx, hy - gui->moveStick()->stickSize);
    downAI.log.clear();
    frames(1);
    EXPECT_FALSE(side().userMoveUpdated());
    for (size_t i = 0; i < side().players().size(); ++i) {
        const std::string ai = "ai" + std::to_string(mine(i).id());
        EXPECT_TRUE(logged(ai + ".press 2")) << ai;
        EXPECT_FALSE(logged(ai + ".press 1")) << ai;
    }
    up(1, 730, 300);
}

// The side wins the ball back during a swipe that began with it: a drag still under 40 px goes on into
// a shot when the finger lifts, a longer one was already dropped.
TEST_F(WiredTeamTest, ASwipeWonBackUnderFortyPixelsStillShoots) {
    struct Row {
        double dragAtWin;
        bool shoots;
    };
    const Row rows[] = {{25, true}, {60, false}};
    const double H = match->ground->fieldHeight;
    view(0.5, 0, -H / 4);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dragAtWin);
        frames(40);
        place(mine(0), 200, 2500);
        place(mine(2), 1200, 2500);
        place(mine(3), 685, 2600);
        holdBall(mine(1), 685, 1400);
        theirs(1).init(685, 1380);
        down(1, 600, 500);
        move(1, 600, 500 - r.dragAtWin);
        // Lost for a frame: the side presses...
        ball().setBallController(&theirs(1));
        frames(1);
        ASSERT_TRUE(side().pressure());
        // ...and wins it back.
        winBack();
        frames(1);
        EXPECT_FALSE(side().pressure());
        EXPECT_EQ(side().userShootController()->prepareShoot, r.shoots);
        move(1, 600, 300);
        up(1, 600, 300);
        EXPECT_EQ(mine(1).checkHasJustShooted(), r.shoots);
    }
}

// A swipe begun as pressing is not a shot: when the side wins the ball during it, the lifted finger
// does nothing, however the drag goes on.
TEST_F(WiredTeamTest, ASwipeBegunAsPressingNeverShootsOnceTheBallIsWon) {
    const double H = match->ground->fieldHeight;
    view(0.5, 0, -H / 4);
    place(mine(0), 200, 2500);
    place(mine(2), 1200, 2500);
    place(mine(3), 685, 2600);
    place(mine(1), 685, 1400);
    theirs(1).init(685, 1380);
    ball().reset();
    ball().translate(685, 1380);
    ball().setBallController(&theirs(1));
    frames(1);
    ASSERT_EQ(side().userPl(), &mine(1));
    down(1, 600, 500);
    move(1, 600, 475);
    frames(1);
    ASSERT_TRUE(side().pressure());
    winBack();
    frames(1);
    ASSERT_TRUE(side().userShootController()->prepareShoot) << "a drag under 40 px is kept";
    move(1, 600, 300);
    up(1, 600, 300);
    EXPECT_FALSE(mine(1).checkHasJustShooted());
    EXPECT_FALSE(mine(1).checkJustPushed());
    EXPECT_EQ(ball().ballController(), &mine(1));
    EXPECT_FALSE(side().userShootController()->prepareShoot);
}
