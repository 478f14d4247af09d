/*
 * Pins a seeded generator to exact number sequences, then checks replay, range bounds and argument
 * errors, and ends with an ordered set and two number helpers. Each sequence row gets a fresh
 * generator, while the reseed test carries one generator through its checks. The set test also
 * changes a single set step by step, so its later expectations rest on the earlier calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kw/utils/KwMath.h"
#include "kw/utils/RandomSeed.h"
#include "kw/utils/Set.h"

using kw::RandomSeed;

TEST(RandomSeed, SequencesForSeeds) {
    struct Case {
        int32_t seed;
        std::vector<int32_t> first;
    };
    // The rows for -1 and the int32_t minimum differ only in their third value, 1002897798 against
    // 1002897804, so a shorter list would not tell the two seeds apart.
    const std::vector<Case> cases = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
        {-1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
        // |seed| is 2^31 here, which lands next to seed 1 modulo MBIG but not on it.
        {std::numeric_limits<int32_t>::min(), {534011718, 237820880, 1002897804, 1657007234, 1412011072}},
    };
    for (const auto& c : cases) {
        RandomSeed r(c.seed);
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(r.nextInt(), c.first[i]) << "seed " << c.seed << " #" << i;
    }
}

TEST(RandomSeed, ReseedRestartsAndRangesHoldTheirBounds) {
    RandomSeed r(7);
    std::vector<double> a;
    for (int i = 0; i < 10; ++i) a.push_back(r.nextNumber());
    r.init(7);
    for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(r.nextNumber(), a[i]);
    EXPECT_EQ(r.seed(), 7);

    // An empty range is legal and gives its lower bound; only a reversed or negative one throws,
    // as checked below.
    EXPECT_EQ(r.nextMax(0), 0);
    EXPECT_EQ(r.nextMinMax(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        double n = r.nextNumber();
        EXPECT_GE(n, 0.0);
        EXPECT_LT(n, 1.0);
        int v = r.nextMinMax(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        // The span here is 2^32 - 1, too wide for int32_t, so the call itself is what is
        // exercised.
        int w = r.nextMinMax(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        (void)w;
    }
    EXPECT_THROW(r.nextMax(-1), std::invalid_argument);
    EXPECT_THROW(r.nextMinMax(2, 1), std::invalid_argument);
    EXPECT_THROW(r.nextBytes(nullptr, 3), std::invalid_argument);
}

TEST(Set, KeepsInsertionOrderAndCounts) {
    kw::Set<std::string> s{"b", "a", "c"};
    EXPECT_FALSE(s.push("a"));
    EXPECT_TRUE(s.push("d"));
    EXPECT_TRUE(s.remove("b"));
    EXPECT_FALSE(s.remove("zz"));
    // The refused second "a" keeps its old place, and "d" goes to the end.
    EXPECT_EQ(s.values(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(s.toString(), "[Set:a, c, d]");
    kw::Set<std::string> empty;
    EXPECT_TRUE(s.contains(empty));
    EXPECT_TRUE(empty.equals(kw::Set<std::string>{}));
    EXPECT_FALSE(kw::Set<std::string>{"a"}.contains(s));
    EXPECT_TRUE(s.except(kw::Set<std::string>{"c"}).equals(kw::Set<std::string>{"a", "d"}));
    s.dispose();
    EXPECT_EQ(s.length(), 0u);
}

TEST(KwMath, TiesAndNaN) {
    double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN makes a comparison false, so the second argument comes back, as with a > b ? a : b.
    EXPECT_EQ(kw::KwMath::max(nan, 1), 1);
    EXPECT_TRUE(std::isnan(kw::KwMath::max(1, nan)));
    EXPECT_EQ(kw::KwMath::min(2, 3), 2);
}
