/*
 * While a goal is celebrated or the ground is disabled, puts field players in the glory state and
 * pushes each toward his leader, or the leader round a loop.
 */
#include "ai/tactics/GloryAI.h"

#include <cmath>

#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"

namespace ai {

GloryAI::GloryAI(gameplay::Player& pl, gameplay::Ground& ground) : Agent(pl, ground) {}

void GloryAI::stepToward(double destX, double destY) {
    pushToward(destX, destY);
}

std::string_view GloryAI::update() {
    gameplay::FieldPlayer* fp = _player->asFieldPlayer();
    if (!fp || !(_ground->goalScored() || _ground->disabled)) return {};
    fp->setState(gameplay::FieldPlayer::GLORY);
    // The phase turns the leader's direction, not a fixed path; a full turn takes about 209 frames
    // (2 pi / 0.03).
    rad += LOOP_STEP;
    gameplay::FieldPlayer* leader = fp->ballController();
    const math::Vector2D& p = fp->position();
    // Ten times wider than long: the run lingers across the pitch.
    if (leader == fp)
        stepToward(p.x + 10 * std::sin(rad), p.y + std::cos(rad));
    else
        stepToward(leader->position().x, leader->position().y);
    return {};
}

}  // namespace ai
