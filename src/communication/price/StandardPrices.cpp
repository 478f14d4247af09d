/*
 * Registers the makers for coins, cash and the empty price with the given factory. Parsing these
 * kinds needs this call first; a second call on the same factory throws at "gp".
 */
#include "communication/price/StandardPrices.h"

#include "communication/price/EmptyPrice.h"
#include "communication/price/GpPrice.h"
#include "communication/price/PpPrice.h"
#include "communication/price/PriceFactory.h"

namespace communication {

void StandardPrices::registerWith(PriceFactory& factory, const std::string& coinIcon,
                                  const std::string& cashIcon) {
    factory.registerSimplePrice<GpPrice>(Price::GP_PRICE_NAME, coinIcon);
    factory.registerSimplePrice<PpPrice>(Price::PP_PRICE_NAME, cashIcon);
    factory.registerSimplePrice<EmptyPrice>("");
}

}  // namespace communication
