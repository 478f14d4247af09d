#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "communication/Json.h"
#include "communication/price/Price.h"
#include "kw/errors/BaseError.h"

namespace communication {

// Builds prices from their JSON form through one registered class per currency key (and one without a
// key for the empty price). Malformed price JSON and unknown keys throw std::invalid_argument; no part
// of a price is returned then.
class PriceFactory {
  public:
    static constexpr const char* INVALID_DATA = "Attempting to build price object with invalid data!";
    static constexpr const char* UNKNOWN_TYPE = "Unknown price type!";
    static constexpr const char* UNKNOWN_CONDITION = "parseJsonObj at first level: unknown price condition!";
    // Nesting beyond this is refused as invalid data.
    static constexpr int MAX_DEPTH = 32;

    static PriceFactory& instance();
    // Forgets every registration (tests).
    static void reset();

    // P is built from its value. Throws std::invalid_argument "class <P> already registered at key <key>".
    template <class P>
    void registerSimplePrice(const std::string& key, const std::string& priceAssetClass = "") {
        add(
            key, kw::demangledName(typeid(P)), [](uint32_t value) { return std::make_unique<P>(value); },
            priceAssetClass);
    }
    std::unique_ptr<Price> parseJsonObj(const Json& jsonObj) const;
    // The icon registered for the currency, or empty.
    std::string priceAssetFromType(const std::string& type) const;

  private:
    PriceFactory() = default;
    using Maker = std::function<std::unique_ptr<Price>(uint32_t value)>;
    void add(const std::string& key, const std::string& className, Maker make, const std::string& asset);
    std::unique_ptr<Price> parse(const Json& jsonObj, int depth) const;
    std::unique_ptr<Price> simple(const std::string& key, const Json& value) const;
    std::unique_ptr<Price> ofFields(const Json& record) const;

    std::map<std::string, Maker> _classes;
    std::map<std::string, std::string> _assets;
};

}  // namespace communication
