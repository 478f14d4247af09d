#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "math/Vector2D.h"

namespace model {

class GameSession;

// One player's counts in one match.
class PlayerStats {
  public:
    int shotsOnTarget = 0;
    int shots = 0;

    // Start and close a possession at the scheduler's current match time.
    void startPossession();
    void endPosession();
    bool possessionRunning() const { return _startPTS >= 0; }
    int possessionTime() const { return _possessionTime; }
    void setPossessionTime(int ms) { _possessionTime = ms; }

  private:
    int _possessionTime = 0;
    int _startPTS = -1;
};

// One goal: match time when it was recorded, the scorer and the side that scored.
class GoalStat {
  public:
    GoalStat(int goalTs, std::string playerId, int team, uint32_t side)
        : goalTs(goalTs), playerId(std::move(playerId)), team(team), side(side) {}
    int goalTs;
    // The scorer, by player id and the statistics handle of the team he was registered with.
    std::string playerId;
    int team;
    uint32_t side;
};

// The statistics of one match: shots, shots on target and possession per player and per team,
// and the goals. Records are kept per registered team, so two sides fielding the same player id
// (two default teams) keep apart. Players are named by their id and the handle `registerTeam`
// gave their team.
class GameStats {
  public:
    using TeamHandle = int;  // 0 names no team
    static constexpr TeamHandle NO_TEAM = 0;

    // What classifies shots: the pitch height, the ball's collision radius and the goal mouth's
    // limits across the pitch.
    struct ShotGeometry {
        double pitchHeight = 0;
        double ballRadius = 0;
        double goalLeft = 0;
        double goalRight = 0;
    };

    explicit GameStats(GameSession& session) : _session(&session) {}

    void registerGround(const ShotGeometry& ground) { _ground = ground; }
    // Forgets every player record; goals stay.
    void clearTeams();
    // A fresh record for the keeper and the first `playersCount` field players: the first
    // playersCount + 1 ids of the team's ordered list (keeper first, then the starters).
    TeamHandle registerTeam(const std::vector<std::string>& playerIds, int playersCount);

    void pause();
    void resume();
    bool paused() const { return _paused; }

    void startPossession(TeamHandle team, const std::string& playerId);
    void endPosession(TeamHandle team, const std::string& playerId);
    // A kick from `position` in direction `angle` that would carry the ball `dist`.
    void registerShot(TeamHandle team, const std::string& playerId, const math::Vector2D& position,
                      double angle, double dist);
    void goalScoredHandler(uint32_t side);

    int getShots(TeamHandle team, bool onTarget) const;
    // The team's possession over the match clock: a fraction, NaN at match time 0.
    double getPosession(TeamHandle team) const;
    const std::vector<GoalStat>& goals() const { return _goals; }
    // A goal written straight into the list, with no play behind it (the developer cheats).
    void addGoal(GoalStat goal) { _goals.push_back(std::move(goal)); }
    // The record of a player, or null.
    PlayerStats* playerStats(TeamHandle team, const std::string& playerId);
    const PlayerStats* playerStats(TeamHandle team, const std::string& playerId) const;
    // The team's registered player ids, in registration order.
    std::vector<std::string> registeredPlayers(TeamHandle team) const;

  private:
    struct Key {
        TeamHandle team = NO_TEAM;
        std::string playerId;
    };
    struct TeamRecord {
        std::vector<std::string> order;
        std::map<std::string, PlayerStats> players;
    };
    void closePossession(const Key& key);

    std::map<TeamHandle, TeamRecord> _pDataToPStats;
    std::optional<Key> _lastPdataShot;
    std::optional<Key> _prevPossessor;
    std::optional<ShotGeometry> _ground;
    GameSession* _session;
    bool _paused = true;
    std::vector<GoalStat> _goals;
    TeamHandle _nextTeam = 1;
};

}  // namespace model
