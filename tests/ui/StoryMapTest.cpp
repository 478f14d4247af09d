#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MapRun.h"
#include "controller/AmbientManager/Ambient.h"
#include "controller/RatingManager.h"
#include "controller/cheats/CheatController.h"
#include "kw/Time.h"
#include "kw/i18n/Catalogue.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/LevelStats.h"
#include "model/MapsData.h"
#include "model/Mission.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/LayoutAudit.h"
#include "platform/display/TextSprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/files/Files.h"
#include "platform/image/BitmapData.h"
#include "platform/image/ImageCodec.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "support/HeadlessApp.h"
#include "support/PreMatch.h"
#include "support/ScreenRunApp.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/ArcadeScreen.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/ObjectiveScreen.h"
#include "ui/RatingScreen.h"
#include "ui/Slider.h"
#include "ui/TopMenuBar.h"
#include "ui/TutorialGameScreen.h"
#include "ui/arcade/MapSlider.h"
#include "ui/arcade/SideNotifMenu.h"
#include "ui/gamescreen/BoosterStartScreen.h"
#include "ui/gamescreen/StartScreen.h"
#include "ui/ingame/LevelUp.h"
#include "ui/manage/ManageScreen.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/UnlockedPlayerPopup.h"
#include "ui/worldcup/TeamSelectionScreen.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"

using model::GameData;
using model::MapsData;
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
        ArcadeScreen::setSpecialWorldOpener(nullptr);
        run.reset();
        rating.reset();
        ui::TopMenuBar::release();
        controller::CheatController::resetForTests();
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
    // The map as a match that counted as a level-up leaves to it, loading its scene.
    ArcadeScreen* levelUpMap(bool rose) {
        auto* map = ui::Screen::create<ArcadeScreen>(true, -1, false);
        map->showLevelUp(rose);
        if (ui::Screen* current = ui::Screen::currentScreen()) current->hide();
        map->display();
        for (int i = 0; i < 600 && !map->strip(); ++i) frames(1);
        return map;
    }
    // A rating manager that asks at the first counted action.
    void ratingDue() {
        rating = std::make_unique<controller::RatingManager>(
            controller::RatingManager::Ports{nullptr, nullptr, [] { return nullptr; }});
        rating->init("123456789", 8, 1, 0);
    }
    template <class T>
    T* overlay() {
        auto* root = ui::Screen::root();
        for (int i = root ? root->numChildren() - 1 : -1; i >= 0; --i)
            if (auto* s = dynamic_cast<T*>(root->getChildAt(i)); s && !s->isDisposed()) return s;
        return nullptr;
    }
    template <class T>
    T* current() {
        auto* s = dynamic_cast<T*>(ui::Screen::currentScreen());
        return s && !s->isDisposed() ? s : nullptr;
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
    std::unique_ptr<controller::RatingManager> rating;
};

bool unlocksAt(int level) {
    for (const model::BasePlayerData* p : GameData::contractPlayers())
        if (p->unlockLevel() == level) return true;
    return false;
}

// A hireable player unlocked at a level from 3 on, where the popup offers to hire him.
const model::BasePlayerData* unlockedFromLevelThree() {
    for (const model::BasePlayerData* p : GameData::contractPlayers())
        if (p->unlockLevel() >= 3 && p->unlockLevel() % 10 != 1) return p;
    return nullptr;
}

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
    ASSERT_NE(b->hardLockedText(), nullptr);
    EXPECT_FALSE(b->hardLockedText()->visible());
    b->flipPage();
    EXPECT_FALSE(plate->visible());
    EXPECT_TRUE(b->hardLockedText()->visible()) << "the Hard page says why it has no Play";
    b->flipPage();
    EXPECT_TRUE(plate->visible());
    EXPECT_FALSE(b->hardLockedText()->visible());
    b->hide();
    frames(15);
    EXPECT_FALSE(map->objectiveDisplayed()) << "closing the briefing leaves the map";
    EXPECT_TRUE(map->onRoot());
}

// The briefings' opponent block: the team's colour bar beneath the team-name frame, showing as its
// rim around the paper on which the name reads; the badge at its own size just right of the frame
// (the special step's drew the bar over another frame and scaled the badge).
TEST_F(StoryMapTest, TheOpponentBlockLaysTheColourBarBeneathItsFrame) {
    UserSession& u = profile();
    u.setLevel(4);
    ASSERT_NE(open(), nullptr);
    const std::string bar = "my_teamColor";
    auto block = ui::ObjectiveScreen::opponentPlate(bar, "badge_3", "the sharks", 5);
    ASSERT_EQ(block->numChildren(), 4);
    auto* colour = block->getChildAt(0);
    auto* frame = block->getChildAt(1);
    auto* badge = block->getChildAt(2);
    auto* name = block->getChildAt(3);
    const auto f = frame->getBounds(block.get());
    EXPECT_NEAR(colour->width(), frame->width() - 5, 0.5);
    EXPECT_NEAR(colour->height(), frame->height() - 2, 0.5);
    EXPECT_DOUBLE_EQ(badge->scaleX(), 1) << "the badge at its own size";
    const auto b = badge->getBounds(block.get());
    EXPECT_NEAR(b.x, f.right() + 5, 0.5);
    EXPECT_NEAR(b.y + b.height / 2, f.y + f.height / 2 + 5, 0.5);
    const auto n = name->getBounds(block.get());
    EXPECT_GT(n.x, f.x);
    EXPECT_LT(n.right(), f.right());
    EXPECT_NEAR(n.y + n.height / 2, f.y + f.height / 2, 2);
}

