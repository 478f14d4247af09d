#pragma once
#include <cstdint>
#include <string>

namespace communication {

class IUserInfoProxy;

// The texts and the icon a view shows for a price.
class IPriceViewInfoProvider {
  public:
    virtual ~IPriceViewInfoProvider() = default;
    virtual std::string strValue() const = 0;
    virtual std::string strUnitValue() const = 0;
    virtual std::string getLowCurrencyName(const IUserInfoProxy& userInfo) const = 0;
    virtual std::string currencyName() const = 0;
    virtual std::string longCurrencyName() const = 0;
    virtual std::string getCurrencyName(int64_t amount) const = 0;
    virtual std::string singularCurrencyName() const = 0;
    virtual std::string pluralCurrencyName() const = 0;
    virtual std::string label() const = 0;
    virtual std::string longLabel() const = 0;
    // The art name of the currency's icon, empty for none.
    virtual const std::string& currencyIconClass() const = 0;
};

}  // namespace communication
