/*
 * Loads build-settings.json from the application folder into one shared object that hands out the
 * keys, links and host names it holds. The first call of instance() runs load(), which passes the
 * file's content to parse(), where text() looks up strings by dotted path. A string that is absent
 * or of another type becomes empty rather than an error, and problems() then names it in a
 * warning. When the application folder's revision changes, the file is read again into the same
 * object.
 */
#include "platform/services/BuildSettings.h"

#include <regex>

#include "platform/core/Debug.h"
#include "platform/core/JsonInput.h"
#include "platform/files/Files.h"

namespace platform {

namespace {
struct Loaded {
    std::unique_ptr<BuildSettings> settings;
    uint64_t appRevision = 0;  // of the application folder the file was read from
};
// The local static is built on the first call, so this works even while other statics are being
// set up.
Loaded& loaded() {
    static Loaded l;
    return l;
}

// Replaces the first {id} alone: "a/{id}/b" with "42" gives "a/42/b". A pattern without the mark
// comes back unchanged; the 4 is the mark's length.
std::string fill(const std::string& pattern, const std::string& id) {
    std::string out = pattern;
    auto at = out.find("{id}");
    if (at != std::string::npos) out.replace(at, 4, id);
    return out;
}
}  // namespace

const BuildSettings& BuildSettings::instance() {
    auto& [settings, appRevision] = loaded();
    // The null check is needed beside the revision, which starts at 0 and could equal the folder's
    // on the first call.
    if (!settings || appRevision != Files::applicationDirectoryRevision()) {
        std::string error;
        auto read = load(Files::applicationDirectory() / "build-settings.json", &error);
        if (!read) Debug::warn("Build settings: " + error);
        // Read again in place: references handed out before stay valid.
        if (!settings) settings.reset(new BuildSettings());
        *settings = read ? std::move(*read) : BuildSettings();
        // Kept after a failed read too, so a missing file is tried once for each revision and not
        // at each call.
        appRevision = Files::applicationDirectoryRevision();
        for (auto& p : settings->problems()) Debug::warn("Build settings: " + p);
    }
    return *settings;
}

// Destroys the shared object, so a reference taken from instance() must not be used after this.
// The stored revision stays, but the null pointer alone makes the next instance() read the file.
void BuildSettings::reset() {
    loaded().settings.reset();
}

// Gives nothing when the file cannot be read or is no JSON object. `error` may be null and is
// written only on failure.
std::optional<BuildSettings> BuildSettings::load(const std::filesystem::path& file, std::string* error) {
    auto bytes = Files::readText(file);
    if (!bytes) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    return parse(*bytes, error);
}

// Goes down one object per key: "store.iosAppId" looks up "store", sets start to 6, then looks up
// "iosAppId" and stops. A number at the end is not converted, so an id written without quotes
// reads as empty.
std::string BuildSettings::text(const nlohmann::json& root, const char* path) {
    const nlohmann::json* at = &root;
    std::string p = path;
    size_t start = 0;
    while (start <= p.size()) {
        size_t dot = p.find('.', start);
        std::string key = p.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Must come before the lookup: operator[] on a const JSON object has undefined behaviour
        // for an absent key.
        if (!at->is_object() || !at->contains(key)) return {};
        at = &(*at)[key];
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at->is_string() ? at->get<std::string>() : std::string();
}

std::optional<BuildSettings> BuildSettings::parse(const std::string& textIn, std::string* error) {
    std::string fault;
    auto root = JsonInput::parse(textIn, &fault);
    if (root.is_discarded() || !root.is_object()) {
        if (error) *error = root.is_discarded() ? "the file is " + fault : "the file is no JSON object";
        return std::nullopt;
    }
    BuildSettings s;
    s._conversionId = text(root, "advertConversion.id");
    s._conversionLabel = text(root, "advertConversion.label");
    s._androidAdverts = {text(root, "adverts.android.applicationId"),
                         text(root, "adverts.android.signature")};
    s._iosAdverts = {text(root, "adverts.ios.applicationId"), text(root, "adverts.ios.signature")};
    s._iosAnalyticsKey = text(root, "analytics.iosApiKey");
    s._androidAnalyticsKey = text(root, "analytics.androidApiKey");
    s._deviceIdSalt = text(root, "deviceIdSalt");
    s._iosAppId = text(root, "store.iosAppId");
    s._androidAppId = text(root, "store.androidApplicationId");
    s._iosAppPage = text(root, "store.iosAppPage");
    s._iosReviewPage = text(root, "store.iosReviewPage");
    s._androidDetails = text(root, "store.androidDetails");
    s._gamePage = text(root, "links.gamePage");
    s._androidDownload = text(root, "links.androidDownload");
    s._rendezvousAddress = text(root, "onlineRendezvous.address");
    s._rendezvousKey = text(root, "onlineRendezvous.developerKey");
    // text() returns only strings, so the list is walked here. Entries that are not strings are
    // skipped; if none remain, problems() reports the list as missing.
    if (auto web = root.find("webHost"); web != root.end() && web->is_object()) {
        if (auto hosts = web->find("allowedHosts"); hosts != web->end() && hosts->is_array())
            for (auto& h : *hosts)
                if (h.is_string()) s._webAllowedHosts.push_back(h.get<std::string>());
    }
    s._webPageDomain = text(root, "webHost.pageDomain");
    return s;
}

BuildSettings::AdvertKeys BuildSettings::advertKeys(const std::string& os) const {
    if (os == "android") return _androidAdverts;
    if (os == "ios") return _iosAdverts;
    return {};
}

std::string BuildSettings::analyticsApiKey(const std::string& os) const {
    if (os == "android") return _androidAnalyticsKey;
    if (os == "ios") return _iosAnalyticsKey;
    return {};
}

// An empty pattern gives an empty link, and an empty id just cuts {id} out.
std::string BuildSettings::iosAppPageLink() const {
    return fill(_iosAppPage, _iosAppId);
}
std::string BuildSettings::iosReviewPageLink() const {
    return fill(_iosReviewPage, _iosAppId);
}
std::string BuildSettings::androidStoreLink() const {
    return fill(_androidDetails, _androidAppId);
}

// Returns the faults found, host names first, then the table in order. Messages name the key and
// the expected form but never the value, so logging them shows nothing of what secrets() lists.
std::vector<std::string> BuildSettings::problems() const {
    struct Rule {
        const char* key;
        const std::string& value;
        const char* form;
        const char* what;
    } rules[] = {
        {"advertConversion.id", _conversionId, "[0-9]{10}", "10 digits"},
        {"advertConversion.label", _conversionLabel, "[A-Za-z0-9_-]{19}", "19 letters, digits, _ or -"},
        {"adverts.android.applicationId", _androidAdverts.applicationId, "[0-9a-fA-F]{24}",
         "24 hexadecimal digits"},
        {"adverts.android.signature", _androidAdverts.signature, "[0-9a-fA-F]{40}", "40 hexadecimal digits"},
        {"adverts.ios.applicationId", _iosAdverts.applicationId, "[0-9a-fA-F]{24}", "24 hexadecimal digits"},
        {"adverts.ios.signature", _iosAdverts.signature, "[0-9a-fA-F]{40}", "40 hexadecimal digits"},
        {"analytics.iosApiKey", _iosAnalyticsKey, "[A-Z0-9]{20}", "20 upper-case letters and digits"},
        {"analytics.androidApiKey", _androidAnalyticsKey, "[A-Z0-9]{20}", "20 upper-case letters and digits"},
        {"deviceIdSalt", _deviceIdSalt, ".+", "a text"},
        {"store.iosAppId", _iosAppId, "[0-9]+", "digits"},
        {"store.androidApplicationId", _androidAppId, "[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+",
         "a package id"},
        {"store.iosAppPage", _iosAppPage, ".*\\{id\\}.*", "a link with {id}"},
        {"store.iosReviewPage", _iosReviewPage, ".*\\{id\\}.*", "a link with {id}"},
        {"store.androidDetails", _androidDetails, ".*\\{id\\}.*", "a link with {id}"},
        {"links.gamePage", _gamePage, "https?://.+", "a web link"},
        {"links.androidDownload", _androidDownload, "https?://.+", "a web link"},
        {"onlineRendezvous.address", _rendezvousAddress, "[a-z]+://.+", "an address"},
        {"onlineRendezvous.developerKey", _rendezvousKey, "[0-9a-fA-F]{24}-[0-9a-fA-F]{12}",
         "24 hexadecimal digits, a dash, 12 hexadecimal digits"},
    };
    std::vector<std::string> out;
    // Lower case with at least one dot: "play.example" matches, "localhost" and "Play.example" do
    // not.
    static const char* HOST = "[a-z0-9]([a-z0-9-]*[a-z0-9])?(\\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)+";
    if (_webAllowedHosts.empty()) out.push_back("webHost.allowedHosts is missing");
    for (auto& h : _webAllowedHosts)
        if (!std::regex_match(h, std::regex(HOST)))
            out.push_back("webHost.allowedHosts holds a name that is no host");
    if (_webPageDomain.empty())
        out.push_back("webHost.pageDomain is missing");
    else if (!std::regex_match(_webPageDomain, std::regex(HOST)))
        out.push_back("webHost.pageDomain is not a host name");
    // An empty value is reported as missing before its form is tried. regex_match must cover the
    // whole value, so 11 digits fail the 10-digit rule.
    for (auto& r : rules) {
        if (r.value.empty())
            out.push_back(std::string(r.key) + " is missing");
        else if (!std::regex_match(r.value, std::regex(r.form)))
            out.push_back(std::string(r.key) + " is not " + r.what);
    }
    return out;
}

std::vector<std::string> BuildSettings::secrets() const {
    std::vector<std::string> all = {_conversionId,
                                    _conversionLabel,
                                    _androidAdverts.applicationId,
                                    _androidAdverts.signature,
                                    _iosAdverts.applicationId,
                                    _iosAdverts.signature,
                                    _iosAnalyticsKey,
                                    _androidAnalyticsKey,
                                    _deviceIdSalt,
                                    _rendezvousKey};
    // An empty string is found in any text, so one left in would make a search for these values
    // match everywhere.
    std::erase_if(all, [](const std::string& s) { return s.empty(); });
    return all;
}

}  // namespace platform
