#include <gtest/gtest.h>

#include <algorithm>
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
#include "model/SpecialLevelStats.h"
#include "model/UserSession.h"
#include "model/WorldAltern.h"
#include "model/WorldData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/image/ImageCodec.h"
#include "support/ScreenRunApp.h"
#include "ui/ArcadeAlternScreen.h"
#include "ui/ArcadeScreen.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/ObjectiveScreenAltern.h"
#include "ui/TopMenuBar.h"
#include "ui/arcade/MapSlider.h"

using model::GameData;
using model::UserSession;
using ui::ArcadeAlternScreen;

namespace {

constexpr int F = ArcadeAlternScreen::TYPE_FINISHED;
constexpr int C = ArcadeAlternScreen::TYPE_SELECTED;
constexpr int L = ArcadeAlternScreen::TYPE_GREYED;

// The special step's objective met on its best results.
void meetStep(UserSession& u, int step) {
    auto* s = u.getSpecialLevelStats(step);
    ASSERT_NE(s, nullptr);
    s->setWin(true);
    s->setGoals(9);
    s->setGoalsTotal(9);
    s->setPossession(100);
    s->setPerfectWin(true);
    s->setPerfectGoals(9);
    s->setPerfectGoalsTotal(9);
    s->setPerfectPossession(100);
}

class SpecialMapTest : public testsupport::ScreenRunApp {
  protected:
    void release() override {
        ui::ObjectiveScreenAltern::setMatchMaker(nullptr);
        ArcadeAlternScreen::setSelectorReturn(nullptr);
        run.reset();
        ui::TopMenuBar::release();
    }
    void resetAfter() override {
        GameData::resetMissionsForTests();
        model::GameSession::resetForTests();
        controller::Ambient::reset();
    }
    UserSession& profile() {
        if (!kw::Time::inited()) kw::Time::init(stage());
        if (!model::Cache::instance().user())
            model::Cache::instance().init(&mobile::MobileClientCache::instance(), 3);
        return *model::Cache::instance().user();
    }
    // The special steps met, the world's count recounted as the special match does.
    void meet(UserSession& u, int world, const std::vector<int>& stepsInWorld) {
        for (int j : stepsInWorld) meetStep(u, 5 * (world - 1) + j);
        model::WorldData::build();
        u.setStoryProgression(*model::WorldData::getAlternWorldByRef(world));
    }
    // The --special-map entry the first time, then a new map in the place of the screen shown.
    ArcadeAlternScreen* open(int world) {
        if (!run) {
            run = std::make_unique<app::MapRun>("en_EN", 3, world);
            return settle(dynamic_cast<ArcadeAlternScreen*>(ui::Screen::currentScreen()));
        }
        auto* map = ui::Screen::create<ArcadeAlternScreen>(false, false);
        map->setAlternWorldID(world);
        if (ui::Screen* current = ui::Screen::currentScreen()) current->hide();
        map->display();
        return settle(map);
    }
    ArcadeAlternScreen* settle(ArcadeAlternScreen* map) {
        for (int i = 0; i < 240 && map && !map->strip(); ++i) frames(1);
        frames(2);
        return map;
    }
    void touch(platform::DisplayObject* target, platform::TouchPhase phase, double dx = 0) {
        auto b = target->getBounds(nullptr);
        platform::DisplayFramework::instance().injectTouch(7, phase, b.x + b.width / 2 + dx,
                                                           b.y + b.height / 2);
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
    ui::ObjectiveScreenAltern* briefing() {
        auto* root = ui::Screen::root();
        for (int i = root ? root->numChildren() - 1 : -1; i >= 0; --i)
            if (auto* b = dynamic_cast<ui::ObjectiveScreenAltern*>(root->getChildAt(i))) return b;
        return nullptr;
    }

    std::unique_ptr<app::MapRun> run;
};

}  // namespace

TEST_F(SpecialMapTest, StepStatesAndEmeraldsFollowTheWorldsCompletedSteps) {
    struct Case {
        const char* what;
        int world;
        std::vector<int> met;  // steps within the world
        int completed;
        std::vector<int> types;
        std::vector<bool> emeralds;
    };
    const std::vector<Case> cases = {
        {"nothing met: step 1 is current", 1, {}, 0, {C, L, L, L, L}, {false, false, false, false, false}},
        {"two in a row", 2, {1, 2}, 2, {F, F, C, L, L}, {true, true, false, false, false}},
        {"met out of order: the count, not the steps, moves the current step",
         3,
         {1, 4},
         2,
         {F, F, C, L, L},
         {true, false, false, true, false}},
        {"all five: every step finished",
         4,
         {1, 2, 3, 4, 5},
         5,
         {F, F, F, F, F},
         {true, true, true, true, true}},
    };
    UserSession& u = profile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        meet(u, c.world, c.met);
        for (int j : c.met) ASSERT_TRUE(GameData::getSpecialMission(5 * (c.world - 1) + j)->isSuccess());
        ArcadeAlternScreen* map = open(c.world);
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->strip(), nullptr);
        EXPECT_EQ(map->completedSteps(), c.completed);
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(map->stepType(j), c.types[static_cast<size_t>(j)]) << "step " << j + 1;
            EXPECT_EQ(map->stepGems(j),
                      (std::vector<std::string>{c.emeralds[static_cast<size_t>(j)] ? "emeraldFull"
                                                                                   : "emeraldEmpty"}))
                << "step " << j + 1 << ": one gem, locked steps too";
            EXPECT_EQ(map->stepPulses(j), c.types[static_cast<size_t>(j)] == C) << "step " << j + 1;
        }
    }
}

