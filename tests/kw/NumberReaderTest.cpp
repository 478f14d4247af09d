/*
 * Fixes which texts and JSON values count as numbers and what a caller gets for the others. Text
 * is taken whole or refused; the whole and real forms add a range and can explain a refusal
 * through an optional fault string. The forms for object keys return a fallback instead and trace
 * a warning when a value is present but unusable.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "kw/utils/NumberReader.h"
#include "support/HeadlessApp.h"

using kw::NumberReader;
using nlohmann::json;

TEST(NumberReader, TextsAreReadWholeOrNotAtAll) {
    struct Case {
        const char* text;
        // An empty optional means "not a number", which keeps a refused text apart from a real 0.
        std::optional<double> value;
    };
    const std::vector<Case> cases = {
        {"12", 12},
        {"  12\t", 12},
        {"-3.5", -3.5},
        {"+4", 4},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {".5", 0.5},
        {"5.", 5},
        {"0", 0},
        {"-0", 0},
        {"  12abc", std::nullopt},
        {"12 3", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"0x7fffffff", std::nullopt},
        {"0x1p3", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {".", std::nullopt},
        {"--1", std::nullopt},
        {"- 1", std::nullopt},
        {"1,5", std::nullopt},
        {"\xef\xbc\x91", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberReader::parse(c.text), c.value) << '"' << c.text << '"';
    // Hexadecimal is read only when the flag is set, with either case of the prefix: 0x1F is 16 +
    // 15 = 31. The prefix alone is refused.
    EXPECT_EQ(NumberReader::parse("0x1F", true), 31);
    EXPECT_EQ(NumberReader::parse("0X7fffffff", true), 2147483647);
    EXPECT_EQ(NumberReader::parse("0x1G", true), std::nullopt);
    EXPECT_EQ(NumberReader::parse("0x", true), std::nullopt);
}

TEST(NumberReader, WholeNumbersStayInTheirRange) {
    struct Case {
        json value;
        // Fractions are cut toward zero: 3.9 gives 3, and "-0.5" gives 0, not -1.
        std::optional<int64_t> got;
        std::string fault;
    };
    // Both bounds are included, as the cases for -1 and 2147483647 show.
    const int64_t lo = -1, hi = INT32_MAX;
    const std::string range = "is out of range (-1 to 2147483647)";
    const std::vector<Case> cases = {
        {5, 5, ""},
        {"7", 7, ""},
        {3.9, 3, ""},
        {"-0.5", 0, ""},
        {-1, -1, ""},
        {2147483647, INT32_MAX, ""},
        {1e300, std::nullopt, range},
        {-1e300, std::nullopt, range},
        {99999999999, std::nullopt, range},
        {18446744073709551615ull, std::nullopt, range},
        {-5, std::nullopt, range},
        {"abc", std::nullopt, "is not a number"},
        {"  12abc", std::nullopt, "is not a number"},
        {true, std::nullopt, "is not a number"},
        {nullptr, std::nullopt, "is not a number"},
        {json::array({1}), std::nullopt, "is not a number"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so an accepted value must leave it empty and no earlier
        // message can be mistaken for its own.
        std::string fault;
        EXPECT_EQ(NumberReader::whole(c.value, lo, hi, &fault), c.got) << c.value.dump();
        EXPECT_EQ(fault, c.fault) << c.value.dump();
    }
    // Whole JSON numbers keep every digit.
    EXPECT_EQ(NumberReader::whole(json(9007199254740993ll), 0, INT64_MAX), 9007199254740993ll);
    EXPECT_EQ(NumberReader::whole(json(INT64_MIN), INT64_MIN, 0), INT64_MIN);
    // INT64_MAX is about 9.22e18, so 9.3e18 has to be refused before it is converted.
    EXPECT_EQ(NumberReader::whole(json(9.3e18), 0, INT64_MAX), std::nullopt) << "past int64, no cast";
    EXPECT_EQ(NumberReader::whole(std::string_view("0x10"), 0, 100, nullptr, true), 16);
}

TEST(NumberReader, RealsAreFiniteAndInRange) {
    std::string fault;
    EXPECT_EQ(NumberReader::real(json(0.25), 0, 1), 0.25);
    EXPECT_EQ(NumberReader::real(json("0.5"), 0, 1), 0.5);
    EXPECT_EQ(NumberReader::real(json(1.5), 0, 1, &fault), std::nullopt);
    EXPECT_EQ(fault, "is out of range (0 to 1)");
    // The text "nan" is refused as no number at all, not as a number outside the range.
    EXPECT_EQ(NumberReader::real(json("nan"), 0, 1, &fault), std::nullopt);
    EXPECT_EQ(fault, "is not a number");
}

TEST(NumberReader, KeysOfAnObjectFallBackWithAWarning) {
    // Must exist before the calls below, so that their warnings are captured.
    testsupport::TraceCapture trace;
    json o = {{"actions", 1e300}, {"count", "4"}, {"ratio", "x"}};
    EXPECT_EQ(NumberReader::wholeOr(o, "actions", 0, -1, INT32_MAX, "rating"), 0);
    EXPECT_EQ(NumberReader::wholeOr(o, "count", 0, 0, 10, "rating"), 4);
    // A missing key gives the fallback silently, and so does a value that is no object, as in the
    // last call.
    EXPECT_EQ(NumberReader::wholeOr(o, "absent", 9, 0, 10, "rating"), 9);
    EXPECT_EQ(NumberReader::realOr(o, "ratio", 0.5, 0, 1, "rating"), 0.5);
    EXPECT_EQ(NumberReader::wholeOr(json::array(), "count", 2, 0, 10, "rating"), 2);
    // Five calls leave two lines, in call order: only keys that are present with an unusable value
    // are traced, each with its reason and the fallback used.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{
                                 "rating: \"actions\" is out of range (-1 to 2147483647); 0 used",
                                 "rating: \"ratio\" is not a number; 0.5 used",
                             }));
}
