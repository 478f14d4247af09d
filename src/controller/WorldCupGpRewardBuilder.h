#pragma once
#include "controller/GpRewardBuilder.h"

namespace controller {

// Pays the coins of a world-cup match, whose session level is the round (0 quarter final, 1 semi
// final, 2 final): goals and a win double with each round; a draw or a defeat pays 0.
class WorldCupGpRewardBuilder : public GpRewardBuilder {
  public:
    // To the coins, under a special rule or not.
    void rewardGoal(int level, bool special = false) override;
    void rewardMatchWon(int level) override;
    void rewardMatchDraw(int level) override;
    void rewardMatchLost(int level) override;

  protected:
    // The base doubled `level` times, held to the 32-bit range.
    int32_t getReward(int32_t baseReward, int level) const override;
};

}  // namespace controller
