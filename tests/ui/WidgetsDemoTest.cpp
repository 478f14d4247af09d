/*
 * Replays a recorded input script against the widgets demo and inspects the screen between its
 * steps. The fixture builds on a headless screen run; the test loads the script, creates the demo,
 * hands the script to the stage and then walks forward to chosen frame numbers, checking after
 * each walk what the last touches or keys did. The sections follow one another as the script
 * visits them: pages, scrollers, strip, effects, players, then the screenshot, console and admin
 * panel. The checks depend on frame order, so a changed script or animation length shifts the ones
 * behind it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "controller/DebugOverlay.h"
#include "controller/admin/AdminPanel.h"
#include "controller/admin/Console.h"
#include "controller/cheats/CheatController.h"
#include "kw/Time.h"
#include "kw/i18n/Catalogue.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayFramework.h"
#include "platform/files/Files.h"
#include "platform/sound/SoundMixer.h"
#include "platform/stage/InputScript.h"
#include "platform/vector/NativeLayer.h"
#include "support/HeadlessApp.h"
#include "support/ScreenRunApp.h"
#include "ui/Fx.h"
#include "ui/HScroller.h"
#include "ui/PageSwapper.h"
#include "ui/Screenshot.h"
#include "ui/Slider.h"
#include "ui/VScroller.h"
#include "ui/demo/WidgetsDemo.h"
#include "ui/demo/WidgetsScreen.h"
#include "view/FrameClip.h"
#include "view/PlayerAsset.h"
#include "view/SoundTable.h"
#include "view/ViewFixture.h"

using ui::WidgetsScreen;

namespace {

// The widgets demo as the executable runs it, driven by the input script the executable's test
// replays, and looked at between its steps.
class WidgetsDemoRun : public testsupport::ScreenRunApp {
  protected:
    void release() override { demo.reset(); }
    // These classes keep their state in statics, which outlive a test in the same process, so each
    // is put back before the demo runs.
    void resetBefore() override {
        controller::BasicCacheAdminPanel::resetForTests();
        controller::CheatController::resetForTests();
        controller::DebugOverlay::resetForTests();
        ui::Screenshot::resetForTests();
        ui::Fx::resetForTests();
    }
    // Runs up to a frame of the script.
    void until(int64_t frame) { frames(static_cast<int>(frame - stage().clock().frameCount())); }
    // Asks for the current screen on each call instead of keeping a pointer.
    WidgetsScreen& screen() {
        WidgetsScreen* s = ui::WidgetsDemo::current();
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // Empty until the test body creates it; release() destroys it.
    std::unique_ptr<ui::WidgetsDemo> demo;
};

}  // namespace

TEST_F(WidgetsDemoRun, TheInputScriptDrivesEverySection) {
    std::string error;
    // A script that fails to load leaves its reason in error, which the assertion prints.
    auto script = platform::InputScript::load(
        std::filesystem::path(TARVOLO_TEST_DIR) / "app" / "widgets-demo-input.txt", &error);
    ASSERT_TRUE(script) << error;
    demo = std::make_unique<ui::WidgetsDemo>("en_EN", 3);
    stage().playInput(std::move(*script));
    int heard = 0;
    // Counts into a local by reference; the total is read at frame 800, after the console line has
    // been entered.
    controller::CheatController::instance().addEventListener("cheat_win_match_on",
                                                             [&](platform::Event&) { ++heard; });

    // until() takes an absolute frame and runs only the difference from the stage's clock, so 38
    // followed by 78 runs 40 frames. The numbers therefore have to rise through the test.
    until(38);
    ASSERT_TRUE(screen().assetsRegistered()) << "the art is loaded before the first touch";
    ASSERT_EQ(screen().section(), WidgetsScreen::Section::Pages);
    until(78);
    EXPECT_EQ(screen().pager()->focusIndex(), 1);
    until(118);
    EXPECT_EQ(screen().pager()->focusIndex(), 2);
    until(150);
    EXPECT_EQ(screen().pager()->focusIndex(), 1) << "and one back";
    // An exact match shows that the snap has ended, not merely that the index has changed.
    EXPECT_DOUBLE_EQ(screen().pager()->x(), screen().pager()->restingPosition(1));

    until(190);
    ASSERT_EQ(screen().section(), WidgetsScreen::Section::Scrollers);
    EXPECT_EQ(screen().pager(), nullptr) << "the section left is gone";
    until(235);
    EXPECT_EQ(screen().cards()->index, 1);
    until(275);
    EXPECT_EQ(screen().list()->index, 1) << "the down arrow";
    until(315);
    EXPECT_EQ(screen().list()->index, 2) << "a drag up";

    until(359);
    ASSERT_EQ(screen().section(), WidgetsScreen::Section::Strip);
    EXPECT_DOUBLE_EQ(screen().strip()->strip()->x(), 0);
    until(398);
    EXPECT_LT(screen().strip()->strip()->x(), -100) << "the fling carries the strip on";
    until(550);
    // At this x the strip's right edge meets the right edge of the 960 wide stage.
    EXPECT_DOUBLE_EQ(screen().strip()->strip()->x(), 960 - screen().strip()->bgWidth()) << "the last step";

    until(600);
    ASSERT_EQ(screen().section(), WidgetsScreen::Section::Effects);
    EXPECT_FALSE(screen().effects().empty());
    EXPECT_FALSE(screen().effectsPaused());
    until(650);
    EXPECT_TRUE(screen().effectsPaused());

    until(700);
    ASSERT_EQ(screen().section(), WidgetsScreen::Section::Players);
    ASSERT_EQ(screen().figures().size(), 4u);
    // Taken before the script's tap, to be compared at frame 760.
    auto before = screen().figures()[1]->currentLabel();
    for (auto* f : screen().figures()) {
        ASSERT_FALSE(f->frames().empty());
        EXPECT_TRUE(platform::DisplayFramework::instance().juggler().contains(f->animatable()));
        // The head sits where the skin marks it for the body's frame.
        int frame = f->currentFrame();
        // The current frame is used as a zero-based index, so a frame past the skin's list has no
        // mark to compare with and is passed over.
        if (frame < static_cast<int>(f->frames().size())) {
            EXPECT_NEAR(f->head()->x(), f->frames()[frame].x, 1e-9);
            EXPECT_NEAR(f->head()->y(), f->frames()[frame].y, 1e-9);
        }
    }
    until(760);
    EXPECT_NE(screen().figures()[1]->currentLabel(), before) << "a tap, the next pose";

    until(775);
    EXPECT_TRUE(std::filesystem::exists(platform::Files::documentsDirectory() / "Tarvolo_screens" /
                                        "screen_960x640_1.png"));
    // The instance is handed out as its base class; the console and profile checks need the
    // derived panel.
    auto* panel = dynamic_cast<controller::AdminPanel*>(&controller::BasicCacheAdminPanel::instance());
    ASSERT_NE(panel, nullptr);
    until(781);
    EXPECT_TRUE(panel->consoleShown());
    EXPECT_NE(controller::DebugOverlay::sprite(), nullptr);
    until(800);
    EXPECT_EQ(heard, 1) << "\"cheat\", completed and entered";
    EXPECT_EQ(panel->console().lineText(1), "cheat_win_match on");
    until(840);
    EXPECT_FALSE(panel->consoleShown());

    until(860);
    EXPECT_TRUE(panel->displayed());
    EXPECT_NE(panel->fieldOf(model::Cache::instance().user(), "gp"), nullptr) << "the profile is listed";
    EXPECT_TRUE(platform::NativeLayer::instance().panelUp());
    until(910);
    EXPECT_FALSE(panel->displayed());
}
