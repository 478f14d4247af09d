#pragma once
#include <map>
#include <set>
#include <vector>

#include "platform/services/CallLog.h"
#include "platform/services/IPageBridge.h"

namespace platform {

class RecordingPageBridge : public IPageBridge {
  public:
    struct PageCall {
        std::string function;
        nlohmann::ordered_json arguments;
    };

    bool available() const override { return isAvailable; }
    nlohmann::ordered_json call(const std::string& function,
                                const nlohmann::ordered_json& arguments) override;
    void addCallback(const std::string& name, Callback callback) override;
    void removeCallback(const std::string& name) override;
    void allowDomain(const std::string& domain) override;
    void openInTopWindow(const std::string& url) override;

    // Driving the double: a script of `domain` calls the game's callback `name`. Like a browser, the
    // bridge refuses a domain that was not allowed, and a name that was never registered (both null).
    nlohmann::ordered_json pageCalls(const std::string& name, const nlohmann::ordered_json& arguments,
                                     const std::string& domain);
    bool hasCallback(const std::string& name) const { return callbacks.count(name) > 0; }

    bool isAvailable = true;
    nlohmann::ordered_json answer;  // what every page function returns
    CallLog log;
    std::vector<PageCall> calls;
    std::map<std::string, Callback> callbacks;
    std::set<std::string> allowedDomains;
    std::vector<std::string> opened;
};

}  // namespace platform
