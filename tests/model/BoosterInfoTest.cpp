/*
 * Checks the defaults of a booster descriptor and its trip through the written form and back.
 * Reading back yields nothing when the type or target is unusable, and falls back to defaults for
 * other fields.
 */
#include <gtest/gtest.h>

#include "model/booster/BoosterInfo.h"

using model::BoosterInfo;

TEST(BoosterInfo, ANewDescriptorHasTheDefaultTokenAndNothingElse) {
    BoosterInfo coin(BoosterInfo::TYPE_COIN, "CoinBooster");
    EXPECT_EQ(coin.type, 2);
    EXPECT_EQ(coin.target, "CoinBooster");
    EXPECT_EQ(coin.width, 50);
    EXPECT_EQ(coin.height, 50);
    EXPECT_EQ(coin.timeout, 20000);
    EXPECT_TRUE(coin.asset.empty());
    EXPECT_FALSE(coin.context.has_value());
    EXPECT_TRUE(coin.name.empty());
    EXPECT_TRUE(coin.description.empty());
    EXPECT_EQ(coin.price, 0);
    EXPECT_EQ(coin.currency, BoosterInfo::CURRENCY_COINS);
}

TEST(BoosterInfo, ReadBackFromItsWrittenFormWithoutItsContext) {
    int bar = 0;
    BoosterInfo stamina(BoosterInfo::TYPE_STAMINA, "StaminaBooster");
    stamina.asset = "speedBooster";
    stamina.timeout = 12000;
    stamina.price = 30;
    stamina.currency = BoosterInfo::CURRENCY_CASH;
    // The context holds a pointer that has meaning just while the program runs, so it is left out
    // of the written form; the original keeps it.
    stamina.context = &bar;
    auto back = BoosterInfo::fromObject(stamina.toObject());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toObject(), stamina.toObject());
    EXPECT_FALSE(back->context.has_value());
    EXPECT_EQ(std::any_cast<int*>(stamina.context), &bar);

    // Type and target are needed; other values of the wrong kind keep their defaults.
    EXPECT_FALSE(BoosterInfo::fromObject({{"type", 1}}));
    EXPECT_FALSE(BoosterInfo::fromObject({{"type", 1.5}, {"target", "GiantBooster"}}));
    // 4294967296 is 2^32, which would become 0 if cut to 32 bits; it is refused instead of
    // wrapped.
    EXPECT_FALSE(BoosterInfo::fromObject({{"type", 4294967296LL}, {"target", "GiantBooster"}}));
    EXPECT_FALSE(BoosterInfo::fromObject(nlohmann::json::array()));
    auto odd = BoosterInfo::fromObject(
        {{"type", 1}, {"target", "GiantBooster"}, {"width", "wide"}, {"timeout", 1e12}});
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->width, 50);
    EXPECT_EQ(odd->timeout, 20000);
}
