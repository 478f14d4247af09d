/*
 * Keeps the time at which this side took the ball, then lets the ball settle its remote control
 * from it. A ball with no holder counts for the side that touched it last; if neither side
 * matches, the time stays.
 */
#include "network/BallAuthority.h"

#include "gameplay/Ball.h"
#include "gameplay/Team.h"
#include "network/Session.h"

namespace network {

namespace {
bool member(gameplay::Team* team, gameplay::Player* p) {
    return team && p && team->teamates().has(p);
}
}  // namespace

void BallAuthority::updateBallControlClock(gameplay::Ball& ball, gameplay::Team* myTeam,
                                           gameplay::Team* otherTeam, const Session& session,
                                           bool suspendNetwork) {
    gameplay::Player* holder = ball.ballController();
    gameplay::Player* previous = ball.previousBallController();
    // Only a clock of -1 is stamped: taken at 5000, the ball keeps 5000 through later own touches
    // until the peer's side has it.
    bool taken = myTeam && !suspendNetwork && ball.lastControlClock == -1 && member(myTeam, holder);
    // A loose ball the own side touched last stays the own side's, even while the network rests.
    bool leftByUs = !holder && member(myTeam, previous);
    if (taken || leftByUs) {
        if (ball.lastControlClock == -1) ball.lastControlClock = session.clock();
    } else if (member(otherTeam, holder) || (!holder && member(otherTeam, previous))) {
        ball.lastControlClock = -1;
    }
    // Runs last so that it sees this frame's clock.
    ball.updateRemoteControl();
}

}  // namespace network
