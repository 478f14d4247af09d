// The host's and the client's match screens over the in-memory link, each against a scripted peer
// session, through a whole (shortened) match: handshake, line-up, intro, kick-offs, goals, half
// time, full time, results and the way back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/MatchRun.h"
#include "controller/ActionLogger.h"
#include "controller/AmbientManager/Ambient.h"
#include "gameplay/Ball.h"
#include "gameplay/Ground.h"
#include "gameplay/Team.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "network/HostSession.h"
#include "network/HostTeam.h"
#include "network/RemoteSession.h"
#include "network/RemoteTeam.h"
#include "network/States.h"
#include "network/support/MemoryLink.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenRunApp.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/PauseScreen.h"
#include "ui/gamescreen/EndScreen.h"
#include "ui/gamescreen/NetworkStartScreen.h"
#include "ui/main/MenuNavigation.h"
#include "ui/multiplayer/ClientGameScreen.h"
#include "ui/multiplayer/HostGameScreen.h"
#include "ui/multiplayer/MainMenuRoute.h"
#include "ui/popups/GenericPopup.h"

namespace {

constexpr uint32_t HOST_ID = 700, CLIENT_ID = 300;
constexpr int32_t SEED = 4242;
constexpr int MATCH_MS = 20000;
constexpr int FRAME_LIMIT = 20000;

class NetworkMatchScreenTest : public testsupport::ScreenRunApp {
  protected:
    void SetUp() override {
        ScreenRunApp::SetUp();
        ui::NetworkGameScreen::setMatchLengthMs(MATCH_MS);
        ui::MainMenuRoute::resetCount();
        controller::ActionLogger::resetInstance();
        controller::ActionLogger::build(std::make_unique<testsupport::RecordedAnalytics>(&analytics));
    }
    void release() override {
        run.reset();
        peer.reset();
        link.reset();
    }
    void resetAfter() override {
        model::GameSession::resetForTests();
        controller::Ambient::reset();
        ui::NetworkGameScreen::setMatchLengthMs(0);
        ui::NetworkGameScreen::setPacingPeriod(0);
        controller::ActionLogger::resetInstance();
    }
    // The parameters of every analytics event of that name, in order.
    std::vector<nlohmann::json> logged(const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (const auto& [event, params] : analytics)
            if (event == name) out.push_back(params);
        return out;
    }
    std::unique_ptr<model::UserTeamData> peerTeam() {
        auto team = model::UserTeamData::buildInitialTeam();
        team->setId("visitors");
        return team;
    }
    template <class F>
    bool until(F done, int limit = FRAME_LIMIT) {
        return ScreenRunApp::until(done, limit);
    }
    // The states the end sent on its reliable channel, in order.
    static std::vector<uint32_t> reliableStates(const testsupport::MemoryLink::End& end) {
        std::vector<uint32_t> out;
        for (const auto& m : end.sent)
            if (m.reliable && m.bytes.size() >= 4) out.push_back(testsupport::wordAt(m.bytes, 0));
        return out;
    }
    static int count(const std::vector<uint32_t>& v, uint32_t x) {
        return static_cast<int>(std::count(v.begin(), v.end(), x));
    }
    // Multiplayer opens at level 3: the line-up has its buttons, the results their navigation.
    static void multiplayerLevel() { model::Cache::instance().user()->setLevel(3); }
    static void click(ui::Button* button) {
        ASSERT_NE(button, nullptr);
        button->dispatchEventWith(ui::Button::EVENT_CLICK);
    }
    // The line-up both devices show: the host's team on the left, the players and formation pages.
    static void expectNetworkLineUp(ui::NetworkGameScreen& screen) {
        auto* lineUp = dynamic_cast<ui::NetworkStartScreen*>(screen.lineUp());
        ASSERT_NE(lineUp, nullptr) << "the network line-up is shown once the session is ready";
        EXPECT_TRUE(lineUp->onRoot());
        ASSERT_NE(lineUp->dataScroller(), nullptr);
        EXPECT_EQ(lineUp->dataScroller()->pagesCount(), 2) << "no objectives page in a network match";
        EXPECT_NE(lineUp->playButton(), nullptr);
        EXPECT_NE(lineUp->myTeamButton(), nullptr);
    }
    // The results of a network match: continue only, the score the session ended on.
    ui::EndScreen* expectNetworkResults(ui::NetworkGameScreen& screen) {
        auto* results = dynamic_cast<ui::EndScreen*>(screen.endScreen());
        EXPECT_NE(results, nullptr) << "the results show over the match";
        if (!results) return nullptr;
        EXPECT_TRUE(until([&] { return results->navigationShowed(); }, 1200));
        EXPECT_NE(results->continueButton(), nullptr);
        EXPECT_EQ(results->retryButton(), nullptr);
        EXPECT_EQ(results->myTeamButton(), nullptr);
        EXPECT_EQ(results->backButton(), nullptr);
        return results;
    }