TEST_F(SpecialMapTest, OnlyReachedStepsOpenTheirBriefingAndItHoldsTheMapWhileShown) {
    UserSession& u = profile();
    u.setLevel(12);
    meet(u, 2, {1});
    ArcadeAlternScreen* map = open(2);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->strip(), nullptr);
    auto shot = stage().renderToBitmap();
    keep(shot, "special_map_world2");
    EXPECT_EQ(magenta(shot), 0);

    tap(map->stepButton(2));
    frames(2);
    EXPECT_EQ(briefing(), nullptr) << "a locked step opens nothing";

    // A drag that ends on a reached step opens nothing either.
    touch(map->stepButton(1), platform::TouchPhase::Began, -60);
    touch(map->stepButton(1), platform::TouchPhase::Moved, -30);
    touch(map->stepButton(1), platform::TouchPhase::Ended);
    frames(2);
    EXPECT_EQ(briefing(), nullptr) << "dragged more than 20 px";
    frames(60);

    tap(map->stepButton(1));
    frames(3);
    ui::ObjectiveScreenAltern* b = briefing();
    ASSERT_NE(b, nullptr) << "the current step opens";
    EXPECT_EQ(b->step(), 7);
    EXPECT_EQ(b->shownStep(), 2);
    EXPECT_EQ(b->badgeName(), "alternbadge_7");
    EXPECT_EQ(b->gems(), (std::vector<std::string>{"emeraldEmpty"}));
    EXPECT_TRUE(map->objectiveDisplayed());
    frames(30);
    auto brief = stage().renderToBitmap();
    keep(brief, "special_briefing_step7");
    EXPECT_EQ(magenta(brief), 0);

    // While it shows, the map's back and its steps do nothing.
    map->backButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    map->stepTouch(0);
    frames(2);
    EXPECT_TRUE(map->onRoot());
    EXPECT_EQ(briefing(), b);

    b->backButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    frames(12);
    EXPECT_EQ(briefing(), nullptr);
    EXPECT_FALSE(map->objectiveDisplayed());
    map->stepTouch(0);
    frames(3);
    ASSERT_NE(briefing(), nullptr) << "a finished step opens again once the briefing is gone";
    EXPECT_EQ(briefing()->gems(), (std::vector<std::string>{"emeraldFull"}));
}

