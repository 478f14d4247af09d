// The group against a hostile network: each case runs in a network namespace of its own, on its
// loopback, with a rogue that speaks the group's beacons and ENet directly.
#include <arpa/inet.h>
#include <enet/enet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>

#include "platform/net/NetGroup.h"
#include "support/GroupBeacons.h"
#include "support/HeadlessApp.h"
#include "support/PrivateNetwork.h"

using platform::NetGroup;
using platform::NetGroupSettings;
using platform::NetMessage;
using platform::NetNeighbor;
using platform::NetReceived;

namespace {

using Clock = std::chrono::steady_clock;

NetGroupSettings hostileSettings() {
    NetGroupSettings s;  // the game's group, address and port: the namespace is ours alone
    s.interface = "127.0.0.1";
    s.beaconIntervalMs = 40;
    s.memberTimeoutMs = 600;
    s.peerTimeoutMs = 10000;  // long, so that what frees a slot below is the group's own rule
    s.helloTimeoutMs = 500;
    return s;
}

// A socket that sends beacons from an address of its own.
struct Forger {
    int sock;
    explicit Forger(const char* from) {
        sock = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, from, &a.sin_addr);
        bind(sock, reinterpret_cast<sockaddr*>(&a), sizeof a);
        in_addr iface{};
        inet_pton(AF_INET, "127.0.0.1", &iface);
        setsockopt(sock, IPPROTO_IP, IP_MULTICAST_IF, &iface, sizeof iface);
    }
    ~Forger() { close(sock); }
    void beacon(const NetGroupSettings& s, const std::string& id, int port) {
        std::string text = "TVLG1\n" + s.name + "\n" + id + "\n" + std::to_string(port) + "\nhere";
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(s.port);
        inet_pton(AF_INET, s.multicastAddress.c_str(), &to.sin_addr);
        sendto(sock, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
};

std::string freshId(std::mt19937_64& rng) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(rng()));
    return buf;
}

class NetGroupHostileTest : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        _net = std::make_unique<testsupport::PrivateNetwork>();
        if (!_net->ok()) GTEST_SKIP() << "no network namespace here: " << _net->error();
        LogicApp::SetUp();
        ASSERT_EQ(enet_initialize(), 0);
    }
    void TearDown() override {
        if (_net->ok()) LogicApp::TearDown();
        _net.reset();
    }
    // Frames (and `also` each time) until done() or the time runs out.
    template <class F, class G>
    bool framesUntil(F done, G also, int maxMs) {
        auto until = Clock::now() + std::chrono::milliseconds(maxMs);
        while (!done()) {
            if (Clock::now() > until) return false;
            also();
            stage().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    template <class G>
    void framesFor(int ms, G also) {
        framesUntil([] { return false; }, also, ms);
    }
    // The member's ENet port, read from its own beacon.
    int enetPortOf(const NetGroupSettings& s) {
        testsupport::BeaconEar ear(s);
        int port = 0;
        framesUntil([&] { return port > 0; }, [&] { port = ear.nextPort(); }, 3000);
        return port;
    }

    testsupport::PrivateNetwork& network() { return *_net; }

  private:
    std::unique_ptr<testsupport::PrivateNetwork> _net;
};

}  // namespace

// Sixteen connections that never say hello used to hold every slot for good.
TEST_F(NetGroupHostileTest, SilentConnectionsAreDroppedAtTheHelloDeadlineAndAMemberStillJoins) {
    auto settings = hostileSettings();
    NetGroup a(settings);
    a.connect();
    int port = enetPortOf(settings);
    ASSERT_GT(port, 0);
    testsupport::RawPeer rogue(16);
    std::vector<ENetPeer*> silent;
    for (int i = 0; i < 16; ++i) silent.push_back(rogue.connect(port));
    framesFor(150, [&] { rogue.service(); });
    EXPECT_LE(a.load().pendingLinks, settings.maxPendingLinks);

    NetGroup b(settings);
    std::vector<NetNeighbor> met;
    b.addEventListener(NetGroup::NEIGHBOR_CONNECT,
                       [&](platform::Event& e) { met.push_back(*e.dataAs<NetNeighbor>()); });
    auto start = Clock::now();
    b.connect();
    ASSERT_TRUE(framesUntil([&] { return met.size() == 1 && a.neighbors().size() == 1; },
                            [&] { rogue.service(); }, 5000));
    EXPECT_EQ(met[0].peerId, a.peerId());
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(settings.helloTimeoutMs + 1500));
    ASSERT_TRUE(framesUntil([&] { return rogue.disconnected().size() == silent.size(); },
                            [&] { rogue.service(); }, 3000))
        << rogue.disconnected().size() << " of the silent connections were dropped";
    EXPECT_EQ(a.load().pendingLinks, 0u);
    EXPECT_EQ(a.estimatedMemberCount(), 2);
}