// The briefing in every language: the page titles start where their rows start, above them and
// clear of them (they stood right of centre, touching the text), each row on one line, and the
// opponent's block, the rows and what stands in Play's place inside the stage.
TEST_F(StoryMapTest, TheBriefingsTitlesStandOverTheirRowsInEveryLanguage) {
    UserSession& u = profile();
    u.setLevel(13);
    ArcadeScreen* map = open();
    ASSERT_NE(map, nullptr);
    const double W = stage().stageWidth();
    for (const char* locale : {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"}) {
        SCOPED_TRACE(locale);
        kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), locale);
        kw::Catalogue::instance().load();
        for (int step : {3, 12}) {
            SCOPED_TRACE(step);
            map->levelTouch(step - 1);
            frames(3);
            ui::ObjectiveScreen* b = briefing();
            ASSERT_NE(b, nullptr);
            ASSERT_EQ(b->pageTitles().size(), 2u);
            for (int page = 0; page < 2; ++page) {
                if (b->shownPage() != page) b->flipPage();
                frames(1);
                std::vector<platform::DisplayObject*> pages;
                for (int i = 0; i < b->pager()->numChildren(); ++i)
                    if (b->pager()->getChildAt(i) != b->pager()->hitArea())
                        pages.push_back(b->pager()->getChildAt(i));
                ASSERT_EQ(pages.size(), 2u);
                auto* rows =
                    dynamic_cast<platform::DisplayObjectContainer*>(pages[static_cast<size_t>(page)]);
                ASSERT_NE(rows, nullptr);
                const auto r = rows->getBounds(nullptr);
                const auto t = b->pageTitles()[static_cast<size_t>(page)]->getBounds(nullptr);
                EXPECT_NEAR(t.x, r.x, 3) << "the title starts where its rows do";
                EXPECT_LT(t.bottom() + 5, r.y) << "the title clear of the rows";
                EXPECT_GE(r.x, 0);
                EXPECT_LE(r.right(), W);
                double lineH = 0;
                for (int i = 0; i < rows->numChildren(); ++i) {
                    auto* o = rows->getChildAt(i);
                    if (dynamic_cast<view::CachedSprite*>(o)) continue;
                    const double h = o->getBounds(nullptr).height;
                    if (lineH == 0) lineH = h;
                    EXPECT_LT(h, lineH * 1.4) << "a row on two lines";
                }
            }
            if (platform::DisplayObject* reason = b->hardLockedText()) {
                const auto rb = reason->getBounds(nullptr);
                EXPECT_GE(rb.x, 0);
                EXPECT_LE(rb.right(), W);
            }
            b->hide();
            frames(15);
        }
    }
    kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), "en_EN");
    kw::Catalogue::instance().load();
}

// The briefing's Play leads to the match of its step through the pre-match screen a story match
// shows at that level, and the match kicks off only once the player leaves it.
TEST_F(StoryMapTest, ThePlayOfABriefingShowsTheLevelsPreMatchScreenFirst) {
    UserSession& u = profile();
    struct Case {
        unsigned userLevel;
        int step;
        bool boosters;  // the booster choice, else the line-up
        bool tutorial;
        bool firstUse;  // the line-up that only asks for a touch
    };
    const Case cases[] = {
        {1, 1, false, true, true},
        {4, 3, false, true, false},
        {5, 4, true, true, false},
        {7, 6, true, false, false},
    };
    ArcadeScreen* map = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " at level " + std::to_string(c.userLevel));
        u.setLevel(c.userLevel);
        map = map ? reopen(-1) : open();
        ASSERT_NE(map, nullptr);
        map->levelTouch(c.step - 1);
        frames(3);
        ASSERT_NE(briefing(), nullptr);
        briefing()->play();
        ui::ArcadeGameScreen* match = nullptr;
        for (int i = 0; i < 600 && !(match && match->startScreen()); ++i) {
            frames(1);
            match = current<ui::ArcadeGameScreen>();
        }
        ASSERT_NE(match, nullptr);
        ASSERT_NE(match->startScreen(), nullptr);
        EXPECT_EQ(match->level(), c.step);
        EXPECT_EQ(dynamic_cast<ui::TutorialGameScreen*>(match) != nullptr, c.tutorial);
        ui::Screen* start = match->startScreen();
        EXPECT_TRUE(start->onRoot());
        EXPECT_EQ(dynamic_cast<ui::BoosterStartScreen*>(start) != nullptr, c.boosters);
        auto* lineUp = dynamic_cast<ui::StartScreen*>(start);
        EXPECT_EQ(lineUp != nullptr, !c.boosters);
        if (lineUp) {
            ASSERT_NE(lineUp->buttonsPanel(), nullptr);
            EXPECT_EQ(lineUp->buttonsPanel()->visible(), !c.firstUse) << "play, or a touch anywhere";
        }
        frames(60);
        EXPECT_FALSE(match->canPause()) << "the sides wait for the player's choice";
        ASSERT_TRUE(testsupport::leavePreMatch(start));
        for (int i = 0; i < 60 && !match->canPause(); ++i) frames(1);
        EXPECT_TRUE(match->canPause()) << "play hands the match over";
        EXPECT_EQ(match->startScreen(), nullptr);
    }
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
    // The pages meet edge to edge where the first page's art ends, not its drawn image (whose margin
    // showed the stage as a dark bar the map's height): no column between them is bare.
    auto* slider = dynamic_cast<ui::MapSlider*>(map->strip());
    ASSERT_NE(slider, nullptr);
    ASSERT_EQ(slider->pageCount(), 2u);
    const double bs = stage().stageHeight() / 640;
    EXPECT_NEAR(slider->getBgAt(1)->x() - slider->getBgAt(0)->x(), 320 * 3 * bs, 1);
    int bareColumns = 0;
    for (int x = 0; x < shot.width(); ++x) {
        int dark = 0, n = 0;
        for (int y = 120; y < 560; ++y, ++n) {
            uint32_t p = shot.straightPixel(x, y);
            dark += ((p >> 16) & 0xff) < 70 && ((p >> 8) & 0xff) < 90 && (p & 0xff) > 90;
        }
        bareColumns += dark > n * 0.9;
    }
    EXPECT_EQ(bareColumns, 0);
    // Both cloud layers drift over the whole world, in front of the pages: the low one on the
    // stage's bottom edge, the high one 50 px down.
    const double W = stage().stageWidth(), H = stage().stageHeight();
    for (platform::Sprite* clouds : {slider->downClouds(), slider->upClouds()}) {
        ASSERT_NE(clouds, nullptr);
        EXPECT_GT(clouds->numChildren(), 0);
        EXPECT_GT(slider->getChildIndex(clouds), slider->getChildIndex(slider->strip()));
        EXPECT_TRUE(clouds->visible());
        EXPECT_GE(clouds->getBounds(clouds).width, 0.9 * slider->bgWidth());
    }
    EXPECT_NEAR(slider->downClouds()->getBounds(nullptr).bottom(), H, 1);
    EXPECT_NEAR(slider->upClouds()->y(), 50 * W / 960, 1e-9);
}

