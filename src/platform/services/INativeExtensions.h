#pragma once
#include <memory>
#include <string>

#include "platform/services/ExtensionContext.h"

namespace platform {

// The game's own native extensions by id ("com.nurwick.AdMob", "com.nurwick.OnlineMultiplayer").
class INativeExtensions {
  public:
    virtual ~INativeExtensions() = default;
    // Null when the extension is not there.
    virtual std::unique_ptr<ExtensionContext> createContext(const std::string& extensionId,
                                                            const std::string& contextType) = 0;
};

}  // namespace platform
