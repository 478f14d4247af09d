/*
 * Checks that JSON input is refused when nested beyond a bound, both as text before it is parsed
 * and as a value already in memory. The text check counts open brackets outside strings and needs
 * no valid JSON, so parse can turn down hostile depth without building it. A failed parse gives a
 * discarded value and a reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/JsonInput.h"

using platform::JsonInput;

namespace {
// For example nested(2) gives [[1]], two levels around the inner text.
std::string nested(size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}
}  // namespace

TEST(JsonInput, RefusesNestingBeyondTheBound) {
    struct Case {
        std::string text;
        bool deeper;
    };
    // An object counts as one level like an array: around max - 1 arrays it reaches the bound
    // exactly, around max arrays it passes it by one.
    const size_t max = JsonInput::MAX_DEPTH;
    const std::vector<Case> cases = {
        {nested(max), false},
        {nested(max + 1), true},
        {"{\"a\":" + nested(max - 1) + "}", false},
        {"{\"a\":" + nested(max) + "}", true},
        {"[\"" + std::string(1000, '[') + "\"]", false},      // brackets inside a text do not count
        {"[\"\\\"" + std::string(1000, '{') + "\"]", false},  // nor after an escaped quote
        {nested(max) + nested(max), false},                   // siblings, not nesting
        {std::string(70000, '['), true},                      // no valid JSON needed to refuse it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonInput::nestedDeeper(c.text), c.deeper) << c.text.substr(0, 40);
        std::string error;
        auto v = JsonInput::parse(c.text, &error);
        if (c.deeper) {
            EXPECT_TRUE(v.is_discarded());
            EXPECT_EQ(error, "nested deeper than 256 levels");
        }
        // Text can be shallow and still invalid, such as two arrays in a row; then there is no
        // value to measure.
        if (!v.is_discarded()) {
            EXPECT_EQ(JsonInput::nestedDeeper(v), c.deeper);
        }
    }
}

TEST(JsonInput, ValuesAreMeasuredWithoutRecursing) {
    // Built in memory, as a value copied from another document would be.
    nlohmann::json deep = 1;
    // Each pass moves the value into a new array; copying it would walk through the whole depth
    // built so far.
    for (int i = 0; i < 70000; ++i) deep = nlohmann::json::array({std::move(deep)});
    EXPECT_TRUE(JsonInput::nestedDeeper(deep));
    EXPECT_FALSE(JsonInput::nestedDeeper(nlohmann::json::parse(nested(200))));
    EXPECT_FALSE(JsonInput::nestedDeeper(nlohmann::json(3)));
    // The bound can be given: three levels exceed 2.
    EXPECT_TRUE(JsonInput::nestedDeeper(nlohmann::ordered_json::parse(nested(3)), 2));
}

TEST(JsonInput, TextThatIsNoJsonIsDiscarded) {
    std::string error;
    EXPECT_TRUE(JsonInput::parse("{\"a\": ", &error).is_discarded());
    EXPECT_EQ(error, "not JSON");
    // Emptied so that the last check proves a successful parse leaves no message.
    error.clear();
    EXPECT_EQ(JsonInput::parse("{\"a\": [1, {\"b\": null}]}", &error)["a"][0], 1);
    EXPECT_EQ(error, "");
}
