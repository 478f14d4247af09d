#pragma once
#include "platform/services/IPageBridge.h"

namespace platform {

// The desktop build runs in no page: the bridge is unavailable and every use leaves a trace line.
class DesktopPageBridge : public IPageBridge {
  public:
    bool available() const override { return false; }
    nlohmann::ordered_json call(const std::string& function,
                                const nlohmann::ordered_json& arguments) override;
    void addCallback(const std::string& name, Callback callback) override;
    void removeCallback(const std::string&) override {}
    void allowDomain(const std::string& domain) override;
    void openInTopWindow(const std::string& url) override;
};

}  // namespace platform
