#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// JSON that comes from outside the process: stored files, the configuration, the build settings,
// team payloads, the network. Reading never throws, and nesting deeper than MAX_DEPTH is refused
// like any unreadable text: the parser copes with any depth, but copying, comparing and writing a
// value recurse, so a deep file would crash every later save.
class JsonInput {
  public:
    static constexpr size_t MAX_DEPTH = 256;  // arrays and objects one inside another

    // Arrays and objects of the text nested more than `limit` deep (counted outside strings; the
    // text need not be valid JSON).
    static bool nestedDeeper(std::string_view text, size_t limit = MAX_DEPTH);
    // The same for a value already read, without recursing.
    template <class Json>
    requires nlohmann::detail::is_basic_json<Json>::value static bool nestedDeeper(const Json& value,
                                                                                   size_t limit = MAX_DEPTH);

    // The value of the text, or a discarded value when it is no JSON or nested too deep; *error
    // then says which.
    template <class Json = nlohmann::json>
    static Json parse(std::string_view text, std::string* error = nullptr);
};

template <class Json>
requires nlohmann::detail::is_basic_json<Json>::value bool JsonInput::nestedDeeper(const Json& value,
                                                                                   size_t limit) {
    if (!value.is_structured()) return false;
    std::vector<std::pair<const Json*, size_t>> todo{{&value, 1}};
    while (!todo.empty()) {
        auto [at, depth] = todo.back();
        todo.pop_back();
        if (depth > limit) return true;
        for (const auto& child : *at)
            if (child.is_structured()) todo.push_back({&child, depth + 1});
    }
    return false;
}

template <class Json>
Json JsonInput::parse(std::string_view text, std::string* error) {
    if (nestedDeeper(text)) {
        if (error) *error = "nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
        return Json(Json::value_t::discarded);
    }
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded() && error) *error = "not JSON";
    return value;
}

}  // namespace platform
