#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

using namespace platform;

namespace {
// Glyphs made of plain pixel rectangles: A is 6×8 (advance 7, 2 below the line top), B is 4×12
// (1 in, advance 5), the space 2×1 clear (advance 3). Size 10, lines 12 apart.
struct TestFont {
    TestFont() {
        font = std::make_unique<BitmapFont>(nullptr, "rects", 10, 12);
        font->addChar('A', a.get(), 0, 2, 7);
        font->addChar('B', b.get(), 1, 0, 5);
        font->addChar(' ', space.get(), 0, 0, 3);
    }
    std::unique_ptr<Texture> a = Texture::fromBitmapData(BitmapData(6, 8, 0xffffffff));
    std::unique_ptr<Texture> b = Texture::fromBitmapData(BitmapData(4, 12, 0xffffffff));
    std::unique_ptr<Texture> space = Texture::fromBitmapData(BitmapData(2, 1, 0));
    std::unique_ptr<BitmapFont> font;
};

using Glyphs = std::vector<std::tuple<char, double, double>>;

struct LayoutCase {
    const char* text;
    double w, h;
    HAlign ha;
    VAlign va;
    bool autoScale;
    Glyphs expected;
    double scale;
};

Glyphs placed(const BitmapFont::Layout& l) {
    Glyphs out;
    for (auto& p : l.glyphs) out.emplace_back(static_cast<char>(p.glyph->id), p.x, p.y);
    return out;
}
}  // namespace

TEST(BitmapFontLayout, TableOfTextsBoxesAndAlignments) {
    TestFont f;
    const HAlign L = HAlign::Left, C = HAlign::Center, R = HAlign::Right;
    const VAlign T = VAlign::Top, M = VAlign::Center, B = VAlign::Bottom;
    const LayoutCase cases[] = {
        {"AB", 50, 20, L, T, false, {{'A', 0, 2}, {'B', 8, 0}}, 1},
        // The line's ink is 12 wide and the block 12 high.
        {"AB", 50, 20, C, M, false, {{'A', 19, 6}, {'B', 27, 4}}, 1},
        {"AB", 50, 20, R, B, false, {{'A', 38, 10}, {'B', 46, 8}}, 1},
        // A word that would pass the edge starts the next line; the space is dropped.
        {"AA AA", 20, 30, L, T, false, {{'A', 0, 2}, {'A', 7, 2}, {'A', 0, 14}, {'A', 7, 14}}, 1},
        {"AA AA", 40, 30, L, T, false, {{'A', 0, 2}, {'A', 7, 2}, {'A', 17, 2}, {'A', 24, 2}}, 1},
        // No glyph: skipped, no room taken.
        {"A?B", 50, 20, L, T, false, {{'A', 0, 2}, {'B', 8, 0}}, 1},
        {"A\nB", 50, 30, L, T, false, {{'A', 0, 2}, {'B', 1, 12}}, 1},
        // Too long for the box without auto-scale: cut between characters.
        {"AAAA", 20, 30, L, T, false, {{'A', 0, 2}, {'A', 7, 2}, {'A', 14, 2}, {'A', 0, 14}}, 1},
        // Lines below the box go, but the first always stays.
        {"A\nA\nA", 50, 13, L, T, false, {{'A', 0, 2}}, 1},
        {"A\nA", 50, 5, L, T, false, {{'A', 0, 2}}, 1},
        // Auto-scale: sizes 10, 9, 8 leave the 27-wide word too wide; 7 fits (box 28.6 units).
        {"AAAA", 20, 12, L, T, true, {{'A', 0, 1}, {'A', 5, 1}, {'A', 10, 1}, {'A', 15, 1}}, 0.7},
        // Auto-scale shrinks for height too: two lines need 24 units in a 12-high box.
        {"A\nA", 50, 12, L, T, true, {{'A', 0, 1}, {'A', 0, 7}}, 0.5},
        // Fits already: no shrinking.
        {"AB", 50, 20, L, T, true, {{'A', 0, 2}, {'B', 8, 0}}, 1},
    };
    for (const auto& c : cases) {
        auto layout = f.font->arrange(c.w, c.h, c.text, -1, c.ha, c.va, c.autoScale);
        EXPECT_EQ(placed(layout), c.expected) << '"' << c.text << "\" in " << c.w << "x" << c.h;
        EXPECT_NEAR(layout.scale, c.scale, 1e-9) << c.text;
    }
}

TEST(BitmapFontLayout, FillSpriteUsesTheFactoryAndTintsAndScales) {
    struct Counting : BitmapFont {
        using BitmapFont::BitmapFont;
        std::unique_ptr<Image> createGlyphImage(const BitmapChar& g) override {
            ++made;
            return BitmapFont::createGlyphImage(g);
        }
        int made = 0;
    };
    TestFont f;
    Counting font(nullptr, "counting", 10, 12);
    font.addChar('A', f.a.get(), 0, 2, 7);
    Sprite sprite;
    font.fillSprite(&sprite, 100, 24, "AA", 20, 0xff0000, HAlign::Left, VAlign::Top, false);
    ASSERT_EQ(sprite.numChildren(), 2);
    EXPECT_EQ(font.made, 2);
    auto* img = dynamic_cast<Image*>(sprite.getChildAt(1));
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->x(), 14);
    EXPECT_EQ(img->y(), 4);
    EXPECT_EQ(img->scaleX(), 2);
    EXPECT_EQ(img->color(), 0xff0000u);
    EXPECT_EQ(img->texture(), f.a.get());
}

TEST(BitmapFontLayout, RegistryAndTextField) {
    TestFont f;
    BitmapFont* font = BitmapFont::registerFont(std::move(f.font));
    EXPECT_EQ(BitmapFont::getFont("rects"), font);
    TextField tf(50, 20, "AB", "rects", 10, 0x00ff00);
    tf.setHAlign(HAlign::Left);
    tf.setVAlign(VAlign::Top);
    Rectangle tb = tf.textBounds();
    EXPECT_EQ(tb, (Rectangle{0, 0, 12, 12}));
    EXPECT_EQ(tf.width(), 50);
    tf.setWidth(80);
    EXPECT_EQ(tf.boxWidth(), 80);
    EXPECT_EQ(tf.scaleX(), 1);
    tf.setText("");
    EXPECT_TRUE(tf.textBounds().isEmpty());
    BitmapFont::unregisterFont("rects");
    EXPECT_EQ(BitmapFont::getFont("rects"), nullptr);
    tf.setText("AB");
    EXPECT_TRUE(tf.textBounds().isEmpty());  // no font, nothing drawn
}

TEST(BitmapFontLayout, Utf8Decoding) {
    EXPECT_EQ(BitmapFont::decodeUtf8("A\xc3\xa9\xe2\x82\xac"), (std::vector<int>{'A', 0xe9, 0x20ac}));
    EXPECT_EQ(BitmapFont::decodeUtf8("\xff"), (std::vector<int>{0xff}));
}
