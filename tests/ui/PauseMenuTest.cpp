/*
 * Plays real story matches through app::MatchRun and checks the pause menu over them: when it
 * opens, what it does to the match state and clock, and where its buttons lead. PausableMatch lets
 * a test call the handlers for kick-off, goal, replay, final whistle and results directly instead
 * of playing up to them. start() builds a match and advances frames until it can be paused;
 * run.reset() ends it, after which the test may start another. The user profile, the shared match
 * clock and the juggler are global, so state set through one match can be seen by the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/MatchRun.h"
#include "controller/AmbientManager/Ambient.h"
#include "kw/sounds/SoundManager.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Juggler.h"
#include "platform/stage/NativeStage.h"
#include "platform/storage/LocalStore.h"
#include "support/PreMatch.h"
#include "support/ScreenRunApp.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/ArcadeScreen.h"
#include "ui/Button.h"
#include "ui/OptionsPopup.h"
#include "ui/PauseScreen.h"
#include "ui/gamescreen/ScorePanel.h"
#include "ui/popups/GenericPopup.h"
#include "view/match/Camera.h"
#include "view/match/ControlGUI.h"

using ui::ArcadeGameScreen;
using ui::GameScreen;
using ui::OptionsPopup;
using ui::PauseScreen;

namespace {

// A story match whose moments the test brings about itself.
class PausableMatch : public ArcadeGameScreen {
  public:
    explicit PausableMatch(int level) : ArcadeGameScreen(level) {}
    // Calls the handler itself, so no ball has to be kicked; the state changes just as the handler
    // leaves it.
    void kickOff() { kickedOffHandler(); }
    void goal() { goalScored(0); }
    void replay() { goalMessageEnded(); }
    // A level score at the final whistle: the draw's announcement, before the third-half offer.
    void drawAtTheWhistle() {
        // The scores must be level before the whistle, since the handler takes its decision from
        // the session.
        _session->scores() = {1, 1};
        finalWhistle();
    }
    void results() { displayResultPanel(); }
    // Can be changed after start(), but only before the menu opens, as the menu's buttons depend
    // on it.
    bool retry = true;
    bool showRetryButton() const override { return retry; }
};

class PauseMenuTest : public testsupport::ScreenRunApp {
  protected:
    // The run goes first, while the app it plays in still exists.
    void release() override { run.reset(); }
    void resetAfter() override {
        // Static state that would otherwise carry over from one test to the next.
        model::GameSession::resetForTests();
        controller::Ambient::reset();
    }
    // Waits in bounded steps: assets and teams, then the pre-match screens, their fade, and the
    // score panel's slide. A wait that runs out does not fail by itself, so callers check
    // canPause(). With handOver false it stops after the first step, when the match is loaded but
    // not yet playable.
    PausableMatch* start(int level = 6, bool handOver = true) {
        run = std::make_unique<app::MatchRun>(level, "en_EN", 3, [&](int l) {
            // The pointer is kept as a PausableMatch, which gives the tests its extra methods. The
            // loop below uses it at once, so the run has to create the match within its
            // constructor.
            match = ui::Screen::create<PausableMatch>(l);
            return match;
        });
        for (int i = 0; i < 300 && !(match->assetsRegistered() && match->downTeam()); ++i) frames(1);
        if (handOver)
            for (int i = 0; i < 1500 && !match->canPause(); ++i) {
                // Called again on every frame until the match reports that it can be paused.
                testsupport::leavePreMatch(match->startScreen());
                frames(1);
            }
        if (handOver) frames(testsupport::PRE_MATCH_FADE_FRAMES);
        // The score panel, which pauses when tapped, slides in from above the stage.
        for (int i = 0; handOver && i < 120 && match->scorePanel()->y() < 0; ++i) frames(1);
        return match;
    }
    model::UserSession& user() { return *model::Cache::instance().user(); }
    // Counts only direct children of the root, hidden or covered ones included, while onTop looks
    // at the topmost. Without a root the result is 0.
    template <class T>
    size_t countOf() {
        size_t n = 0;
        auto* root = ui::Screen::root();
        for (int i = 0; root && i < root->numChildren(); ++i)
            n += dynamic_cast<T*>(root->getChildAt(i)) != nullptr;
        return n;
    }
    // What the score panel sends when tapped.
    void click(ui::ScorePanel* panel) {
        // Sent straight to the panel without a hit test, so it also works while the menu covers
        // the panel. A tap() needs the panel to be reachable.
        panel->dispatchEventWith(ui::ScorePanel::EVENT_CLICK);
        frames(1);
    }
    void backKey() {
        platform::KeyboardEventData key;
        key.keyCode = platform::NativeStage::KEY_BACK;
        // Press and release both come before the frame, as with a short press.
        platform::NativeStage::instance().injectKey(key, true);
        platform::NativeStage::instance().injectKey(key, false);
        frames(1);
    }
    // The app goes to the background and comes back, so it is active again on return and only the
    // effect on the match remains.
    void deactivate() {
        platform::NativeStage::instance().setActive(false);
        frames(1);
        platform::NativeStage::instance().setActive(true);
        frames(1);
    }
    std::unique_ptr<app::MatchRun> run;
    PausableMatch* match = nullptr;
};

// Names the input to simulate, and through nameOf the failing row in the trace.
enum class Way { PANEL, BACK_KEY, DEACTIVATE };
const char* nameOf(Way w) {
    return w == Way::PANEL ? "score panel" : w == Way::BACK_KEY ? "back key" : "deactivation";
}

}  // namespace

// Which moments of a match the three ways into the pause open the menu in, and what the match state
// bits are with the menu open and after Resume.
TEST_F(PauseMenuTest, ThePauseStateBitsByMomentAndWay) {
    struct Case {
        const char* moment;
        std::function<void(PausableMatch&)> reach;
        Way way;
        bool opens;
        unsigned open, after;  // the state with the menu open, and after Resume
    };
    // Z replaces PLAYING in open play, but is added to SUSPENDED where the match was already held
    // up. Resume takes away Z only, so a suspended match stays suspended.
    const unsigned P = GameScreen::PLAYING, S = GameScreen::SUSPENDED, Z = GameScreen::PAUSED;
    auto play = [](PausableMatch& m) { m.kickOff(); };
    // A little play first, so that the goal has a replay to show.
    auto goal = [this](PausableMatch& m) {
        m.kickOff();
        frames(60);
        m.goal();
    };
    auto replay = [this](PausableMatch& m) {
        m.kickOff();
        frames(60);
        m.goal();
        m.replay();
    };
    auto offer = [](PausableMatch& m) {
        m.kickOff();
        m.drawAtTheWhistle();
    };
    auto results = [](PausableMatch& m) { m.results(); };
    // Deactivation opens the menu in open play only; the score panel also opens it at the
    // kick-off, after a goal and during the third-half offer. The replay and the results never
    // open it. In rows where the menu stays shut the two state columns are not read.
    const Case cases[] = {
        {"open play", play, Way::PANEL, true, Z, P},
        {"open play", play, Way::BACK_KEY, true, Z, P},
        {"open play", play, Way::DEACTIVATE, true, Z, P},
        {"kick-off set up", [](PausableMatch&) {}, Way::PANEL, true, Z | S, S},
        {"kick-off set up", [](PausableMatch&) {}, Way::DEACTIVATE, false, 0, 0},
        {"goal announcement", goal, Way::PANEL, true, Z | S, S},
        {"goal announcement", goal, Way::BACK_KEY, true, Z | S, S},
        {"goal announcement", goal, Way::DEACTIVATE, false, 0, 0},
        {"replay", replay, Way::PANEL, false, 0, 0},
        {"replay", replay, Way::BACK_KEY, false, 0, 0},
        {"replay", replay, Way::DEACTIVATE, false, 0, 0},
        {"third-half offer", offer, Way::PANEL, true, Z | S, S},
        {"third-half offer", offer, Way::DEACTIVATE, false, 0, 0},
        {"results", results, Way::PANEL, false, 0, 0},
        {"results", results, Way::DEACTIVATE, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moment) + " by " + nameOf(c.way));
        // Each row gets a match of its own, because most of the moments cannot be undone.
        PausableMatch* m = start();
        ASSERT_TRUE(m->canPause());
        user().setLevel(6);
        c.reach(*m);
        frames(1);
        // Read after the moment has been reached and has had a frame to settle, so that a later
        // difference can only come from the pause.
        unsigned before = m->gameState();
        // In some moments the session clock is already halted, and Resume has to leave it that
        // way.
        bool clockRan = !m->session()->paused();
        if (c.way == Way::PANEL)
            click(m->scorePanel());
        else if (c.way == Way::BACK_KEY)
            backKey();
        else
            deactivate();
        PauseScreen* menu = onTop<PauseScreen>();
        EXPECT_EQ(menu != nullptr, c.opens);
        if (!menu) {
            EXPECT_EQ(m->gameState(), before) << "nothing changes without the menu";
            run.reset();
            continue;
        }
        EXPECT_EQ(m->gameState(), c.open);
        EXPECT_TRUE(m->session()->paused());
        EXPECT_TRUE(platform::DisplayFramework::instance().juggler().paused());
        EXPECT_EQ(m->displayPauseMenu(), nullptr) << "a second request shows nothing";
        // All three ways again with the menu open: none may close it or put a second one on top.
        deactivate();
        click(m->scorePanel());
        backKey();
        EXPECT_EQ(countOf<PauseScreen>(), 1u);
        tap(menu->resumeButton());
        EXPECT_EQ(onTop<PauseScreen>(), nullptr);
        EXPECT_EQ(m->gameState(), c.after);
        // Resuming must restore the earlier state of the clock, not simply start it. The juggler,
        // in contrast, has to run again in every row.
        EXPECT_EQ(!m->session()->paused(), clockRan) << "the session runs again only if it ran before";
        EXPECT_FALSE(platform::DisplayFramework::instance().juggler().paused());
        run.reset();
    }
}

TEST_F(PauseMenuTest, TheMatchClockStandsStillUnderTheMenuAndRunsOnFromThere) {
    PausableMatch* m = start();
    m->kickOff();
    frames(30);
    // A real tap this time, which is why start() waits for the panel to slide down to y 0.
    tap(m->scorePanel());
    ASSERT_NE(onTop<PauseScreen>(), nullptr);
    const uint32_t shown = m->session()->timer;
    // Long enough for paused time, if it were counted, to show up well beyond the margin of 100
    // used after Resume.
    frames(120);
    EXPECT_EQ(m->session()->timer, shown);
    tap(onTop<PauseScreen>()->resumeButton());
    frames(1);
    EXPECT_LT(m->session()->timer, shown + 100u) << "no paused time is counted";
    // The clock has to move again, or a match stuck in the pause would pass the checks above.
    frames(60);
    EXPECT_GT(m->session()->timer, shown);
}

TEST_F(PauseMenuTest, NoPauseBeforeTheHandOver) {
    PausableMatch* m = start(6, false);
    // An ASSERT, because the test means nothing if the match can already be paused.
    ASSERT_FALSE(m->canPause());
    click(m->scorePanel());
    deactivate();
    EXPECT_EQ(countOf<PauseScreen>(), 0u);
    EXPECT_EQ(m->gameState() & GameScreen::PAUSED, 0u);
}

// Restart only where the mode offers it, Quit never at level 1; the options popup comes after the
// menu has gone and brings back a menu like the first.
TEST_F(PauseMenuTest, TheButtonsByModeAndLevelSurviveTheOptionsRoundTrip) {
    struct Case {
        unsigned level;
        bool retry;
    };
    // Level 1 hides Quit even with Restart on offer; at level 6 Quit is there with or without
    // Restart.
    for (Case c : {Case{1, true}, Case{6, true}, Case{6, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.retry ? " with" : " without") + " restart");
        PausableMatch* m = start();
        // Set between start() and the tap, as the menu is built with the buttons the match offers
        // at that moment.
        m->retry = c.retry;
        user().setLevel(c.level);
        ASSERT_EQ(user().level(), c.level);
        tap(m->scorePanel());
        PauseScreen* menu = onTop<PauseScreen>();
        ASSERT_NE(menu, nullptr);
        // The first round checks the menu opened by the tap, the second the one that the options
        // popup brought back.
        for (int round = 0; round < 2; ++round) {
            EXPECT_NE(menu->resumeButton(), nullptr);
            EXPECT_NE(menu->optionsButton(), nullptr);
            EXPECT_EQ(menu->restartButton() != nullptr, c.retry);
            EXPECT_EQ(menu->quitButton() != nullptr, c.level != 1);
            ASSERT_NE(menu->titleField(), nullptr);
            tap(menu->optionsButton());
            EXPECT_EQ(countOf<PauseScreen>(), 0u);
            OptionsPopup* options = onTop<OptionsPopup>();
            ASSERT_NE(options, nullptr);
            tap(options->backButton());
            EXPECT_EQ(onTop<OptionsPopup>(), nullptr);
            // The menu that led to the options has gone, so its pointer must be replaced before
            // the next round.
            menu = onTop<PauseScreen>();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(m->gameState() & GameScreen::PAUSED, GameScreen::PAUSED) << "still paused";
        }
        run.reset();
    }
}

TEST_F(PauseMenuTest, ConfirmationsCancelOrRestartOrQuit) {
    // Returns null when the button brought up no confirmation, which the callers check before
    // using it. Tapping earlier than the end of the slide would miss the popup's buttons.
    auto confirmOn = [&](PauseScreen* menu, ui::Button* button) -> ui::GenericPopup* {
        tap(button);
        frames(60);  // the confirmation slides in
        return menu->confirmation();
    };
    // No, and the close button, leave the menu as it was.
    PausableMatch* m = start();
    user().setLevel(6);
    tap(m->scorePanel());
    PauseScreen* menu = onTop<PauseScreen>();
    ASSERT_NE(menu, nullptr);
    ui::GenericPopup* ask = confirmOn(menu, menu->restartButton());
    ASSERT_NE(ask, nullptr);
    ASSERT_EQ(ask->buttons().size(), 2u);
    // Button 0 is No and button 1 is Yes. After No the same menu object has to be on top, not a
    // rebuilt one.
    tap(ask->buttons()[0]);
    EXPECT_EQ(menu->confirmation(), nullptr);
    EXPECT_EQ(onTop<PauseScreen>(), menu);
    EXPECT_NE(menu->restartButton(), nullptr);
    ask = confirmOn(menu, menu->quitButton());
    ASSERT_NE(ask, nullptr);
    tap(ask->backButton());
    EXPECT_EQ(menu->confirmation(), nullptr);
    EXPECT_EQ(onTop<PauseScreen>(), menu);

    // Yes on Restart: a new match of the level.
    ask = confirmOn(menu, menu->restartButton());
    ASSERT_NE(ask, nullptr);
    tap(ask->buttons()[1]);
    frames(30);
    EXPECT_EQ(countOf<PauseScreen>(), 0u);
    EXPECT_EQ(countOf<ui::GenericPopup>(), 0u) << "the confirmation goes a moment later";
    // The current screen is looked up again, because m is the old match from here on; it serves
    // only for an address comparison.
    auto* next = dynamic_cast<ArcadeGameScreen*>(ui::Screen::currentScreen());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, m);
    EXPECT_EQ(next->level(), 6);
    // Ends the restarted match, so that Quit is tried from a fresh one.
    run.reset();

    // Yes on Quit: the story map.
    m = start();
    user().setLevel(6);
    tap(m->scorePanel());
    menu = onTop<PauseScreen>();
    ask = confirmOn(menu, menu->quitButton());
    ASSERT_NE(ask, nullptr);
    tap(ask->buttons()[1]);
    frames(30);
    EXPECT_NE(dynamic_cast<ui::ArcadeScreen*>(ui::Screen::currentScreen()), nullptr);
}

// A restart asked for twice before the match has gone (two taps that land in one frame) asks for a
// second match, which the screen queue drops: the match that does start keeps its clock and plays.
TEST_F(PauseMenuTest, ARestartAskedForTwiceStartsOneMatchThatPlays) {
    PausableMatch* m = start();
    // No frame passes between the two calls, so the first match has not yet been replaced when the
    // second request comes in.
    m->restart();
    m->restart();
    frames(30);
    auto* next = dynamic_cast<ArcadeGameScreen*>(ui::Screen::currentScreen());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, m);
    ASSERT_NE(model::GameSession::sharedClock(), nullptr) << "the shown match has its clock";
    // The same wait as in start(), written out because start() would begin another run instead of
    // following this match.
    for (int i = 0; i < 1500 && !next->canPause(); ++i) {
        testsupport::leavePreMatch(next->startScreen());
        frames(1);
    }
    frames(60);
    EXPECT_TRUE(next->canPause()) << "handed over";
    ASSERT_NE(model::GameSession::sharedClock(), nullptr);
    // Reads the time through the shared clock, which fails if the dropped match took the clock
    // with it.
    EXPECT_NO_THROW(model::GameSession::millisecond());
    EXPECT_EQ(ui::Screen::currentScreen(), next);
}

// Every choice is written to the stored profile at once and applied to the match; opening the popup
// applies the saved camera and hand even when nothing is chosen.
TEST_F(PauseMenuTest, OptionsAreSavedAndApplied) {
    PausableMatch* m = start();
    user().setCamera(1);
    user().setHandControl("right");
    // Brings the match in line with camera 1 and the right hand, which gives a known starting
    // point and the position in rightHome to compare with.
    m->camera()->updateCamera();
    m->controlGui()->updateHand();
    ASSERT_EQ(m->camera()->type(), view::Camera::STANDARD);
    const double rightHome = m->controlGui()->home().x;
    user().setHandControl("left");  // saved, but not applied to the match yet
    user().setCamera(2);
    tap(m->scorePanel());
    tap(onTop<PauseScreen>()->optionsButton());
    OptionsPopup* o = onTop<OptionsPopup>();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(m->camera()->type(), view::Camera::TV) << "re-applied at opening";
    EXPECT_NE(m->controlGui()->home().x, rightHome);
    // Full alpha marks the chosen option, half alpha the other one of the pair.
    EXPECT_DOUBLE_EQ(o->tvButton()->alpha(), 1);
    EXPECT_DOUBLE_EQ(o->standardButton()->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(o->leftHandButton()->alpha(), 1);
    EXPECT_DOUBLE_EQ(o->rightHandButton()->alpha(), 0.5);

    // The profile as a later run reads it from the disk.
    auto stored = [] {
        // Opens the store anew for each check, so a choice that reached only the profile in memory
        // would not pass.
        auto opened = platform::LocalStore::open(mobile::MobileClientCache::STORE_NAME);
        return opened.store->get(model::UserSession::KEY);
    };
    // The getter is kept as a member pointer and called on the open popup for each choice.
    struct Choice {
        ui::Button* (OptionsPopup::*button)() const;
        const char* key;
        nlohmann::json value;
    };
    // Each choice changes the present setting: the camera goes 2, 1, 2 and the hand left, right,
    // left. A tap without effect would therefore show, and the list ends on the TV camera and the
    // left hand, which the checks after the loop rely on.
    for (Choice c :
         {Choice{&OptionsPopup::standardButton, "camera", 1}, Choice{&OptionsPopup::tvButton, "camera", 2},
          Choice{&OptionsPopup::soundOffButton, "audio", "mute"},
          Choice{&OptionsPopup::soundOnButton, "audio", "loud"},
          Choice{&OptionsPopup::rightHandButton, "hand_control", "right"},
          Choice{&OptionsPopup::leftHandButton, "hand_control", "left"}}) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        ui::Button* b = (o->*c.button)();
        tap(b);
        EXPECT_DOUBLE_EQ(b->alpha(), 1);
        EXPECT_EQ(stored()[c.key], c.value);
        if (std::string(c.key) == "audio") {
            // The sound switch acts on the sound manager and not on the match, so it is checked
            // there.
            EXPECT_EQ(kw::SoundManager::instance().soundMuted(), c.value == "mute");
        }
    }
    EXPECT_EQ(m->camera()->type(), view::Camera::TV);
    EXPECT_NE(m->controlGui()->home().x, rightHome);
    // Back to the right hand: the control has to return to exactly the position noted at the
    // start.
    tap(o->rightHandButton());
    EXPECT_DOUBLE_EQ(m->controlGui()->home().x, rightHome);
    tap(o->standardButton());
    EXPECT_EQ(m->camera()->type(), view::Camera::STANDARD);
}

// Without a match (the main menu's settings) Back only closes the popup.
TEST_F(PauseMenuTest, OptionsWithoutAMatchCloseOnBack) {
    PausableMatch* m = start();
    // Created on its own and not through the pause menu, so it knows of no match although one is
    // running.
    auto* o = ui::Screen::create<OptionsPopup>();
    o->display(false);
    frames(1);
    ASSERT_TRUE(o->onRoot());
    user().setCamera(1);
    tap(o->tvButton());
    EXPECT_EQ(user().camera(), 2u);
    // The choice reaches the profile only; the running match keeps its camera.
    EXPECT_EQ(m->camera()->type(), view::Camera::STANDARD) << "no match to apply it to";
    backKey();
    EXPECT_EQ(onTop<OptionsPopup>(), nullptr);
    // From the pause menu, leaving the options brings that menu back; here there is none to return
    // to.
    EXPECT_EQ(onTop<PauseScreen>(), nullptr);
}
