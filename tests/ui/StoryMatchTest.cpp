/*
 * Plays story matches through app::MatchRun, advancing frame by frame, and checks what the match
 * screen, its help, its results and its tips do. The fixture gives each run a factory that creates
 * the match screen and also keeps a pointer to it, so a test can inspect the same screen the run
 * shows. A start helper comes first and waits for art and teams. Tests that need live play or an
 * ending then call handOver() to get past the pre-match screen. Tests that loop over cases drop
 * the run and the pointer at the end of each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/MatchRun.h"
#include "controller/AmbientManager/Ambient.h"
#include "gameplay/Ground.h"
#include "gameplay/token/BoosterController.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "support/PreMatch.h"
#include "support/ScreenRunApp.h"
#include "ui/AdvancedControlPanel.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/ArcadeScreen.h"
#include "ui/Button.h"
#include "ui/gamescreen/EndScreen.h"
#include "ui/manage/ManageScreen.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/match/StaminaBar.h"

using ui::ArcadeGameScreen;
using ui::GameScreen;

namespace {

// A story match whose final whistle the test blows itself.
class EndingMatch : public ArcadeGameScreen {
  public:
    explicit EndingMatch(int level) : ArcadeGameScreen(level) {}
    // Writes the score straight into the session, so no goals need to be played. The scores are
    // indexed by side, not by user first: end(2, 0) gives the user's side 2 whichever end it
    // plays. The statistics are logged before the result panel is built.
    void end(unsigned userGoals, unsigned opponentGoals) {
        _session->scores()[playerSide()] = userGoals;
        _session->scores()[opponentSide()] = opponentGoals;
        logStats();
        displayResultPanel();
    }
};

class StoryMatchTest : public testsupport::ScreenRunApp {
  protected:
    void release() override { run.reset(); }
    // These settings outlive a single match. A length of 10000 ms left behind by a test that
    // stopped early would otherwise apply to the matches of the next test; 0 brings back the
    // regular length.
    void resetAfter() override {
        model::GameSession::resetForTests();
        controller::Ambient::reset();
        GameScreen::setDefaultLengthMs(0);
    }
    // Starts a run at the given level and returns its match screen. The wait reads screen straight
    // away, so it relies on the factory having been called by the time the MatchRun is
    // constructed.
    ArcadeGameScreen* start(int level, bool hard = false,
                            std::optional<model::BoosterInfo> booster = std::nullopt) {
        run = std::make_unique<app::MatchRun>(level, "en_EN", 3, [&](int l) {
            screen = ui::Screen::create<ArcadeGameScreen>(l, false, false, ArcadeGameScreen::PlayerRecords{},
                                                          hard);
            // The booster is chosen before the run receives the screen, so it is in place before
            // the pre-match screen is left.
            if (booster) screen->chooseBooster(*booster);
            return screen;
        });
        // Waits for both the registered art and the teams, for 300 frames at most. Running out of
        // frames is not reported here: the screen is returned either way, and the caller's own
        // assertions have to notice.
        for (int i = 0; i < 300 && !(screen->assetsRegistered() && screen->downTeam()); ++i) frames(1);
        return screen;
    }
    // The match is handed over once the player leaves its pre-match screen.
    bool handOver() {
        // Leaving the pre-match screen is tried again before every frame, up to 1500 times, until
        // the match can be paused.
        for (int i = 0; i < 1500 && !screen->canPause(); ++i) {
            testsupport::leavePreMatch(screen->startScreen());
            frames(1);
        }
        // The fade gets its full length, then canPause() is read again. The result is false if the
        // match never got that far, which is why callers assert on it.
        frames(testsupport::PRE_MATCH_FADE_FRAMES);
        return screen->canPause();
    }
    // Like start(), but the factory makes an EndingMatch, so the test can call end().
    EndingMatch* startEnding(int level) {
        run = std::make_unique<app::MatchRun>(level, "en_EN", 3, [&](int l) {
            auto* made = ui::Screen::create<EndingMatch>(l);
            screen = made;
            return made;
        });
        for (int i = 0; i < 300 && !(screen->assetsRegistered() && screen->downTeam()); ++i) frames(1);
        // The cast is unchecked and holds because this run's factory creates nothing but
        // EndingMatch screens.
        return static_cast<EndingMatch*>(screen);
    }
    // Waits up to 240 frames for a screen of type T to become current and returns null if none
    // does. The current screen is tested before the first frame passes, and a derived type matches
    // too: asking for ArcadeGameScreen accepts an EndingMatch.
    template <class T>
    T* shownAs() {
        for (int i = 0; i < 240; ++i) {
            if (auto* s = dynamic_cast<T*>(ui::Screen::currentScreen())) return s;
            frames(1);
        }
        return nullptr;
    }
    std::unique_ptr<app::MatchRun> run;
    // The screen the factory made last. The tests set it to null once the run is gone, so no later
    // step reads an old match.
    ArcadeGameScreen* screen = nullptr;
};

}  // namespace

TEST_F(StoryMatchTest, TokensGaugeAndHelpByLevel) {
    struct Case {
        int level;
        bool hard;
        size_t kinds;  // token kinds dropped on the pitch
        bool gauge, help;
    };
    // Level 6 appears twice to separate the effect of hard from that of the level: the tokens and
    // the gauge stay, the help goes.
    for (const Case& c :
         {Case{1, false, 0, false, false}, Case{3, false, 2, true, true}, Case{6, false, 2, true, true},
          Case{11, false, 2, true, false}, Case{6, true, 2, true, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.hard ? " hard" : ""));
        ArcadeGameScreen* s = start(c.level, c.hard);
        ASSERT_NE(s->boosterController(), nullptr);
        EXPECT_EQ(s->boosterController()->boosterTypes().size(), c.kinds);
        EXPECT_EQ(s->boosterController()->team, s->downTeam());
        ASSERT_NE(s->staminaBar(), nullptr);
        // The stamina bar exists at every level tested, so its parent tells whether it is shown:
        // at level 1 it is not a child of the match screen.
        EXPECT_EQ(s->staminaBar()->parent() == s, c.gauge) << "the gauge stands on the right edge";
        EXPECT_EQ(s->helpButton() != nullptr, c.help);
        if (c.help) {
            ASSERT_NE(s->autoOffButton(), nullptr);
            // The pulse turns the button about its centre, so its x is its middle: by the drawn edges.
            EXPECT_GT(s->autoOffButton()->getBounds(nullptr).x, s->helpButton()->getBounds(nullptr).right())
                << "the auto toggle sits right of the help button";
            // Between two pulses the whole button is on the stage, its corner 35 in.
            const double rest = ArcadeGameScreen::HELP_SCALE * view::AssetsManager::scale;
            // The pulse changes the scale and with it the bounds, so the corner is measured only
            // once the scale is back at rest.
            for (int i = 0; i < 20 && std::abs(s->helpButton()->scaleX() - rest) > 1e-9; ++i) frames(1);
            const auto b = s->helpButton()->getBounds(nullptr);
            const double corner = ArcadeGameScreen::HELP_OFFSET * view::AssetsManager::scale;
            EXPECT_NEAR(b.x, corner, 1);
            EXPECT_NEAR(b.y, corner, 1);
        }
        // The old run must go first: assigning a new one over it would construct the second run
        // while the first is still alive.
        run.reset();
        screen = nullptr;
    }
}

// The results and their popups draw the user's hired players as figures: the match registers
// their bodies (the visitor's never), and the portraits' plain kits for a side of no robots.
TEST_F(StoryMatchTest, TheUsersHiredPlayersGetTheirFigureArt) {
    const model::BasePlayerData* hired = model::GameData::contractPlayers().front();
    // The loop below expects a body only for players with a contract count above 0, so the hired
    // player must be one of them.
    ASSERT_GT(hired->contractsCount(), 0);
    run = std::make_unique<app::MatchRun>(6, "en_EN", 3, [&](int l) {
        // The player joins the team inside the factory, just before the match screen is created,
        // which is why this test does not use start().
        model::Cache::instance().user()->team()->unlockPlayer(*hired);
        screen = ui::Screen::create<ArcadeGameScreen>(l);
        return screen;
    });
    for (int i = 0; i < 300 && !(screen->assetsRegistered() && screen->downTeam()); ++i) frames(1);
    ASSERT_TRUE(screen->assetsRegistered());
    auto& assets = view::AssetsManager::instance();
    // Checks both directions: hired players have a body registered, the rest of the user's team
    // has none.
    for (const auto& p : screen->myTeam()->players())
        EXPECT_EQ(assets.isRegistered(p->name() + "_body"), p->contractsCount() > 0) << p->id();
    for (const auto& p : screen->otherTeam()->players()) {
        // Art is registered by player name, so a player who is in both teams has a body because of
        // the user's side and is skipped.
        if (screen->myTeam()->indexOf(p->id()) != -1) continue;
        EXPECT_FALSE(assets.isRegistered(p->name() + "_body")) << p->id();
    }
    EXPECT_TRUE(assets.isRegistered(screen->myTeam()->id() + "_portraitShirt"));
    EXPECT_FALSE(assets.isRegistered(screen->myTeam()->id() + "_robotportraitShirt"));
}

// A developer's match length holds for every story match made after it until it is set back; the
// regular match is two minutes.
TEST_F(StoryMatchTest, ADevelopersMatchLengthHoldsUntilItIsSetBack) {
    struct Case {
        int setMs;
        int level;
        int wantMs;
    };
    // The last case follows two set lengths, so it shows that 0 removes the 30000 before it and
    // gives 120000 ms, the regular two minutes.
    for (const Case& c : {Case{10000, 1, 10000}, Case{30000, 11, 30000}, Case{0, 6, 120000}}) {
        SCOPED_TRACE(std::to_string(c.setMs) + " ms at level " + std::to_string(c.level));
        GameScreen::setDefaultLengthMs(c.setMs);
        ArcadeGameScreen* s = start(c.level);
        ASSERT_NE(s->session(), nullptr);
        EXPECT_EQ(s->session()->gameTimeout(), c.wantMs);
        run.reset();
        screen = nullptr;
    }
}

TEST_F(StoryMatchTest, BouncingWallsApplyWhenPlayStarts) {
    ArcadeGameScreen* s = start(6, false, gameplay::BoosterController::newBooosterBouncingWalls());
    // Read before the handover, so that the check against the bumper value proves the bounce
    // changed when play started, not when the booster was chosen.
    const double before = s->ground()->body().WALL_BOUNCE;
    ASSERT_TRUE(handOver());
    EXPECT_DOUBLE_EQ(s->ground()->body().WALL_BOUNCE, ArcadeGameScreen::WALL_BOUNCE_BUMPERS);
    EXPECT_NE(before, ArcadeGameScreen::WALL_BOUNCE_BUMPERS);
    EXPECT_EQ(s->boosterController()->boosterTypes().size(), 2u) << "walls have no token";
}

TEST_F(StoryMatchTest, HelpPausesOnceAndResumes) {
    ArcadeGameScreen* s = start(6);
    ASSERT_TRUE(handOver());
    // Before the user's first touch the kick-off waits: the match is suspended.
    ASSERT_EQ(s->gameState(), GameScreen::SUSPENDED);
    auto b = s->helpButton()->getBounds(nullptr);
    auto& f = platform::DisplayFramework::instance();
    f.injectTouch(9, platform::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
    frames(1);
    f.injectTouch(9, platform::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
    frames(2);
    // The states are bit flags. The help adds PAUSED to SUSPENDED, and closing it takes away only
    // PAUSED, so the kick-off still waits for the user.
    EXPECT_EQ(s->gameState(), GameScreen::PAUSED | GameScreen::SUSPENDED);
    ui::AdvancedControlPanel* shown = s->helpPanel();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->onRoot());
    EXPECT_TRUE(f.juggler().paused()) << "the animation clock stops under the help";
    // A second tap on the same spot while the help is open must leave the same panel in place.
    f.injectTouch(9, platform::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
    frames(1);
    f.injectTouch(9, platform::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
    frames(2);
    EXPECT_EQ(s->helpPanel(), shown) << "one help at a time";
    shown->close();
    frames(10);
    EXPECT_EQ(s->gameState(), GameScreen::SUSPENDED) << "back to where the help found the match";
    EXPECT_FALSE(f.juggler().paused());
    EXPECT_EQ(s->helpPanel(), nullptr);
}

// The final whistle opens the results with the story's buttons; each way out acts once though the
// results report it twice, and continue leads to the map with the match counted.
TEST_F(StoryMatchTest, TheEndShowsTheResultsAndRoutesTheirChoices) {
    struct Case {
        unsigned userGoals, opponentGoals;
        bool myTeam, cont;
        const char* choice;
    };
    // Only the win offers continue; the loss and the draw offer the team button instead.
    for (const Case& c : {Case{2, 0, false, true, ui::EndScreen::CONTINUE_CLICKED},
                          Case{0, 1, true, false, ui::EndScreen::MY_TEAM_CLICKED},
                          Case{1, 1, true, false, ui::EndScreen::RETRY_CLICKED}}) {
        SCOPED_TRACE(std::to_string(c.userGoals) + "-" + std::to_string(c.opponentGoals));
        EndingMatch* s = startEnding(1);
        ASSERT_TRUE(handOver());
        model::UserSession* user = model::Cache::instance().user();
        const int32_t played = user->storyGamePlayed();
        s->end(c.userGoals, c.opponentGoals);
        auto* results = dynamic_cast<ui::EndScreen*>(s->endScreen());
        ASSERT_NE(results, nullptr) << "the results screen, not a message box";
        EXPECT_EQ(s->popup(), nullptr);
        frames(2);
        EXPECT_NE(results->retryButton(), nullptr) << "retry always";
        EXPECT_EQ(results->myTeamButton() != nullptr, c.myTeam);
        EXPECT_EQ(results->continueButton() != nullptr, c.cont);
        EXPECT_EQ(user->storyGamePlayed(), played + 1);

        results->dispatchEventWith(c.choice);
        results->dispatchEventWith(c.choice);
        // Made a std::string so that the comparisons below look at the text and not at the
        // addresses of two character pointers.
        const std::string choice = c.choice;
        if (choice == ui::EndScreen::CONTINUE_CLICKED) {
            ASSERT_NE(shownAs<ui::ArcadeScreen>(), nullptr) << "continue leads to the map";
            ASSERT_NE(user->getLevelStats(1), nullptr);
            EXPECT_TRUE(user->getLevelStats(1)->win()) << "the won match is in the level's statistics";
        } else if (choice == ui::EndScreen::MY_TEAM_CLICKED) {
            auto* manage = shownAs<ui::ManageScreen>();
            ASSERT_NE(manage, nullptr);
            EXPECT_EQ(manage->level(), 1);
        } else {
            // The finished match is itself an ArcadeGameScreen, so shownAs() would return it at
            // once. It has to stop being the current screen first.
            for (int i = 0; i < 240 && ui::Screen::currentScreen() == s; ++i) frames(1);
            auto* again = shownAs<ArcadeGameScreen>();
            ASSERT_NE(again, nullptr);
            EXPECT_NE(again, s) << "a new match of the level";
            EXPECT_EQ(again->level(), 1);
        }
        run.reset();
        screen = nullptr;
    }
}

// Once the results of a match not won have shown what they paid: from level 3 on the lost-games
// counter counts, the first such match shows the coins tip and the second the cash tip, each with
// Go to team management; a win sets the counter back to 0.
TEST_F(StoryMatchTest, AMatchNotWonFromLevelThreeCountsAndShowsItsTip) {
    struct Case {
        unsigned level, userGoals, opponentGoals;
        int32_t counterBefore, counterAfter;
        const char* tip;  // null: none
    };
    // A draw counts as not won: the 1-1 takes the counter from 1 to 2 and brings the cash tip. The
    // win starts from 3 and must end at 0 without a tip.
    for (const Case& c :
         {Case{3, 0, 1, 0, 1, "Upgrade player skills using coins"},
          Case{3, 1, 1, 1, 2, "HIRE STAR PLAYERS USING CASH"}, Case{3, 2, 0, 3, 0, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.level) + ": " + std::to_string(c.userGoals) + "-" +
                     std::to_string(c.opponentGoals));
        EndingMatch* s = startEnding(static_cast<int>(c.level));
        ASSERT_TRUE(handOver());
        model::UserSession* user = model::Cache::instance().user();
        user->setLevel(c.level);
        while (user->aggregateLostGames() < c.counterBefore) user->incAggregateLostGames();
        // The loop above can only raise the counter, so a start from 0 needs the reset.
        if (c.counterBefore == 0) user->resetAggregateLostGames();
        s->end(c.userGoals, c.opponentGoals);
        // After the win no tip is expected, so all 600 frames pass, which gives a wrong tip time
        // to appear before the null check.
        for (int i = 0; i < 600 && !s->tipPopup(); ++i) frames(1);
        EXPECT_EQ(user->aggregateLostGames(), c.counterAfter);
        // The counter must also reach the user's serialized form, not just the live session.
        EXPECT_EQ(nlohmann::json(user->toObject())["aggregate_lost_games"], c.counterAfter);
        if (!c.tip) {
            EXPECT_EQ(s->tipPopup(), nullptr);
        } else {
            ASSERT_NE(s->tipPopup(), nullptr);
            EXPECT_EQ(s->tipPopup()->title(), "Tip");
            EXPECT_EQ(s->tipPopup()->description(), c.tip);
            frames(60);
            ASSERT_FALSE(s->tipPopup()->buttons().empty());
            // Go is the last button of the popup; its click event is sent directly, without a
            // touch.
            s->tipPopup()->buttons().back()->dispatchEventWith(ui::Button::EVENT_CLICK);
            auto* manage = shownAs<ui::ManageScreen>();
            ASSERT_NE(manage, nullptr) << "Go leads to team management";
            EXPECT_EQ(manage->level(), static_cast<int>(c.level));
        }
        run.reset();
        screen = nullptr;
    }
}
