/*
 * Takes the amount from "value" if the record has one, and otherwise from "params", where min 5
 * and max 5 give 5.
 */
#include "communication/rewards/NumericReward.h"

#include <stdexcept>

#include "communication/JsonValues.h"

namespace communication {

void NumericReward::fromObject(const Json& record) {
    if (const Json* v = member(record, "value")) {
        // A "value" that is not a number counts as 0, and "params" is then not read.
        value = v->is_number() ? toInt32(*v) : 0;
        return;
    }
    const Json* params = member(record, "params");
    const Json* min = params ? member(*params, "min") : nullptr;
    const Json* max = params ? member(*params, "max") : nullptr;
    // Without both ends the amount keeps what it held before the call.
    if (!min || !max) return;
    int32_t low = toInt32(*min), high = toInt32(*max);
    if (low != high) throw std::runtime_error("NumericReward value undefined!");
    value = low;
}

}  // namespace communication
