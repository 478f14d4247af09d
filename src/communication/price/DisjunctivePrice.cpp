/*
 * Answers the wallet check, the errors and the type lookup through the selected alternative alone,
 * while the record form covers the whole list. With no valid selection the check fails, the errors
 * are empty and the lookup gives null.
 */
#include "communication/price/DisjunctivePrice.h"

#include "communication/price/ConjunctivePrice.h"
#include "kw/i18n/I18n.h"

namespace communication {

const Price* DisjunctivePrice::selected() const {
    // The sign is tested before the cast, since -1 as size_t would be a huge index.
    if (_selectedCondition < 0 || static_cast<size_t>(_selectedCondition) >= _prices.size()) return nullptr;
    return _prices[static_cast<size_t>(_selectedCondition)].get();
}

std::string DisjunctivePrice::conditionName() const {
    return kw::_("or");
}

bool DisjunctivePrice::checkCurrency(const IUserInfoProxy& userInfo, bool logError) const {
    const Price* p = selected();
    return p && p->checkCurrency(userInfo, logError);
}

std::vector<std::string> DisjunctivePrice::priceErrors() const {
    const Price* p = selected();
    return p ? p->priceErrors() : std::vector<std::string>();
}

Price* DisjunctivePrice::ofType(const std::string& typeName) const {
    const Price* p = selected();
    if (!p) return nullptr;
    // A conjunctive part has an empty type of its own, so the name is handed on to its lookup
    // instead of being compared.
    if (auto* all = dynamic_cast<const ConjunctivePrice*>(p)) return all->ofType(typeName);
    return p->type() == typeName ? const_cast<Price*>(p) : nullptr;
}

Json DisjunctivePrice::toObject() const {
    Json out = Json::object();
    for (size_t i = 0; i < _prices.size(); ++i) out[std::to_string(i)] = _prices[i]->toObject();
    return out;
}

std::unique_ptr<Price> DisjunctivePrice::clone() const {
    return std::make_unique<DisjunctivePrice>(copies());
}

}  // namespace communication
