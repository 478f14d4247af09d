/*
 * Translates the stored catalogue ids at each call, compares the price with the wallet's balance
 * and writes it as a one-field record.
 */
#include "communication/price/CurrencyPrice.h"

#include "communication/price/IUserInfoProxy.h"
#include "kw/i18n/I18n.h"

namespace communication {

std::string CurrencyPrice::currencyName() const {
    return kw::_(_plural);
}

std::string CurrencyPrice::singularCurrencyName() const {
    return kw::_(_singular);
}

std::string CurrencyPrice::pluralCurrencyName() const {
    return kw::_(_plural);
}

bool CurrencyPrice::checkCurrency(const IUserInfoProxy& userInfo, bool logError) const {
    // Both sides are 64-bit, so a negative balance is not converted to unsigned, where -1 would
    // count as 4294967295.
    bool enough = static_cast<int64_t>(value()) <= valueFromUserInfo(userInfo);
    if (!enough && logError) _priceErrors.push_back(getLowCurrencyLabel(userInfo));
    return enough;
}

Json CurrencyPrice::toObject() const {
    return Json{{type(), value()}};
}

}  // namespace communication
