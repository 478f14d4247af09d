#pragma once
#include "mobile/rewards/MobileReward.h"

namespace mobile {

// A saved record that can take rewards.
class ICacheRewardable {
  public:
    virtual ~ICacheRewardable() = default;
    // True when this record took the reward.
    virtual bool doReward(const MobileReward& reward) = 0;
    // True when the undo was handled.
    virtual bool rollback(const MobileReward& reward) = 0;
    virtual bool hasReward(const MobileReward& reward) = 0;
};

}  // namespace mobile
