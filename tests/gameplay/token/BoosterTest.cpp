/*
 * Plays short matches on a test engine and checks what booster tokens, the effects they start and
 * the zombie and robot players do to the two sides. The fixture's build() sets up the pitch, both
 * sides and a booster controller, and must run before a test touches them. From then on frames(n)
 * moves time: once the teams have moved, the controller steps and then tests the user's selected
 * player against the tokens. Results are read from the players' parameters, the controller's lists
 * and the recorded sounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/RobotKeeper.h"
#include "gameplay/RoboticFieldPlayer.h"
#include "gameplay/ZombieFieldPlayer.h"
#include "gameplay/ZombieKeeper.h"
#include "gameplay/fx/BumpDecorator.h"
#include "gameplay/fx/FreezeAnim.h"
#include "gameplay/fx/MagnetTackle.h"
#include "gameplay/fx/Shockwave.h"
#include "gameplay/log/Recorder.h"
#include "gameplay/token/BleedEffect.h"
#include "gameplay/token/BoosterController.h"
#include "gameplay/token/FreezeBooster.h"
#include "gameplay/token/GiantBooster.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/image/BitmapData.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "support/engine/EngineApp.h"
#include "support/engine/EngineFakes.h"
#include "support/engine/TeamMatch.h"

namespace {

using gameplay::Booster;
using gameplay::BoosterController;

// The user's side: its selected player is set by the test.
struct UserSide : gameplay::Team {
    using Team::swapPlayer;
    using Team::Team;
};

// Two still sides on a pitch with its tile map and replay recorder, the bottom one the user's, and
// a booster controller driven as the story screen drives it after each match frame.
class BoosterTest : public enginetest::EngineApp {
  protected:
    void SetUp() override {
        EngineApp::SetUp();
        draws = std::make_unique<enginetest::RecordingDraws>();
        sounds = std::make_unique<enginetest::RecordingSounds>();
    }
    // Takes things down in the reverse of the order they were made. The controller holds the
    // match's ground and its bottom side, so it goes before the match; it is still null if a test
    // stops before build().
    void TearDown() override {
        if (controller) controller->dispose();
        controller.reset();
        match.reset();
        sounds.reset();
        draws.reset();
        EngineApp::TearDown();
    }
    void build(enginetest::SideSetup up = {}, enginetest::SideSetup down = {}) {
        match = std::make_unique<enginetest::TeamMatch>(
            *driver, 11, up, down,
            [](gameplay::Ground& g, physic::CollisionChecker& c,
               const std::vector<const model::PlayerData*>& r, const model::KeeperData& k,
               const enginetest::SideSetup& s) -> std::unique_ptr<gameplay::Team> {
                return std::make_unique<UserSide>(gameplay::Team::DOWN_FIELD, g, "player", 4, c, s.formation,
                                                  r, k, false, s.ai);
            });
        controller = std::make_unique<BoosterController>(*match->ground);
        controller->team = match->down.get();
        user = match->down->players()[0];
        // The cast holds because the factory above made this side a UserSide, the type that makes
        // swapPlayer() callable from here. The call makes the player under whom tokens are dropped
        // the one that is hit-tested.
        static_cast<UserSide*>(match->down.get())->swapPlayer(user);
        // Effects are stepped before pick-ups are tested, so an effect picked up or renewed in a
        // frame still has its whole duration when that frame ends. Tests that count frames rely on
        // this order.
        match->afterTeams = [this] {
            if (!running) return;
            controller->onFrame();
            controller->hitTest(match->down->userPl());
        };
    }
    static model::BoosterInfo coin() {
        model::BoosterInfo i(BoosterController::TYPE_BOOSTER_COIN, "CoinBooster");
        i.asset = BoosterController::ASSET_BOOSTER_COIN;
        return i;
    }
    // A token of `info` dropped under the user's player: collected in the next frame.
    Booster* dropOnUser(const model::BoosterInfo& info) {
        // Snaps the drop to the corner of the 50-unit cell the player stands in: from x = 630,
        // floor(630 / 50) * 50 gives 600, so the cell reaches from 600 to 650 and he is inside it.
        // The result is null if the controller lists no token afterwards.
        double x = std::floor(user->position().x / 50) * 50, y = std::floor(user->position().y / 50) * 50;
        controller->dropAt(info, x, y);
        auto t = controller->tokens();
        return t.empty() ? nullptr : t.back();
    }
    gameplay::Recorder* recorder() { return match->ground->recorder(); }

    std::unique_ptr<enginetest::RecordingDraws> draws;
    std::unique_ptr<enginetest::RecordingSounds> sounds;
    std::unique_ptr<enginetest::TeamMatch> match;
    std::unique_ptr<BoosterController> controller;
    gameplay::FieldPlayer* user = nullptr;
    bool running = true;
};

TEST_F(BoosterTest, TheFirstTickOnlyStartsTheChainAndEveryLaterOneDropsAToken) {
    build();
    controller->engage();
    EXPECT_TRUE(controller->tokens().empty()) << "an empty spawn list does nothing";
    EXPECT_FALSE(controller->initialised());
    controller->add(coin());
    controller->engage();
    EXPECT_TRUE(controller->initialised());
    EXPECT_TRUE(controller->tokens().empty()) << "the first tick only sets the flag";
    // At 60 frames a second 5000 ms are 300 frames. 299 stay short of the next tick and two more
    // carry the match past it, so the check does not hang on the exact frame.
    frames(299);
    EXPECT_TRUE(controller->tokens().empty());
    frames(2);
    ASSERT_EQ(controller->tokens().size(), 1u) << "5000 ms of match time later";
    controller->engage();
    EXPECT_EQ(controller->tokens().size(), 2u) << "a later engage drops at once";
    // The grid's cells follow the pitch: 26 columns on the standard pitch.
    EXPECT_EQ(controller->grid().sizeX, 26);
    EXPECT_EQ(controller->grid().sizeY, 53);
    // Cells are numbered row by row, 26 to a row, each 50 units wide and high. Index 27 is row 1,
    // column 1, so its corner is (50, 50); the last, 1377 = 52 * 26 + 25, lies at (25 * 50, 52 *
    // 50).
    EXPECT_EQ(controller->grid().corner(27).x, 50);
    EXPECT_EQ(controller->grid().corner(27).y, 50);
    EXPECT_EQ(controller->grid().corner(1377).x, 1250);
    EXPECT_EQ(controller->grid().corner(1377).y, 2600);
    auto tokens = controller->tokens();
    EXPECT_NE(controller->grid().location()[0], controller->grid().location()[1]);
    EXPECT_EQ(tokens[0]->ground(), match->ground.get());
    EXPECT_GT(match->ground->drawIndex(tokens[0]->picture()),
              match->ground->drawIndex(match->ground->grassLayer()));
}

TEST_F(BoosterTest, ATokenPopsInBobsNarrowsAndElapsesAfterItsLife) {
    build();
    running = false;
    controller->dropAt(coin(), 600, 200);
    Booster* t = controller->tokens().front();
    EXPECT_NEAR(t->picture()->width(), 12.4, 1e-9) << "the first display";
    EXPECT_EQ(t->timeout, 1200);
    // The drop itself gave the first display, so 16 steps bring the seventeenth. They count
    // towards the token's life as well, which is why lived starts at 16.
    for (int i = 0; i < 16; ++i) t->noCollision();
    EXPECT_DOUBLE_EQ(t->picture()->width(), 50) << "full width from the 17th display on";
    int lived = 16;
    bool elapsed = false;
    t->events().addEventListener(Booster::BOOSTER_ELAPSED, [&](platform::Event&) { elapsed = true; });
    while (!elapsed && lived < 2000) {
        controller->onFrame();
        ++lived;
        // The width goes by the count before this frame's step: timeout already reads 18, but the
        // picture was sized with 19, which gives 10 + 2 * 19 = 48.
        if (t->timeout == 18) {
            EXPECT_DOUBLE_EQ(t->picture()->width(), 10 + 2 * 19);
        }
    }
    EXPECT_EQ(lived, 1201) << "timeout + 1 frames";
    EXPECT_TRUE(controller->tokens().empty()) << "an elapsed token leaves the grid";
    EXPECT_EQ(t->body().x, physic::DisplayStatus::EXHAUSTED);
}

TEST_F(BoosterTest, TheSelectedPlayerCollectsAGiantThatGrowsTheSideAndIsRenewedByHim) {
    build();
    auto giant = BoosterController::newBooosterGiant();
    controller->add(giant);
    double run = user->params().run;
    ASSERT_NE(dropOnUser(giant), nullptr);
    frames(1);
    ASSERT_EQ(controller->effectiveBooster().size(), 1u) << "picked up by the selected player";
    auto* effect = static_cast<gameplay::GiantBooster*>(controller->effectiveBooster()[0]);
    EXPECT_TRUE(effect->owned);
    EXPECT_DOUBLE_EQ(user->params().run, run * 1.25);
    EXPECT_DOUBLE_EQ(user->params().strength, 200);
    EXPECT_DOUBLE_EQ(user->params().control, 22 * user->params().runOwned);
    EXPECT_FALSE(match->down->keeper()->params().effects().size()) << "never the keeper";
    frames(31);
    for (gameplay::FieldPlayer* p : match->down->players()) EXPECT_DOUBLE_EQ(p->params().body, 2);
    // The same player renews it: back to 300 frames, one effect still.
    ASSERT_NE(dropOnUser(giant), nullptr);
    frames(1);
    EXPECT_EQ(controller->effectiveBooster().size(), 1u);
    EXPECT_EQ(effect->duration, 300) << "renewed after this frame's step";
    // 272 of the 300 frames pass, leaving 28, which is inside the closing stretch of 30: the
    // players are already smaller than 2 and the end sound has been played.
    frames(272);
    EXPECT_LT(user->params().body, 2) << "shrinking in the last 30 frames";
    EXPECT_NE(std::find(sounds->played.begin(), sounds->played.end(), "GiantEnd@1"), sounds->played.end());
    frames(40);
    EXPECT_TRUE(controller->effectiveBooster().empty());
    EXPECT_DOUBLE_EQ(user->params().body, 1);
    EXPECT_DOUBLE_EQ(user->params().run, run);
}

TEST_F(BoosterTest, ACoinPaysOnceInOneFrameAndResetEndsEffectsButLeavesTokens) {
    // A coin credits the user held by the shared cache. Starting from a fresh one makes the 50
    // below the work of this coin alone, and the reset after the check keeps the credit from later
    // tests.
    model::Cache::resetForTests();
    model::Cache::instance().init(nullptr, 3);
    build();
    controller->add(coin());
    ASSERT_NE(dropOnUser(coin()), nullptr);
    frames(1);
    EXPECT_EQ(controller->effectiveBooster().size(), 1u);
    frames(1);
    EXPECT_TRUE(controller->effectiveBooster().empty()) << "a duration of 1 ends in the next frame";
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "GrabCoin@1"), 1);
    EXPECT_EQ(model::Cache::instance().user()->tempGp(), 50);
    model::Cache::resetForTests();
    // A giant running, a token lying: reset ends the one and leaves the other.
    auto giant = BoosterController::newBooosterGiant();
    dropOnUser(giant);
    frames(1);
    controller->dropAt(coin(), 0, 0);
    ASSERT_EQ(controller->effectiveBooster().size(), 1u);
    controller->reset();
    EXPECT_TRUE(controller->effectiveBooster().empty());
    EXPECT_EQ(controller->tokens().size(), 1u);
    EXPECT_DOUBLE_EQ(user->params().body, 1);
}

// The recorder may free a collected token before the effect ends (a replay that ends by itself):
// the effect still undoes its change and leaves the running list on time.
TEST_F(BoosterTest, AnEffectWhoseTokenWasFreedStillEndsOnTime) {
    build();
    auto giant = BoosterController::newBooosterGiant();
    dropOnUser(giant);
    frames(1);
    ASSERT_EQ(controller->effectiveBooster().size(), 1u);
    // Disposing of the effect directly plays the part of the recorder freeing it; the controller
    // still has it in its running list and must go on stepping it.
    controller->effectiveBooster()[0]->dispose();
    // The pick-up frame costs the effect nothing, as the hit test comes after the controller's
    // step, so DURATION more frames bring it to its end.
    frames(gameplay::GiantBooster::DURATION);
    EXPECT_TRUE(controller->effectiveBooster().empty());
    EXPECT_DOUBLE_EQ(user->params().body, 1);
    EXPECT_TRUE(user->params().effects().empty());
}

TEST_F(BoosterTest, AFreezeStacksSixLayersOnEveryOpponentAndMeltsThemAtTheEnd) {
    build();
    auto freeze = BoosterController::newBooosterFreeze();
    // A freeze acts on the side given as its context: here the top side freezes while the user's
    // player stays free.
    freeze.context = match->up.get();
    controller->add(freeze);
    dropOnUser(freeze);
    frames(1);
    ASSERT_EQ(controller->effectiveBooster().size(), 1u);
    auto* effect = static_cast<gameplay::FreezeBooster*>(controller->effectiveBooster()[0]);
    for (gameplay::Player* p : match->up->allPlayers()) EXPECT_TRUE(p->params().frost);
    EXPECT_FALSE(user->params().frost);
    // Each frame adds one layer to every frozen player, so six frames give 6 * n pieces; with five
    // on a side that is 30. Later frames add no more.
    frames(6);
    size_t n = match->up->allPlayers().size();
    EXPECT_EQ(effect->ice().size(), 6 * n) << "one layer a frame, six layers";
    frames(100);
    EXPECT_EQ(effect->ice().size(), 6 * n);
    // Renewed by any freeze token, whoever collects it.
    dropOnUser(freeze);
    frames(1);
    EXPECT_EQ(effect->duration, 240);
    // Runs until the time left is one less than the number of pieces. With n = 5 there are 30
    // pieces: 240 - 30 + 1 = 211 frames pass and 29 remain, so melting has begun.
    frames(240 - static_cast<int>(6 * n) + 1);
    ASSERT_EQ(effect->duration, static_cast<int>(6 * n) - 1);
    EXPECT_LT(effect->ice().size(), 6 * n) << "melting one piece a frame";
    // Must outlast the 6 * n - 1 frames left. 40 is enough for a side of up to six, where 35
    // remain; a larger side needs more.
    frames(40);
    EXPECT_TRUE(controller->effectiveBooster().empty());
    EXPECT_TRUE(effect->ice().empty());
    for (gameplay::Player* p : match->up->allPlayers()) EXPECT_FALSE(p->params().frost);
    EXPECT_NE(std::find(sounds->played.begin(), sounds->played.end(), "FreezeEnd@1"), sounds->played.end());
}

TEST_F(BoosterTest, ABouncingWallsDescriptorIsHandedBackAndTheFrameFitsThePitch) {
    build();
    int applied = 0;
    controller->addEventListener(BoosterController::BOOSTER_APPLY, [&](platform::Event& e) {
        if (const auto* i = e.dataAs<model::BoosterInfo>()) applied += i->type;
    });
    controller->add(BoosterController::newBooosterBouncingWalls());
    EXPECT_EQ(applied, BoosterController::TYPE_BOOSTER_BOUNCING_WALLS);
    EXPECT_TRUE(controller->boosterTypes().empty()) << "never spawned";
    // Two frames made with different arguments must agree in the place and turn of all four
    // bumpers: the arguments have no say in them.
    gameplay::BumpDecorator a(0, 0), b(240, 140);
    for (auto [p, q] :
         {std::pair{a.up(), b.up()}, {a.left(), b.left()}, {a.down(), b.down()}, {a.right(), b.right()}}) {
        EXPECT_DOUBLE_EQ(p->x(), q->x());
        EXPECT_DOUBLE_EQ(p->y(), q->y());
        EXPECT_DOUBLE_EQ(p->rotation(), q->rotation());
    }
    // Four times the art, a quarter turn: the long bumpers stand upright along the side walls.
    const double PI = 3.141592653589793;
    EXPECT_DOUBLE_EQ(a.up()->rotation(), PI / 2);
    EXPECT_DOUBLE_EQ(a.down()->rotation(), 3 * PI / 2);
    EXPECT_DOUBLE_EQ(a.up()->scaleX(), 4);
    EXPECT_NEAR(a.up()->y(), -4 * gameplay::BumpDecorator::THICKNESS, 1e-9);
    a.insertInto(*match->ground);
    EXPECT_LT(match->ground->drawIndex(a.up()), match->ground->drawIndex(match->ground->grassLayer()));
}

// The bumpers along the goal lines run from the corners to the goal's posts: the goal mouth, where
// the ball goes in rather than off a wall, shows no bumper.
TEST_F(BoosterTest, TheBumpersOnTheGoalLinesLeaveTheGoalMouthsOpen) {
    build();
    platform::SymbolLibrary::setArtDirectory(std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" / "art");
    auto art = platform::SymbolLibrary::create(gameplay::BumpDecorator::SHORT);
    // Put back before the assertion: a failed ASSERT leaves the test at once, and the changed
    // directory would stay set for later tests.
    platform::SymbolLibrary::setArtDirectory({});
    ASSERT_NE(art, nullptr);
    platform::BitmapData bmp(static_cast<int>(std::ceil(gameplay::BumpDecorator::SHORT_WIDTH)),
                             static_cast<int>(gameplay::BumpDecorator::SHORT_HEIGHT));
    art->drawInto(bmp);
    // Whether the bumper covers a point of the pitch: the point taken into the picture's own space.
    auto covers = [&](const gameplay::View& bumper, double px, double py) {
        // Undoes the placement step by step: first the offset, then the scale, then the turn. Both
        // axes are divided by scaleX, so the picture must be scaled evenly. At a quarter turn c is
        // 0 and s is 1, so lx = dy and ly = -dx.
        double dx = (px - bumper.x()) / bumper.scaleX(), dy = (py - bumper.y()) / bumper.scaleX();
        double c = std::cos(bumper.rotation()), s = std::sin(bumper.rotation());
        // Floor, not a plain cast: a cast would turn -0.4 into 0 and count a point just outside
        // the edge as inside.
        int lx = static_cast<int>(std::floor(dx * c + dy * s)),
            ly = static_cast<int>(std::floor(-dx * s + dy * c));
        if (lx < 0 || ly < 0 || lx >= bmp.width() || ly >= bmp.height()) return false;
        return (bmp.pixel(lx, ly) >> 24) > 128;
    };
    const physic::Zone& zone = match->ground->body();
    const double T = 4 * gameplay::BumpDecorator::THICKNESS;
    // The zone spans the goal mouth in the middle of the pitch, so the margins on both sides of it
    // are equal and left + right is the full width: a zone from 450 to 850 gives 1300.
    const double W = zone.right + zone.left, H = zone.bottom;
    gameplay::BumpDecorator frame(240, 140);
    struct Line {
        const char* name;
        const gameplay::View* bumper;
        double y;  // halfway through the bumper's thickness
    };
    // The quarter turn parts names from places: left() lies along the top goal line and right()
    // along the bottom one. Both are probed just outside the pitch, above y = 0 and below H.
    for (const Line& line : {Line{"top", frame.left(), -T / 2}, Line{"bottom", frame.right(), H + T / 2}}) {
        SCOPED_TRACE(line.name);
        for (double x = zone.left; x <= zone.right; x += 10)
            EXPECT_FALSE(covers(*line.bumper, x, line.y)) << x;
        for (double x : {40.0, W / 2 - 220, W / 2 + 220, W - 40})
            EXPECT_TRUE(covers(*line.bumper, x, line.y)) << x;
    }
}

TEST_F(BoosterTest, AFullShockwaveBurstsFourAtATimeAndALightOneEndsSooner) {
    build();
    auto* full = match->ground->keep(std::make_unique<gameplay::Shockwave>(*match->ground, 30, 600, 1300));
    auto* light =
        match->ground->keep(std::make_unique<gameplay::Shockwave>(*match->ground, 30, 600, 1300, true));
    EXPECT_EQ(full->pool().size(), 24u);
    EXPECT_EQ(light->pool().size(), 6u);
    EXPECT_EQ(light->particleCount(), 15);
    frames(1);
    int bursting = 0;
    for (auto* piece : full->pool()) bursting += !piece->idle;
    EXPECT_EQ(bursting, 4);
    // 1 + 81 = 82 steps end the light wave, and 20 more make the 102 of the full one.
    frames(81);
    EXPECT_TRUE(light->ended()) << "82 steps";
    EXPECT_FALSE(full->ended());
    frames(20);
    EXPECT_TRUE(full->ended()) << "102 steps";
}

// A zombie's lunge bites the first player it meets, once; the bite quarters his values for
// 5000 ms while he blinks and bleeds.
TEST_F(BoosterTest, AZombieLungeBitesOnceAndTheBiteBleedsFor5000Ms) {
    enginetest::SideSetup zombies;
    zombies.fieldIds = {"zombie_1", "zombie_2", "zombie_3", "zombie_4"};
    build(zombies);
    auto* z = dynamic_cast<gameplay::ZombieFieldPlayer*>(match->up->players()[0]);
    ASSERT_NE(z, nullptr) << "the side builds zombies from body colour 2";
    EXPECT_DOUBLE_EQ(z->params().tackleProba, 70);
    gameplay::FieldPlayer& victim = *match->down->players()[0];
    double run = victim.params().run;
    uint32_t colour = victim.figure().color();
    // Stands the zombie 20 units above the victim and lunges straight down at him, as y grows
    // towards the bottom side. The following frame brings them together.
    z->init(victim.position().x, victim.position().y - 20);
    z->tackle(0, 1);
    EXPECT_TRUE(z->checkTackling());
    frames(1);
    ASSERT_EQ(z->victim(), &victim);
    ASSERT_EQ(victim.params().effects().size(), 1u);
    EXPECT_DOUBLE_EQ(victim.params().run, run / 4);
    EXPECT_LT(victim.tackledTs(), 0) << "bitten, not knocked down";
    frames(2);
    EXPECT_EQ(victim.figure().color(), gameplay::BleedEffect::RED);
    EXPECT_EQ(victim.params().effects().size(), 1u) << "one bite a lunge";
    // 5000 ms at 60 frames a second, with two frames to spare. By then the effect must have given
    // back the speed and the colour read at the start.
    frames(60 * 5 + 2);
    EXPECT_TRUE(victim.params().effects().empty());
    EXPECT_DOUBLE_EQ(victim.params().run, run);
    EXPECT_EQ(victim.figure().color(), colour);
    EXPECT_FALSE(z->checkTackling()) << "700 ms after the lunge";
}

TEST_F(BoosterTest, ARobotChargeDischargesFromTurn32AndKnocksDownOpponentsOnly) {
    enginetest::SideSetup robots;
    robots.fieldIds = {"robot_1", "robot_2", "robot_3", "robot_4"};
    build(robots);
    auto* r = dynamic_cast<gameplay::RoboticFieldPlayer*>(match->up->players()[0]);
    ASSERT_NE(r, nullptr);
    match->ball->translate(100, 100);
    r->tackle(0, 1);
    ASSERT_NE(r->magnet(), nullptr);
    gameplay::MagnetTackle* orb = r->magnet();
    EXPECT_NE(std::find(sounds->played.begin(), sounds->played.end(), "RobotCharge@1"), sounds->played.end());
    r->tackle(0, 1);
    EXPECT_EQ(r->magnet(), orb) << "no second charge during one";
    gameplay::FieldPlayer& opp = *match->down->players()[0];
    gameplay::FieldPlayer& mate = *match->up->players()[1];
    frames(31);
    EXPECT_FALSE(orb->exhausted);
    frames(1);
    EXPECT_TRUE(orb->exhausted) << "turn 32";
    EXPECT_TRUE(r->tackles(opp, opp.defaultBox()) ==
                (r->position().distance(opp.position()) < r->tackleRange()));
    // Both are set equally far from the robot, about 14 units, so the side they play for is what
    // decides that one falls and the other does not.
    opp.init(r->position().x + 10, r->position().y + 10);
    mate.init(r->position().x - 10, r->position().y + 10);
    frames(2);
    EXPECT_GE(opp.tackledTs(), 0) << "an opponent in the circle falls";
    EXPECT_LT(mate.tackledTs(), 0) << "never a team-mate";
    EXPECT_EQ(opp.injuryTime(), gameplay::FieldPlayer::FALLEN_TIMEOUT);
    // 32 + 2 + 40 = 74 turns have now passed, well beyond the 62 after which the robot lets its
    // magnet go.
    frames(40);
    EXPECT_EQ(r->magnet(), nullptr) << "after turn 62";
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "RobotDischarge@1"), 1);
}

// A zombie passes through robots and zombies; a robot brought down clanks once, when the knock starts.
TEST_F(BoosterTest, ALungeIgnoresRobotsAndAFallingRobotClanksOnce) {
    enginetest::SideSetup zombies, robots;
    zombies.fieldIds = {"zombie_1", "zombie_2", "zombie_3", "zombie_4"};
    robots.fieldIds = {"robot_1", "robot_2", "robot_3", "robot_4"};
    build(zombies, robots);
    auto* z = dynamic_cast<gameplay::ZombieFieldPlayer*>(match->up->players()[0]);
    auto* r = dynamic_cast<gameplay::RoboticFieldPlayer*>(match->down->players()[0]);
    ASSERT_TRUE(z && r);
    // The same approach that ends in a bite against an ordinary player, so the robot opponent is
    // what makes the difference.
    z->init(r->position().x, r->position().y - 20);
    z->tackle(0, 1);
    frames(2);
    EXPECT_EQ(z->victim(), nullptr);
    EXPECT_TRUE(r->params().effects().empty());
    // Drops what was recorded so far, so that the count covers just the two calls below. The
    // second finds the robot already brought down and must add no sound.
    sounds->played.clear();
    r->setTackled(nullptr);
    r->setTackled(nullptr);
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "RobotTackled@1"), 1);
}

TEST_F(BoosterTest, TheKeeperVariantsFollowTheirRecords) {
    enginetest::SideSetup zombies, robots;
    zombies.fieldIds = {"zombie_1", "zombie_2", "zombie_3", "zombie_4"};
    // Keeper and field players are chosen by separate ids, so both are set to make a side all
    // zombies or all robots.
    zombies.keeperId = "zombiek_1";
    robots.fieldIds = {"robot_1", "robot_2", "robot_3", "robot_4"};
    robots.keeperId = "robotk_1";
    build(zombies, robots);
    EXPECT_NE(dynamic_cast<gameplay::ZombieKeeper*>(match->up->keeper()), nullptr);
    EXPECT_NE(dynamic_cast<gameplay::RobotKeeper*>(match->down->keeper()), nullptr);
    EXPECT_NE(dynamic_cast<gameplay::RoboticFieldPlayer*>(match->down->players()[0]), nullptr);
}

}  // namespace
