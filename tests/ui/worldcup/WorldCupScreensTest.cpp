#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "../../controller/fakes/AchievementTableFake.h"
#include "../../controller/fakes/FakeProfile.h"
#include "../../controller/fakes/RecordingServices.h"
#include "app/WorldCupRun.h"
#include "controller/GameCenterManager.h"
#include "controller/TeamShop.h"
#include "kw/Time.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/PlayerData.h"
#include "model/UserSession.h"
#include "model/WorldCupBracket.h"
#include "model/WorldCupRow.h"
#include "model/WorldCupTeamChoice.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldCupTie.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/LayoutAudit.h"
#include "platform/display/Touch.h"
#include "platform/image/ImageCodec.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "support/ScreenRunApp.h"
#include "ui/Button.h"
#include "ui/GameScreen.h"
#include "ui/PageSwapper.h"
#include "ui/manage/TeamSkillPanel.h"
#include "ui/popups/GenericPopup.h"
#include "ui/worldcup/TeamSelectionScreen.h"
#include "ui/worldcup/TournamentScreen.h"
#include "ui/worldcup/TrophiesScreen.h"
#include "ui/worldcup/WCTitleTextfields.h"
#include "ui/worldcup/WorldCupContractScreen.h"
#include "ui/worldcup/WorldCupEndScreen.h"
#include "ui/worldcup/WorldCupGameScreen.h"
#include "ui/worldcup/WorldCupNavigation.h"
#include "ui/worldcup/WorldCupStartScreen.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/PlayerAsset.h"

namespace {

constexpr int32_t BRAZIL = 9;
constexpr int MAX_WAIT_FRAMES = 4000;
const char* const CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";

using Rounds = model::WorldCupBracket::Rounds;

// The world-cup flow as --world-cup-demo runs it, with the main menu counted instead of shown.
class WorldCupFlow : public testsupport::ScreenRunApp {
  public:
    void release() override {
        run.reset();
        model::WorldCupUserTeamData::setTrophiesListener(nullptr);
        controller::GameCenterManager::reset();
    }