// What the map shows stays in view, in every world: no step under the top bar, each step's gems
// under its dot, clear of its number, the last step clear of the side buttons, and the next-world
// lock and its missing-diamond badge, drawn with its diamond, on the strip's art.
TEST_F(StoryMapTest, StepsGemsLocksAndBadgesStayInView) {
    UserSession& u = profile();
    const double barBottom = ui::StartScreen::topBarBottom();
    for (int world = 0; world < 4; ++world) {
        SCOPED_TRACE("world " + std::to_string(world + 1));
        const int last = world * 10 + 10;
        u.setLevel(last);
        meetMain(u, last);
        ArcadeScreen* map = world == 0 ? open() : reopen(last);
        ASSERT_NE(map, nullptr);
        const double faceHalf = view::AssetsManager::instance().createImage("finishedDot")->height() / 2;
        for (int i = world * 10; i < last; ++i) {
            ui::Button* dot = map->dot(i);
            ASSERT_NE(dot, nullptr) << i;
            const platform::Point centre = dot->parent()->localToGlobal({dot->x(), dot->y()});
            EXPECT_GE(centre.y - faceHalf * dot->scaleY(), barBottom)
                << "step " << i + 1 << " under the top bar";
            platform::DisplayObject* gems = dot->getChildAt(dot->numChildren() - 1);

            EXPECT_GE(gems->getBounds(dot).y, faceHalf - 1) << "step " << i + 1 << "'s gems over its number";
        }
        ui::Button* lastDot = map->dot(last - 1);
        ASSERT_NE(map->sideMenu(), nullptr);
        EXPECT_LT(lastDot->getBounds(nullptr).right(), map->sideMenu()->getBounds(nullptr).x)
            << "the last step under the side buttons";
        auto* slider = dynamic_cast<ui::MapSlider*>(map->strip());
        ASSERT_NE(slider, nullptr);
        platform::DisplayObject* badge = map->missingDiamondsBadge();
        ASSERT_NE(badge, nullptr) << "the world is done with diamonds missing";
        const auto b = badge->getBounds(slider->strip());
        EXPECT_LE(b.right(), slider->bgWidth()) << "the badge past the strip's end";
        int diamonds = 0;
        std::function<void(platform::DisplayObject*)> count = [&](platform::DisplayObject* o) {
            diamonds += dynamic_cast<view::CachedSprite*>(o) != nullptr;
            if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(o))
                for (int k = 0; k < c->numChildren(); ++k) count(c->getChildAt(k));
        };
        count(badge);
        EXPECT_GT(diamonds, 0) << "the badge is drawn with its skin's diamond";
        if (world < 3) {
            // On the showing before the world is done the lock stands there instead.
            u.setLevel(last - 1);
            ArcadeScreen* before = reopen(last - 1);
            ASSERT_NE(before->nextWorldLocker(), nullptr);
            EXPECT_LE(before->nextWorldLocker()->getBounds(before->strip()->strip()).right(),
                      dynamic_cast<ui::MapSlider*>(before->strip())->bgWidth())
                << "the lock past the strip's end";
            u.setLevel(last);
        }
    }
}

