/*
 * Checks that PlayerSkinner, working through a VectorSkinClip, colours the intended parts of a
 * vector figure. The symbol is rendered to a bitmap before and after tinting, then compared at one
 * point on the shirt and pixel by pixel over the whole image. The plain rendering has to be taken
 * first, as the tint changes the clip itself. A separate test covers the conversion of colour
 * transforms.
 */
#include <gtest/gtest.h>

#include "controller/PlayerSkinner.h"
#include "controller/VectorSkinClip.h"
#include "platform/image/BitmapData.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "support/HeadlessApp.h"

namespace {

class VectorSkin : public testsupport::SourceArtApp {
  protected:
    // The figure drawn twice its size around (100, 100).
    static platform::BitmapData draw(const platform::VClip& clip) {
        platform::BitmapData out(200, 200);
        clip.drawInto(out, platform::Matrix::translation(100, 100) * platform::Matrix::scaling(2, 2));
        return out;
    }
    // `x`, `y` in the figure's own units.
    static uint32_t colourAt(const platform::VClip& clip, double x, double y) {
        auto out = draw(clip);
        // Point (15, -1) is read at pixel (130, 98). Alpha is divided out and then masked off, so
        // the result compares directly with an RGB constant.
        return platform::BitmapData::unpremultiply(out.pixel(int(100 + 2 * x), int(100 + 2 * y))) & 0xffffff;
    }
};

bool near(uint32_t got, uint32_t want, int tolerance = 2) {
    // Each of the three colour bytes is compared on its own, so a difference in one channel cannot
    // be offset by another.
    for (int s = 0; s < 24; s += 8)
        if (std::abs(int((got >> s) & 0xff) - int((want >> s) & 0xff)) > tolerance) return false;
    return true;
}

}  // namespace

TEST_F(VectorSkin, TheSkinnerTintsTheKitOfThePlayerSymbolOnEveryFrame) {
    auto clip = platform::SymbolLibrary::createAs<platform::VClip>("PlayerSkin");
    ASSERT_NE(clip, nullptr);
    ASSERT_GT(clip->totalFrames(), 1);
    // The shirt's chest is grey as drawn.
    EXPECT_TRUE(near(colourAt(*clip, 15, -1), 0x808080)) << std::hex << colourAt(*clip, 15, -1);
    const auto plain = draw(*clip);

    controller::VectorSkinClip skin(*clip);
    for (const char* part : {"_shirt", "_short", "_body", "_head"}) EXPECT_TRUE(skin.hasPart(part)) << part;
    EXPECT_FALSE(skin.hasPart("_cape"));
    auto red = controller::PlayerSkinner::createCT(1.5, 0.2, 0.25, 40, 0, 0);
    auto blue = controller::PlayerSkinner::createCT(0.2, 0.4, 1.5, 0, 0, 50);
    controller::PlayerSkinner::setSkinColor(skin, red, blue, controller::PlayerSkinner::BLACK_BODY);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(clip->scaleY(), 0.5);
    EXPECT_FALSE(clip->findByName("_head")->visible()) << "the head is left to the match";

    // 0x80 × 1.5 + 40, × 0.2, × 0.25
    EXPECT_TRUE(near(colourAt(*clip, 15, -1), 0xe81a20)) << std::hex << colourAt(*clip, 15, -1);
    // Every pixel that changed went from grey kit to red or blue, or from skin to the dark body:
    // 0xf2 × 0.65 + 38, 0xc8 × 0.65 + 2, 0xa0 × 0.65 − 17.
    const auto tinted = draw(*clip);
    int shirt = 0, shorts = 0, body = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            uint32_t a = platform::BitmapData::unpremultiply(plain.pixel(x, y)) & 0xffffff;
            uint32_t b = platform::BitmapData::unpremultiply(tinted.pixel(x, y)) & 0xffffff;
            // Only pixels opaque in both renderings count; partly covered edge pixels are left
            // out.
            if ((plain.pixel(x, y) >> 24) != 0xff || (tinted.pixel(x, y) >> 24) != 0xff) continue;
            if (a == 0x808080 && near(b, 0xe81a20)) ++shirt;
            // Blue on the same grey 128: × 0.2 is about 26 (0x1a), × 0.4 about 51 (0x33), × 1.5 +
            // 50 is 242 (0xf2).
            if (a == 0x808080 && near(b, 0x1a33f2)) ++shorts;
            if (a == 0xf2c8a0 && near(b, 0xc38457)) ++body;
        }
    // Lower bounds rather than exact counts: each tint must reach a real area, whatever the
    // precise rasterisation.
    EXPECT_GT(shirt, 400);
    EXPECT_GT(shorts, 40);
    EXPECT_GT(body, 10);

    // The skinner is not run again here, so the colour must survive the frame change by itself.
    clip->gotoAndStopNested(2);
    EXPECT_TRUE(near(colourAt(*clip, 15, -1), 0xe81a20)) << "one part across frames keeps its tint";
}

TEST(VectorSkinClip, ColourTransformsCarryOverUnchanged) {
    // All eight values differ, so two fields swapped in the conversion would fail the comparison.
    model::ColorTransform t{0.5, 0.6, 0.7, 0.8, 10, -20, 30, 5};
    auto p = controller::VectorSkinClip::toPlatform(t);
    EXPECT_EQ(p, (platform::ColorTransform{0.5, 0.6, 0.7, 0.8, 10, -20, 30, 5}));
}
