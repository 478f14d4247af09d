#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kw/i18n/Catalogue.h"
#include "model/ContentReport.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/TeamData.h"
#include "model/UserTeamData.h"
#include "platform/files/Files.h"
#include "platform/image/ImageCodec.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/Button.h"
#include "ui/ChromeFixture.h"
#include "ui/HScroller.h"
#include "ui/gamescreen/EndScreen.h"
#include "ui/gamescreen/StartScreen.h"
#include "ui/manage/TeamSkillPanel.h"
#include "view/CachedSprite.h"

namespace {

// The star fills of a rating: whole stars from the left, then the fraction left, then empty ones.
TEST(TeamSkillPanel, StarsFillFromTheLeftWithTheRestInOneStar) {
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
    model::ContentReport::prepareContent();
    ASSERT_FALSE(model::TeamData::levelToTeam().empty());
    for (const auto& team : model::TeamData::levelToTeam()) {
        double sum = 0;
        for (size_t i = 0; i < 5 && i < team->players().size(); ++i)
            sum += std::max(0.0, team->players()[i]->skill());
        EXPECT_NEAR(team->teamStars(), std::min(5.0, sum), 1e-9) << team->id();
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
    void SetUp() override {
        chrometest::RenderedChromeApp::SetUp();
        model::GameSession::setAnimationClock(&display().juggler());
        home = user()->team()->clone();
        away = model::TeamData::levelToTeam()[0]->clone();
        loadArt([this] {
            EndScreen::registerAssets();
            auto& assets = view::AssetsManager::instance();
            for (const model::UserTeamData* t : {home.get(), away.get()}) {
                StartScreen::registerTeamArt(*t);
                if (t->badgeClass())
                    assets.registerDisplayObject(platform::SymbolLibrary::create(t->badgeClass()->art),
                                                 t->id() + "_badge");
            }
        });
    }
    void TearDown() override {
        stats.reset();
        session.reset();
        model::GameSession::resetForTests();
        kw::Catalogue::resetForTests();
        chrometest::RenderedChromeApp::TearDown();
    }
    void language(const char* locale) {
        kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), locale);
        kw::Catalogue::instance().load();
    }
    // Every event the screen sends, in order.
    void listen(ui::Screen* screen) {
        for (const char* e :
             {StartScreen::START_CLICKED, StartScreen::QUIT_CLICKED, StartScreen::MY_TEAM_CLICKED,
              EndScreen::RETRY_CLICKED, EndScreen::CONTINUE_CLICKED})
            screen->addEventListener(e, [this, e](platform::Event&) { got.push_back(e); });
    }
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
        session = std::make_unique<model::GameSession>(1, false);
        stats = std::make_unique<model::GameStats>(*session);
        homeStats = stats->registerTeam(home->playerIds(), 4);
        awayStats = stats->registerTeam(away->playerIds(), 4);
        stats->resume();
        for (int i = 0; i < goals + awayGoals; ++i) {
            const bool h = i < goals;
            stats->startPossession(h ? homeStats : awayStats, (h ? home : away)->playerIds()[1]);
            stats->goalScoredHandler(h ? 0 : 1);
            ++session->scores()[h ? 0 : 1];
        }
    }
    EndScreen* results(bool showMyTeam, bool showRetry, bool showContinue) {
        auto* s =
            ui::Screen::create<EndScreen>(stats.get(), session.get(), home.get(), away.get(), false, 1, 120,
                                          showMyTeam, showRetry, showContinue, homeStats, awayStats);
        listen(s);
        s->display(false);
        frames(2);
        return s;
    }
    static void keep(const platform::BitmapData& shot, const std::string& name) {
        if (const char* dir = std::getenv("TARVOLO_SCREENSHOTS")) {
            std::filesystem::create_directories(dir);
            EXPECT_EQ(platform::ImageCodec::writePng(shot, std::filesystem::path(dir) / (name + ".png")), "");
        }
    }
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
        auto b = o->getBounds(nullptr);
        EXPECT_GE(b.left(), box.left() - 1) << what;
        EXPECT_LE(b.right(), box.right() + 1) << what;
    }

    std::unique_ptr<model::UserTeamData> home, away;
    std::unique_ptr<model::GameSession> session;
    std::unique_ptr<model::GameStats> stats;
    int homeStats = 0, awayStats = 1;
    std::vector<std::string> got;
};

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
    user()->setLevel(2);
    StartScreen* s = lineup();
    wait(1);
    ASSERT_NE(s->myTeamButton(), nullptr);
    EXPECT_EQ(s->myTeamButton()->text(), "my team");
    EXPECT_NEAR(s->myTeamButton()->scaleX(), StartScreen::DISABLED_SCALE, 1e-9);
    size_t sounds = soundsPlayed();
    tapOn(s->myTeamButton());
    EXPECT_TRUE(got.empty()) << "a locked my team only plays its sound";
    EXPECT_GT(soundsPlayed(), sounds);
    // One page: the right arrow only.
    EXPECT_FALSE(s->arrowLeft()->visible());
    EXPECT_TRUE(s->arrowRight()->visible());
    // The back key is the quit.
    ASSERT_NE(s->backButton(), nullptr);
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

// The name style follows the shirt's offsets read as one unsigned colour value.
TEST_F(LineupScreens, TheShirtValueChoosesTheNameStyle) {
    struct Case {
        double r, g, b;
        uint32_t value;
    } cases[] = {
        {255, 255, 255, 0xFFFFFF}, {0, 0, 255, 0x0000FF}, {128, 0, 0, 0x800000}, {128, 0, 1, 0x800001}};
    auto team = [this](double r, double g, double b) {
        model::TeamColor shirt(0, 0, 0, r, g, b), other;
        return model::UserTeamData("kit", home->formationId(), home->playerIds(), shirt, other, other, other,
                                   other, other, nullptr);
    };
    for (const Case& c : cases) EXPECT_EQ(StartScreen::shirtValue(team(c.r, c.g, c.b)), c.value);
    EXPECT_GT(StartScreen::shirtValue(team(-10, 0, 0)), 0x800000u) << "a negative offset reads as bright";
}

TEST_F(LineupScreens, AWinShowsRetryAndContinueAndEachChoiceArrivesTwice) {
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
    tapOn(s->backButton());
    wait(0.3);
    EXPECT_EQ(got, (std::vector<std::string>{"quit_clicked", "continue_clicked", "continue_clicked"}));
}

TEST_F(LineupScreens, ResultsPossessionSharesAHundred) {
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

}  // namespace