// World 1 as a new player first sees it, on the reference stage and on a tablet: the world's name
// and its diamond counter in the corner stand clear of each other and of the steps beneath,
// German's long name too.
TEST_F(StoryMapTest, TheCornersNameAndCounterLeaveEachOtherAndTheStepsClear) {
    for (auto [width, height] : {std::pair{960, 640}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        release();
        stop();
        start(true, width, height);
        UserSession& u = profile();
        u.setLevel(1);
        ASSERT_NE(open(), nullptr);
        for (const char* locale : {"en_EN", "de_DE"}) {
            SCOPED_TRACE(locale);
            kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), locale);
            kw::Catalogue::instance().load();
            ASSERT_NE(reopen(1), nullptr);
            for (const auto& f : platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()))
                ADD_FAILURE() << f;
        }
        kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), "en_EN");
        kw::Catalogue::instance().load();
    }
}

// On a tall phone the strip shows more than a page: the step cut by the stage's right edge is one
// the player drags in, not a dot pushed off the screen.
TEST_F(StoryMapTest, OnAWideStageTheStepAtTheEdgeIsPartOfTheStrip) {
    stop();
    start(true, 1386, 640);
    UserSession& u = profile();
    u.setLevel(1);
    ArcadeScreen* map = open();
    ASSERT_NE(map, nullptr);
    // Where the strip stood before it came to rest clear of the side menu.
    platform::DisplayObject* strip = map->strip()->strip();
    strip->setX(0);
    const auto seventh = map->dot(6)->getBounds(nullptr);
    ASSERT_LT(seventh.x, stage().stageWidth());
    ASSERT_GT(seventh.right(), stage().stageWidth()) << "step 7 stands across the stage's edge";
    for (const auto& f : platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()))
        EXPECT_EQ(f.find("past the stage"), std::string::npos) << f;
}

// On a tall phone the strip showed step 7 under the side menu, and dragged to its end the lock
// under the corner's counter: the strip stands, and after a drag comes to rest, where no step, lock
// or badge lies under either, for every world.
TEST_F(StoryMapTest, OnAWideStageTheStripRestsWithItsStepsClearOfTheCornerAndTheSideMenu) {
    stop();
    start(true, 1386, 640);
    UserSession& u = profile();
    u.setLevel(1);
    ASSERT_NE(open(), nullptr);
    auto audit = [&](const std::string& where) {
        for (const auto& f : platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()))
            ADD_FAILURE() << where << ": " << f;
    };
    auto drag = [&](double from, double to) {
        auto& framework = platform::DisplayFramework::instance();
        framework.injectTouch(7, platform::TouchPhase::Began, from, 400);
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            framework.injectTouch(7, platform::TouchPhase::Moved, from + (to - from) * i / 4, 400);
            frames(1);
        }
        framework.injectTouch(7, platform::TouchPhase::Ended, to, 400);
        frames(180);
    };
    for (int level : {1, 11, 21, 31}) {
        SCOPED_TRACE("level " + std::to_string(level));
        ArcadeScreen* map = reopen(level);
        ASSERT_NE(map, nullptr);
        frames(60);
        audit("at rest");
        drag(1100, 100);
        drag(1100, 100);
        audit("dragged to its end");
        drag(300, 1000);
        audit("dragged back");
    }
}

// World 1 finished with diamonds missing, at 960x640: dragged to its end the strip showed the badge
// of the missing diamonds under the side menu, so it came to rest with the badge past the stage's
// edge, a second press took the last drag's whole way as one movement, and a tap between the
// badge's diamond and its count reached the page under it. The menu stands below the badge, the
// badge rests whole on the stage and answers a tap at its middle with its popup.
TEST_F(StoryMapTest, TheMissingDiamondsBadgeRestsInViewAtTheStripsEnd) {
    UserSession& u = profile();
    u.setLevel(10);
    for (int l = 1; l <= 10; ++l) meetMain(u, l);
    ArcadeScreen* map = open();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->missingDiamondsBadge(), nullptr);
    auto& framework = platform::DisplayFramework::instance();
    for (int drag = 0; drag < 2; ++drag) {
        SCOPED_TRACE("drag " + std::to_string(drag + 1));
        framework.injectTouch(7, platform::TouchPhase::Began, 800, 500);
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            framework.injectTouch(7, platform::TouchPhase::Moved, 800 - 150 * i, 500);
            frames(1);
        }
        framework.injectTouch(7, platform::TouchPhase::Ended, 200, 500);
        frames(180);
        const auto badge = map->missingDiamondsBadge()->getBounds(nullptr);
        EXPECT_GE(badge.x, 0);
        EXPECT_LE(badge.right(), stage().stageWidth());
        for (const auto& f : platform::LayoutAudit::run(framework.stage())) ADD_FAILURE() << f;
    }
    const auto badge = map->missingDiamondsBadge()->getBounds(nullptr);
    framework.injectTouch(8, platform::TouchPhase::Began, badge.x + badge.width / 2,
                          badge.y + badge.height / 2);
    frames(2);
    framework.injectTouch(8, platform::TouchPhase::Ended, badge.x + badge.width / 2,
                          badge.y + badge.height / 2);
    frames(60);
    ASSERT_NE(map->lockedPopup(), nullptr);
    EXPECT_TRUE(map->lockedPopup()->onRoot()) << "the diamonds popup";
}

