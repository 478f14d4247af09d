/*
 * Plays tutorial matches and checks which hints appear, when and where, along with the locked move
 * stick, the retry and the paged help. The hint rules are first tested alone through chooseHint,
 * with made-up plays and counts. The other tests build a real match with start, leave the
 * pre-match screen with handOver, wait for the kicker and tap to kick off, in that order. They
 * then follow shownHints, the log of hints so far, and hintDriver, which holds the current hint
 * and says whether another may start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "app/MatchRun.h"
#include "controller/AmbientManager/Ambient.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Team.h"
#include "kw/utils/Random.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TouchEvent.h"
#include "support/PreMatch.h"
#include "support/ScreenRunApp.h"
#include "ui/AdvancedControlPanel.h"
#include "ui/Button.h"
#include "ui/GameScreen.h"
#include "ui/TutorialGameScreen.h"
#include "view/match/ControlGUI.h"
#include "view/match/ControlStick.h"
#include "view/match/MatchView.h"
#include "view/match/ShootStick.h"

using ui::GameScreen;
using ui::TutorialGameScreen;
using Hint = TutorialGameScreen::Hint;

namespace {

class TutorialMatchTest : public testsupport::ScreenRunApp {
  protected:
    // The screen pointer is not cleared here; tests that build several matches in a loop clear it
    // themselves.
    void release() override { run.reset(); }
    // The session and the ambience are static and would leak into the next test.
    void resetAfter() override {
        model::GameSession::resetForTests();
        controller::Ambient::reset();
    }
    // The tutorial match of `level` on a profile at `profileLevel`, built and waiting for its walk-on.
    // The match of a level as a screen of class T (a probe that opens what the test calls).
    template <class T = TutorialGameScreen>
    T* start(int level, unsigned profileLevel, unsigned camera = 1) {
        // Keeps the screen under its own type T, so that a test can call what a probe opens, while
        // the fixture's screen pointer serves the shared helpers.
        T* made = nullptr;
        run = std::make_unique<app::MatchRun>(level, "en_EN", 3, [&](int l) {
            // The profile is set inside the factory, ahead of create, so the screen finds its
            // level and camera from the start.
            model::UserSession* user = model::Cache::instance().user();
            user->setLevel(profileLevel);
            user->setCamera(camera);
            made = ui::Screen::create<T>(l);
            screen = made;
            return screen;
        });
        // The teams exist some frames after the screen, and the helpers below read them. The wait
        // gives up after 300 frames without failing by itself.
        for (int i = 0; i < 300 && !(screen->assetsRegistered() && screen->downTeam()); ++i) frames(1);
        return made;
    }
    // The match is handed over once the player leaves its pre-match screen.
    bool handOver() {
        // The pre-match screen is left again at each poll, since it need not be up on the first
        // one. The limit is the longest walk-on plus ten frames.
        const bool handed = until(
            [&] {
                testsupport::leavePreMatch(screen->startScreen());
                return screen->canPause();
            },
            GameScreen::WALK_ON_MAX_FRAMES + 10);
        // Lets the pre-match screen fade out before the test touches or measures anything.
        frames(testsupport::PRE_MATCH_FADE_FRAMES);
        return handed;
    }
    // Takes stage coordinates. Press and release fall in different frames and share an id, so they
    // count as one touch.
    void tap(double x, double y) {
        auto& f = platform::DisplayFramework::instance();
        f.injectTouch(4, platform::TouchPhase::Began, x, y);
        frames(1);
        f.injectTouch(4, platform::TouchPhase::Ended, x, y);
        frames(1);
    }
    // Waits until the first player of the lower team controls the ball, the point from which the
    // tests tap to kick off.
    bool kickerOnTheSpot() {
        return until([&] { return screen->ball()->ballController() == screen->downTeam()->players()[0]; },
                     300);
    }
    // Compares the whole state and not one bit: gameState also carries flags such as PAUSED, so a
    // paused match does not count as kicked off.
    bool kickedOff() { return screen->gameState() == GameScreen::PLAYING; }
    std::unique_ptr<app::MatchRun> run;
    TutorialGameScreen* screen = nullptr;
};

// A play in which the opponent's fields keep their defaults. Level 3 is the default because level
// 1 has exceptions of its own.
TutorialGameScreen::Play play(bool userHasBall, bool inArea, bool mateNear, int level = 3) {
    TutorialGameScreen::Play p;
    p.userHasBall = userHasBall;
    p.inShootArea = inArea;
    p.mateNear = mateNear;
    p.hasSelected = true;
    p.level = level;
    return p;
}

// A play with the ball at the opponent, `distance` away from the selected player: in the cases
// below 300 calls for DEFEND and 50 for TACKLE.
TutorialGameScreen::Play defending(double distance, int level = 3, bool keeper = false) {
    TutorialGameScreen::Play p;
    p.hasSelected = true;
    p.opponentHasBall = true;
    p.keeperHasBall = keeper;
    p.selectedToBall = distance;
    p.level = level;
    return p;
}

}  // namespace

// The rules in their order, each limit and the first level's exceptions.
TEST(TutorialHints, TheFrameStartsTheFirstHintItsRulesAllow) {
    using C = TutorialGameScreen::Counts;
    // `available` tells whether a new hint may start; the counts say how many of each kind have
    // been shown.
    struct Case {
        const char* name;
        TutorialGameScreen::Play play;
        C counts;
        bool available;
        Hint expected;
    };
    const C none;
    // Five is a double boundary: it uses up the shot hints and opens spin and dribble.
    const C fiveShots{.kick = 5};
    // Rows next to each other differ in little, to pin one rule at a time. With a mate near and
    // outside the area, 0 passes give PASS, 8 give PASS_SHOOT, and 15 close the pass hints so that
    // DRIBBLE follows, given five shots. Inside the area a near mate brings no pass hint even when
    // shot and spin are used up.
    const std::vector<Case> cases = {
        {"shot in the area", play(true, true, true), none, true, Hint::SHOOT},
        {"no hint while one shows", play(true, true, true), none, false, Hint::NONE},
        {"spin after five shots", play(true, true, false), fiveShots, true, Hint::SPIN},
        {"no spin on level 1", play(true, true, false, 1), fiveShots, true, Hint::NONE},
        {"spin has its limit", play(true, true, false), C{.kick = 5, .curved = 8}, true, Hint::NONE},
        {"in the area no pass", play(true, true, true), C{.kick = 5, .curved = 8}, true, Hint::NONE},
        {"pass to a near mate", play(true, false, true), none, true, Hint::PASS},
        {"the ninth pass hint says shoot", play(true, false, true), C{.pass = 8}, true, Hint::PASS_SHOOT},
        {"pass hints stop at 15, dribble next", play(true, false, true), C{.kick = 5, .pass = 15}, true,
         Hint::DRIBBLE},
        {"no pass on level 1", play(true, false, true, 1), fiveShots, true, Hint::NONE},
        {"dribble waits for five shots", play(true, false, false), C{.kick = 4}, true, Hint::NONE},
        {"dribble has its limit", play(true, false, false), C{.kick = 5, .joystick = 5}, true, Hint::NONE},
        {"dribble when no mate is near", play(true, false, false), fiveShots, true, Hint::DRIBBLE},
        {"defend from afar", defending(300), none, true, Hint::DEFEND},
        {"defend on level 1", defending(300, 1), none, true, Hint::DEFEND},
        {"defend has its limit", defending(300), C{.pressure = 15}, true, Hint::NONE},
        {"tackle nearby", defending(50), none, true, Hint::TACKLE},
        {"no tackle on level 1", defending(50, 1), none, true, Hint::NONE},
        {"tackle has its limit", defending(50), C{.tackle = 5}, true, Hint::NONE},
        {"not against the keeper", defending(300, 3, true), none, true, Hint::NONE},
        {"nothing while one shows", defending(300), none, false, Hint::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument is the draw of chance. Forced to true it leaves the rules alone to
        // decide; forced to false it has to silence every row, whatever its rules allow.
        EXPECT_EQ(TutorialGameScreen::chooseHint(c.play, c.counts, c.available, [] { return true; }),
                  c.expected);
        EXPECT_EQ(TutorialGameScreen::chooseHint(c.play, c.counts, c.available, [] { return false; }),
                  Hint::NONE)
            << "every hint waits for its chance";
    }
    // Neither side has the ball here, and the other fields keep their defaults.
    TutorialGameScreen::Play loose;
    loose.hasSelected = true;
    EXPECT_EQ(TutorialGameScreen::chooseHint(loose, none, true, [] { return true; }), Hint::NONE)
        << "a loose ball calls for nothing";
}

// On the very first match the move stick is gone: a touch where it would stand is a tap of the
// shoot stick, which kicks off. The "Tap" prompt shows until the kick-off, and nothing else comes.
TEST_F(TutorialMatchTest, TheFirstMatchLocksTheMoveStickAway) {
    struct Case {
        unsigned profileLevel;
        bool stick;
    };
    // Both turns play match 1; only the profile level differs, so it is the profile and not the
    // match that locks the stick.
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE("profile level " + std::to_string(c.profileLevel));
        TutorialGameScreen* s = start(1, c.profileLevel);
        ASSERT_TRUE(handOver());
        EXPECT_EQ(s->isFUE(), !c.stick);
        view::ControlStick* stick = s->controlGui()->moveStick();
        EXPECT_EQ(stick->visible(), c.stick);
        EXPECT_EQ(stick->active(), c.stick);
        EXPECT_EQ(s->autoOffButton(), nullptr) << "no auto play";
        EXPECT_EQ(s->helpButton(), nullptr);
        ASSERT_TRUE(until([&] { return !s->shownHints().empty(); }, 400)) << "the Tap prompt";
        // Frame count at which the prompt was first seen; the wait below is measured from it.
        const int64_t shownAt = stage().clock().frameCount();
        EXPECT_EQ(s->shownHints(), std::vector<Hint>{Hint::TAP});
        ASSERT_NE(s->hintDriver().hint(), nullptr);
        EXPECT_EQ(s->hintDriver().hint()->parent(), s) << "on the screen";
        EXPECT_FALSE(s->hintDriver().available());
        ASSERT_TRUE(kickerOnTheSpot());
        frames(2);
        // The prompt stays while the kick-off waits for the player (it went after 3.4 s).
        auto since = [&] { return stage().clock().frameCount() - shownAt; };
        // Fills up to 360 frames since the prompt appeared, whatever the kicker's walk took: after
        // 100 frames it waits 260 more, after 400 none.
        frames(static_cast<int>(std::max<int64_t>(0, 360 - since())));
        ASSERT_FALSE(kickedOff());
        ASSERT_NE(s->hintDriver().hint(), nullptr) << "the wait for the kick-off still shows";
        // Near full alpha, so the prompt is not caught in the middle of fading.
        EXPECT_GT(s->hintDriver().hint()->alpha(), 0.9);
        // A finger where the stick stands goes to the shoot stick when the stick is locked away.
        const platform::Point home = s->controlGui()->home();
        auto& f = platform::DisplayFramework::instance();
        f.injectTouch(4, platform::TouchPhase::Began, home.x, home.y);
        frames(1);
        // Read while the finger is still down, because the release ends the hold. An index of 0
        // marks the stick that took the touch, and exactly one of the two should have it.
        EXPECT_EQ(s->controlGui()->moveStick()->touchIndex == 0, c.stick);
        EXPECT_EQ(s->controlGui()->shootStick()->touchIndex == 0, !c.stick);
        f.injectTouch(4, platform::TouchPhase::Ended, home.x, home.y);
        frames(2);
        // With the stick in place the touch above went to the move stick, so that profile still
        // needs a tap on the shoot side to kick off.
        tap(480, 200);
        ASSERT_TRUE(until([&] { return kickedOff(); }, 600));
        // The kick-off ends it: half a second, then its fade.
        ASSERT_TRUE(until([&] { return s->hintDriver().hint() == nullptr; }, 60));
        // The driver stays busy for a while after the hint has left the screen: there is a gap
        // before another may start.
        EXPECT_FALSE(s->hintDriver().available());
        ASSERT_TRUE(until([&] { return s->hintDriver().available(); }, 70));
        // A long stretch of open play in which the log must not grow beyond the Tap prompt.
        frames(600);
        EXPECT_EQ(s->shownHints(), std::vector<Hint>{Hint::TAP}) << "no hints below profile level 3";
        // The old match goes before the next turn builds its own, and the pointer is cleared with
        // it.
        run.reset();
        screen = nullptr;
    }
}

// A match that ended while its kick-off waited kept the "Tap" prompt over the results.
TEST_F(TutorialMatchTest, TheFinalWhistleTakesTheKickOffsPromptAway) {
    // The using declarations make the whistle callable from the test and take over the base
    // constructors, so create can build the probe like the real screen.
    struct Probe : TutorialGameScreen {
        using GameScreen::finalWhistle;
        using TutorialGameScreen::TutorialGameScreen;
    };
    Probe* probe = start<Probe>(1, 1);
    ASSERT_TRUE(handOver());
    ASSERT_TRUE(until([&] { return probe->hintDriver().hint() != nullptr; }, 400)) << "the Tap prompt";
    // Blown without any tap, so the kick-off is still waiting and the prompt would otherwise stay
    // up.
    probe->finalWhistle();
    frames(120);
    EXPECT_EQ(probe->hintDriver().hint(), nullptr);
}

// A new player is told, once the half-time banner has gone, that the sides have changed ends: the
// hint stands on the screen, inside it, while the second half kicks off.
TEST_F(TutorialMatchTest, TheSecondHalfTellsThatTheEndsHaveChanged) {
    // Opens the half-time handler, so the test need not play a whole first half.
    struct Probe : TutorialGameScreen {
        using TutorialGameScreen::halfTimeHandler;
        using TutorialGameScreen::TutorialGameScreen;
    };
    // Profile level 2 lies below the level at which play brings hints, so the second entry in the
    // log can only come from the half time.
    Probe* probe = start<Probe>(2, 2);
    TutorialGameScreen* s = screen;
    ASSERT_TRUE(handOver());
    ASSERT_TRUE(kickerOnTheSpot());
    frames(2);
    tap(480, 200);
    ASSERT_TRUE(until([&] { return kickedOff(); }, 600));
    // The Tap prompt and the gap after it have to be over first, so that the log holds one hint
    // and the driver is free.
    ASSERT_TRUE(until([&] { return s->hintDriver().available(); }, 200));
    probe->halfTimeHandler();
    // The limit covers the half-time banner as well as the hint's own start.
    ASSERT_TRUE(until([&] { return s->shownHints().size() == 2; }, 900)) << "told at the second half";
    EXPECT_EQ(s->shownHints().back(), Hint::ENDS);
    platform::DisplayObject* hint = s->hintDriver().hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->parent(), s);
    // Bounds on the stage, to be compared with the stage's edges below.
    const auto b = hint->getBounds(nullptr);
    EXPECT_GE(b.x, 0);
    EXPECT_LE(b.right(), stage().stageWidth());
    EXPECT_LE(b.bottom(), stage().stageHeight());
    EXPECT_TRUE(until([&] { return s->hintDriver().hint() == nullptr; }, 260)) << "its own 3.4 s";
}

// Profile level 3: the kick-off tap ends the prompt at once, then the play brings its hints, one
// at a time, pitch hints on the pitch turned for the camera, each kind within its limit.
TEST_F(TutorialMatchTest, HintsFollowThePlayOneAtATime) {
    // The two cameras see the pitch from different directions, and hints that lie on it have to
    // turn along.
    for (unsigned camera : {1u, 2u}) {
        SCOPED_TRACE("camera " + std::to_string(camera));
        TutorialGameScreen* s = start(3, 3, camera);
        // Set before the handover so that it holds for the whole play; the hints then depend on
        // the rules alone and not on luck.
        kw::Random::setSource([] { return 0.0; });  // every chance comes out
        ASSERT_TRUE(handOver());
        ASSERT_NE(s->helpButton(), nullptr) << "the help from level 3";
        EXPECT_EQ(s->autoOffButton(), nullptr);
        ASSERT_TRUE(until([&] { return !s->shownHints().empty(); }, 240));
        EXPECT_EQ(s->shownHints().front(), Hint::TAP);
        ASSERT_TRUE(kickerOnTheSpot());
        frames(2);
        tap(480, 200);
        ASSERT_TRUE(until([&] { return kickedOff(); }, 600));
        ASSERT_TRUE(until([&] { return s->hintDriver().hint() == nullptr; }, 50))
            << "the prompt's test ends it within 0.7 s";

        // Counts the frames with a hint on the pitch. Checked after the loop, because the tests
        // inside it would pass unseen if no such hint ever came.
        size_t pitchHints = 0;
        for (int i = 0; i < 2400; ++i) {
            frames(1);
            if (const platform::DisplayObject* h = s->hintDriver().hint()) {
                // One at a time: while a hint exists, the driver must refuse another.
                EXPECT_FALSE(s->hintDriver().available());
                // A hint is either listed among the grounded messages or stands elsewhere; parent
                // and rotation are checked for the grounded ones.
                const bool grounded = std::find(s->groundedMessages().begin(), s->groundedMessages().end(),
                                                h) != s->groundedMessages().end();
                if (grounded) {
                    ++pitchHints;
                    EXPECT_EQ(h->parent(), &s->matchView()->container()) << "it moves with the pitch";
                    // A quarter turn back for camera 2, none for camera 1.
                    EXPECT_DOUBLE_EQ(h->rotation(), camera == 2 ? -std::numbers::pi / 2 : 0.0);
                }
                EXPECT_LE(s->groundedMessages().size(), 1u);
            }
        }
        const auto& shown = s->shownHints();
        // More than the Tap prompt and a single hint, so that the limits below are tried on real
        // play.
        ASSERT_GT(shown.size(), 2u) << "the play called for hints";
        EXPECT_GT(pitchHints, 0u);
        const auto& n = s->counts();
        EXPECT_LE(n.kick, TutorialGameScreen::KICK_MSG_COUNT);
        EXPECT_LE(n.curved, TutorialGameScreen::CURVED_KICK_MSG_COUNT);
        EXPECT_LE(n.pass, TutorialGameScreen::MAX_PASS_MSG_COUNT);
        EXPECT_LE(n.pressure, TutorialGameScreen::PRESSURE_MSG_COUNT);
        EXPECT_LE(n.tackle, TutorialGameScreen::TACKLE_MSG_COUNT);
        // The Tap prompt is in the log but has no counter, hence the minus one: a log of eight
        // hints goes with counts that add up to seven.
        EXPECT_EQ(static_cast<size_t>(n.kick + n.curved + n.pass + n.joystick + n.pressure + n.tackle),
                  shown.size() - 1)
            << "each hint counted once";
        // Spin and dribble come only after five shots in the area.
        int shots = 0;
        // Walks the log in the order shown, so the shots counted so far are those that came before
        // the spin or dribble hint at hand.
        for (Hint h : shown) {
            if (h == Hint::SHOOT) ++shots;
            if (h == Hint::SPIN || h == Hint::DRIBBLE) {
                EXPECT_GE(shots, TutorialGameScreen::KICK_MSG_COUNT);
            }
        }
        run.reset();
        screen = nullptr;
    }
}

// A retry is a new tutorial match: the level-up mark stays, every count starts again.
TEST_F(TutorialMatchTest, ARetryKeepsTheLevelUpAndStartsTheHintsAfresh) {
    // Built here and not through start, because the screen needs its second argument, the level-up
    // mark that the retry has to keep.
    run = std::make_unique<app::MatchRun>(3, "en_EN", 3, [&](int l) {
        model::Cache::instance().user()->setLevel(3);
        screen = ui::Screen::create<TutorialGameScreen>(l, true);
        return screen;
    });
    for (int i = 0; i < 300 && !(screen->assetsRegistered() && screen->downTeam()); ++i) frames(1);
    ASSERT_TRUE(handOver());
    ASSERT_TRUE(until([&] { return !screen->shownHints().empty(); }, 240));
    TutorialGameScreen* first = screen;
    first->restart();
    TutorialGameScreen* again = nullptr;
    // restart does not put the new screen up at once, so the current screen is polled. The cast
    // gives null for a screen of another kind, and the comparison rules out the old match.
    ASSERT_TRUE(until(
        [&] {
            again = dynamic_cast<TutorialGameScreen*>(ui::Screen::currentScreen());
            return again && again != first;
        },
        240));
    EXPECT_TRUE(again->leveledUp());
    EXPECT_EQ(again->level(), 3);
    EXPECT_TRUE(again->shownHints().empty());
    // The new match waits for its own kick-off and does not take over the state of the old one.
    EXPECT_FALSE(again->kickedOff());
    // Points the fixture at the live match, as the first one has been replaced.
    screen = again;
}

// The help pauses the match over six pages; next and previous page through them, close resumes,
// and the next help starts on page 1 again.
TEST_F(TutorialMatchTest, TheHelpPagesThroughSixPicturesAndResumesTheMatch) {
    // Level 3 is the first with a help button.
    TutorialGameScreen* s = start(3, 3);
    ASSERT_TRUE(handOver());
    auto& f = platform::DisplayFramework::instance();
    // Measures the target anew on each call and touches its centre. The two frames after the
    // release let the click take effect before the test looks.
    auto press = [&](platform::DisplayObject* o) {
        auto b = o->getBounds(nullptr);
        f.injectTouch(6, platform::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
        f.injectTouch(6, platform::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
        frames(2);
    };
    // The second turn finds out whether the help forgot its page: it must open at index 0 again
    // after the first was paged through.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening + 1));
        // Kept to compare after closing; an equal state also means that the PAUSED flag is gone.
        const unsigned before = s->gameState();
        press(s->helpButton());
        ui::AdvancedControlPanel* help = s->helpPanel();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->onRoot());
        // A bit test, since the pause is a flag added to the state and does not replace it.
        EXPECT_TRUE(s->gameState() & GameScreen::PAUSED);
        EXPECT_TRUE(f.juggler().paused());
        // The help's close button lies over the help button: the second touch is given to the
        // button itself, as one that began on it.
        platform::Touch again;
        again.id = 6;
        again.phase = platform::TouchPhase::Ended;
        again.target = s->helpButton();
        platform::TouchEvent second({again});
        s->helpButton()->dispatchEvent(second);
        frames(2);
        EXPECT_EQ(s->helpPanel(), help) << "a second touch opens nothing more";

        // The index counts from 0, so page 1 is 0 and the last of the six pages is 5. On the first
        // page there is no way back, on the last no way on.
        EXPECT_EQ(help->indexNav(), 0);
        EXPECT_TRUE(help->nextBtn()->visible());
        EXPECT_FALSE(help->prevBtn()->visible());
        ASSERT_NE(help->instruction(), nullptr);
        // Five presses, from index 0 to 5.
        for (int page = 1; page < ui::AdvancedControlPanel::PAGES; ++page) {
            // Pressed while the text still shows letter after letter: the new page's text starts.
            press(help->nextBtn());
            EXPECT_EQ(help->indexNav(), page);
            // Fetched again on each page, because the new page brings its own text. The parts are
            // its children.
            auto* text = dynamic_cast<platform::DisplayObjectContainer*>(help->instruction());
            ASSERT_NE(text, nullptr);
            ASSERT_GT(text->numChildren(), 1);
            // The last part is the one to watch: hidden, it shows that the reveal has just begun;
            // visible, that it is complete.
            EXPECT_FALSE(text->getChildAt(text->numChildren() - 1)->visible()) << "revealed part by part";
            EXPECT_TRUE(help->prevBtn()->visible());
        }
        // The reveal shows at most one part a frame: a long text takes longer than its half second.
        frames(100);
        auto* last = dynamic_cast<platform::DisplayObjectContainer*>(help->instruction());
        EXPECT_TRUE(last->getChildAt(last->numChildren() - 1)->visible()) << "the whole text in the end";
        EXPECT_FALSE(help->nextBtn()->visible()) << "page 6 is the last";
        // Index 4 is page 5. The picture that was left must be fully gone and not shine through
        // the last one.
        EXPECT_DOUBLE_EQ(help->pictures()[4]->alpha(), 0) << "page 5 faded out";
        EXPECT_DOUBLE_EQ(help->pictures()[5]->alpha(), 1);
        // Five presses back, 5 to 0. These do not wait for the fades, so the pictures get their 20
        // frames afterwards.
        for (int page = 4; page >= 0; --page) press(help->prevBtn());
        EXPECT_EQ(help->indexNav(), 0);
        EXPECT_FALSE(help->prevBtn()->visible());
        EXPECT_TRUE(help->nextBtn()->visible());
        frames(20);
        EXPECT_DOUBLE_EQ(help->pictures()[0]->alpha(), 1) << "page 1 back on top";

        press(help->backButton());
        frames(10);
        EXPECT_FALSE(help->onRoot());
        // The screen lets go of the panel on closing, so the next press on the help button can
        // open one again.
        EXPECT_EQ(s->helpPanel(), nullptr);
        EXPECT_EQ(s->gameState(), before) << "the match resumes where it stopped";
        // The juggler was paused along with the match, so it has to run again too.
        EXPECT_FALSE(f.juggler().paused());
    }
}
