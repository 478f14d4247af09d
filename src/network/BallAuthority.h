#pragma once

namespace gameplay {
class Ball;
class Team;
}  // namespace gameplay

namespace network {

class Session;

// Which device has the say over the ball. The ball carries the shared-clock time at which this
// device's side took it (-1: not held since the peer's side had it); the peer sends its own in every
// snapshot, and the later taker's device has authority. Run every frame of a network match, before
// the frame's simulation.
class BallAuthority {
  public:
    // `myTeam` is this device's side, `otherTeam` the peer's; either may be missing between matches.
    static void updateBallControlClock(gameplay::Ball& ball, gameplay::Team* myTeam,
                                       gameplay::Team* otherTeam, const Session& session,
                                       bool suspendNetwork);
};

}  // namespace network
