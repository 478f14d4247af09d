#pragma once
#include "communication/price/Price.h"

namespace communication {

// A price in one currency of the wallet, with its names as catalogue ids.
class CurrencyPrice : public Price {
  public:
    std::string currencyName() const override;
    std::string singularCurrencyName() const override;
    std::string pluralCurrencyName() const override;
    // The wallet holds at least the value; a failing check with `logError` notes what is missing.
    bool checkCurrency(const IUserInfoProxy& userInfo, bool logError) const override;
    Json toObject() const override;

  protected:
    CurrencyPrice(std::string type, uint32_t value, const char* singular, const char* plural)
        : Price(std::move(type), value), _singular(singular), _plural(plural) {}

  private:
    const char* _singular;
    const char* _plural;
};

}  // namespace communication
