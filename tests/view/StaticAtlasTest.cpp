/*
 * Checks the prebuilt atlas from two sides. A small hand-made atlas shows how region names alone
 * define buttons, pictures and bitmap fonts; the common atlas of the assets manager is then
 * compared with the symbol library, the translation catalogues and the framework's built-in font.
 * The first test needs no application and stands outside the fixture, while the others use the
 * shared manager, whose state the fixture resets around each of them.
 */
#include <gtest/gtest.h>

#include <set>

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/display/MiniFont.h"
#include "platform/files/Files.h"
#include "platform/i18n/MoCatalog.h"
#include "view/CachedBitmapFont.h"
#include "view/FrameClip.h"
#include "view/StaticAtlas.h"
#include "view/ViewFixture.h"

using view::StaticAtlas;

namespace {
class CommonAtlas : public viewtest::ViewLogicApp {};

view::Region region(const std::string& name, double x, double y, double w, double h) {
    view::Region r(x, y, w, h);
    r.name = name;
    return r;
}
}  // namespace

TEST(StaticAtlasNames, ButtonsGlyphsAndSizesFromRegionNames) {
    // The names carry the data. A trailing 0 or 1 marks a button's normal and down frame. A glyph
    // name is split at "xx": "Test24#FFFFFFxx65xx30xx-2" gives the signature Test24#FFFFFF,
    // character code 65, an advance of 30 and a y offset of -2. "picture" fits neither pattern, so
    // it is a plain region and getMovie answers null for it.
    StaticAtlas atlas(testsupport::solidTexture(64, 64, 0xffffffff),
                      {region("buttonRed0", 0, 0, 10, 10), region("buttonRed1", 10, 0, 10, 10),
                       region("buttonOne0", 20, 0, 10, 10), region("Test24#FFFFFFxx65xx30xx-2", 0, 20, 8, 9),
                       region("picture", 30, 30, 5, 5)});
    auto red = atlas.getMovie("buttonRed");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->texture(), atlas.getTexture("buttonRed0"));
    red->setCurrentFrame(1);
    EXPECT_EQ(red->texture(), atlas.getTexture("buttonRed1"));
    EXPECT_EQ(red->indexToLabel(1), "down");
    auto one = atlas.getMovie("buttonOne");
    one->setCurrentFrame(1);
    EXPECT_EQ(one->texture(), atlas.getTexture("buttonOne0")) << "no down frame: the normal one twice";
    EXPECT_EQ(atlas.getMovie("picture"), nullptr);

    auto a = atlas.queryFont("Test24#FFFFFF");
    auto b = atlas.queryFont("Test24#FFFFFF");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    const platform::BitmapChar* c = a->getChar(65);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->xAdvance, 30);
    EXPECT_EQ(c->yOffset, -2);
    EXPECT_EQ(c->xOffset, 0);
    EXPECT_EQ(c->texture.get(), b->getChar(65)->texture.get()) << "the prebuilt glyphs are shared";
    EXPECT_EQ(a->statics, std::vector<int>{65});
    EXPECT_EQ(a->size(), 24);
    EXPECT_EQ(atlas.queryFont("Test25#FFFFFF"), nullptr);

    // The size is the number in front of the '#', so digits in the colours don't count, and a
    // fraction such as 12.5 is kept.
    EXPECT_EQ(StaticAtlas::sizeFromSignature("Dosi26#FFFFFF_B#1B1B3A"), 26);
    EXPECT_EQ(StaticAtlas::sizeFromSignature(StaticAtlas::MINI_SIGNATURE), 7);
    EXPECT_EQ(StaticAtlas::sizeFromSignature("Dosi12.5#FF"), 12.5);
}

