#pragma once
#include <cstdint>

#include "communication/rewards/BoReward.h"

namespace communication {

// A back-office reward drawn from a range.
class BoNumericReward : public BoReward {
  public:
    BoNumericReward(uint32_t min = 0, uint32_t max = 0) : min(min), max(max) {}

    uint32_t min, max;

  protected:
    void internalFromObject(const Json* params, const Json* value) override;
};

}  // namespace communication
