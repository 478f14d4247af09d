/*
 * Reads the range bounds from the parameters; an absent bound, or absent parameters, leaves the
 * earlier value in place.
 */
#include "communication/rewards/BoNumericReward.h"

#include "communication/JsonValues.h"

namespace communication {

void BoNumericReward::internalFromObject(const Json* params, const Json*) {
    if (!params) return;
    if (const Json* v = member(*params, "min")) min = toUint32(*v);
    if (const Json* v = member(*params, "max")) max = toUint32(*v);
}

}  // namespace communication
