/*
 * Runs the kick-off as two linked agents that read each other's spotted and ended flags through
 * pair. Each walks to his spot; when both are there the passer shoots and ends, which frees the
 * receiver to chase the ball until he controls it. A goal or a disabled ground takes precedence
 * over all this, and reset must precede a new kick-off.
 */
#include "ai/tactics/KickOffAI.h"

#include <cmath>
#include <limits>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/ShootController.h"

namespace ai {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

KickOffAI::KickOffAI(gameplay::Player& pl, gameplay::Ground& ground, int post)
    : Agent(pl, ground), dest(NaN, NaN), _role(post) {}

void KickOffAI::reset(bool human) {
    _human = human;
    // A computer side may pass at once; a human side waits until enabled is set from outside.
    enabled = !human;
    dest.set(NaN, NaN);
    spotted = ended = false;
    _fr = 0;
    if (_role == PASSER || _role == RECIEVER)
        if (gameplay::FieldPlayer* fp = _player->asFieldPlayer()) fp->setPushBallOnControl(false);
}

void KickOffAI::stepToward(double destX, double destY) {
    pushToward(destX, destY);
}

std::string_view KickOffAI::update() {
    // An ended agent does nothing more, not even the slowing down below, until reset clears the
    // flag.
    if (ended) return {};
    gameplay::FieldPlayer* fp = _player->asFieldPlayer();
    if (_ground->goalScored() || _ground->disabled) {
        if (fp && _fr < SLOW_DOWN_FRAMES) {
            ++_fr;
            math::Vector2D dir = fp->force;
            dir.Normalize();
            // The push fades from 0.98 on the first frame to 0 on the fiftieth; after that the
            // losing state is set every frame.
            double k = static_cast<double>(SLOW_DOWN_FRAMES - _fr) / SLOW_DOWN_FRAMES;
            fp->setForce(dir.x * k, dir.y * k);
        } else {
            _player->setState(gameplay::FieldPlayer::LOSE);
        }
        return {};
    }
    if (_role != PASSER && _role != RECIEVER) return {};
    // Worked out once per reset. On a field 800 wide with a box 20 wide, the passer stands at 400
    // and the receiver at 300.
    if (!hasSpot()) {
        spotted = false;
        const double W = _ground->fieldWidth, H = _ground->fieldHeight;
        if (_role == PASSER)
            move(W / 2, H / 2);
        else
            move(W / 2 - 5 * _player->box().bounds.width, H / 2);
    }
    std::string_view result;
    // After the pass the receiver only chases the ball: pulled toward his spot as well, he would
    // stand still whenever the ball lay on the other side of him, and the kick-off never end.
    bool chasing = _role == RECIEVER && pair && pair->ended;
    if (!_player->reachedPosition(dest)) {
        if (!chasing) stepToward(dest.x, dest.y);
    } else if (!spotted) {
        // Reported when the passer reaches the spot, which may be well before the pass itself.
        if (_role == PASSER) result = PASSED_OFF;
        spotted = true;
        // Drops any touch made during the walk, so the user has to touch again after arrival.
        if (_human) enabled = false;
    }
    if (spotted && pair && pair->spotted) {
        if (_role == PASSER) {
            if (enabled && fp && pair->_player->asFieldPlayer()) {
                gameplay::ShootController& sc = *fp->sC();
                sc.passTo(pair->_player->asFieldPlayer(), STANDARD);
                sc.startShoot(dest.x, dest.y);
                sc.endShoot(pair->dest.x, pair->dest.y);
                // The passer must be the ball's controller before shoot is called; the aim has
                // been set from his spot to the receiver's.
                _ball->setBallController(fp);
                fp->shoot();
                fp->setPushBallOnControl(true);
                ended = true;
            }
        } else if (_ball->ballController() == _player) {
            // Pushing the ball was switched off in reset for both roles; each gets it back as his
            // part ends.
            if (fp) fp->setPushBallOnControl(true);
            ended = true;
            return KICKED_OFF;
        } else if (pair->ended) {
            const math::Vector2D& b = _ball->position();
            stepToward(b.x, b.y);
        }
    }
    return result;
}

void KickOffAI::dispose() {
    // The partner is not owned here, just forgotten.
    pair = nullptr;
    Agent::dispose();
}

}  // namespace ai
