/*
 * Checks the text helpers through tables of input and expected output: placeholder formatting,
 * trimming, digit grouping, integer parsing, durations and nested dumps. Most cases are
 * independent calls. The custom formatting arguments are the exception: once built they are shared
 * and join later calls, so the test that installs them also removes them.
 */
#include <gtest/gtest.h>

#include <climits>

#include "kw/config/AbstractkwprintfCustomArgs.h"
#include "kw/utils/DateHelpers.h"
#include "kw/utils/Kwprintf.h"
#include "kw/utils/ObjToString.h"
#include "kw/utils/StringUtils.h"
#include "support/HeadlessApp.h"

using kw::FormatArg;
using kw::kwprintf;

TEST(Kwprintf, PlaceholderTable) {
    auto priced = FormatArg::named({{"price", 10}, {"unit", "coins"}});
    struct Case {
        std::string format;
        std::vector<FormatArg> values;
        std::string expected;
    };
    // With no values at all the format comes back untouched, but once there is one value, a
    // placeholder beyond the list reads null. A list passed as the single value is spread over the
    // positions, and %0 yields nothing.
    const std::vector<Case> cases = {
        {"win by %1 goal%2", {3, "s"}, "win by 3 goals"},
        {"win by %1 goal%2", {1, ""}, "win by 1 goal"},
        {"%{price} %{unit}", {priced}, "10 coins"},
        {"%1 / %2", {7}, "7 / null"},
        {"Level %1", {}, "Level %1"},
        {"%1 / %2", {FormatArg::list({3, 8})}, "3 / 8"},
        {"%0%1", {"a"}, "a"},
        // Two digits at most: %123 is value 12 then "3".
        {"%123", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, "twelve"}, "twelve3"},
        // A null keeps the indices of the values after it.
        {"%1,%2,%3", {"a", nullptr, "c"}, "a,null,c"},
        {"%1 %2 %3", {2.5, true, -4}, "2.5 true -4"},
        {"%1", {0.1 + 0.2}, "0.30000000000000004"},
        // Reals that hold whole numbers or small fractions read plain, never with an exponent.
        {"%1 gold won !", {100000.0}, "100000 gold won !"},
        {"%1", {2000000.0}, "2000000"},
        {"%1", {0.0001}, "0.0001"},
        // Named first: a named value holding %1 is filled by the positional values in its turn.
        {"%{a} %1", {FormatArg::named({{"a", "<%1>"}}), "x"}, "<x> x"},
        // The first set of names replaces every named placeholder; a missing name reads null.
        {"%{price} %{tax}", {priced, FormatArg::named({{"tax", 2}})}, "10 null"},
        {"no placeholders", {1, 2}, "no placeholders"},
        {"%{price}", {}, "%{price}"},
    };
    // Capturing starts before the loop because the row asking for "tax" is the one that writes the
    // trace.
    testsupport::TraceCapture trace;
    for (const auto& c : cases) EXPECT_EQ(kw::kwprintfArgs(c.format, c.values), c.expected) << c.format;
    EXPECT_TRUE(trace.contains("COULDN'T FIND tax in")) << "a missing name is traced";
    EXPECT_EQ(kwprintf("%1-%2", "a", 2u), "a-2");
}

namespace {
struct Currency : kw::AbstractkwprintfCustomArgs {
    // Passing false lets the constructor finish; the default used by Locked makes it throw.
    Currency() : AbstractkwprintfCustomArgs(false) { _locales = FormatArg::named({{"cur", "EUR"}}); }
};
struct Locked : kw::AbstractkwprintfCustomArgs {
    Locked() : AbstractkwprintfCustomArgs() {}
};
}  // namespace

TEST(Kwprintf, CustomArgumentsJoinEveryCall) {
    EXPECT_THROW(Locked(), std::logic_error);
    kw::AbstractkwprintfCustomArgs::build(std::make_unique<Currency>());
    // One set of custom arguments can be installed at a time, and a second build throws instead of
    // replacing the first.
    EXPECT_THROW(kw::AbstractkwprintfCustomArgs::build(std::make_unique<Currency>()), std::logic_error);
    EXPECT_EQ(kwprintf("%1 %{cur}", 5), "5 EUR");
    // Without this reset "cur" would go on being filled in later calls; after it, the named
    // placeholder is left as written.
    kw::AbstractkwprintfCustomArgs::resetForTests();
    EXPECT_EQ(kwprintf("%1 %{cur}", 5), "5 %{cur}");
}