    // The host's match screen, its own side on auto, against the scripted client session `peer`.
    ui::HostGameScreen* startHostMatch() {
        return openMatch<ui::HostGameScreen>(HOST_ID, CLIENT_ID, link->host());
    }
    // A role's match screen on its end of the link, its own side on auto.
    template <class S>
    S* openMatch(uint32_t id, uint32_t peerId, testsupport::MemoryLink::End& end) {
        S* screen = nullptr;
        run = std::make_unique<app::MatchRun>(1, "en_EN", 3, [&](int) {
            multiplayerLevel();
            screen = ui::Screen::create<S>(id, peerId, peerTeam(), SEED, &end);
            screen->setOwnAuto(true);
            return screen;
        });
        return screen;
    }
    // A scripted client session for a host's match: it kicks off where its side must, after conceding
    // (its replay passed) and after half time, a few seconds later. tick() once a frame.
    struct ScriptedClient {
        network::RemoteSession* session = nullptr;
        int kickOffDue = -1;
        void tick() {
            if (kickOffDue <= 0 || --kickOffDue != 0) return;
            if (session->currentState() == network::States::HOME_GOAL_SCORED_STATE) session->replayPassed();
            session->kickedOff();
        }
    };
    ScriptedClient& scriptClient() {
        link->host().script.delayMs = link->client().script.delayMs = 30;
        auto session = std::make_unique<network::RemoteSession>(CLIENT_ID, HOST_ID, &link->client());
        scripted.session = session.get();
        session->addEventListener(network::Session::HOME_GOAL_SCORED_EVENT,
                                  [this](platform::Event&) { scripted.kickOffDue = 300; });
        session->addEventListener(network::Session::HALF_TIME_EVENT,
                                  [this](platform::Event&) { scripted.kickOffDue = 400; });
        session->init();
        peer = std::move(session);
        return scripted;
    }

    // A client's match screen against a scripted host session, which pings every ten frames as the
    // host's sender does.
    void startClientMatch() {
        link->host().script.delayMs = link->client().script.delayMs = 30;
        auto hostSession = std::make_unique<network::HostSession>(HOST_ID, CLIENT_ID, &link->host());
        scriptedHost = hostSession.get();
        scriptedHost->addEventListener(network::Session::READY_STATE,
                                       [this](platform::Event&) { hostHeardReady = true; });
        scriptedHost->init();
        peer = std::move(hostSession);
        clientScreen = openMatch<ui::ClientGameScreen>(CLIENT_ID, HOST_ID, link->client());
    }
    // The client's line-up up, then the scripted host passes its intro: play is about to start.
    bool passHostIntro() {
        if (!hostStepUntil([&] { return hostHeardReady && clientScreen->lineUp() != nullptr; }, 3000))
            return false;
        scriptedHost->passIntro();
        return hostStepUntil([&] { return clientScreen->lineUp() == nullptr; }, 300);
    }
    void hostStep(int n) {
        for (int i = 0; i < n; ++i) {
            if (++_pingFrame % 10 == 0 && scriptedHost->initialized()) scriptedHost->sendPing();
            frames(1);
        }
    }
    template <class F>
    bool hostStepUntil(F done, int limit = FRAME_LIMIT) {
        for (int i = 0; i < limit && !done(); ++i) hostStep(1);
        return done();
    }

    std::unique_ptr<testsupport::MemoryLink> link = std::make_unique<testsupport::MemoryLink>();
    std::unique_ptr<network::Session> peer;
    std::unique_ptr<app::MatchRun> run;
    network::HostSession* scriptedHost = nullptr;
    ui::ClientGameScreen* clientScreen = nullptr;
    bool hostHeardReady = false;
    ScriptedClient scripted;
    testsupport::RecordedAnalytics::Events analytics;

