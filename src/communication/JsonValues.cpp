/*
 * Tests the stored kind of a JSON value before extracting it, so a value of an unexpected kind
 * ends in a fallback and not in a type exception. The parsing and request code builds on these
 * helpers: member finds a field, then textOf or toInt32 converts it.
 */
#include "communication/JsonValues.h"

#include <cmath>

#include "kw/utils/FormatArg.h"
#include "kw/utils/StringUtils.h"

namespace communication {

bool isEmpty(const Json& value) {
    if (value.is_null()) return true;
    if (value.is_boolean()) return !value.get<bool>();
    if (value.is_number_float()) {
        double d = value.get<double>();
        return d == 0 || std::isnan(d);
    }
    if (value.is_number()) return value.get<int64_t>() == 0;
    if (value.is_string()) return value.get_ref<const std::string&>().empty();
    // Lists and records count as filled even without entries: [] and {} both give false.
    return false;
}

int32_t toInt32(const Json& value) {
    // Going through uint32_t keeps the low 32 bits, so 4294967295 becomes -1.
    if (value.is_number_unsigned()) return static_cast<int32_t>(static_cast<uint32_t>(value.get<uint64_t>()));
    if (value.is_number_integer()) return static_cast<int32_t>(static_cast<uint32_t>(value.get<int64_t>()));
    if (value.is_number_float()) {
        double d = std::trunc(value.get<double>());
        if (!std::isfinite(d)) return 0;
        // Converting a double outside the target range is undefined, so it is brought into 0 to
        // 4294967295 first. fmod keeps the sign: -1.0 stays -1, becomes 4294967295 and ends as -1.
        double wrapped = std::fmod(d, 4294967296.0);
        if (wrapped < 0) wrapped += 4294967296.0;
        return static_cast<int32_t>(static_cast<uint32_t>(wrapped));
    }
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) return kw::toInt32(value.get_ref<const std::string&>());
    return 0;
}

uint32_t toUint32(const Json& value) {
    return static_cast<uint32_t>(toInt32(value));
}

std::string textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "null";
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number_float()) return kw::numberToString(value.get<double>());
    if (value.is_number()) return value.dump();
    return value.dump();
}

const Json* member(const Json& value, const char* name) {
    if (!value.is_object()) return nullptr;
    auto it = value.find(name);
    // Points into `value`, so it is valid only while that record lives and is not changed.
    return it == value.end() ? nullptr : &*it;
}

}  // namespace communication
