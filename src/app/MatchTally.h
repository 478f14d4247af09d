#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gameplay {
class Ball;
class Player;
class Team;
}  // namespace gameplay
namespace model {
class GameSession;
class GameStats;
}  // namespace model

namespace app {

// What one simulated match showed, side 0 the home side (the user's record), side 1 the visitor.
struct MatchFigures {
    int64_t seed = 0;
    int level = 0;
    bool worldCup = false;
    bool finished = false;  // the final whistle blew before the frame limit
    int64_t frames = 0;     // stage frames from the screen's first display to the final whistle
    std::array<int, 2> goals{}, shots{}, onTarget{}, passes{}, tackles{}, saves{};
    std::array<double, 2> possession{};  // shares of the time either side held the ball, summing to 1
    std::string home, visitor;           // team record ids
    uint64_t hash = 0;

    // One line: "seed 7 level 1: 2-1, shots 9-6, ...".
    std::string line() const;
};

// Counts a match frame by frame on the objects of a match screen: passes (a team-mate takes the ball
// from the last field player who held it), tackles, and saves (the keeper takes or bounces a kick
// that was on target at his goal). The screen's own statistics give shots and possession.
class MatchTally {
  public:
    MatchTally(gameplay::Ball& ball, gameplay::Team& home, gameplay::Team& visitor, model::GameStats& stats,
               model::GameSession& session, int statsHome, int statsVisitor);
    ~MatchTally();
    MatchTally(const MatchTally&) = delete;
    MatchTally& operator=(const MatchTally&) = delete;

    // After every frame of free play.
    void frame();
    // Reads the statistics and the state hash into `out` (seed, level and frames are the caller's).
    void finish(MatchFigures& out) const;
    // FNV-1a over the ball's and every player's place and speed, the score and the match clock.
    uint64_t hash() const;

  private:
    void kicked();
    int sideOf(gameplay::Player* p) const;

    gameplay::Ball* _ball;
    std::array<gameplay::Team*, 2> _sides;
    model::GameStats* _stats;
    model::GameSession* _session;
    std::array<int, 2> _statsTeam;
    std::array<int, 2> _passes{}, _tackles{}, _saves{}, _onTarget{};
    std::array<bool, 2> _keeperBounced{};
    std::array<std::vector<int32_t>, 2> _tackleTs;
    gameplay::Player* _lastController = nullptr;
    gameplay::Player* _lastHolder = nullptr;
    int _onTargetKick = -1;  // the side whose last kick was on target, until someone takes the ball
    uint64_t _shotListener = 0;
};

}  // namespace app
