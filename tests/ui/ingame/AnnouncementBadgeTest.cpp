// The win announcement's team badge: it goes with the showing that placed it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/Image.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/ingame/Win.h"
#include "view/ViewFixture.h"

namespace {

class AnnouncementBadgeTest : public viewtest::ViewLogicApp {
  protected:
    void SetUp() override {
        viewtest::ViewLogicApp::SetUp();
        platform::SymbolLibrary::setArtDirectory(std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" /
                                                 "art");
        auto& assets = view::AssetsManager::instance();
        ui::Message::registerLetters();
        win = dstage().addChild(std::make_unique<ui::Win>());
        win->loadAssets();
        assets.registerDisplayObject(platform::SymbolLibrary::create("argBadge"), CREST);
        while (assets.progress() < 1) {
        }
        view::TextureCache::flushAtlas();
    }
    void TearDown() override {
        if (win) win->removeFromParent(true);
        ui::Message::unregisterLetters();
        platform::SymbolLibrary::setArtDirectory({});
        viewtest::ViewLogicApp::TearDown();
    }
    // One showing from display() to its callback.
    bool show(const std::string& logo) {
        bool done = false;
        win->display([&done] { done = true; }, 0, logo);
        for (int i = 0; i < 600 && !done; ++i) frames(1);
        return done;
    }
    static constexpr const char* CREST = "crest";
    ui::Win* win = nullptr;
};

TEST_F(AnnouncementBadgeTest, TheBadgeLeavesWithItsShowingAndALaterShowingWithoutOneMovesNothing) {
    bool done = false;
    win->display([&done] { done = true; }, 0, CREST);
    frames(30);
    ASSERT_NE(win->badge(), nullptr) << "the badge came in beside the word";
    for (int i = 0; i < 600 && !done; ++i) frames(1);
    ASSERT_TRUE(done);
    EXPECT_EQ(win->badge(), nullptr) << "the slide-out took the badge away";

    // The next showing frees what the last one retired: a badge kept by pointer would be moved
    // out again after it was freed.
    ASSERT_TRUE(show(""));
    EXPECT_EQ(win->badge(), nullptr);
    ASSERT_TRUE(show(CREST));
    EXPECT_EQ(win->badge(), nullptr);
}

}  // namespace