// With all three side buttons (from level 5) the top one rose under the corner's counter, and the
// strip, giving way to the side menu and the corner, slid the reached step off the stage (world 3).
TEST_F(StoryMapTest, TheReachedStepStaysInViewAndTheSideMenuBelowTheCorner) {
    UserSession& u = profile();
    u.setLevel(1);
    ASSERT_NE(open(), nullptr);
    const double W = stage().stageWidth();
    for (int level : {11, 21, 31}) {
        SCOPED_TRACE("level " + std::to_string(level));
        u.setLevel(static_cast<unsigned>(level));
        ArcadeScreen* map = reopen(-1);
        ASSERT_NE(map, nullptr);
        frames(60);
        ASSERT_NE(map->dot(level - 1), nullptr);
        const auto step = map->dot(level - 1)->getBounds(nullptr);
        EXPECT_GE(step.x, 0);
        EXPECT_LE(step.right(), W);
        ASSERT_EQ(map->sideMenu()->shown().size(), 3u);
        // Nor may a step in view lie under the corner or the side menu (world 3's first step kept
        // in view left steps 25 and 26 under both: the corner narrows for them).
        for (const auto& f : platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()))
            if ((f.find("0 / 25") != std::string::npos && f.find("button \"button\"") != std::string::npos) ||
                f.find("\"step") != std::string::npos)
                ADD_FAILURE() << f;
    }
}

TEST_F(StoryMapTest, LevelUpSequenceByBranch) {
    const model::BasePlayerData* unlocked = unlockedFromLevelThree();
    ASSERT_NE(unlocked, nullptr);
    const auto withoutPlayer = static_cast<unsigned>(25);
    for (const model::BasePlayerData* p : GameData::contractPlayers())
        ASSERT_NE(p->unlockLevel(), 25) << "level 25 unlocks nobody";
    struct Case {
        const char* what;
        unsigned level;
        bool rose;
        bool ratingDue;
        std::function<void(UserSession&)> before;
        bool announcement, player, ratingPrompt;
    };
    const std::vector<Case> cases = {
        {"a player unlocked at the new level: the announcement, then his popup",
         static_cast<unsigned>(unlocked->unlockLevel()), true, false, [](UserSession&) {}, true, true, false},
        {"nobody unlocked: the announcement only", withoutPlayer, true, false, [](UserSession&) {}, true,
         false, false},
        {"the rating prompt's turn: the prompt and nothing else", withoutPlayer, true, true,
         [](UserSession&) {}, false, false, true},
        {"the rating prompt waits below level 4", 3, true, true, [](UserSession&) {}, true, unlocksAt(3),
         false},
        {"a world's last level won with diamonds missing: neither", 10, true, true,
         [](UserSession& u) {
             for (int l = 1; l <= 10; ++l) meetMain(u, l);
         },
         false, false, false},
        {"counted as a level-up but the level did not rise: neither", withoutPlayer, false, true,
         [](UserSession&) {}, false, false, false},
    };
    UserSession& u = profile();
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData::resetMissionsForTests();
        for (int l = 1; l <= 40; ++l) *u.getLevelStats(l) = model::LevelStats();
        u.setLevel(c.level);
        c.before(u);
        rating.reset();
        if (c.ratingDue) ratingDue();
        const bool playerCase = c.player;
        ArcadeScreen* map = levelUpMap(c.rose);
        ASSERT_NE(map->strip(), nullptr);
        frames(40);  // past the 500 ms before the announcement
        EXPECT_EQ(map->levelUpShown(), c.announcement);
        EXPECT_EQ(overlay<ui::RatingScreen>() != nullptr, c.ratingPrompt);
        if (c.ratingPrompt) {
            EXPECT_FALSE(map->levelUpDisplayed()) << "the prompt leaves the map's taps alone";
            overlay<ui::RatingScreen>()->hide();
            frames(10);
        }
        if (!c.announcement) continue;
        EXPECT_TRUE(map->levelUpDisplayed());
        map->levelTouch(static_cast<int>(c.level) - 1);
        frames(2);
        EXPECT_EQ(briefing(), nullptr) << "no briefing during the sequence";
        frames(200);  // past 3000 ms and the band's fade
        ui::UnlockedPlayerPopup* popup = overlay<ui::UnlockedPlayerPopup>();
        EXPECT_EQ(popup != nullptr, playerCase);
        EXPECT_EQ(map->levelUpDisplayed(), playerCase) << "set until the player's popup closes";
        if (popup) {
            EXPECT_EQ(popup->buttons().size(), 2u) << "Manage and Hire from level 3";
            auto shot = stage().renderToBitmap();
            keep(shot, "map_unlocked_player");
            EXPECT_EQ(magenta(shot), 0);
            popup->hide();
            frames(15);
            EXPECT_FALSE(map->levelUpDisplayed());
        }
    }
}

