/*
 * Reads the type code, 0 when absent, then hands the parameters and value to the kind's own hook.
 */
#include "communication/rewards/BoReward.h"

#include "communication/JsonValues.h"

namespace communication {

void BoReward::fromObject(const Json& record) {
    const Json* t = member(record, "type");
    type = t ? toUint32(*t) : 0;
    internalFromObject(member(record, "params"), member(record, "value"));
}

void BoReward::internalFromObject(const Json*, const Json*) {}

}  // namespace communication
