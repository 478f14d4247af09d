#include <gtest/gtest.h>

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