    // The profile before the run, so that a test can give it a cup first.
    model::UserSession& profile() {
        if (!model::Cache::instance().user()) {
            if (!kw::Time::inited()) kw::Time::init(stage());
            if (!model::GameData::initialised()) model::GameData::init();
            model::Cache::instance().init(&mobile::MobileClientCache::instance(), 3);
        }
        return *model::Cache::instance().user();
    }
    void start(const char* locale = "en_EN") {
        run = std::make_unique<app::WorldCupRun>(locale, 3, CHARSET);
        ui::WorldCupNavigation::setMainMenu([this] { ++menus; });
    }
    template <class T>
    T* current() {
        auto* s = dynamic_cast<T*>(ui::Screen::currentScreen());
        return s && !s->isDisposed() ? s : nullptr;
    }
    bool waitFor(const std::function<bool()>& done, int limit = MAX_WAIT_FRAMES) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // The user's side kicks off at a touch: one a second until `done`.
    bool touchUntil(const std::function<bool()>& done) {
        int frame = 0;
        return waitFor([&] {
            if (++frame % 60 == 0) {
                auto& display = platform::DisplayFramework::instance();
                display.injectTouch(0, platform::TouchPhase::Began, 480, 320);
                display.injectTouch(0, platform::TouchPhase::Ended, 480, 320);
            }
            return done();
        });
    }
    // A button's click, or with `byTouch` a finger down and up on its middle, as a player taps it.
    void click(ui::Button* b) {
        ASSERT_NE(b, nullptr);
        if (!byTouch) {
            b->dispatchEventWith(ui::Button::EVENT_CLICK);
            return;
        }
        // Where it comes to rest: buttons slide in.
        auto moving = [b] {
            for (const platform::DisplayObject* o = b; o; o = o->parent())
                if (platform::Tweener::isTweening(o)) return true;
            return false;
        };
        ASSERT_TRUE(waitFor([&] { return !moving(); }, 240));
        const auto r = b->getBounds(nullptr);
        auto& display = platform::DisplayFramework::instance();
        for (auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
            display.injectTouch(1, phase, r.x + r.width / 2, r.y + r.height / 2);
            frames(1);
        }
    }
    // A drawn cup: the user's team in `userSlot`, the others the next teams of the table.
    void drawCup(int userSlot) {
        model::UserSession& user = profile();
        user.setWorldCupSelectedTeam(BRAZIL);
        user.popuplateWorldCupTeams();
        auto& rounds = user.currentCupOpponents();
        rounds.assign(model::WorldCupBracket::ROUNDS, {});
        int32_t other = 0;
        for (int slot = 0; slot < 8; ++slot) {
            if (slot == userSlot) {
                rounds[0].push_back(model::WorldCupRow::create(BRAZIL, 0, 0));
                continue;
            }
            if (other == BRAZIL) ++other;
            rounds[0].push_back(model::WorldCupRow::create(other++, 0, 0));
        }
        user.save();
    }
    // The tournament with its buttons, after the slide.
    ui::TournamentScreen* tournament() {
        ui::TournamentScreen* t = nullptr;
        waitFor([&] {
            t = current<ui::TournamentScreen>();
            return t && t->listEnded() && t->newButton();
        });
        return t;
    }
    // From the tournament's "play" to a match in play with the given score, brought to its end
    // (or left, or kept in golden goal) as the case asks.
    ui::WorldCupGameScreen* kickOff() {
        ui::TournamentScreen* t = tournament();
        EXPECT_NE(t, nullptr);
        if (!t || !t->playButton()) return nullptr;
        click(t->playButton());
        ui::WorldCupGameScreen* match = nullptr;
        EXPECT_TRUE(waitFor([&] {
            match = current<ui::WorldCupGameScreen>();
            return match && match->startScreen();
        }));
        if (!match) return nullptr;
        auto* start = dynamic_cast<ui::WorldCupStartScreen*>(match->startScreen());
        EXPECT_NE(start, nullptr);
        EXPECT_TRUE(waitFor([&] { return start->playButton() != nullptr; }));
        EXPECT_EQ(magentaPixels("world_cup_start.png"), 0)
            << "every piece of the pre-match art is registered";
        click(start->playButton());
        EXPECT_TRUE(waitFor([&] { return match->started(); }));
        EXPECT_TRUE(touchUntil([&] { return match->gameState() == ui::GameScreen::PLAYING; }));
        return match;
    }
    template <class T>
    T* overlay() {
        auto* root = ui::Screen::root();
        for (int i = 0; root && i < root->numChildren(); ++i)
            if (auto* s = dynamic_cast<T*>(root->getChildAt(i)); s && !s->isDisposed()) return s;
        return nullptr;
    }
    static uint32_t now() { return static_cast<uint32_t>(platform::NativeStage::instance().getTimer()); }
    // Jumps the clock to just before half time, plays the break, then to just before the end.
    void toTheLastSecond(ui::WorldCupGameScreen* match) {
        model::GameSession* session = match->session();
        session->fakeStartTs(now() - (model::WorldCupTie::HALF_TIME_MS - 50));
        ASSERT_TRUE(touchUntil([&] { return session->halfTimeReached() && !session->paused(); }));
        session->fakeStartTs(now() - (model::WorldCupTie::MATCH_MS - 50));
    }
    void setScore(ui::WorldCupGameScreen* match, uint32_t home, uint32_t away) {
        match->session()->scores() = {home, away};
    }
    // To the results overlay, then continue; `onResults` looks at it first.
    void finish(ui::WorldCupGameScreen* match, const std::function<void()>& onResults = {}) {
        ASSERT_TRUE(waitFor([&] { return match->endScreen() != nullptr; }));
        if (onResults) onResults();
        auto* end = dynamic_cast<ui::WorldCupEndScreen*>(match->endScreen());
        ASSERT_NE(end, nullptr);
        ASSERT_TRUE(waitFor([&] { return end->continueButton() != nullptr; }));
        EXPECT_TRUE(match->finalWhistleBlown());
        EXPECT_EQ(end->retryButton(), nullptr) << "a tie is played once";
        EXPECT_EQ(end->myTeamButton(), nullptr);
        // The overlay draws from the match's art: each piece it reads must have been registered.
        ASSERT_TRUE(waitFor([&] { return end->navigationShowed(); }));
        EXPECT_EQ(magentaPixels(), 0) << "every piece of the results' art is registered";
        click(end->continueButton());
    }
    int magentaPixels(const char* shotName = "world_cup_results.png") {
        auto shot = stage().renderToBitmap();
        int magenta = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                uint32_t px = shot.straightPixel(x, y);
                magenta += ((px >> 16) & 0xff) > 230 && (px & 0xff) > 230 && ((px >> 8) & 0xff) < 40;
            }
        if (const char* dir = std::getenv("TARVOLO_SCREENSHOTS"))
            platform::ImageCodec::writePng(shot, std::filesystem::path(dir) / shotName);
        return magenta;
    }
    static const Rounds& bracket() { return model::Cache::instance().user()->currentCupOpponents(); }
    // The profile as the store holds it on disk.
    nlohmann::json stored() const {
        std::ifstream in(dataDir() / "user.json");
        auto file = nlohmann::json::parse(in, nullptr, false);
        return file.is_object() && file.contains("user") ? file["user"] : nlohmann::json();
    }
    // The stars a rating shows lit: each lit star is cut to its share of the unlit one under it.
    static double litStars(const ui::TeamSkillPanel& rating) {
        double lit = 0, starWidth = 0;
        for (int i = 0; i < rating.numChildren(); ++i) {
            const auto* child = rating.getChildAt(i);
            if (const auto* on = dynamic_cast<const view::CachedSprite*>(child)) {
                if (on->scrollRect() && starWidth > 0) lit += on->scrollRect()->width / starWidth;
            } else {
                starWidth = child->width() / child->scaleX();
            }
        }
        return lit;
    }

