#pragma once
#include <cstdint>
#include <memory>

#include "communication/Json.h"
#include "communication/price/Price.h"

namespace communication {

// An item's current price and its price before any promotion.
class ItemPrice {
  public:
    static constexpr const char* FIELD_PRICING = "pricing";
    static constexpr const char* FIELD_PRICE = "price";
    static constexpr const char* FIELD_ORIGINAL_PRICE = "original_price";

    ItemPrice(std::unique_ptr<Price> price, std::unique_ptr<Price> originalPrice);
    // "original_price" first, then "price"; throws as PriceFactory::parseJsonObj does.
    static ItemPrice fromObject(const Json& record);
    ItemPrice clone() const;

    Price* price() const { return _price; }
    Price* OriginalPrice() const { return _original.get(); }

    int32_t amountToBuy() const { return _price ? _price->amountToBuy() : 0; }
    // Above 1, with an original price, the current price becomes the original price itself (one object
    // for both, not a copy); then the amount goes to the current price.
    void setAmountToBuy(int32_t amount);
    bool isPromo() const;
    // The original price's ratio back to 1 when set; the current price a copy of the original.
    void resetPromo();

  private:
    std::unique_ptr<Price> _current;  // owned here unless the current price is the original
    std::unique_ptr<Price> _original;
    Price* _price = nullptr;
};

}  // namespace communication
