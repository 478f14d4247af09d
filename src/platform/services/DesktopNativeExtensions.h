#pragma once
#include "platform/services/INativeExtensions.h"

namespace platform {

// No native side ships with the desktop build: no context can be made.
class DesktopNativeExtensions : public INativeExtensions {
  public:
    std::unique_ptr<ExtensionContext> createContext(const std::string& extensionId,
                                                    const std::string& contextType) override;
};

}  // namespace platform