  private:
    int _pingFrame = 0;
};

TEST_F(NetworkMatchScreenTest, TheHostDecidesAWholeMatchAndTellsTheClient) {
    ScriptedClient& scriptedClient = scriptClient();
    network::Session* clientSession = scriptedClient.session;
    int homeGoals = 0, visitorGoals = 0, halfTimes = 0, ends = 0, intros = 0;
    clientSession->addEventListener(network::Session::HOME_GOAL_SCORED_EVENT,
                                    [&](platform::Event&) { ++homeGoals; });
    clientSession->addEventListener(network::Session::VISITOR_GOAL_SCORED_EVENT,
                                    [&](platform::Event&) { ++visitorGoals; });
    clientSession->addEventListener(network::Session::HALF_TIME_EVENT,
                                    [&](platform::Event&) { ++halfTimes; });
    clientSession->addEventListener(network::Session::END_OF_TIME_EVENT, [&](platform::Event&) { ++ends; });
    clientSession->addEventListener(network::Session::INTRO_PASSED_EVENT,
                                    [&](platform::Event&) { ++intros; });

    ui::HostGameScreen* host = startHostMatch();
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->suspendNetwork()) << "the network rests until the first kick-off";
    ASSERT_TRUE(until([&] { return host->downTeam() != nullptr; }, 3000)) << "the handshake reaches ready";
    EXPECT_NE(dynamic_cast<network::HostTeam*>(host->downTeam()), nullptr)
        << "the host's side is at the bottom";
    EXPECT_NE(dynamic_cast<network::RemoteTeam*>(host->upTeam()), nullptr);
    EXPECT_EQ(host->scoreUser1Name(), "ME");
    EXPECT_EQ(host->scoreUser2Name(), "OPP");

    expectNetworkLineUp(*host);
    // The line-up waits for the host's user: nothing starts on either device meanwhile.
    frames(300);
    EXPECT_TRUE(host->suspendNetwork());
    EXPECT_EQ(intros, 0);
    EXPECT_EQ(count(reliableStates(link->host()), network::States::INTRO_PASSED_STATE), 0);
    click(host->lineUp()->playButton());
    EXPECT_EQ(host->lineUp(), nullptr) << "play hides the line-up";
    ASSERT_TRUE(until([&] { return !host->suspendNetwork(); })) << "the host's side kicks off";
    EXPECT_EQ(intros, 1);
    ASSERT_TRUE(until([&] {
        scriptedClient.tick();
        return host->matchOver();
    })) << "the match reaches its results; clock "
        << host->session()->timer << " state " << host->gameState() << " waiting " << host->waitingForPeer()
        << " paused " << host->netSession().paused();

    auto sent = reliableStates(link->host());
    EXPECT_EQ(count(sent, network::States::INTRO_PASSED_STATE), 1);
    EXPECT_EQ(count(sent, network::States::HALF_TIME_STATE), 1) << "half time is sent exactly once";
    EXPECT_EQ(count(sent, network::States::END_OF_TIME_STATE), 1);
    EXPECT_GE(count(sent, network::States::KICKED_OFF_STATE), 1) << "the host's side kicks the match off";
    EXPECT_EQ(halfTimes, 1);
    EXPECT_EQ(ends, 1);
    const auto& score = host->session()->scores();
    EXPECT_EQ(static_cast<uint32_t>(homeGoals), score[0]) << "each host goal reaches the client once";
    EXPECT_EQ(static_cast<uint32_t>(visitorGoals), score[1]);
    EXPECT_EQ(host->goals().size(), score[0] + score[1]);
    EXPECT_TRUE(host->halfTimeDispatched());
    // The match is reported with the home goals first, the result as the host's side saw it, and
    // the visitors' (the client's) team.
    EXPECT_EQ(logged("start_multi_game").size(), 1u);
    auto reports = logged("end_multi_game");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["score"], std::to_string(score[0]) + "-" + std::to_string(score[1]));
    EXPECT_EQ(reports[0]["result"], score[0] == score[1] ? 0 : score[0] > score[1] ? 1 : -1);
    EXPECT_EQ(reports[0]["visitor_team_name"], peerTeam()->name());

    // After full time the host sends nothing more: its frames have stopped.
    size_t unreliable = link->host().sent.size();
    frames(200);
    EXPECT_EQ(link->host().sent.size(), unreliable);
    EXPECT_FALSE(clientSession->paused()) << "the end cleared the client's pause";

    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 0);
    ui::EndScreen* results = expectNetworkResults(*host);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 0) << "the results wait for the user";
    click(results->continueButton());
    frames(30);
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 1) << "continue shows the main menu once";
    EXPECT_FALSE(link->host().hasEventListener(network::INetwork::RECEIVED_MSG))
        << "and stops hearing the match's network";
    EXPECT_LT(ui::NetworkGameScreen::pacingPeriod(), 0);
}

