#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/Ground.h"
#include "gameplay/IBrain.h"
#include "gameplay/Player.h"
#include "physic/collision/CollisionChecker.h"

namespace model {
struct FieldData;
class GameSession;
class GameStats;
}  // namespace model
namespace platform {
class Juggler;
}

namespace gameplay {

class Ball;
class FieldPlayer;
class Keeper;

// A short piece of play on a real pitch with scripted players: the objects a match builds, stepped
// in a match's frame order, each player steered by a script in place of the AI. Tests, the
// benchmark and the --scenario developer entry run these.
//   "shot_goal"  a hard shot from the penalty area beats the diving keeper;
//   "shot_saved" the same shot, soft: the keeper gets there and holds it;
//   "dribble"    a forward pushes the ball past a defender and takes it again behind him;
//   "tackle"     a defender slides into a forward's ball and knocks him down.
class MatchScenario {
  public:
    static const std::vector<std::string>& names();
    // Null for a name it does not know. The match-time scheduler and every match object run on
    // `clock`, which the caller advances once a frame after calling frame().
    static std::unique_ptr<MatchScenario> create(const std::string& name, platform::Juggler& clock,
                                                 Ground::TileMapFactory mapFactory = nullptr);
    ~MatchScenario();
    MatchScenario(const MatchScenario&) = delete;
    MatchScenario& operator=(const MatchScenario&) = delete;

    // One match frame before the animation clock: the pitch, the scripts, the collision pass.
    void frame();
    // "" while the play goes on; then "goal", "saved", "dribbled" or "knocked".
    const std::string& outcome() const { return _outcome; }
    const std::string& name() const { return _name; }
    int frames() const { return _frame; }
    // Match time (ms) when the outcome was reached, -1 before.
    double outcomeMs() const { return _outcomeMs; }

    Ground& ground() { return *_ground; }
    const model::FieldData& field() const { return *_fieldData; }
    // Whether the player is on the side at the top of the pitch.
    bool onTopSide(const Player* p) const { return _up.has(const_cast<Player*>(p)); }
    Ball& ball() { return *_ball; }
    Keeper* keeper() { return _keeper; }
    FieldPlayer& player(size_t i) { return *_field.at(i); }
    size_t playerCount() const { return _field.size(); }
    model::GameSession& session() { return *_session; }
    model::GameStats& stats() { return *_stats; }
    // Outcome-independent events in order: "shot", "dive", "catch", "parry", "goal", "push",
    // "control", "tackle", "knock".
    const std::vector<std::string>& events() const { return _events; }

  private:
    class Script;
    MatchScenario(std::string name, platform::Juggler& clock, Ground::TileMapFactory mapFactory);
    FieldPlayer& addField(const std::string& recordId, double x, double y, bool up, double facing);
    Keeper& addKeeper(const std::string& recordId, double x, double y, bool up);
    void script(Player& p, std::function<void()> step);
    void finish(const std::string& outcome);
    void note(const std::string& event);
    void buildShot(bool hard);
    void buildDribble();
    void buildTackle();

    std::string _name;
    platform::Juggler& _clock;
    std::unique_ptr<model::GameSession> _session;
    std::unique_ptr<model::GameStats> _stats;
    std::unique_ptr<Ball> _ball;
    std::unique_ptr<Ground> _ground;
    const model::FieldData* _fieldData = nullptr;
    physic::CollisionChecker _checker;
    Player::PlayerSet _up, _down;
    std::vector<FieldPlayer*> _field;
    Keeper* _keeper = nullptr;
    std::vector<std::unique_ptr<IBrain>> _brains;
    std::vector<platform::IAnimatable*> _animated;
    int _upTeam = 0, _downTeam = 0;
    std::string _outcome;
    double _outcomeMs = -1;
    std::vector<std::string> _events;
    int _frame = 0;
};

}  // namespace gameplay
