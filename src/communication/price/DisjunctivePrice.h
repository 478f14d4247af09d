#pragma once
#include "communication/price/CompositePrice.h"

namespace communication {

// One of its parts, the selected one, is to be paid.
class DisjunctivePrice : public CompositePrice {
  public:
    explicit DisjunctivePrice(std::vector<std::unique_ptr<Price>> prices)
        : CompositePrice(std::move(prices)) {}

    int32_t selectedCondition() const { return _selectedCondition; }
    // The caller keeps it within the parts.
    void setSelectedCondition(int32_t index) { _selectedCondition = index; }

    std::string conditionName() const override;
    bool checkCurrency(const IUserInfoProxy& userInfo, bool logError) const override;
    std::vector<std::string> priceErrors() const override;
    Price* ofType(const std::string& typeName) const override;
    // Each part's record under its position ("0", "1", ...).
    Json toObject() const override;
    std::unique_ptr<Price> clone() const override;

  private:
    const Price* selected() const;
    int32_t _selectedCondition = 0;
};

}  // namespace communication
