#include <gtest/gtest.h>

#include "DesktopStartFixture.h"
#include "app/GpuFramework.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tweener.h"

using testsupport::DesktopStart;

TEST_F(DesktopStart, TheMenuStandInFillsTheFrameworksStageOnceTheCatalogueIsIn) {
    startGame();
    frames(4);
    EXPECT_EQ(pieces->mainMenu.menu(), nullptr) << "nothing on the GPU stage before the catalogue";
    // Twelve frames have run by now: the menu is absent after the first four and has to be there
    // after these eight.
    frames(8);
    ASSERT_TRUE(pieces->mainMenu.ready());
    auto* menu = pieces->mainMenu.menu();
    ASSERT_NE(menu, nullptr);
    // Both sides are cast to the shared base, so that the same object is compared and not two
    // unrelated pointer types.
    EXPECT_EQ(static_cast<platform::DisplayObject*>(menu->parent()),
              static_cast<platform::DisplayObject*>(app::GpuFramework::screenRoot()));
    EXPECT_DOUBLE_EQ(menu->width(), 960) << "the backdrop fills the stage and nothing goes past it";
    EXPECT_DOUBLE_EQ(menu->height(), 640);
    EXPECT_TRUE(platform::DisplayFramework::instance().root()->visible());
    // The call to action breathes on the wall clock.
    platform::DisplayObject* play = nullptr;
    for (int i = 0; i < menu->numChildren(); ++i)
        if (menu->getChildAt(i)->name() == "play") play = menu->getChildAt(i);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(platform::Tweener::isTweening(play));
    const double scale = play->scaleX();
    frames(10);
    // Only a change is asked for, since the exact scale after ten frames depends on the time they
    // took.
    EXPECT_NE(play->scaleX(), scale);
}

namespace {
// One GL start a test: the wide stage is made wide from the start.
class WideDesktopStart : public DesktopStart {
  public:
    // gtest runs the constructor before SetUp() and the test body, so the width is in place before
    // either of them.
    WideDesktopStart() { _stageWidth = 1136; }
};
}  // namespace

TEST_F(WideDesktopStart, TheMenuKeepsItsProportionsOnAWideScreen) {
    startGame();
    frames(12);
    ASSERT_TRUE(pieces->mainMenu.ready());
    auto* menu = pieces->mainMenu.menu();
    ASSERT_NE(menu, nullptr);
    platform::DisplayObject* background = nullptr;
    platform::DisplayObject* play = nullptr;
    for (int i = 0; i < menu->numChildren(); ++i) {
        if (menu->getChildAt(i)->name() == "background") background = menu->getChildAt(i);
        if (menu->getChildAt(i)->name() == "play") play = menu->getChildAt(i);
    }
    ASSERT_TRUE(background && play);
    EXPECT_DOUBLE_EQ(background->width(), 1136) << "the backdrop covers the stage";
    // The middle of 1136 is 568, so any x from 566 to 570 passes.
    EXPECT_NEAR(play->x(), 1136 / 2.0, 2) << "the layout is centred";
}
