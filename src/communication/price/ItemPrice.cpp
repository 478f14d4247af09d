/*
 * Keeps an item's current and original price, where the current one is either a separate object or
 * the original itself. A larger amount can make the two share one object, and resetting the
 * promotion splits them again.
 */
#include "communication/price/ItemPrice.h"

#include "communication/price/PriceFactory.h"

namespace communication {

ItemPrice::ItemPrice(std::unique_ptr<Price> price, std::unique_ptr<Price> originalPrice)
    : _current(std::move(price)), _original(std::move(originalPrice)), _price(_current.get()) {}

ItemPrice ItemPrice::fromObject(const Json& record) {
    auto field = [&](const char* name) {
        // A missing field becomes null JSON, which the factory refuses with std::invalid_argument.
        return record.is_object() && record.contains(name) ? record[name] : Json();
    };
    auto original = PriceFactory::instance().parseJsonObj(field(FIELD_ORIGINAL_PRICE));
    auto price = PriceFactory::instance().parseJsonObj(field(FIELD_PRICE));
    return ItemPrice(std::move(price), std::move(original));
}

ItemPrice ItemPrice::clone() const {
    return ItemPrice(_price ? _price->clone() : nullptr, _original ? _original->clone() : nullptr);
}

void ItemPrice::setAmountToBuy(int32_t amount) {
    if (amount > 1 && _original) {
        // The pointer must move on at once, as its old target is gone. With an original of 100 at
        // ratio 1, an amount of 3 makes both prices read 300.
        _current.reset();
        _price = _original.get();
    }
    if (_price) _price->setAmountToBuy(amount);
}

bool ItemPrice::isPromo() const {
    if (!_price || !_original) return false;
    if (_price->value() < _original->value()) return true;
    bool ratioIsOne = _price->unitValueRatio() && *_price->unitValueRatio() == 1;
    return !ratioIsOne && _original->value() != 1;
}

void ItemPrice::resetPromo() {
    if (!_original) return;
    // Set before cloning, so the copy carries the ratio too.
    if (_original->unitValueRatio()) _original->setUnitValueRatio(1);
    _current = _original->clone();
    _price = _current.get();
}

}  // namespace communication
