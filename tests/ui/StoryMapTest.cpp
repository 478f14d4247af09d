#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MapRun.h"
#include "controller/AmbientManager/Ambient.h"
#include "kw/Time.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/LevelStats.h"
#include "model/Mission.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/TouchEvent.h"
#include "platform/image/ImageCodec.h"
#include "support/ScreenRunApp.h"
#include "ui/ArcadeScreen.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/ObjectiveScreen.h"
#include "ui/Slider.h"
#include "ui/TopMenuBar.h"
#include "ui/popups/GenericPopup.h"

using model::GameData;
using model::UserSession;
using ui::ArcadeScreen;

namespace {

void meetMain(UserSession& u, int level) {
    auto* s = u.getLevelStats(level);
    s->setGoals(std::max(s->goals(), 1));
    s->setGoalsTotal(std::max(s->goalsTotal(), 1));
    s->setWin(true);
}
void meetAll(UserSession& u, int level) {
    auto* s = u.getLevelStats(level);
    s->setGoals(3);
    s->setGoalsTotal(5);
    s->setWin(true);
}

class StoryMapTest : public testsupport::ScreenRunApp {
  protected:
    void release() override {
        ui::ObjectiveScreen::setMatchMaker(nullptr);
        run.reset();
        ui::TopMenuBar::release();
    }
    void resetAfter() override {
        GameData::resetMissionsForTests();
        model::GameSession::resetForTests();
        controller::Ambient::reset();
    }
    // The profile as the test wants it, then the --map entry.
    UserSession& profile() {
        if (!kw::Time::inited()) kw::Time::init(stage());
        if (!model::Cache::instance().user())
            model::Cache::instance().init(&mobile::MobileClientCache::instance(), 3);
        return *model::Cache::instance().user();
    }
    ArcadeScreen* open() {
        run = std::make_unique<app::MapRun>("en_EN", 3);
        auto* map = dynamic_cast<ArcadeScreen*>(ui::Screen::currentScreen());
        for (int i = 0; i < 240 && map && !map->strip(); ++i) frames(1);
        frames(2);
        return map;
    }
    ArcadeScreen* reopen(int level) {
        auto* map = ui::Screen::create<ArcadeScreen>(false, level, true);
        if (ui::Screen* current = ui::Screen::currentScreen()) current->hide();
        map->display();
        for (int i = 0; i < 120 && !map->strip(); ++i) frames(1);
        frames(2);
        return map;
    }
    void touch(platform::DisplayObject* target, platform::TouchPhase phase) {
        auto b = target->getBounds(nullptr);
        platform::DisplayFramework::instance().injectTouch(7, phase, b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
    }
    void tap(platform::DisplayObject* target) {
        touch(target, platform::TouchPhase::Began);
        touch(target, platform::TouchPhase::Ended);
    }
    static int magenta(const platform::BitmapData& shot) {
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                uint32_t p = shot.straightPixel(x, y);
                int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
                n += r > 230 && b > 230 && g < 40;
            }
        return n;
    }
    static void keep(const platform::BitmapData& shot, const std::string& name) {
        if (const char* dir = std::getenv("TARVOLO_SCREENSHOTS")) {
            std::filesystem::create_directories(dir);
            EXPECT_EQ(platform::ImageCodec::writePng(shot, std::filesystem::path(dir) / (name + ".png")), "");
        }
    }
    ui::ObjectiveScreen* briefing() {
        auto* root = ui::Screen::root();
        for (int i = root ? root->numChildren() - 1 : -1; i >= 0; --i)
            if (auto* b = dynamic_cast<ui::ObjectiveScreen*>(root->getChildAt(i))) return b;
        return nullptr;
    }

    std::unique_ptr<app::MapRun> run;
};

}  // namespace

TEST_F(StoryMapTest, StepsFollowTheReachedLevelAndOnlyReachedStepsOpen) {
    UserSession& u = profile();
    u.setLevel(7);
    for (int l = 1; l <= 6; ++l) meetMain(u, l);
    meetAll(u, 2);
    ArcadeScreen* map = open();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->strip(), nullptr);
    for (int i = 0; i <= 9; ++i) {
        int want = i < 6    ? ArcadeScreen::TYPE_FINISHED
                   : i == 6 ? ArcadeScreen::TYPE_SELECTED
                            : ArcadeScreen::TYPE_GREYED;
        EXPECT_EQ(map->dotType(i), want) << "step " << i + 1;
    }
    EXPECT_EQ(map->objectiveIcons(1),
              (std::vector<std::string>{"diamondFull", "diamondFull", "diamondFull", "rubyEmpty"}))
        << "all three met: the ruby stays empty until the Hard mission is won";
    EXPECT_EQ(map->objectiveIcons(0)[0], "diamondFull");
    EXPECT_EQ(map->objectiveIcons(0)[2], "diamondEmpty");
    EXPECT_EQ(map->objectiveIcons(8)[0], "diamondEmpty");

    map->levelTouch(8);
    frames(2);
    EXPECT_EQ(briefing(), nullptr) << "an unreached step opens nothing";
    EXPECT_FALSE(map->objectiveDisplayed());

    // The lock of a world not finished asks to finish all steps.
    ASSERT_NE(map->nextWorldLocker(), nullptr);
    EXPECT_EQ(map->missingDiamondsBadge(), nullptr);
    map->lockTouched();
    frames(2);
    ASSERT_NE(map->lockedPopup(), nullptr);
    EXPECT_TRUE(map->lockedPopup()->onRoot());
    EXPECT_EQ(map->getStepToPlay(), 0) << "step 1 still has unmet objectives";
    map->lockedPopup()->hide();
    frames(2);

    tap(map->dot(6));
    frames(2);
    ASSERT_NE(briefing(), nullptr) << "the current step opens its briefing";
    EXPECT_EQ(briefing()->level(), 7);
    EXPECT_TRUE(map->objectiveDisplayed());
    // The story progression of the shown world was rewritten.
    ASSERT_NE(u.getStoryProgressionbyWorld(*map->currentWorld()), nullptr);
    EXPECT_EQ((*u.getStoryProgressionbyWorld(*map->currentWorld()))["diamonds"], 6);
}

