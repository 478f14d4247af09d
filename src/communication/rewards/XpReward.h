#pragma once
#include "communication/rewards/NumericReward.h"

namespace communication {

// Experience granted by the server.
class XpReward : public NumericReward {
  public:
    using NumericReward::NumericReward;
};

}  // namespace communication
