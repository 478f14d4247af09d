#pragma once
#include <cstdint>

#include "communication/rewards/IReward.h"

namespace communication {

// A reward of one amount: "value", or "params" with equal "min" and "max".
class NumericReward : public IReward {
  public:
    explicit NumericReward(int32_t value = 0) : value(value) {}
    // Throws std::runtime_error "NumericReward value undefined!" for a range whose ends differ.
    void fromObject(const Json& record) override;

    int32_t value;
};

}  // namespace communication
