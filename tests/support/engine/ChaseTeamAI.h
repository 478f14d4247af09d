/*
 * Hands out a brain for each field player and keeper, and lets those brains act directly on the
 * player, ball and shoot controller instead of returning decisions. Field brains draw from one
 * generator held by the factory, so the order in which they are updated decides who gets which
 * number. Keeper brains draw nothing and follow the ball by position alone. Phase handling is
 * passed on to the null AI, so only movement and ball play are scripted here.
 */
#pragma once
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/ITeamAI.h"
#include "gameplay/Keeper.h"
#include "gameplay/NullTeamAI.h"
#include "gameplay/ShootController.h"
#include "kw/utils/RandomSeed.h"
#include "model/PlayerData.h"

namespace enginetest {

// Scripted brains for whole sides, in place of the match AI: the side's nearest player chases the
// ball and slides in now and then, the holder runs at the other goal and shoots or knocks the ball on,
// the others go back to their kick-off posts; keepers follow the ball along their line, hold what
// they catch and punt it. Choices come from a private seeded generator.
class ChaseTeamAI : public gameplay::ITeamAI {
  public:
    explicit ChaseTeamAI(int32_t seed) : _random(seed) {}

    // Keeps a reference to the factory for its random draws, and pointers to the player and goal
    // it was given, so these must outlive the brain's updates.
    class Brain : public gameplay::IPlayerAI {
      public:
        Brain(ChaseTeamAI& owner, gameplay::FieldPlayer& p, const platform::Rectangle& goal)
            : _owner(owner), _p(&p), _goal(&goal) {}
        std::string_view update() override {
            if (!_p || _p->disposed()) return {};
            gameplay::Ball& ball = *_p->ball();
            const math::Vector2D& at = _p->position();
            const math::Vector2D& b = ball.position();
            if (ball.ballController() == _p) {
                // One draw picks the holder's action for this update: below 0.02 he shoots, from
                // 0.02 up to 0.03 he knocks the ball on, otherwise he keeps running. A draw of
                // 0.025 therefore pushes the ball.
                double r = _owner._random.nextNumber();
                if (r < 0.02) {
                    auto& sc = *_p->sC();
                    sc.startShoot(at.x, at.y);
                    // The aim is a random point across the goal's width at half its depth: with x
                    // 600, width 200 and a draw of 0.25 it is x 650. This draw comes before the
                    // one for setForces, and swapping them changes what a seed plays.
                    sc.endShoot(_goal->x + _goal->width * _owner._random.nextNumber(),
                                _goal->y + _goal->height / 2);
                    sc.setForces(_p->pData().shootForce(), 0, 75000 * _owner._random.nextNumber());
                    _p->shoot();
                } else if (r < 0.03) {
                    _p->pushBall(math::Vector2D::angleBetween(at, b));
                } else {
                    steer(_goal->x + _goal->width / 2, _goal->y + _goal->height / 2);
                }
                return {};
            }
            if (nearest()) {
                steer(b.x, b.y);
                // The draw is made only when the ball is within tackle range, so the number of
                // draws used depends on where the players stand.
                if (at.distance(b) < _p->tackleRange() && _owner._random.nextNumber() < 0.03) {
                    // The angle runs from the player to the ball with y counted upwards, hence the
                    // negated sine for the pitch's downward y.
                    double a = math::Vector2D::angleBetween(at, b);
                    _p->tackle(std::cos(a), -std::sin(a));
                }
                return {};
            }
            // Inside 40 units of his post he gets no new force, which keeps him from jittering
            // around the exact spot.
            if (at.distance(_post) > 40) steer(_post.x, _post.y);
            return {};
        }
        gameplay::Player& player() override { return *_p; }
        double getPassWeight(gameplay::FieldPlayer&, double w, bool) override { return w; }
        const std::string& passType() const override { return _type; }
        void clearPass() override {}
        double shootDistance() const override { return 0; }
        double passSteady(gameplay::FieldPlayer&) override { return std::numeric_limits<double>::max(); }
        // The arguments are ignored: wherever the player stands at this call becomes his post, so
        // he has to be placed first.
        void init(double, double, const math::Vector2D&, const math::Vector2D&, int, int) override {
            if (_p) _post = _p->position();
        }
        void press(int) override {}
        // Empty because update() starts the holder's shots itself.
        void shoot() override {}
        void setActionOnBall(bool) override {}
        bool actionOnBall() const override { return true; }
        bool isPressing() const override { return false; }
        void setPressing(bool) override {}
        // Keeps the pointer and not a copy, so the list must stay alive, and a later reordering of
        // it changes who chases.
        void setDefence(gameplay::FieldPlayer*, const std::vector<gameplay::FieldPlayer*>* ordered,
                        const std::vector<gameplay::FieldPlayer*>*) override {
            _ordered = ordered;
        }
        // After this update() does nothing, and player() must not be called because it
        // dereferences the pointer.
        void dispose() override { _p = nullptr; }