// The popup of the player unlocked at the new level, reached through the map's level-up sequence,
// at each stage shape and in every language: its description ran in three lines out of its band,
// the running figure stood over the text, the fifth skill row lay under "Manage", and the buttons
// hung over the card's bottom edge. Now the audit finds nothing, the description keeps inside
// the band, the figure clear of every text and button, and rows and buttons on the card.
TEST_F(StoryMapTest, TheUnlockedPlayersPopupFitsItsCardAtEveryShapeAndLanguage) {
    // Level 2 says "after next victory" with one "OK"; level 3 offers "Manage" and "Hire". Every
    // language on the reference stage, the longest texts (German, French) on the other two.
    struct Case {
        int width, height;
        std::vector<const char*> locales;
        std::vector<unsigned> levels;
    };
    const std::vector<Case> cases = {
        {960, 640, {"en_EN", "es_ES", "it_IT", "pt_PT"}, {3}},
        {960, 640, {"de_DE", "fr_FR"}, {2, 3}},
        {1386, 640, {"de_DE", "fr_FR"}, {3}},
        {1386, 640, {"fr_FR"}, {2}},
        {1024, 768, {"de_DE", "fr_FR"}, {3}},
        {1024, 768, {"fr_FR"}, {2}},
    };
    ASSERT_TRUE(unlocksAt(2) && unlocksAt(3));
    using platform::Rectangle;
    auto inside = [](const Rectangle& inner, const Rectangle& outer) {
        return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.right() <= outer.right() + 0.5 &&
               inner.bottom() <= outer.bottom() + 0.5;
    };
    auto meets = [](const Rectangle& a, const Rectangle& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    };
    int width = 0, height = 0;
    for (const Case& c : cases) {
        if (c.width != width || c.height != height) {
            width = c.width, height = c.height;
            release();
            stop();
            start(true, width, height);
            profile().setLevel(1);
            ASSERT_NE(open(), nullptr);
        }
        UserSession& u = profile();
        for (const char* locale : c.locales)
            for (unsigned level : c.levels) {
                SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + locale + " level " +
                             std::to_string(level));
                kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(),
                                                 locale);
                kw::Catalogue::instance().load();
                u.setLevel(level);
                ArcadeScreen* map = levelUpMap(true);
                ASSERT_NE(map->strip(), nullptr);
                ui::UnlockedPlayerPopup* popup = nullptr;
                until([&] { return (popup = overlay<ui::UnlockedPlayerPopup>()) != nullptr; }, 400);
                ASSERT_NE(popup, nullptr);
                frames(60);  // past its drop
                ASSERT_EQ(popup->buttons().size(), level >= 3 ? 2u : 1u);
                for (const auto& f :
                     platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()))
                    ADD_FAILURE() << f;

                platform::Sprite* card = popup->container();
                ASSERT_NE(popup->description(), nullptr);
                EXPECT_TRUE(
                    inside(popup->description()->getBounds(card), ui::UnlockedPlayerPopup::bannerRect()))
                    << "the description out of its band";
                ASSERT_NE(popup->figure(), nullptr);
                const Rectangle figure = popup->figure()->getBounds(card);
                const Rectangle paper = ui::UnlockedPlayerPopup::paperRect();
                const Rectangle shown{0, 0, static_cast<double>(stage().stageWidth()),
                                      static_cast<double>(stage().stageHeight())};
                for (int i = 0; i < card->numChildren(); ++i) {
                    platform::DisplayObject* o = card->getChildAt(i);
                    const bool text = dynamic_cast<platform::TextSprite*>(o) != nullptr;
                    const bool button = dynamic_cast<ui::Button*>(o) != nullptr;
                    if (!text && !button) continue;
                    const Rectangle b = o->getBounds(card);
                    EXPECT_FALSE(meets(figure, b)) << "the figure over " << (text ? "a text" : "a button");
                    if (button) {
                        EXPECT_TRUE(inside(b, paper)) << "a button off the card";
                        EXPECT_TRUE(inside(o->getBounds(nullptr), shown)) << "a button off the stage";
                    }
                }
                // The skill bars: every segment on the card, and above the buttons.
                for (int i = 0; i < card->numChildren(); ++i) {
                    auto* segment = dynamic_cast<platform::Image*>(card->getChildAt(i));
                    if (!segment || segment->width() > 20) continue;
                    const Rectangle b = segment->getBounds(card);
                    EXPECT_TRUE(inside(b, paper)) << "a skill segment off the card";
                    for (ui::Button* button : popup->buttons())
                        EXPECT_FALSE(meets(b, button->getBounds(card))) << "a skill segment under a button";
                }
                keep(stage().renderToBitmap(), std::string("unlocked_player_") + locale + "_" +
                                                   std::to_string(width) + "x" + std::to_string(height) +
                                                   "_" + std::to_string(level));
                popup->hide();
                frames(15);
            }
    }
    kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), "en_EN");
    kw::Catalogue::instance().load();
}

