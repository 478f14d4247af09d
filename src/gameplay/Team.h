#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/Formations.h"
#include "gameplay/ITeamAI.h"
#include "gameplay/Player.h"
#include "math/Vector2D.h"
#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"

namespace model {
class KeeperData;
class PlayerData;
}  // namespace model
namespace physic {
class Box;
class CollisionChecker;
}  // namespace physic
namespace platform {
class Juggler;
}

namespace gameplay {

class Ball;
class FieldPlayer;
class Ground;
class Keeper;
class ShootController;

// One side of a match: its keeper and field players built from the records, an AI for each, the
// side's areas derived from the goal it defends, the kick-off posts of its formation, the opponents
// its players mark, and the frame that hands every player to the scripted phases or to his AI.
// A plain side is computer-driven; the user's side is a WiredTeam.
class Team : public platform::EventDispatcher {
  public:
    static constexpr const char* KICKED_OFF = "kicked_off";
    static constexpr const char* PASSED_OFF = "passed_off";
    static constexpr unsigned UP_FIELD = 1;    // defends the top goal, plays downward
    static constexpr unsigned DOWN_FIELD = 2;  // defends the bottom goal, plays upward
    static constexpr double AUTO_SWAP_WEIGHT = 100;
    static constexpr int DEFAULT_REACTION_TIME = 100;  // ms, for a record that holds none
    static constexpr double NO_LIMIT = 2147483647;

    // `playerMcName` is the art prefix of the side's kit ("player" or "other_player"); the records
    // are borrowed. The match's animation clock is the match-time scheduler's. Without `ai` the
    // side plays with null brains.
    Team(unsigned field, Ground& ground, std::string playerMcName, int playerCount,
         physic::CollisionChecker& collisionChecker, std::string formationId,
         std::vector<const model::PlayerData*> playerDatas, const model::KeeperData& keeperData,
         bool human = false, ITeamAI* ai = nullptr);
    ~Team() override;
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    // (Re)builds the squad, its AIs and its phase machine, then takes the field.
    void initPlayers(unsigned field, const std::vector<const model::PlayerData*>& playerDatas,
                     const std::string& playerMcName, const model::KeeperData& keeperData);
    // The goal box, the orientation and the five areas of that field, refilled in place.
    void initTeam(unsigned field);
    // Kick-off posts; throws std::invalid_argument for a formation id the table does not hold.
    virtual void init();
    void setOpponents(const std::vector<Player*>& ops, const PlayerToAI* opToAI,
                      const Formation* opFormation);
    virtual void update();
    void onHalfTime();
    Player* possessor(bool backward = false) const;
    bool belongsToTeam(const Player* pl) const;
    virtual void dispose();
    bool disposed() const { return _disposed; }

    const std::vector<FieldPlayer*>& players() const { return _players; }
    const std::vector<Player*>& allPlayers() const { return _allPlayers; }
    Keeper* keeper() const { return _keeper; }
    IPhaseMachine& behavior() { return *_behavior; }
    const Formation* formation() const { return _formations.getFormationByPlayersCount(_formationId); }
    const std::string& formationId() const { return _formationId; }
    Player::PlayerSet& teamates() { return _teamates; }
    Player::PlayerSet& opponents() { return _opponents; }
    const PlayerToAI& playerToAI() const { return _playerToAI; }
    IPlayerAI* aiOf(const FieldPlayer* p) const;
    const std::vector<std::unique_ptr<IPlayerAI>>& ais() const { return _ais; }
    IKeeperAI* keeperAI() const { return _keeperAI.get(); }
    const MarkingTable& marking() const { return _marking; }
    const platform::Rectangle& teamArea() const { return _teamArea; }
    const platform::Rectangle& shootArea() const { return _shootArea; }
    const platform::Rectangle& penaltyArea() const { return _penaltyArea; }
    const platform::Rectangle& keeperArea() const { return _keeperArea; }
    const platform::Rectangle& oppositeGoalArea() const { return _oppositeGoalArea; }
    physic::Box* goalBox() const { return _goalBox; }
    unsigned field() const { return _field; }
    int normal() const { return _normal; }
    int bottom() const { return _bottom; }
    int top() const { return _top; }
    // Radians: the direction from the opposite goal toward the own goal.
    double upAngle() const { return _upAngle; }
    Ground& ground() { return *_ground; }
    Ball& ball() { return *_ball; }
    bool human() const { return _human; }
    FieldPlayer* lastOpponentDefender() const { return _lastOpponentDefender; }
    const std::vector<FieldPlayer*>& orderedDefenders() const { return _orderedDefenders; }
    const std::vector<FieldPlayer*>& orderedDefendersOpponentsOwnBall() const { return _orderedOwnBall; }

