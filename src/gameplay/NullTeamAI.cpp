#include "gameplay/NullTeamAI.h"

#include <limits>
#include <string>

#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/ShootController.h"
#include "model/PlayerData.h"

namespace gameplay {

namespace {
constexpr double LIFT_FORCE = 75000;

// Tests the raw key, not type(): ENTER therefore holds the agents, although type() reports it as
// INIT, which does not.
bool holdsAgents(std::string_view phase) {
    return phase != IPhaseMachine::PLAY && phase != IPhaseMachine::INIT;
}

class NullPhase : public IPhaseState {
  public:
    std::string_view type() const override {
        // Not a conditional: with a string on one side it would make a temporary to point into.
        if (_key == IPhaseMachine::ENTER) return IPhaseMachine::INIT;
        // The view points into _key, so it is good only until the next submit() or the end of the
        // machine. Copy it to keep it longer.
        return _key;
    }
    bool isGame() const override {
        return _key == IPhaseMachine::PLAY || _key == IPhaseMachine::FAIL || _key == IPhaseMachine::GOAL;
    }
    // A celebration swallows every touch; there is no kick-off pair to wait for.
    bool recieveTouch(std::string_view) override { return _key == IPhaseMachine::GOAL; }
    // Copies the name, so the caller's view need not outlive the call.
    void setKey(std::string_view key) { _key = std::string(key); }
    const std::string& key() const { return _key; }

  private:
    std::string _key = IPhaseMachine::PLAY;
};

class NullPhaseMachine : public IPhaseMachine {
  public:
    // submit() runs once _current is built, and replaces its default PLAY with the initial state.
    // Called from a constructor, it resolves to this class's own version even if a subclass
    // overrides it.
    NullPhaseMachine(bool human, std::string_view initialState) : _human(human) { submit(initialState); }
    void submit(std::string_view context) override { _current.setKey(context); }
    // The two answers differ: nullopt in PLAY and INIT, an empty but present name in other phases.
    // A caller has to test the optional before reading the name.
    std::optional<std::string_view> update(Player&) override {
        if (!holdsAgents(_current.key())) return std::nullopt;
        return std::string_view();
    }
    IPhaseState& current() override { return _current; }
    bool human() const override { return _human; }
    void setHuman(bool value) override { _human = value; }
    void dispose() override {}

  private:
    NullPhase _current;
    bool _human;
};

class NullAgentBase {
  public:
    explicit NullAgentBase(const platform::Rectangle* oppositeGoal) : _goal(oppositeGoal) {}

  protected:
    // Measures to the centre of the goal, not its nearest edge. With a goal at (0, 300) sized 20
    // by 100 the centre is (10, 350), so a player at (40, 390) is 50 away.
    double goalDistance(const Player& p) const {
        if (!_goal) return 0;
        return p.position().distance(
            math::Vector2D(_goal->x + _goal->width / 2, _goal->y + _goal->height / 2));
    }
    // Not owned and not copied: the rectangle must outlive the agent. It is null for the keeper
    // AI, which answers shootDistance() with 0 itself.
    const platform::Rectangle* _goal;
    std::string _passType = ShootController::STANDARD;
};

class NullPlayerAI : public IPlayerAI, NullAgentBase {
  public:
    NullPlayerAI(FieldPlayer& player, const platform::Rectangle& oppositeGoal, bool canShoot)
        : NullAgentBase(&oppositeGoal), _player(&player), _actionOnBall(canShoot) {}

    std::string_view update() override {
        if (_player) {
            // Both values are rewritten on each update, so what other code puts there lasts only
            // until the next one.
            _player->movedByUser = false;
            _player->ballImpulse = 1;
        }
        return {};
    }
    // Must not be called after dispose(), as the pointer is null by then; update(),
    // shootDistance() and shoot() test for that themselves.
    Player& player() override { return *_player; }
    double getPassWeight(FieldPlayer&, double passWeight, bool) override { return passWeight; }
    const std::string& passType() const override { return _passType; }
    void clearPass() override { _passType = ShootController::STANDARD; }
    double shootDistance() const override { return _player ? goalDistance(*_player) : 0; }
    double passSteady(FieldPlayer&) override { return std::numeric_limits<double>::max(); }
    void init(double, double, const math::Vector2D&, const math::Vector2D&, int, int) override {}
    void press(int) override {}
    // The order matters: the start point, the aim and the forces have to be in the controller
    // before the player's own shoot() sets it off. Without a player or a controller nothing
    // happens. _goal needs no test, since this class takes its goal by reference.
    void shoot() override {
        if (!_player || !_player->sC()) return;
        ShootController& sc = *_player->sC();
        const math::Vector2D& p = _player->position();
        sc.startShoot(p.x, p.y);
        sc.endShoot(_goal->x + _goal->width / 2, _goal->y + _goal->height / 2);
        sc.setForces(_player->pData().shootForce(), 0, LIFT_FORCE);
        _player->shoot();
    }
    void setActionOnBall(bool value) override { _actionOnBall = value; }
    bool actionOnBall() const override { return _actionOnBall; }
    bool isPressing() const override { return _pressing; }
    void setPressing(bool value) override { _pressing = value; }
    void setDefence(FieldPlayer*, const std::vector<FieldPlayer*>*,
                    const std::vector<FieldPlayer*>*) override {}
    void dispose() override { _player = nullptr; }

  private:
    FieldPlayer* _player;
    bool _actionOnBall;
    bool _pressing = false;
};

class NullKeeperAI : public IKeeperAI, NullAgentBase {
  public:
    explicit NullKeeperAI(Keeper& keeper) : NullAgentBase(nullptr), _keeper(&keeper) {}
    std::string_view update() override { return {}; }
    Player& player() override { return *_keeper; }
    double getPassWeight(FieldPlayer&, double passWeight, bool) override { return passWeight; }
    const std::string& passType() const override { return _passType; }
    void clearPass() override { _passType = ShootController::STANDARD; }
    double shootDistance() const override { return 0; }
    double passSteady(FieldPlayer&) override { return std::numeric_limits<double>::max(); }
    void init() override {}
    bool press() const override { return _press; }
    void setPress(bool value) override { _press = value; }
    void dispose() override { _keeper = nullptr; }

  private:
    Keeper* _keeper;
    bool _press = false;
};
}  // namespace

NullTeamAI& NullTeamAI::instance() {
    // Built on the first call and shared by all teams. That works because the factory methods keep
    // nothing here; per-agent state lives in the objects they return.
    static NullTeamAI ai;
    return ai;
}

std::unique_ptr<IPhaseMachine> NullTeamAI::phaseMachine(Team&, bool human, Ground&,
                                                        const std::vector<FieldPlayer*>&, Keeper&,
                                                        std::string_view initialState) {
    return std::make_unique<NullPhaseMachine>(human, initialState);
}

std::unique_ptr<IPlayerAI> NullTeamAI::playerAI(Team&, FieldPlayer& player,
                                                const platform::Rectangle& oppositeGoal,
                                                const platform::Rectangle&, Ground&, int,
                                                const platform::Rectangle&, const platform::Rectangle&,
                                                PlayerToAI&, bool canShoot, MarkingTable&, AISet) {
    return std::make_unique<NullPlayerAI>(player, oppositeGoal, canShoot);
}

std::unique_ptr<IKeeperAI> NullTeamAI::keeperAI(Team&, Keeper& keeper, const platform::Rectangle&,
                                                const platform::Rectangle&, const platform::Rectangle&,
                                                Ground&) {
    return std::make_unique<NullKeeperAI>(keeper);
}

}  // namespace gameplay
