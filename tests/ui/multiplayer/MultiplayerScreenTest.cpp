// The lobby's screen: its choices, the online answer, and the way back to the main menu; on the
// game's real group, whom it pairs with while strangers come and go.
#include <enet/enet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "kw/Time.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/UserTeamData.h"
#include "network/Local.h"
#include "network/Network.h"
#include "platform/display/DisplayFramework.h"
#include "platform/stage/NativeStage.h"
#include "support/GroupBeacons.h"
#include "support/PrivateNetwork.h"
#include "support/RecordedEvents.h"
#include "support/ScreenRunApp.h"
#include "ui/Button.h"
#include "ui/MultiplayerScreen.h"
#include "ui/ScreenRun.h"
#include "ui/multiplayer/MainMenuRoute.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"

namespace {

class MultiplayerScreenTest : public testsupport::ScreenRunApp {
  protected:
    void SetUp() override {
        ScreenRunApp::SetUp();
        ui::MainMenuRoute::resetCount();
        run = std::make_unique<ui::ScreenRun>("en_EN");
        auto& native = platform::NativeStage::instance();
        if (!kw::Time::inited()) kw::Time::init(native);
        if (!model::GameData::initialised()) model::GameData::init();
        model::Cache::instance().init(&mobile::MobileClientCache::instance(), 3);
        run->startFramework(0);
        events = std::make_unique<testsupport::RecordedEvents>();
        lobby = ui::MultiplayerScreen::open();
        for (int i = 0; i < 600 && !lobby->localButton(); ++i) frames(1);
        ASSERT_TRUE(lobby->localButton()) << "the lobby builds its rows once its art is in";
    }
    void release() override {
        if (run) run->releaseScreens();
        view::AssetsManager::instance().clearSceneArt();
        run.reset();
        network::Network::resetInstance();
        events.reset();
    }
    std::unique_ptr<testsupport::RecordedEvents> events;
    std::unique_ptr<ui::ScreenRun> run;
    ui::MultiplayerScreen* lobby = nullptr;
};

TEST_F(MultiplayerScreenTest, OnlineOnlySaysTheServiceIsUnavailable) {
    lobby->chooseOnline();
    frames(2);
    EXPECT_EQ(lobby->flow().state(), network::LobbyFlow::State::CHOOSING);
    EXPECT_FALSE(network::Network::instance().local().connected()) << "nothing is joined";
    EXPECT_TRUE(lobby->localButton()) << "the choices stay";
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 0);
}

TEST_F(MultiplayerScreenTest, OpeningTheLobbyIsReportedWithThePlayersContext) {
    ASSERT_NE(events->last("on_multiplayer_screen"), nullptr);
    EXPECT_TRUE(events->carriesContext("on_multiplayer_screen")) << *events->last("on_multiplayer_screen");
}

// The rows went with the tap on "local wifi", and with them the button whose click was still running.
TEST_F(MultiplayerScreenTest, TappingLocalWifiJoinsAndWaitsForAnOpponent) {
    // A group of this test's own on the loopback, so that no other run or network is met.
    platform::NetGroupSettings settings;
    settings.name = "test/lobby/" + std::to_string(getpid());
    settings.port = static_cast<uint16_t>(40000 + getpid() % 20000);
    settings.interface = "127.0.0.1";
    network::Network::resetInstance(std::make_unique<network::Local>(settings));
    lobby->localButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    EXPECT_EQ(lobby->localButton(), nullptr) << "the choices are gone";
    EXPECT_EQ(lobby->status(), "waiting for opponent...");
    frames(5);
    EXPECT_EQ(lobby->flow().state(), network::LobbyFlow::State::WAITING);
    EXPECT_TRUE(network::Network::instance().local().connected()) << "joined the group";
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 0);
}

// The lobby at a language and stage shape of its own.
class LobbyLayoutTest : public testsupport::ScreenRunApp {
  protected:
    void open(const char* locale, int width, int height) {
        release();
        stop();
        start(true, width, height);
        run = std::make_unique<ui::ScreenRun>(locale);
        if (!kw::Time::inited()) kw::Time::init(platform::NativeStage::instance());
        if (!model::GameData::initialised()) model::GameData::init();
        model::Cache::instance().init(&mobile::MobileClientCache::instance(), 3);
        run->startFramework(0);
        lobby = ui::MultiplayerScreen::open();
        for (int i = 0; i < 600 && !lobby->localButton(); ++i) frames(1);
    }
    void release() override {
        if (run) run->releaseScreens();
        if (view::AssetsManager::exists()) view::AssetsManager::instance().clearSceneArt();
        run.reset();
        network::Network::resetInstance();
        kw::Time::resetForTests();
        model::Cache::resetForTests();
        mobile::MobileClientCache::resetInstance();
    }
    std::unique_ptr<ui::ScreenRun> run;
    ui::MultiplayerScreen* lobby = nullptr;
};