// Beacons with fresh ids by the hundred a second used to inflate the estimate into the thousands.
TEST_F(NetGroupHostileTest, AFloodOfForgedBeaconsNeitherFillsTheGroupNorLocksAMemberOut) {
    auto settings = hostileSettings();
    NetGroup a(settings);
    int highest = 0;
    a.addEventListener(NetGroup::MEMBERSHIP,
                       [&](platform::Event& e) { highest = std::max(highest, *e.dataAs<int>()); });
    a.connect();
    Forger forger("127.0.0.2");
    std::mt19937_64 rng(7);
    size_t mostAnnounced = 0, mostPending = 0;
    auto flood = [&] {
        for (int i = 0; i < 2; ++i) forger.beacon(settings, freshId(rng), 9);  // ~700 a second
        mostAnnounced = std::max(mostAnnounced, a.load().announced);
        mostPending = std::max(mostPending, a.load().pendingLinks);
    };
    framesFor(settings.helloTimeoutMs + 700, flood);
    EXPECT_EQ(highest, 0) << "no forged beacon counts as a member";
    EXPECT_LE(mostAnnounced, settings.maxAnnouncedMembers);
    EXPECT_LE(mostPending, settings.maxPendingLinks);

    // The flood goes on; a real member arrives and is counted as the only other one.
    NetGroup b(settings);
    int estimateAtMeeting = -1;
    b.addEventListener(NetGroup::NEIGHBOR_CONNECT,
                       [&](platform::Event&) { estimateAtMeeting = b.estimatedMemberCount(); });
    int aAtMeeting = -1;
    a.addEventListener(NetGroup::NEIGHBOR_CONNECT,
                       [&](platform::Event&) { aAtMeeting = a.estimatedMemberCount(); });
    b.connect();
    ASSERT_TRUE(framesUntil([&] { return estimateAtMeeting > 0 && aAtMeeting > 0; }, flood, 4000));
    EXPECT_EQ(aAtMeeting, 2);
    EXPECT_EQ(estimateAtMeeting, 2) << "the newcomer too sees only the real member";
    framesFor(settings.helloTimeoutMs + 200, flood);
    EXPECT_EQ(a.estimatedMemberCount(), 2);
    EXPECT_EQ(b.estimatedMemberCount(), 2);
    EXPECT_LE(mostAnnounced, settings.maxAnnouncedMembers);
    EXPECT_LE(mostPending, settings.maxPendingLinks);
}

TEST_F(NetGroupHostileTest, APeerThatSaysHelloAndVanishesIsFreedQuickly) {
    auto settings = hostileSettings();
    NetGroup a(settings);
    std::vector<NetNeighbor> left;
    a.addEventListener(NetGroup::NEIGHBOR_DISCONNECT,
                       [&](platform::Event& e) { left.push_back(*e.dataAs<NetNeighbor>()); });
    a.connect();
    int port = enetPortOf(settings);
    ASSERT_GT(port, 0);
    testsupport::RawPeer rogue(1);
    ENetPeer* peer = rogue.connect(port);
    framesFor(100, [&] { rogue.service(); });
    rogue.sayGroupHello(peer, settings, "0123456789abcdef");
    ASSERT_TRUE(framesUntil([&] { return a.neighbors().size() == 1; }, [&] { rogue.service(); }, 2000));
    EXPECT_EQ(a.neighbors()[0].address.rfind("127.0.0.3:", 0), 0u) << a.neighbors()[0].address;
    enet_peer_reset(peer);  // gone without a word, and no beacon ever came from it
    auto vanished = Clock::now();
    ASSERT_TRUE(framesUntil([&] { return left.size() == 1; }, [] {}, settings.peerTimeoutMs));
    EXPECT_LT(Clock::now() - vanished, std::chrono::milliseconds(settings.memberTimeoutMs + 500));
    EXPECT_EQ(left[0].peerId, "0123456789abcdef");
    EXPECT_EQ(a.load().links, 0u);
}