    // The game services outlive the manager's binding, which the tear-down resets.
    fakes::RecordingGameServices services;
    fakes::AchievementTableFake table;
    fakes::FakeCareer career;
    std::unique_ptr<app::WorldCupRun> run;
    int menus = 0;
    bool byTouch = false;
};

}  // namespace

TEST_F(WorldCupFlow, TheChosenTeamIsDrawnIntoEightDistinctSlotsAndSaved) {
    start();
    ui::TeamSelectionScreen* selection = nullptr;
    ASSERT_TRUE(waitFor([&] {
        selection = current<ui::TeamSelectionScreen>();
        return selection && selection->confirmButton();
    }));
    const model::WorldCupTeamChoice& choice = *selection->choice();
    size_t brazilPage = 0, robotsPage = 0;
    for (size_t i = 0; i < choice.pages().size(); ++i) {
        if (choice.tableIndex(i) == BRAZIL) brazilPage = i;
        if (choice.locked(i)) robotsPage = i;
    }
    ASSERT_NE(brazilPage, 0u) << "Brazil is not the first name";
    ASSERT_TRUE(choice.locked(robotsPage));

    // Each page rates its team to a fraction of a star, at twice the rating's size, and its
    // television runs the team's player.
    ASSERT_EQ(selection->ratings().size(), choice.pages().size());
    ASSERT_EQ(selection->runners().size(), choice.pages().size());
    std::set<long> shownRatings;
    for (size_t i = 0; i < choice.pages().size(); ++i) {
        const ui::TeamSkillPanel& rating = *selection->ratings()[i];
        EXPECT_DOUBLE_EQ(rating.scaleX(), ui::TeamSelectionScreen::STARS_SCALE);
        const double lit = litStars(rating);
        EXPECT_NEAR(lit, choice.pages()[i]->teamStars(), 0.01) << choice.pages()[i]->name();
        shownRatings.insert(std::lround(lit * 100));
        EXPECT_EQ(selection->runners()[i]->currentLabel(), "running");
    }
    EXPECT_GT(shownRatings.size(), 5u) << "the teams can be told apart";

    // The robots say why they cannot be chosen, and nothing is stored.
    selection->focusPage(static_cast<int>(robotsPage));
    frames(30);
    EXPECT_EQ(selection->confirmButton()->text(), "Locked");
    click(selection->confirmButton());
    ASSERT_NE(selection->lockedPopup(), nullptr);
    EXPECT_TRUE(selection->lockedPopup()->onRoot());
    EXPECT_EQ(profile().worldCupSelectedTeam(), -1);
    selection->lockedPopup()->hide();
    frames(20);

    selection->focusPage(static_cast<int>(brazilPage));
    frames(30);
    EXPECT_EQ(selection->confirmButton()->text(), "Confirm");
    click(selection->confirmButton());
    EXPECT_EQ(profile().worldCupSelectedTeam(), BRAZIL) << "the table's index, not the page's";

    ui::TournamentScreen* t = nullptr;
    ASSERT_TRUE(waitFor([&] {
        t = current<ui::TournamentScreen>();
        return t && t->drawing();
    }));
    ASSERT_TRUE(waitFor([&] { return t->listEnded() && !t->drawing(); }));
    const auto* titleStyle = view::AssetsManager::instance().getSkinnedObjectAs<ui::WCTitleTextfields>(
        ui::WCTitleTextfields::NAME);
    ASSERT_NE(titleStyle, nullptr) << "the tournament's own title style";
    EXPECT_NE(titleStyle->_commoTf, nullptr);
    const auto& draw = bracket()[0];
    ASSERT_EQ(draw.size(), 8u);
    std::set<int32_t> teams;
    for (const auto& row : draw) {
        teams.insert(row.teamIndex());
        EXPECT_EQ(row.score(), "0-0");
    }
    EXPECT_EQ(teams.size(), 8u);
    EXPECT_EQ(std::count_if(draw.begin(), draw.end(), [](const auto& r) { return r.teamIndex() == BRAZIL; }),
              1);
    EXPECT_EQ(draw[static_cast<size_t>(t->userSlot())].teamIndex(), BRAZIL);
    EXPECT_EQ(t->badgeCount(), 8u) << "the flipping candidates are gone";
    EXPECT_NE(t->playButton(), nullptr);

    // The draw was saved: a reload of the profile finds it.
    const Rounds drawn = bracket();
    run.reset();
    model::Cache::resetForTests();
    EXPECT_EQ(profile().currentCupOpponents(), drawn);
    EXPECT_EQ(profile().worldCupSelectedTeam(), BRAZIL);
}