TEST_F(CommonAtlas, HoldsEveryCommonNameDrawnFromOurArt) {
    auto& atlas = view::AssetsManager::instance().commonAtlas();
    for (const auto& name : StaticAtlas::imageNames()) {
        EXPECT_TRUE(platform::SymbolLibrary::has(name)) << name << " has no art: it would be a magenta box";
        auto r = atlas.getRegion(name);
        ASSERT_TRUE(r) << name;
        EXPECT_GT(r->width * r->height, 100) << name;
    }
    for (const auto& name : StaticAtlas::buttonNames()) {
        EXPECT_TRUE(platform::SymbolLibrary::has(name)) << name;
        EXPECT_TRUE(atlas.hasButton(name)) << name;
        // Both frames must be equally wide, or the button would change its width while pressed.
        EXPECT_EQ(atlas.getRegion(name + "0")->width, atlas.getRegion(name + "1")->width) << name;
    }
    EXPECT_TRUE(platform::SymbolLibrary::has(StaticAtlas::LOADING_SKIN));
    EXPECT_TRUE(platform::SymbolLibrary::has(StaticAtlas::MINI_SKIN));
    EXPECT_EQ(atlas.texture()->nativeWidth(), 2048);

    // The loading caption's font holds every character of "Loading..." in all six languages.
    auto font = atlas.queryFont(StaticAtlas::loadingSignature());
    ASSERT_NE(font, nullptr);
    std::set<int> statics(font->statics.begin(), font->statics.end());
    // A catalogue that fails to load is skipped in the loop, so this count is what makes a missing
    // language fail the test.
    int languages = 0;
    for (const char* locale : {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"}) {
        auto mo = platform::MoCatalog::load(platform::Files::applicationDirectory() / locale / "LC_MESSAGES" /
                                            "vek.mo");
        if (!mo) continue;
        ++languages;
        for (int c : platform::BitmapFont::decodeUtf8(mo->translate(StaticAtlas::LOADING_TEXT)))
            EXPECT_TRUE(statics.count(c)) << locale << " lacks " << c;
    }
    EXPECT_EQ(languages, 6);
    for (int c : platform::BitmapFont::decodeUtf8(kw::DisplaySkinner::INITIAL_CHARSET))
        EXPECT_TRUE(statics.count(c));
}

TEST_F(CommonAtlas, TheDeveloperFontIsTheFrameworksDesignDrawnAsArt) {
    view::AssetsManager::instance();
    auto* common = platform::BitmapFont::getFont(StaticAtlas::MINI_NAME);
    ASSERT_NE(dynamic_cast<view::CachedBitmapFont*>(common), nullptr)
        << "the game's \"mini\" is the common atlas's";
    auto atlasMini = view::AssetsManager::instance().commonAtlas().queryFont(StaticAtlas::MINI_SIGNATURE);
    // Order matters here: the atlas font is fetched first, then the name is given up, so that
    // ensureRegistered() registers the framework's own font under it and the two can be compared.
    platform::BitmapFont::unregisterFont(StaticAtlas::MINI_NAME);
    auto* builtIn = platform::MiniFont::ensureRegistered();
    ASSERT_NE(builtIn, nullptr);
    // Another test of this process may have drawn the page already, and its pixels went to the GPU.
    const platform::BitmapData page = atlasMini->getChar('A')->texture->root()->readPixels();
    ASSERT_FALSE(page.empty());
    int compared = 0;
    for (int code : builtIn->charCodes()) {
        const platform::BitmapChar* want = builtIn->getChar(code);
        const platform::BitmapChar* got = atlasMini->getChar(code);
        ASSERT_NE(got, nullptr) << char(code);
        EXPECT_EQ(got->xAdvance, want->xAdvance) << char(code);
        // A space has no ink, so its advance is all there is to compare.
        if (code == ' ') continue;
        const auto& wr = want->texture->regionInRoot();
        const auto& gr = got->texture->regionInRoot();
        // The pixels in page were read from the root of 'A'; a glyph on another root would be
        // compared with the wrong picture.
        ASSERT_EQ(got->texture->root(), atlasMini->getChar('A')->texture->root()) << char(code);
        // Each glyph is compared over a cell of 5 × 7 pixels, from the corner of its own region.
        // The top byte of a pixel is its alpha, and above 128 it counts as ink, so slightly soft
        // edges don't matter but a shifted pixel does.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x) {
                bool inkWant =
                    want->texture->root()->pixels().pixel(int(wr.x) + x, int(wr.y) + y) >> 24 > 128;
                bool inkGot = page.pixel(int(gr.x) + x, int(gr.y) + y) >> 24 > 128;
                ASSERT_EQ(inkGot, inkWant) << char(code) << " at " << x << "," << y;
            }
        ++compared;
    }
    // Guards against passing with hardly any glyphs compared.
    EXPECT_GT(compared, 40);
}
