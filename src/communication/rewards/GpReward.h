#pragma once
#include "communication/rewards/NumericReward.h"

namespace communication {

// Coins ("gp") granted by the server.
class GpReward : public NumericReward {
  public:
    using NumericReward::NumericReward;
};

}  // namespace communication
