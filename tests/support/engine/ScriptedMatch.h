/*
 * Runs a complete two-sided match from a seed without any team AI, and reduces its state to a
 * number that two runs can be compared by. The constructor builds the session, ball, pitch and
 * players, then registers frame() with the driver, which calls it on each stage frame. frame()
 * updates the pitch, steers both sides, runs the collision pass and marks the map stale; the
 * driver's juggler then moves the ball and players at its lower priority. The pitch owns the
 * players, while the lists here, the checker and the juggler hold plain pointers, so the
 * destructor has to unhook them first.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FrameDriver.h"  // same folder: benchmarks include this without the tests path
#include "ai/Map.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/Keeper.h"
#include "gameplay/ShootController.h"
#include "gameplay/ViewFactory.h"
#include "kw/utils/RandomSeed.h"
#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "physic/collision/CollisionChecker.h"

namespace enginetest {

// Scenario "scripted match": a ball, two keepers and four field players a side on the level 1
// pitch, in a match's frame order, the players steered by scripted forces instead of the AI: the
// nearest of each side chases the ball, the others run to points that change every two seconds,
// a holder runs at the other goal and shoots or passes now and then, keepers follow the ball along
// their line. A goal puts the ball back on the centre spot. The script's choices come from a private
// seeded generator, the engine's own draws from the match generator.
class ScriptedMatch {
  public:
    static constexpr double PI = 3.141592653589793;

    ScriptedMatch(FrameDriver& driver, int32_t seed) : _driver(driver), _random(seed) {
        if (!model::GameData::initialised()) model::GameData::init();
        // The shared generator is seeded before anything is built, so draws made during set-up
        // also start from this seed and not from where an earlier match stopped.
        kw::RandomSeed::instance().init(seed);
        session = std::make_unique<model::GameSession>(1, false, false);
        stats = std::make_unique<model::GameStats>(*session);
        ball = std::make_unique<gameplay::Ball>(gameplay::ViewFactory::ball(),
                                                gameplay::ViewFactory::ballShadow(), stats.get());
        ground = std::make_unique<gameplay::Ground>(*ball, std::vector<gameplay::View*>{},
                                                    model::FieldsGameData::getFieldDataByLevel(1), 4,
                                                    ai::Map::factory());
        checker.addObject(ball.get());
        driver.juggler().add(ball.get());
        ground->addEventListener(gameplay::Ground::GOAL_SCORED_EVENT, [this](platform::Event&) { ++goals; });
        const double W = ground->fieldWidth, H = ground->fieldHeight;
        for (int side = 0; side < 2; ++side) {
            bool up = side == 0;
            // The players receive the addresses of these member sets, not copies. The first side
            // can therefore point at _down while it is still empty and see it filled on the second
            // pass.
            auto& set = up ? _up : _down;
            const auto& krec = *model::GameData::amateur_keepers()[static_cast<size_t>(side)];
            auto k = std::make_unique<gameplay::Keeper>(gameplay::ViewFactory::keeperFigure(krec, up),
                                                        gameplay::ViewFactory::playerShadow(), ball.get(),
                                                        krec, 1);
            k->teamates = &set;
            k->opponents = up ? &_down : &_up;
            set.push(k.get());
            k->initKeeper(W / 2, up ? 60 : H - 60, up ? PI : 0);
            k->catchableArea = platform::Rectangle{W / 2 - 400, up ? 0 : H - 200, 800, 200};
            k->idle();
            // Ownership moves to the pitch here; the pointer that comes back is cast to its known
            // type and kept unowned.
            keepers.push_back(static_cast<gameplay::Keeper*>(ground->addPlayer(std::move(k), false)));
            add(keepers.back());
            for (int i = 0; i < 4; ++i) {
                // The second side takes the next four records: side 1, player 2 uses record 6. The
                // field list is indexed the same way.
                const auto& rec = *model::GameData::amateur_players()[static_cast<size_t>(side * 4 + i)];
                auto fp = std::make_unique<gameplay::FieldPlayer>(
                    i, gameplay::ViewFactory::fieldFigure(rec, up), gameplay::ViewFactory::playerShadow(),
                    ball.get(), std::make_unique<gameplay::ShootController>(ball.get(), 1), rec);
                fp->teamates = &set;
                fp->opponents = up ? &_down : &_up;
                set.push(fp.get());
                // Spreads the four evenly across the width: on a pitch 1000 wide they stand at
                // 200, 400, 600 and 800.
                fp->init(W * (i + 1) / 5, up ? H / 4 : 3 * H / 4);
                field.push_back(static_cast<gameplay::FieldPlayer*>(ground->addPlayer(std::move(fp))));
                add(field.back());
                // Added in step with field, so _targets[n] belongs to field[n]. The centre spot
                // serves until the player's first change of target.
                _targets.emplace_back(W / 2, H / 2);
            }
        }
        centre();
        session->start();
        stats->resume();
        _step = driver.onMatchFrame([this] { frame(); });
    }

    ~ScriptedMatch() {
        // The teardown order matters: the frame step goes first so that nothing runs on a
        // half-dismantled match, then the juggler and checker let go of their pointers while the
        // objects still exist. The pitch goes before the ball it refers to, and the ball before
        // the statistics it was given.
        _driver.removeMatchFrame(_step);
        for (platform::IAnimatable* a : _animated) _driver.juggler().remove(a);
        _driver.juggler().remove(ball.get());
        checker.clear();
        ground->dispose();
        ground.reset();
        ball.reset();
        stats.reset();
        session->dispose();
        session.reset();
    }
    // Copying would leave the frame step bound to the old object and the players pointing at the
    // old object's sets.
    ScriptedMatch(const ScriptedMatch&) = delete;
    ScriptedMatch& operator=(const ScriptedMatch&) = delete;

    // A digest of every position and velocity, bit for bit.
    uint64_t hash() const {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](double v) {
            uint64_t bits;
            // Copies the raw bits, so even 0.0 and -0.0 give different digests. The order of the
            // mix calls counts as well; changing it changes the result for the same match.
            std::memcpy(&bits, &v, sizeof bits);
            for (int i = 0; i < 8; ++i) {
                h ^= (bits >> (8 * i)) & 0xff;
                h *= 1099511628211ull;
            }
        };
        mix(ball->position().x);
        mix(ball->position().y);
        mix(ball->height());
        for (auto* p : ground->allPlayers()) {
            mix(p->position().x);
            mix(p->position().y);
            mix(p->velocity().x);
            mix(p->velocity().y);
        }
        return h;
    }

    std::unique_ptr<model::GameSession> session;
    std::unique_ptr<model::GameStats> stats;
    std::unique_ptr<gameplay::Ball> ball;
    std::unique_ptr<gameplay::Ground> ground;
    physic::CollisionChecker checker;
    std::vector<gameplay::Keeper*> keepers;
    std::vector<gameplay::FieldPlayer*> field;
    int goals = 0;
    int shots = 0;
    int64_t frameCount = 0;

  private:
    void add(gameplay::Player* p) {
        checker.addObject(p);
        _driver.juggler().add(p);
        _driver.juggler().add(&p->clip());
        // Both the player and its clip are noted, since both were added to the juggler and the
        // destructor must remove both.
        _animated.push_back(p);
        _animated.push_back(&p->clip());
    }
    void centre() {
        ground->reset();
        ball->reset();
        ball->translate(ground->fieldWidth / 2, ground->fieldHeight / 2);
    }
    void steer(gameplay::FieldPlayer& p, double x, double y) {
        double dx = x - p.position().x, dy = y - p.position().y;
        double l = std::sqrt(dx * dx + dy * dy);
        // Sends a direction of length 1: a target 30 right and 40 down gives (0.6, 0.8). Within
        // one unit no new force is set, which also avoids dividing by zero.
        if (l > 1) p.setForce(dx / l, dy / l);
    }

    void frame() {
        ++frameCount;
        // The restart waits for the next multiple of 60: a goal noticed during frame 130 is
        // cleared at frame 180.
        if (ground->goalScored() && frameCount % 60 == 0) centre();
        ground->update();
        const math::Vector2D& b = ball->position();
        for (size_t s = 0; s < 2; ++s) {
            ground->map()->registerObject(*keepers[s]);
            for (size_t i = 0; i < 4; ++i) ground->map()->registerObject(*field[s * 4 + i]);
            // The keeper follows the ball along his line.
            gameplay::Keeper& k = *keepers[s];
            if (ball->ballController() == &k) {
                if (k.able("grab")) k.setState("grab");
                // Counts match frames, not time since the catch: a ball caught on frame 100 is
                // cleared on frame 180 if he still holds it.
                if (frameCount % 90 == 0) k.clearBall(nullptr, 150);
            } else if (!k.isDiving() && k.able("run")) {
                double kx =
                    std::fmax(ground->fieldWidth / 2 - 150, std::fmin(ground->fieldWidth / 2 + 150, b.x));
                k.setDestination(kx, k.position().y, k.getRunForce(), k.getRunForce(), 0.5);
            }
            // The nearest field player chases the ball; the holder runs at the other goal.
            gameplay::FieldPlayer* nearest = nullptr;
            // Larger than any distance on the pitch, so the first player is taken at once. The
            // strict comparison below gives a tie to the lower index.
            double best = 1e18;
            for (size_t i = 0; i < 4; ++i) {
                auto* p = field[s * 4 + i];
                double d = p->position().distance(b);
                if (d < best) {
                    best = d;
                    nearest = p;
                }
            }
            // The aim point lies 50 beyond the goal line, so a holder keeps running at the line
            // instead of stopping short of it.
            double goalY = s == 0 ? ground->fieldHeight + 50 : -50;
            for (size_t i = 0; i < 4; ++i) {
                size_t n = s * 4 + i;
                auto* p = field[n];
                // Staggers the changes: player 3 gets a new target on frames 3, 123 and 243,
                // player 0 on 120 and 240.
                if (frameCount % 120 == static_cast<int64_t>(n)) {
                    _targets[n].set(100 + _random.nextNumber() * (ground->fieldWidth - 200),
                                    100 + _random.nextNumber() * (ground->fieldHeight - 200));
                }
                if (ball->ballController() == p) {
                    steer(*p, ground->fieldWidth / 2, goalY);
                    // Draws are made only in the branches that need them, so adding, removing or
                    // moving one shifts the private sequence and changes the rest of the match for
                    // the same seed.
                    if (_random.nextNumber() < 0.02) {
                        ++shots;
                        auto& sc = *p->sC();
                        if (_random.nextNumber() < 0.5) {
                            sc.startShoot(p->position().x, p->position().y);
                            // The aim lies at most 150 to either side of the middle: a draw of 0.9
                            // gives 120.
                            sc.endShoot(ground->fieldWidth / 2 + (_random.nextNumber() - 0.5) * 300, goalY);
                            sc.setForces(p->pData().shootForce(), 0, 75000 * _random.nextNumber());
                        } else {
                            // Passes to the next player in the list, wrapping round: player 3
                            // passes to player 0.
                            sc.passTo(field[s * 4 + (i + 1) % 4]);
                        }
                        p->shoot();
                    } else if (_random.nextNumber() < 0.01) {
                        p->pushBall(s == 0 ? -PI / 2 + 0.5 : PI / 2 - 0.5);
                    }
                } else if (p == nearest) {
                    steer(*p, b.x, b.y);
                    if (best < p->tackleRange() && _random.nextNumber() < 0.03) {
                        double dx = b.x - p->position().x, dy = b.y - p->position().y;
                        double l = std::sqrt(dx * dx + dy * dy);
                        // A ball exactly on the player's spot gives no direction, so there is no
                        // tackle.
                        if (l > 0) p->tackle(dx / l, dy / l);
                    }
                } else {
                    steer(*p, _targets[n].x, _targets[n].y);
                }
            }
        }
        checker.update();
        ground->map()->setUpToDate(false);
    }

    FrameDriver& _driver;
    kw::RandomSeed _random;
    gameplay::Player::PlayerSet _up, _down;
    std::vector<math::Vector2D> _targets;
    std::vector<platform::IAnimatable*> _animated;
    int _step = 0;
};

}  // namespace enginetest