TEST_F(SpecialMapTest, PlayStartsTheSpecialMatchOfTheStepThroughTheAppsMaker) {
    UserSession& u = profile();
    u.setLevel(30);
    struct Started {
        int level;
        int world;
        int step;
    };
    std::vector<Started> started;
    ui::Screen* match = nullptr;
    ui::ObjectiveScreenAltern::setMatchMaker([&](int level, const model::WorldAltern& world, int step) {
        started.push_back({level, world.worldId, step});
        match = ui::Screen::create<ui::Screen>();
        return match;
    });
    ArcadeAlternScreen* map = open(3);
    ASSERT_NE(map, nullptr);
    map->stepTouch(0);
    frames(3);
    ui::ObjectiveScreenAltern* b = briefing();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->step(), 11);
    EXPECT_EQ(b->shownStep(), 1);
    EXPECT_EQ(b->opponentLevel(), 30) << "no special step forces a level: the world's minimum";
    b->play();
    frames(30);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].level, 30);
    EXPECT_EQ(started[0].world, 3);
    EXPECT_EQ(started[0].step, 11);
    EXPECT_FALSE(map->onRoot()) << "the map hides under the match";
    EXPECT_EQ(briefing(), nullptr);
    EXPECT_EQ(ui::Screen::currentScreen(), match);

    // Without a maker Play only closes the briefing.
    ui::ObjectiveScreenAltern::setMatchMaker(nullptr);
    map = open(3);
    ASSERT_NE(map, nullptr);
    map->stepTouch(0);
    frames(3);
    ASSERT_NE(briefing(), nullptr);
    briefing()->play();
    frames(12);
    EXPECT_EQ(briefing(), nullptr);
    EXPECT_TRUE(map->onRoot());
}

TEST_F(SpecialMapTest, TheSideColumnGrowsWithTheLevelAndSwitchOpensTheSameNumberedStoryWorld) {
    struct Case {
        unsigned level;
        bool skills, tournament;
        int storyLevel, storyWorld;  // the story map the switch opens
    };
    // Story world 2 at its first level once the user is past it, else at the user's level.
    const std::vector<Case> cases = {
        {1, false, false, 1, 1}, {4, true, false, 4, 1}, {14, true, true, 14, 2}, {25, true, true, 11, 2}};
    UserSession& u = profile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        u.setLevel(c.level);
        ArcadeAlternScreen* map = open(2);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->skillsButton() != nullptr, c.skills);
        EXPECT_EQ(map->tournamentButton() != nullptr, c.tournament);
        ASSERT_NE(map->switchButton(), nullptr);
        if (map->skillsButton() && map->tournamentButton()) {
            EXPECT_LT(map->skillsButton()->y(), map->tournamentButton()->y());
            EXPECT_LT(map->tournamentButton()->y(), map->switchButton()->y());
        }
        tap(map->switchButton());
        frames(30);
        auto* story = dynamic_cast<ui::ArcadeScreen*>(ui::Screen::currentScreen());
        ASSERT_NE(story, nullptr) << "the switch shows the story map";
        EXPECT_EQ(story->level(), c.storyLevel);
        EXPECT_EQ(story->currentWorld()->worldId, c.storyWorld);
    }
}

