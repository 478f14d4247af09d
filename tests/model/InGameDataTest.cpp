/*
 * Checks the picture tables behind the match announcements: letters are looked up by character and
 * colour, banner pieces by art name. Both tables yield symbol names, which the last test hands to
 * SymbolLibrary to see that each one has a picture and that the picture has the size and position
 * the layout relies on. The fixture points the library at the art directory of the source tree for
 * the length of each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "model/InGameData.h"
#include "platform/vector/SymbolLibrary.h"
#include "support/HeadlessApp.h"

using model::InGameData;
using platform::SymbolLibrary;

namespace {
class BannerArt : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        testsupport::LogicApp::SetUp();
        SymbolLibrary::setArtDirectory(std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" / "art");
    }
    void TearDown() override {
        // The directory is set through a static call and would outlast the fixture, so an empty
        // path is put back before the base class tears down.
        SymbolLibrary::setArtDirectory({});
        testsupport::LogicApp::TearDown();
    }
};
}  // namespace

TEST_F(BannerArt, TheWordsOfTheAnnouncementsFindTheirLetters) {
    struct Word {
        const char* text;
        const char* colour;
    } words[] = {{"KICK-OFF", InGameData::BLUE},  {"HALF-TIME!", InGameData::BLUE},
                 {"GOAAL!!", InGameData::ORANGE}, {"LEVELUP", InGameData::GREEN},
                 {"YOUWIN", InGameData::GREEN},   {"YOULOSE", InGameData::RED},
                 {"DRAW!", InGameData::GRAY},     {"WIN", InGameData::GRAY}};
    for (const auto& w : words)
        for (const char* c = w.text; *c; ++c)
            EXPECT_NE(InGameData::letter(*c, w.colour), nullptr) << *c << w.colour;
    // Blue has a K, as KICK-OFF needs it, but red has none. A missing pair gives null, not the
    // same letter in another colour, and so does an unknown colour.
    EXPECT_EQ(InGameData::letter('K', InGameData::RED), nullptr);
    EXPECT_EQ(InGameData::letter('K', "Purple"), nullptr);
    EXPECT_STREQ(InGameData::letter('-', InGameData::BLUE), InGameData::letterBlueMinus);
    EXPECT_STREQ(InGameData::letter('!', InGameData::GRAY), InGameData::letterGrayExclamation);
    EXPECT_EQ(InGameData::letterArtName('K', InGameData::BLUE), "KBlue");
    EXPECT_EQ(InGameData::letterArtName('-', InGameData::BLUE), "-Blue");
    EXPECT_EQ(InGameData::letterArtName('!', InGameData::ORANGE), "!Orange");
    // The words above use 13 blue, 5 orange, 10 green, 6 red and 7 gray letters, repeats left out:
    // 41 in all.
    EXPECT_EQ(InGameData::letters().size(), 41u);
}

TEST_F(BannerArt, BannerPiecesAreFoundByTheirArtNames) {
    // The key is the art name, which can differ from the constant's name: "left_bg" finds
    // lose_bg_left, while "lose_bg_left" itself finds nothing.
    EXPECT_STREQ(InGameData::bannerByArtName("left_bg"), InGameData::lose_bg_left);
    EXPECT_STREQ(InGameData::bannerByArtName("right_bg"), InGameData::lose_bg_right);
    EXPECT_STREQ(InGameData::bannerByArtName("level_up_bg"), InGameData::levelup_bg);
    EXPECT_STREQ(InGameData::bannerByArtName("goal_sparkle2"), InGameData::goal_sparkle2);
    EXPECT_EQ(InGameData::bannerByArtName("lose_bg_left"), nullptr);
    std::set<std::string> names;
    for (const auto& b : InGameData::banners()) names.insert(b.artName);
    // The set drops repeats, so two pieces sharing an art name would lower this count.
    EXPECT_EQ(names.size(), 20u);
}

TEST_F(BannerArt, EveryPictureIsShippedAndDraws) {
    for (const auto& l : InGameData::letters()) {
        // An assertion, so that the test stops here and create is not called for an absent symbol.
        ASSERT_TRUE(SymbolLibrary::has(l.symbol)) << l.symbol;
        auto n = SymbolLibrary::create(l.symbol);
        auto b = n->getBounds(n.get());
        EXPECT_FALSE(b.isEmpty()) << l.symbol;
        // Words are laid out from the top left of each letter.
        EXPECT_GE(b.x, 0) << l.symbol;
        EXPECT_GE(b.y, 0) << l.symbol;
        EXPECT_LT(b.x, 16) << l.symbol;
    }
    for (const auto& p : InGameData::banners()) {
        ASSERT_TRUE(SymbolLibrary::has(p.symbol)) << p.symbol;
        auto n = SymbolLibrary::create(p.symbol);
        EXPECT_FALSE(n->getBounds(n.get()).isEmpty()) << p.symbol;
    }
    // The half-time and draw bands are strips one unit wide, stretched across the stage.
    for (const char* strip : {InGameData::half_bg, InGameData::draw_bg}) {
        auto n = SymbolLibrary::create(strip);
        EXPECT_DOUBLE_EQ(n->getBounds(n.get()).width, 1) << strip;
    }
    // The two halves of the lose band overlap by 120 units over the stage.
    auto left = SymbolLibrary::create(InGameData::lose_bg_left);
    auto right = SymbolLibrary::create(InGameData::lose_bg_right);
    // The two widths together must come to 1080 units, give or take 4, to cover 960 after the
    // overlap.
    EXPECT_NEAR(left->getBounds(left.get()).width + right->getBounds(right.get()).width - 120, 960, 4);
}
