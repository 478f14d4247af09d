#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace platform {

// The data of "status".
struct ExtensionStatus {
    std::string code;
    std::string level;
};

// A context of a native extension: calls into its native side by function name, and its status events.
class ExtensionContext : public EventDispatcher {
  public:
    static constexpr const char* STATUS = "status";

    ExtensionContext(std::string extensionId, std::string contextType)
        : _extensionId(std::move(extensionId)), _contextType(std::move(contextType)) {}

    const std::string& extensionId() const { return _extensionId; }
    const std::string& contextType() const { return _contextType; }
    // The native function's answer; throws std::runtime_error when the call fails.
    virtual nlohmann::json call(const std::string& function, const std::vector<nlohmann::json>& args) = 0;
    virtual void dispose() = 0;

  private:
    std::string _extensionId, _contextType;
};

}  // namespace platform
