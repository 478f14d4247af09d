/*
 * A composite price that is met only when all its parts are, with its parts merged into one record
 * for output.
 */
#include "communication/price/ConjunctivePrice.h"

#include "kw/i18n/I18n.h"

namespace communication {

std::string ConjunctivePrice::conditionName() const {
    return kw::_("and");
}

// Stops at the first part that fails, so later parts are neither checked nor asked to log. Without
// parts the result is true.
bool ConjunctivePrice::checkCurrency(const IUserInfoProxy& userInfo, bool logError) const {
    for (auto& p : _prices)
        if (!p->checkCurrency(userInfo, logError)) return false;
    return true;
}

std::vector<std::string> ConjunctivePrice::priceErrors() const {
    std::vector<std::string> all;
    for (auto& p : _prices) {
        auto errors = p->priceErrors();
        all.insert(all.end(), errors.begin(), errors.end());
    }
    return all;
}

// Looks at direct parts only and returns the first match, which this price still owns.
Price* ConjunctivePrice::ofType(const std::string& typeName) const {
    for (auto& p : _prices)
        if (p->type() == typeName) return p.get();
    return nullptr;
}

Json ConjunctivePrice::toObject() const {
    Json out = Json::object();
    for (auto& p : _prices) {
        // A part without a type, such as a nested composite, may have no value to read, so its own
        // record is merged in: gold 5 beside a nested {"wood": 3} gives {"gold": 5, "wood": 3}.
        if (!p->type().empty()) {
            out[p->type()] = p->value();
            continue;
        }
        Json part = p->toObject();
        for (auto& [key, value] : part.items()) out[key] = value;
    }
    return out;
}

std::unique_ptr<Price> ConjunctivePrice::clone() const {
    return std::make_unique<ConjunctivePrice>(copies());
}

}  // namespace communication