TEST_F(NetworkMatchScreenTest, TheClientFollowsTheHostsGoalsHalfTimeAndEnd) {
    startClientMatch();
    network::HostSession* h = scriptedHost;
    ui::ClientGameScreen* client = clientScreen;
    const bool& ready = hostHeardReady;
    ASSERT_TRUE(client);
    auto step = [&](int n) { hostStep(n); };
    auto stepUntil = [&](auto done, int limit = FRAME_LIMIT) { return hostStepUntil(done, limit); };
    ASSERT_TRUE(stepUntil([&] { return ready; }, 3000)) << "the client's ready reaches the host";
    ASSERT_TRUE(stepUntil([&] { return client->downTeam() != nullptr; }, 600));
    EXPECT_NE(dynamic_cast<network::RemoteTeam*>(client->downTeam()), nullptr)
        << "the host's side is at the bottom";
    EXPECT_NE(dynamic_cast<network::HostTeam*>(client->upTeam()), nullptr);
    EXPECT_EQ(client->scoreUser1Name(), "OPP");
    EXPECT_EQ(client->scoreUser2Name(), "ME");
    EXPECT_EQ(client->playerSide(), 1u);
    expectNetworkLineUp(*client);
    step(200);
    EXPECT_NE(client->lineUp(), nullptr) << "the client's line-up waits for the host";

    h->passIntro();
    ASSERT_TRUE(stepUntil([&] { return client->lineUp() == nullptr; }, 300))
        << "the host's play hides the client's line-up";
    h->kickedOff();
    ASSERT_TRUE(stepUntil([&] { return !client->suspendNetwork(); })) << "the host's kick-off starts play";
    step(300);
    const auto& score = client->session()->scores();
    EXPECT_EQ(score[0] + score[1], 0u) << "a goal on the client's own pitch counts nothing";

    // The host scores: its goal state rides on every unreliable header.
    h->goalScored(0);
    ASSERT_TRUE(stepUntil([&] { return score[0] == 1; }, 600));
    EXPECT_TRUE(client->suspendNetwork());
    ASSERT_TRUE(stepUntil([&] {
        return count(reliableStates(link->client()), network::States::REPLAY_PASSED) == 1;
    })) << "the conceding client ends its replay and says so";
    h->gameReady();
    ASSERT_TRUE(stepUntil([&] { return !client->suspendNetwork(); })) << "the client's side kicks off";
    EXPECT_GE(count(reliableStates(link->client()), network::States::KICKED_OFF_STATE), 1);
    step(200);
    EXPECT_EQ(score[0], 1u) << "once per goal";

    h->halfTime();
    ASSERT_TRUE(stepUntil([&] { return client->suspendNetwork(); }, 600)) << "half time rests the network";
    EXPECT_EQ(client->session()->timer, static_cast<uint32_t>(MATCH_MS / 2));
    h->halfTime();
    step(100);
    h->kickedOff();
    ASSERT_TRUE(stepUntil([&] { return !client->suspendNetwork(); })) << "the second half starts";

    EXPECT_FALSE(client->matchOver()) << "the client's own clock never ends the match";
    step(MATCH_MS * 60 / 1000);
    EXPECT_FALSE(client->matchOver());
    h->endOfTime();
    ASSERT_TRUE(stepUntil([&] { return client->matchOver(); })) << "the host's end ends the match";
    EXPECT_EQ(score[0], 1u);
    EXPECT_EQ(score[1], 0u);
    EXPECT_EQ(client->goals(), std::vector<unsigned>{0});
    // The client lost one to nothing: the home goals first, a defeat, the visitors its own team.
    auto reports = logged("end_multi_game");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["score"], "1-0");
    EXPECT_EQ(reports[0]["result"], -1);
    EXPECT_EQ(reports[0]["visitor_team_name"], model::Cache::instance().user()->team()->name());

    // The host's pings have stopped with its frames: the results come all the same.
    ui::EndScreen* results = expectNetworkResults(*client);
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(client->waitingForPeer());
    click(results->continueButton());
    frames(30);
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 1) << "continue shows the main menu once";
}

