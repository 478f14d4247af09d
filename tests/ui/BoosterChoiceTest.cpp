/*
 * Runs a story match up to its pre-match screen and checks the booster choice there: which levels
 * offer it, how the row selects, what is paid, what reaches the match and what the pager shows.
 * start() builds the match and steps frames until the pre-match screen exists; tests then wait for
 * the panels to stand still and act through injected touches, as a player would. A picked booster
 * travels from the row through payment on play into the match's booster controller. The later
 * tests look at the pager's pages themselves, their objective icons, their rendered pixels and the
 * glyphs of their texts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/MatchRun.h"
#include "app/MatchRunScreen.h"
#include "controller/AmbientManager/Ambient.h"
#include "gameplay/Team.h"
#include "gameplay/token/BoosterController.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/Mission.h"
#include "model/UserSession.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/TouchEvent.h"
#include "platform/image/BitmapData.h"
#include "platform/image/ImageCodec.h"
#include "support/ScreenRunApp.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/ObjectiveStarPanel.h"
#include "ui/UiSounds.h"
#include "ui/gamescreen/BoosterGroup.h"
#include "ui/gamescreen/BoosterStartScreen.h"
#include "ui/gamescreen/StartScreen.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/CatalogueAlphabet.h"
#include "view/GlyphDrawer.h"

using gameplay::BoosterController;
using ui::BoosterGroup;
using ui::BoosterStartScreen;

namespace {

// Keeps one match at a time. The match is dropped in release(), and the static state it leaves
// behind is cleared in resetAfter().
class BoosterChoiceTest : public testsupport::ScreenRunApp {
  protected:
    void release() override { run.reset(); }
    void resetAfter() override {
        // The player set by hearSounds() captures this fixture, so it must not stay in the static
        // slot after the fixture is gone.
        ui::UiSounds::setPlayer(nullptr);
        model::GameSession::resetForTests();
        controller::Ambient::reset();
    }
    // The --match entry's story match of `level`, up to its pre-match screen.
    // `before` runs once the profile exists, before the screens are built.
    app::MatchRunScreen* start(int level, const std::function<void()>& before = {}) {
        // The factory keeps the raw screen pointer for the tests and hands the same screen to the
        // run. The loop below reads that pointer before it steps a frame, so the factory has to
        // have run by then.
        run = std::make_unique<app::MatchRun>(level, "en_EN", 3, [&](int l) {
            screen = ui::Screen::create<app::MatchRunScreen>(l, [this](const std::string& c) { left = c; });
            return screen;
        });
        if (before) before();
        // Gives up after 400 frames and returns the screen all the same, so a caller has to check
        // startScreen() before using it.
        for (int i = 0; i < 400 && !screen->startScreen(); ++i) frames(1);
        return screen;
    }
    model::UserSession& user() { return *model::Cache::instance().user(); }
    // Presses and releases at a fraction of the target's bounds: with x 100 and width 40, fx 0.5
    // touches at 120. The bounds are read once, before the press, so the release lands on the same
    // point even if the target moves or scales under the finger. The frame between the two phases
    // lets the press be handled before the release arrives.
    void tap(platform::DisplayObject& target, double fx = 0.5, double fy = 0.5) {
        auto b = target.getBounds(nullptr);
        auto& f = platform::DisplayFramework::instance();
        f.injectTouch(4, platform::TouchPhase::Began, b.x + b.width * fx, b.y + b.height * fy);
        frames(1);
        f.injectTouch(4, platform::TouchPhase::Ended, b.x + b.width * fx, b.y + b.height * fy);
        frames(1);
    }
    // Records sound ids from this call on; what was played earlier is not in the list.
    void hearSounds() {
        ui::UiSounds::setPlayer([this](const std::string& id) { sounds.push_back(id); });
    }
    // Frames until the sliding panels stand still.
    void settle() { frames(70); }
    // A drag across the middle of the pager's swipe area.
    void swipe(ui::HScroller& pager, double fromX, double toX) {
        auto b = pager.hitArea()->getBounds(nullptr);
        const double y = b.y + b.height / 2;
        auto& f = platform::DisplayFramework::instance();
        f.injectTouch(5, platform::TouchPhase::Began, fromX, y);
        frames(1);
        f.injectTouch(5, platform::TouchPhase::Moved, toX, y);
        frames(1);
        f.injectTouch(5, platform::TouchPhase::Ended, toX, y);
        // The release leaves the pager sliding to a page; these frames let it arrive before the
        // index and arrows are read.
        frames(30);
    }
    // The pager's pages in order, without its hit area.
    static std::vector<platform::DisplayObject*> pages(ui::HScroller& pager) {
        std::vector<platform::DisplayObject*> out;
        for (int i = 0; i < pager.numChildren(); ++i)
            if (pager.getChildAt(i) != pager.hitArea()) out.push_back(pager.getChildAt(i));
        return out;
    }
    // The rows of an objectives page, by the art of their icons.
    static std::vector<std::string> iconRows(platform::DisplayObject* page) {
        // A page that is null or no container leaves c null, and the loop then yields an empty
        // list.
        auto* c = dynamic_cast<platform::DisplayObjectContainer*>(page);
        // A row is known by the exact y of its icons, and its first icon gives the key: icons at y
        // 10, 10 and 50 make two rows. Icons of one row must therefore share the very same y.
        std::set<double> ys;
        std::vector<std::string> keys;
        for (int i = 0; c && i < c->numChildren(); ++i)
            if (auto* icon = dynamic_cast<view::CachedSprite*>(c->getChildAt(i)))
                if (ys.insert(icon->y()).second) keys.push_back(icon->key());
        return keys;
    }

    std::unique_ptr<app::MatchRun> run;
    // Borrowed from the run and stale once the run is reset, which is why tests that start several
    // matches null it themselves.
    app::MatchRunScreen* screen = nullptr;
    std::string left;
    std::vector<std::string> sounds;
};

}  // namespace

TEST_F(BoosterChoiceTest, TheStoryMatchOffersBoostersAboveLevelThreeOnly) {
    // Levels 3 and 4 stand on either side of the limit; 12 shows that the offer stays on further
    // up.
    for (auto [level, boosters] : {std::pair{3, false}, std::pair{4, true}, std::pair{12, true}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level);
        ASSERT_NE(screen->startScreen(), nullptr);
        auto* choice = dynamic_cast<BoosterStartScreen*>(screen->startScreen());
        // The cast gives null for any other kind of screen, so this one comparison covers both the
        // levels with boosters and the one without.
        EXPECT_EQ(choice != nullptr, boosters);
        if (!boosters) {
            EXPECT_NE(dynamic_cast<ui::StartScreen*>(screen->startScreen()), nullptr);
        }
        if (choice) {
            ASSERT_NE(choice->boosterList, nullptr);
            const auto& row = choice->boosterList->buttons();
            ASSERT_EQ(row.size(), 3u);
            std::vector<int> types;
            for (auto* b : row) {
                types.push_back(b->data.type);
                EXPECT_EQ(b->data.price, 0) << "every booster of the row is free";
            }
            // The order counts as well as the set, since the other tests pick giant and freeze by
            // their index in the row.
            EXPECT_EQ(types, (std::vector<int>{BoosterController::TYPE_BOOSTER_GIANT,
                                               BoosterController::TYPE_BOOSTER_BOUNCING_WALLS,
                                               BoosterController::TYPE_BOOSTER_FREEZE}));
            EXPECT_LT(row[0]->x(), row[1]->x());
            EXPECT_LT(row[1]->x(), row[2]->x());
        }
        // The old match has to go before the next start() builds another, and the screen pointer
        // must not outlive it.
        run.reset();
        screen = nullptr;
    }
}

TEST_F(BoosterChoiceTest, OneBoosterAtATimeAndASecondTapClearsIt) {
    start(6);
    auto* choice = dynamic_cast<BoosterStartScreen*>(screen->startScreen());
    ASSERT_NE(choice, nullptr);
    settle();
    // Listening starts after the slide-in, so the list holds the sounds of the taps alone.
    hearSounds();
    BoosterGroup& row = *choice->boosterList;
    auto* giant = row.buttons()[0];
    auto* freeze = row.buttons()[2];
    tap(*giant);
    EXPECT_EQ(row.selected, giant);
    tap(*freeze);
    EXPECT_EQ(row.selected, freeze);
    EXPECT_FALSE(giant->active());
    EXPECT_TRUE(freeze->active());
    // Switching from giant to freeze plays the new booster's sound and nothing for the one
    // dropped; the Swipe sound comes from clearing the choice.
    EXPECT_EQ(sounds, (std::vector<std::string>{"GrabGiant", "GrabFreeze"}));
    tap(*freeze);
    EXPECT_EQ(row.selected, nullptr);
    EXPECT_FALSE(freeze->active());
    EXPECT_EQ(sounds.back(), "Swipe");

    // The help corner explains and leaves the choice alone, also on the picked booster.
    tap(*giant);
    // Picking the giant again has just made a sound, which would otherwise stand before the help
    // corner's.
    sounds.clear();
    tap(*giant->helpImage());
    EXPECT_EQ(row.selected, giant);
    EXPECT_TRUE(giant->active());
    ASSERT_NE(row.helpPopup(), nullptr);
    EXPECT_TRUE(row.helpPopup()->onRoot());
    ASSERT_EQ(row.helpPopup()->buttons().size(), 1u);
    EXPECT_EQ(row.helpPopup()->buttons()[0]->text(), "ok") << "the explanation's caption is lower case";
    // A single click sound also shows that the tap did not reach the booster under the corner,
    // which would have played Swipe for clearing it.
    EXPECT_EQ(sounds, (std::vector<std::string>{"ButtonHit"}));
}

TEST_F(BoosterChoiceTest, AnEmptyRowSelectsNothing) {
    start(6);
    settle();
    // With all three flags false the row is built without a button or any other child.
    BoosterGroup row(false, false, false);
    EXPECT_TRUE(row.buttons().empty());
    EXPECT_EQ(row.numChildren(), 0);
    EXPECT_EQ(row.selected, nullptr);
}

// payBooster() takes the price in the booster's own currency and returns whether it was paid. A
// refused payment changes neither balance.
TEST_F(BoosterChoiceTest, PaymentTakesThePriceOrNothing) {
    start(6);
    struct Case {
        const char* name;
        int price, currency, gp, pp;
        bool paid;
        int gpAfter, ppAfter;
    };
    const int coins = model::BoosterInfo::CURRENCY_COINS, cash = model::BoosterInfo::CURRENCY_CASH;
    // The cases sit on the limits: 4 cash for a price of 4 is enough and leaves 0, while 29 coins
    // for a price of 30 are refused. In both short cases the other currency would have covered the
    // price, so it must not step in.
    for (const Case& c :
         {Case{"free", 0, coins, 5, 5, true, 5, 5}, Case{"coins", 30, coins, 50, 5, true, 20, 5},
          Case{"cash", 4, cash, 50, 4, true, 50, 0}, Case{"short of coins", 30, coins, 29, 99, false, 29, 99},
          Case{"short of cash", 5, cash, 999, 4, false, 999, 4}}) {
        SCOPED_TRACE(c.name);
        // Balances move by increments, so the wanted amount is reached from what the previous case
        // left.
        user().incrementGp(c.gp - user().gp());
        user().incrementPp(c.pp - user().pp());
        // The giant serves as a filled-in booster; its price and currency are replaced by those of
        // the case.
        model::BoosterInfo info = BoosterController::newBooosterGiant();
        info.price = c.price;
        info.currency = c.currency;
        EXPECT_EQ(BoosterStartScreen::payBooster(user(), info), c.paid);
        EXPECT_EQ(user().gp(), c.gpAfter);
        EXPECT_EQ(user().pp(), c.ppAfter);
    }
}

TEST_F(BoosterChoiceTest, PlayHandsThePickedBoosterToTheMatchOnce) {
    start(6);
    auto* choice = dynamic_cast<BoosterStartScreen*>(screen->startScreen());
    ASSERT_NE(choice, nullptr);
    settle();
    const int gp = user().gp(), pp = user().pp();
    int starts = 0;
    choice->addEventListener(ui::BaseStartScreen::START_CLICKED, [&](platform::Event&) { ++starts; });
    tap(*choice->boosterList->buttons()[2]);
    tap(*choice->playButton());
    // The second tap follows with no wait, while the screen is fading out, and must not start the
    // match or hand over the booster again.
    tap(*choice->playButton());
    frames(2);
    EXPECT_EQ(starts, 1) << "taps during the fade-out are not heard";
    ASSERT_TRUE(choice->paidBooster());
    EXPECT_EQ(choice->paidBooster()->type, BoosterController::TYPE_BOOSTER_FREEZE);
    // The row's boosters are free, so paying for one leaves both balances as they were.
    EXPECT_EQ(user().gp(), gp);
    EXPECT_EQ(user().pp(), pp);
    const auto& kinds = screen->boosterController()->boosterTypes();
    ASSERT_EQ(kinds.size(), 3u) << "coins, stamina and the freeze";
    const model::BoosterInfo& freeze = kinds.back();
    EXPECT_EQ(freeze.type, BoosterController::TYPE_BOOSTER_FREEZE);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
    // assertion below can report it. The context holds a Team pointer, so target points to that
    // pointer and is dereferenced once for the comparison.
    auto* target = std::any_cast<gameplay::Team*>(&freeze.context);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(*target, screen->upTeam()) << "the freeze acts on the opponent";
}

TEST_F(BoosterChoiceTest, ABoosterThatCannotBePaidStaysBehind) {
    start(6);
    auto* choice = dynamic_cast<BoosterStartScreen*>(screen->startScreen());
    ASSERT_NE(choice, nullptr);
    settle();
    user().incrementPp(3 - user().pp());
    auto* giant = choice->boosterList->buttons()[0];
    tap(*giant);
    // The price is raised after the pick, on the button's own data, so the payment on play has to
    // read it there: 10 cash against the 3 in the profile.
    giant->data.price = 10;
    giant->data.currency = model::BoosterInfo::CURRENCY_CASH;
    tap(*choice->playButton());
    frames(2);
    EXPECT_FALSE(choice->paidBooster());
    EXPECT_EQ(user().pp(), 3);
    EXPECT_EQ(screen->boosterController()->boosterTypes().size(), 2u) << "coins and stamina only";
    EXPECT_TRUE(screen->canPause()) << "the match starts all the same";
}

TEST_F(BoosterChoiceTest, TheBoostersPopupExplainsAtLevelFourOnStepFourOnly) {
    for (auto [userLevel, step, shown] :
         {std::tuple{4u, 4, true}, std::tuple{5u, 4, false}, std::tuple{4u, 5, false}}) {
        SCOPED_TRACE(std::to_string(userLevel) + " on " + std::to_string(step));
        // The level has to be in the profile before the screen is built. It is captured by an
        // initialiser because lambdas cannot capture structured bindings before C++20.
        start(step, [&, userLevel = userLevel] { user().setLevel(userLevel); });
        auto* choice = dynamic_cast<BoosterStartScreen*>(screen->startScreen());
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->boostersPopup() != nullptr, shown);
        run.reset();
        screen = nullptr;
    }
}

// The booster screen pages like the line-up: objectives, players, formation, each centred in its
// slot, with the arrows following the page.
TEST_F(BoosterChoiceTest, ThePagesAreTheLineUpsCentredAndTheySwipe) {
    start(6);
    auto* choice = dynamic_cast<BoosterStartScreen*>(screen->startScreen());
    ASSERT_NE(choice, nullptr);
    settle();
    ui::HScroller& pager = *choice->dataScroller();
    auto shown = pages(pager);
    ASSERT_EQ(shown.size(), 3u) << "objectives, players, formation";
    const double W = pager.pageWidth();
    for (size_t k = 0; k < shown.size(); ++k) {
        auto b = shown[k]->getBounds(&pager);
        EXPECT_GT(b.width, 0) << "page " << k;
        // Equal margins on both sides of the slot mean centred. With a page width of 600, page 1
        // spans 600 to 1200; content from 700 to 1100 leaves 100 on each side.
        EXPECT_NEAR(b.x - k * W, (k + 1) * W - b.right(), 2) << "page " << k << " is centred";
        EXPECT_LE(b.height, BoosterStartScreen::PAGER_HEIGHT * view::AssetsManager::scale + 1)
            << "page " << k;
        EXPECT_FALSE(shown[k]->touchable()) << "only the pager's swipe area takes touches";
    }
    // Built as the line-up builds them.
    const auto* mission = model::GameData::getMission(6);
    ASSERT_NE(mission, nullptr);
    // The page has one row of icons for each objective of the mission.
    EXPECT_EQ(iconRows(shown[0]).size(), mission->achievments().size());
    auto* players = dynamic_cast<platform::DisplayObjectContainer*>(shown[1]);
    auto* field = dynamic_cast<platform::DisplayObjectContainer*>(shown[2]);
    ASSERT_TRUE(players && field);
    // A page built afresh from the same teams and look serves as the measure, so the expected
    // number of children follows the line-up when that changes.
    EXPECT_EQ(players->numChildren(), ui::StartScreen::playersPage(screen->myTeam(), screen->otherTeam(),
                                                                   BoosterStartScreen::PAGE_LOOK)
                                          ->numChildren());
    EXPECT_EQ(field->numChildren(),
              ui::StartScreen::fieldsPage(screen->myTeam(), screen->otherTeam())->numChildren());

    struct Step {
        const char* how;
        int index;
        bool left, right;
    };
    // An arrow starts a slide too, so it gets the same 30 frames as a swipe.
    auto tapArrow = [&](platform::Image* arrow) {
        tap(*arrow);
        frames(30);
    };
    EXPECT_FALSE(choice->arrowLeft()->visible());
    EXPECT_TRUE(choice->arrowRight()->visible());
    // The steps build on one another, each starting from the page the last one left. A swipe past
    // either end stays on the page and keeps the outer arrow hidden.
    for (const Step& st :
         {Step{"swipe left", 1, true, true}, Step{"swipe left", 2, true, false},
          Step{"swipe left at the end", 2, true, false}, Step{"left arrow", 1, true, true},
          Step{"swipe right", 0, false, true}, Step{"swipe right at the start", 0, false, true},
          Step{"right arrow", 1, true, true}}) {
        SCOPED_TRACE(st.how);
        const std::string how = st.how;
        // Searching backwards from position 0 tests for a prefix, so "swipe left at the end" is
        // driven like "swipe left".
        if (how.rfind("swipe left", 0) == 0)
            swipe(pager, 800, 400);
        else if (how.rfind("swipe right", 0) == 0)
            swipe(pager, 200, 600);
        else
            tapArrow(how == "left arrow" ? choice->arrowLeft() : choice->arrowRight());
        EXPECT_EQ(pager.index, st.index);
        EXPECT_EQ(choice->arrowLeft()->visible(), st.left);
        EXPECT_EQ(choice->arrowRight()->visible(), st.right);
    }
    // The last step leaves the pager on page 1, so the expected offset is one page width to the
    // left and not a trivial zero.
    EXPECT_EQ(pager.locx(), -pager.index * W) << "the pager stands on the page it names";
}

// What the objectives page lists: the level's diamonds, the Hard mission's ruby under its rule,
// a special step's own emeralds with no Hard rows.
TEST_F(BoosterChoiceTest, TheObjectivesPageListsTheMissionTheMatchIsPlayedFor) {
    start(6);
    settle();
    // The star panel holds the icon art, so its keys tell which kind of objective a row shows.
    auto* stars = view::AssetsManager::instance().getSkinnedObjectAs<ui::ObjectiveStarPanel>(
        ui::ObjectiveStarPanel::NAME);
    ASSERT_NE(stars, nullptr);
    const model::Mission* level = model::GameData::getMission(6);
    const model::Mission* hard = model::GameData::getAlternativeMission(6);
    // The list's first entry is taken next, which needs at least one.
    ASSERT_FALSE(model::GameData::missionsSpecial().empty());
    const model::Mission* special = model::GameData::missionsSpecial().front().get();
    ASSERT_TRUE(level && hard && special);
    struct Case {
        const char* name;
        const model::Mission* forced;
        bool specialRules;
        size_t rows;
        std::string icon;
    } cases[] = {
        {"the level's", nullptr, false, level->achievments().size(), stars->_diamondOff->key()},
        {"under the Hard rule", nullptr, true, hard->achievments().size(), stars->_rubyOff->key()},
        {"a special step", special, false, special->achievments().size(), stars->_emeraldOff->key()},
        {"a special step under its rule", special, true, special->achievments().size(),
         stars->_emeraldOff->key()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a pre-match screen of its own, with the teams of the match already
        // running, so one match serves all four.
        auto* s = ui::Screen::create<BoosterStartScreen>(screen->myTeam(), screen->otherTeam(), true,
                                                         std::string(), std::string(), c.forced, 6,
                                                         c.forced != nullptr, c.specialRules);
        s->display(false);
        frames(2);
        auto shown = pages(*s->dataScroller());
        ASSERT_EQ(shown.size(), 3u);
        auto rows = iconRows(shown[0]);
        // The count comes before the loop over the keys, which by itself would also pass on an
        // empty page.
        EXPECT_EQ(rows.size(), c.rows);
        for (const std::string& key : rows) EXPECT_EQ(key, c.icon);
        // The screen is hidden, given some frames and then disposed of, so that the next case
        // starts without it.
        s->hide();
        frames(10);
        s->dispose();
    }
}

// The screen as a player sees it over the match scene: every piece of art is there, on every page.
TEST_F(BoosterChoiceTest, EveryPageDrawsWithoutMissingArt) {
    start(6);
    auto* choice = dynamic_cast<BoosterStartScreen*>(screen->startScreen());
    ASSERT_NE(choice, nullptr);
    settle();
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        // The first page already shows, so each later round needs one swipe, and the index check
        // confirms that the picture is of the page meant.
        if (page > 0) swipe(*choice->dataScroller(), 800, 400);
        ASSERT_EQ(choice->dataScroller()->index, page);
        auto shot = platform::DisplayFramework::instance().renderToBitmap();
        // Pictures are written only when the variable names a folder; without it the test goes
        // straight to counting pixels.
        if (const char* dir = std::getenv("TARVOLO_SCREENSHOTS")) {
            std::filesystem::create_directories(dir);
            EXPECT_EQ(
                platform::ImageCodec::writePng(
                    shot, std::filesystem::path(dir) / ("booster_page" + std::to_string(page) + ".png")),
                "");
        }
        int magenta = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                uint32_t p = shot.straightPixel(x, y);
                // Red is read from bits 16 to 23, green from 8 to 15 and blue from 0 to 7. Strong
                // red and blue with almost no green count as the colour of missing art: 255, 0,
                // 255 counts, 255, 40, 255 does not. The margins also catch slightly blended
                // pixels.
                magenta += ((p >> 16) & 0xff) > 230 && (p & 0xff) > 230 && ((p >> 8) & 0xff) < 40;
            }
        EXPECT_EQ(magenta, 0);
    }
}

// The rows show their texts in capitals: a style whose glyph set holds small letters drew each
// translation's letters as written and lost the capitals no translation writes ("GAGNE 5 À 0"
// came out "GAGNE 5  0"). Every letter of every catalogue is drawn in capitals in all three.
TEST_F(BoosterChoiceTest, TheObjectiveRowsDrawEveryTranslatedLetterInCapitals) {
    start(6);
    settle();
    auto* stars = view::AssetsManager::instance().getSkinnedObjectAs<ui::ObjectiveStarPanel>(
        ui::ObjectiveStarPanel::NAME);
    ASSERT_NE(stars, nullptr);
    // A set, because the small and the capital form of a letter end up as the same capital.
    std::set<int> capitals;
    for (int c : view::CatalogueAlphabet::characters())
        if (view::CatalogueAlphabet::isLetter(c)) capitals.insert(view::CatalogueAlphabet::upperCase(c));
    // More than the 26 plain Latin letters must be there, or the loop would not try the accented
    // ones that this test is about.
    ASSERT_GT(capitals.size(), 26u);
    for (view::CachedTextField* style :
         {stars->_starObjectiveDescTf, stars->_starObjectiveDescTfRuby, stars->_starObjectiveDescTfEmerald}) {
        ASSERT_NE(style, nullptr);
        for (int c : capitals) {
            const std::string letter = view::GlyphDrawer::encodeUtf8(c);
            // The letter goes through shownText(), the panel's own conversion, before it is drawn.
            // The clone keeps the panel's style field untouched.
            auto row = style->clone()->flattenCopy(ui::ObjectiveStarPanel::shownText(letter));
            ASSERT_NE(row, nullptr);
            // One child is one drawn glyph; a letter missing from the style's glyph set would
            // leave the row empty.
            EXPECT_EQ(row->numChildren(), 1) << letter;
        }
    }
}
