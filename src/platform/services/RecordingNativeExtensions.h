#pragma once
#include <functional>
#include <map>
#include <set>

#include "platform/services/CallLog.h"
#include "platform/services/INativeExtensions.h"

namespace platform {

// Test double: extensions the test makes available answer calls through its handler; every call is
// recorded ("call com.nurwick.AdMob initAdMob [\"1\",\"2\",\"0\"]").
class RecordingNativeExtensions : public INativeExtensions {
  public:
    using Handler =
        std::function<nlohmann::json(const std::string& function, const std::vector<nlohmann::json>& args)>;

    ~RecordingNativeExtensions() override;
    std::unique_ptr<ExtensionContext> createContext(const std::string& extensionId,
                                                    const std::string& contextType) override;

    void makeAvailable(const std::string& extensionId, Handler handler = {});
    // Raises "status" on every live context of the extension.
    void emitStatus(const std::string& extensionId, const std::string& code, const std::string& level);
    size_t liveContexts() const { return _contexts.size(); }

    CallLog calls;

  private:
    class Context;
    std::map<std::string, Handler> _available;
    std::set<Context*> _contexts;
};

}  // namespace platform
