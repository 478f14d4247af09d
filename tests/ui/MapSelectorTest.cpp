/*
 * Checks the world selector from two sides: the WorldCard functions that turn a profile into what
 * a card shows and where it leads, and the screen itself, opened through app::WorldsRun and driven
 * by touches. The table tests need no screen and wipe the shared profile before each case. The
 * screen tests set the profile up before the selector opens, then run frames until its pager
 * stands. A fake special map is plugged into the selector and records the world and level it is
 * asked for. A last test reads the caption art alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/WorldsRun.h"
#include "controller/AmbientManager/Ambient.h"
#include "kw/Time.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/LevelStats.h"
#include "model/SpecialLevelStats.h"
#include "model/UserSession.h"
#include "model/WorldData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/TouchEvent.h"
#include "platform/image/ImageCodec.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VContainer.h"
#include "support/ScreenRunApp.h"
#include "ui/ArcadeScreen.h"
#include "ui/Button.h"
#include "ui/MapSelectorScreen.h"
#include "ui/PageSwapper.h"
#include "ui/TopMenuBar.h"
#include "ui/UiSounds.h"
#include "ui/mapselector/WorldCard.h"
#include "ui/popups/GenericPopup.h"

using model::GameData;
using model::UserSession;
using ui::MapSelectorScreen;
using ui::WorldCard;
using Kind = ui::WorldCard::Kind;

namespace {

// Every objective of a story level met (three diamonds), or only its main one.
void meetAll(UserSession& u, int level) {
    // Changes the profile's stats in place and leaves the profile's level alone, so callers set
    // that separately.
    auto* s = u.getLevelStats(level);
    s->setGoals(3);
    s->setGoalsTotal(5);
    s->setWin(true);
}
// Worth one diamond where meetAll() is worth three: level 1 met this way and level 2 met fully
// make the 4/25 in the first table.
void meetMain(UserSession& u, int level) {
    auto* s = u.getLevelStats(level);
    s->setGoals(1);
    s->setGoalsTotal(1);
    s->setWin(true);
}
void meetSpecial(UserSession& u, int step) {
    // A special step is judged on its best results under the step's rule.
    auto* s = u.getSpecialLevelStats(step);
    // Fills the plain and the perfect figures alike, 10 of 10 goals and 100 for the rest, so the
    // step counts as won whichever of them its rule reads.
    s->setGoals(10);
    s->setGoalsTotal(10);
    s->setWin(true);
    s->setPerfectGoals(10);
    s->setPerfectGoalsTotal(10);
    s->setPerfectWin(true);
    s->setPerfectPossession(100);
    s->setPossession(100);
    s->setPerfectPass(100);
    s->setPerfectTackle(100);
}
// The world counts from 0 and the number is saved as given, even above 10; it is the card that
// cuts 12 down to 10/10.
void setRubies(UserSession& u, int world, int rubies) {
    (*u.getStoryProgressionbyWorld(*model::WorldData::worlds()[static_cast<size_t>(world)]))["ruby"] = rubies;
}
// Writes only the saved count of won steps, not the steps' own stats. The opening level of a
// special map follows this count, while the counter on a card is tested through meetSpecial().
void setSpecialWon(UserSession& u, int world, int won) {
    (*u.getStoryProgressionbyWorld(
        *model::WorldData::alternWorlds()[static_cast<size_t>(world)]))["diamonds"] = won;
}

// A special-world map as the composition root plugs one in: it records what it was asked to show
// and goes back to its selector as the real one does.
class FakeSpecialMap : public ui::Screen {
  public:
    explicit FakeSpecialMap(MapSelectorScreen* selector) : Screen(true, true), selector(selector) {
        // Brings no art of its own to load, so it counts as registered from the start.
        _assetsRegistered = true;
    }
    void back() {
        // The selector is called back before this screen hides, so that something is ready to take
        // its place.
        MapSelectorScreen::backFromSpecialMap(selector, worldId);
        hide();
    }
    // Not owned, and null when the screen merely stands in for whatever comes next.
    MapSelectorScreen* selector;
    // World ids count from 1, unlike the page and card indexes, which count from 0.
    int worldId = 0, level = 0;
};

class MapSelectorTest : public testsupport::ScreenRunApp {
  protected:
    void release() override {
        // The run goes first, while the bar, the map hooks and the sound player it may use are
        // still in place.
        run.reset();
        ui::TopMenuBar::release();
        // The hooks hold a pointer to this fixture, so they must be unplugged before it goes.
        MapSelectorScreen::setSpecialMap({});
        // Drops the player a test may have set, which writes into a vector of that test.
        ui::UiSounds::setPlayer(nullptr);
    }
    void resetAfter() override {
        GameData::resetMissionsForTests();
        model::GameSession::resetForTests();
        controller::Ambient::reset();
    }
    // Sets up the clock and the cache only when they are missing, so the table tests work without
    // a screen and later calls return the same user with its progress kept.
    UserSession& profile() {
        if (!kw::Time::inited()) kw::Time::init(stage());
        if (!model::Cache::instance().user())
            model::Cache::instance().init(&mobile::MobileClientCache::instance(), 3);
        return *model::Cache::instance().user();
    }
    // Level 1, nothing met, nothing saved.
    void clearProgress(UserSession& u) {
        GameData::resetMissionsForTests();
        // Four story worlds of ten levels make 40, and four special worlds of five steps make 20.
        // Each entry is overwritten with a fresh one in place.
        for (int l = 1; l <= 40; ++l) *u.getLevelStats(l) = model::LevelStats();
        for (int s = 1; s <= 20; ++s) *u.getSpecialLevelStats(s) = model::SpecialLevelStats();
        for (int w = 0; w < 4; ++w) {
            setRubies(u, w, 0);
            setSpecialWon(u, w, 0);
        }
        u.setLevel(1);
    }
    void useFakeSpecialMap() {
        MapSelectorScreen::setSpecialMap({
            .registerAssets = [] {},
            .make = [this](MapSelectorScreen& s) -> ui::Screen* {
                // Remembers the map so that a test can look at it and send it back.
                special = ui::Screen::create<FakeSpecialMap>(&s);
                return special;
            },
            .choose =
                [](ui::Screen& map, int worldId, int level) {
                    // The cast holds because make above gives out no other kind of screen.
                    auto& m = static_cast<FakeSpecialMap&>(map);
                    m.worldId = worldId;
                    m.level = level;
                },
        });
    }
    // The --worlds entry; with `fakeSpecial`, a selector made once the fake special map is in.
    MapSelectorScreen* open(bool fakeSpecial = false) {
        run = std::make_unique<app::WorldsRun>("en_EN", 3);
        auto* s = dynamic_cast<MapSelectorScreen*>(ui::Screen::currentScreen());
        if (fakeSpecial) {
            useFakeSpecialMap();
            // The run has already put up a selector made without the fake map, so a second one is
            // needed. After display() the first is still the current screen, and hiding it lets
            // the second one through.
            s = ui::Screen::create<MapSelectorScreen>();
            s->display();
            ui::Screen::currentScreen()->hide();
        }
        // Waits at most 300 frames for the pager to be built and the screen to be shown. A null
        // selector ends the loop at once and is returned for the caller to check.
        for (int i = 0; i < 300 && s && !(s->storyPager() && s->onRoot()); ++i) frames(1);
        frames(2);
        return s;
    }
    void touch(double x, double y, platform::TouchPhase phase) {
        // Every phase uses the same touch id 7, so down, move and up belong to one gesture; the
        // frame after each lets the screen react.
        platform::DisplayFramework::instance().injectTouch(7, phase, x, y);
        frames(1);
    }
    // Presses and releases at the centre of the target's bounds without moving, so no pager takes
    // it for a swipe. The 20 frames afterwards give a popup or map time to come up.
    void tap(platform::DisplayObject* target) {
        auto b = target->getBounds(nullptr);
        touch(b.x + b.width / 2, b.y + b.height / 2, platform::TouchPhase::Began);
        touch(b.x + b.width / 2, b.y + b.height / 2, platform::TouchPhase::Ended);
        frames(20);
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
    void keep(const std::string& name) {
        // Renders and checks for missing art on every call; only the file depends on the
        // environment variable.
        auto shot = stage().renderToBitmap();
        EXPECT_EQ(magenta(shot), 0) << name;
        if (const char* dir = std::getenv("TARVOLO_SCREENSHOTS")) {
            std::filesystem::create_directories(dir);
            EXPECT_EQ(platform::ImageCodec::writePng(shot, std::filesystem::path(dir) / (name + ".png")), "");
        }
    }

    std::unique_ptr<app::WorldsRun> run;
    // Null until the selector has had its special map made.
    FakeSpecialMap* special = nullptr;
};

}  // namespace

TEST_F(MapSelectorTest, CardsByProfileState) {
    struct Case {
        const char* what;
        std::function<void(UserSession&)> set;
        Kind kind;
        int index;
        bool reached;
        const char* island;
        const char* name;
        std::vector<std::string> counters;  // "plate value/top" and "*" when full
        bool completed;
    };
    const std::vector<Case> cases = {
        {"level 1: the first world is reached",
         [](UserSession&) {},
         Kind::STORY,
         0,
         true,
         "world_0",
         "Russia",
         {"dmBar 0/25", "rbBar 0/10"},
         false},
        {"level 1: the second world hides its name",
         [](UserSession&) {},
         Kind::STORY,
         1,
         false,
         "world_locked_1",
         "???",
         {"dmBar 0/25", "rbBar 0/10"},
         false},
        {"level 1: a special world keeps its name",
         [](UserSession&) {},
         Kind::SPECIAL,
         0,
         false,
         "alternworld_locked_0",
         "S217",
         {"emBar 0/5"},
         false},
        {"level 11 reaches the second world",
         [](UserSession& u) { u.setLevel(11); },
         Kind::STORY,
         1,
         true,
         "world_1",
         "USA",
         {"dmBar 0/25", "rbBar 0/10"},
         false},
        {"level 10 does not",
         [](UserSession& u) { u.setLevel(10); },
         Kind::STORY,
         1,
         false,
         "world_locked_1",
         "???",
         {"dmBar 0/25", "rbBar 0/10"},
         false},
        {"27 met: 25/25 in the full style, not completed",
         [](UserSession& u) {
             // Nine levels at three diamonds each make 27. The counter stops at 25/25, yet the
             // world is not completed, because that takes all 30.
             u.setLevel(10);
             for (int l = 1; l <= 9; ++l) meetAll(u, l);
         },
         Kind::STORY,
         0,
         true,
         "world_0",
         "Russia",
         {"dmBar 25/25*", "rbBar 0/10"},
         false},
        {"30 met: completed",
         [](UserSession& u) {
             // Ten levels at three each make 30, so the world is completed although the counter
             // still reads 25/25.
             u.setLevel(11);
             for (int l = 1; l <= 10; ++l) meetAll(u, l);
         },
         Kind::STORY,
         0,
         true,
         "world_0",
         "Russia",
         {"dmBar 25/25*", "rbBar 0/10"},
         true},
        {"a few met: the plain style",
         [](UserSession& u) {
             // One diamond from level 1 and three from level 2 make 4, too few for the full style.
             u.setLevel(4);
             meetMain(u, 1);
             meetAll(u, 2);
         },
         Kind::STORY,
         0,
         true,
         "world_0",
         "Russia",
         {"dmBar 4/25", "rbBar 0/10"},
         false},
        {"4 rubies: plain",
         [](UserSession& u) { setRubies(u, 0, 4); },
         Kind::STORY,
         0,
         true,
         "world_0",
         "Russia",
         {"dmBar 0/25", "rbBar 4/10"},
         false},
        {"5 rubies: full",
         [](UserSession& u) { setRubies(u, 0, 5); },
         Kind::STORY,
         0,
         true,
         "world_0",
         "Russia",
         {"dmBar 0/25", "rbBar 5/10*"},
         false},
        {"a saved ruby count above 10 shows 10/10",
         [](UserSession& u) { setRubies(u, 0, 12); },
         Kind::STORY,
         0,
         true,
         "world_0",
         "Russia",
         {"dmBar 0/25", "rbBar 10/10*"},
         false},
        {"5 rubies of the second story world open the second special world, alone",
         [](UserSession& u) {
             // Each special world looks at the rubies of the story world with the same index:
             // index 1 has its 5, while index 0 with 3 does not.
             u.setLevel(15);
             setRubies(u, 0, 3);
             setRubies(u, 1, 5);
         },
         Kind::SPECIAL,
         1,
         true,
         "alternworld_1",
         "L-2K",
         {"emBar 0/5"},
         false},
        {"... while the first stays locked",
         [](UserSession& u) {
             u.setLevel(15);
             setRubies(u, 0, 3);
             setRubies(u, 1, 5);
         },
         Kind::SPECIAL,
         0,
         false,
         "alternworld_locked_0",
         "S217",
         {"emBar 0/5"},
         false},
        {"every step of a special world won: 5/5, completed",
         [](UserSession& u) {
             // Six rubies open the first special world, and steps 1 to 5 are its own.
             setRubies(u, 0, 6);
             for (int s = 1; s <= 5; ++s) meetSpecial(u, s);
         },
         Kind::SPECIAL,
         0,
         true,
         "alternworld_0",
         "S217",
         {"emBar 5/5*"},
         true},
        {"steps of another special world count apart",
         [](UserSession& u) {
             // Steps 6 to 8 belong to the second special world, so the first one's counter stays
             // at 0/5 even though it is open.
             setRubies(u, 0, 6);
             for (int s = 6; s <= 8; ++s) meetSpecial(u, s);
         },
         Kind::SPECIAL,
         0,
         true,
         "alternworld_0",
         "S217",
         {"emBar 0/5"},
         false},
    };
    UserSession& u = profile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one profile, so the progress of the case before has to go first.
        clearProgress(u);
        c.set(u);
        const WorldCard card =
            c.kind == Kind::STORY
                ? WorldCard::story(*model::WorldData::worlds()[static_cast<size_t>(c.index)], c.index, u)
                : WorldCard::special(*model::WorldData::alternWorlds()[static_cast<size_t>(c.index)], c.index,
                                     u);
        EXPECT_EQ(card.reached, c.reached);
        // In all these states the lock shows exactly when the world is not reached. The unlock
        // greeting further down is the exception: reached, with the lock still on.
        EXPECT_EQ(card.showLock, !c.reached);
        EXPECT_EQ(card.bobs, c.reached);
        EXPECT_EQ(card.island, c.island);
        EXPECT_EQ(card.name, c.name);
        std::vector<std::string> counters;
        // Joins each counter into one string, such as \"dmBar 25/25*\", so a failure shows plate,
        // numbers and style together.
        for (const auto& k : card.counters)
            counters.push_back(k.plate + " " + k.text() + (k.full ? "*" : ""));
        EXPECT_EQ(counters, c.counters);
        EXPECT_EQ(card.completed, c.completed);
    }
}

TEST_F(MapSelectorTest, WhereATapLeadsByProfileState) {
    struct Case {
        const char* what;
        std::function<void(UserSession&)> set;
        int world;
        int storyMapLevel;       // of story world `world`
        int lastReached;         // the locked popup's "previous world"
        int specialMapLevel;     // of special world `world`
        const char* lockedText;  // of special world `world`, when locked
    };
    const std::vector<Case> cases = {
        {"level 10: world 1 opens at the profile's level", [](UserSession& u) { u.setLevel(10); }, 0, 10, 0,
         1, "You need 5 more rubies to unlock this special world."},
        {"level 11: world 1 is finished and opens at its first level", [](UserSession& u) { u.setLevel(11); },
         0, 1, 1, 1, "You need 5 more rubies to unlock this special world."},
        {"level 11: world 2 opens at 11", [](UserSession& u) { u.setLevel(11); }, 1, 11, 1, 1,
         "You need 5 more rubies to unlock this special world."},
        {"level 33: the last reached world is the fourth", [](UserSession& u) { u.setLevel(33); }, 3, 33, 3,
         1, "You need 5 more rubies to unlock this special world."},
        {"3 rubies: two to go",
         [](UserSession& u) {
             // A special world asks for 5 rubies, so with 3 saved the text must say 2.
             u.setLevel(15);
             setRubies(u, 0, 3);
         },
         0, 1, 1, 1, "You need 2 more rubies to unlock this special world."},
        {"three special steps won: the special map opens at 3",
         [](UserSession& u) {
             // Five rubies open the world, so there is no locked text to compare, and the saved
             // count of 3 gives the opening level. With nothing saved the map opens at 1.
             setRubies(u, 0, 5);
             setSpecialWon(u, 0, 3);
         },
         0, 1, 0, 3, nullptr},
    };
    UserSession& u = profile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearProgress(u);
        c.set(u);
        const auto& story = *model::WorldData::worlds()[static_cast<size_t>(c.world)];
        const auto& special = *model::WorldData::alternWorlds()[static_cast<size_t>(c.world)];
        // World 1 holds levels 1 to 10. At level 10 it opens at 10; at level 11 the profile has
        // left it, so it opens at 1 while world 2 opens at 11.
        EXPECT_EQ(WorldCard::storyMapLevel(story, u), c.storyMapLevel);
        // Counts worlds from 0: level 11 gives 1, and level 33, in the range 31 to 40, gives 3.
        EXPECT_EQ(WorldCard::lastReachedStoryWorld(u), c.lastReached);
        EXPECT_EQ(WorldCard::specialMapLevel(special, u), c.specialMapLevel);
        // A null text marks a special world that is open, for which the locked text is not asked.
        if (c.lockedText) {
            EXPECT_EQ(WorldCard::specialLockedText(special, u), c.lockedText);
        }
    }
}

TEST_F(MapSelectorTest, CardsOpenMapsOrSayWhatIsMissing) {
    UserSession& u = profile();
    clearProgress(u);
    // This state gives one of each kind: story worlds 1 and 2 are reached and 3 is locked; special
    // world 1 is two rubies short and special world 2 is open.
    u.setLevel(11);
    for (int l = 1; l <= 10; ++l) meetMain(u, l);
    setRubies(u, 0, 3);
    setRubies(u, 1, 5);
    std::vector<std::string> sounds;
    // Set before the selector opens, so sounds are recorded from the start; the list is cleared
    // before each gesture whose sounds matter.
    ui::UiSounds::setPlayer([&](const std::string& id) { sounds.push_back(id); });
    MapSelectorScreen* s = open(true);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->storyPager(), nullptr);
    EXPECT_FALSE(s->showsSpecialPager());
    EXPECT_EQ(s->title(), "STANDARD WORLDS");
    EXPECT_EQ(s->storyPager()->pagesCount(), 5) << "four worlds and the coming-soon card";
    EXPECT_EQ(s->specialPager()->pagesCount(), 4);
    EXPECT_EQ(s->padlock(Kind::STORY, 0), nullptr);
    EXPECT_NE(s->padlock(Kind::STORY, 2), nullptr);
    keep("selector_story");

    // A swipe that starts on the card only swipes.
    auto b = s->cardView(Kind::STORY, 0)->getBounds(nullptr);
    const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    sounds.clear();
    touch(cx, cy, platform::TouchPhase::Began);
    touch(cx - 60, cy, platform::TouchPhase::Moved);
    // Two moves of 60 px take the finger 120 px left, which turns the page from 0 to 1.
    touch(cx - 120, cy, platform::TouchPhase::Moved);
    touch(cx - 120, cy, platform::TouchPhase::Ended);
    frames(20);
    EXPECT_TRUE(s->onRoot()) << "nothing opened";
    // This is the sound of a card being chosen: it must be missing after a swipe and present after
    // the tap on an open card below.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ButtonSelect"), 0);
    EXPECT_EQ(s->storyPager()->focusIndex(), 1);
    EXPECT_EQ(s->specialPager()->focusIndex(), 1) << "the pagers keep the same index";

    // Story world 3 is locked: its popup leads back to the last reached world.
    s->storyPager()->focusPage(2, false);
    frames(2);
    tap(s->cardView(Kind::STORY, 2));
    ASSERT_TRUE(s->lockedPopup()->onRoot());
    EXPECT_EQ(s->lockedText(), "You need to finish the previous world");
    ASSERT_EQ(s->lockedPopup()->buttons().size(), 1u);
    keep("selector_locked_story");
    // Sends the click to the button directly, so the check does not depend on where the popup
    // places it.
    s->lockedPopup()->buttons()[0]->dispatchEventWith(ui::Button::EVENT_CLICK);
    frames(30);
    EXPECT_FALSE(s->lockedPopup()->onRoot());
    // At level 11 the last reached world is the second, index 1.
    EXPECT_EQ(s->storyPager()->focusIndex(), 1);

    // The coming-soon card.
    s->storyPager()->focusPage(4, false);
    frames(2);
    tap(s->cardView(Kind::STORY, 4));
    EXPECT_TRUE(s->comingSoonPopup()->onRoot());
    s->comingSoonPopup()->hide();
    frames(30);

    // Swap to the special worlds: touching the coming-soon card left the special pager on the card
    // it followed last (the third).
    tap(s->swapButton());
    EXPECT_TRUE(s->showsSpecialPager());
    EXPECT_EQ(s->title(), "SPECIAL WORLDS");
    // The special pager has four pages, so index 4 of the story pager has no match there and it
    // stays where it was, at 2.
    EXPECT_EQ(s->specialPager()->focusIndex(), 2);
    keep("selector_special");

    // Special world 1 is locked: two rubies to go; its button goes to story world 1.
    s->specialPager()->focusPage(0, false);
    frames(2);
    tap(s->cardView(Kind::SPECIAL, 0));
    ASSERT_TRUE(s->lockedPopup()->onRoot());
    EXPECT_EQ(s->lockedText(), "You need 2 more rubies to unlock this special world.");
    keep("selector_locked_special");
    // The last button of the popup both swaps back to the story pager and turns it to story world
    // 1.
    s->lockedPopup()->buttons().back()->dispatchEventWith(ui::Button::EVENT_CLICK);
    frames(30);
    EXPECT_FALSE(s->showsSpecialPager());
    EXPECT_EQ(s->storyPager()->focusIndex(), 0);

    // Special world 2 is reached: its map opens at step 1 over the selector, which hides.
    tap(s->swapButton());
    s->specialPager()->focusPage(1, false);
    frames(2);
    sounds.clear();
    tap(s->cardView(Kind::SPECIAL, 1));
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ButtonSelect"), sounds.end());
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(special->onRoot());
    // The card's index 1 is world id 2, and level 1 follows from no won steps being saved.
    EXPECT_EQ(special->worldId, 2);
    EXPECT_EQ(special->level, 1);
    EXPECT_FALSE(s->onRoot());
    // Hidden but not disposed: the selector has to survive under the map, because back returns to
    // this same object on the same page.
    EXPECT_FALSE(s->isDisposed());
    special->back();
    frames(30);
    EXPECT_TRUE(s->onRoot()) << "the same selector";
    EXPECT_TRUE(s->showsSpecialPager());
    EXPECT_EQ(s->specialPager()->focusIndex(), 1);

    // Story world 1 is finished: its map opens at its first level; back shows the story pager.
    tap(s->swapButton());
    EXPECT_FALSE(s->showsSpecialPager());
    s->storyPager()->focusPage(0, false);
    frames(2);
    tap(s->cardView(Kind::STORY, 0));
    // The pointer is used for both showings below, as the selector keeps one story map and shows
    // it again.
    ui::ArcadeScreen* map = s->storyMap();
    ASSERT_TRUE(map->onRoot());
    // The map builds its strip some frames after it is shown, so its level and world are read once
    // the strip exists, after 60 frames at most.
    for (int i = 0; i < 60 && !map->strip(); ++i) frames(1);
    EXPECT_EQ(map->level(), 1);
    EXPECT_EQ(map->currentWorld()->worldId, 1);
    EXPECT_FALSE(s->onRoot());
    keep("selector_story_map");
    ASSERT_NE(map->backButton(), nullptr);
    map->backButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    frames(30);
    EXPECT_TRUE(s->onRoot());
    EXPECT_FALSE(s->showsSpecialPager());
    EXPECT_EQ(s->storyPager()->focusIndex(), 0);
    // The map is reused: world 2 opens at the profile's level, built once more from scratch.
    s->storyPager()->focusPage(1, false);
    frames(2);
    tap(s->cardView(Kind::STORY, 1));
    EXPECT_TRUE(map->onRoot());
    EXPECT_EQ(map->level(), 11);
    EXPECT_EQ(map->currentWorld()->worldId, 2);
    int backButtons = 0;
    // Counts the direct children that are buttons; a second build on top of the first would leave
    // two back buttons.
    for (const auto& child : map->children())
        backButtons += dynamic_cast<ui::Button*>(child.get()) != nullptr;
    EXPECT_EQ(backButtons, 1) << "nothing of the first showing is left";
    keep("selector_story_map_again");
}

TEST_F(MapSelectorTest, SpecialMapBackWithoutSelectorAndTheUnlockGreeting) {
    UserSession& u = profile();
    clearProgress(u);
    u.setLevel(11);
    for (int l = 1; l <= 10; ++l) meetMain(u, l);
    // World index 2 gets the rubies, which opens the special world with id 3 that the test comes
    // back from.
    setRubies(u, 2, 5);
    run = std::make_unique<app::WorldsRun>("en_EN", 3);
    useFakeSpecialMap();
    frames(5);
    // A special map that no selector opened: a new selector on the special pager, on its world.
    ui::Screen* first = ui::Screen::currentScreen();
    // With no selector to return to, a new one is made and asked to show world id 3, which is page
    // index 2.
    MapSelectorScreen::backFromSpecialMap(nullptr, 3);
    first->hide();
    MapSelectorScreen* s = nullptr;
    for (int i = 0; i < 300; ++i) {
        s = dynamic_cast<MapSelectorScreen*>(ui::Screen::currentScreen());
        // All four conditions are needed: another screen may be current for a while, the first
        // selector may still be up, and the new one exists before its pager does.
        if (s && s != first && s->specialPager() && s->onRoot()) break;
        frames(1);
    }
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->specialPager(), nullptr);
    frames(30);
    EXPECT_TRUE(s->showsSpecialPager());
    EXPECT_EQ(s->specialPager()->focusIndex(), 2);

    // Back from a story match that opened world 2: its card is reached but shows the lock, which
    // then fades away.
    ui::Screen::currentScreen()->hide();
    // The 1 is the index of world 2, the one just opened.
    MapSelectorScreen* greeted = MapSelectorScreen::open(true, 1, false);
    for (int i = 0; i < 300 && !(greeted->storyPager() && greeted->onRoot()); ++i) frames(1);
    ASSERT_NE(greeted->storyPager(), nullptr);
    const WorldCard* card = greeted->card(Kind::STORY, 1);
    ASSERT_NE(card, nullptr);
    // The card's state already says reached and its island is the open art, so the padlock is laid
    // over it only for the greeting.
    EXPECT_TRUE(card->reached);
    EXPECT_EQ(card->island, "world_1");
    ASSERT_NE(greeted->padlock(Kind::STORY, 1), nullptr);
    EXPECT_EQ(greeted->storyPager()->focusIndex(), 1);
    frames(30);
    keep("selector_greeting");
    // With the 30 frames before the shot this makes 180, or 3 s, by which time both the padlock
    // and its caption must be gone.
    frames(150);
    EXPECT_EQ(greeted->padlock(Kind::STORY, 1), nullptr);
    EXPECT_EQ(greeted->lockCaption(Kind::STORY, 1), nullptr);
    // Level 11 does not reach world 3, so its lock has to stay: the fade may touch only the
    // greeted card.
    EXPECT_NE(greeted->padlock(Kind::STORY, 2), nullptr) << "world 3 is still locked";
    EXPECT_NE(greeted->lockCaption(Kind::STORY, 2), nullptr);
}

TEST_F(MapSelectorTest, ASelectorLeftBehindByAMatchGoesWithItsMaps) {
    UserSession& u = profile();
    clearProgress(u);
    u.setLevel(3);
    MapSelectorScreen* s = open();
    ASSERT_NE(s, nullptr);
    tap(s->cardView(Kind::STORY, 0));
    ui::ArcadeScreen* map = s->storyMap();
    ASSERT_TRUE(map->onRoot());
    // What a briefing's Play does: a match takes the queue, the map hides.
    auto* next = ui::Screen::create<FakeSpecialMap>(nullptr);
    next->display();
    // Weak handles are taken before the screens can go, so that their fate can be asked later
    // without touching freed memory.
    std::weak_ptr<ui::Screen*> selectorLife = s->handle(), mapLife = map->handle();
    // The next screen in the queue is not the selector, so nothing will come back to it, and it
    // has to go together with its map.
    map->hide();
    frames(30);
    // Disposed, or already freed with their frame.
    if (auto alive = selectorLife.lock()) {
        EXPECT_TRUE((*alive)->isDisposed());
    }
    if (auto alive = mapLife.lock()) {
        EXPECT_TRUE((*alive)->isDisposed());
    }
}

// Bitmap captions set glyph after glyph by their ink, glow included: the captions of the selector,
// of the map's badge and of the locked buttons keep their glow within 2 px, or their letters stand
// apart ("R U S S I A").
TEST(MapSelectorArt, CaptionsKeepTheirGlowTight) {
    for (const char* skin : {"worldSkin", "MapSelectorSkin", "WorldDiamondsSkin", "DisabledTextFields"}) {
        SCOPED_TRACE(skin);
        // Only the symbol is built, without a stage or a profile, which is why this is a plain
        // TEST.
        auto node = platform::SymbolLibrary::create(skin);
        auto* box = dynamic_cast<platform::VContainer*>(node.get());
        ASSERT_NE(box, nullptr);
        int texts = 0;
        for (platform::VNode* child : box->children()) {
            // Looks only at children whose name starts with an underscore and contains \"Tf\";
            // finding \"_\" from position 0 is the test for the start of the name.
            if (child->name().rfind("_", 0) != 0 || child->name().find("Tf") == std::string::npos) continue;
            ++texts;
            // Only the horizontal blur is limited, since that is what widens a glyph's ink and
            // pushes the next letter away.
            for (const platform::Filter& f : child->filters()) EXPECT_LE(f.blurX, 2) << child->name();
        }
        // Makes sure that something was checked: if no child had a matching name, the loop would
        // pass without looking at a single filter.
        EXPECT_GT(texts, 0);
    }
}