TEST(TextHelpers, TrimAndGroupedNumbers) {
    // Spaces and tabs are trimmed, while newlines and no-break spaces are kept. In "a \n" the
    // newline is the last character, so it also shields the space before it.
    const std::vector<std::pair<std::string, std::string>> trims = {
        {"  a b  ", "a b"},
        {"\t a b \t", "a b"},
        {"a \n", "a \n"},
        {"\n a", "\n a"},
        {"", ""},
        {" \t ", ""},
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
    };
    for (auto& [in, out] : trims) EXPECT_EQ(kw::trim(in), out) << "[" << in << "]";

    // INT_MIN is the edge case: its magnitude, 2147483648, does not fit in int32_t, so negating it
    // before grouping would overflow.
    const std::vector<std::pair<int32_t, std::string>> numbers = {
        {0, "0"},
        {999, "999"},
        {1000, "1 000"},
        {1234567, "1 234 567"},
        {-999, "-999"},
        {-1234, "-1 234"},
        {2147483647, "2 147 483 647"},
        {INT_MIN, "-2 147 483 648"},
        {100000, "100 000"},
    };
    for (auto& [n, text] : numbers) EXPECT_EQ(kw::addCommaToNum(n), text) << n;

    // The whole text has to be a number, so "12abc" gives 0 and not 12. Fractions are cut toward
    // zero, and large values wrap modulo 2^32: 4294967297 is 2^32 + 1 and gives 1.
    const std::vector<std::pair<std::string, int32_t>> ints = {
        {"3", 3},     {" 3 ", 3}, {"3.9", 3},   {"-3.9", -3},      {"abc", 0},
        {"12abc", 0}, {"", 0},    {"0x10", 16}, {"4294967297", 1}, {"1e3", 1000},
    };
    for (auto& [s, v] : ints) EXPECT_EQ(kw::toInt32(s), v) << s;
}

TEST(DateHelpers, DurationTable) {
    struct Case {
        int32_t ts;
        std::string unit0, unit1, unit2;
    };
    // The display unit sets the shortest form, and larger parts appear once they are needed: 65000
    // reads "1 : 05" even in seconds. Partial seconds are dropped, so 65999 reads the same. Whole
    // days are dropped too: 90061000 is a day plus 1 : 01 : 01.
    const std::vector<Case> cases = {
        {0, "00", "0 : 00", "0 : 0 : 00"},
        {5000, "05", "0 : 05", "0 : 0 : 05"},
        {65000, "1 : 05", "1 : 05", "0 : 1 : 05"},
        {600000, "10 : 00", "10 : 00", "0 : 10 : 00"},
        {3605000, "1 : 00 : 05", "1 : 00 : 05", "1 : 00 : 05"},
        {3661000, "1 : 01 : 01", "1 : 01 : 01", "1 : 01 : 01"},
        {86400000, "00", "0 : 00", "0 : 0 : 00"},
        {65999, "1 : 05", "1 : 05", "0 : 1 : 05"},
        {90061000, "1 : 01 : 01", "1 : 01 : 01", "1 : 01 : 01"},
        {120000, "2 : 00", "2 : 00", "0 : 2 : 00"},
    };
    using D = kw::DateHelpers;
    for (const auto& c : cases) {
        EXPECT_EQ(D::timestampToString(c.ts, 1000, D::SECS_UNIT_DISPLAY), c.unit0) << c.ts;
        EXPECT_EQ(D::timestampToString(c.ts, 1000, D::MIN_UNIT_DISPLAY), c.unit1) << c.ts;
        EXPECT_EQ(D::timestampToString(c.ts, 1000, D::HOUR_UNIT_DISPLAY), c.unit2) << c.ts;
    }
    // The second argument is the number of ticks in a second: 65 ticks are under one second at
    // 1000, but 65 seconds at 1.
    EXPECT_EQ(D::timestampToString(65), "00") << "milliseconds by default";
    EXPECT_EQ(D::timestampToString(65, 1), "1 : 05");
}

TEST(ObjToString, NestedDump) {
    auto v = FormatArg::named({{"a", 1}, {"b", FormatArg::list({"x"})}});
    // The label heads only the outermost line; nested entries are labelled by key or index and
    // indented four more spaces per level.
    EXPECT_EQ(kw::objToString(v, "v "), ">>v [object Object]\n    >>a :1\n    >>b :Array\n        >>0 :x\n");
}