// After the half-time whistle the players walk off while the ball may still roll: a ball in the net
// then counts nothing on the host, which tells the client nothing of it (the host counted it in its
// goal list and sent it, and the two devices ended the match disagreeing on the goals).
TEST_F(NetworkMatchScreenTest, ABallInTheNetAfterTheHalfTimeWhistleIsNoGoal) {
    ScriptedClient& client = scriptClient();
    int goalsHeard = 0;
    for (const char* goal :
         {network::Session::HOME_GOAL_SCORED_EVENT, network::Session::VISITOR_GOAL_SCORED_EVENT})
        client.session->addEventListener(goal, [&](platform::Event&) { ++goalsHeard; });
    ui::HostGameScreen* host = startHostMatch();
    ASSERT_TRUE(host);
    ASSERT_TRUE(until([&] { return host->lineUp() != nullptr; }, 3000));
    click(host->lineUp()->playButton());
    ASSERT_TRUE(until([&] {
        client.tick();
        return host->halfTimeDispatched();
    })) << "the host reaches half time";
    const auto goals = host->goals();
    const auto score = host->session()->scores();
    frames(30);
    ASSERT_EQ(goalsHeard, static_cast<int>(goals.size()));
    ASSERT_EQ(host->period(), ui::GameScreen::PERIOD_OUT) << "the players are walking off";

    host->ground()->dispatchEventWith(gameplay::Ground::GOAL_SCORED_EVENT, host->upTeam()->goalBox());
    frames(60);
    EXPECT_EQ(host->goals(), goals);
    EXPECT_EQ(host->session()->scores(), score);
    EXPECT_EQ(host->netSession().currentState(), network::States::HALF_TIME_STATE)
        << "no goal state rides on the host's headers";
    EXPECT_EQ(goalsHeard, static_cast<int>(goals.size())) << "the client hears of no goal";
}

// The host's kick-off reaches the client first on a snapshot header, and its reliable message only
// after the goal that followed: that late message is not a second kick-off in the middle of the
// goal, and the client still kicks off once its replay has passed (two busy devices hung there).
TEST_F(NetworkMatchScreenTest, AKickOffHeardLateAfterTheGoalThatFollowedIsNotASecondKickOff) {
    startClientMatch();
    network::HostSession* h = scriptedHost;
    ui::ClientGameScreen* client = clientScreen;
    ASSERT_TRUE(client);
    auto stepUntil = [&](auto done, int limit) { return hostStepUntil(done, limit); };
    ASSERT_TRUE(passHostIntro());

    link->host().closed = true;  // the reliable kick-off is held back
    h->kickedOff();
    link->host().closed = false;
    const auto kickOff = link->host().sent.back();
    ASSERT_TRUE(kickOff.reliable);
    ASSERT_TRUE(stepUntil([&] { return !client->suspendNetwork(); }, 600)) << "the header's kick-off plays";
    stepUntil([] { return false; }, 100);
    h->goalScored(0);
    ASSERT_TRUE(stepUntil([&] { return client->session()->scores()[0] == 1; }, 600));
    ASSERT_TRUE(client->suspendNetwork());
    link->client().inject(testsupport::bytesMessage(kickOff.bytes), true);
    stepUntil([] { return false; }, 10);
    EXPECT_TRUE(client->suspendNetwork()) << "the late kick-off did not restart play during the goal";

    h->gameReady();
    ASSERT_TRUE(
        stepUntil([&] { return count(reliableStates(link->client()), network::States::REPLAY_PASSED) == 1; },
                  FRAME_LIMIT))
        << "the conceding client ends its replay";
    EXPECT_TRUE(stepUntil([&] { return !client->suspendNetwork(); }, 1200)) << "and kicks off";
    EXPECT_EQ(count(reliableStates(link->client()), network::States::KICKED_OFF_STATE), 1);
    EXPECT_EQ(client->goals(), std::vector<unsigned>{0});
}

