/*
 * Builds a small match around one ball and tears it down again for each test. SetUp creates the
 * session, stats, recorders and ball and hooks a step into the match frame; addField and addKeeper
 * then build a player, hand it to adopt() for its side and registrations, and initialise it last.
 * The fixture owns these objects, while the sides, the checker and the juggler work with plain
 * pointers to them, so the order of teardown matters.
 */
#pragma once
#include <memory>
#include <vector>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/ShootController.h"
#include "gameplay/ViewFactory.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "physic/collision/CollisionChecker.h"
#include "support/engine/EngineApp.h"
#include "support/engine/EngineFakes.h"

namespace enginetest {

// A ball and the players a test adds, on the headless frame driver: each frame runs the collision
// pass and then the animation clock (the match-time scheduler, the ball, the players in the order
// added). Every draw and sound is recorded.
class EngineTest : public EngineApp {
  protected:
    void SetUp() override {
        EngineApp::SetUp();
        session = std::make_unique<model::GameSession>(1, false, false);
        stats = std::make_unique<model::GameStats>(*session);
        draws = std::make_unique<RecordingDraws>();
        sounds = std::make_unique<RecordingSounds>();
        ball = std::make_unique<gameplay::Ball>(gameplay::ViewFactory::ball(),
                                                gameplay::ViewFactory::ballShadow(), stats.get());
        ball->fieldW = 1370;
        ball->fieldH = 2748;
        checker.addObject(ball.get());
        driver->juggler().add(ball.get());
        // Both members are read anew on each frame, so a test may change them midway. The hook
        // runs even with collisions off, and is tested first because calling an empty
        // std::function throws.
        _step = driver->onMatchFrame([this] {
            if (beforeCollisions) beforeCollisions();
            if (collisions) checker.update();
        });
    }
    void TearDown() override {
        // The step goes first, as it captures this fixture. Players leave the juggler before they
        // are destroyed, and they go before the ball whose pointer they were given; the ball
        // likewise goes before the stats, and the stats before the session.
        driver->removeMatchFrame(_step);
        for (auto& p : players) {
            driver->juggler().remove(p.get());
            driver->juggler().remove(&p->clip());
            p->dispose();
        }
        players.clear();
        driver->juggler().remove(ball.get());
        ball.reset();
        sounds.reset();
        draws.reset();
        stats.reset();
        session.reset();
        EngineApp::TearDown();
    }

    gameplay::FieldPlayer& addField(const FieldStats& s, double x, double y, bool opponent = false) {
        auto record = fieldRecord(s);
        auto fp = std::make_unique<gameplay::FieldPlayer>(
            static_cast<int>(players.size()), gameplay::ViewFactory::fieldFigure(*record, opponent),
            gameplay::ViewFactory::playerShadow(), ball.get(),
            std::make_unique<gameplay::ShootController>(ball.get(), 1), *record);
        // Taken before the move empties fp. It stays valid when the vector grows, because the
        // player itself lives on the heap, and ends with TearDown.
        gameplay::FieldPlayer& ref = *fp;
        adopt(std::move(fp), opponent, x, y);
        ref.init(x, y);
        return ref;
    }
    // `speed` from 0 to 1 moves the record's speed (and dive) off the table's whole statistics.
    gameplay::Keeper& addKeeper(double x, double y, double angle, bool opponent = false, double dive = 5,
                                double shootScale = 1, double speed = -1) {
        auto record = keeperRecord(dive);
        // The default of -1 keeps the record's own speed; 0 is a real value and is applied.
        if (speed >= 0) record->setSpeed(speed);
        auto k = std::make_unique<gameplay::Keeper>(gameplay::ViewFactory::keeperFigure(*record, opponent),
                                                    gameplay::ViewFactory::playerShadow(), ball.get(),
                                                    *record, shootScale);
        gameplay::Keeper& ref = *k;
        adopt(std::move(k), opponent, x, y);
        ref.initKeeper(x, y, angle);
        return ref;
    }
    // Moves match time on by exactly `ms` without a frame.
    void advanceMs(double ms) { model::GameSession::sharedClock()->advanceTime(ms / 1000.0); }
    double matchMs() const { return model::GameSession::millisecond(); }
    // The ball at rest at (x, y) on the ground.
    void placeBall(double x, double y) {
        // Starts the ball afresh, so a test sets velocity and controller after this call, not
        // before.
        ball->reset();
        ball->translate(x, y);
    }

    std::unique_ptr<model::GameSession> session;
    std::unique_ptr<model::GameStats> stats;
    // A test may reset this early to draw from the real generators; the reset in TearDown then
    // does nothing.
    std::unique_ptr<RecordingDraws> draws;
    std::unique_ptr<RecordingSounds> sounds;
    std::unique_ptr<gameplay::Ball> ball;
    physic::CollisionChecker checker;
    std::vector<std::unique_ptr<gameplay::Player>> players;
    // Players hold pointers to both sets, so those added later are visible to the earlier ones.
    gameplay::Player::PlayerSet home, away;
    std::function<void()> beforeCollisions;
    bool collisions = true;

  private:
    // Sides are mirrored: for an opponent, teamates is away and opponents is home. A player is
    // also in his own teamates set. Ownership moves to the vector last, since p is still needed
    // for the registrations.
    void adopt(std::unique_ptr<gameplay::Player> p, bool opponent, double, double) {
        gameplay::Player::PlayerSet& mine = opponent ? away : home;
        gameplay::Player::PlayerSet& theirs = opponent ? home : away;
        p->teamates = &mine;
        p->opponents = &theirs;
        mine.push(p.get());
        checker.addObject(p.get());
        driver->juggler().add(p.get());
        driver->juggler().add(&p->clip());
        players.push_back(std::move(p));
    }
    int _step = 0;
};

}  // namespace enginetest
