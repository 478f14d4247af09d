#pragma once
#include <string>

namespace communication {

class PriceFactory;

// The web build's prices: coins under "gp", cash under "pp", and the empty price without a key.
class StandardPrices {
  public:
    static void registerWith(PriceFactory& factory, const std::string& coinIcon = "",
                             const std::string& cashIcon = "");
};

}  // namespace communication