TEST_F(WorldCupFlow, BackDuringTheSlideOrTheDrawNeverLeavesADrawBehind) {
    profile().setWorldCupSelectedTeam(BRAZIL);
    profile().popuplateWorldCupTeams();
    start();
    ui::TournamentScreen* t = nullptr;
    ASSERT_TRUE(waitFor([&] {
        t = current<ui::TournamentScreen>();
        return t && t->backButton();
    }));
    // Still sliding: back leaves, and no draw starts on the hidden screen.
    ASSERT_FALSE(t->drawing());
    click(t->backButton());
    frames(400);
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(bracket()[0].empty());
    EXPECT_EQ(profile().worldCupSelectedTeam(), BRAZIL) << "nothing was drawn, nothing to reset";

    ui::WorldCupNavigation::openWorldCup();
    ASSERT_TRUE(waitFor([&] {
        t = current<ui::TournamentScreen>();
        return t && t->drawing() && bracket()[0].size() >= 3;
    }));
    click(t->backButton());
    frames(400);
    EXPECT_EQ(menus, 2);
    for (const auto& round : bracket()) EXPECT_TRUE(round.empty());
    EXPECT_EQ(profile().worldCupSelectedTeam(), -1);
}

// Win the quarter final at the whistle, the semi final by a golden goal and the final at the
// whistle: the trophy comes once, the trophies screen ranks the team first, the cup achievement
// is reported.
// The tournament's title reaches up over the top bar's lower edge: in Portuguese the tilde of
// "NÃO" reached the share button. In every language the audit finds nothing on the drawn table.
TEST_F(WorldCupFlow, TheTournamentsTitleKeepsOffTheTopBarsButtonsInEveryLanguage) {
    for (const char* locale : {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"}) {
        SCOPED_TRACE(locale);
        drawCup(0);
        start(locale);
        ASSERT_NE(tournament(), nullptr);
        frames(120);  // the buttons slide in
        EXPECT_EQ(platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()),
                  std::vector<std::string>{});
        run.reset();
    }
}

