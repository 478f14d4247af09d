/*
 * Supplies a side with a phase machine, field-player brains and a keeper brain that make no
 * decisions of their own. The side calls the three factory methods and owns what they return,
 * while the fake keeps raw pointers to the same objects so that a test can inspect or change them.
 * Each created object holds a reference back to the fake, through which it writes to the shared
 * log and reads the scripted answers. The fake must therefore outlive those objects, and the raw
 * pointers must not be used once the side has destroyed them.
 */
#pragma once
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/FieldPlayer.h"
#include "gameplay/ITeamAI.h"
#include "gameplay/Keeper.h"
#include "gameplay/ShootController.h"

namespace enginetest {

// Brains that write down what a side asks of them, in one shared log ("ai0.update",
// "keeper.update", "ai2.press 2", "ai1.shoot", ...), and answer what a test scripts.
class FakeTeamAI : public gameplay::ITeamAI {
  public:
    class Phase : public gameplay::IPhaseState {
      public:
        // The "phase_enter" key is reported as "phase_init"; other keys are reported unchanged.
        // The view for those points into key, so it must not be kept across a submit.
        std::string_view type() const override {
            if (key == "phase_enter") return "phase_init";
            return key;
        }
        bool isGame() const override {
            return key == "phase_play" || key == "phase_fail" || key == "phase_goal";
        }
        // The event is noted whether or not it is swallowed; the return value comes only from the
        // flag a test sets.
        bool recieveTouch(std::string_view event) override {
            swallowed.push_back(std::string(event));
            return swallow;
        }
        std::string key = "phase_play";
        bool swallow = false;
        std::vector<std::string> swallowed;
    };

    class Machine : public gameplay::IPhaseMachine {
      public:
        // The player list is kept by reference, so the side's vector must outlive the machine and
        // later changes to it show here.
        Machine(FakeTeamAI& owner, bool human, const std::vector<gameplay::FieldPlayer*>& players,
                gameplay::Keeper& keeper)
            : owner(owner), humanFlag(human), players(players), keeper(&keeper) {}
        // Takes the context as the new phase without checking it, so a test can jump from one
        // phase to another in any order.
        void submit(std::string_view context) override {
            phase.key = std::string(context);
            owner.log.push_back("submit " + phase.key);
        }
        std::optional<std::string_view> update(gameplay::Player& pl) override {
            if (owner.answer) return owner.answer(pl, phase.key);
            return std::nullopt;
        }
        gameplay::IPhaseState& current() override { return phase; }
        bool human() const override { return humanFlag; }
        void setHuman(bool value) override {
            humanFlag = value;
            owner.log.push_back(std::string("human ") + (value ? "1" : "0"));
        }
        // Drops the keeper pointer only. The machine stays in the fake's list, and its phase can
        // still be read while the object lives.
        void dispose() override { keeper = nullptr; }

        FakeTeamAI& owner;
        bool humanFlag;
        const std::vector<gameplay::FieldPlayer*>& players;
        gameplay::Keeper* keeper;
        Phase phase;
    };

    class PlayerAI : public gameplay::IPlayerAI {
      public:
        // The name is built once from the player's id, so log lines for id 2 begin with "ai2"
        // whatever the order of creation.
        PlayerAI(FakeTeamAI& owner, gameplay::FieldPlayer& p, bool canShoot, gameplay::AISet set)
            : owner(owner), pl(&p), onBall(canShoot), set(set), name("ai" + std::to_string(p.id())) {}
        std::string_view update() override {
            owner.log.push_back(name + ".update");
            pl->movedByUser = false;
            pl->ballImpulse = 1;
            // Runs after the two assignments above, so a test's steer can override movedByUser and
            // ballImpulse for this update.
            if (owner.steer) owner.steer(*pl);
            return {};
        }
        gameplay::Player& player() override { return *pl; }
        double getPassWeight(gameplay::FieldPlayer& tm, double passWeight, bool) override {
            owner.log.push_back(name + ".weigh ai" + std::to_string(tm.id()));
            // Weighing a team-mate also sets the pass type, which passType then reports until
            // clearPass restores STANDARD. The weight itself passes through unchanged, so a test
            // that wants another type sets passTypeFor before the side weighs its passes.
            passTypeValue = owner.passTypeFor;
            return passWeight;
        }
        const std::string& passType() const override { return passTypeValue; }
        void clearPass() override {
            owner.log.push_back(name + ".clearPass");
            passTypeValue = gameplay::ShootController::STANDARD;
        }
        double shootDistance() const override { return owner.shootDistance; }
        double passSteady(gameplay::FieldPlayer& tm) override {
            auto it = owner.steady.find(tm.id());
            // A team-mate without an entry gets the largest double. With steady holding {2: 300},
            // id 2 answers 300 and id 3 answers the maximum.
            return it == owner.steady.end() ? std::numeric_limits<double>::max() : it->second;
        }
        void init(double x, double y, const math::Vector2D& off, const math::Vector2D& def, int normal,
                  int bottom) override {
            // Keeps the eight numbers in argument order: x, y, the off pair, the def pair, normal,
            // bottom. slot[4] is thus def.x, and an empty slot means init has not been called.
            slot = {x, y, off.x, off.y, def.x, def.y, double(normal), double(bottom)};
        }
        void press(int count) override { owner.log.push_back(name + ".press " + std::to_string(count)); }
        void shoot() override { owner.log.push_back(name + ".shoot"); }
        void setActionOnBall(bool value) override { onBall = value; }
        bool actionOnBall() const override { return onBall; }
        bool isPressing() const override { return pressing; }
        void setPressing(bool value) override { pressing = value; }
        void setDefence(gameplay::FieldPlayer* last, const std::vector<gameplay::FieldPlayer*>* ordered,
                        const std::vector<gameplay::FieldPlayer*>* ownBall) override {
            lastDefender = last;
            // The lists are copied, so later changes on the side's part do not show here. A null
            // list is stored as an empty one, which makes the two cases look alike to a test.
            defenders = ordered ? *ordered : std::vector<gameplay::FieldPlayer*>{};
            defendersOwnBall = ownBall ? *ownBall : std::vector<gameplay::FieldPlayer*>{};
        }
        void dispose() override {
            // Only marks and logs the call; the object stays readable until its owner destroys it.
            disposed = true;
            owner.log.push_back(name + ".dispose");
        }

