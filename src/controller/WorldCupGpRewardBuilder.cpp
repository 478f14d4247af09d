/*
 * Turns match events into coin payments: goals and wins take their base from the game data, double
 * it once per level and hand the result to pay().
 */
#include "controller/WorldCupGpRewardBuilder.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/GameData.h"

namespace controller {

int32_t WorldCupGpRewardBuilder::getReward(int32_t baseReward, int level) const {
    if (level <= 0 || baseReward == 0) return baseReward;
    if (level > 31) level = 31;  // past this, every non-zero base is held at the range's end
    // Widened first: the largest product, 2^31 times 2^31, still fits 64 bits. A base of 50 at
    // level 2 gives 200.
    int64_t v = static_cast<int64_t>(baseReward) * (int64_t{1} << level);
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void WorldCupGpRewardBuilder::rewardGoal(int level, bool) {
    pay(getReward(base(model::GameData::worldcup_goal_gp_reward), level));
}

void WorldCupGpRewardBuilder::rewardMatchWon(int level) {
    pay(getReward(base(model::GameData::worldcup_victory_gp_reward), level));
}

void WorldCupGpRewardBuilder::rewardMatchDraw(int) {
    pay(0);
}

void WorldCupGpRewardBuilder::rewardMatchLost(int) {
    pay(0);
}

}  // namespace controller