// The client's own clock runs on through the host's injury time, so it can pass full time while the
// host still plays. The host scores twice more: after each replay the ball is back on the centre spot
// and the client kicks off (its clock's injury time left the ball where the goal had put it, and a
// kick-off from the net may never end while the host waits for it).
TEST_F(NetworkMatchScreenTest, TheClientsOwnClockPastFullTimeStillSetsUpEachKickOff) {
    startClientMatch();
    network::HostSession* h = scriptedHost;
    ui::ClientGameScreen* client = clientScreen;
    ASSERT_TRUE(client);
    auto stepUntil = [&](auto done, int limit) { return hostStepUntil(done, limit); };
    ASSERT_TRUE(passHostIntro());
    h->kickedOff();
    ASSERT_TRUE(stepUntil([&] { return !client->suspendNetwork(); }, 600));
    client->session()->fakeStartTs(model::GameSession::now() - MATCH_MS);
    const auto& score = client->session()->scores();
    for (uint32_t goal = 1; goal <= 2; ++goal) {
        SCOPED_TRACE(goal);
        ASSERT_TRUE(stepUntil([&] { return h->currentState() == network::States::KICKED_OFF_STATE; }, 600))
            << "the kick-off reached the host";
        h->goalScored(0);
        ASSERT_TRUE(stepUntil([&] { return score[0] == goal; }, 600));
        ASSERT_TRUE(stepUntil(
            [&] {
                return count(reliableStates(link->client()), network::States::REPLAY_PASSED) == int(goal);
            },
            FRAME_LIMIT));
        const gameplay::Ground& pitch = *client->ground();
        const math::Vector2D& ball = client->ball()->position();
        EXPECT_NEAR(ball.x, pitch.fieldWidth / 2, 1) << "the ball is back on the centre spot";
        EXPECT_NEAR(ball.y, pitch.fieldHeight / 2, 1);
        h->gameReady();
        EXPECT_TRUE(stepUntil([&] { return !client->suspendNetwork(); }, 1200)) << "the client kicks off";
        EXPECT_EQ(count(reliableStates(link->client()), network::States::KICKED_OFF_STATE), int(goal));
    }
    EXPECT_GE(client->session()->timer, static_cast<uint32_t>(MATCH_MS));
    EXPECT_FALSE(client->matchOver()) << "only the host's end ends the match";
    h->endOfTime();
    EXPECT_TRUE(stepUntil([&] { return client->matchOver(); }, FRAME_LIMIT));
}

// The user's own pause on one device stops nothing: the match runs on under a menu of resume,
// options and quit (no title, no restart), and quit leaves for the main menu.
TEST_F(NetworkMatchScreenTest, TheUsersPauseMenuLetsTheMatchRunOnAndQuitLeaves) {
    auto client = std::make_unique<network::RemoteSession>(CLIENT_ID, HOST_ID, &link->client());
    client->init();
    peer = std::move(client);
    ui::HostGameScreen* host = startHostMatch();
    ASSERT_TRUE(host);
    ASSERT_TRUE(until([&] { return host->lineUp() != nullptr; }, 3000));
    click(host->lineUp()->playButton());
    ASSERT_TRUE(until([&] { return !host->suspendNetwork(); }, 3000));
    frames(60);

    const unsigned state = host->gameState();
    auto* menu = dynamic_cast<ui::PauseScreen*>(host->displayPauseMenu());
    ASSERT_NE(menu, nullptr) << "the user's pause shows a menu";
    EXPECT_NE(menu->resumeButton(), nullptr);
    EXPECT_NE(menu->optionsButton(), nullptr);
    EXPECT_NE(menu->quitButton(), nullptr);
    EXPECT_EQ(menu->restartButton(), nullptr);
    EXPECT_FALSE(menu->title().has_value());
    EXPECT_EQ(host->displayPauseMenu(), nullptr) << "one menu at a time";
    const uint32_t clock = host->session()->timer;
    frames(120);
    EXPECT_EQ(host->gameState(), state) << "the match runs on under the menu";
    EXPECT_GT(host->session()->timer, clock);

    click(menu->resumeButton());
    frames(30);
    EXPECT_EQ(host->gameState(), state);
    menu = dynamic_cast<ui::PauseScreen*>(host->displayPauseMenu());
    ASSERT_NE(menu, nullptr) << "resume closed the first menu";
    click(menu->quitButton());
    frames(60);
    ui::GenericPopup* ask = menu->confirmation();
    ASSERT_NE(ask, nullptr);
    ASSERT_EQ(ask->buttons().size(), 2u);
    click(ask->buttons()[1]);
    frames(30);
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 1) << "quit leaves for the main menu once";
}

