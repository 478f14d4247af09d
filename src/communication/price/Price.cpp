/*
 * Implements what prices share: a value recalculated from the unit value and the amount, the
 * labels built from it, and the shortfall against a wallet. Labels go through the virtual name
 * methods and the shortfall through the virtual check, so a concrete price has to supply the names
 * before its labels can be used.
 */
#include "communication/price/Price.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "communication/price/IUserInfoProxy.h"
#include "communication/price/PriceFactory.h"
#include "kw/i18n/I18n.h"
#include "kw/warning.h"

namespace communication {

namespace {
// Counts UTF-8 characters, not bytes: continuation bytes start with the bits 10 and are skipped,
// so a three-letter Cyrillic unit of six bytes counts as 3.
size_t characters(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xc0) != 0x80; }));
}
}  // namespace

Price::Price(std::string type, uint32_t value, std::string currencyIconClass)
    : _value(value),
      _type(std::move(type)),
      _unitValue(value),
      _currencyIconClass(std::move(currencyIconClass)) {
    // A price without a type has no key to look up, so its icon stays empty and the factory is not
    // asked.
    if (_currencyIconClass.empty() && !_type.empty())
        _currencyIconClass = PriceFactory::instance().priceAssetFromType(_type);
}

void Price::setAmountToBuy(int32_t amount) {
    if (amount < 0) return;
    _amountToBuy = amount;
    if (amount <= 1) return;
    if (!_unitValueRatio) {
        kw::warning("unknown price (" + toString() +
                    "): amount > 1 should be reserved to price with known unitValueRatio");
        return;
    }
    // Starts from the unit value, not the current one, so repeated calls do not compound. Unit
    // value 10, amount 3 and ratio 0.85 give 25.5, floored to 25. The clamp precedes the cast
    // because converting a double beyond the uint32 range is undefined.
    double v = std::floor(static_cast<double>(_unitValue) * amount * *_unitValueRatio);
    _value =
        static_cast<uint32_t>(std::clamp(v, 1.0, static_cast<double>(std::numeric_limits<uint32_t>::max())));
}

bool Price::checkCurrency(const IUserInfoProxy&, bool) const {
    return false;
}

std::string Price::getLowCurrencyName(const IUserInfoProxy& userInfo) const {
    // Checks with logging off, so asking for the name adds no error note.
    return checkCurrency(userInfo, false) ? "" : currencyName();
}

std::string Price::currencyName() const {
    throw std::logic_error("currencyName method is abstract, you have to override it!");
}

std::string Price::singularCurrencyName() const {
    throw std::logic_error("singularCurrencyName method is abstract, you have to override it!");
}

std::string Price::pluralCurrencyName() const {
    throw std::logic_error("pluralCurrencyName method is abstract, you have to override it!");
}

std::string Price::getCurrencyName(int64_t amount) const {
    // Amounts of 0 take the singular, as 1 does.
    return amount > 1 ? pluralCurrencyName() : singularCurrencyName();
}

std::string Price::longCurrencyName() const {
    return getCurrencyName(value());
}

std::string Price::label() const {
    if (value() == 0) return "";
    std::string unit = currencyName();
    return strValue() + (characters(unit) > LONGEST_SHORT_UNIT ? " " : "") + unit;
}

std::string Price::longLabel() const {
    if (value() == 0) return "";
    return kw::K_("%{price} %{unit}",
                  kw::FormatArg::named({{"price", kw::FormatArg(value())}, {"unit", longCurrencyName()}}));
}

int32_t Price::valueFromUserInfo(const IUserInfoProxy& userInfo) const {
    return userInfo.valueFromPrice(*this);
}

std::string Price::getLowCurrencyLabel(const IUserInfoProxy& userInfo) const {
    // Logging must stay off here: CurrencyPrice's check calls this method to word its error, and a
    // logging check would call back without end.
    if (checkCurrency(userInfo, false)) return "";
    // The subtraction is 64-bit, so a value of 100 against a balance of 30 leaves 70 and large
    // values do not wrap.
    int64_t missing = static_cast<int64_t>(value()) - valueFromUserInfo(userInfo);
    return kw::K_("%{price} more %{unit}",
                  kw::FormatArg::named({{"price", kw::FormatArg(static_cast<long long>(missing))},
                                        {"unit", getCurrencyName(missing)}}));
}

std::string Price::strValue() const {
    return std::to_string(value());
}

std::string Price::strUnitValue() const {
    return std::to_string(_unitValue);
}

Json Price::toObject() const {
    throw std::logic_error("Price toObject method is abstract, you have to override it!");
}

std::unique_ptr<Price> Price::clone() const {
    throw std::logic_error("Price clone method is abstract, you have to override it!");
}

std::string Price::toString() const {
    return "Price(type=" + _type + ",value=" + std::to_string(_value) + ")";
}

}  // namespace communication
