#pragma once
#include "controller/ports/IConversionTracker.h"

namespace controller {

// The desktop has no native extensions: no context is ever made.
class DesktopConversionTracker : public IConversionTracker {
  public:
    bool createContext(const std::string& extensionId, StatusListener) override;
    void call(const std::string& function, const std::vector<std::string>& args) override;
};

}  // namespace controller
