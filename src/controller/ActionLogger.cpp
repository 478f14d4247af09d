/*
 * Holds the one logger and the path of an event: logEvent merges the context into the parameters,
 * then send traces the event and passes it to the internalLogEvent hook. The default hooks add no
 * context, hide no parameter and send nothing, so a subclass supplies all of that. build() must
 * come before instance(), and resetInstance() makes room for another build().
 */
#include "controller/ActionLogger.h"

#include <stdexcept>

#include "platform/core/Debug.h"

namespace controller {

namespace {
std::unique_ptr<ActionLogger>& current() {
    static std::unique_ptr<ActionLogger> logger;
    return logger;
}
}  // namespace

void ActionLogger::build(std::unique_ptr<ActionLogger> inst) {
    if (current()) throw std::logic_error("singleton cannot be initialized twice");
    current() = std::move(inst);
}

ActionLogger& ActionLogger::instance() {
    if (!current()) throw std::logic_error("singleton not initialized, call ActionLogger::build");
    return *current();
}

bool ActionLogger::exists() {
    return current() != nullptr;
}

void ActionLogger::resetInstance() {
    current().reset();
}

nlohmann::json ActionLogger::logEvent(const std::string& event, nlohmann::json params) {
    if (params.is_null()) params = nlohmann::json::object();
    if (!params.is_object()) throw std::invalid_argument("event parameters must be an object");
    nlohmann::json ctx = context();
    // The context wins over the caller: {"level": 1} with a context of {"level": 2} is sent as
    // level 2.
    for (auto& [name, value] : ctx.items()) params[name] = value;
    return send(event, std::move(params));
}

nlohmann::json ActionLogger::send(const std::string& event, nlohmann::json params) {
    // Masking is done on a copy, so the hook and the caller still get the real values.
    nlohmann::json shown = params;
    if (platform::Debug::isReleaseBuild() && shown.is_object())
        for (auto& [name, value] : shown.items())
            if (isSecretParam(name)) value = "<hidden>";
    platform::Debug::trace("analytics event " + event + " " + shown.dump());
    internalLogEvent(event, params);
    return params;
}

void ActionLogger::internalLogEvent(const std::string&, const nlohmann::json&) {}

nlohmann::json ActionLogger::context() {
    return nlohmann::json::object();
}

bool ActionLogger::isSecretParam(const std::string&) const {
    return false;
}

}  // namespace controller
