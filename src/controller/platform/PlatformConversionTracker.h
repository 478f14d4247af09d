#pragma once
#include <memory>

#include "controller/ports/IConversionTracker.h"
#include "platform/services/ExtensionContext.h"

namespace controller {

// The conversion-tracking port over the platform's native extensions; it owns the one context.
class PlatformConversionTracker : public IConversionTracker {
  public:
    ~PlatformConversionTracker() override;
    bool createContext(const std::string& extensionId, StatusListener onStatus) override;
    void call(const std::string& function, const std::vector<std::string>& args) override;

  private:
    void drop();
    std::unique_ptr<platform::ExtensionContext> _context;
};

}  // namespace controller
