/*
 * Runs NetGroup members over loopback and checks which events they raise, when, and with what
 * data. Members in one process advance only as the tests step frames, so nearly every test
 * attaches its listeners, connects, steps until a condition or a deadline, and then looks at what
 * was recorded. Strangers are played with raw multicast datagrams and bare ENet hosts, which can
 * send what a proper member would not. Three cases stand apart: one drives two ENet hosts directly
 * to measure resend waits, and two fork processes, to kill a member or to meet inside a network
 * namespace.
 */
#include <arpa/inet.h>
#include <enet/enet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/net/NetGroup.h"
#include "platform/net/ResendWaits.h"
#include "platform/stage/FramePump.h"
#include "support/GroupBeacons.h"
#include "support/HeadlessApp.h"

using platform::NetGroup;
using platform::NetGroupSettings;
using platform::NetMessage;
using platform::NetNeighbor;
using platform::NetReceived;

namespace {

using Clock = std::chrono::steady_clock;

// Everything one member heard.
struct Ear {
    // Holds the order across joining, meeting and leaving, which the separate vectors below cannot
    // show.
    std::vector<std::string> events;
    std::vector<NetNeighbor> connected, left;
    std::vector<NetReceived> postings, directed;
    // -1 means that the group has not reported joining yet; tests wait for this to become 1.
    int joinedEstimate = -1;
    // The handlers keep `this`, so an Ear must stay where it is, and alive, for as long as frames
    // run for the group it listens to. Call it before connect() so that no event is missed.
    void listen(NetGroup& g) {
        g.addEventListener(NetGroup::GROUP_JOINED, [this](platform::Event& e) {
            events.push_back("joined");
            joinedEstimate = *e.dataAs<int>();
        });
        g.addEventListener(NetGroup::NEIGHBOR_CONNECT, [this](platform::Event& e) {
            events.push_back("connect");
            connected.push_back(*e.dataAs<NetNeighbor>());
        });
        g.addEventListener(NetGroup::NEIGHBOR_DISCONNECT, [this](platform::Event& e) {
            events.push_back("disconnect");
            left.push_back(*e.dataAs<NetNeighbor>());
        });
        g.addEventListener(NetGroup::POSTING,
                           [this](platform::Event& e) { postings.push_back(*e.dataAs<NetReceived>()); });
        g.addEventListener(NetGroup::DIRECTED_MESSAGE,
                           [this](platform::Event& e) { directed.push_back(*e.dataAs<NetReceived>()); });
    }
};

// Loopback only, and a group and port of this test process, so parallel test runs never meet.
NetGroupSettings loopbackSettings() {
    // Each call makes a new group name, so members that are to meet must share one settings
    // object; two calls give two groups that ignore each other.
    static int counter = 0;
    NetGroupSettings s;
    s.name = "test/" + std::to_string(getpid()) + "/" + std::to_string(counter++);
    // The port stays within 40000 to 59999 and so fits 16 bits: process 123456 gets 43456. Two
    // processes may land on the same port, but the process id in the name still keeps their groups
    // apart.
    s.port = static_cast<uint16_t>(40000 + getpid() % 20000);
    s.interface = "127.0.0.1";
    // Short times keep the tests quick. A member timeout of 600 ms spans fifteen beacons of 40 ms,
    // so a few late ones do not make a member look gone.
    s.beaconIntervalMs = 40;
    s.memberTimeoutMs = 600;
    s.peerTimeoutMs = 1000;
    return s;
}

// The helpers step the stage themselves, since the groups in this process do their work and raise
// their events during frames.
class NetGroupTest : public testsupport::LogicApp {
  protected:
    template <class F>
    bool framesUntil(F done, int maxMs = 5000) {
        auto until = Clock::now() + std::chrono::milliseconds(maxMs);
        // The condition is tested before the deadline, so one that already holds returns true
        // without a frame, and one met by the last frame still counts.
        while (!done()) {
            if (Clock::now() > until) return false;
            stage().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // A member's ENet port, from its own beacon.
    int memberEnetPort(const NetGroupSettings& settings) {
        testsupport::BeaconEar ear(settings);
        int port = 0;
        // The predicate both reads and stores the port, and stops at the first positive one. After
        // a timeout the result is not positive, which is why callers assert that it is greater
        // than 0.
        framesUntil([&] { return ear.ok() && (port = ear.nextPort()) > 0; });
        return port;
    }
    // Frames for `ms`, serving a raw ENet host alongside; what it receives goes to `heard`.
    void framesWith(ENetHost* host, int ms, std::vector<std::string>* heard = nullptr) {
        auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < until) {
            ENetEvent ev;
            // A zero timeout makes this return at once when nothing waits. The inner loop empties
            // the host's queue before the next frame, so neither side holds up the other.
            while (enet_host_service(host, &ev, 0) > 0)
                if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                    // The bytes are copied before the packet is destroyed; ENet leaves a received
                    // packet to the receiver to free.
                    if (heard)
                        heard->emplace_back(reinterpret_cast<const char*>(ev.packet->data),
                                            ev.packet->dataLength);
                    enet_packet_destroy(ev.packet);
                }
            stage().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

// Sends the text as one datagram to the group's address exactly as given, so a test can forge any
// beacon, well formed or not.
void sendRaw(const NetGroupSettings& s, const std::string& text) {
    int sock = socket(AF_INET, SOCK_DGRAM, 0);
    in_addr iface{};
    inet_pton(AF_INET, "127.0.0.1", &iface);
    // Multicast has to be told to leave through loopback, where the members listen; otherwise the
    // system's routing would pick the interface.
    setsockopt(sock, IPPROTO_IP, IP_MULTICAST_IF, &iface, sizeof iface);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(s.port);
    inet_pton(AF_INET, s.multicastAddress.c_str(), &to.sin_addr);
    sendto(sock, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    close(sock);
}

}  // namespace

TEST_F(NetGroupTest, TwoMembersFindEachOtherAndExchangeReliableAndUnreliableMessages) {
    auto settings = loopbackSettings();
    NetGroup a(settings), b(settings);
    Ear ea, eb;
    ea.listen(a);
    eb.listen(b);
    // A group that has not connected refuses to post and says so by its result.
    EXPECT_FALSE(a.post(NetMessage::ofText("early")));
    a.connect();
    b.connect();
    // Events wait for a later frame, so code that calls connect() is not called back in the middle
    // of it.
    EXPECT_TRUE(ea.events.empty()) << "nothing inside connect()";
    ASSERT_TRUE(framesUntil([&] { return ea.connected.size() == 1 && eb.connected.size() == 1; }));
    EXPECT_EQ(ea.events.front(), "joined");
    // The estimate counts the member itself, hence 1 on joining alone and 2 once they have met.
    EXPECT_EQ(ea.joinedEstimate, 1);
    EXPECT_EQ(ea.connected[0].peerId, b.peerId());
    EXPECT_EQ(eb.connected[0].peerId, a.peerId());
    EXPECT_EQ(a.estimatedMemberCount(), 2);
    EXPECT_EQ(b.estimatedMemberCount(), 2);

    ASSERT_TRUE(a.post(NetMessage::ofText("{\"hello\":1}")));
    // Zero bytes at the front and in the middle would cut the message short if any step treated it
    // as a C string.
    std::vector<uint8_t> match = {0, 7, 255, 1, 0, 42};
    ASSERT_TRUE(b.sendToNearest(eb.connected[0].groupAddress, NetMessage::ofBytes(match)));
    ASSERT_TRUE(framesUntil([&] { return eb.postings.size() == 1 && ea.directed.size() == 1; }));
    EXPECT_EQ(eb.postings[0].from, a.peerId());
    // The flag has to survive the trip: the receiver learns from it whether it was sent text or
    // bytes, here true for the posting and false for the directed message.
    EXPECT_TRUE(eb.postings[0].message.text);
    EXPECT_EQ(eb.postings[0].message.data, "{\"hello\":1}");
    EXPECT_EQ(ea.directed[0].from, b.peerId());
    EXPECT_FALSE(ea.directed[0].message.text);
    EXPECT_EQ(ea.directed[0].message.bytes(), match);
    EXPECT_TRUE(ea.postings.empty()) << "a member does not hear its own posting";
}

TEST_F(NetGroupTest, ANeighbourLeavingRaisesItsEventAndTheEstimateFalls) {
    auto settings = loopbackSettings();
    NetGroup a(settings), b(settings), c(settings);
    Ear ea, eb, ec;
    ea.listen(a);
    eb.listen(b);
    ec.listen(c);
    a.connect();
    b.connect();
    c.connect();
    // Waits for the full mesh, each of the three knowing the other two, so that the later
    // departures are seen by everyone.
    ASSERT_TRUE(framesUntil(
        [&] { return ea.connected.size() == 2 && eb.connected.size() == 2 && ec.connected.size() == 2; }));
    EXPECT_EQ(a.estimatedMemberCount(), 3);

    // A listener that answers at once reaches the neighbour.
    NetGroup d(settings);
    Ear ed;
    ed.listen(d);
    // This second listener runs next to the one in `ed` and sends from inside the event, which
    // requires the link to be usable by the time the event is raised. It greets all three members,
    // and `a` must receive exactly one greeting.
    d.addEventListener(NetGroup::NEIGHBOR_CONNECT, [&](platform::Event& e) {
        d.sendToNearest(e.dataAs<NetNeighbor>()->groupAddress, NetMessage::ofText("hi"), true);
    });
    d.connect();
    ASSERT_TRUE(framesUntil([&] { return ea.directed.size() == 1 && ed.connected.size() == 3; }));
    d.close();
    ASSERT_TRUE(
        framesUntil([&] { return ea.left.size() == 1 && eb.left.size() == 1 && ec.left.size() == 1; }));
    EXPECT_EQ(ea.left[0].peerId, d.peerId());
    // Closing itself raises no disconnect events on the side that closes, though it had three
    // neighbours.
    EXPECT_TRUE(ed.left.empty()) << "the one who leaves hears nothing more";

    c.close();
    // `d` left first, so `c` is the second entry in each list.
    ASSERT_TRUE(framesUntil([&] { return ea.left.size() == 2 && eb.left.size() == 2; }));
    EXPECT_EQ(ea.left[1].peerId, c.peerId());
    EXPECT_EQ(a.estimatedMemberCount(), 2);
    EXPECT_EQ(a.neighbors().size(), 1u);
    EXPECT_FALSE(c.post(NetMessage::ofText("after close")));
}

// A frame that runs for seconds (a screen loading) is far longer than the group's timeouts; the links
// hold through it, and what arrived meanwhile is delivered on the next frames, in its order.
TEST_F(NetGroupTest, ALongFrameDropsNoLink) {
    auto settings = loopbackSettings();
    NetGroup a(settings), b(settings);
    Ear ea, eb;
    ea.listen(a);
    eb.listen(b);
    a.connect();
    b.connect();
    ASSERT_TRUE(framesUntil([&] { return ea.connected.size() == 1 && eb.connected.size() == 1; }));
    a.post(NetMessage::ofText("one"));
    a.post(NetMessage::ofText("two"));
    // No frame runs for 3000 ms, well over the peer timeout of 1000 ms and the member timeout of
    // 600 ms. The two messages posted just before must wait this out.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * settings.peerTimeoutMs));
    ASSERT_TRUE(framesUntil([&] { return eb.postings.size() == 2; }, 1000));
    // Further frames give a late disconnect the chance to show before the lists are checked for
    // being empty.
    frames(20);
    EXPECT_TRUE(ea.left.empty());
    EXPECT_TRUE(eb.left.empty());
    EXPECT_EQ(eb.postings[0].message.data, "one");
    EXPECT_EQ(eb.postings[1].message.data, "two");
    // Sends the other way as well, since a link could still deliver what it had queued and yet be
    // dead for new messages.
    ASSERT_TRUE(b.post(NetMessage::ofText("three")));
    ASSERT_TRUE(framesUntil([&] { return ea.postings.size() == 1; }, 1000));
    EXPECT_EQ(ea.postings[0].message.data, "three");
}

// A member whose process dies says no goodbye: its link times out and the others hear it leave.
TEST_F(NetGroupTest, AMemberThatFallsSilentIsNoticedAsGone) {
    auto settings = loopbackSettings();
    // Forked before `a` exists, so the child does not inherit that member's sockets.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        NetGroup g(settings);
        g.connect();
        // The child must not leave this loop, or it would go on running the tests as a second copy
        // of the process. It pumps frames itself until the kill below ends it.
        for (;;) {
            platform::FramePump::instance().pumpNow();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    NetGroup a(settings);
    Ear ea;
    ea.listen(a);
    a.connect();
    // The result is kept and asserted only after the child has been killed and reaped; a failed
    // ASSERT returns from the test at once and would leave the child running.
    bool met = framesUntil([&] { return ea.connected.size() == 1; });
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(met);
    auto killed = Clock::now();
    ASSERT_TRUE(framesUntil([&] { return ea.left.size() == 1; }, 8000));
    EXPECT_EQ(ea.left[0].peerId, ea.connected[0].peerId);
    // The wait above allows 8 seconds, but the departure must be noticed within the peer timeout
    // plus 3 seconds, here 4000 ms.
    EXPECT_LT(Clock::now() - killed, std::chrono::milliseconds(settings.peerTimeoutMs + 3000));
    EXPECT_EQ(a.estimatedMemberCount(), 1);
}

TEST_F(NetGroupTest, StrangersAndOtherGroupsAreIgnored) {
    auto settings = loopbackSettings();
    NetGroup a(settings);
    Ear ea;
    ea.listen(a);
    // Starts at the value a lone member has, so it stays 1 both when no event comes and when one
    // brings no change; the counter beside it tells the two apart.
    int memberships = 0, lastEstimate = 1;
    a.addEventListener(NetGroup::MEMBERSHIP, [&](platform::Event& e) {
        ++memberships;
        lastEstimate = *e.dataAs<int>();
    });
    a.connect();
    ASSERT_TRUE(framesUntil([&] { return ea.joinedEstimate == 1; }));
    // Each datagram fails on something else: no beacon layout, sheer length, the group's name, an
    // id that is not 16 hex digits, and a port above 65535.
    sendRaw(settings, "garbage");
    sendRaw(settings, std::string(2000, 'x'));
    sendRaw(settings, "TVLG1\nanother/group\n0123456789abcdef\n5000\nhere");
    sendRaw(settings, "TVLG1\n" + settings.name + "\nnot-an-id\n5000\nhere");
    sendRaw(settings, "TVLG1\n" + settings.name + "\n0123456789abcdef\n99999\nhere");
    frames(20);
    EXPECT_EQ(a.estimatedMemberCount(), 1);
    EXPECT_EQ(memberships, 0);

    // A well-formed beacon alone is no member: anyone can send one, and nobody answers at its port.
    sendRaw(settings, "TVLG1\n" + settings.name + "\nffffffffffffffff\n9\nhere");
    // Longer than before, to leave time for an attempt to reach the announced port and for that
    // attempt to come to nothing.
    frames(40);
    EXPECT_EQ(memberships, 0);
    EXPECT_EQ(lastEstimate, 1);
    EXPECT_EQ(a.estimatedMemberCount(), 1);
    EXPECT_TRUE(ea.connected.empty());
    // An id known only from a beacon is no neighbour, so sending to it is refused.
    EXPECT_FALSE(a.sendToNearest("ffffffffffffffff", NetMessage::ofText("nobody")));
}

// Someone on the network who reads the beacons and talks ENet to a member without a proper hello.
TEST_F(NetGroupTest, APeerWithoutAValidHelloIsNeverANeighbour) {
    auto settings = loopbackSettings();
    NetGroup a(settings);
    Ear ea;
    ea.listen(a);
    a.connect();
    ASSERT_TRUE(framesUntil([&] { return ea.joinedEstimate == 1; }));

    // The port is learned from the member's beacon, just as a stranger on the network would learn
    // it.
    const int enetPort = memberEnetPort(settings);
    ASSERT_GT(enetPort, 0);

    // No address is given, so this host only dials out. It has room for 4 peers with 2 channels
    // each, and the zeros set no bandwidth limit.
    ENetHost* rogue = enet_host_create(nullptr, 4, 2, 0, 0);
    ASSERT_NE(rogue, nullptr);
    auto pumpBoth = [&](int ms) { framesWith(rogue, ms); };
    auto send = [&](ENetPeer* peer, const std::string& bytes) {
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        // enet_peer_send only queues the packet; the flush puts it on the wire without waiting for
        // the next service call.
        enet_host_flush(rogue);
    };
    // The two literals must stay apart: a hex escape takes in every hex digit that follows, so
    // "\x01forged" would swallow the f. The explicit length makes the prefix exactly two bytes.
    const std::string posting = std::string("\x02\x01", 2) + "forged";
    const std::string hellos[] = {
        posting,                                                  // data before any hello
        std::string("\x01") + "another/group\n0123456789abcdef",  // another group
        std::string("\x01") + settings.name + "\nNOT-AN-ID",      // a malformed id
        std::string("\x01") + settings.name + "\n" + a.peerId(),  // the member's own id
        std::string(""),                                          // nothing at all
    };
    // Every attempt gets a connection of its own, so the refusal of one cannot hide how the next
    // would have been treated.
    for (auto& hello : hellos) {
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(enetPort);
        ENetPeer* peer = enet_host_connect(rogue, &address, 2, 0);
        ASSERT_NE(peer, nullptr);
        pumpBoth(100);
        if (!hello.empty()) send(peer, hello);
        // A posting follows even a refused hello. If the member had wrongly accepted that hello,
        // the message would show up in `postings`.
        send(peer, posting);
        pumpBoth(100);
        // Frees the slot here without telling the member. With room for 4 peers, the five attempts
        // and the proper one after them need it back.
        enet_peer_reset(peer);
    }
    EXPECT_TRUE(ea.connected.empty());
    EXPECT_TRUE(ea.postings.empty());
    EXPECT_TRUE(a.neighbors().empty());

    // The same channel with a proper hello does make a neighbour: the refusals above were real.
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(enetPort);
    ENetPeer* peer = enet_host_connect(rogue, &address, 2, 0);
    pumpBoth(100);
    send(peer, std::string("\x01") + settings.name + "\n0123456789abcdef");
    // The very posting that was ignored five times is now delivered, with its two leading bytes
    // stripped.
    send(peer, posting);
    pumpBoth(200);
    ASSERT_EQ(ea.connected.size(), 1u);
    EXPECT_EQ(ea.connected[0].peerId, "0123456789abcdef");
    ASSERT_EQ(ea.postings.size(), 1u);
    EXPECT_EQ(ea.postings[0].message.data, "forged");
    enet_host_destroy(rogue);
}

// The member that opens links connects again once its side of a link has timed out; the other side,
// whose half of the old link has not timed out yet, takes the new link instead of refusing the hello.
TEST_F(NetGroupTest, ANeighbourWhoseLinkTimedOutOnItsSideComesBackOnANewConnection) {
    auto settings = loopbackSettings();
    // With 20 seconds the member's half of the first link cannot time out during the test, so its
    // disconnect can only come from the new link taking over.
    settings.peerTimeoutMs = 20000;  // the old link outlives the test
    NetGroup a(settings);
    Ear ea;
    ea.listen(a);
    a.connect();
    ASSERT_TRUE(framesUntil([&] { return ea.joinedEstimate == 1; }));
    const int enetPort = memberEnetPort(settings);
    ASSERT_GT(enetPort, 0);

    ENetHost* peerHost = enet_host_create(nullptr, 4, 2, 0, 0);
    ASSERT_NE(peerHost, nullptr);
    std::vector<std::string> heard;
    auto pumpBoth = [&](int ms) { framesWith(peerHost, ms, &heard); };
    // The lowest id there is, so this peer is the one that opens links.
    const std::string hello = std::string("\x01") + settings.name + "\n0000000000000000";
    // Connects, allows 100 ms for the handshake, then sends the hello and allows another 100 ms
    // for the events. It works on whatever `peerHost` points to at the time of the call, which the
    // swap further down makes use of.
    auto connect = [&] {
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(enetPort);
        ENetPeer* peer = enet_host_connect(peerHost, &address, 2, 0);
        pumpBoth(100);
        enet_peer_send(peer, 0, enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
        pumpBoth(100);
        return peer;
    };
    ENetPeer* first = connect();
    ASSERT_EQ(ea.connected.size(), 1u);
    // The reset sends nothing, so the member goes on believing in the old link when the second
    // hello arrives.
    enet_peer_reset(first);  // timed out here; the member is not told
    connect();
    ASSERT_EQ(ea.connected.size(), 2u) << "the second hello was refused";
    ASSERT_EQ(ea.left.size(), 1u) << "the old link is let go";
    EXPECT_EQ(ea.left[0].peerId, "0000000000000000");
    // The last event is "connect", so the old link's departure was reported first and a listener
    // ends up with the neighbour present.
    EXPECT_EQ(ea.events.back(), "connect");
    EXPECT_EQ(a.neighbors().size(), 1u);

    // Drops what arrived during the connecting, so the count below covers only the new posting.
    heard.clear();
    ASSERT_TRUE(a.post(NetMessage::ofText("still here")));
    pumpBoth(100);
    ASSERT_EQ(heard.size(), 1u) << "the new link carries the member's messages";
    // Looks for the text within the packet because the raw bytes also carry the message's prefix.
    EXPECT_NE(heard[0].find("still here"), std::string::npos);

    // Someone on another address who claims the neighbour's id takes nothing over.
    ENetAddress elsewhere{};
    enet_address_set_host(&elsewhere, "127.0.0.2");
    // Port 0 lets the system choose a free one; what matters here is the different source address.
    elsewhere.port = 0;
    ENetHost* impostor = enet_host_create(&elsewhere, 1, 2, 0, 0);
    ASSERT_NE(impostor, nullptr);
    // Both lambdas hold `peerHost` by reference, so swapping the pointers makes the same hello
    // come from the other address. The second swap has to come before the destroy, or the
    // neighbour's own host would be torn down.
    std::swap(peerHost, impostor);
    connect();
    std::swap(peerHost, impostor);
    enet_host_destroy(impostor);
    EXPECT_EQ(ea.connected.size(), 2u);
    EXPECT_EQ(ea.left.size(), 1u);
    heard.clear();
    // Unchanged counts alone could hide a link that was silently redirected; the message must
    // still reach the first neighbour.
    ASSERT_TRUE(a.post(NetMessage::ofText("to the neighbour")));
    pumpBoth(100);
    EXPECT_EQ(heard.size(), 1u) << "the neighbour's link survived the impostor";
    enet_host_destroy(peerHost);
}

// A peer that answers nothing for seconds (a lossy link, a long frame): the packet waiting for its
// answer is sent again at least every second, not after ever longer waits.
TEST(ResendWaits, AnUnansweredPacketIsResentAtLeastEverySecond) {
    // This test uses no fixture and no NetGroup, so it starts ENet itself.
    ASSERT_EQ(enet_initialize(), 0);
    ENetAddress any{};
    enet_address_set_host(&any, "127.0.0.1");
    any.port = 0;
    ENetHost* quiet = enet_host_create(&any, 1, 2, 0, 0);
    ENetHost* sender = enet_host_create(nullptr, 1, 2, 0, 0);
    ASSERT_TRUE(quiet && sender);
    // The host was bound to port 0, and its address now holds the port the system picked.
    ENetAddress to = quiet->address;
    enet_address_set_host(&to, "127.0.0.1");
    ENetPeer* peer = enet_host_connect(sender, &to, 2, 0);
    // Keeps ENet from giving the peer up before 20 seconds, far beyond the 3.5 seconds of silence
    // below.
    enet_peer_timeout(peer, 0, 20000, 20000);
    int received = 0;
    auto serve = [&](ENetHost* host) {
        ENetEvent ev;
        while (enet_host_service(host, &ev, 0) > 0)
            if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                ++received;
                enet_packet_destroy(ev.packet);
            }
        // The cap has to follow each service call, because ENet lengthens a packet's wait within
        // that call whenever it resends it.
        if (host == sender) platform::capResendWaits(host);
    };
    auto until = Clock::now() + std::chrono::seconds(2);
    // Both sides are served here, since the handshake needs answers from the quiet one too.
    while (peer->state != ENET_PEER_STATE_CONNECTED && Clock::now() < until) {
        serve(sender);
        serve(quiet);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(peer->state, ENET_PEER_STATE_CONNECTED);

    enet_peer_send(peer, 0, enet_packet_create("x", 1, ENET_PACKET_FLAG_RELIABLE));
    // The quiet side is not served: its socket keeps every resend, unanswered.
    until = Clock::now() + std::chrono::milliseconds(3500);
    enet_uint32 longest = 0;
    while (Clock::now() < until) {
        serve(sender);
        // An unanswered packet may sit in either list, sent and waiting or queued to go out again.
        // The cast holds because the list node is the first member of ENet's command struct.
        for (ENetList* list : {&peer->sentReliableCommands, &peer->outgoingCommands})
            for (ENetListIterator it = enet_list_begin(list); it != enet_list_end(list);
                 it = enet_list_next(it))
                longest = std::max(longest, reinterpret_cast<ENetOutgoingCommand*>(it)->roundTripTimeout);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The second value is the wait ENet itself starts from. On a link whose round trip is already
    // longer than the cap, that wait is the limit instead.
    EXPECT_LE(longest, std::max<enet_uint32>(platform::MAX_RESEND_WAIT_MS,
                                             peer->roundTripTime + 4 * peer->roundTripTimeVariance));
    EXPECT_GE(peer->packetsLost, 3u) << "the packet was sent again and again";
    EXPECT_EQ(peer->state, ENET_PEER_STATE_CONNECTED);
    enet_host_destroy(sender);
    enet_host_destroy(quiet);
}

TEST_F(NetGroupTest, AFailedJoinIsReportedOnALaterFrame) {
    auto settings = loopbackSettings();
    settings.multicastAddress = "10.0.0.1";
    NetGroup a(settings);
    std::string why;
    a.addEventListener(NetGroup::GROUP_FAILED, [&](platform::Event& e) { why = *e.dataAs<std::string>(); });
    a.connect();
    EXPECT_TRUE(why.empty());
    // One frame is enough: the failure is known when connect() returns but is only reported here.
    frames(1);
    EXPECT_NE(why.find("not a multicast address"), std::string::npos) << why;
    EXPECT_FALSE(a.joined());
}

namespace {

// One member of the two-process test; the process exits with 0 when all went as it should.
int runMember(bool leaves) {
    // Returns 0 on success, 2 when the time runs out, and 3 when the neighbour left before both
    // kinds of message had arrived.
    NetGroup g;  // the game's own group settings, on whatever interface the namespace has
    std::string neighbour;
    bool gotPost = false, gotDirect = false, otherDone = false, left = false, saidDone = false;
    g.addEventListener(NetGroup::NEIGHBOR_CONNECT,
                       [&](platform::Event& e) { neighbour = e.dataAs<NetNeighbor>()->groupAddress; });
    g.addEventListener(NetGroup::NEIGHBOR_DISCONNECT, [&](platform::Event&) { left = true; });
    g.addEventListener(NetGroup::POSTING, [&](platform::Event& e) {
        auto& m = e.dataAs<NetReceived>()->message;
        if (m.text && m.data == "lobby hello") gotPost = true;
        if (m.text && m.data == "done") otherDone = true;
    });
    g.addEventListener(NetGroup::DIRECTED_MESSAGE, [&](platform::Event& e) {
        auto& m = e.dataAs<NetReceived>()->message;
        // Sent as bytes, so it must arrive with the text flag off and with the same three values.
        if (!m.text && m.bytes() == std::vector<uint8_t>{1, 2, 3}) gotDirect = true;
    });
    g.connect();
    auto until = Clock::now() + std::chrono::seconds(15);
    auto nextSend = Clock::now();
    while (Clock::now() < until) {
        platform::FramePump::instance().pumpNow();
        // Sends again every 100 ms from the first meeting on, so the exchange does not hang on a
        // single message or on which process was ready first.
        if (!neighbour.empty() && Clock::now() >= nextSend) {
            g.post(NetMessage::ofText("lobby hello"));
            g.sendToNearest(neighbour, NetMessage::ofBytes({1, 2, 3}), false);
            // "done" tells the other side that this one has heard both messages. It is repeated
            // with the rest for as long as the loop runs.
            if (gotPost && gotDirect) {
                g.post(NetMessage::ofText("done"));
                saidDone = true;
            }
            nextSend = Clock::now() + std::chrono::milliseconds(100);
        }
        // Leaving only after both have said "done" means the one that stays already has
        // everything, so its result does not depend on the timing of the close.
        if (leaves && saidDone && otherDone) {
            g.close();
            return 0;
        }
        // The stayer's work ends with the departure it observes; that event is what the test is
        // after.
        if (!leaves && left) return gotPost && gotDirect ? 0 : 3;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::fprintf(stderr, "member (%s) timed out: neighbour %d post %d direct %d done %d\n",
                 leaves ? "leaver" : "stayer", !neighbour.empty(), gotPost, gotDirect, otherDone);
    return 2;
}

// Returns the exit code, or -1 if the shell could not start or was ended by a signal. The output
// is read to its end before pclose waits for the child.
int sh(const std::string& command, std::string* output = nullptr) {
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return -1;
    std::string text;
    char buf[256];
    while (size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
    int status = pclose(p);
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Two processes on the game's real group address and port, inside a network namespace of their own.
TEST(NetGroupNamespace, TwoProcessesMeetAndOneLeaves) {
    // The process id keeps test runs at the same time from claiming the same namespace.
    std::string ns = "tarvolo-net-" + std::to_string(getpid());
    std::string out;
    if (sh("ip netns add " + ns, &out) != 0)
        GTEST_SKIP() << "cannot create a network namespace here (needs root or CAP_SYS_ADMIN and iproute2): "
                     << out;
    // Deletes the namespace however the test ends, including the early return of a failed ASSERT.
    // It is created only after the namespace exists, so a skipped test deletes nothing.
    struct Remove {
        std::string ns;
        ~Remove() { sh("ip netns del " + ns); }
    } remove{ns};
    // A new network namespace starts with its loopback interface down, and nothing could be sent
    // over it.
    ASSERT_EQ(sh("ip netns exec " + ns + " ip link set lo up", &out), 0) << out;

    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            int fd = open(("/var/run/netns/" + ns).c_str(), O_RDONLY);
            // Moves only the child into the namespace; the test process stays in its own network.
            // Code 20 marks a failure here, apart from the results of `runMember`.
            if (fd < 0 || setns(fd, CLONE_NEWNET) != 0) _exit(20);
            // _exit skips the destructors of this function's objects. With a normal return the
            // child would delete the namespace under the other member and go on running tests. The
            // first child is the one that leaves.
            _exit(runMember(i == 0));
        }
    }
    int codes[2] = {-1, -1};
    // Longer than the 15 seconds a member allows itself, so a stuck member normally reports its
    // own timeout before this one strikes.
    auto until = Clock::now() + std::chrono::seconds(25);
    for (int done = 0; done < 2 && Clock::now() < until;) {
        for (int i = 0; i < 2; ++i) {
            int status;
            // With WNOHANG, waitpid gives 0 while the child still runs, so `status` is read only
            // once it has been filled in. A child already collected is not asked for again.
            if (codes[i] == -1 && waitpid(children[i], &status, WNOHANG) == children[i]) {
                // Death by signal is shifted above the members' own codes: signal 11 becomes 111.
                codes[i] = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
                ++done;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child still running is killed and reaped. Its code stays -1, so the expectation below
    // fails for it.
    for (int i = 0; i < 2; ++i)
        if (codes[i] == -1) {
            kill(children[i], SIGKILL);
            waitpid(children[i], nullptr, 0);
        }
    EXPECT_EQ(codes[0], 0) << "the member that leaves";
    EXPECT_EQ(codes[1], 0) << "the member that stays and sees it leave";
}