TEST_F(StoryMapTest, NextWorldLockByCase) {
    struct Case {
        const char* what;
        unsigned userLevel;
        int shown;
        std::function<void(UserSession&)> before;
        bool lock;
        bool badge;
    };
    const std::vector<Case> cases = {
        {"world 1 under way", 5, -1, [](UserSession&) {}, true, false},
        {"level 10 won, diamonds missing: the badge takes the lock's place", 10, -1,
         [](UserSession& u) {
             for (int l = 1; l <= 10; ++l) meetMain(u, l);
         },
         false, true},
        {"level 10 reached, not won, 27 met: the lock stays", 10, -1,
         [](UserSession& u) {
             for (int l = 1; l <= 9; ++l) meetAll(u, l);
         },
         true, false},
        {"moved past world 1", 12, 5,
         [](UserSession& u) {
             for (int l = 1; l <= 10; ++l) meetAll(u, l);
         },
         false, false},
        {"the last world has no lock", 33, -1, [](UserSession&) {}, false, false},
        {"level 40 won with diamonds missing: the badge only", 40, -1,
         [](UserSession& u) { meetMain(u, 40); }, false, true},
    };
    UserSession& u = profile();
    ArcadeScreen* map = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData::resetMissionsForTests();
        for (int l = 1; l <= 40; ++l) *u.getLevelStats(l) = model::LevelStats();
        u.setLevel(c.userLevel);
        c.before(u);
        map = map ? reopen(c.shown) : open();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->strip(), nullptr);
        EXPECT_EQ(map->nextWorldLocker() != nullptr, c.lock);
        EXPECT_EQ(map->missingDiamondsBadge() != nullptr, c.badge);
    }
}

TEST_F(StoryMapTest, BriefingPagesAndPlay) {
    UserSession& u = profile();
    u.setLevel(9);
    meetAll(u, 7);  // Hard open at 7, its mission unmet
    std::vector<std::pair<int, bool>> started;
    ui::ObjectiveScreen::setMatchMaker([&](int level, bool hard) {
        started.emplace_back(level, hard);
        return nullptr;
    });
    ArcadeScreen* map = open();
    ASSERT_NE(map, nullptr);

    map->levelTouch(6);
    frames(3);
    ui::ObjectiveScreen* b = briefing();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->hardUnlocked());
    EXPECT_EQ(b->shownPage(), 1) << "three met, Hard unmet: the Hard page first";
    ASSERT_NE(b->playButton(), nullptr);
    auto shot = stage().renderToBitmap();
    keep(shot, "briefing_hard");
    EXPECT_EQ(magenta(shot), 0);
    b->flipPage();
    EXPECT_EQ(b->shownPage(), 0);
    b->play();
    frames(3);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::pair<int, bool>{7, false})) << "Play on Normal never plays the Hard mission";

    // A level whose Hard mission is locked opens on Normal; its Hard page hides Play.
    map = reopen(-1);
    map->levelTouch(7);
    frames(3);
    b = briefing();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->hardUnlocked());
    EXPECT_EQ(b->shownPage(), 0);
    auto normal = stage().renderToBitmap();
    keep(normal, "briefing_normal");
    EXPECT_EQ(magenta(normal), 0);
    auto* plate = b->playButton()->parent();
    EXPECT_TRUE(plate->visible());
    b->flipPage();
    EXPECT_FALSE(plate->visible());
    b->flipPage();
    EXPECT_TRUE(plate->visible());
    b->hide();
    frames(15);
    EXPECT_FALSE(map->objectiveDisplayed()) << "closing the briefing leaves the map";
    EXPECT_TRUE(map->onRoot());
}

TEST_F(StoryMapTest, MapScreenshot) {
    UserSession& u = profile();
    u.setLevel(4);
    for (int l = 1; l <= 3; ++l) meetAll(u, l);
    ArcadeScreen* map = open();
    ASSERT_NE(map, nullptr);
    frames(120);
    auto shot = stage().renderToBitmap();
    keep(shot, "map_world1");
    EXPECT_EQ(magenta(shot), 0);
    // The pages meet edge to edge: no column of the stage shows between them.
    auto* strip = map->strip()->strip();
    ASSERT_GE(strip->numChildren(), 2);
    EXPECT_NEAR(strip->getChildAt(1)->x(),
                static_cast<platform::DisplayObjectContainer*>(strip->getChildAt(0))->getChildAt(0)->width(),
                1);
}
