#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// The script bridge of the web page that hosts the game. Values cross it as JSON; the page is outside
// the game's control, so whatever it passes in is untrusted.
class IPageBridge {
  public:
    // The page calls a callback with its arguments as a JSON list; the answer goes back to the page.
    using Callback = std::function<nlohmann::ordered_json(const nlohmann::ordered_json& arguments)>;

    virtual ~IPageBridge() = default;
    // False when the game runs outside a page (or the page has no script bridge).
    virtual bool available() const = 0;
    // Calls the page function of that dotted name ("kwJs.UI.switchToTab") with a JSON list of arguments.
    virtual nlohmann::ordered_json call(const std::string& function,
                                        const nlohmann::ordered_json& arguments) = 0;
    // Lets the page call `callback` under `name`.
    virtual void addCallback(const std::string& name, Callback callback) = 0;
    virtual void removeCallback(const std::string& name) = 0;
    // Scripts of this domain, and of no domain not allowed so, may call the callbacks.
    virtual void allowDomain(const std::string& domain) = 0;
    // Replaces the page in the top-level browser window.
    virtual void openInTopWindow(const std::string& url) = 0;
};

}  // namespace platform
