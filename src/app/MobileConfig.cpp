/*
 * Holds the one installed configuration and fills it from a source. The initInstance() overloads
 * build and read a new object before it replaces the old one, and instance() does so on first use.
 */
#include "app/MobileConfig.h"

#include "app/MobileFileConfigSource.h"
#include "kw/path/BasePath.h"
#include "kw/utils/NumberReader.h"

namespace app {

namespace {
std::unique_ptr<MobileConfig>& slot() {
    static std::unique_ptr<MobileConfig> s;
    return s;
}
bool& developerTools() {
    static bool on = false;
    return on;
}
}  // namespace

void MobileConfig::forceDeveloperTools(bool on) {
    developerTools() = on;
}

MobileConfig& MobileConfig::initInstance() {
    std::unique_ptr<MobileConfig> config(new MobileConfig());
    config->updateConfig();
    // Reached only after a successful read, so a throw leaves the slot as it was. Replacing
    // destroys the previous configuration, and references to it become invalid.
    slot() = std::move(config);
    return *slot();
}

MobileConfig& MobileConfig::initInstance(const kw::IConfigSource& source) {
    std::unique_ptr<MobileConfig> config(new MobileConfig());
    config->init(source);
    slot() = std::move(config);
    return *slot();
}

MobileConfig& MobileConfig::instance() {
    if (!slot()) return initInstance();
    return *slot();
}

bool MobileConfig::exists() {
    return slot() != nullptr;
}
void MobileConfig::resetForTests() {
    // The developer-tools flag is separate and survives this.
    slot().reset();
}

void MobileConfig::updateConfig() {
    if (inited()) throwConfigError("init() already called");
    // Kept as a member because readConfig() stores a plain pointer to the source, which
    // jsonConfig() reads later. A source given by a caller must likewise outlive the
    // configuration.
    _ownSource = std::make_unique<MobileFileConfigSource>();
    init(*_ownSource);
}

void MobileConfig::readConfig(const kw::IConfigSource& source) {
    _source = &source;
    _appId = source.getString("appId").value_or("");
    _version = readVersion(source.getString("version").value_or(""));
    _revision = source.getString("revision").value_or("");
    // The flag can only switch the panels on, and it is consulted just here: forcing it later does
    // not change a configuration already read.
    _showErrorsPanel = source.getBoolean("showErrorsPanel", false) || developerTools();
    _showAdminPanel = source.getBoolean("showAdminPanel", false) || developerTools();
    _multiplayer = source.getBoolean("multiplayer", false);
    _localesUrl = kw::BasePath::basePath();
}

nlohmann::json MobileConfig::jsonConfig() const {
    nlohmann::json out = nlohmann::json::object();
    if (!_source) return out;
    for (const auto& key : _source->getAllKeys()) {
        auto v = _source->getString(key, false);
        // A key without a text becomes JSON null instead of being left out.
        out[key] = v ? nlohmann::json(*v) : nlohmann::json();
    }
    return out;
}

int32_t MobileConfig::readVersion(const std::string& text) const {
    // The profile stamps this version into every save for good: a wrapped or partial read would stay.
    auto v = kw::NumberReader::whole(text, 0, INT32_MAX);
    // The range check comes before the cast, so 2147483648 is refused rather than wrapped to a
    // negative version.
    if (!v)
        throwConfigError(std::string("malformed whole number for key 'version' in config file '") +
                         MobileFileConfigSource::FILE_PATH + "', got: " + text);
    return static_cast<int32_t>(*v);
}

}  // namespace app
