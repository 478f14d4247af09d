/*
 * Checks that reward records from the server become reward objects chosen by their type code, and
 * that virality records are read with the right arguments and channel. The reward tests go through
 * the shared GenericRewardFactory, which is reset after each of them because a test may register
 * further codes. The virality test uses no shared state and needs no fixture.
 */
#include <gtest/gtest.h>

#include "communication/ViralityInfo.h"
#include "communication/rewards/BoNumericReward.h"
#include "communication/rewards/GenericRewardFactory.h"
#include "communication/rewards/GpReward.h"
#include "communication/rewards/HpReward.h"
#include "communication/rewards/XpReward.h"

using communication::GenericRewardFactory;
using communication::Json;

namespace {

class Rewards : public ::testing::Test {
  protected:
    void TearDown() override { GenericRewardFactory::reset(); }
    GenericRewardFactory& factory() { return GenericRewardFactory::instance(); }
};

}  // namespace

// The code may be a number or a string, so 1 and "1" both give a gp reward. Amounts lose their
// fraction, 12.9 becoming 12, and unreadable or absent ones become 0. Equal min and max stand for
// one fixed amount. An unknown code, a record without a code or a list gives null, not an
// exception.
TEST_F(Rewards, RecordsBecomeTheRewardOfTheirTypeCode) {
    struct Case {
        const char* record;
        bool fromBo;
        const char* kind;  // "" for none
        int32_t value;
    } cases[] = {
        {R"({"type": 1, "value": 50})", false, "gp", 50},
        {R"({"type": 1, "params": {"min": 20, "max": 20}})", false, "gp", 20},
        {R"({"type": "1", "value": 3})", false, "gp", 3},
        {R"({"type": 9, "value": 12.9})", false, "xp", 12},
        {R"({"type": 0, "value": -4})", false, "hp", -4},
        {R"({"type": 1, "value": "abc"})", false, "gp", 0},
        {R"({"type": 1})", false, "gp", 0},
        {R"({"type": 7, "value": 1})", false, "", 0},
        {R"({"value": 1})", false, "", 0},
        {R"([1, 2])", false, "", 0},
        {R"({"type": 9, "value": 1})", true, "", 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.record);
        auto reward = factory().createReward(Json::parse(c.record), c.fromBo);
        // Null is tested first, since the casts would also fail on it and report "other".
        std::string kind = !reward                                                ? ""
                           : dynamic_cast<communication::GpReward*>(reward.get()) ? "gp"
                           : dynamic_cast<communication::XpReward*>(reward.get()) ? "xp"
                           : dynamic_cast<communication::HpReward*>(reward.get()) ? "hp"
                                                                                  : "other";
        EXPECT_EQ(kind, c.kind);
        // The cast gives null for a null reward, so rows without a reward skip the value check.
        if (auto* n = dynamic_cast<communication::NumericReward*>(reward.get())) {
            EXPECT_EQ(n->value, c.value);
        }
    }

    // With the second argument true, a range from 20 to 30 is kept as both limits. The table shows
    // that code 9 gives no reward in this mode.
    auto range =
        factory().createReward(Json::parse(R"({"type": 1, "params": {"min": 20, "max": 30}})"), true);
    auto* bo = dynamic_cast<communication::BoNumericReward*>(range.get());
    ASSERT_NE(bo, nullptr);
    EXPECT_EQ(bo->type, 1u);
    EXPECT_EQ(bo->min, 20u);
    EXPECT_EQ(bo->max, 30u);

    try {
        // The same range without that argument has no single amount to take, so creation throws.
        factory().createReward(Json::parse(R"({"type": 1, "params": {"min": 20, "max": 30}})"));
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NumericReward value undefined!");
    }
    try {
        // A taken code cannot be replaced; the message names the class that holds it.
        factory().registerReward<communication::XpReward>("1");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "reward of type 1 already defined as communication::GpReward");
    }
    // Code 7 gave null in the table above and yields a reward once it is registered, even for a
    // record without a value.
    factory().registerReward<communication::XpReward>("7");
    EXPECT_NE(factory().createReward(Json::parse(R"({"type": 7})")), nullptr);
}

// An empty parameter list is turned into an empty record, while a list with content such as [1]
// stays a list.
TEST(ViralityInfo, ChannelAndArguments) {
    auto published = communication::ViralityInfo::fromObject(
        Json::parse(R"({"method": "kwJs.Virality.invite", "params": [], "channel": "publish"})"));
    ASSERT_TRUE(published);
    EXPECT_EQ(published->method(), "kwJs.Virality.invite");
    EXPECT_EQ(published->args(), Json::object()) << "an empty list becomes an empty record";
    EXPECT_TRUE(published->isPublish());

    auto silent = communication::ViralityInfo::fromObject(Json::parse(R"({"method": "m", "params": [1]})"));
    ASSERT_TRUE(silent);
    EXPECT_FALSE(silent->isPublish()) << "a record without a channel has none";
    EXPECT_EQ(silent->args(), Json::parse("[1]"));
    // The default differs by route: the two-argument constructor means publish, but a record
    // without a channel does not.
    EXPECT_TRUE(communication::ViralityInfo("m", Json::object()).isPublish());
    // Null and plain text are not records, so the result is empty rather than an error.
    EXPECT_FALSE(communication::ViralityInfo::fromObject(Json()));
    EXPECT_FALSE(communication::ViralityInfo::fromObject(Json("text")));
}
