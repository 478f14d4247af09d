/*
 * Keeps the error texts in one table and looks them up by key. The table holds them untranslated;
 * getError() translates and fills them at each call, so nothing is fixed to the language in use
 * when the table was built.
 */
#include "kw/locales/Errors.h"

#include "kw/i18n/I18n.h"

namespace kw {

const std::map<std::string, std::string>& Errors::localesObj() {
    // Built on the first call and shared afterwards, so callers may keep the reference. Of two
    // entries with the same key, one would be dropped without notice. The placeholders follow the
    // order of the arguments: corruptedFileLogError takes the file, its size and the base error
    // type.
    static const std::map<std::string, std::string> table = {
        {"errorTitle", N_("Oops... something went wrong!")},
        {"defaultUserError", N_("Some glitch occurred with our servers")},
        {"jsonDecodeLogError", "JSON decode error : %1"},
        {"jsonDecodeUserError", N_("Some glitch occurred with our servers")},
        {"jsonLogError", "Wrong JSON format: missing "},
        {"jsonUserError", N_("failed to load map")},
        {"missingAssetLogError", "missing asset: %1"},
        {"missingAssetUserError", N_("failed to load map")},
        {"resourceLoadLogError", "Connection lost, failed to load resource: %1 Type: %2"},
        {"resourceLoadUserError", N_("Sorry, cannot reach our servers")},
        {"serverResponseUserError", N_("Sorry, there was a glitch on our servers")},
        {"fbjsbridgeUserError", N_("Sorry, click reload link below, or try to click play button")},
        {"fbjsbridgeLogError", "FBJSBridge connection failed"},
        {"corruptedFileLogError", "  %1 file is corrupted. File size : %2. Base error type: %3"},
        {"corruptedFileUserError", N_("Sorry, there was a glitch on our servers")},
        {"timeoutLogError", " %1"},
        {"timeoutUserError", N_("Sorry, our server response was too long, try to reload")},
        {"memoryLowLogError", "low memory (%1MB used), could not allocate %2"},
        {"memoryLowUserError", N_("Sorry, you are low on memory, try to close some tabs and reload")},
        {"expiredUserError", N_("Sorry, your facebook session has expired, try to reload")},
    };
    return table;
}

std::optional<std::string> Errors::getError(const std::string& key, const std::vector<FormatArg>& args) {
    const auto& table = localesObj();
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    // missingAssetLogError with the argument a.png gives "missing asset: a.png" when the catalogue
    // has no translation for it.
    return K_(it->second, FormatArg::list(args));
}

}  // namespace kw
