#include <gtest/gtest.h>

#include "platform/stage/NativeStage.h"
#include "platform/vector/VTextField.h"
#include "view/GlyphDrawer.h"
#include "view/ViewFixture.h"

namespace {
class GlyphDrawing : public viewtest::ViewLogicApp {};

std::unique_ptr<platform::VTextField> field(const std::string& font, double size) {
    auto tf = std::make_unique<platform::VTextField>();
    platform::TextFormat f;
    f.font = font;
    f.size = size;
    f.color = 0xffffff;
    tf->setDefaultTextFormat(f);
    tf->setAutoSize(platform::VTextField::AutoSize::Left);
    return tf;
}

// The ink of a character drawn with room to spare on both sides.
platform::PixelRect freeInk(const std::string& font, double size, char c) {
    auto tf = field(font, size);
    tf->setText(std::string("   ") + c + "   ");
    platform::BitmapData scratch(400, 200);
    tf->drawInto(scratch, platform::Matrix::translation(40, 40));
    return scratch.opaqueBounds();
}
}  // namespace

TEST_F(GlyphDrawing, LettersThatReachPastTheirFieldKeepAllTheirInk) {
    // Open Sans's "J" and "j" hang left of their pen position, further than the field's gutter.
    for (double size : {26.0, 48.0})
        for (char c : {'J', 'j', 'A', 'f'}) {
            SCOPED_TRACE(std::string(1, c) + " at " + std::to_string(static_cast<int>(size)) + " px");
            auto tf = field("Open Sans", size);
            view::GlyphDrawer drawer(*tf);
            auto prepared = drawer.prepare({c}, [](int) { return true; });
            ASSERT_EQ(prepared.glyphs.size(), 1u);
            const auto& g = prepared.glyphs[0];
            platform::PixelRect want = freeInk("Open Sans", size, c);
            EXPECT_EQ(g.pixels.width(), want.width);
            EXPECT_EQ(g.pixels.height(), want.height);
            EXPECT_EQ(g.advance, want.width);
        }
}

// A stage that draws no pixels (simulated matches) still measures every letter, from its layout
// box, close to what its ink measures; and no art is drawn at all.
TEST_F(GlyphDrawing, WithoutPixelsLettersKeepTheirMeasuresAndNothingIsDrawn) {
    for (char c : {'A', 'j', 'W', 'i'}) {
        SCOPED_TRACE(std::string(1, c));
        auto measure = [&](bool pixels) {
            platform::NativeStage::instance().setRasterizes(pixels);
            auto tf = field("Open Sans", 26);
            view::GlyphDrawer drawer(*tf);
            auto prepared = drawer.prepare({c}, [](int) { return true; });
            EXPECT_EQ(prepared.glyphs.size(), 1u);
            return prepared;
        };
        auto inked = measure(true);
        auto boxed = measure(false);
        platform::NativeStage::instance().setRasterizes(true);
        ASSERT_EQ(boxed.glyphs.size(), 1u);
        EXPECT_EQ(boxed.metrics.lineHeight, inked.metrics.lineHeight);
        EXPECT_EQ(boxed.metrics.widest, inked.metrics.widest);
        EXPECT_NEAR(boxed.glyphs[0].advance, inked.glyphs[0].advance, 6);
        EXPECT_GT(boxed.glyphs[0].pixels.height(), 0);
        EXPECT_TRUE(boxed.glyphs[0].pixels.opaqueBounds().width == 0) << "no ink";
    }
    auto shape = viewtest::box(0, 0, 10, 10);
    platform::BitmapData target(16, 16);
    platform::NativeStage::instance().setRasterizes(false);
    shape->drawInto(target, platform::Matrix());
    EXPECT_EQ(target.opaqueBounds().width, 0);
    platform::NativeStage::instance().setRasterizes(true);
    shape->drawInto(target, platform::Matrix());
    EXPECT_EQ(target.opaqueBounds().width, 10);
}

// A glowing style's letters follow each other by their own ink, not by the glow's box: a name tag
// with a 6 px glow read "G o r v i n". The glyph keeps all of the glow's pixels.
TEST_F(GlyphDrawing, AGlowingLetterAdvancesByItsOwnInk) {
    for (char c : {'G', 'o', 'i'}) {
        SCOPED_TRACE(std::string(1, c));
        auto plain = field("Dosis", 26);
        auto glowing = field("Dosis", 26);
        glowing->setFilters({platform::Filter::glow(0x1b1b3a, 6, 2)});
        view::GlyphDrawer plainDrawer(*plain), glowDrawer(*glowing);
        auto p = plainDrawer.prepare({c}, [](int) { return true; });
        auto g = glowDrawer.prepare({c}, [](int) { return true; });
        ASSERT_EQ(p.glyphs.size(), 1u);
        ASSERT_EQ(g.glyphs.size(), 1u);
        EXPECT_EQ(g.glyphs[0].advance, p.glyphs[0].advance);
        EXPECT_EQ(g.glyphs[0].advance, freeInk("Dosis", 26, c).width);
        EXPECT_GE(g.glyphs[0].pixels.width(), p.glyphs[0].pixels.width() + 6) << "the glow is kept";
    }
}
