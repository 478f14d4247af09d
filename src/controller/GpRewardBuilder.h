#pragma once
#include <cstdint>

#include "model/GameSession.h"

namespace controller {

// Pays the coins of the story, tutorial, special-world and demo matches: a goal of the user's side
// and the result at the final whistle, by the session's level, to the profile, which it then saves.
// Without a profile nothing is paid.
class GpRewardBuilder : public model::GameSession::IGpRewardBuilder {
  public:
    // Goals under a special rule go to the temporary coins, which the results screen settles.
    void rewardGoal(int level, bool special = false) override;
    void rewardMatchWon(int level) override;
    void rewardMatchDraw(int level) override;
    void rewardMatchLost(int level) override;

    // Gives every session built without a builder of its own a story builder.
    static void install();

  protected:
    // A multiple of 10: the base (a third of it on a replay of a level the profile has passed) times
    // the level's multiplier, in tenths cut toward zero. A level without a multiplier pays 0.
    virtual int32_t getReward(int32_t baseReward, int level) const;
    // Adds `coins` to the coins, or to the temporary coins, and saves the profile.
    static void pay(int32_t coins, bool temporary = false);
    // The content's base amount (a real holding a whole value) as a whole number.
    static int32_t base(double amount);
};

}  // namespace controller