TEST_F(WorldCupFlow, ATournamentWonFromQuarterFinalToTheTrophy) {
    controller::GameCenterManager::reset();
    controller::GameCenterManager::bind(
        {&services, &table, &career, [] { return model::Cache::instance().user(); }});
    controller::GameCenterManager::init();
    services.signIn();
    services.reports.clear();
    model::WorldCupUserTeamData::setTrophiesListener(
        [](const model::WorldCupUserTeamData&) { controller::GameCenterManager::checkWinTournament(); });

    drawCup(2);
    start();

    ui::WorldCupGameScreen* match = kickOff();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->playerSide(), 0u) << "slot 2 plays at home";
    EXPECT_EQ(match->scoreUser1Name(), "BRA");
    toTheLastSecond(match);
    setScore(match, 2, 1);
    finish(match);
    ASSERT_NE(tournament(), nullptr);
    ASSERT_EQ(bracket()[1].size(), 4u);
    EXPECT_EQ(bracket()[1][1], model::WorldCupRow::create(BRAZIL, 2, 1));
    EXPECT_EQ(profile().worldCupGamePlayed(), 1);

    // The semi final: the user is now in slot 1 of round 1, the visitor at the top.
    match = kickOff();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->playerSide(), 1u);
    EXPECT_EQ(match->slotIndex(), 1);
    toTheLastSecond(match);
    setScore(match, 1, 1);
    ASSERT_TRUE(waitFor([&] { return match->session()->isInExtraTime(); }));
    setScore(match, 1, 2);
    finish(match);
    ASSERT_NE(tournament(), nullptr);
    ASSERT_EQ(bracket()[2].size(), 2u);
    EXPECT_EQ(bracket()[2][0], model::WorldCupRow::create(BRAZIL, 1, 2)) << "home goals first";

    match = kickOff();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->rowIndex(), 2);
    toTheLastSecond(match);
    setScore(match, 3, 0);
    finish(match);
    ui::TournamentScreen* t = tournament();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(bracket()[3].size(), 1u);
    EXPECT_EQ(bracket()[3][0].teamIndex(), BRAZIL);
    EXPECT_EQ(t->playButton(), nullptr) << "the cup is over";
    EXPECT_EQ(profile().myWorldCupTeam()->trophies(), 1);
    EXPECT_EQ(profile().worldCupGamePlayed(), 3);
    auto reported = services.reportedIds();
    EXPECT_NE(std::find(reported.begin(), reported.end(), "Progress_Visible_WinWCWithTeams_01"),
              reported.end());

    click(t->trophiesButton());
    ui::TrophiesScreen* trophies = nullptr;
    ASSERT_TRUE(waitFor([&] {
        trophies = overlay<ui::TrophiesScreen>();
        return trophies && trophies->pager();
    }));
    const auto& rows = trophies->rows();
    ASSERT_EQ(rows.size(), model::WorldCupTeamData::worldcupTeams().size());
    const auto& stars = trophies->starLayers();
    ASSERT_TRUE(stars[0] && stars[1]) << "two star layers over the night sky";
    EXPECT_EQ(trophies->getChildIndex(stars[0]), 1);
    EXPECT_EQ(trophies->getChildIndex(stars[1]), 2);
    EXPECT_DOUBLE_EQ(stars[1]->scaleX(), 2);
    EXPECT_GE(stars[0]->width() + 0.5, platform::NativeStage::instance().stageWidth())
        << "the first layer covers the stage";
    EXPECT_EQ(rows.front()->id(), profile().myWorldCupTeam()->id()) << "most trophies first";
    EXPECT_EQ(rows.front()->trophies(), 1);
    EXPECT_EQ(rows[1]->trophies(), 0);

    // Back shows the same bracket again, and the cup gives no second trophy.
    click(trophies->backButton());
    ASSERT_NE(tournament(), nullptr);
    EXPECT_EQ(profile().myWorldCupTeam()->trophies(), 1);
    EXPECT_EQ(bracket()[3][0].teamIndex(), BRAZIL);
}