TEST_F(NetGroupHostileTest, AnOversizedMessageIsDroppedAndTheLinkKept) {
    auto settings = hostileSettings();
    settings.memberTimeoutMs = 5000;  // the rogue sends no beacons
    NetGroup a(settings);
    std::vector<NetReceived> postings;
    int disconnects = 0;
    a.addEventListener(NetGroup::POSTING,
                       [&](platform::Event& e) { postings.push_back(*e.dataAs<NetReceived>()); });
    a.addEventListener(NetGroup::NEIGHBOR_DISCONNECT, [&](platform::Event&) { ++disconnects; });
    a.connect();
    int port = enetPortOf(settings);
    ASSERT_GT(port, 0);
    testsupport::RawPeer rogue(1);
    ENetPeer* peer = rogue.connect(port);
    framesFor(100, [&] { rogue.service(); });
    rogue.sayGroupHello(peer, settings, "0123456789abcdef");
    ASSERT_TRUE(framesUntil([&] { return a.neighbors().size() == 1; }, [&] { rogue.service(); }, 2000));

    testsupport::TraceCapture trace;
    rogue.send(peer, std::string("\x02\x00", 2) + std::string(4 * settings.maxMessageBytes, 'x'));
    rogue.send(peer, std::string("\x02\x01", 2) + "after");
    rogue.send(peer, std::string("\x02\x00", 2) + std::string(settings.maxMessageBytes, 'y'));
    ASSERT_TRUE(framesUntil([&] { return postings.size() == 2; }, [&] { rogue.service(); }, 3000));
    EXPECT_EQ(postings[0].message.data, "after");
    EXPECT_EQ(postings[0].address.rfind("127.0.0.3:", 0), 0u);
    EXPECT_EQ(postings[1].message.data.size(), settings.maxMessageBytes) << "the limit itself passes";
    EXPECT_TRUE(trace.contains("dropped a message of"));
    EXPECT_EQ(disconnects, 0);
    EXPECT_EQ(a.neighbors().size(), 1u);

    // And nothing larger than the limit leaves either.
    NetGroup b(settings);
    b.connect();
    ASSERT_TRUE(framesUntil([&] { return b.neighbors().size() == 1; }, [&] { rogue.service(); }, 3000));
    b.post(NetMessage::ofBytes(std::vector<uint8_t>(settings.maxMessageBytes + 1, 1)));
    b.post(NetMessage::ofText("small"));
    ASSERT_TRUE(framesUntil([&] { return postings.size() == 3; }, [&] { rogue.service(); }, 3000));
    EXPECT_EQ(postings[2].message.data, "small");
}

// A network that goes dead for a while (a wifi that drops out) silenced the beacons, and the group let
// its neighbour go after the member timeout; what was posted meanwhile was lost with the link. Now a
// neighbour that announces itself is waited for as long as its link would wait.
TEST_F(NetGroupHostileTest, ANeighbourSilentForAWhileIsKeptAndWhatWasPostedArrives) {
    auto settings = hostileSettings();
    settings.peerTimeoutMs = 5000;
    NetGroup a(settings), b(settings);
    int left = 0;
    std::vector<std::string> heard;
    for (NetGroup* g : {&a, &b})
        g->addEventListener(NetGroup::NEIGHBOR_DISCONNECT, [&](platform::Event&) { ++left; });
    b.addEventListener(NetGroup::POSTING,
                       [&](platform::Event& e) { heard.push_back(e.dataAs<NetReceived>()->message.data); });
    a.connect();
    b.connect();
    ASSERT_TRUE(
        framesUntil([&] { return a.neighbors().size() == 1 && b.neighbors().size() == 1; }, [] {}, 4000));
    if (!network().cut(true)) GTEST_SKIP() << "nft cannot cut the namespace's traffic here";
    ASSERT_TRUE(a.post(NetMessage::ofText("while nothing gets through")));
    framesFor(4 * settings.memberTimeoutMs, [] {});
    ASSERT_TRUE(network().cut(false));
    ASSERT_TRUE(framesUntil([&] { return heard.size() == 1; }, [] {}, 3000)) << "the posting was lost";
    EXPECT_EQ(heard[0], "while nothing gets through");
    EXPECT_EQ(left, 0) << "the link was let go";
    EXPECT_EQ(a.neighbors().size(), 1u);
    EXPECT_EQ(b.neighbors().size(), 1u);
}