// The title ran into the stage's right edge ("MEHRSPIELER" from the middle on): centred by its
// letters, clear of the back button, in the longest languages and on every shape.
TEST_F(LobbyLayoutTest, TheTitleIsCentredOnTheStageAndClearOfTheBackButton) {
    for (const char* locale : {"en_EN", "de_DE", "fr_FR", "pt_PT"})
        for (auto [w, h] : {std::pair{960, 640}, std::pair{1386, 640}, std::pair{1024, 768}}) {
            SCOPED_TRACE(std::string(locale) + " " + std::to_string(w) + "x" + std::to_string(h));
            open(locale, w, h);
            ASSERT_NE(lobby->localButton(), nullptr);
            ASSERT_NE(lobby->titleField(), nullptr);
            const auto title = lobby->titleField()->getBounds(nullptr);
            EXPECT_GE(title.x, 0);
            EXPECT_LE(title.right(), w);
            EXPECT_NEAR(title.x + title.width / 2, w / 2.0, 2);
            ASSERT_NE(lobby->backButton(), nullptr);
            const auto back = lobby->backButton()->getBounds(nullptr);
            EXPECT_TRUE(title.x >= back.right() || title.y >= back.bottom()) << "over the back button";
        }
}

TEST_F(MultiplayerScreenTest, BackShowsTheMainMenuOnce) {
    ASSERT_TRUE(lobby->backButton());
    lobby->backButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    frames(2);
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 1);
    frames(20);
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 1);
}

// The lobby on the game's real group, address and port, in a network namespace of the test's own,
// against a second device (a bare transport speaking the lobby's hello) and someone else on the
// network who speaks ENet to the lobby's port directly.
class LobbyOnTheNetworkTest : public MultiplayerScreenTest {
  protected:
    using Role = network::LobbyFlow::Role;
    using Clock = std::chrono::steady_clock;

    // The other device: it pairs as a lobby does, with whoever answers its hello first.
    struct OtherDevice {
        network::Local local;
        std::unique_ptr<model::UserTeamData> team;
        std::unique_ptr<network::LobbyFlow> flow;
        Role role = Role::NONE;
        uint32_t peer = 0;
        explicit OtherDevice(uint32_t id) {
            team = model::UserTeamData::buildInitialTeam();
            team->setId("visitors");
            flow = std::make_unique<network::LobbyFlow>(
                *team, [id] { return id; }, [] { return 222; });
            local.addEventListener(network::Local::PEER_CONNECTED,
                                   [this](platform::Event&) { say(flow->connected(now())); });
            local.addEventListener(network::Local::RECEIVED_RELIABLE_MESSAGE, [this](platform::Event&) {
                auto message = local.receivedReliableMsg();
                if (!message || !message->text) return;
                auto out = flow->received(message->data);
                if (out.launch != Role::NONE) {
                    EXPECT_TRUE(local.pair(local.receivedReliableFrom()));
                    role = out.launch;
                    peer = out.peerId;
                }
                say(out);
            });
        }
        void join() {
            flow->shown(now());
            flow->join();
            local.connectLocal();
        }
        void say(const network::LobbyFlow::Outcome& out) {
            for (const auto& text : out.send) local.sendReliableMessage(platform::NetMessage::ofText(text));
        }
        static double now() {
            return static_cast<double>(platform::NativeStage::instance().clock().wallMillis());
        }
    };