TEST_F(SpecialMapTest, BackGoesToTheOwningSelectorOrToANewOneFocusedOnTheWorld) {
    profile();
    std::vector<std::pair<ui::Screen*, int>> backs;
    ArcadeAlternScreen::setSelectorReturn(
        [&](ui::Screen* owner, int world) { backs.emplace_back(owner, world); });
    ArcadeAlternScreen* map = open(4);
    ASSERT_NE(map, nullptr);
    map->backButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    frames(12);
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_EQ(backs[0], (std::pair<ui::Screen*, int>{nullptr, 4}));
    EXPECT_FALSE(map->onRoot());

    // One instance kept by a selector is shown again for another world and rebuilt for it.
    auto* selector = ui::Screen::create<ui::Screen>();
    auto* owned = ui::Screen::create<ArcadeAlternScreen>(false, true, selector);
    owned->setAlternWorldID(1);
    owned->display(false);
    frames(3);
    ASSERT_NE(owned->strip(), nullptr);
    EXPECT_EQ(owned->stepType(0), C);
    owned->backButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    frames(12);
    ASSERT_EQ(backs.size(), 2u);
    EXPECT_EQ(backs[1], (std::pair<ui::Screen*, int>{selector, 1}));
    meet(*model::Cache::instance().user(), 4, {1, 2, 3, 4, 5});
    owned->setAlternWorldID(4);
    owned->display(false);
    frames(3);
    EXPECT_EQ(owned->currentWorld()->worldId, 4);
    EXPECT_EQ(owned->stepType(0), F);
    EXPECT_EQ(owned->strip()->pageCount(), 1u) << "the earlier showing's strip is gone";
    int strips = 0;
    for (int i = 0; i < owned->numChildren(); ++i)
        strips += dynamic_cast<ui::MapSlider*>(owned->getChildAt(i)) != nullptr;
    EXPECT_EQ(strips, 1);
    owned->hide();
    frames(12);
}

TEST_F(SpecialMapTest, CloudsCoverTheDrawnStripAndDriftAtHalfItsSpeed) {
    profile();
    ArcadeAlternScreen* map = open(1);
    ASSERT_NE(map, nullptr);
    ui::MapSlider* strip = map->strip();
    ASSERT_NE(strip, nullptr);
    auto drawn = strip->strip()->getBounds(strip->strip());
    for (auto* layer : {strip->downClouds(), strip->upClouds()}) {
        ASSERT_NE(layer, nullptr);
        ASSERT_GE(layer->numChildren(), 1);
        // Each cloud is centred on the end of the one before; the last is the first whose end
        // passes the strip's drawn width.
        const double end = drawn.x + drawn.width;
        auto last = layer->getChildAt(layer->numChildren() - 1)->getBounds(layer);
        EXPECT_LT(last.x + last.width / 2, end);
        EXPECT_GE(last.x + last.width * 1.5, end - 0.5);
    }
    EXPECT_EQ(strip->getBgAt(-3), strip->getBgAt(0));
    EXPECT_EQ(strip->getBgAt(7), strip->getBgAt(0)) << "one page";
    EXPECT_NE(strip->getBgAt(0), nullptr);

    const double down = strip->downClouds()->x(), up = strip->upClouds()->x();
    const double from = strip->strip()->x();
    strip->goToX(100, false);
    frames(1);
    const double moved = strip->strip()->x() - from;
    ASSERT_LT(moved, 0) << "the page is wider than the stage";
    EXPECT_DOUBLE_EQ(strip->downClouds()->x() - down, moved / 2);
    EXPECT_DOUBLE_EQ(strip->upClouds()->x() - up, moved / 2);
}

// On a tall phone the world's picture is narrower than the stage: bare stage showed beyond it as
// a dark bar. The strip's pictures cover the whole stage, and the strip does not scroll.
TEST_F(SpecialMapTest, OnAWideStageThePicturesCoverTheStage) {
    stop();
    start(true, 1386, 640);
    profile();
    ArcadeAlternScreen* map = open(1);
    ASSERT_NE(map, nullptr);
    ui::MapSlider* strip = map->strip();
    ASSERT_NE(strip, nullptr);
    double left = 1e9, right = -1e9;
    for (int i = 0; i < strip->strip()->numChildren(); ++i) {
        platform::DisplayObject* o = strip->strip()->getChildAt(i);
        bool bg = false;
        for (int k = 0; k < 3; ++k) bg = bg || strip->getBgAt(k) == o;
        if (!bg) continue;
        const auto b = o->getBounds(nullptr);
        left = std::min(left, b.x);
        right = std::max(right, b.right());
    }
    EXPECT_LE(left, 0.5);
    EXPECT_GE(right, stage().stageWidth() - 0.5);
    EXPECT_GE(strip->bgWidth(), stage().stageWidth());
    EXPECT_LE(strip->bgWidth(), stage().stageWidth() + 1) << "nothing more to drag in";
}
