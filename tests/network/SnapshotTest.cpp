/*
 * Runs the host's object sender and the client's object setter against each other over an
 * in-memory link, then feeds the setter hand-made snapshots. In the first test the sender writes
 * to the host session as time advances, the link keeps what was sent, and the client session
 * passes snapshots to the receiver registered with it. The second test needs no link and checks
 * which frame times the setter accepts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/EngineFixture.h"
#include "network/HostObjectsListener.h"
#include "network/HostSession.h"
#include "network/RemoteObjectsSetter.h"
#include "network/RemoteSession.h"
#include "network/support/MemoryLink.h"

using testsupport::MemoryLink;
using testsupport::wordAt;

namespace {

class SnapshotTest : public enginetest::EngineTest {
  protected:
    // The sender's team: four field players and a keeper; then the other keeper.
    void SetUp() override {
        EngineTest::SetUp();
        // The players stand at x 300, 500, 700 and 900. The add functions return references, so
        // these are plain pointers that the test never deletes.
        for (int i = 0; i < 4; ++i) own.push_back(&addField({}, 300 + 200 * i, 1800));
        ownKeeper = &addKeeper(685, 2600, M_PI / 2);
        otherKeeper = &addKeeper(685, 150, -M_PI / 2, true);
    }
    std::vector<gameplay::FieldPlayer*> own;
    gameplay::Keeper* ownKeeper = nullptr;
    gameplay::Keeper* otherKeeper = nullptr;
};

}  // namespace

TEST_F(SnapshotTest, PingsAndSnapshotsOfTenFramesAnd188BytesThatTheReceiverApplies) {
    MemoryLink link;
    network::HostSession host(1, 2, &link.host());
    network::RemoteSession client(2, 1, &link.client());
    network::HostObjectsListener sender(1, 2, true);
    sender.registerSession(&host);
    sender.registerObject(ball.get());
    for (auto* p : own) {
        p->remoteControlled = false;
        sender.registerObject(p);
    }
    sender.registerObject(ownKeeper);
    sender.registerObject(otherKeeper);

    // The receiver here reads into the same objects: enough to check what it hands on and to whom.
    network::RemoteObjectsSetter receiver(2, 1, false);
    client.registerListener(&receiver);
    receiver.registerObject(ball.get());
    for (auto* p : own) receiver.registerObject(p);
    receiver.registerObject(otherKeeper);
    receiver.registerObject(ownKeeper);
    // NaN means no snapshot has set the rate yet, so the 1/60 expected after the loop must have
    // come over the link.
    EXPECT_TRUE(std::isnan(receiver.rate));

    std::vector<uint32_t> kinds;
    for (int frame = 0; frame <= 10; ++frame) {
        size_t before = link.host().sent.size();
        sender.advanceTime(1.0 / 60);
        // The link keeps its messages, so a frame counts as silent (0) when the list did not grow.
        // Otherwise the first word of the newest message is its kind.
        kinds.push_back(link.host().sent.size() > before ? wordAt(link.host().sent.back().bytes, 0) : 0);
        frames(1);
    }
    // Kind 11 is the ping, at frames 0 and 10. Kind 7 is the snapshot, at frames 4 and 8.
    EXPECT_EQ(kinds, (std::vector<uint32_t>{11, 0, 0, 0, 7, 0, 0, 0, 7, 0, 11}));
    for (auto& m : link.host().sent) {
        if (wordAt(m.bytes, 0) != 7) continue;
        EXPECT_EQ(m.bytes.size(), 188u);
        physic::ByteBuffer b(m.bytes);
        // Four 4-byte words come first, so the frame time starts at byte 16.
        b.setPosition(16);
        EXPECT_NEAR(b.readFloat(), 1.0 / 60, 1e-6);
    }
    EXPECT_NEAR(receiver.rate, 1.0 / 60, 1e-6);
    EXPECT_GT(host.ping, 0u) << "the first ping was answered";
    EXPECT_EQ(client.ping, host.ping) << "the second carried the round trip to the client's session";

    // The client's sender sends no pings; frames 0 and 10 stay silent.
    network::HostObjectsListener clientSender(2, 1, false);
    clientSender.registerSession(&client);
    size_t before = link.client().sent.size();
    clientSender.advanceTime(1.0 / 60);
    EXPECT_EQ(link.client().sent.size(), before);
}

TEST_F(SnapshotTest, TheFrameTimeIsKeptOnlyWhenSane) {
    network::RemoteObjectsSetter receiver(2, 1, false);
    auto snapshot = [&](float rate) {
        physic::ByteBuffer b;
        for (uint32_t v : {7u, 1u, 5u, 13u}) b.writeUnsignedInt(v);
        b.writeFloat(rate);
        // Leaves the buffer at the float, past the four words.
        b.setPosition(16);
        return b;
    };
    // One receiver takes all cases in turn, so order matters: 0.02 is stored first and must
    // survive NaN, infinity, -1 and 0. Then 3.0 is cut to 0.25, and 0.1 shows that later good
    // values still replace it.
    const std::pair<float, double> cases[] = {
        {0.02f, 0.02}, {NAN, 0.02}, {INFINITY, 0.02}, {-1.0f, 0.02}, {0.0f, 0.02}, {3.0f, 0.25}, {0.1f, 0.1},
    };
    for (auto [sent, kept] : cases) {
        auto b = snapshot(sent);
        EXPECT_TRUE(receiver.receiveMessage(7, b, 0));
        EXPECT_NEAR(receiver.rate, kept, 1e-6) << sent;
    }
    // The buffer still begins with 7, so it is the kind passed as an argument that makes the
    // receiver decline.
    auto ping = snapshot(1);
    EXPECT_FALSE(receiver.receiveMessage(11, ping, 0));
}
