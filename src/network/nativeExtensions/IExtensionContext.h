#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace network {

// The native side of a runtime extension: named functions and status reports (a code and a level).
class IExtensionContext {
  public:
    using Value =
        std::variant<std::monostate, int, std::string, std::vector<uint8_t>, std::vector<std::string>>;
    using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;

    virtual ~IExtensionContext() = default;
    virtual Value call(const std::string& function, const std::vector<Value>& arguments) = 0;
    virtual void setStatusHandler(StatusHandler handler) = 0;
};

}  // namespace network
