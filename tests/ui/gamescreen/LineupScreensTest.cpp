/*
 * Tests the screens shown before and after a match: the line-up with its pages, the booster
 * variant, and the results with their reveals, buttons and rewards. LineupScreens builds two teams
 * and their art, can fake a finished match, and records the events a screen sends. StoryResults
 * adds a fresh profile over a recording store, so that credited cash, coins and saves can be
 * checked. A results test first fakes the match, then builds the screen over its session and
 * statistics, and waits while the reveals run. Much of the layout checking is repeated per
 * language, because longer translations are what push texts into each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controller/PlayerSkinner.h"
#include "kw/i18n/Catalogue.h"
#include "kw/i18n/I18n.h"
#include "kw/utils/Random.h"
#include "mobile/cache/CacheSerizalizer.h"
#include "mobile/cache/MobileCachable.h"
#include "model/Cache.h"
#include "model/ContentLinks.h"
#include "model/ContentReport.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/LevelStats.h"
#include "model/Mission.h"
#include "model/TeamData.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "model/WorldData.h"
#include "platform/display/LayoutAudit.h"
#include "platform/files/Files.h"
#include "platform/image/ImageCodec.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/Button.h"
#include "ui/ChromeFixture.h"
#include "ui/HScroller.h"
#include "ui/ObjectiveStarPanel.h"
#include "ui/gamescreen/BoosterGroup.h"
#include "ui/gamescreen/BoosterStartScreen.h"
#include "ui/gamescreen/EndAlternateScreen.h"
#include "ui/gamescreen/EndScreen.h"
#include "ui/gamescreen/PortraitPanel.h"
#include "ui/gamescreen/StartScreen.h"
#include "ui/manage/TeamSkillPanel.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/FrameClip.h"

namespace {

// The languages the layout tests walk through; each name is passed to language(), which loads its
// catalogue.
const char* const LOCALES[] = {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"};

// The star fills of a rating: whole stars from the left, then the fraction left, then empty ones.
TEST(TeamSkillPanel, StarsFillFromTheLeftWithTheRestInOneStar) {
    // A rating of 3.4 fills three stars, puts 0.4 in the fourth and leaves the fifth empty. 4.999
    // must not round up to a full star, and ratings outside 0 to 5 are held to the ends: 7 fills
    // everything, -1 nothing.
    struct Case {
        double rating;
        std::array<double, 5> fills;
    } cases[] = {
        {3.4, {1, 1, 1, 0.4, 0}},     {0, {0, 0, 0, 0, 0}}, {5, {1, 1, 1, 1, 1}},  {0.25, {0.25, 0, 0, 0, 0}},
        {4.999, {1, 1, 1, 1, 0.999}}, {7, {1, 1, 1, 1, 1}}, {-1, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto f = ui::TeamSkillPanel::fills(c.rating);
        for (int k = 0; k < 5; ++k) EXPECT_NEAR(f[k], c.fills[k], 1e-9) << c.rating << " star " << k;
    }
}

// Every built-in team's stars add up to its rating: the first five players' skills, capped at 5.
TEST(TeamSkillPanel, TheRatingOfEveryBuiltInTeamComesFromItsFirstFivePlayers) {
    // The built-in teams are read from static content, which this test has to prepare itself, as
    // it runs without a fixture. The assertion after it keeps an empty list from passing the loop
    // unnoticed.
    model::ContentReport::prepareContent();
    ASSERT_FALSE(model::TeamData::levelToTeam().empty());
    for (const auto& team : model::TeamData::levelToTeam()) {
        double sum = 0;
        // Stops at five players or at the end of a shorter team. A negative skill counts as 0 and
        // so takes nothing from the others.
        for (size_t i = 0; i < 5 && i < team->players().size(); ++i)
            sum += std::max(0.0, team->players()[i]->skill());
        EXPECT_NEAR(team->teamStars(), std::min(5.0, sum), 1e-9) << team->id();
        // Adding the five fills up again must give back the rating, which ties the drawn stars to
        // the number they stand for.
        double stars = 0;
        for (double f : ui::TeamSkillPanel::fills(team->teamStars())) stars += f;
        EXPECT_NEAR(stars, team->teamStars(), 1e-9) << team->id();
    }
}

using ui::EndScreen;
using ui::StartScreen;

// The line-up and the results over the art a match scene registers for them.
class LineupScreens : public chrometest::RenderedChromeApp {
  protected:
    // The base set-up comes first, because the display, the user and the art loading used below
    // come from it. Both teams are clones, so a test works on its own copies, and they must exist
    // before the art callback reads them.
    void SetUp() override {
        chrometest::RenderedChromeApp::SetUp();
        model::GameSession::setAnimationClock(&display().juggler());
        home = user()->team()->clone();
        away = model::TeamData::levelToTeam()[0]->clone();
        loadArt([this] {
            EndScreen::registerAssets();
            auto& assets = view::AssetsManager::instance();
            ui::PortraitPanel::registerTeam(*home, "", controller::PlayerSkinner::homeKit(*home));
            ui::PortraitPanel::registerTeam(*away, ui::PortraitPanel::AWAY,
                                            controller::PlayerSkinner::opponentKit(*home, *away));
            // Badges are optional, so a team without one registers only its line-up art. The badge
            // is stored under the team's id followed by "_badge".
            for (const model::UserTeamData* t : {home.get(), away.get()}) {
                StartScreen::registerTeamArt(*t);
                if (t->badgeClass())
                    assets.registerDisplayObject(platform::SymbolLibrary::create(t->badgeClass()->art),
                                                 t->id() + "_badge");
            }
        });
    }
    // Undoes the global changes a test may have made: the random source, the missions, the
    // session's static state and the language. The base goes last, as it was set up first.
    void TearDown() override {
        kw::Random::setSource(nullptr);
        model::GameData::resetMissionsForTests();
        // The statistics were built over the session by reference, so they are released before it.
        stats.reset();
        session.reset();
        model::GameSession::resetForTests();
        kw::Catalogue::resetForTests();
        chrometest::RenderedChromeApp::TearDown();
    }
    // Choosing names the catalogue and loading reads it, in that order. Call this before creating
    // a screen, so that its captions are made in the new language.
    void language(const char* locale) {
        kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), locale);
        kw::Catalogue::instance().load();
    }
    // Every event the screen sends, in order.
    void listen(ui::Screen* screen) {
        // The event name is captured by copy, because the loop variable is gone by the time an
        // event arrives. One listener per name keeps the order in which the events were sent.
        for (const char* e :
             {StartScreen::START_CLICKED, StartScreen::QUIT_CLICKED, StartScreen::MY_TEAM_CLICKED,
              EndScreen::RETRY_CLICKED, EndScreen::CONTINUE_CLICKED})
            screen->addEventListener(e, [this, e](platform::Event&) { got.push_back(e); });
    }
    // Builds and shows a line-up with the recorder attached before it is displayed, so no event is
    // missed. The user's level must be set earlier, since the locks and buttons checked by the
    // tests depend on it.
    StartScreen* lineup() {
        auto* s =
            ui::Screen::create<StartScreen>(home.get(), away.get(), false, std::string(), std::string(), 1);
        listen(s);
        s->display(false);
        frames(2);
        return s;
    }
    // A finished match: `goals` for the home side (scored by its first starter), `awayGoals` by the
    // visitors' first starter.
    void finish(int goals, int awayGoals) {
        // The session comes first because the statistics are built over it, and both teams must be
        // registered and the statistics resumed before a possession starts.
        session = std::make_unique<model::GameSession>(1, false);
        stats = std::make_unique<model::GameStats>(*session);
        // Keeps the number each team is registered under; the results screen and playerStats()
        // look the team up by it.
        homeStats = stats->registerTeam(home->playerIds(), 4);
        awayStats = stats->registerTeam(away->playerIds(), 4);
        stats->resume();
        // The home goals are played first, then the visitors'. With finish(2, 1), rounds 0 and 1
        // go to the home side and round 2 to the visitors, which leaves a score of 2 - 1.
        for (int i = 0; i < goals + awayGoals; ++i) {
            const bool h = i < goals;
            // Possession is given before the goal, so that the goal has a scorer. Index 0 of the
            // ids is the keeper, which makes index 1 the first starter.
            stats->startPossession(h ? homeStats : awayStats, (h ? home : away)->playerIds()[1]);
            stats->goalScoredHandler(h ? 0 : 1);
            // The score belongs to the session and is raised here by hand; the handler above
            // enters the goal in the statistics.
            ++session->scores()[h ? 0 : 1];
        }
    }
    // Needs finish() first, because the screen is handed the session and statistics made there.
    // The three flags choose which of the my team, retry and continue buttons are offered.
    EndScreen* results(bool showMyTeam, bool showRetry, bool showContinue) {
        auto* s =
            ui::Screen::create<EndScreen>(stats.get(), session.get(), home.get(), away.get(), false, 1, 120,
                                          showMyTeam, showRetry, showContinue, homeStats, awayStats);
        listen(s);
        s->display(false);
        frames(2);
        return s;
    }
    // Writes a picture only when the environment variable names a directory, so an ordinary run
    // leaves no files. The writer returns an error text, and an empty one means success.
    static void keep(const platform::BitmapData& shot, const std::string& name) {
        if (const char* dir = std::getenv("TARVOLO_SCREENSHOTS")) {
            std::filesystem::create_directories(dir);
            EXPECT_EQ(platform::ImageCodec::writePng(shot, std::filesystem::path(dir) / (name + ".png")), "");
        }
    }
    // Counts pixels with red and blue above 230 and green below 40. Pure magenta, 0xFF00FF,
    // counts; white does not, because its green is 255.
    static int magenta(const platform::BitmapData& shot) {
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                uint32_t p = shot.straightPixel(x, y);
                n += ((p >> 16) & 0xff) > 230 && (p & 0xff) > 230 && ((p >> 8) & 0xff) < 40;
            }
        return n;
    }
    // Every child of `o` stays inside `box` (stage space).
    static void inside(platform::DisplayObject* o, const platform::Rectangle& box, const std::string& what) {
        // Compares the left and right edges only, with one pixel of slack on either side for
        // rounding.
        auto b = o->getBounds(nullptr);
        EXPECT_GE(b.left(), box.left() - 1) << what;
        EXPECT_LE(b.right(), box.right() + 1) << what;
    }

    std::unique_ptr<model::UserTeamData> home, away;
    std::unique_ptr<model::GameSession> session;
    std::unique_ptr<model::GameStats> stats;
    // finish() replaces both numbers with the ones the statistics hand out.
    int homeStats = 0, awayStats = 1;
    // Grows across screens within a test, so a test that opens a second screen clears it first
    // when it wants only the new events.
    std::vector<std::string> got;
};

// The rest of the swipe and a further tap arrive after the first touch has already started the
// match. The count must stay at one, so leaving the screen cannot start the match twice.
TEST_F(LineupScreens, AtLevelOneTheFirstTouchAnywhereStarts) {
    ASSERT_EQ(user()->level(), 1);
    StartScreen* s = lineup();
    EXPECT_EQ(s->backButton(), nullptr) << "no back button for the back key to act on";
    EXPECT_FALSE(s->buttonsPanel()->visible());
    EXPECT_EQ(s->arrowLeft(), nullptr);
    // The start of a swipe on the pager is a touch like any other.
    display().injectTouch(0, platform::TouchPhase::Began, 480, 400);
    frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"start_clicked"})) << "sent at once, before the fade";
    display().injectTouch(0, platform::TouchPhase::Moved, 300, 400);
    display().injectTouch(0, platform::TouchPhase::Ended, 300, 400);
    tap(100, 100);
    wait(0.5);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_FALSE(s->onRoot());
}

TEST_F(LineupScreens, MyTeamIsLockedBelowLevelThreeAndReportsFromThere) {
    // Set before the line-up is built. Level 2 is the last one at which my team is locked, and
    // level 3, used further down, is the first at which it reports.
    user()->setLevel(2);
    StartScreen* s = lineup();
    wait(1);
    ASSERT_NE(s->myTeamButton(), nullptr);
    EXPECT_EQ(s->myTeamButton()->text(), "my team");
    EXPECT_NEAR(s->myTeamButton()->scaleX(), StartScreen::DISABLED_SCALE, 1e-9);
    // Noted just before the tap, so that a higher count afterwards can only come from the locked
    // button's reaction.
    size_t sounds = soundsPlayed();
    tapOn(s->myTeamButton());
    EXPECT_TRUE(got.empty()) << "a locked my team only plays its sound";
    EXPECT_GT(soundsPlayed(), sounds);
    // One page: the right arrow only.
    EXPECT_FALSE(s->arrowLeft()->visible());
    EXPECT_TRUE(s->arrowRight()->visible());
    // The back key is the quit.
    ASSERT_NE(s->backButton(), nullptr);
    // The back button exists from level 2 on, and the back key acts through it: the event that
    // arrives is the line-up's quit.
    backKey();
    frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"quit_clicked"}));
    wait(0.5);

    got.clear();
    user()->setLevel(3);
    s = lineup();
    wait(1);
    tapOn(s->myTeamButton());
    EXPECT_EQ(got, (std::vector<std::string>{"my_team_clicked"}));
    got.clear();
    s = lineup();
    wait(1);
    tapOn(s->playButton());
    EXPECT_EQ(got, (std::vector<std::string>{"start_clicked"}));
}

// A locked my team, on the line-up and on the results, in every language: the layout audit finds
// its caption clear of the level line under it, and the level line readable (in Portuguese and
// Spanish it was squeezed under a readable size).
TEST_F(LineupScreens, ALockedMyTeamKeepsItsCaptionAboveItsLevelLine) {
    user()->setLevel(2);
    for (const char* locale : LOCALES) {
        SCOPED_TRACE(locale);
        language(locale);
        // The audit quotes texts as they are drawn, in capitals, so the searched words are raised
        // too. This works byte by byte; the cast to unsigned char keeps toupper defined for the
        // bytes of accented letters, which have negative values where char is signed.
        auto upper = [](std::string t) {
            for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return t;
        };
        const std::string caption = "\"" + upper(kw::_("my team")) + "\"";
        // The placeholder is filled with the unlocking level, 3, before the text is raised, so the
        // search looks for the finished line and not for its pattern.
        const std::string hint = "\"" + upper(kw::K_("unlock at lvl %1", 3)) + "\"";
        auto aboutMyTeam = [&] {
            std::vector<std::string> out;
            // The audit reports on the whole stage. Only findings that name the caption or the
            // level line are kept, so an unrelated finding does not fail this test, and a failure
            // prints the findings themselves.
            for (const auto& f : platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()))
                if (f.find(caption) != std::string::npos || f.find(hint) != std::string::npos)
                    out.push_back(f);
            return out;
        };
        StartScreen* s = lineup();
        wait(1.2);
        EXPECT_EQ(aboutMyTeam(), std::vector<std::string>{}) << "line-up";
        // The screen has to be gone before the results open, since the audit would otherwise see
        // the texts of both.
        s->hide();
        wait(0.3);

        finish(0, 1);
        EndScreen* e = results(true, false, false);
        wait(3);
        // The buttons appear only after the reveals. Without this check an audit made too early
        // would find no caption and pass for the wrong reason.
        ASSERT_TRUE(e->navigationShowed());
        EXPECT_EQ(aboutMyTeam(), std::vector<std::string>{}) << "results";
        e->hide();
        wait(0.3);
    }
}

// The name style follows the shirt's offsets read as one unsigned colour value.
TEST_F(LineupScreens, TheShirtValueChoosesTheNameStyle) {
    // Red sits in the top byte: 128 gives 128 * 65536, or 0x800000. The last two cases differ by a
    // single step of blue and so lie at that value and just above it.
    struct Case {
        double r, g, b;
        uint32_t value;
    } cases[] = {
        {255, 255, 255, 0xFFFFFF}, {0, 0, 255, 0x0000FF}, {128, 0, 0, 0x800000}, {128, 0, 1, 0x800001}};
    // Makes a team whose shirt differs only in its three offsets. Everything else comes from the
    // home team or from one default colour, so the results can depend on nothing but r, g and b.
    auto team = [this](double r, double g, double b) {
        model::TeamColor shirt(0, 0, 0, r, g, b), other;
        return model::UserTeamData("kit", home->formationId(), home->playerIds(), shirt, other, other, other,
                                   other, other, nullptr);
    };
    for (const Case& c : cases) EXPECT_EQ(StartScreen::shirtValue(team(c.r, c.g, c.b)), c.value);
    // -10 in the red place is -10 * 65536 = -655360, which read as an unsigned 32-bit number is
    // 0xFFF60000, far above 0x800000.
    EXPECT_GT(StartScreen::shirtValue(team(-10, 0, 0)), 0x800000u) << "a negative offset reads as bright";
}

TEST_F(LineupScreens, AWinShowsRetryAndContinueAndEachChoiceArrivesTwice) {
    // One goal is enough to give the results a goals page, which is why three pages are expected
    // here and a single one after a goalless match.
    finish(1, 0);
    EndScreen* s = results(false, true, true);
    EXPECT_EQ(s->backButton(), nullptr);
    ASSERT_NE(s->retryButton(), nullptr);
    ASSERT_NE(s->continueButton(), nullptr);
    EXPECT_EQ(s->myTeamButton(), nullptr);
    EXPECT_EQ(s->pagesCount(), 3) << "rewards, goals, and the statistics on a page of their own";
    EXPECT_EQ(s->dotsCount(), 3);
    EXPECT_FALSE(s->buttonsContainer()->visible()) << "the buttons wait for the reveals";
    wait(3);
    EXPECT_TRUE(s->navigationShowed());
    EXPECT_TRUE(s->buttonsContainer()->visible());
    tapOn(s->continueButton());
    EXPECT_EQ(got, (std::vector<std::string>{"continue_clicked"}));
    // The tap sends the event once straight away. The wait lets the fade finish, which sends it a
    // second time; whoever listens has to expect both.
    wait(0.3);
    EXPECT_EQ(got, (std::vector<std::string>{"continue_clicked", "continue_clicked"}))
        << "again when the fade has ended";
}

TEST_F(LineupScreens, ADefeatAtLevelTwoHasALockedMyTeamAndABackButtonThatQuitsThenContinues) {
    user()->setLevel(2);
    finish(0, 0);
    EndScreen* s = results(true, false, false);
    EXPECT_EQ(s->pagesCount(), 1) << "no goals: the statistics lie over the rewards";
    EXPECT_EQ(s->dotsCount(), 0);
    wait(3);
    EXPECT_TRUE(s->navigationShowed()) << "the chain ends on the one page";
    tapOn(s->myTeamButton());
    EXPECT_TRUE(got.empty());
    ASSERT_NE(s->backButton(), nullptr);
    // The back button sends one quit of its own and then the same pair of continue events that the
    // continue button gives: one at the tap, one after the fade.
    tapOn(s->backButton());
    wait(0.3);
    EXPECT_EQ(got, (std::vector<std::string>{"quit_clicked", "continue_clicked", "continue_clicked"}));
}

TEST_F(LineupScreens, ResultsPossessionSharesAHundred) {
    // Each share is cut down to a whole percent separately. 0.333 gives 33 for the home side and
    // 66.7, cut to 66, for the visitors, so the two may add up to 99.
    struct Case {
        double fraction;
        int home, away;
    } cases[] = {{0.5, 50, 50}, {0.333, 33, 66}, {0.6, 60, 40}, {0, 0, 100}, {1, 100, 0}};
    for (const Case& c : cases) {
        auto p = EndScreen::possession(c.fraction);
        EXPECT_EQ(p[0], c.home) << c.fraction;
        EXPECT_EQ(p[1], c.away) << c.fraction;
    }
}

// Both screens in English and German, with every text inside the box it was laid into.
TEST_F(LineupScreens, ScreenshotsInEnglishAndGerman) {
    // At level 3 my team is unlocked, so its button carries its plain caption in both pictures.
    user()->setLevel(3);
    for (const char* locale : {"en_EN", "de_DE"}) {
        SCOPED_TRACE(locale);
        language(locale);
        got.clear();
        StartScreen* s = lineup();
        wait(1.2);
        auto shot = stage().renderToBitmap();
        keep(shot, std::string("lineup_") + locale);
        EXPECT_EQ(magenta(shot), 0);
        for (ui::Button* b : {s->playButton(), s->myTeamButton()})
            inside(b->flattenedTf(), b->getBounds(nullptr), "caption");
        s->hide();
        wait(0.3);

        finish(2, 1);
        EndScreen* e = results(true, false, false);
        // The results reveal themselves step by step; the picture is taken after the chain, when
        // the buttons are in place.
        wait(3);
        shot = stage().renderToBitmap();
        keep(shot, std::string("results_") + locale);
        EXPECT_EQ(magenta(shot), 0);
        for (ui::Button* b : {e->retryButton(), e->myTeamButton()})
            inside(b->flattenedTf(), b->getBounds(nullptr), "caption");
        EXPECT_EQ(e->dotsCount(), 3);
        e->hide();
        wait(0.3);
    }
}

// Keeps what every save of the profile wrote, so a test sees how often and what reached the store.
class RecordingStore : public mobile::CacheSerizalizer {
  public:
    // Takes the profile as JSON at the moment of the save. A credit made after the save would be
    // missing from last, which is how a test sees the order of the two.
    void saveCache(mobile::MobileCachable* cache) override {
        ++saves;
        last = cache->toObject();
    }
    // Loading does nothing, so a cache set up over this store starts from its own defaults.
    void loadCache(mobile::MobileCachable*) override {}
    void clearCache(mobile::MobileCachable*) override {}
    int saves = 0;
    nlohmann::json last;
};

// The objectives' best results: a won match meets the main one; a three-goal margin with five
// goals meets all three.
void meetMain(model::LevelStats& s) {
    s.setGoals(1);
    s.setGoalsTotal(1);
    s.setWin(true);
}
// Raises the same three results as meetMain(), to 3 and 5 instead of 1 and 1, which is enough for
// the other two objectives as well.
void meetAll(model::LevelStats& s) {
    s.setGoals(3);
    s.setGoalsTotal(5);
    s.setWin(true);
}

class StoryResults : public LineupScreens {
  protected:
    // Filled by position: goals, visitors' goals, possession, then shots and shots on target, each
    // with the user's figure first. {3, 0, 0.6, 5, 3, 2, 2} is a 3 - 0 win with 60% possession, 5
    // shots to 3 and 2 each on target. The defaults give a 1 - 0 win with even possession and no
    // shots.
    struct MatchEnd {
        int goals = 1, awayGoals = 0;
        double possession = 0.5;  // the user's
        int shots = 0, awayShots = 0, onTarget = 0, awayOnTarget = 0;
    };
    // A fresh profile over a store that records its saves.
    void freshProfile() {
        // The cache is reset before the old store is replaced, because it was given only a raw
        // pointer to it. The new store must likewise live as long as the cache uses it. Call this
        // before changing the user, whose level and results start anew here.
        model::GameData::resetMissionsForTests();
        model::Cache::resetForTests();
        store = std::make_unique<RecordingStore>();
        model::Cache::instance().init(store.get(), FORMAT_VERSION);
    }
    // Plays the goals through finish(), then overwrites the two first starters' figures.
    // Possession is stored as time over the 120000 set as the session's timer: 0.75 becomes 90000
    // for the user's side and 30000 for the other.
    void play(const MatchEnd& m) {
        finish(m.goals, m.awayGoals);
        session->timer = 120000;
        auto* h = stats->playerStats(homeStats, home->playerIds()[1]);
        auto* a = stats->playerStats(awayStats, away->playerIds()[1]);
        // An assertion in a helper leaves only the helper, so the test itself goes on after a
        // failure here.
        ASSERT_TRUE(h && a);
        h->shots = m.shots;
        h->shotsOnTarget = m.onTarget;
        h->setPossessionTime(static_cast<int>(m.possession * 120000));
        a->shots = m.awayShots;
        a->shotsOnTarget = m.awayOnTarget;
        a->setPossessionTime(static_cast<int>((1 - m.possession) * 120000));
    }
    // Opens the results of a story match. Retry is offered either way; a win adds continue and a
    // loss adds my team. Call play() or finish() first, since the screen reads their session and
    // statistics.
    EndScreen* story(int level, bool won, bool useSpecialRule = false) {
        auto* s =
            ui::Screen::create<EndScreen>(stats.get(), session.get(), home.get(), away.get(), true, level, 40,
                                          !won, true, won, homeStats, awayStats, nullptr, useSpecialRule, 0);
        listen(s);
        s->display(false);
        frames(2);
        return s;
    }
    void TearDown() override {
        LineupScreens::TearDown();
        // The store goes after the base tear-down, because the cache holds a raw pointer to it
        // until then.
        store.reset();
    }
    std::unique_ptr<RecordingStore> store;
};

// The end-of-step cash over scripted match ends: each objective met for the first time in this
// match draws from its range (the table's low end with the draw at 0, its high end with the draw
// near 1), each statistic won adds the range's bonus, and the pending coins join the
// balance only when the continue button is offered. One save, after every credit.
TEST_F(StoryResults, TheRewardTableOverScriptedMatchEnds) {
    // The cash is written as a sum to show its parts. In the first case 7, 9 and 11 are the low
    // ends for the three objectives, and 2 and 2 are the bonuses for 60% possession and 5 shots to
    // 3; the 2 - 2 on target wins nothing, so the total is 31. The third case loses possession and
    // shots, wins 3 - 1 on target and so gets 19 + 4.
    struct Case {
        const char* what;
        int level;
        void (*before)(model::LevelStats&);  // met before the match
        void (*after)(model::LevelStats&);   // the match's results
        MatchEnd end;
        bool won;
        // The number every random draw returns during the case: 0 picks the low end of a range and
        // 0.999999 the high end. For level 12 that moves the three objectives from 7, 9 and 11 to
        // 11, 13 and 15.
        double draw;
        // Which objectives are met for the first time, the main one first. A replay where they
        // were met before has three times false and earns only from statistics.
        std::vector<bool> just;
        uint32_t cash;
    } cases[] = {
        {"a first win of level 12 that meets all three, possession and shots won",
         12,
         nullptr,
         meetAll,
         {3, 0, 0.6, 5, 3, 2, 2},
         true,
         0,
         {true, true, true},
         7 + 9 + 11 + 2 + 2},
        {"the same at the top of the ranges",
         12,
         nullptr,
         meetAll,
         {3, 0, 0.6, 5, 3, 2, 2},
         true,
         0.999999,
         {true, true, true},
         11 + 13 + 15 + 2 + 2},
        {"only the main objective at level 35, shots on target won",
         35,
         nullptr,
         meetMain,
         {1, 0, 0.3, 2, 4, 3, 1},
         true,
         0,
         {true, false, false},
         19 + 4},
        {"a replay of a completed level pays only statistics",
         12,
         meetAll,
         meetAll,
         {2, 0, 0.51, 1, 1, 0, 0},
         true,
         0,
         {false, false, false},
         2},
        {"a defeat at exactly half the possession and equal shots",
         5,
         nullptr,
         nullptr,
         {0, 1, 0.5, 2, 2, 1, 1},
         false,
         0,
         {false, false, false},
         0},
        {"a defeat still pays what it won, level 8",
         8,
         nullptr,
         nullptr,
         {0, 2, 0.75, 6, 1, 0, 3},
         false,
         0,
         {false, false, false},
         1 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProfile();
        user()->setLevel(static_cast<unsigned>(c.level));
        model::LevelStats* ls = user()->getLevelStats(c.level);
        ASSERT_NE(ls, nullptr);
        // Earlier results go in before the mission's state is saved below, and the match's own
        // results after it. What is newly completed is the difference, so in the replay case, with
        // the same results on both sides, nothing is new.
        if (c.before) c.before(*ls);
        // What the story match screen does before it records the results.
        model::GameData::getMission(c.level, true)->saveSuccessses();
        if (c.after) c.after(*ls);
        // Nine coins wait outside the balance. A win must move them into it and a loss must drop
        // them; the pending amount is 0 after either.
        user()->setTempGp(9);
        // Read before the screen exists, because showing the results is what credits the profile.
        const int32_t gp = user()->gp(), pp = user()->pp();
        kw::Random::setSource([d = c.draw] { return d; });
        play(c.end);
        // Read after the match has been faked, so that the single save expected below is the
        // results screen's own.
        const int saves = store->saves;

        EndScreen* s = story(c.level, c.won);
        EXPECT_EQ(s->justCompleted(), c.just);
        EXPECT_EQ(s->endStepPPReward(), c.cash);
        EXPECT_EQ(user()->pp(), pp + static_cast<int32_t>(c.cash));
        EXPECT_EQ(user()->gp(), gp + (c.won ? 9 : 0)) << "pending coins join only with continue";
        EXPECT_EQ(user()->tempGp(), 0) << "and are dropped otherwise";
        EXPECT_EQ(store->saves, saves + 1) << "one save for the whole reward";
        // The saved copy is compared with the live profile: a save made ahead of the last credit
        // would hold a smaller number.
        EXPECT_EQ(store->last["pp"], user()->pp());
        EXPECT_EQ(store->last["gp"], user()->gp()) << "the credited coins are on disk";
        s->hide();
        wait(0.3);
    }
}

// Winning a statistic takes more than an even share: 0.5099 possession is still not won, while
// 0.51 is. Equal shots win nothing either. A possession that is not a number counts as not won,
// which leaves that last case only its 1 - 0 in shots.
TEST_F(StoryResults, StatisticsWonAndTheCashBeyondTheLastLevel) {
    struct Case {
        double possession;
        int shots, awayShots, onTarget, awayOnTarget;
        int won;
    } cases[] = {{0.6, 5, 3, 2, 2, 2},  {0.5, 3, 3, 1, 1, 0}, {0.5099, 0, 0, 0, 0, 0},
                 {0.51, 0, 0, 0, 0, 1}, {0.2, 0, 1, 4, 3, 1}, {std::nan(""), 1, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        EndScreen::StatFigures f{c.possession, {c.shots, c.awayShots}, {c.onTarget, c.awayOnTarget}};
        EXPECT_EQ(EndScreen::statisticsWon(f), c.won) << c.possession << " " << c.shots << "-" << c.awayShots;
    }
    // Past the last level there is no range to draw from, so even three new objectives and three
    // statistics pay 0.
    EXPECT_EQ(EndScreen::endStepCash(41, {true, true, true}, 3), 0u);
}

// The goal counter counts the user's side, whichever side of the score that is.
TEST_F(StoryResults, TheGoalCounterCountsTheUsersSide) {
    // The score is 3 - 1 in both rounds and only the user's side changes: side 0 adds 3 to the
    // goal counter and side 1 adds 1.
    for (int side : {0, 1}) {
        freshProfile();
        finish(3, 1);
        // Read after the match is faked, so the difference measured below belongs to the results
        // screen.
        const int32_t before = user()->goals();
        auto* s =
            ui::Screen::create<EndScreen>(stats.get(), session.get(), home.get(), away.get(), false, 1, 0,
                                          false, false, true, homeStats, awayStats, nullptr, false, side);
        s->display(false);
        frames(2);
        EXPECT_EQ(user()->goals(), before + (side == 0 ? 3 : 1)) << side;
        s->hide();
        wait(0.3);
    }
}

// A won replay of a completed level reveals its three diamonds and offers the Hard mission: Go
// starts it at once and leaves the results without a choice; Ok shows the buttons.
TEST_F(StoryResults, ThreeLitDiamondsAfterAWinOfferTheHardMission) {
    // Each round starts from a fresh profile with level 12 already completed, so that the offer is
    // made again for the second button.
    for (bool go : {true, false}) {
        SCOPED_TRACE(go ? "Go" : "Ok");
        freshProfile();
        user()->setLevel(13);
        meetAll(*user()->getLevelStats(12));
        play({2, 0, 0.5, 0, 0, 0, 0});
        got.clear();
        EndScreen* s = story(12, true);
        std::vector<std::pair<int, bool>> launched;
        // Stands in for the start of a match and notes what it would have been started with. It is
        // set right after the screen is built, before the reveals reach the offer.
        s->setHardMissionLauncher([&](int level, bool lost) { launched.emplace_back(level, lost); });
        EXPECT_EQ(s->objectiveRows(), 4) << "three diamonds and the ruby";
        EXPECT_EQ(s->objectiveIcons().size(), 3u) << "the ruby is not met";
        EXPECT_EQ(s->pagesCount(), 4) << "rewards, objectives, goals, statistics";
        for (auto* icon : s->objectiveIcons()) EXPECT_FALSE(icon->visible()) << "hidden until revealed";
        // Long enough for the rewards, the three icons and then the message to appear.
        wait(4);
        for (auto* icon : s->objectiveIcons()) EXPECT_TRUE(icon->visible());
        ui::GenericPopup* popup = s->informationPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->onRoot()) << "Special challenge unlocked!";
        ASSERT_EQ(popup->buttons().size(), 2u);
        EXPECT_FALSE(s->navigationShowed()) << "the buttons wait for the message";
        // The second button is Go and the first is Ok.
        tapOn(popup->buttons()[go ? 1 : 0]);
        wait(0.5);
        // Go launches level 12 with the lost flag false and takes the results off the stage
        // without any event. Ok launches nothing and lets the chain run on to the buttons.
        if (go) {
            EXPECT_EQ(launched, (std::vector<std::pair<int, bool>>{{12, false}}));
            EXPECT_FALSE(s->onRoot());
            EXPECT_TRUE(got.empty()) << "no choice event";
        } else {
            EXPECT_TRUE(launched.empty());
            EXPECT_TRUE(s->navigationShowed());
            s->hide();
            wait(0.3);
        }
    }
}

// Without a met objective the reveal goes from the rewards straight to the buttons.
TEST_F(StoryResults, NoMetObjectiveGoesFromTheRewardsToTheButtons) {
    // The waits bracket two moments. At about 1.2 s the rewards are still shown; at 1.7 s the
    // objectives page has come, due at about 1.4 s; at 2.5 s the buttons are there, due at about
    // 2.15 s. A changed delay in the reveal chain needs these waits changed with it.
    freshProfile();
    play({0, 1, 0.5, 0, 0, 0, 0});
    EndScreen* s = story(12, false);
    EXPECT_TRUE(s->objectiveIcons().empty());
    EXPECT_EQ(s->objectiveRows(), 4);
    wait(1.2);
    EXPECT_FALSE(s->navigationShowed());
    EXPECT_EQ(s->swipeContainer()->index, 0);
    wait(0.5);
    EXPECT_EQ(s->swipeContainer()->index, 1) << "on the objectives page after about 1.4 s";
    wait(0.8);
    EXPECT_TRUE(s->navigationShowed()) << "and the buttons 0.75 s later";
    // The message object exists even when there is nothing to offer, so the check is whether it is
    // on the stage.
    EXPECT_FALSE(s->informationPopup()->onRoot());
}

// The line-up's objectives page: the level's diamonds, or only the Hard mission's rubies under its
// special rule; a met objective gets its lit icon over the unlit one.
TEST_F(StoryResults, TheLineUpListsTheObjectivesOfTheRuleItIsPlayedUnder) {
    // Three objectives with an unlit icon and a text each make 6 children. Meeting the main one
    // adds its lit icon for 7, and the special rule leaves one icon and one text.
    struct Case {
        const char* what;
        bool special;
        void (*met)(model::LevelStats&);
        int children;  // icons and texts
    } cases[] = {
        {"nothing met", false, nullptr, 3 * 2},
        {"the main objective met", false, meetMain, 3 * 2 + 1},
        {"the Hard mission's rule", true, nullptr, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProfile();
        if (c.met) c.met(*user()->getLevelStats(12));
        double widest = 0;
        auto page = StartScreen::objectivesPage(12, {.useSpecialRules = c.special}, &widest);
        EXPECT_EQ(page->numChildren(), c.children);
        EXPECT_GT(widest, 0);
    }
}

// A row's text keeps to one line in every language: a long translation shrinks instead of wrapping
// over the next row (the German rows did).
TEST_F(StoryResults, TheObjectiveRowsKeepToOneLineInEveryLanguage) {
    freshProfile();
    // Descriptions are looked up in the catalogue loaded at that moment, so they follow each
    // change of language. The translator is global and is taken out again at the end.
    model::ContentLinks::setTranslator([](const std::string& id) { return kw::_(id); });
    double oneLine = 0;
    for (const char* locale : {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"}) {
        SCOPED_TRACE(locale);
        kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), locale);
        kw::Catalogue::instance().load();
        for (int level : {3, 12}) {
            SCOPED_TRACE(level);
            auto page = StartScreen::objectivesPage(level, {});
            const double h = page->height();
            // The first page measured, English at level 3, becomes the yardstick for the others.
            // With three rows a wrapped text would add far more than the 15% allowed for accents.
            if (oneLine == 0) oneLine = h;
            // Accented capitals reach above their line; a second line adds a whole row.
            EXPECT_LE(h, oneLine * 1.15) << "a taller page has a row on two lines";
        }
    }
    model::ContentLinks::setTranslator(nullptr);
    kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), "en_EN");
    kw::Catalogue::instance().load();
}

namespace {

// Rows drawn one under the other: each on one line (as tall as the others), none over the next, and
// each within `room` px across.
void oneALine(std::vector<platform::DisplayObject*> texts, double room, const std::string& what) {
    ASSERT_FALSE(texts.empty()) << what;
    // Sorted from top to bottom, so that each row needs checking only against the one before it.
    std::sort(texts.begin(), texts.end(),
              [](auto* a, auto* b) { return a->getBounds(nullptr).y < b->getBounds(nullptr).y; });
    // The topmost row sets the height of one line. If it is 20 px tall, the others must stay under
    // 28, which leaves room for accents but not for a second line, about 40.
    const double lineH = texts.front()->getBounds(nullptr).height;
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto b = texts[i]->getBounds(nullptr);
        EXPECT_LT(b.height, lineH * 1.4) << what << ": row " << i << " on two lines";
        EXPECT_LE(b.width, room + 1) << what << ": row " << i;
        // A row may start at most one pixel above the end of the row before it.
        if (i > 0) {
            EXPECT_GE(b.y, texts[i - 1]->getBounds(nullptr).bottom() - 1) << what << ": row " << i;
        }
    }
}
}  // namespace

// The results' objectives in every language: one row a line, none over the next, within the
// stage; the page dots stand above the buttons, where a player sees them (they lay under them).
TEST_F(StoryResults, TheResultsRowsReadOneALineAndTheDotsShowAboveTheButtons) {
    freshProfile();
    model::ContentLinks::setTranslator([](const std::string& id) { return kw::_(id); });
    const double W = stage().stageWidth();
    for (const char* locale : LOCALES) {
        SCOPED_TRACE(locale);
        language(locale);
        for (int level : {3, 12, 25}) {
            SCOPED_TRACE(level);
            // The faked score is a win, yet the screen is opened as a loss, so the buttons to
            // measure are retry and my team. The loop that takes the highest top edge skips a
            // button that was not made.
            play({});
            EndScreen* s = story(level, false);
            std::vector<platform::DisplayObject*> texts = s->objectiveTexts();
            oneALine(texts, W, "results");
            ASSERT_GT(s->dotsCount(), 1);
            ASSERT_NE(s->buttonsContainer(), nullptr);
            // Where the buttons rest, whether or not they have slid in yet.
            double buttonsTop = stage().stageHeight();
            for (ui::Button* b : {s->retryButton(), s->myTeamButton(), s->continueButton()})
                if (b) buttonsTop = std::min(buttonsTop, b->getBounds(s).y);
            // Dots and buttons are both measured in the screen's own space, so the comparison
            // holds while the screen itself is still moving.
            for (platform::DisplayObject* dot : s->dots()) EXPECT_LT(dot->getBounds(s).bottom(), buttonsTop);
            s->hide();
            frames(10);
        }
    }
    model::ContentLinks::setTranslator(nullptr);
    language("en_EN");
}

// A row of a special step: its emerald stands just left of its text ("Win 5 - 0" stood far right
// of it).
TEST_F(StoryResults, TheSpecialResultsEmeraldStandsBesideItsText) {
    freshProfile();
    play({});
    auto* s = ui::Screen::create<ui::EndAlternateScreen>(stats.get(), session.get(), home.get(), away.get(),
                                                         true, 10, 0, true, true, false, homeStats, awayStats,
                                                         1, model::WorldData::getAlternWorldByRef(1), false);
    s->display(false);
    frames(2);
    // This step has exactly one objective, so the first text and the first icon belong to the same
    // row.
    ASSERT_EQ(s->objectiveTexts().size(), 1u);
    platform::DisplayObject* text = s->objectiveTexts().front();
    auto* row = text->parent();
    ASSERT_NE(row, nullptr);
    // The emerald is the row's first child, drawn before its text.
    const auto icon = row->getChildAt(0)->getBounds(nullptr);
    const auto t = text->getBounds(nullptr);
    // The gap is a constant at scale 1 and grows with the scale of the assets, whereas the drop in
    // the next check is compared unscaled.
    EXPECT_NEAR(t.x - icon.right(), ui::EndAlternateScreen::TEXT_GAP * view::AssetsManager::scale, 3);
    EXPECT_NEAR(t.y + t.height / 2, icon.y + icon.height / 2 + ui::EndAlternateScreen::TEXT_DROP, 4);
    s->hide();
    frames(10);
}

// What a row shows of a description: its letters in capitals, whatever scene made the style's font.
TEST(ObjectiveRows, DescriptionsShowInCapitals) {
    // Accented letters must change too: ü, é and ñ become Ü, É and Ñ, which a conversion limited
    // to ASCII would leave small. Digits, the dash, the percent sign and ¡ pass through as they
    // are.
    EXPECT_EQ(ui::ObjectiveStarPanel::shownText("Win with 50% of possessions"),
              "WIN WITH 50% OF POSSESSIONS");
    EXPECT_EQ(ui::ObjectiveStarPanel::shownText("Gewinne – Vorsprung: 3 Treffer, Ballbesitz über 60 %"),
              "GEWINNE – VORSPRUNG: 3 TREFFER, BALLBESITZ ÜBER 60 %");
    EXPECT_EQ(ui::ObjectiveStarPanel::shownText("Gagne en marquant 3 buts d'écart"),
              "GAGNE EN MARQUANT 3 BUTS D'ÉCART");
    EXPECT_EQ(ui::ObjectiveStarPanel::shownText("Gana por 2 goles de diferencia, ¡vamos niño!"),
              "GANA POR 2 GOLES DE DIFERENCIA, ¡VAMOS NIÑO!");
}

// The line-up and the booster screen in every language: the objectives one a line between the page
// arrows, inside the stage; the booster screen's captions clear of their buttons' ends and its
// players page clear of the booster row.
TEST_F(StoryResults, TheLineUpAndBoosterRowsKeepInsideTheStage) {
    // The set-up registers art for the line-up and the results only; the booster screen needs its
    // own before it is created.
    loadArt([] { ui::BoosterStartScreen::registerAssets(); });
    freshProfile();
    user()->setLevel(5);
    model::ContentLinks::setTranslator([](const std::string& id) { return kw::_(id); });
    const double W = stage().stageWidth();
    for (const char* locale : LOCALES) {
        SCOPED_TRACE(locale);
        language(locale);
        for (bool booster : {false, true}) {
            SCOPED_TRACE(booster ? "booster" : "line-up");
            // Held as the common base so that both kinds are hidden in one place. The casts below
            // find out again which kind it is, as each has its own scroller.
            ui::Screen* screen = nullptr;
            ui::HScroller* pager = nullptr;
            if (booster) {
                auto* b = ui::Screen::create<ui::BoosterStartScreen>(
                    home.get(), away.get(), false, std::string(), std::string(), nullptr, 12);
                b->display(false);
                screen = b;
            } else {
                auto* l = ui::Screen::create<StartScreen>(home.get(), away.get(), false, std::string(),
                                                          std::string(), 12);
                l->display(false);
                screen = l;
            }
            frames(2);
            if (auto* b = dynamic_cast<ui::BoosterStartScreen*>(screen)) pager = b->dataScroller();
            if (auto* l = dynamic_cast<StartScreen*>(screen)) pager = l->dataScroller();
            ASSERT_NE(pager, nullptr);
            std::vector<platform::DisplayObject*> pages;
            // The scroller's touch area is one of its children but not a page, so it is left out
            // before the pages are counted.
            for (int i = 0; i < pager->numChildren(); ++i)
                if (pager->getChildAt(i) != pager->hitArea()) pages.push_back(pager->getChildAt(i));
            ASSERT_EQ(pages.size(), 3u);
            auto* page = dynamic_cast<platform::DisplayObjectContainer*>(pages[0]);
            ASSERT_NE(page, nullptr);
            auto* list = page;
            std::vector<platform::DisplayObject*> texts;
            // On the objectives page the icons are cached sprites; whatever else lies there is
            // taken as a row's text.
            for (int i = 0; i < list->numChildren(); ++i)
                if (!dynamic_cast<view::CachedSprite*>(list->getChildAt(i)))
                    texts.push_back(list->getChildAt(i));
            oneALine(texts, W, "objectives");
            const auto b = page->getBounds(nullptr);
            EXPECT_GE(b.x, 0);
            EXPECT_LE(b.right(), W);
            if (auto* bs = dynamic_cast<ui::BoosterStartScreen*>(screen)) {
                for (ui::Button* button : {bs->myTeamButton(), bs->playButton()}) {
                    ASSERT_TRUE(button && button->flattenedTf() && button->viewMc());
                    // Caption and clip are measured in the button's own space, so the 15 units do
                    // not depend on where the button stands on the stage.
                    const auto c = button->flattenedTf()->getBounds(button);
                    const auto clip = button->viewMc()->getBounds(button);
                    EXPECT_GE(c.x - clip.x, 15) << "the caption keeps off the button's end";
                    EXPECT_GE(clip.right() - c.right(), 15);
                }
                // The second page shows the players. It has to end more than 5 px above the row of
                // boosters.
                auto* players = pages[1];
                ASSERT_NE(bs->boosterList, nullptr);
                EXPECT_LT(players->getBounds(nullptr).bottom(), bs->boosterList->getBounds(nullptr).y - 5)
                    << "the players page stands clear of the booster row";
            }
            screen->hide();
            frames(10);
        }
    }
    model::ContentLinks::setTranslator(nullptr);
    language("en_EN");
}

// Three pages that swipe, objectives first, each centred in its slot; the arrows follow the page.
TEST_F(LineupScreens, TheLineUpPagesSwipeAndEachIsCentredInItsSlot) {
    // Any level above 1 would do for swiping; at level 1 the first touch would start the match,
    // and there are no arrows.
    user()->setLevel(4);
    StartScreen* s = lineup();
    wait(1);
    ui::HScroller* pager = s->dataScroller();
    ASSERT_EQ(pager->pagesCount(), 3) << "objectives, players, formation";
    const double W = pager->pageWidth();
    // Counts pages apart from children, because the touch area takes up a child's place without
    // being a page.
    int k = 0;
    for (int i = 0; i < pager->numChildren(); ++i) {
        auto* page = pager->getChildAt(i);
        if (page == pager->hitArea()) continue;
        auto b = page->getBounds(pager);
        // Compares the space left of the page with the space right of it inside its slot. With
        // slots of 960, a page reaching from 1100 to 1780 in slot 1 has 1100 - 960 = 140 on the
        // left and 1920 - 1780 = 140 on the right.
        EXPECT_NEAR(b.x - k * W, (k + 1) * W - b.right(), 2) << "page " << k;
        ++k;
    }
    // Three equal swipes to the left, of 300 px each. The first two turn a page, and the third
    // finds no further page and stays on index 2.
    for (int expected : {1, 2, 2}) {
        display().injectTouch(0, platform::TouchPhase::Began, 800, 420);
        frames(1);
        display().injectTouch(0, platform::TouchPhase::Moved, 500, 420);
        frames(1);
        display().injectTouch(0, platform::TouchPhase::Ended, 500, 420);
        wait(0.5);
        EXPECT_EQ(pager->index, expected);
    }
    EXPECT_TRUE(s->arrowLeft()->visible());
    EXPECT_FALSE(s->arrowRight()->visible()) << "the last page";
}

TEST_F(LineupScreens, TheFormationPageSetsTheNamesOnThePerspectivePitch) {
    // The management layout turned onto the pitch: its middle lands at (240, 90).
    struct Case {
        double mx, my;
        int x, y;
    } cases[] = {{0.5, 0.5, 240, 90}, {0, 0, 190, 11}, {1, 1, 289, 169}, {1, 0, 332, 102}};
    // The four points pin down the whole turn: the middle and three corners. Going from my 0 to 1
    // at mx 1 moves a name left and down, from (332, 102) to (289, 169), which is the slant of the
    // pitch.
    for (const Case& c : cases) {
        auto [x, y] = StartScreen::labelCorner(c.mx, c.my);
        EXPECT_EQ(x, c.x) << c.mx << "," << c.my;
        EXPECT_EQ(y, c.y) << c.mx << "," << c.my;
    }
    // The user's first squad are amateurs on the plain label; a level's opponents wear the gold one.
    for (const model::UserTeamData* t : {home.get(), away.get()})
        for (size_t i = 0; i < t->playerIds().size(); ++i) {
            // An amateur is recognised by the word in the player's id, and the label's background
            // follows from it.
            const bool amateur = t->playerIds()[i].find("amateur") != std::string::npos;
            EXPECT_EQ(StartScreen::getBgName(*t, i), amateur ? "playerNameBg" : "playerNameBgStar");
        }

    // The right team's drawing is mirrored; every name in it is turned back.
    auto page = StartScreen::fieldsPage(home.get(), away.get());
    // The right team is added last, so it is the page's last child.
    auto* right = page->getChildAt(page->numChildren() - 1);
    auto* drawing = dynamic_cast<platform::DisplayObjectContainer*>(right);
    ASSERT_NE(drawing, nullptr);
    EXPECT_LT(drawing->scaleX(), 0);
    size_t names = 0;
    // Images in the drawing are not names and are skipped. The names carry a negative scale of
    // their own, which cancels the mirroring of the drawing around them.
    for (int i = 0; i < drawing->numChildren(); ++i)
        if (!dynamic_cast<platform::Image*>(drawing->getChildAt(i))) {
            EXPECT_LT(drawing->getChildAt(i)->scaleX(), 0) << "reads left to right";
            ++names;
        }
    EXPECT_EQ(names, std::min(away->players().size(), size_t{5})) << "the keeper and four starters";
}

TEST_F(LineupScreens, APlayersRowSkipsAMissingMidfielderAndStaysOnOneLine) {
    for (const auto& t : model::TeamData::levelToTeam()) {
        // There are always five places with the keeper in the first. A place nobody fits stays
        // null, so null may occur twice while a player may not.
        auto picks = StartScreen::teamPicks(*t);
        ASSERT_EQ(picks.size(), 5u);
        EXPECT_EQ(picks[0], t->keeper());
        for (size_t i = 1; i < picks.size(); ++i)
            for (size_t j = i + 1; j < picks.size(); ++j)
                if (picks[i]) {
                    EXPECT_NE(picks[i], picks[j]) << t->id() << ": never picked twice";
                }
    }
    // A side without a midfielder: keeper, defender and forward on one row.
    std::vector<std::string> ids{home->playerIds()[0]};
    // Gathers four field players from any team whose role lacks the bit with value 4, the
    // midfielder's, without repeating an id. Together with the home keeper they make a side of
    // five.
    for (const auto& t : model::TeamData::levelToTeam())
        for (const auto* p : t->fieldPlayers())
            if (!(p->role() & 4) && ids.size() < 5 && std::find(ids.begin(), ids.end(), p->id()) == ids.end())
                ids.push_back(p->id());
    ASSERT_EQ(ids.size(), 5u);
    model::UserTeamData forwards("nomid", home->formationId(), ids, home->homeShirtColor(),
                                 home->homeShirtColor(), home->homeShirtColor(), home->homeShirtColor(),
                                 home->homeShirtColor(), home->homeShirtColor(), nullptr);
    auto picks = StartScreen::teamPicks(forwards);
    // Places 2 and 3 are the midfielders'. They stay empty instead of being filled by a defender
    // or a forward.
    EXPECT_EQ(picks[2], nullptr);
    EXPECT_EQ(picks[3], nullptr);
    auto row = StartScreen::createTeam(forwards);
    ASSERT_GE(row->numChildren(), 2);
    // The row is built from the places that are filled, and each of its children keeps y at 0.
    for (int i = 0; i < row->numChildren(); ++i)
        EXPECT_EQ(row->getChildAt(i)->y(), 0) << "no second row without the first midfielder";
}

}  // namespace