      private:
        // First of the side's defence order: the one who engages the ball.
        bool nearest() const { return _ordered && !_ordered->empty() && _ordered->front() == _p; }
        // Sets a force of length 1 towards the point: an offset of (30, 40) has length 50 and
        // gives (0.6, 0.8). At a distance of 1 or less nothing is set, which also avoids dividing
        // by zero.
        void steer(double x, double y) {
            double dx = x - _p->position().x, dy = y - _p->position().y, l = std::sqrt(dx * dx + dy * dy);
            if (l > 1) _p->setForce(dx / l, dy / l);
        }
        ChaseTeamAI& _owner;
        gameplay::FieldPlayer* _p;
        const platform::Rectangle* _goal;
        const std::vector<gameplay::FieldPlayer*>* _ordered = nullptr;
        math::Vector2D _post;
        std::string _type = gameplay::ShootController::STANDARD;
    };

    class KeeperBrain : public gameplay::IKeeperAI {
      public:
        KeeperBrain(gameplay::Keeper& k, const platform::Rectangle& area) : _k(&k), _area(&area) {}
        std::string_view update() override {
            if (!_k || _k->disposed()) return {};
            gameplay::Ball& ball = *_k->ball();
            if (ball.ballController() == _k) {
                if (_k->able("grab")) _k->setState("grab");
                // The count covers updates with the ball and is not reset when he loses it: after
                // 50 held updates in one spell, the next punt comes 40 into the following one.
                if (++_held % 90 == 0) _k->clearBall(nullptr, 150);
            } else if (!_k->isDiving() && _k->able("run")) {
                // Clamps the ball's x to the area: with x 400 and width 600, a ball at 1200 sends
                // him to 1000. His own y is kept, so he moves only sideways.
                double x = std::fmax(_area->x, std::fmin(_area->x + _area->width, ball.position().x));
                _k->setDestination(x, _k->position().y, _k->getRunForce(), _k->getRunForce(), 0.5);
            }
            return {};
        }
        gameplay::Player& player() override { return *_k; }
        double getPassWeight(gameplay::FieldPlayer&, double w, bool) override { return w; }
        const std::string& passType() const override { return _type; }
        void clearPass() override {}
        double shootDistance() const override { return 0; }
        double passSteady(gameplay::FieldPlayer&) override { return std::numeric_limits<double>::max(); }
        void init() override {}
        bool press() const override { return false; }
        void setPress(bool) override {}
        void dispose() override { _k = nullptr; }

      private:
        gameplay::Keeper* _k;
        const platform::Rectangle* _area;
        int _held = 0;
        // A member because passType() returns a reference to it.
        std::string _type = gameplay::ShootController::STANDARD;
    };

    std::unique_ptr<gameplay::IPhaseMachine> phaseMachine(gameplay::Team& side, bool human,
                                                          gameplay::Ground& g,
                                                          const std::vector<gameplay::FieldPlayer*>& players,
                                                          gameplay::Keeper& keeper,
                                                          std::string_view initialState) override {
        return gameplay::NullTeamAI::instance().phaseMachine(side, human, g, players, keeper, initialState);
    }
    // Only the player and the opposite goal are used. The brain refers back to this object, which
    // must therefore outlive it.
    std::unique_ptr<gameplay::IPlayerAI> playerAI(gameplay::Team&, gameplay::FieldPlayer& player,
                                                  const platform::Rectangle& oppositeGoal,
                                                  const platform::Rectangle&, gameplay::Ground&, int,
                                                  const platform::Rectangle&, const platform::Rectangle&,
                                                  gameplay::PlayerToAI&, bool, gameplay::MarkingTable&,
                                                  gameplay::AISet) override {
        return std::make_unique<Brain>(*this, player, oppositeGoal);
    }
    // Passes the penalty area, so that is the width a keeper may cover.
    std::unique_ptr<gameplay::IKeeperAI> keeperAI(gameplay::Team&, gameplay::Keeper& keeper,
                                                  const platform::Rectangle&,
                                                  const platform::Rectangle& penaltyArea,
                                                  const platform::Rectangle&, gameplay::Ground&) override {
        return std::make_unique<KeeperBrain>(keeper, penaltyArea);
    }

  private:
    kw::RandomSeed _random;
};

}  // namespace enginetest