    void SetUp() override {
        _net = std::make_unique<testsupport::PrivateNetwork>();
        if (!_net->ok()) GTEST_SKIP() << "no network namespace here: " << _net->error();
        MultiplayerScreenTest::SetUp();
        ui::MultiplayerScreen::setMatchOpener(
            [this](Role role, uint32_t, uint32_t peerId, std::unique_ptr<model::UserTeamData>, int32_t) {
                lobbyRole = role;
                lobbyPeer = peerId;
                return nullptr;
            });
    }
    void TearDown() override {
        if (_net->ok()) {
            ui::MultiplayerScreen::setMatchOpener(nullptr);
            other.reset();
            rogue.reset();
            MultiplayerScreenTest::TearDown();
        }
        _net.reset();
    }
    // Frames, with the rogue answering its links, until done() or the time runs out.
    template <class F>
    bool framesUntil(F done, int maxMs) {
        auto until = Clock::now() + std::chrono::milliseconds(maxMs);
        while (!done()) {
            if (Clock::now() > until) return false;
            if (rogue) rogue->service();
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The player taps "local wifi"; the lobby's port, from its beacons.
    int joinAndFindThePort() {
        lobby->localButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
        testsupport::BeaconEar ear(platform::NetGroupSettings{});
        int port = 0;
        framesUntil([&] { return (port = ear.nextPort()) > 0; }, 5000);
        EXPECT_EQ(lobby->status(), "waiting for opponent...");
        return port;
    }
    // Someone connects to the port and says the group's hello, and nothing more.
    void strangerSaysTheGroupsHello(int port, const std::string& id) {
        if (!rogue) rogue = std::make_unique<testsupport::RawPeer>(4);
        ASSERT_TRUE(rogue->ok());
        _ENetPeer* peer = rogue->connect(port);
        ASSERT_TRUE(framesUntil([&] { return peer->state == ENET_PEER_STATE_CONNECTED; }, 3000));
        rogue->sayGroupHello(peer, platform::NetGroupSettings{}, id);
    }
    bool paired() const { return lobbyRole != Role::NONE && other && other->role != Role::NONE; }

    std::unique_ptr<OtherDevice> other;
    std::unique_ptr<testsupport::RawPeer> rogue;
    Role lobbyRole = Role::NONE;
    uint32_t lobbyPeer = 0;

  private:
    std::unique_ptr<testsupport::PrivateNetwork> _net;
};

}  // namespace

// A stranger that said the group's hello and no more became the lobby's peer for good: the real
// device was never heard, even after the stranger had gone.
TEST_F(LobbyOnTheNetworkTest, AStrangerThatSaysOnlyTheGroupsHelloHoldsNoLobby) {
    int port = joinAndFindThePort();
    ASSERT_GT(port, 0);
    strangerSaysTheGroupsHello(port, "0123456789abcdef");
    ASSERT_TRUE(framesUntil([&] { return lobby->status() == "found opponent, starting match"; }, 3000));

    other = std::make_unique<OtherDevice>(20);
    other->join();
    ASSERT_TRUE(framesUntil([&] { return paired(); }, 8000)) << "the real device was not paired";
    EXPECT_EQ(lobbyPeer, other->flow->id());
    EXPECT_EQ(other->peer, lobby->flow().id());
    EXPECT_NE(lobbyRole, other->role) << "one hosts, the other is the client";
}

// Once paired, a third neighbour's hello filled the room and closed the network under the running
// match on both devices. Now it is refused and the pair goes on as if it had never come.
TEST_F(LobbyOnTheNetworkTest, AThirdNeighbourChangesNothingOfAPairedMatch) {
    int port = joinAndFindThePort();
    ASSERT_GT(port, 0);
    other = std::make_unique<OtherDevice>(20);
    other->join();
    ASSERT_TRUE(framesUntil([&] { return paired(); }, 8000));

    auto& net = network::Network::instance();
    int roomFull = 0, closed = 0;
    std::vector<std::string> heard;
    net.addEventListener(network::Network::ROOM_FULL, [&](platform::Event&) { ++roomFull; });
    net.addEventListener(network::Network::CLOSED, [&](platform::Event&) { ++closed; });
    // Match messages only: the peer's reply hello may still be on its way.
    net.addEventListener(network::Network::RECEIVED_MSG, [&](platform::Event&) {
        if (auto r = net.reliableData(); r && !r->text) heard.push_back("reliable " + r->data);
        if (auto d = net.data()) heard.push_back("unreliable " + d->data);
    });
    strangerSaysTheGroupsHello(port, "0123456789abcdef");
    _ENetPeer* forger = rogue->connect(port);
    ASSERT_TRUE(framesUntil([&] { return forger->state == ENET_PEER_STATE_CONNECTED; }, 3000));
    rogue->sayGroupHello(forger, platform::NetGroupSettings{}, "fedcba9876543210");
    rogue->send(forger, std::string("\x02\x01", 2) + "{\"connected\":7}");
    rogue->send(forger, std::string("\x02\x00", 2) + std::string("\x00\x00\x00\x0d\x00\x00\x00\x07", 8));
    // A third device of the game comes too: the pair never answers it.
    network::Local third;
    int thirdHeard = 0;
    third.addEventListener(network::Local::RECEIVED_RELIABLE_MESSAGE,
                           [&](platform::Event&) { ++thirdHeard; });
    third.addEventListener(network::Local::PEER_CONNECTED, [&](platform::Event&) {
        third.sendReliableMessage(platform::NetMessage::ofText("{}"));
    });
    third.connectLocal();
    framesUntil([] { return false; }, 1500);

    other->local.sendReliableMessage(platform::NetMessage::ofBytes({0, 0, 0, 13, 0, 0, 0, 20}));
    other->local.sendMessage(platform::NetMessage::ofBytes({0, 0, 0, 11}));
    ASSERT_TRUE(framesUntil([&] { return heard.size() >= 2; }, 3000));
    EXPECT_EQ(heard, (std::vector<std::string>{std::string("reliable \0\0\0\x0d\0\0\0\x14", 17),
                                               std::string("unreliable \0\0\0\x0b", 15)}))
        << "the peer is heard, and no one else";
    EXPECT_EQ(roomFull, 0);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(net.local().connected());
    EXPECT_EQ(net.local().peerId(), other->local.memberId());
    EXPECT_EQ(thirdHeard, 0) << "the third device hears nothing of the pair";
    EXPECT_EQ(third.refuseCandidates(), 2u) << "two neighbours that would not take it: the room is full";
}
