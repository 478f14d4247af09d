#pragma once
#include <functional>
#include <string>
#include <vector>

namespace controller {

// The native extension behind advert conversion tracking.
class IConversionTracker {
  public:
    using StatusListener = std::function<void(const std::string& code, const std::string& level)>;
    virtual ~IConversionTracker() = default;
    // Makes the extension's context; false when it cannot be made.
    virtual bool createContext(const std::string& extensionId, StatusListener onStatus) = 0;
    virtual void call(const std::string& function, const std::vector<std::string>& args) = 0;
};

}  // namespace controller
