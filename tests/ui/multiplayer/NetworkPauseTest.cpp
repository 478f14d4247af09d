// A host's match when the peer falls silent, and the developers' ping line: the pause menu without
// buttons over the stopped match, and the "debug_multi" clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/MatchRun.h"
#include "controller/AmbientManager/Ambient.h"
#include "controller/cheats/CheatController.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "network/RemoteSession.h"
#include "network/Session.h"
#include "network/support/MemoryLink.h"
#include "support/RecordedEvents.h"
#include "support/ScreenRunApp.h"
#include "ui/Button.h"
#include "ui/PauseScreen.h"
#include "ui/gamescreen/NetworkStartScreen.h"
#include "ui/multiplayer/HostGameScreen.h"
#include "ui/multiplayer/MainMenuRoute.h"
#include "ui/multiplayer/NetworkDebugClock.h"
#include "view/AssetsManager.h"

namespace {

constexpr uint32_t HOST_ID = 700, CLIENT_ID = 300;

// Runs a real host screen against a client session in the same process, the two joined by an
// in-memory link. The tests step frames themselves and raise the session's pause and resume events
// by hand, so none waits for a real silence.
class NetworkPauseTest : public testsupport::ScreenRunApp {
  protected:
    void SetUp() override {
        ScreenRunApp::SetUp();
        // Static settings outlive the fixture, so resetAfter puts this one back to 0.
        ui::NetworkGameScreen::setMatchLengthMs(20000);
        ui::MainMenuRoute::resetCount();
    }
    void release() override {
        // The match and the peer each hold a pointer into the link, so both go before it.
        run.reset();
        peer.reset();
        link.reset();
        events.reset();
    }
    void resetAfter() override {
        model::GameSession::resetForTests();
        controller::Ambient::reset();
        controller::CheatController::resetForTests();
        ui::NetworkGameScreen::setMatchLengthMs(0);
        ui::NetworkGameScreen::setPacingPeriod(0);
    }
    // The host's match against a client session that only answers, its own side on auto.
    ui::HostGameScreen* startHost() {
        // The ids mirror the host's below: each end is given its own id first, then the other's.
        auto client = std::make_unique<network::RemoteSession>(CLIENT_ID, HOST_ID, &link->client());
        client->init();
        peer = std::move(client);
        events = std::make_unique<testsupport::RecordedEvents>();
        ui::HostGameScreen* screen = nullptr;
        // The factory writes the screen through a reference to a local, so it has to run while
        // MatchRun is being constructed. If it does not, the result is null, which the tests
        // assert against.
        run = std::make_unique<app::MatchRun>(1, "en_EN", 3, [&](int) {
            model::Cache::instance().user()->setLevel(3);
            auto team = model::UserTeamData::buildInitialTeam();
            team->setId("visitors");
            screen = ui::Screen::create<ui::HostGameScreen>(HOST_ID, CLIENT_ID, std::move(team), 4242,
                                                            &link->host());
            screen->setOwnAuto(true);
            return screen;
        });
        return screen;
    }
    // Clicks play once the line-up is there, then waits until the screen stops suspending its
    // network. A step that does not come in time gives false, so the caller has to assert the
    // result.
    bool play(ui::HostGameScreen* host) {
        if (!until([&] { return host->lineUp() != nullptr; }, 3000)) return false;
        auto* lineUp = dynamic_cast<ui::NetworkStartScreen*>(host->lineUp());
        if (!lineUp || !lineUp->playButton()) return false;
        lineUp->playButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
        return until([&] { return !host->suspendNetwork(); }, 3000);
    }

    // Declared first and so destroyed last, after the sessions that point into it.
    std::unique_ptr<testsupport::MemoryLink> link = std::make_unique<testsupport::MemoryLink>();
    std::unique_ptr<network::Session> peer;
    std::unique_ptr<app::MatchRun> run;
    std::unique_ptr<testsupport::RecordedEvents> events;
};

TEST_F(NetworkPauseTest, ASilentPeerStopsTheMatchUnderTheBlinkingWaitingMenu) {
    ui::HostGameScreen* host = startHost();
    ASSERT_TRUE(host);
    ASSERT_TRUE(play(host));
    EXPECT_TRUE(events->carriesContext("start_multi_game")) << "the player's context goes with it";
    EXPECT_EQ(host->debugClock(), nullptr) << "the developers' line needs its switch";
    frames(60);

    host->netSession().dispatchEventWith(network::Session::PAUSE_EVENT);
    // No frame runs in between: the menu has to exist as soon as the dispatch returns.
    auto* menu = dynamic_cast<ui::PauseScreen*>(host->waitingMenu());
    ASSERT_NE(menu, nullptr) << "the match's own pause menu";
    EXPECT_EQ(menu->title().value_or(""), "waiting for opponent...");
    EXPECT_EQ(menu->resumeButton(), nullptr);
    EXPECT_EQ(menu->optionsButton(), nullptr);
    EXPECT_EQ(menu->quitButton(), nullptr);
    EXPECT_EQ(menu->restartButton(), nullptr);
    EXPECT_TRUE(host->gameState() & ui::GameScreen::PAUSED);
    const uint32_t clock = host->session()->timer;
    // Keeps the lowest alpha of 60 frames, since a single frame could catch the title at full
    // strength. Without a title field it stays at 1 and the check below fails.
    double faintest = 1;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        if (menu->titleField()) faintest = std::min(faintest, menu->titleField()->alpha());
    }
    EXPECT_LT(faintest, 0.5) << "the title blinks";
    EXPECT_EQ(host->session()->timer, clock) << "the match clock stands";

    host->netSession().dispatchEventWith(network::Session::RESUME_EVENT);
    frames(30);
    EXPECT_EQ(host->waitingMenu(), nullptr);
    EXPECT_FALSE(host->waitingForPeer());
    // Equality, where the paused check tested one bit: no other state flag may remain after the
    // resume.
    EXPECT_EQ(host->gameState(), ui::GameScreen::PLAYING);
    frames(90);
    EXPECT_GT(host->session()->timer, clock) << "and runs again";
}

TEST_F(NetworkPauseTest, TheDebugSwitchWritesThePingAndTheClockOverTheMatch) {
    // The ping is written as it is and the clock in whole seconds, rounded down: 17999 ms gives
    // 17.
    EXPECT_EQ(ui::NetworkDebugClock::text(42, 17999), "42 17");
    // Set before the match is built; the test above, without it, gets no debug line.
    controller::CheatController::instance().setSwitchForTests(controller::CheatController::DEBUG_MULTI, true);
    ui::HostGameScreen* host = startHost();
    ASSERT_TRUE(host);
    ASSERT_TRUE(play(host));
    frames(70);
    ui::NetworkDebugClock* line = host->debugClock();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->shown(), nullptr);
    // The expected text is built from the ping and clock as they stand now, so it matches while
    // both still read as when the line was last written.
    EXPECT_EQ(line->shownText(),
              ui::NetworkDebugClock::text(host->netSession().ping, host->netSession().clock()));
    // X and Y are in unscaled units, so the expected position takes the assets' scale.
    const double s = view::AssetsManager::scale;
    EXPECT_DOUBLE_EQ(line->shown()->x(), ui::NetworkDebugClock::X * s);
    EXPECT_DOUBLE_EQ(line->shown()->y(), ui::NetworkDebugClock::Y * s);
    EXPECT_EQ(line->shown()->parent(), host);
}

}  // namespace
