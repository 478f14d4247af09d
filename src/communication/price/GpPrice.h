/*
 * Fixes the currency key and the two name ids for coins, leaving the check, translation and record
 * to CurrencyPrice.
 */
#pragma once
#include "communication/price/CurrencyPrice.h"
#include "kw/i18n/I18n.h"

namespace communication {

// A price in coins ("gp").
class GpPrice : public CurrencyPrice {
  public:
    explicit GpPrice(uint32_t value = 0)
        : CurrencyPrice(GP_PRICE_NAME, value, kw::N_("coin"), kw::N_("coins")) {}
    std::unique_ptr<Price> clone() const override { return std::make_unique<GpPrice>(*this); }
};

}  // namespace communication