    // The selected player: none for a computer side.
    virtual Player* userPl() const { return _userPl; }
    // Whether the side's AIs shoot, pass and tackle on their own; fixed by the kind of side, since
    // the squad built in the constructor already depends on it.
    bool hasShootAuthority() const { return _shootAuthority; }
    // The user is pressing.
    virtual bool pressure() const { return false; }

  protected:
    struct Kind {
        bool shootAuthority = true;
    };
    Team(Kind kind, unsigned field, Ground& ground, std::string playerMcName, int playerCount,
         physic::CollisionChecker& collisionChecker, std::string formationId,
         std::vector<const model::PlayerData*> playerDatas, const model::KeeperData& keeperData, bool human,
         ITeamAI* ai);

    // The side's field player who controls the ball; otherwise the one strictly nearest to the
    // point within `minDist` (the first in order on a tie), or none.
    FieldPlayer* closest(const math::Vector2D& rallyPoint, double minDist = NO_LIMIT) const;
    // The field player nearest to the point within `minDist`, whoever has the ball; `found` gets
    // his distance.
    FieldPlayer* under(const math::Vector2D& rallyPoint, double minDist = NO_LIMIT,
                       double* found = nullptr) const;
    void swapPlayer(Player* pl, double selectPlayerWeight = AUTO_SWAP_WEIGHT);
    // The automatic selection: answers whether a player is selected.
    bool optPlayer();
    // Empties `list` and refills it with the field players by weight, lowest first (stable).
    void orderTeamates(const math::Vector2D& position, std::vector<FieldPlayer*>& list, bool highPriority);
    FieldPlayer* getLastDefender() const;

    // The phase machine's turn for every player, events dispatched at once; true when the frame is
    // scripted. With `hook` each field player first goes through updatePlayer.
    bool phaseFrame(bool hook);
    // The touch-driven kinds' per-player step before the phase machine.
    virtual void updatePlayer(FieldPlayer&) {}
    // The keeper's AI, then the defence lists.
    void keeperFrame();
    // Registers the player with the tile map and hands the AI this frame's defence.
    void prepareAI(size_t index);

    ShootController* userShoot() const { return _userShoot.get(); }
    void setUserShoot(std::unique_ptr<ShootController> sc);
    double selectionWeight() const { return _selectionWeight; }

    Player* _userPl = nullptr;

  private:
    void removeSquad();
    void dropBrainsAndSets();
    void buildKeeper(const model::KeeperData& keeperData, const std::string& prefix);
    void buildFieldPlayer(int index, const model::PlayerData& record, const std::string& prefix);
    void addToClock(Player& p);
    void removeFromClock(Player& p);
    void runPlayerAI(size_t index);

    unsigned _field = 0;
    Ground* _ground;
    Ball* _ball;
    std::string _playerMcName;
    int _playerCount;
    physic::CollisionChecker* _checker;
    std::string _formationId;
    Formations _formations;
    bool _human;
    bool _shootAuthority;
    ITeamAI* _ai;
    platform::Juggler* _clock;

    std::vector<FieldPlayer*> _players;
    std::vector<Player*> _allPlayers;
    Keeper* _keeper = nullptr;
    Player::PlayerSet _teamates;
    Player::PlayerSet _opponents;
    std::vector<std::unique_ptr<IPlayerAI>> _ais;
    std::unique_ptr<IKeeperAI> _keeperAI;
    PlayerToAI _playerToAI;
    MarkingTable _marking;
    std::unique_ptr<IPhaseMachine> _behavior;

    physic::Box* _goalBox = nullptr;
    double _upAngle = 0;
    int _normal = 1, _bottom = 0, _top = -1;
    platform::Rectangle _shootArea, _keeperArea, _penaltyArea, _teamArea, _oppositeGoalArea;

    FieldPlayer* _lastOpponentDefender = nullptr;
    std::vector<FieldPlayer*> _orderedDefenders;
    std::vector<FieldPlayer*> _orderedOwnBall;
    std::vector<std::pair<double, FieldPlayer*>> _weights;

    double _selectionWeight = AUTO_SWAP_WEIGHT;
    std::unique_ptr<ShootController> _userShoot;
    bool _disposed = false;
};

}  // namespace gameplay
