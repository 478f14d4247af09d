/*
 * Renders a menu scene and the rating prompt in six languages and checks the pixels of the result.
 * MenuScene registers its art first and builds its children in init(), and the fixture counts
 * missing-art pixels and saves pictures on request. Each pass of the loop chooses a locale, shows
 * the scene, grants a reward, takes a shot, puts the prompt up for a second shot, and then undoes
 * all of it. The profile and the catalogue are shared by the passes, so a step left out of that
 * undoing would show in the next language.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "kw/i18n/Catalogue.h"
#include "mobile/rewards/MobileReward.h"
#include "platform/files/Files.h"
#include "platform/image/ImageCodec.h"
#include "ui/BaseUserInfoPanel.h"
#include "ui/ChromeFixture.h"
#include "ui/RatingScreen.h"
#include "ui/SimpleLoadingScreen.h"
#include "ui/TopMenuBar.h"

namespace {

// A menu scene as the menus build theirs: the backdrop, the top bar, a back button and the money
// panel, with the rating prompt's art registered alongside.
class MenuScene : public ui::Screen {
  public:
    // Null until init() has run, which is why the test asserts it before going on.
    ui::BaseUserInfoPanel* panel = nullptr;

  protected:
    ui::LoadingScreen* createLoadingScreen() override { return ui::SimpleLoadingScreen::shared(); }
    // Everything has to be registered before launchAssetLoading() starts the load. The panel goes
    // in under the same NAME by which init() borrows it.
    void loadAssets() override {
        clearPreviousAtlasses();
        auto& assets = view::AssetsManager::instance();
        assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), "textFields");
        ui::TopMenuBar::registerAssets();
        ui::RatingScreen::registerAssets();
        assets.registerSkinnedObject(std::make_unique<ui::BaseUserInfoPanel>(), ui::BaseUserInfoPanel::NAME);
        launchAssetLoading();
    }
    void assetsLoaded() override {
        // The atlas is flushed before the base class goes on with the loaded assets.
        view::TextureCache::flushAtlas();
        Screen::assetsLoaded();
    }
    void init() override {
        auto& assets = view::AssetsManager::instance();
        // Children are drawn in the order they are added, so the backdrop comes first and the rest
        // lies over it.
        scaleToStageRatio(addChild(assets.createImage("spaceBg")));
        ui::TopMenuBar::addTo(*this);
        createBackButton("buttonBack", std::nullopt, true, 0.85);
        panel = static_cast<ui::BaseUserInfoPanel*>(
            addChild(assets.lendSkinnedObject(ui::BaseUserInfoPanel::NAME)));
        const double W = platform::NativeStage::instance().stageWidth();
        // Puts the panel 20 px from the right edge and 20 px under the bar: on a stage 1000 wide,
        // a panel of 300 starts at 680. It reads the bar's height, so TopMenuBar::addTo() must
        // have run before.
        panel->setPosition(W - panel->width() - 20, ui::TopMenuBar::topBar()->hBg->height() + 20);
        panel->init();
    }
    // Left empty, so this scene changes no ambient sound.
    void setAmbient(double) override {}
};

class ChromeShots : public chrometest::RenderedChromeApp {
  protected:
    void TearDown() override {
        // The chosen language is shared state; without the reset the last locale of the loop would
        // carry over into later tests.
        kw::Catalogue::resetForTests();
        chrometest::RenderedChromeApp::TearDown();
    }
    // Pixels of the stage drawn in the magenta of missing art.
    static int magenta(const platform::BitmapData& shot) {
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                uint32_t p = shot.straightPixel(x, y);
                int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
                // Missing art counts only when red and blue are both above 230 and green is below
                // 40. Full magenta 0xff00ff passes; plain red 0xff0000 does not, as its blue is 0.
                n += r > 230 && b > 230 && g < 40;
            }
        return n;
    }
    // Writes the shot where TARVOLO_SCREENSHOTS points, for a look by eye.
    static void keep(const platform::BitmapData& shot, const std::string& name) {
        if (const char* dir = std::getenv("TARVOLO_SCREENSHOTS")) {
            std::filesystem::create_directories(dir);
            // writePng returns an error text, and an empty one means the file was written. With
            // the variable unset nothing is written or checked.
            EXPECT_EQ(platform::ImageCodec::writePng(shot, std::filesystem::path(dir) / (name + ".png")), "");
        }
    }
};

}  // namespace

TEST_F(ChromeShots, TopBarMoneyPanelAndRatingPromptInEveryLanguage) {
    // Adds the difference to the target, so the scene shows 12345 whatever the profile began with.
    user()->incrementGp(12345 - user()->gp());
    user()->incrementPp(678 - user()->pp());
    for (const char* locale : {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"}) {
        SCOPED_TRACE(locale);
        kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), locale);
        kw::Catalogue::instance().load();
        auto* scene = ui::Screen::create<MenuScene>();
        scene->display();
        wait(2);
        ASSERT_TRUE(scene->onRoot());
        ASSERT_NE(scene->panel, nullptr);

        // The shot is taken 1.2 s, or 72 frames, after the reward, when the count stands at 12345
        // + 1250 = 13595.
        user()->doReward(mobile::MobileReward("gp", 1250));
        wait(1.2);
        auto menu = stage().renderToBitmap();
        keep(menu, std::string("menu_") + locale);
        EXPECT_EQ(magenta(menu), 0);
        // The bar is a black strip across the top, under the buttons.
        const int barHeight = static_cast<int>(ui::TopMenuBar::topBar()->hBg->height());
        // Samples a column 4 px from the right edge, once at half the bar's height and once 4 px
        // under it. The mask drops the alpha, so only the colour is compared.
        EXPECT_EQ(menu.straightPixel(menu.width() - 4, barHeight / 2) & 0xffffff, 0u);
        EXPECT_NE(menu.straightPixel(menu.width() - 4, barHeight + 4) & 0xffffff, 0u)
            << "the backdrop shows under the bar";

        auto* prompt = ui::Screen::create<ui::RatingScreen>();
        prompt->display(false);
        wait(1);
        auto rating = stage().renderToBitmap();
        keep(rating, std::string("rating_") + locale);
        EXPECT_EQ(magenta(rating), 0);
        // The offer stays inside its box on the picture.
        auto panel = prompt->panel()->getBounds(nullptr);
        // Compares left and right edges only, in stage coordinates, because a longer translation
        // spreads sideways.
        for (const auto& child : prompt->panel()->children()) {
            auto b = child->getBounds(nullptr);
            EXPECT_GE(b.left(), panel.left());
            EXPECT_LE(b.right(), panel.right());
        }
        prompt->hide();
        wait(0.5);
        // Takes the reward back, so the next language starts from 12345 again.
        user()->doReward(mobile::MobileReward("gp", -1250));
        scene->hide();
        wait(0.5);
        scene->dispose();
        frames(2);
    }
}
