/*
 * Checks how text fields turn into sprites made of one image per glyph, drawn from bitmap fonts
 * shared by style. A field built from a styled VTextField adds its charset to the font named by
 * the style's signature, and new glyphs show only after TextureCache::flushAtlas(). flattenText()
 * then puts a reusable sprite in the field's place, while flattenCopy() returns a separate one.
 * Fonts are held globally, so the tests also clear them and check what the prebuilt atlas still
 * supplies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/vector/VTextField.h"
#include "support/HeadlessApp.h"
#include "view/CachedBitmapFont.h"
#include "view/CachedTextField.h"
#include "view/FontSig.h"
#include "view/StaticAtlas.h"
#include "view/TextureCache.h"
#include "view/ViewFixture.h"

using view::CachedTextField;
using view::FontSig;
using view::TextureCache;

namespace {
class CachedTextFields : public viewtest::ViewLogicApp {};

// Builds the template a field copies its look from. Only size, colour and spacing vary, so two
// calls with equal arguments give the same font signature and share one font.
std::unique_ptr<platform::VTextField> style(double size = 24, uint32_t color = 0xffffff, double spacing = 0) {
    auto tf = std::make_unique<platform::VTextField>();
    platform::TextFormat f;
    f.font = "Dosis";
    f.size = size;
    f.color = color;
    f.letterSpacing = spacing;
    tf->setDefaultTextFormat(f);
    tf->setWidth(200);
    tf->setHeight(40);
    tf->setText("X");
    return tf;
}

// Returns the glyph images in child order, which is the order of the text. The pointers still
// belong to the sprite.
std::vector<platform::Image*> glyphs(platform::Sprite* s) {
    std::vector<platform::Image*> out;
    for (const auto& c : s->children())
        if (auto* i = dynamic_cast<platform::Image*>(c.get())) out.push_back(i);
    return out;
}

// Unites the glyphs' bounds in the sprite's own space, so the result measures the visible letters
// and not the field's box.
platform::Rectangle inkOf(platform::Sprite* s) {
    platform::Rectangle r;
    for (auto* i : glyphs(s)) r = r.united(i->getBounds(s));
    return r;
}
}  // namespace

TEST_F(CachedTextFields, SignaturesNameFontSizeColourAndFilters) {
    auto tf = style(24, 0xffffff);
    // Black adds no digits after its "#", because colours are written in hex without leading
    // zeros: 0x000000 gives "B#", and 0x00ff00 below gives "FF00". Filters follow in the order
    // they were set.
    tf->setFilters({platform::Filter::glow(0x000000)});
    EXPECT_EQ(FontSig::signatureOf(*tf), "Dosi24#FFFFFF_B#");
    auto green = style(12.5, 0x00ff00);
    green->setFilters({platform::Filter::dropShadow(0x1b1b3a), platform::Filter::glow(0xff)});
    EXPECT_EQ(FontSig::signatureOf(*green), "Dosi12.5#FF00_D#1B1B3A_B#FF");
}

TEST_F(CachedTextFields, ANewStyleIsNamedInTheDeveloperTraceNotOnStandardOutput) {
    auto base = style(24, 0xffffff);
    testsupport::TraceCapture trace;
    ::testing::internal::CaptureStdout();
    // Both fields share a style but ask for different characters. The second one extends the
    // existing font, so it must not be traced as new.
    CachedTextField field(*base, "01", 100, 40, "");
    CachedTextField again(*base, "2", 100, 40, "");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(trace.contains("font Dosi24#FFFFFF: new font"));
    EXPECT_EQ(std::count_if(trace.lines().begin(), trace.lines().end(),
                            [](const std::string& l) { return l.rfind("font ", 0) == 0; }),
              1)
        << "once a style";
}

TEST_F(CachedTextFields, GlyphsShowFromTheUploadOnAndMissingCharactersTakeNoRoom) {
    auto base = style();
    CachedTextField field(*base, "0123456789", 200, 40, "");
    field.setHAlign(platform::HAlign::Left);
    auto* early = field.flattenText("12:30");
    // Flattening before the upload still returns a sprite, only without images. The same sprite is
    // filled by the next call after the flush.
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(glyphs(early).empty()) << "nothing is bound before the page is uploaded";
    TextureCache::flushAtlas();
    auto* sprite = field.flattenText("12:30");
    EXPECT_EQ(sprite, early);
    auto g = glyphs(sprite);
    ASSERT_EQ(g.size(), 4u) << "the colon is skipped";
    for (size_t i = 1; i < g.size(); ++i) {
        EXPECT_GT(g[i]->x(), g[i - 1]->x());
        // The digits 2 and 3 stand on either side of the missing colon; a reserved gap would push
        // their distance over this limit.
        EXPECT_LE(g[i]->x() - g[i - 1]->x(), 20) << "no gap for the colon";
        EXPECT_EQ(g[i]->smoothing(), platform::TextureSmoothing::None);
    }
    EXPECT_NEAR(inkOf(sprite).x, 0, 1);
    EXPECT_EQ(field.textBounds(), sprite->getBounds(sprite));
}

TEST_F(CachedTextFields, AlignmentAndShrinkToFit) {
    auto base = style();
    // The charset has capitals only, which the lower-case check at the end depends on, and it
    // includes the space needed by the long caption.
    CachedTextField field(*base, " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 200, 40, "");
    TextureCache::flushAtlas();
    for (auto align : {platform::HAlign::Left, platform::HAlign::Center, platform::HAlign::Right}) {
        field.setHAlign(align);
        auto ink = inkOf(field.flattenText("10"));
        ASSERT_GT(ink.width, 10);
        // The expected left edge follows from the 200 px box: ink 20 px wide would start at 0, 90
        // or 180 for left, centre and right.
        double want = align == platform::HAlign::Left    ? 0
                      : align == platform::HAlign::Right ? 200 - ink.width
                                                         : (200 - ink.width) / 2;
        EXPECT_NEAR(ink.left(), want, 1.5) << static_cast<int>(align);
    }
    field.setHAlign(platform::HAlign::Left);
    auto* shrunk = field.flattenText("A VERY LONG CAPTION INDEED", true);
    auto g = glyphs(shrunk);
    ASSERT_FALSE(g.empty());
    EXPECT_LT(g[0]->scaleX(), 1);
    EXPECT_LE(inkOf(shrunk).right(), 200 + 1);
    // The field was shrunk by the call before, so this also shows that the scale does not carry
    // over into a copy.
    auto copy = field.flattenCopy("A VERY LONG CAPTION INDEED", false);
    EXPECT_EQ(glyphs(copy.get())[0]->scaleX(), 1) << "without auto-scale the size stays";
    // Lower case the font lacks is shown in capitals.
    auto caps = field.flattenCopy("ab", true);
    auto* font = FontSig::instance().font(field.fontKey());
    ASSERT_EQ(glyphs(caps.get()).size(), 2u);
    // Compares texture pointers: the image for "a" uses the very glyph stored for "A".
    EXPECT_EQ(glyphs(caps.get())[0]->texture(), font->getChar('A')->texture.get());
}

TEST_F(CachedTextFields, FlatteningInPlaceTakesTheFieldsPlaceAndRecyclesItsImages) {
    auto base = style();
    platform::Sprite panel;
    // Plain sprites on both sides make the index meaningful: a flattened sprite appended at the
    // end would not be at 1.
    panel.addChild(std::make_unique<platform::Sprite>());
    auto* field = panel.addChild(std::make_unique<CachedTextField>(*base, "0123456789", 200, 40, ""));
    panel.addChild(std::make_unique<platform::Sprite>());
    field->setPosition(12, 34);
    TextureCache::flushAtlas();
    EXPECT_EQ(field->image(), field);
    auto* sprite = field->flattenText("123");
    // The field is detached but must stay usable, since it still controls the sprite through later
    // calls such as flattenText() and setVisible().
    EXPECT_EQ(field->parent(), nullptr) << "the field left the panel";
    EXPECT_EQ(panel.getChildIndex(sprite), 1);
    EXPECT_EQ(field->image(), sprite);
    EXPECT_EQ(sprite->x(), 12);
    EXPECT_EQ(sprite->y(), 34);
    auto before = glyphs(sprite);
    // The same three digits in another order need the same images, so the pointer sets must match;
    // new images would show up as different pointers.
    auto* again = field->flattenText("321");
    EXPECT_EQ(again, sprite);
    EXPECT_EQ(panel.getChildIndex(again), 1);
    auto after = glyphs(again);
    EXPECT_EQ(std::set<platform::Image*>(before.begin(), before.end()),
              std::set<platform::Image*>(after.begin(), after.end()))
        << "the same glyph images, reordered";
    field->setVisible(false);
    EXPECT_FALSE(sprite->visible());

    // A copy leaves the field alone.
    auto clone = field->clone();
    // The clone is taken while the original is flattened and out of the panel, yet it keeps the
    // position.
    EXPECT_EQ(clone->x(), 12);
    auto copy = clone->flattenCopy("9");
    EXPECT_EQ(clone->flattened(), nullptr);
    EXPECT_EQ(clone->image(), clone.get());
    EXPECT_EQ(glyphs(copy.get()).size(), 1u);
}

TEST_F(CachedTextFields, OneFontPerStyleAndEachCharacterDrawnOnce) {
    auto base = style(24, 0xffffff, 3);
    CachedTextField first(*base, "01", 100, 40, "");
    auto* record = FontSig::instance().charset(first.fontKey());
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->list.size(), 2u);
    // Copied by value so that the rectangle can be compared after the second field has added to
    // the record.
    auto zero = *record->list.at('0');
    auto one = *record->list.at('1');
    EXPECT_EQ(zero.adv, zero.rect.width) << "the first character gets no extra spacing";
    EXPECT_EQ(one.adv, one.rect.width + 3);
    CachedTextField second(*base, "012", 100, 40, "");
    EXPECT_EQ(second.fontKey(), first.fontKey());
    // Only "2" is new. The record grows from two entries to three and the earlier ones keep their
    // place.
    ASSERT_EQ(record->list.size(), 3u);
    EXPECT_EQ(record->list.at('0')->rect, zero.rect) << "drawn once";
    TextureCache::flushAtlas();
    EXPECT_TRUE(record->present('2'));
    EXPECT_NE(FontSig::instance().font(first.fontKey())->getChar('2'), nullptr);

    // Forgetting the fonts: a field falls back to what is prebuilt (here nothing) and never crashes.
    CachedTextField::clearCachedFonts();
    auto* sprite = first.flattenText("10");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(glyphs(sprite).empty());
}

TEST_F(CachedTextFields, APrebuiltStyleDrawsOnlyWhatTheCommonAtlasLacks) {
    // Called for its effect alone, before the prebuilt atlas is asked for its signature.
    view::AssetsManager::instance();
    std::string sig = view::StaticAtlas::loadingSignature();
    ASSERT_FALSE(sig.empty());
    auto skin = platform::SymbolLibrary::createAs<platform::VContainer>(view::StaticAtlas::LOADING_SKIN);
    auto* base = dynamic_cast<platform::VTextField*>(skin->findByName(view::StaticAtlas::LOADING_FIELD));
    ASSERT_NE(base, nullptr);
    // Four letters are prebuilt and the euro sign is not, so one field covers both cases. holds()
    // is true once a character is registered, present() only once its glyph can be shown.
    CachedTextField field(*base, "LOAD€", 300, 40, "");
    EXPECT_EQ(field.fontKey(), sig);
    auto* record = FontSig::instance().charset(sig);
    EXPECT_TRUE(record->present('L'));
    EXPECT_TRUE(record->holds(0x20ac));
    EXPECT_FALSE(record->present(0x20ac)) << "the euro sign waits for the upload";
    // Before any upload, the prebuilt glyphs already show.
    auto* sprite = field.flattenText("LOAD");
    EXPECT_EQ(glyphs(sprite).size(), 4u);
}

TEST_F(CachedTextFields, ACopyTakesTheBoxAsItStandsNow) {
    auto base = style();
    CachedTextField field(*base, "0123456789", 200, 40, "");
    // The box now differs from the 200 by 40 given to the constructor, so a clone built from the
    // constructor's values would fail.
    field.setWidth(320);
    field.setHeight(90);
    field.setPosition(12, 30);
    auto copy = field.clone();
    EXPECT_DOUBLE_EQ(copy->boxWidth(), 320);
    EXPECT_DOUBLE_EQ(copy->boxHeight(), 90);
    EXPECT_DOUBLE_EQ(copy->x(), 12);
    EXPECT_DOUBLE_EQ(copy->y(), 30);
}

TEST_F(CachedTextFields, TheTopBarsCountsSurviveASceneClearingTheFonts) {
    view::AssetsManager::instance();
    auto skin = platform::SymbolLibrary::createAs<platform::VContainer>(view::StaticAtlas::COUNTS_SKIN);
    ASSERT_NE(skin, nullptr);
    for (const char* name : view::StaticAtlas::COUNTS_FIELDS) {
        SCOPED_TRACE(name);
        auto* base = dynamic_cast<platform::VTextField*>(skin->findByName(name));
        ASSERT_NE(base, nullptr);
        platform::Sprite holder;
        auto* field = holder.addChild(
            std::make_unique<CachedTextField>(*base, view::StaticAtlas::COUNTS_CHARSET, 300, 80, ""));
        field->setVAlign(platform::VAlign::Center);
        auto* sprite = field->flattenText("2048");
        ASSERT_EQ(glyphs(sprite).size(), 4u) << "prebuilt: shown before any upload";
        const double top = inkOf(sprite).top();
        // Runs on each pass, so fields after the first are also built once fonts have been
        // cleared.
        CachedTextField::clearCachedFonts();
        // Both texts are four digits, so with vertical centring their tops agree unless the line
        // height changed with the clear.
        sprite = field->flattenText("4096");
        ASSERT_EQ(glyphs(sprite).size(), 4u) << "the common atlas still holds them";
        EXPECT_NEAR(inkOf(sprite).top(), top, 1) << "lines keep their height";
    }
}
