/*
 * Fixes the cash key and gives one id for both names, so the unit reads the same for 1 and 50.
 */
#pragma once
#include "communication/price/CurrencyPrice.h"
#include "kw/i18n/I18n.h"

namespace communication {

// A price in cash ("pp").
class PpPrice : public CurrencyPrice {
  public:
    explicit PpPrice(uint32_t value = 0)
        : CurrencyPrice(PP_PRICE_NAME, value, kw::N_("cash"), kw::N_("cash")) {}
    std::unique_ptr<Price> clone() const override { return std::make_unique<PpPrice>(*this); }
};

}  // namespace communication
