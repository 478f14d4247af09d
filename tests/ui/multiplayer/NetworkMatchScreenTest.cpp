// The host's and the client's match screens over the in-memory link, each against a scripted peer
// session, through a whole (shortened) match: handshake, intro, kick-offs, goals, half time, full
// time, results and the way back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/MatchRun.h"
#include "controller/AmbientManager/Ambient.h"
#include "model/GameSession.h"
#include "model/UserTeamData.h"
#include "network/HostSession.h"
#include "network/HostTeam.h"
#include "network/RemoteSession.h"
#include "network/RemoteTeam.h"
#include "network/States.h"
#include "network/support/MemoryLink.h"
#include "support/ScreenRunApp.h"
#include "ui/multiplayer/ClientGameScreen.h"
#include "ui/multiplayer/HostGameScreen.h"
#include "ui/multiplayer/MainMenuRoute.h"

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
    }
    std::unique_ptr<model::UserTeamData> peerTeam() {
        auto team = model::UserTeamData::buildInitialTeam();
        team->setId("visitors");
        return team;
    }
    template <class F>
    bool until(F done, int limit = FRAME_LIMIT) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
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

    std::unique_ptr<testsupport::MemoryLink> link = std::make_unique<testsupport::MemoryLink>();
    std::unique_ptr<network::Session> peer;
    std::unique_ptr<app::MatchRun> run;
};

TEST_F(NetworkMatchScreenTest, TheHostDecidesAWholeMatchAndTellsTheClient) {
    link->host().script.delayMs = link->client().script.delayMs = 30;
    auto client = std::make_unique<network::RemoteSession>(CLIENT_ID, HOST_ID, &link->client());
    int homeGoals = 0, visitorGoals = 0, halfTimes = 0, ends = 0, intros = 0;
    // The scripted client kicks off where its side must: after conceding (its replay passed) and
    // after half time, a few seconds later.
    int kickOffDue = -1;
    client->addEventListener(network::Session::HOME_GOAL_SCORED_EVENT, [&](platform::Event&) {
        ++homeGoals;
        kickOffDue = 300;
    });
    client->addEventListener(network::Session::VISITOR_GOAL_SCORED_EVENT,
                             [&](platform::Event&) { ++visitorGoals; });
    client->addEventListener(network::Session::HALF_TIME_EVENT, [&](platform::Event&) {
        ++halfTimes;
        kickOffDue = 400;
    });
    client->addEventListener(network::Session::END_OF_TIME_EVENT, [&](platform::Event&) { ++ends; });
    client->addEventListener(network::Session::INTRO_PASSED_EVENT, [&](platform::Event&) { ++intros; });
    client->init();
    network::Session* clientSession = client.get();
    peer = std::move(client);

    ui::HostGameScreen* host = nullptr;
    run = std::make_unique<app::MatchRun>(1, "en_EN", 3, [&](int) {
        host = ui::Screen::create<ui::HostGameScreen>(HOST_ID, CLIENT_ID, peerTeam(), SEED, &link->host());
        host->setOwnAuto(true);
        return host;
    });
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->suspendNetwork()) << "the network rests until the first kick-off";
    ASSERT_TRUE(until([&] { return host->downTeam() != nullptr; }, 3000)) << "the handshake reaches ready";
    EXPECT_NE(dynamic_cast<network::HostTeam*>(host->downTeam()), nullptr)
        << "the host's side is at the bottom";
    EXPECT_NE(dynamic_cast<network::RemoteTeam*>(host->upTeam()), nullptr);
    EXPECT_EQ(host->scoreUser1Name(), "ME");
    EXPECT_EQ(host->scoreUser2Name(), "OPP");

    ASSERT_TRUE(until([&] { return !host->suspendNetwork(); })) << "the host's side kicks off";
    EXPECT_EQ(intros, 1);
    ASSERT_TRUE(until([&] {
        if (kickOffDue > 0 && --kickOffDue == 0) {
            if (clientSession->currentState() == network::States::HOME_GOAL_SCORED_STATE)
                clientSession->replayPassed();
            clientSession->kickedOff();
        }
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

    // After full time the host sends nothing more: its frames have stopped.
    size_t unreliable = link->host().sent.size();
    frames(200);
    EXPECT_EQ(link->host().sent.size(), unreliable);
    EXPECT_FALSE(clientSession->paused()) << "the end cleared the client's pause";

    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 0);
    host->hide();
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 1) << "continue shows the main menu once";
    EXPECT_LT(ui::NetworkGameScreen::pacingPeriod(), 0);
    frames(10);
}

TEST_F(NetworkMatchScreenTest, TheClientFollowsTheHostsGoalsHalfTimeAndEnd) {
    link->host().script.delayMs = link->client().script.delayMs = 30;
    auto hostSession = std::make_unique<network::HostSession>(HOST_ID, CLIENT_ID, &link->host());
    network::HostSession* h = hostSession.get();
    bool ready = false;
    h->addEventListener(network::Session::READY_STATE, [&](platform::Event&) { ready = true; });
    h->init();
    peer = std::move(hostSession);

    ui::ClientGameScreen* client = nullptr;
    run = std::make_unique<app::MatchRun>(1, "en_EN", 3, [&](int) {
        client =
            ui::Screen::create<ui::ClientGameScreen>(CLIENT_ID, HOST_ID, peerTeam(), SEED, &link->client());
        client->setOwnAuto(true);
        return client;
    });
    ASSERT_TRUE(client);
    // The host's pings, as its sender sends them every ten frames.
    int frame = 0;
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            if (++frame % 10 == 0 && h->initialized()) h->sendPing();
            frames(1);
        }
    };
    auto stepUntil = [&](auto done, int limit = FRAME_LIMIT) {
        for (int i = 0; i < limit && !done(); ++i) step(1);
        return done();
    };
    ASSERT_TRUE(stepUntil([&] { return ready; }, 3000)) << "the client's ready reaches the host";
    ASSERT_TRUE(stepUntil([&] { return client->downTeam() != nullptr; }, 600));
    EXPECT_NE(dynamic_cast<network::RemoteTeam*>(client->downTeam()), nullptr)
        << "the host's side is at the bottom";
    EXPECT_NE(dynamic_cast<network::HostTeam*>(client->upTeam()), nullptr);
    EXPECT_EQ(client->scoreUser1Name(), "OPP");
    EXPECT_EQ(client->scoreUser2Name(), "ME");
    EXPECT_EQ(client->playerSide(), 1u);

    h->passIntro();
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

    client->hide();
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 1);
    frames(10);
}

}  // namespace
