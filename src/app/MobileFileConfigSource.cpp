/*
 * Loads one JSON object at construction and answers typed lookups from it. Both constructors go
 * through parse(), which throws unless the text is an object, so the lookups can count on _object
 * being one. getString() turns a value into text, and the boolean, unsigned, JSON and id readers
 * work on that text, which is why a value may be written bare or quoted. Failures come out as
 * kw::ConfigError naming the key or the file.
 */
#include "app/MobileFileConfigSource.h"

#include <cctype>
#include <regex>

#include "kw/config/ConfigError.h"
#include "kw/utils/NumberReader.h"
#include "kw/utils/StringUtils.h"
#include "platform/core/JsonInput.h"
#include "platform/files/Files.h"

namespace app {

MobileFileConfigSource::MobileFileConfigSource() {
    auto file = platform::Files::applicationDirectory() / FILE_PATH;
    auto text = platform::Files::readText(file);
    if (!text) throw kw::ConfigError(std::string("cannot read config file '") + file.string() + "'");
    parse(*text);
}

MobileFileConfigSource::MobileFileConfigSource(FromText, const std::string& text) {
    parse(text);
}

MobileFileConfigSource MobileFileConfigSource::fromText(const std::string& text) {
    return MobileFileConfigSource(FromText{}, text);
}

// Fills _object as its last step, so text that fails a check leaves nothing behind. The depth is
// measured on the raw text, before the parser sees it.
void MobileFileConfigSource::parse(const std::string& text) {
    if (platform::JsonInput::nestedDeeper(text))
        throw kw::ConfigError(std::string("config file '") + FILE_PATH + "' is nested deeper than " +
                              std::to_string(platform::JsonInput::MAX_DEPTH) + " levels");
    // With exceptions switched off, a syntax error comes back as a discarded value and is turned
    // into a ConfigError just below.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded())
        throw kw::ConfigError(std::string("syntax error in config file '") + FILE_PATH + "'");
    if (!parsed.is_object())
        throw kw::ConfigError(std::string("config file '") + FILE_PATH + "' does not hold a JSON object");
    _object = std::move(parsed);
}

// A missing key throws when mandatory, but a key that holds null gives nullopt either way; callers
// choose their own default for it.
std::optional<std::string> MobileFileConfigSource::getString(const std::string& name, bool mandatory) const {
    auto it = _object.find(name);
    if (it == _object.end()) {
        if (!mandatory) return std::nullopt;
        throw kw::ConfigError("missing key '" + name + "' in config file '" + FILE_PATH + "'");
    }
    const auto& v = *it;
    if (v.is_null()) return std::nullopt;
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    // Unsigned first: every unsigned value is an "integer" too, and above 2^63 it would read negative.
    if (v.is_number_unsigned()) return std::to_string(v.get<uint64_t>());
    // Reached by negative numbers such as -5, since the parser stores whole numbers without a
    // minus sign as unsigned.
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    if (v.is_number_float()) return kw::numberToString(v.get<double>());
    // Arrays and objects become compact JSON text, which getJsonObject() parses again.
    return v.dump();
}

// Null, empty text and "undefined" read as false even for a mandatory key. Other unknown words,
// "yes" for one, throw when mandatory and read as false when not.
bool MobileFileConfigSource::getBoolean(const std::string& name, bool mandatory) const {
    auto raw = getString(name, mandatory);
    if (!raw) return false;
    std::string s = kw::trim(*raw);
    if (s == "undefined" || s == "false" || s == "0" || s.empty()) return false;
    if (s == "true" || s == "1") return true;
    if (!mandatory) return false;
    throw kw::ConfigError("malformed boolean in config file '" + name + "', got: " + s);
}

uint32_t MobileFileConfigSource::getUnsigned(const std::string& name) const {
    std::string s = getString(name).value_or("");
    std::string fault;
    auto value = kw::NumberReader::whole(s, 0, UINT32_MAX, &fault, true);
    if (value) return static_cast<uint32_t>(*value);
    // Decides the wording alone: text that is no number at all is malformed, while a number that
    // whole() refused is reported as not an unsigned int.
    if (!kw::NumberReader::parse(s, true))
        throw kw::ConfigError("malformed unsigned int in config file '" + name + "', got: " + s);
    throw kw::ConfigError("expected *unsigned* int in config file '" + name + "', got: " + s);
}

// Takes both a nested value and a string holding JSON text: {"a":1} and "{\"a\":1}" give the same
// result. A null value becomes the text "null" and so a JSON null.
nlohmann::json MobileFileConfigSource::getJsonObject(const std::string& name) const {
    std::string s = getString(name).value_or("null");
    if (platform::JsonInput::nestedDeeper(s))
        throw kw::ConfigError("malformed JSON in config file '" + name + "'. Details:nested deeper than " +
                              std::to_string(platform::JsonInput::MAX_DEPTH) + " levels");
    try {
        return nlohmann::json::parse(s);
    } catch (const nlohmann::json::exception& e) {
        throw kw::ConfigError("malformed JSON in config file '" + name + "'. Details:" + e.what());
    }
}

std::vector<std::string> MobileFileConfigSource::getFacebookIds(const std::string& name) const {
    std::string s = getString(name).value_or("");
    static const std::regex separator(", *");
    static const std::regex id("[0-9]{1,20}");
    std::vector<std::string> out;
    // Index -1 makes the iterator yield the text between separators: "12, 34,,56" gives "12",
    // "34", "" and "56", and the empty piece is skipped. The iterator points into s, so s must
    // outlive the loop.
    for (std::sregex_token_iterator it(s.begin(), s.end(), separator, -1), end; it != end; ++it) {
        std::string piece = *it;
        if (piece.empty()) continue;
        if (!std::regex_search(piece, id))
            throw kw::ConfigError("malformed facebook id: '" + piece + "' in file config " + name);
        out.push_back(piece);
    }
    return out;
}

std::vector<std::string> MobileFileConfigSource::getAllKeys() const {
    std::vector<std::string> keys;
    // The JSON object keeps its keys sorted, so they come out in that order and not in the file's.
    for (auto it = _object.begin(); it != _object.end(); ++it) keys.push_back(it.key());
    return keys;
}

}  // namespace app
