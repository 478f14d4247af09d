#pragma once
#include <cstdint>

#include "communication/rewards/IReward.h"

namespace communication {

// A reward as the back office describes it: its type code, and what a kind reads from its parameters.
class BoReward : public IReward {
  public:
    void fromObject(const Json& record) override;

    uint32_t type = 0;

  protected:
    virtual void internalFromObject(const Json* params, const Json* value);
};

}  // namespace communication
