/*
 * Owns a set of prices and answers for them as a group. The text methods ask each part and pass
 * through joined, while the methods that need one single value throw. conditionName and ofType
 * throw here as well, so a concrete kind has to override them before joined can link two texts.
 */
#include "communication/price/CompositePrice.h"

#include <stdexcept>

namespace communication {

// Takes over the parts. None may be null, since the methods here dereference them unchecked.
CompositePrice::CompositePrice(std::vector<std::unique_ptr<Price>> prices)
    : Price("", 0), _prices(std::move(prices)) {}

// Clones each part, because unique_ptr cannot be copied and a cloned price must own its own parts.
std::vector<std::unique_ptr<Price>> CompositePrice::copies() const {
    std::vector<std::unique_ptr<Price>> out;
    for (auto& p : _prices) out.push_back(p->clone());
    return out;
}

uint32_t CompositePrice::value() const {
    throw std::logic_error(NO_VALUE);
}
std::string CompositePrice::longCurrencyName() const {
    throw std::logic_error(NO_VALUE);
}
std::string CompositePrice::longLabel() const {
    throw std::logic_error(NO_VALUE);
}
std::string CompositePrice::strValue() const {
    throw std::logic_error(NO_VALUE);
}

// Clears the errors kept by the base as well as those of each part.
void CompositePrice::resetErrors() {
    Price::resetErrors();
    for (auto& p : _prices) p->resetErrors();
}

// Parts with an empty text are skipped along with their condition word: "5 gold", "" and "3 wood"
// under "and" give "5 gold and 3 wood". conditionName is called only once a second text turns up,
// so a single text comes back unchanged.
std::string CompositePrice::joined(const std::function<std::string(const Price&)>& text) const {
    std::string out;
    for (auto& p : _prices) {
        std::string part = text(*p);
        if (part.empty()) continue;
        if (!out.empty()) out += " " + conditionName() + " ";
        out += part;
    }
    return out;
}

std::string CompositePrice::label() const {
    return joined([](const Price& p) { return p.label(); });
}

std::string CompositePrice::currencyName() const {
    return joined([](const Price& p) { return p.currencyName(); });
}

// Capturing by reference works because joined calls the function before it returns and does not
// keep it.
std::string CompositePrice::getLowCurrencyLabel(const IUserInfoProxy& userInfo) const {
    return joined([&](const Price& p) { return p.getLowCurrencyLabel(userInfo); });
}

std::string CompositePrice::getLowCurrencyName(const IUserInfoProxy& userInfo) const {
    return joined([&](const Price& p) { return p.getLowCurrencyName(userInfo); });
}

std::string CompositePrice::conditionName() const {
    throw std::logic_error("CompositePrice conditinName method is abstract, you have to override it!");
}

Price* CompositePrice::ofType(const std::string&) const {
    throw std::logic_error("CompositePrice ofType method is abstract, you have to override it!");
}

}  // namespace communication
