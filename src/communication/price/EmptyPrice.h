/*
 * Represents a price that passes the check without a look at the wallet, with empty names and an
 * empty object as its record.
 */
#pragma once
#include "communication/price/Price.h"

namespace communication {

// Nothing to pay: what an empty price list stands for.
class EmptyPrice : public Price {
  public:
    // The number is ignored; taking one lets PriceFactory build this class like the currency
    // prices.
    explicit EmptyPrice(uint32_t = 0) : Price("", 0) {}
    bool checkCurrency(const IUserInfoProxy&, bool) const override { return true; }
    std::string currencyName() const override { return ""; }
    std::string singularCurrencyName() const override { return ""; }
    std::string pluralCurrencyName() const override { return ""; }
    Json toObject() const override { return Json::object(); }
    std::unique_ptr<Price> clone() const override { return std::make_unique<EmptyPrice>(*this); }
};

}  // namespace communication
