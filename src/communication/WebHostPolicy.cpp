/*
 * Decides whether a URL may be used by extracting its host and looking that up in a fixed list.
 * hostOf answers with an empty text for every form it does not accept, and allows takes that as a
 * refusal. Hosts must match whole, so a subdomain needs an entry of its own.
 */
#include "communication/WebHostPolicy.h"

#include <algorithm>
#include <cctype>

#include "platform/services/BuildSettings.h"

namespace communication {

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, hence the cast to unsigned char.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

WebHostPolicy::WebHostPolicy(std::vector<std::string> allowedHosts, std::string pageDomain, bool httpsOnly)
    : _pageDomain(std::move(pageDomain)), _httpsOnly(httpsOnly) {
    // hostOf returns lower case, so an entry kept in mixed case would never match.
    for (auto& h : allowedHosts) _allowedHosts.push_back(lower(h));
}

WebHostPolicy WebHostPolicy::fromBuildSettings(const platform::BuildSettings& settings) {
    return WebHostPolicy(settings.webAllowedHosts(), settings.webPageDomain(), true);
}

std::string WebHostPolicy::hostOf(std::string_view url, std::string* scheme) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '\\') return {};
    size_t colon = url.find("://");
    if (colon == std::string_view::npos) return {};
    std::string s = lower(url.substr(0, colon));
    if (s != "https" && s != "http") return {};
    std::string_view rest = url.substr(colon + 3);
    // The authority ends at the first slash, question mark or hash, or at the end of the URL.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // With an '@' the host would follow a user part; a '[' opens an IPv6 literal. Neither is a
    // plain host.
    if (authority.empty() || authority.find('@') != std::string_view::npos || authority.front() == '[')
        return {};
    std::string_view host = authority;
    // A port must be one to five digits and is then dropped: "Host:8443" is compared as "host".
    if (size_t port = authority.rfind(':'); port != std::string_view::npos) {
        std::string_view digits = authority.substr(port + 1);
        if (digits.empty() || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            }))
            return {};
        host = authority.substr(0, port);
    }
    if (host.empty()) return {};
    // Written only on success; a refused URL leaves the caller's text untouched.
    if (scheme) *scheme = s;
    return lower(host);
}

bool WebHostPolicy::allows(std::string_view url) const {
    std::string scheme;
    std::string host = hostOf(url, &scheme);
    if (host.empty() || (_httpsOnly && scheme != "https")) return false;
    return std::find(_allowedHosts.begin(), _allowedHosts.end(), host) != _allowedHosts.end();
}

}  // namespace communication