TEST_F(StoryMapTest, LevelUpAnnouncementTimingsAndLetters) {
    // The match's table held the base Green U before the map's art step replaced it.
    UserSession& u = profile();
    u.setLevel(25);
    open();
    ui::Message::registerLetters();
    ASSERT_EQ(ui::Message::getLetter('U', ui::Message::GREEN_COLOR)->offsetXLeft, 0);
    ArcadeScreen* map = levelUpMap(true);
    ASSERT_NE(map->strip(), nullptr);
    const ui::Letter* uLetter = ui::Message::getLetter('U', ui::Message::GREEN_COLOR);
    ASSERT_NE(uLetter, nullptr);
    EXPECT_EQ(uLetter->offsetXLeft, 40);
    EXPECT_EQ(uLetter->offsetXRight, -40);
    int waited = 0;
    while (!map->levelUpShown() && waited++ < 60) frames(1);
    ASSERT_TRUE(map->levelUpShown());
    ui::LevelUp* lvl = map->levelUp();
    ASSERT_NE(lvl, nullptr);
    EXPECT_NEAR(lvl->scaleRatio(), ui::LevelUp::RATIO * view::AssetsManager::scale, 1e-9);
    ASSERT_NE(lvl->banner(), nullptr);
    EXPECT_NEAR(lvl->banner()->width(), platform::NativeStage::instance().stageWidth(), 1);
    frames(16);  // 267 ms
    EXPECT_TRUE(lvl->letterImages().empty()) << "the word comes 300 ms in";
    frames(3);  // 317 ms
    ASSERT_EQ(lvl->letterImages().size(), 7u);
    const auto& letters = lvl->letterImages();
    const double startL = letters[0]->x(), startP = letters[6]->x();
    frames(18);  // 617 ms: the P has set off (0.54 s), the first L not yet (0.78 s)
    EXPECT_GT(letters[6]->x(), startP);
    EXPECT_EQ(letters[0]->x(), startL);
    EXPECT_NEAR(lvl->banner()->alpha(), ui::LevelUp::BAND_ALPHA, 1e-6) << "the band rests half transparent";
    frames(30);  // 1117 ms: every letter at rest
    const double r = lvl->scaleRatio();
    // LEVEL and UP part by the U's gap: L's right offset -20 plus U's left 40.
    const double gap = letters[5]->x() - (letters[4]->x() + letters[4]->width());
    EXPECT_NEAR(gap, 20 * r, 1);
    const double H = platform::NativeStage::instance().stageHeight();
    for (auto* img : letters) EXPECT_NEAR(img->y() + img->height() / 2, H / 2, 1);
    // "objective completed" stood under the letters, where no player could read it.
    ASSERT_NE(lvl->text(), nullptr);
    const auto said = lvl->text()->getBounds(nullptr);
    for (auto* img : letters) {
        const auto b = img->getBounds(nullptr);
        EXPECT_TRUE(said.intersection(b).isEmpty())
            << "the text under a letter at " << b.x << "," << b.y << " " << b.width << "x" << b.height
            << " text " << said.x << "," << said.y << " " << said.width << "x" << said.height;
    }
    EXPECT_TRUE(map->levelUpDisplayed());
    auto shot = stage().renderToBitmap();
    keep(shot, "map_levelup");
    EXPECT_EQ(magenta(shot), 0);

    // A map left before the 3000 ms: the announcement goes and never calls back.
    map->hide();
    frames(20);
    EXPECT_TRUE(lvl->isDisposed());
    EXPECT_FALSE(lvl->outPending());
    frames(200);
}

TEST_F(StoryMapTest, SideButtonsByLevelAndWhereTheyLead) {
    UserSession& u = profile();
    struct Shown {
        unsigned level;
        bool skills, tournament;
    };
    open();
    for (const Shown& c :
         std::vector<Shown>{{2, false, false}, {3, true, false}, {4, true, false}, {5, true, true}}) {
        SCOPED_TRACE(c.level);
        u.setLevel(c.level);
        ArcadeScreen* map = reopen(-1);
        ui::SideNotifMenu* menu = map->sideMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->skillBtn != nullptr, c.skills);
        EXPECT_EQ(menu->wcBtn != nullptr, c.tournament);
        EXPECT_NE(menu->alternBtn, nullptr) << "every story world has its special world";
        EXPECT_EQ(menu->shown().size(), 1u + c.skills + c.tournament);
        // Stacked from the top without gaps for hidden buttons.
        for (size_t i = 1; i < menu->shown().size(); ++i)
            EXPECT_GT(menu->shown()[i]->y(), menu->shown()[i - 1]->y());
    }
    ArcadeScreen* map = dynamic_cast<ArcadeScreen*>(ui::Screen::currentScreen());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->teamInitials(), "ENG");
    auto shot = stage().renderToBitmap();
    keep(shot, "map_side_menu");
    EXPECT_EQ(magenta(shot), 0);

    // Rubies of the shown world open its special world from 5 on.
    ui::SideNotifMenu* menu = map->sideMenu();
    std::vector<int> opened;
    ArcadeScreen::setSpecialWorldOpener([&](ArcadeScreen& from, int id) {
        EXPECT_EQ(&from, map);
        opened.push_back(id);
    });
    auto& progression = *u.getStoryProgressionbyWorld(*map->currentWorld());
    progression["ruby"] = 4;
    menu->specialWorldTapped();
    frames(2);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(menu->lockedText(), "You need 1 more ruby to unlock this special world.");
    EXPECT_TRUE(menu->lockedPopup()->onRoot());
    menu->lockedPopup()->hide();
    frames(10);
    // More than one in the plural form of the catalogue ("5 MORE RUBY" before).
    progression["ruby"] = 3;
    menu->specialWorldTapped();
    frames(2);
    EXPECT_EQ(menu->lockedText(), "You need 2 more rubies to unlock this special world.");
    menu->lockedPopup()->hide();
    frames(10);
    progression["ruby"] = 5;
    menu->specialWorldTapped();
    EXPECT_EQ(opened, std::vector<int>{1});

    // Taps wait while a briefing shows; then skills lead to team management and the map hides.
    map->levelTouch(0);
    frames(3);
    ASSERT_TRUE(map->objectiveDisplayed());
    menu->tap(menu->skillBtn);
    frames(15);
    EXPECT_EQ(current<ui::ManageScreen>(), nullptr);
    briefing()->hide();
    frames(15);
    menu->tap(menu->skillBtn);
    for (int i = 0; i < 240 && !current<ui::ManageScreen>(); ++i) frames(1);
    EXPECT_NE(current<ui::ManageScreen>(), nullptr);

    // The tournament button opens the team choice on the language's team.
    map = reopen(-1);
    map->sideMenu()->tap(map->sideMenu()->wcBtn);
    for (int i = 0; i < 240 && !current<ui::TeamSelectionScreen>(); ++i) frames(1);
    EXPECT_NE(current<ui::TeamSelectionScreen>(), nullptr);
}