// The client's user taps play before the host's: the line-up goes, but nothing runs on the client
// until the host starts, so both devices start together.
TEST_F(NetworkMatchScreenTest, TheClientsOwnPlayWaitsForTheHostsPlay) {
    auto hostSession = std::make_unique<network::HostSession>(HOST_ID, CLIENT_ID, &link->host());
    network::HostSession* h = hostSession.get();
    h->init();
    peer = std::move(hostSession);
    ui::ClientGameScreen* client = openMatch<ui::ClientGameScreen>(CLIENT_ID, HOST_ID, link->client());
    int frame = 0;
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            if (++frame % 10 == 0 && h->initialized()) h->sendPing();
            frames(1);
        }
    };
    for (int i = 0; i < 3000 && !client->lineUp(); ++i) step(1);
    ASSERT_NE(client->lineUp(), nullptr);

    click(client->lineUp()->playButton());
    EXPECT_EQ(client->lineUp(), nullptr);
    EXPECT_TRUE(client->waitingForHost());
    step(400);
    EXPECT_FALSE(client->canPause()) << "play has not been handed over";
    EXPECT_TRUE(client->suspendNetwork());
    EXPECT_EQ(client->session()->timer, 0u) << "the match clock waits for the host";
    EXPECT_EQ(count(reliableStates(link->client()), network::States::KICKED_OFF_STATE), 0);

    h->passIntro();
    for (int i = 0; i < 300 && client->waitingForHost(); ++i) step(1);
    EXPECT_FALSE(client->waitingForHost()) << "the host's play starts the client";
    EXPECT_TRUE(client->canPause());
    h->kickedOff();
    for (int i = 0; i < 600 && client->suspendNetwork(); ++i) step(1);
    EXPECT_FALSE(client->suspendNetwork());
    client->hide();
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 1);
}

}  // namespace

namespace {

enum class LineUpExit { BACK, MY_TEAM };

class NetworkLineUpExitTest : public NetworkMatchScreenTest,
                              public ::testing::WithParamInterface<LineUpExit> {
  protected:
    void resetAfter() override {
        NetworkMatchScreenTest::resetAfter();
        ui::MenuNavigation::reset();
    }
};

// Both exits of the host's line-up end the match on this device: the network closed, the main menu
// asked for once, and team management made first for my team. The peer here plays under the same
// team id as the host, as two devices with the starting team do: each side's art keeps its own.
TEST_P(NetworkLineUpExitTest, LeavesTheMatchForTheMainMenuOnce) {
    int managed = 0;
    ui::MenuNavigation::set(ui::MenuNavigation::Target::TeamManagement, [&](int) -> ui::Screen* {
        ++managed;
        return nullptr;
    });
    auto client = std::make_unique<network::RemoteSession>(CLIENT_ID, HOST_ID, &link->client());
    client->init();
    peer = std::move(client);
    ui::HostGameScreen* host = nullptr;
    std::string ownId;
    run = std::make_unique<app::MatchRun>(1, "en_EN", 3, [&](int) {
        multiplayerLevel();
        ownId = model::Cache::instance().user()->team()->id();
        auto sameId = model::UserTeamData::buildInitialTeam();
        sameId->setId(ownId);
        host = ui::Screen::create<ui::HostGameScreen>(HOST_ID, CLIENT_ID, std::move(sameId), SEED,
                                                      &link->host());
        return host;
    });
    ASSERT_TRUE(until([&] { return host->lineUp() != nullptr; }, 3000));
    expectNetworkLineUp(*host);
    EXPECT_EQ(host->myTeam()->id(), ownId);
    EXPECT_NE(host->otherTeam()->id(), ownId) << "the two bars, badges and kits are drawn apart";

    if (GetParam() == LineUpExit::BACK)
        click(host->lineUp()->backButton());
    else
        click(host->lineUp()->myTeamButton());
    frames(30);
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 1);
    EXPECT_EQ(managed, GetParam() == LineUpExit::MY_TEAM ? 1 : 0);
    EXPECT_FALSE(link->host().hasEventListener(network::INetwork::RECEIVED_MSG));
    EXPECT_EQ(count(reliableStates(link->host()), network::States::INTRO_PASSED_STATE), 0)
        << "the client is never told to start";
}

INSTANTIATE_TEST_SUITE_P(Exits, NetworkLineUpExitTest,
                         ::testing::Values(LineUpExit::BACK, LineUpExit::MY_TEAM),
                         [](const auto& info) { return info.param == LineUpExit::BACK ? "Back" : "MyTeam"; });

}  // namespace
