/*
 * Reads the optional virality request and rewards out of an event's parameters once, in the
 * constructor, and keeps the parameters beside them. Listing, comparing and printing go through
 * the virtual fields(), so a kind that declares its fields there is covered by all three.
 */
#include "communication/servermessages/ServerEvent.h"

#include <stdexcept>

#include "communication/JsonValues.h"
#include "communication/rewards/GenericRewardFactory.h"

namespace communication {

ServerEvent::ServerEvent(std::string type, Json params)
    : platform::Event(std::move(type)), _params(std::move(params)) {
    const Json* virality = member(_params, ViralityInfo::FIELD_VIRALITY);
    if (virality && !isEmpty(*virality)) _virality = ViralityInfo::fromObject(*virality);
    const Json* rewards = member(_params, "rewards");
    if (rewards && !isEmpty(*rewards)) {
        // The list exists from here on, so rewards() is non-null even when the value is neither an
        // array nor an object and no reward is added.
        _rewards.emplace();
        if (rewards->is_array() || rewards->is_object())
            for (const auto& record : *rewards)
                _rewards->push_back(GenericRewardFactory::instance().rewardFromJsonObject(record));
    }
}

std::vector<std::string> ServerEvent::variables() const {
    std::vector<std::string> names;
    for (auto& [name, value] : fields()) names.push_back(name);
    return names;
}

bool ServerEvent::Equals(const kw::ITestable& other) const {
    const auto* event = dynamic_cast<const ServerEvent*>(&other);
    // Parameters, virality and rewards are not compared: two base events of one type are equal
    // whatever their parameters.
    return event && event->type() == type() && event->fields() == fields();
}

void ServerEvent::fromEventObject(const Json&) {
    throw std::logic_error("initializer must be implemented");
}

std::string ServerEvent::toString() const {
    std::string pairs;
    auto add = [&](const std::string& name, const Json& value) {
        if (!pairs.empty()) pairs += ", ";
        pairs += name + "=" + textOf(value);
    };
    for (auto& [name, value] : fields()) add(name, value);
    // Parameters follow the fields, so a name found in both is printed twice.
    if (_params.is_object())
        for (auto& [key, value] : _params.items()) add(key, value);
    return "ServerEvent:" + type() + "(" + pairs + ")";
}

}  // namespace communication