// Every way of losing a tie ends the user's cup: the opponent goes on and the rest of the cup is
// simulated to its winner.
// Each round of a cup won 5-2, its buttons tapped, pays the cup's coins, goals and win doubling by
// round: 5 x 150 + 1000 in the quarter final, twice that in the semi final, four times in the
// final. While the results are shown, the disk already holds the won tie together with its coins,
// and the won final with its trophy.
TEST_F(WorldCupFlow, EachRoundWonFiveTwoPaysTheCupsCoinsAndTheFinalItsTrophy) {
    byTouch = true;
    drawCup(0);
    start();
    const int32_t paid[] = {1750, 3500, 7000};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ui::WorldCupGameScreen* match = kickOff();
        ASSERT_NE(match, nullptr);
        ASSERT_EQ(match->rowIndex(), round);
        ASSERT_EQ(match->playerSide(), 0u);
        const int32_t before = profile().gp();
        ASSERT_EQ(stored()["gp"], before);
        for (int goal = 0; goal < 5; ++goal) match->session()->addGoal(0, 0);
        for (int goal = 0; goal < 2; ++goal) match->session()->addGoal(1, 0);
        toTheLastSecond(match);
        finish(match, [&] {
            const auto user = stored();
            EXPECT_EQ(user["gp"], before + paid[round]) << "the tie's coins";
            const auto& next = user["world_cup_opponents"][round + 1];
            ASSERT_FALSE(next.empty()) << "the tie's result, saved with its coins";
            EXPECT_EQ(next[0]["teamIndex"], BRAZIL);
            EXPECT_EQ(user["world_cup_teams"][BRAZIL].value("TROPHIES", 0), round == 2 ? 1 : 0);
        });
        ASSERT_NE(tournament(), nullptr);
        EXPECT_EQ(profile().gp(), before + paid[round]);
    }
    ASSERT_EQ(bracket()[3].size(), 1u);
    EXPECT_EQ(profile().myWorldCupTeam()->trophies(), 1);
    run.reset();
    model::Cache::resetForTests();
    mobile::MobileClientCache::resetInstance();
    EXPECT_EQ(profile().myWorldCupTeam()->trophies(), 1) << "saved with the won final";
    EXPECT_EQ(profile().gp(), 1750 + 3500 + 7000);
}