        FakeTeamAI& owner;
        gameplay::FieldPlayer* pl;
        bool onBall;
        gameplay::AISet set;
        std::string name;
        std::string passTypeValue = gameplay::ShootController::STANDARD;
        std::vector<double> slot;
        bool pressing = false;
        bool disposed = false;
        gameplay::FieldPlayer* lastDefender = nullptr;
        std::vector<gameplay::FieldPlayer*> defenders, defendersOwnBall;
    };

    class KeeperAI : public gameplay::IKeeperAI {
      public:
        KeeperAI(FakeTeamAI& owner, gameplay::Keeper& k) : owner(owner), keeper(&k) {}
        std::string_view update() override {
            // The suffix records the press flag as it stood at this update, so setPress itself
            // needs no log line: "keeper.update press" against "keeper.update".
            owner.log.push_back(std::string("keeper.update") + (pressFlag ? " press" : ""));
            return {};
        }
        gameplay::Player& player() override { return *keeper; }
        // Unlike the field player's version, this leaves the pass type alone, so passTypeFor has
        // no effect on the keeper.
        double getPassWeight(gameplay::FieldPlayer& tm, double passWeight, bool) override {
            owner.log.push_back("keeper.weigh ai" + std::to_string(tm.id()));
            return passWeight;
        }
        const std::string& passType() const override { return type; }
        void clearPass() override { owner.log.push_back("keeper.clearPass"); }
        double shootDistance() const override { return owner.shootDistance; }
        double passSteady(gameplay::FieldPlayer&) override { return std::numeric_limits<double>::max(); }
        void init() override { owner.log.push_back("keeper.init"); }
        bool press() const override { return pressFlag; }
        void setPress(bool value) override { pressFlag = value; }
        void dispose() override {}

        FakeTeamAI& owner;
        gameplay::Keeper* keeper;
        bool pressFlag = false;
        std::string type = gameplay::ShootController::STANDARD;
    };

    std::unique_ptr<gameplay::IPhaseMachine> phaseMachine(gameplay::Team&, bool human, gameplay::Ground&,
                                                          const std::vector<gameplay::FieldPlayer*>& players,
                                                          gameplay::Keeper& keeper,
                                                          std::string_view initialState) override {
        auto m = std::make_unique<Machine>(*this, human, players, keeper);
        // Writes the key directly instead of calling submit, so the starting phase leaves no
        // "submit" line in the log.
        m->phase.key = std::string(initialState);
        machines.push_back(m.get());
        return m;
    }
    std::unique_ptr<gameplay::IPlayerAI> playerAI(gameplay::Team&, gameplay::FieldPlayer& player,
                                                  const platform::Rectangle&, const platform::Rectangle&,
                                                  gameplay::Ground&, int reactionTimeMs,
                                                  const platform::Rectangle&, const platform::Rectangle&,
                                                  gameplay::PlayerToAI&, bool canShoot,
                                                  gameplay::MarkingTable&, gameplay::AISet set) override {
        auto ai = std::make_unique<PlayerAI>(*this, player, canShoot, set);
        // Pushed together with the brain below, so reactionTimes[i] belongs to players[i]. Both
        // follow the order in which the side asks for brains, not the player ids.
        reactionTimes.push_back(reactionTimeMs);
        players.push_back(ai.get());
        return ai;
    }
    std::unique_ptr<gameplay::IKeeperAI> keeperAI(gameplay::Team&, gameplay::Keeper& keeper,
                                                  const platform::Rectangle&, const platform::Rectangle&,
                                                  const platform::Rectangle&, gameplay::Ground&) override {
        auto ai = std::make_unique<KeeperAI>(*this, keeper);
        keepers.push_back(ai.get());
        return ai;
    }

    // Every phase machine answers through this when set: no value leaves the player to his AI.
    std::function<std::optional<std::string_view>(gameplay::Player&, const std::string& phase)> answer;
    // Run by every field-player AI's update.
    std::function<void(gameplay::FieldPlayer&)> steer;
    std::map<int, double> steady;  // passSteady answers by team-mate id
    double shootDistance = 1000;
    std::string passTypeFor = gameplay::ShootController::STANDARD;
    // Shared by the machines, the players and the keeper, so the order of entries shows the order
    // of calls between them.
    std::vector<std::string> log;
    std::vector<Machine*> machines;
    std::vector<PlayerAI*> players;
    std::vector<KeeperAI*> keepers;
    std::vector<int> reactionTimes;
};

}  // namespace enginetest
