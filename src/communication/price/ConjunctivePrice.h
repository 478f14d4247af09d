#pragma once
#include "communication/price/CompositePrice.h"

namespace communication {

// All of its parts are to be paid.
class ConjunctivePrice : public CompositePrice {
  public:
    explicit ConjunctivePrice(std::vector<std::unique_ptr<Price>> prices)
        : CompositePrice(std::move(prices)) {}

    std::string conditionName() const override;
    // Stops at the first part the wallet cannot pay.
    bool checkCurrency(const IUserInfoProxy& userInfo, bool logError) const override;
    std::vector<std::string> priceErrors() const override;
    Price* ofType(const std::string& typeName) const override;
    // Each part's currency with its value; a later part of the same currency wins.
    Json toObject() const override;
    std::unique_ptr<Price> clone() const override;
};

}  // namespace communication
