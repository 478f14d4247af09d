/*
 * Builds a virality request from a server record, turning method and channel into text whatever
 * kind of value they hold.
 */
#include "communication/ViralityInfo.h"

#include "communication/JsonValues.h"

namespace communication {

ViralityInfo::ViralityInfo(std::string method, Json args, std::string channel)
    : _method(std::move(method)), _args(std::move(args)), _channel(std::move(channel)) {
    // Only an empty list is replaced; null and filled lists stay as given.
    if (_args.is_array() && _args.empty()) _args = Json::object();
}

std::optional<ViralityInfo> ViralityInfo::fromObject(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    const Json* method = member(record, FIELD_METHOD);
    const Json* params = member(record, FIELD_PARAMS);
    const Json* channel = member(record, FIELD_CHANNEL);
    // A missing or null method gives an empty text, and missing params give null. The channel is
    // passed even when empty, which keeps the constructor's default from applying.
    return ViralityInfo(method && !method->is_null() ? textOf(*method) : "", params ? *params : Json(),
                        channel && !channel->is_null() ? textOf(*channel) : "");
}

}  // namespace communication