TEST_F(WorldCupFlow, ALostAbandonedOrGoldenGoalQuitTieEndsTheCup) {
    struct Case {
        const char* what;
        int slot;
        std::function<void(WorldCupFlow&, ui::WorldCupGameScreen*)> play;
        model::WorldCupRow expected;  // the row of the user's tie in round 1
    };
    // drawCup fills the other slots in table order: team 2 stands beside slots 2 and 3.
    const int32_t opponentOf2 = 2, opponentOf3 = 2;
    const Case cases[] = {
        {"lost at the whistle", 2,
         [](WorldCupFlow& f, ui::WorldCupGameScreen* m) {
             f.toTheLastSecond(m);
             f.setScore(m, 0, 1);
             f.finish(m);
         },
         model::WorldCupRow::create(opponentOf2, 0, 1)},
        {"left at 2-0 before the whistle", 2,
         [](WorldCupFlow& f, ui::WorldCupGameScreen* m) {
             f.setScore(m, 2, 0);
             m->leaveTie();
         },
         model::WorldCupRow::create(opponentOf2, 2, 5)},
        {"left at 0-2 as the visitor", 3,
         [](WorldCupFlow& f, ui::WorldCupGameScreen* m) {
             f.setScore(m, 0, 2);
             m->leaveTie();
         },
         model::WorldCupRow::create(opponentOf3, 5, 2)},
        {"left during golden goal", 2,
         [](WorldCupFlow& f, ui::WorldCupGameScreen* m) {
             f.toTheLastSecond(m);
             f.setScore(m, 1, 1);
             ASSERT_TRUE(f.waitFor([&] { return m->session()->isInExtraTime(); }));
             m->leaveTie();
         },
         model::WorldCupRow::create(opponentOf2, 1, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drawCup(c.slot);
        if (!run)
            start();
        else
            ui::WorldCupNavigation::showTournament();
        ui::WorldCupGameScreen* match = kickOff();
        ASSERT_NE(match, nullptr);
        c.play(*this, match);
        ui::TournamentScreen* t = tournament();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(bracket()[1].size(), 4u);
        EXPECT_EQ(bracket()[1][1], c.expected);
        EXPECT_EQ(bracket()[2].size(), 2u);
        EXPECT_EQ(bracket()[3].size(), 1u) << "the cup is played to its winner";
        EXPECT_EQ(t->playButton(), nullptr);
        EXPECT_EQ(profile().myWorldCupTeam()->trophies(), 0);
        // Leave for the next case through the main menu, as the game would.
        click(t->backButton());
        frames(20);
    }
}

// Skill raises of the cup team survive a restart and reach the match's copy of the team.
TEST_F(WorldCupFlow, UpgradesOfTheCupTeamAreKeptAcrossAReload) {
    profile().setWorldCupSelectedTeam(BRAZIL);
    profile().popuplateWorldCupTeams();
    model::BasePlayerData* player = profile().myWorldCupTeam()->fieldPlayers().front();
    nlohmann::json raised = nlohmann::json(player->toObject());
    ASSERT_TRUE(raised.contains("strength"));
    const double before = raised["strength"].get<double>();
    raised["strength"] = before + 10;
    player->fromObject(raised);
    profile().save();
    const std::string id = player->id();

    model::Cache::resetForTests();
    const auto* reloaded = profile().myWorldCupTeam();
    ASSERT_NE(reloaded, nullptr);
    auto strength = [&](const model::UserTeamData& team) {
        for (const auto& p : team.players())
            if (p->id() == id) return nlohmann::json(p->toObject())["strength"].get<double>();
        return -1.0;
    };
    EXPECT_EQ(strength(*reloaded), before + 10);
    EXPECT_EQ(strength(*reloaded->clone()), before + 10) << "the match plays with a copy";
}

TEST_F(WorldCupFlow, TheCupTeamsContractsRaiseSkillsToTenAndLeadBackToTheSameTie) {
    using controller::TeamShop;
    drawCup(1);  // an odd slot: the user's team plays away, at the top
    const auto careerLineUp = profile().team()->playerIds();
    start();
    ui::TournamentScreen* t = tournament();
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->playButton(), nullptr);
    click(t->playButton());
    ui::WorldCupGameScreen* match = nullptr;
    ASSERT_TRUE(waitFor([&] {
        match = current<ui::WorldCupGameScreen>();
        return match && match->startScreen();
    }));
    auto* pre = dynamic_cast<ui::WorldCupStartScreen*>(match->startScreen());
    ASSERT_NE(pre, nullptr);
    ASSERT_TRUE(waitFor([&] { return pre->myTeamButton() != nullptr; })) << "the contract screen is wired";
    const int round = match->rowIndex(), slot = match->slotIndex();
    click(pre->myTeamButton());
    ui::WorldCupContractScreen* contract = nullptr;
    ASSERT_TRUE(waitFor([&] {
        contract = current<ui::WorldCupContractScreen>();
        return contract && contract->pager() && contract->backButton();
    }));
    frames(60);
    const auto& players = profile().myWorldCupTeam()->players();
    ASSERT_EQ(contract->orderedPlayers().size(), players.size());
    for (size_t i = 0; i < players.size(); ++i) EXPECT_EQ(contract->orderedPlayers()[i], players[i].get());
    EXPECT_EQ(magentaPixels("world_cup_contract.png"), 0) << "every piece of the screen's art is registered";

    // A skill at 7 still rises, up to 10; the career team's limit does not apply.
    auto* field = dynamic_cast<model::PlayerData*>(players[1].get());
    ASSERT_NE(field, nullptr);
    field->setShootForce(0.7);
    profile().incrementGp(1000000);
    for (int level = 8; level <= 10; ++level) {
        ASSERT_EQ(TeamShop::upgrade(profile(), *field, TeamShop::Skill::Shoot), TeamShop::Outcome::Done)
            << level;
        EXPECT_EQ(TeamShop::levelOf(*field, TeamShop::Skill::Shoot), level);
    }
    EXPECT_EQ(TeamShop::upgrade(profile(), *field, TeamShop::Skill::Shoot), TeamShop::Outcome::AtTop);
    EXPECT_EQ(TeamShop::levelOf(*profile().myWorldCupTeam()->clone()->player(1), TeamShop::Skill::Shoot), 10)
        << "the match plays with a copy that keeps the raise";

    // Back builds the same tie again, the user away, and lands nobody in the career team.
    click(contract->backButton());
    ui::WorldCupGameScreen* again = nullptr;
    ASSERT_TRUE(waitFor([&] {
        again = current<ui::WorldCupGameScreen>();
        return again && again != match && again->startScreen();
    }));
    EXPECT_EQ(again->rowIndex(), round);
    EXPECT_EQ(again->slotIndex(), slot);
    EXPECT_EQ(again->playerSide(), 1u);
    EXPECT_FALSE(again->started());
    EXPECT_EQ(profile().team()->playerIds(), careerLineUp);
}
