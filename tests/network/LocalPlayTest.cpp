// The local wifi transport and the facade over the game's real group, address and port, in a network
// namespace of the test's own (only the loopback, multicast on): devices are processes.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "network/Local.h"
#include "network/Network.h"
#include "platform/stage/FramePump.h"
#include "support/HeadlessApp.h"
#include "support/PrivateNetwork.h"

using network::Local;
using network::Network;
using platform::NetMessage;

namespace {

using Clock = std::chrono::steady_clock;

// One device: joins through the facade, pairs with the first neighbour whose text "hello" it hears
// (as the lobby pairs with the sender of the hello it takes), says hello on the reliable channel and
// sends bytes on the unreliable one until it has heard both from its peer, tells the test so on
// `report`, and goes on until the test says "done" on `done`: by then a third device came, which
// must change nothing. A third device (`third`) hears its two neighbours and nothing from either,
// and refuses them once its wait is over. Exit code 0 when all of it happened.
int runDevice(int report, int done, bool third) {
    Network& net = Network::instance();
    int candidates = 0, strangeMessages = 0, roomFull = 0, heardAfterThird = 0;
    bool heardText = false, heardBytes = false, told = false;
    net.addEventListener(Network::CONNECTED, [&](platform::Event&) { ++candidates; });
    net.addEventListener(Network::ROOM_FULL, [&](platform::Event&) { ++roomFull; });
    net.addEventListener(Network::RECEIVED_MSG, [&](platform::Event&) {
        if (auto r = net.reliableData()) {
            if (r->text && r->data == "hello") {
                if (!heardText && !net.pairWith(net.reliableFrom())) ++strangeMessages;
                heardText = true;
                if (told) ++heardAfterThird;
            } else {
                ++strangeMessages;
            }
        } else if (auto d = net.data()) {
            if (!d->text && d->bytes() == std::vector<uint8_t>{7, 0, 255})
                heardBytes = true;
            else
                ++strangeMessages;
        }
    });
    net.type = Network::LOCAL_WIFI;
    net.registerEvents();
    net.signIn();
    auto until = Clock::now() + std::chrono::seconds(third ? 4 : 30);
    auto nextSend = Clock::now();
    bool finished = false;
    while (Clock::now() < until && !finished) {
        platform::FramePump::instance().pumpNow();
        if (candidates > 0 && Clock::now() >= nextSend && !third) {
            net.sendReliableMessage(NetMessage::ofText("hello"));
            net.sendUnreliableMessage(NetMessage::ofBytes({7, 0, 255}));
            nextSend = Clock::now() + std::chrono::milliseconds(100);
        }
        if (heardText && heardBytes && !told) {
            told = true;
            (void)!write(report, "p", 1);
        }
        pollfd p{done, POLLIN, 0};
        if (!third && told && poll(&p, 1, 0) > 0) finished = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (third) {
        // Neither of the pair answered: both are refused, the room holds two who would not take us.
        size_t refused = net.refuseCandidates();
        if (candidates != 2 || refused != 2 || heardText || strangeMessages) {
            std::fprintf(stderr, "third: candidates %d refused %zu heard %d strange %d\n", candidates,
                         refused, heardText, strangeMessages);
            return 6;
        }
        return 0;
    }
    if (!finished) {
        std::fprintf(stderr, "device timed out: candidates %d text %d bytes %d\n", candidates, heardText,
                     heardBytes);
        return 2;
    }
    if (roomFull || !net.local().connected()) return 3;
    if (heardAfterThird == 0) return 4;
    return strangeMessages == 0 ? 0 : 5;
}

pid_t spawn(int report, int done, bool third) {
    pid_t child = fork();
    if (child == 0) _exit(runDevice(report, done, third));
    return child;
}

int waitFor(pid_t child, Clock::time_point until) {
    int status = 0;
    while (Clock::now() < until) {
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

}  // namespace

TEST(LocalPlayNamespace, TwoDevicesPairAndExchangeAndAThirdIsRefusedWithoutTouchingThem) {
    testsupport::PrivateNetwork net;
    if (!net.ok()) GTEST_SKIP() << "no network namespace here: " << net.error();
    int reports[2], done[2];
    ASSERT_EQ(pipe(reports), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t a = spawn(reports[1], done[0], false), b = spawn(reports[1], done[0], false);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    // Both paired and heard each other on both channels.
    int paired = 0;
    auto until = Clock::now() + std::chrono::seconds(10);
    while (paired < 2 && Clock::now() < until) {
        pollfd p{reports[0], POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char c;
            if (read(reports[0], &c, 1) == 1) ++paired;
        }
    }
    EXPECT_EQ(paired, 2) << "the two devices did not pair and exchange";
    pid_t c = spawn(reports[1], done[0], true);
    int codeC = waitFor(c, Clock::now() + std::chrono::seconds(20));
    (void)!write(done[1], "dd", 2);
    auto end = Clock::now() + std::chrono::seconds(20);
    int codeA = waitFor(a, end), codeB = waitFor(b, end);
    for (int fd : {reports[0], reports[1], done[0], done[1]}) close(fd);
    EXPECT_EQ(codeA, 0) << "first device";
    EXPECT_EQ(codeB, 0) << "second device";
    EXPECT_EQ(codeC, 0) << "the third device, whom neither answered";
}

namespace {

// In one process: the facade over one transport, a bare transport as the other device.
class FacadeTest : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        _net = std::make_unique<testsupport::PrivateNetwork>();
        if (!_net->ok()) GTEST_SKIP() << "no network namespace here: " << _net->error();
        LogicApp::SetUp();
        Network::resetInstance();
    }
    void TearDown() override {
        if (_net->ok()) {
            Network::resetInstance();
            LogicApp::TearDown();
        }
        _net.reset();
    }
    template <class F>
    bool framesUntil(F done, int maxMs = 5000) {
        auto until = Clock::now() + std::chrono::milliseconds(maxMs);
        while (!done()) {
            if (Clock::now() > until) return false;
            stage().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

  private:
    std::unique_ptr<testsupport::PrivateNetwork> _net;
};

}  // namespace

TEST_F(FacadeTest, ReadOnceSlotsTextsAndAThirdMemberChangesNothing) {
    Network& net = Network::instance();
    Local other;
    bool connected = false, otherPaired = false;
    std::vector<std::string> firstReads, secondReads, strData;
    net.addEventListener(Network::CONNECTED, [&](platform::Event&) { connected = true; });
    other.addEventListener(Local::PEER_CONNECTED, [&](platform::Event&) { otherPaired = true; });
    net.addEventListener(Network::RECEIVED_MSG, [&](platform::Event&) {
        auto r = net.reliableData();
        auto d = r ? std::nullopt : net.data();
        firstReads.push_back(r ? "reliable:" + r->data : d ? "unreliable:" + d->data : "none");
        strData.push_back(net.strData());
    });
    net.addEventListener(Network::RECEIVED_MSG, [&](platform::Event&) {
        secondReads.push_back(net.reliableData() || net.data() ? "something" : "none");
    });
    EXPECT_EQ(net.myName(), "Me");
    EXPECT_EQ(net.opponentName(), "Opponent");
    net.sendReliableMessage(NetMessage::ofText("before"));  // not connected: dropped
    net.registerEvents();
    net.signIn();
    other.connectLocal();
    ASSERT_TRUE(framesUntil([&] { return connected && otherPaired; }));

    other.sendReliableMessage(NetMessage::ofText("{\"connected\":5}"));
    ASSERT_TRUE(framesUntil([&] { return firstReads.size() == 1; }));
    EXPECT_EQ(net.reliableFrom(), other.memberId());
    // The lobby pairs with the sender of the hello it takes.
    ASSERT_TRUE(net.pairWith(net.reliableFrom()));
    ASSERT_TRUE(other.pair(net.local().memberId()));
    EXPECT_FALSE(net.pairWith(other.memberId())) << "paired once";
    other.sendReliableMessage(NetMessage::ofBytes({13, 0, 0, 0}));
    ASSERT_TRUE(framesUntil([&] { return firstReads.size() == 2; }));
    other.sendMessage(NetMessage::ofBytes({7}));
    ASSERT_TRUE(framesUntil([&] { return firstReads.size() == 3; }));
    EXPECT_EQ(firstReads[0], "reliable:{\"connected\":5}");
    EXPECT_EQ(firstReads[1], std::string("reliable:\x0d\0\0\0", 13));
    EXPECT_EQ(firstReads[2], "unreliable:\x07");
    EXPECT_EQ(secondReads, (std::vector<std::string>{"none", "none", "none"})) << "read once";
    EXPECT_EQ(strData, (std::vector<std::string>{"{\"connected\":5}", "", ""}))
        << "a byte posting empties the text; a directed message leaves it";
    EXPECT_FALSE(net.reliableData());
    EXPECT_FALSE(net.data());

    // A third member once paired: no "room_full", nothing closed, and only the peer is heard.
    int roomFull = 0;
    net.addEventListener(Network::ROOM_FULL, [&](platform::Event&) { ++roomFull; });
    Local third;
    bool thirdMet = false;
    third.addEventListener(Local::PEER_CONNECTED, [&](platform::Event&) { thirdMet = true; });
    third.connectLocal();
    ASSERT_TRUE(framesUntil([&] { return thirdMet; }));
    third.sendReliableMessage(NetMessage::ofText("from the third"));
    other.sendReliableMessage(NetMessage::ofText("from the peer"));
    ASSERT_TRUE(framesUntil([&] { return firstReads.size() == 4; }));
    for (int i = 0; i < 30; ++i) stage().step();
    EXPECT_EQ(firstReads.size(), 4u);
    EXPECT_EQ(firstReads[3], "reliable:from the peer");
    EXPECT_EQ(roomFull, 0);
    EXPECT_EQ(net.local().peerId(), other.memberId());

    net.close();
    size_t reads = firstReads.size();
    other.sendReliableMessage(NetMessage::ofText("after"));
    for (int i = 0; i < 30; ++i) stage().step();
    EXPECT_EQ(firstReads.size(), reads) << "the closed facade hears nothing";
}

// Messages reach the game only from the accepted peer: a third member's postings are dropped.
TEST_F(FacadeTest, TheTransportTakesMessagesOnlyFromItsPeer) {
    Local a, b;
    std::vector<std::string> heard;
    int roomFull = 0;
    a.addEventListener(Local::RECEIVED_RELIABLE_MESSAGE,
                       [&](platform::Event&) { heard.push_back(a.receivedReliableMsg()->data); });
    a.addEventListener(Local::ROOM_FULL, [&](platform::Event&) { ++roomFull; });
    a.sendMessage(NetMessage::ofText("nobody"));
    a.connectLocal();
    ASSERT_TRUE(framesUntil([&] { return a.connected(); }));
    a.sendMessage(NetMessage::ofText("no peer yet"));  // dropped: no peer's group address
    int candidates = 0;
    a.addEventListener(Local::PEER_CONNECTED, [&](platform::Event&) { ++candidates; });
    b.connectLocal();
    ASSERT_TRUE(framesUntil([&] { return candidates == 1 && b.connected(); }));
    EXPECT_TRUE(a.peerId().empty()) << "a neighbour is only a candidate until the lobby pairs";
    ASSERT_TRUE(a.pair(b.memberId()));
    ASSERT_TRUE(b.pair(a.memberId()));
    EXPECT_EQ(a.peerId(), b.memberId());
    b.sendReliableMessage(NetMessage::ofText("from the peer"));
    ASSERT_TRUE(framesUntil([&] { return heard.size() == 1; }));

    // A member of the group that is not the peer, and that goes on posting and sending.
    platform::NetGroup third;
    third.connect();
    ASSERT_TRUE(framesUntil([&] { return third.neighbors().size() == 2; }));
    EXPECT_TRUE(a.connected()) << "the pair plays on";
    EXPECT_EQ(roomFull, 0);
    EXPECT_EQ(candidates, 1) << "nobody hears of the third";
    for (int i = 0; i < 5; ++i) {
        third.post(NetMessage::ofText("from the third"));
        third.sendToNearest(platform::NetGroup::groupAddressOf(a.memberId()), NetMessage::ofText("directed"));
        stage().step();
    }
    for (int i = 0; i < 30; ++i) stage().step();
    EXPECT_EQ(heard, std::vector<std::string>{"from the peer"});

    a.close();
    EXPECT_FALSE(a.connected());
    EXPECT_TRUE(a.peerId().empty());
    a.connectLocal();  // from idle again
    a.close();         // while still joining: nothing is reported afterwards
    int events = 0;
    a.addEventListener(Local::CONNECTED, [&](platform::Event&) { ++events; });
    for (int i = 0; i < 20; ++i) stage().step();
    EXPECT_EQ(events, 0);
}
