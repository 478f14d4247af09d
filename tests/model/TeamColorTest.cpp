/*
 * Pins the arithmetic of a colour held as three multipliers and three offsets, where a channel is
 * 255 * multiplier + offset, clamped to 0..255. The tests go from that derivation to the distance
 * check, the conversion from a packed colour, the saved form and the recolouring of a single
 * pixel. They are plain tests without a fixture, so they share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/TeamColor.h"
#include "model/UserTeamData.h"

using model::TeamColor;

// In the third case red is 255 - 21 = 234, green is -510 and clamps to 0, and blue is 296 and
// clamps to 255.
TEST(TeamColor, DerivedChannelsClampAndPack) {
    struct Case {
        TeamColor c;
        int r, g, b;
    } cases[] = {
        {model::UserTeamData::initialHomeShirt(), 81, 124, 255},
        {model::UserTeamData::initialAwayShirt(), 255, 255, 255},
        {TeamColor(1, -1, 1, -21, -255, 41), 234, 0, 255},
        {TeamColor(0, 0, 0, 0, 0, 0), 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.c.red(), c.r);
        EXPECT_EQ(c.c.green(), c.g);
        EXPECT_EQ(c.c.blue(), c.b);
        EXPECT_EQ(c.c.valueOf(), static_cast<uint32_t>(c.r * 65536 + c.g * 256 + c.b));
    }
}

TEST(TeamColor, SameIsAColourDistanceBelow320) {
    TeamColor home = model::UserTeamData::initialHomeShirt();
    EXPECT_TRUE(home.same(model::UserTeamData::initialAwayShirt()));  // 174 + 131 + 0
    EXPECT_FALSE(home.same(TeamColor(0, 0, 0, 0, 0, 0)));             // 460
    EXPECT_TRUE(home.same(home));
    EXPECT_FALSE(home.exactlySame(TeamColor(0.32, 0.49, 1, 0, 0, 62)));
}

// Offsets are the packed channel less 127: 0xFF gives 128, 0x99 gives 26 and 0x00 gives -127, with
// multipliers of 1.
TEST(TeamColor, GetSpecificTurnsMidGreyIntoThePackedColour) {
    const char* needs[] = {"redM", "greenM", "blueM", "redO", "greenO", "blueO"};
    double expected[] = {1, 1, 1, 128, 26, -127};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(TeamColor::getSpecific(0xFF9900, needs[i]), expected[i]) << needs[i];
    // Names match whatever their case, and an unknown one gives 0.
    EXPECT_EQ(TeamColor::getSpecific(0xFF9900, "REDO"), 128);
    EXPECT_EQ(TeamColor::getSpecific(0xFF9900, "alpha"), 0);
    TeamColor c = TeamColor::fromPacked(0xFF9900);
    EXPECT_EQ(c.red(), 255);
    EXPECT_EQ(c.green(), 255);
    EXPECT_EQ(c.blue(), 128);
    // Mid-grey art comes out exactly as the packed colour.
    EXPECT_EQ(c.transformColor(0x7F7F7F), 0xFF9900u);
    EXPECT_EQ(TeamColor::fromPacked(0x97CD00).transformColor(0x7F7F7F), 0x97CD00u);
}

TEST(TeamColor, SavedFormRoundTripsAndMissingKeysAreNotNumbers) {
    TeamColor c(1, 0.65, 0.47, 63, -65, -33);
    auto o = c.toObject();
    EXPECT_EQ(o.dump(), R"({"rm":1.0,"gm":0.65,"bm":0.47,"ro":63.0,"go":-65.0,"bo":-33.0})");
    EXPECT_TRUE(TeamColor::fromObject(nlohmann::json(o)).exactlySame(c));
    // An absent key reads as NaN, not 0, so it can be told from a saved zero.
    TeamColor partial = TeamColor::fromObject(nlohmann::json{{"rm", 1}});
    EXPECT_EQ(partial.redM, 1);
    EXPECT_TRUE(std::isnan(partial.blueO));
}

// Red is 16 - 200 here. It has to be clamped before packing, or its sign bits would spoil the
// other channels.
TEST(TeamColor, TransformColorNeverCarriesANegativeChannel) {
    TeamColor c(1, 1, 1, -200, 0, 0);
    EXPECT_EQ(c.transformColor(0x10FF20), 0x00FF20u);
    EXPECT_EQ(TeamColor(1, 1, 1, 0, 0, 300).transformColor(0x000000), 0x0000FFu);
    auto t = c.toColorTransform();
    EXPECT_EQ(t.redOffset, -200);
    EXPECT_EQ(t.alphaMultiplier, 1);
    EXPECT_EQ(t.alphaOffset, 0);
}
