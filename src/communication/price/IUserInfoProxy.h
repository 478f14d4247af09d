#pragma once
#include <cstdint>

namespace communication {

class Price;

// The user's wallet as prices see it: how much of a price's currency ("gp" coins, "pp" cash) the user
// holds. The profile that keeps the balances lives above this library and hands one in.
class IUserInfoProxy {
  public:
    virtual ~IUserInfoProxy() = default;
    virtual int32_t valueFromPrice(const Price& price) const = 0;
};

}  // namespace communication
