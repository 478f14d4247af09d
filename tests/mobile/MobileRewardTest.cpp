/*
 * Checks how a reward turns a JSON value into a whole amount, and which values it refuses. A plain
 * number or text is read directly, while a {min, max} range is drawn at random when the reward is
 * constructed. The tests replace the process-wide random source to make draws predictable, and
 * must restore it before they end.
 */
#include <gtest/gtest.h>

#include "kw/utils/Random.h"

#include "mobile/rewards/MobileReward.h"

using mobile::MobileReward;
using nlohmann::json;

namespace {
// Makes draws return r for as long as the object lives; the destructor brings back the default
// generator, even if the test returns early.
struct FixedRandom {
    explicit FixedRandom(double r) {
        kw::Random::setSource([r] { return r; });
    }
    ~FixedRandom() { kw::Random::setSource(nullptr); }
};
}  // namespace

TEST(MobileReward, ValuesItAcceptsAndHowTheyRead) {
    struct Case {
        const char* what;
        json value;
        int32_t reads;
    };
    const Case cases[] = {
        {"whole number", 5000, 5000},
        {"negative number", -10, -10},
        {"integral float", 7.0, 7},
        {"numeric text", "150", 150},
        {"text with blanks", " 42 ", 42},
        {"fractional text is truncated", "12.7", 12},
        {"text that is no number", "abc", 0},
        {"empty text", "", 0},
        {"equal range", json{{"min", 5}, {"max", 5}}, 5},
    };
    for (const auto& c : cases) {
        MobileReward r("gp", c.value);
        EXPECT_EQ(r.value(), c.reads) << c.what;
        EXPECT_EQ(r.type(), "gp") << c.what;
    }
}

TEST(MobileReward, WrongValuesAreRefused) {
    // 12.5 is refused although 7.0 and the text "12.7" are accepted. A range needs both ends as
    // numbers, and 3000000000 is above the 32-bit limit of 2147483647.
    const json bad[] = {12.5,
                        nullptr,
                        true,
                        json::array({1}),
                        json{{"min", 5}},
                        json{{"max", 5}},
                        json{{"min", "a"}, {"max", 9}},
                        3000000000LL};
    for (const auto& v : bad) {
        try {
            MobileReward r("gp", v);
            ADD_FAILURE() << "accepted " << v.dump();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "wrong type for value") << v.dump();
        }
    }
}

TEST(MobileReward, RangeDrawRoundsHalfUpWithEndsHalfAsLikely) {
    // {10, 20}: 10 + round(10 r); 10 and 20 each cover half the width of the values between.
    struct Case {
        double r;
        int32_t amount;
    };
    // For 0.0499 the offset 0.499 rounds to 0, giving 10; for 0.05 it is 0.5 and rounds up, giving
    // 11. Likewise 9.499 gives 19 and 9.5 gives 20.
    const Case cases[] = {{0.0, 10},    {0.0499, 10}, {0.05, 11},  {0.5, 15},
                          {0.9499, 19}, {0.95, 20},   {0.9999, 20}};
    for (const auto& c : cases) {
        FixedRandom fixed(c.r);
        EXPECT_EQ(MobileReward("pp", json{{"min", 10}, {"max", 20}}).value(), c.amount) << c.r;
    }
    // A fractional width is truncated first: {0, 2.9} is drawn as {0, 2}.
    FixedRandom fixed(0.99);
    // 0.99 * 2 = 1.98 rounds to 2; with the full width, 0.99 * 2.9 = 2.871 would round to 3.
    EXPECT_EQ(MobileReward("pp", json{{"min", 0}, {"max", 2.9}}).value(), 2);
}

TEST(MobileReward, RangeIsDrawnOnceAtConstruction) {
    double next = 0.1;
    int draws = 0;
    // The source refers to local variables, so it must be removed before this test returns.
    kw::Random::setSource([&] {
        ++draws;
        return next;
    });
    auto r = MobileReward::fromObject({{"type", "gp"}, {"value", {{"min", 100}, {"max", 200}}}});
    next = 0.9;
    // The draw at 0.1 gave 100 + 10 = 110. Drawing again in value() would give 190 now.
    EXPECT_EQ(r.value(), 110);
    EXPECT_EQ(r.value(), 110);
    EXPECT_EQ(draws, 1);
    kw::Random::setSource(nullptr);

    // The default generator stays within the range.
    for (int i = 0; i < 200; ++i) {
        int32_t v = MobileReward("gp", json{{"min", 10}, {"max", 20}}).value();
        EXPECT_GE(v, 10);
        EXPECT_LE(v, 20);
    }
}

TEST(MobileReward, FromObject) {
    auto r = MobileReward::fromObject({{"type", "pp"}, {"value", "25"}});
    EXPECT_EQ(r.type(), "pp");
    EXPECT_EQ(r.value(), 25);
    EXPECT_EQ(MobileReward::fromObject({{"type", "lives"}, {"value", 2}}).value(), 2);
    EXPECT_THROW(MobileReward::fromObject({{"type", "gp"}}), std::invalid_argument);
    EXPECT_THROW(MobileReward::fromObject(json::array()), std::invalid_argument);
}