// A step tapped while the map fades out used to open its briefing over the next screen's scene,
// whose art has none of the briefing's: a magenta page with no way back to the map.
TEST_F(StoryMapTest, AStepTappedWhileTheMapLeavesOpensNothing) {
    profile().setLevel(6);
    open();
    ArcadeScreen* map = reopen(-1);
    ASSERT_NE(map->sideMenu()->skillBtn, nullptr);
    const auto step = map->dot(5)->getBounds(nullptr);
    ASSERT_GT(step.x, 0) << "the reached step is on the stage";
    map->sideMenu()->tap(map->sideMenu()->skillBtn);
    frames(1);
    ASSERT_TRUE(map->onRoot()) << "still fading out";
    tap(map->dot(5));
    EXPECT_FALSE(map->objectiveDisplayed());
    for (int i = 0; i < 240 && !current<ui::ManageScreen>(); ++i) frames(1);
    ASSERT_NE(current<ui::ManageScreen>(), nullptr);
    frames(30);
    EXPECT_EQ(briefing(), nullptr);
    EXPECT_EQ(magenta(stage().renderToBitmap()), 0);
}

TEST_F(StoryMapTest, LanguageTeamsComeFromTheTable) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"en", "ENG"}, {"fr", "FRA"}, {"es", "ESP"}, {"de", "GER"}, {"it", "ITA"}, {"pt", "POR"},
        {"ru", "RUS"}, {"ko", "KOR"}, {"ja", "JPN"}, {"nl", "NED"}, {"zh", ""},    {"u", ""}};
    for (const auto& [language, initials] : table)
        EXPECT_EQ(ArcadeScreen::languageTeamInitials(language), initials) << language;
}

TEST_F(StoryMapTest, WinStepCheatLevelsUpAndShowsTheSequence) {
    UserSession& u = profile();
    u.setLevel(4);
    ArcadeScreen* map = open();
    ASSERT_NE(map, nullptr);
    auto& cheats = controller::CheatController::instance();
    cheats.activateCheat(*controller::CheatController::find(controller::CheatController::CHEAT_WIN_STEP));
    for (int i = 0; i < 240 && (current<ArcadeScreen>() == map || !current<ArcadeScreen>()); ++i) frames(1);
    ArcadeScreen* next = current<ArcadeScreen>();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, map);
    EXPECT_EQ(u.level(), 5u);
    EXPECT_EQ(u.getLevelStats(4)->matches().size(), 3u);
    for (int i = 0; i < 60 && !next->levelUpShown(); ++i) frames(1);
    EXPECT_TRUE(next->levelUpShown());
}

namespace {
class MapArt : public testsupport::SourceArtApp {};
}  // namespace

// The steps are laid on the road of their world's pages: every dot sits on the road's middle, on
// the page the dot falls on (a step may stand on the page before its own).
TEST_F(MapArt, TheRoadOfEveryWorldRunsThroughItsStepDots) {
    struct World {
        int firstPage;
        uint32_t road;                   // the road's colour
        double firstWidth, secondWidth;  // of the pages' pictures
    };
    const double UNITS = ArcadeScreen::PAGE_ART_SCALE;  // map units to an art unit
    const double PAGE_HEIGHT = 214;
    for (const World& w : {World{0, 0xc8d6e5, 320, 320}, World{2, 0xf2d19b, 320, 320},
                           World{4, 0xfff3d6, 360, 440}, World{6, 0x8c7a5a, 320, 320}}) {
        std::vector<platform::BitmapData> pages;
        std::vector<double> left{0};
        for (int n : {0, 1}) {
            // The last look of a page: no fog over the road.
            auto art =
                platform::SymbolLibrary::create(MapsData::getMapAt(w.firstPage + n)->classInstances.back());
            ASSERT_NE(art, nullptr);
            const double width = (n == 0 ? w.firstWidth : w.secondWidth) * UNITS;
            pages.emplace_back(static_cast<int>(width), static_cast<int>(PAGE_HEIGHT * UNITS));
            art->drawInto(pages.back(), platform::Matrix::scaling(UNITS, UNITS));
            left.push_back(left.back() + width);
        }
        for (int k = 0; k < 10; ++k) {
            const int p = k / 5;
            const model::MapPoint& at =
                MapsData::getMapAt(w.firstPage + p)->positions[static_cast<size_t>(k % 5)];
            const double x = left[static_cast<size_t>(p)] + at.x;
            const size_t on = x < left[1] ? 0 : 1;
            SCOPED_TRACE("world " + std::to_string(w.firstPage / 2 + 1) + ", step " + std::to_string(k + 1));
            const uint32_t c =
                pages[on].pixel(static_cast<int>(x - left[on]), static_cast<int>(at.y)) & 0xffffff;
            for (int shift : {16, 8, 0})
                EXPECT_NEAR(static_cast<int>((c >> shift) & 0xff), static_cast<int>((w.road >> shift) & 0xff),
                            12)
                    << std::hex << c;
        }
    }
}
