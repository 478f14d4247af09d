/*
 * Plays a story match to a timeout at 1-1 and checks the offer to buy a third half with cash.
 * DrawnMatch forces the score and the clock, drawAt turns that into the offer popup, and the tests
 * go on from there through the price dialog and the message whose OK starts the extra period. One
 * test is refused for lack of cash and ends the game, the other buys twice. A test calls start
 * first, because the match pointer is filled by the factory that MatchRun is given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MatchRun.h"
#include "controller/ActionLogger.h"
#include "controller/AmbientManager/Ambient.h"
#include "gameplay/IPhaseMachine.h"
#include "gameplay/Team.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "support/PreMatch.h"
#include "support/RecordedEvents.h"
#include "support/ScreenRunApp.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/BaseUserInfoPanel.h"
#include "ui/Button.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/ThirdHalfPopup.h"

using ui::ArcadeGameScreen;

namespace {

// A story match whose clock the test runs out on a level score.
class DrawnMatch : public ArcadeGameScreen {
  public:
    explicit DrawnMatch(int level) : ArcadeGameScreen(level) {}
    // Moves the session's start back so that `at` milliseconds have passed, then runs one update
    // by hand, so the timeout is dealt with inside this call. The subtraction is unsigned: at
    // stage time 5000, 120001 gives a start that wraps to 4294852295 instead of going negative.
    void runOut(uint32_t at) {
        _session->scores() = {1, 1};
        _session->resume();
        _session->fakeStartTs(static_cast<uint32_t>(platform::NativeStage::instance().getTimer()) - at);
        _session->update(_stats.get(), _statsHome);
    }
    // True between the timeout being heard and the whistle, which the tests blow themselves
    // through blow().
    bool pendingWhistle() const { return _injuryTime; }
    void blow() { whistle(true); }
};

class ThirdHalfTest : public testsupport::ScreenRunApp {
  protected:
    // Drops the run but leaves match as it was, so nothing may use match afterwards.
    void release() override { run.reset(); }
    // The session and the ambience are static state that would otherwise carry over into the next
    // test.
    void resetAfter() override {
        model::GameSession::resetForTests();
        controller::Ambient::reset();
    }
    // The helpers that use ASSERT macros return void because gtest requires it.
    void start(int level = 6) {
        // The factory keeps a typed pointer to the screen it hands over. It has to have run by the
        // time the loop below reads match.
        run = std::make_unique<app::MatchRun>(level, "en_EN", 3, [&](int l) {
            match = ui::Screen::create<DrawnMatch>(l);
            return match;
        });
        // At profile level 1 a level score counts as a defeat, with no offer.
        user().setLevel(level);
        // The pre-match screen is left anew on each turn until the match can be paused, which
        // marks the handover. The 1500 frames are a bound, so a match that gets stuck fails at the
        // ASSERT below instead of hanging.
        for (int i = 0; i < 1500 && !match->canPause(); ++i) {
            testsupport::leavePreMatch(match->startScreen());
            frames(1);
        }
        frames(testsupport::PRE_MATCH_FADE_FRAMES);
        ASSERT_TRUE(match->canPause());
    }
    model::UserSession& user() { return *model::Cache::instance().user(); }
    // Reaches an exact balance through the difference: from 40, a target of 9 adds -31.
    void setCash(int pp) { user().incrementPp(pp - user().pp()); }
    // The clock runs out on 1-1 and the offer comes after the Draw announcement.
    void drawAt(uint32_t ms) {
        // ms has to lie past the current end: 120001 is one millisecond beyond the 120000 of
        // normal time.
        match->runOut(ms);
        ASSERT_TRUE(match->pendingWhistle()) << "the timeout was heard";
        match->blow();
        // The popup pointer can still be null while the Draw announcement runs, so it is tested
        // before onRoot.
        for (int i = 0; i < 400 && !(match->thirdHalfPopup() && match->thirdHalfPopup()->onRoot()); ++i)
            frames(1);
        ASSERT_NE(match->thirdHalfPopup(), nullptr);
        ASSERT_TRUE(match->thirdHalfPopup()->onRoot());
    }
    // Touches the centre of the target, with the same id for press and release so they form one
    // touch. The bounds are read once, before the first frame, so a target that is still moving
    // can be missed; slideIn comes first for dialogs.
    void tap(platform::DisplayObject& target) {
        auto b = target.getBounds(nullptr);
        auto& f = platform::DisplayFramework::instance();
        f.injectTouch(5, platform::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
        f.injectTouch(5, platform::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
    }
    void slideIn() { frames(60); }

    std::unique_ptr<app::MatchRun> run;
    DrawnMatch* match = nullptr;
};

}  // namespace

TEST_F(ThirdHalfTest, TooLittleCashBuysNothingAndEndGameShowsTheResultsLater) {
    start();
    // One short of the price, which is 10: the other test goes from 25 to 15 to 5.
    setCash(9);
    drawAt(120001);
    tap(*match->thirdHalfPopup()->playOnButton());
    ASSERT_NE(match->priceDialog(), nullptr);
    ASSERT_TRUE(match->priceDialog()->onRoot());
    slideIn();
    ASSERT_EQ(match->priceDialog()->buttons().size(), 1u) << "the price";
    tap(*match->priceDialog()->buttons().front());
    EXPECT_EQ(user().pp(), 9);
    EXPECT_TRUE(match->priceDialog()->onRoot()) << "the dialog stays";
    EXPECT_EQ(match->thirdHalfMessage(), nullptr);
    EXPECT_EQ(match->session()->gameTimeout(), 120000);

    // The way out for a player short of cash: the dialog's close button, clear of the wallet box.
    ASSERT_NE(match->priceDialog()->backButton(), nullptr);
    const platform::Rectangle close = match->priceDialog()->backButton()->getBounds(nullptr);
    // Counted so that the overlap check cannot pass merely because no box was found.
    int wallets = 0;
    for (const auto& child : match->priceDialog()->children())
        if (auto* box = dynamic_cast<ui::BaseUserInfoPanel*>(child.get())) {
            ++wallets;
            EXPECT_TRUE(box->getBounds(nullptr).intersection(close).isEmpty())
                << "the box hides no part of it";
        }
    EXPECT_EQ(wallets, 1) << "the coins-and-cash box shows the cash before paying";
    tap(*match->priceDialog()->backButton());
    frames(2);
    EXPECT_FALSE(match->priceDialog()->onRoot()) << "the close button takes the tap";
    EXPECT_TRUE(match->thirdHalfPopup()->onRoot()) << "closing the dialog goes back to the offer";
    tap(*match->thirdHalfPopup()->endGameButton());
    EXPECT_FALSE(match->thirdHalfPopup()->onRoot());
    // The two waits bracket the delay: no results 50 frames after the tap, results by 70.
    frames(50);
    EXPECT_EQ(match->endScreen(), nullptr) << "the results wait a second";
    frames(20);
    EXPECT_NE(match->endScreen(), nullptr);
    EXPECT_EQ(user().pp(), 9);
}

TEST_F(ThirdHalfTest, ABoughtThirdHalfRunsNinetySecondsMoreWithoutAHalfTime) {
    start();
    // Enough for two third halves at 10 apiece, with 5 left over for the refusal at the end.
    setCash(25);
    drawAt(120001);
    // Copied before the purchase, to show later that neither paying nor the OK moves the clock.
    const uint32_t timer = match->session()->timer;
    testsupport::RecordedEvents events;
    match->playOnClicked();
    ASSERT_TRUE(match->buyThirdHalf());
    EXPECT_EQ(user().pp(), 15);
    EXPECT_TRUE(events.carriesContext("third_half_bought")) << "the player's context goes with it";
    EXPECT_FALSE(match->thirdHalfPopup()->onRoot());
    ASSERT_NE(match->thirdHalfMessage(), nullptr);
    EXPECT_TRUE(match->thirdHalfMessage()->onRoot());
    EXPECT_EQ(match->session()->gameTimeout(), 120000) << "play waits for the OK";
    slideIn();
    ASSERT_FALSE(match->thirdHalfMessage()->buttons().empty());
    tap(*match->thirdHalfMessage()->buttons().front());

    model::GameSession& s = *match->session();
    // 120000 plus the ninety seconds bought. The end moves on the OK, not on the payment.
    EXPECT_EQ(s.gameTimeout(), 210000);
    EXPECT_EQ(s.timer, timer) << "the clock runs on from the old end";
    EXPECT_EQ(s.scores()[0], 1u);
    EXPECT_EQ(s.scores()[1], 1u);
    EXPECT_FALSE(s.isInExtraTime());
    EXPECT_FALSE(s.timeoutSent());
    EXPECT_FALSE(match->pendingWhistle());
    EXPECT_EQ(std::string(match->downTeam()->behavior().current().type()), gameplay::IPhaseMachine::FAIL)
        << "fresh phase machines for the kick-off";
    EXPECT_EQ(std::string(match->upTeam()->behavior().current().type()), gameplay::IPhaseMachine::GOAL);

    int halves = 0;
    s.addEventListener(model::GameSession::HALF_TIME_EVENT, [&](platform::Event&) { ++halves; });
    // The middle of the extra period, 120000 + 45000, where a half time would fall if this period
    // were split like the normal one.
    match->runOut(165000);
    EXPECT_EQ(halves, 0) << "no half time in the extra period";
    EXPECT_FALSE(match->pendingWhistle());
    match->runOut(210001);
    EXPECT_TRUE(match->pendingWhistle()) << "the new end is heard";

    // Level again: the offer comes back, and another third half can be bought.
    match->blow();
    for (int i = 0; i < 400 && !match->thirdHalfPopup()->onRoot(); ++i) frames(1);
    ASSERT_TRUE(match->thirdHalfPopup()->onRoot());
    match->playOnClicked();
    ASSERT_TRUE(match->buyThirdHalf());
    // Called directly in place of the OK tap; the end moves by another 90000, from 210000 to
    // 300000.
    match->startThirdHalf();
    EXPECT_EQ(user().pp(), 5);
    EXPECT_EQ(match->session()->gameTimeout(), 300000);
    EXPECT_FALSE(match->buyThirdHalf()) << "5 cash buys no third one";
}
