#pragma once
#include "communication/Json.h"

namespace communication {

// A reward that the server grants, filled from its JSON record. Granting it is the listener's business.
class IReward {
  public:
    virtual ~IReward() = default;
    virtual void fromObject(const Json& record) = 0;
};

}  // namespace communication
