/*
 * Pushes the player at half strength toward the right edge at mid-height, with no test for
 * arrival, and returns an empty result every frame.
 */
#include "ai/tactics/BackAI.h"

#include "gameplay/Ground.h"
#include "gameplay/Player.h"

namespace ai {

BackAI::BackAI(gameplay::Player& pl, gameplay::Ground& ground) : Agent(pl, ground) {}

void BackAI::stepToward(double destX, double destY) {
    pushToward(destX, destY, 0.5);
}

std::string_view BackAI::update() {
    stepToward(_ground->fieldWidth, _ground->fieldHeight / 2);
    return {};
}

}  // namespace ai
