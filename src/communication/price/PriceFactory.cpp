/*
 * Turns price JSON into objects through a map from currency key to maker. A list is stripped of
 * its empty lists, then becomes the empty price, its single element or a choice between
 * alternatives; an object becomes one price or several to be paid together. Makers have to be
 * registered before parsing, and typed prices read their icons back from the singleton while they
 * are built.
 */
#include "communication/price/PriceFactory.h"

#include <stdexcept>

#include "communication/JsonValues.h"
#include "communication/price/ConjunctivePrice.h"
#include "communication/price/DisjunctivePrice.h"

namespace communication {

namespace {
// A function static is set up on first use, whatever the order of static initialisation elsewhere.
// Emptying the slot leaves references obtained from instance() dangling.
std::unique_ptr<PriceFactory>& slot() {
    static std::unique_ptr<PriceFactory> s;
    return s;
}

// Lists and records of two or more fields are not prices of one currency.
bool isPriceField(const Json& value) {
    // A field that fails this test is skipped, not refused: {"gp": 5, "x": [1]} yields just the
    // price under "gp".
    return !value.is_array() && !(value.is_object() && value.size() >= 2);
}

// A copy without its empty lists, at every depth; a list emptied so goes as well.
Json withoutEmptyLists(const Json& list) {
    Json out = Json::array();
    for (const auto& item : list) {
        if (!item.is_array()) {
            out.push_back(item);
            continue;
        }
        Json inner = withoutEmptyLists(item);
        // Tested after the recursion, so [[[]], 7] ends as [7].
        if (!inner.empty()) out.push_back(std::move(inner));
    }
    return out;
}

int depthOf(const Json& value) {
    // Scalars count 0 and each container adds 1, so [{"gp": 5}] has depth 2.
    if (!value.is_array() && !value.is_object()) return 0;
    int deepest = 0;
    for (const auto& item : value) deepest = std::max(deepest, depthOf(item));
    return deepest + 1;
}
}  // namespace

PriceFactory& PriceFactory::instance() {
    if (!slot()) slot().reset(new PriceFactory());
    return *slot();
}

void PriceFactory::reset() {
    slot().reset();
}

void PriceFactory::add(const std::string& key, const std::string& className, Maker make,
                       const std::string& asset) {
    // Tested first because emplace would silently keep the old maker while the icon below was
    // overwritten.
    if (_classes.count(key))
        throw std::invalid_argument("class " + className + " already registered at key " + key);
    _classes.emplace(key, std::move(make));
    if (!asset.empty()) _assets[key] = asset;
}

std::string PriceFactory::priceAssetFromType(const std::string& type) const {
    auto it = _assets.find(type);
    return it == _assets.end() ? "" : it->second;
}

std::unique_ptr<Price> PriceFactory::simple(const std::string& key, const Json& value) const {
    auto it = _classes.find(key);
    if (it == _classes.end()) throw std::invalid_argument(UNKNOWN_TYPE);
    // The empty key's maker gets 0, so the null JSON passed for the empty price is not converted.
    return it->second(key.empty() ? 0 : toUint32(value));
}

// The price fields of a record: none is nullptr, one its simple price, several an all-of price.
std::unique_ptr<Price> PriceFactory::ofFields(const Json& record) const {
    std::vector<std::unique_ptr<Price>> parts;
    if (record.is_object())
        for (auto& [key, value] : record.items())
            if (isPriceField(value)) parts.push_back(simple(key, value));
    if (parts.empty()) return nullptr;
    if (parts.size() == 1) return std::move(parts.front());
    return std::make_unique<ConjunctivePrice>(std::move(parts));
}

std::unique_ptr<Price> PriceFactory::parseJsonObj(const Json& jsonObj) const {
    // Refused before parse and withoutEmptyLists recurse, which bounds their recursion: depth 32
    // passes, 33 does not.
    if (depthOf(jsonObj) > MAX_DEPTH) throw std::invalid_argument(INVALID_DATA);
    return parse(jsonObj, 0);
}

std::unique_ptr<Price> PriceFactory::parse(const Json& jsonObj, int depth) const {
    if (isEmpty(jsonObj)) throw std::invalid_argument(INVALID_DATA);
    if (jsonObj.is_array()) {
        Json list = withoutEmptyLists(jsonObj);
        if (list.empty()) return simple("", Json());
        // A lone element is read as if it had no list around it, so [[{"gp": 5}]] gives a plain
        // price under "gp".
        if (list.size() == 1) return parse(list[0], depth + 1);
        std::vector<std::unique_ptr<Price>> alternatives;
        for (const auto& alternative : list) {
            // Alternatives skip parse, so a non-empty list among two or more of them gives null
            // here and is refused.
            auto price = ofFields(alternative);
            if (!price) throw std::invalid_argument(UNKNOWN_TYPE);
            alternatives.push_back(std::move(price));
        }
        return std::make_unique<DisjunctivePrice>(std::move(alternatives));
    }
    auto price = ofFields(jsonObj);
    if (!price) throw std::invalid_argument(UNKNOWN_CONDITION);
    return price;
}

}  // namespace communication
