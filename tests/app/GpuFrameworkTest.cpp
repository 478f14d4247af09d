/*
 * Checks the life of app::GpuFramework on a headless stage: what stands right after start(), what
 * is put off to the next frame, and what is left once it is destroyed. The inner block of the test
 * is the framework's lifetime, so the expectations after the block read the global state its
 * destructor leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GpuFramework.h"
#include "platform/display/DisplayFramework.h"
#include "support/HeadlessApp.h"
#include "ui/Screen.h"

namespace {
class GpuFrameworkOnStage : public testsupport::HeadlessApp {};
}  // namespace

TEST_F(GpuFrameworkOnStage, StartsTheFrameworkAndAnnouncesTheRootBetweenFrames) {
    {
        app::GpuFramework framework(stage());
        framework.setHandleLostContext(false);
        int created = 0;
        framework.start({0, 0, 960, 640}, [&] { ++created; });
        ASSERT_TRUE(platform::DisplayFramework::exists());
        auto& display = platform::DisplayFramework::instance();
        EXPECT_FALSE(display.handleLostContext());
        ASSERT_NE(display.root(), nullptr);
        EXPECT_FALSE(display.root()->visible()) << "hidden until the first screen";
        EXPECT_EQ(created, 0);
        // The callback comes with the first frame after start(), not from inside it, and later
        // frames do not repeat it.
        frames(1);
        EXPECT_EQ(created, 1);
        frames(2);
        EXPECT_EQ(created, 1);

        EXPECT_EQ(app::GpuFramework::screenRoot(), nullptr);
        framework.initScreenRoot();
        EXPECT_EQ(app::GpuFramework::screenRoot(), &display.stage());
        EXPECT_EQ(ui::Screen::root(), &display.stage()) << "screens are displayed there";
        EXPECT_THROW(framework.initScreenRoot(), std::logic_error);
        ui::Screen::create<ui::Screen>()->display();
        EXPECT_NE(ui::Screen::currentScreen(), nullptr);
        framework.setRootVisible(true);
        EXPECT_TRUE(display.root()->visible());

        framework.showStats(1.5);
        EXPECT_TRUE(display.showStats());
        auto& s = display.stage();
        // The statistics view is taken to be the last child of the stage, so nothing may be added
        // between showStats() and this line.
        EXPECT_DOUBLE_EQ(s.getChildAt(s.numChildren() - 1)->scaleX(), 1.5);
    }
    EXPECT_FALSE(platform::DisplayFramework::exists()) << "stopped with its owner, before the stage";
    EXPECT_EQ(app::GpuFramework::screenRoot(), nullptr);
    EXPECT_EQ(ui::Screen::root(), nullptr) << "the next framework's stage may be the root";
    EXPECT_EQ(ui::Screen::currentScreen(), nullptr) << "its screens were freed before it stopped";
}
