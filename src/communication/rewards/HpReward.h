#pragma once
#include "communication/rewards/NumericReward.h"

namespace communication {

// Lives ("hp") granted by the server.
class HpReward : public NumericReward {
  public:
    using NumericReward::NumericReward;
};

}  // namespace communication
