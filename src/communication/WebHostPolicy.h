#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class BuildSettings;
}

namespace communication {

// Where the web build may send its requests, and which page may call it. The hosting page's parameters
// name the gateway, error-log and canvas addresses; only those whose host is on the build's list are
// used, so the login token never goes anywhere else.
class WebHostPolicy {
  public:
    // `httpsOnly` false also admits plain http (the local server of the tests).
    WebHostPolicy(std::vector<std::string> allowedHosts, std::string pageDomain, bool httpsOnly = true);
    // The build settings' allowed hosts and page domain, https only.
    static WebHostPolicy fromBuildSettings(const platform::BuildSettings& settings);

    // An absolute https (or http) URL with a plain host on the list: no user part, no blanks, no
    // backslashes, no control characters.
    bool allows(std::string_view url) const;
    // The host of such a URL in lower case, empty when the URL has no plain host.
    static std::string hostOf(std::string_view url, std::string* scheme = nullptr);
    const std::string& pageDomain() const { return _pageDomain; }
    const std::vector<std::string>& allowedHosts() const { return _allowedHosts; }

  private:
    std::vector<std::string> _allowedHosts;
    std::string _pageDomain;
    bool _httpsOnly;
};

}  // namespace communication
