#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "kw/utils/RandomSeed.h"
#include "network/BallAuthority.h"
#include "network/HostSession.h"
#include "network/RemoteSession.h"
#include "network/States.h"
#include "network/support/MemoryLink.h"
#include "network/support/NetworkDevice.h"
#include "platform/display/DisplayFramework.h"
#include "support/engine/ControlsApp.h"
#include "view/match/ControlStick.h"
#include "view/match/ShootStick.h"

using network::Session;
using network::States;
using testsupport::MemoryLink;
using testsupport::NetworkDevice;

namespace {

constexpr uint32_t HOST_ID = 4242, CLIENT_ID = 777;

// A host and a client, each with its session over one in-memory link and its own simulation of the
// whole match, in one process.
class NetworkTeamsTest : public enginetest::ControlsApp {
  protected:
    void SetUp() override {
        ControlsApp::SetUp();
        // Both devices draw from the one process-wide generator here, in turn.
        kw::RandomSeed::instance().init(7);
        session->start();
    }
    void TearDown() override {
        hd.reset();
        cd.reset();
        host.reset();
        client.reset();
        ControlsApp::TearDown();
    }
    // The lobby's pairing done, the screens built: both sessions ready, then both matches.
    void pair(MemoryLink::Script script = {}) {
        link.host().script = link.client().script = script;
        host = std::make_unique<network::HostSession>(HOST_ID, CLIENT_ID, &link.host());
        client = std::make_unique<network::RemoteSession>(CLIENT_ID, HOST_ID, &link.client());
        for (Session* s : {static_cast<Session*>(host.get()), static_cast<Session*>(client.get())})
            for (const char* e :
                 {Session::READY_STATE, Session::INTRO_PASSED_EVENT, Session::KICKED_OFF_EVENT,
                  Session::HALF_TIME_EVENT, Session::PAUSE_EVENT, Session::RESUME_EVENT})
                s->addEventListener(e, [this, s, e](platform::Event&) {
                    log.push_back(std::string(s == host.get() ? "host " : "client ") + e + " @" +
                                  std::to_string(stage().getTimer()));
                });
        host->init();
        client->init();
        host->checkReady();
        client->checkReady();
        for (int i = 0; i < 300 && !(heard("host r") && heard("client r")); ++i) frames(1);
        ASSERT_TRUE(heard("host r") && heard("client r"));
        hd = std::make_unique<NetworkDevice>(*driver, *session, *host, true, HOST_ID, CLIENT_ID);
        cd = std::make_unique<NetworkDevice>(*driver, *session, *client, false, CLIENT_ID, HOST_ID);
        hd->registerSnapshotObjects();
        cd->registerSnapshotObjects();
        // The client's user has a screen of its own: its fingers are routed to its pad by hand.
        cd->ownPad().unregisterTouch();
        hd->ownPad().active = cd->ownPad().active = true;
    }
    bool heard(const std::string& prefix) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    int64_t heardAt(const std::string& prefix) const {
        for (const auto& l : log)
            if (l.rfind(prefix + " @", 0) == 0) return std::stoll(l.substr(l.find('@') + 1));
        return -1;
    }
    // A finger of the client's user on its own pad.
    void clientFinger(platform::TouchPhase phase, double x, double y) {
        platform::Touch t;
        t.id = 1;
        t.phase = phase;
        t.globalX = x;
        t.globalY = y;
        cd->ownPad().route({t});
    }
    static double gap(const gameplay::Player& a, const gameplay::Player& b) {
        return a.position().distance(b.position());
    }

    MemoryLink link;
    std::unique_ptr<network::HostSession> host;
    std::unique_ptr<network::RemoteSession> client;
    std::unique_ptr<NetworkDevice> hd, cd;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(NetworkTeamsTest, BothDevicesStayInStepEachMovingItsOwnSide) {
    pair({20, 15, 0.05, 0.02});
    host->passIntro();
    frames(30);
    ASSERT_TRUE(heard("client intro_passed_event"));

    // The kick-off: both devices set it up; the host's user taps once the pair stands on the spot.
    hd->initGame(true);
    cd->initGame(true);
    frames(300);
    EXPECT_EQ(hd->ownKickOffs, 0) << "a human side kicks off only on a touch";
    down(1, 700, 200);
    up(1, 700, 200);
    for (int i = 0; i < 300 && hd->ownKickOffs == 0; ++i) frames(1);
    ASSERT_EQ(hd->ownKickOffs, 1);
    frames(10);
    EXPECT_TRUE(heard("client kicked_off_event")) << "the host's kick-off reached the client";
    EXPECT_FALSE(cd->suspendNetwork);
    EXPECT_EQ(cd->ownKickOffs, 0);

    // Each user steers the selected player of their own side: the host's to the loose ball and then
    // up the pitch with it, the client's toward the left wall. The client's selection moves on to
    // whoever the ball comes near, so the stick's work is summed over whoever it holds.
    gameplay::Player* hostRunner = hd->own().userPl();
    ASSERT_NE(hostRunner, nullptr);
    ASSERT_NE(cd->own().userPl(), nullptr);
    const math::Vector2D hostStart = hostRunner->position();
    const platform::Point hh = hd->ownPad().home(), ch = cd->ownPad().home();
    const math::Vector2D toBall(hd->ball().position().x - hostStart.x, hd->ball().position().y - hostStart.y);
    const double S = 1.2 * hd->ownPad().moveStick()->stickSize, k = S / toBall.Length();
    down(2, hh.x, hh.y);
    frames(1);
    move(2, hh.x + toBall.x * k, hh.y + toBall.y * k);
    clientFinger(platform::TouchPhase::Began, ch.x, ch.y);
    clientFinger(platform::TouchPhase::Moved, ch.x - S, ch.y);

    double worstHostSide = 0, worstClientSide = 0, worstBall = 0, sum = 0;
    double clientSteeredLeft = 0;
    int samples = 0, followed = 0, dribbled = 0, ballFollowed = 0;
    for (int f = 0; f < 480; ++f) {
        gameplay::Player* steered = cd->own().userPl();
        const double steeredX = steered ? steered->position().x : 0;
        frames(1);
        if (steered && steered == cd->own().userPl() && cd->own().userMoveUpdated())
            clientSteeredLeft += steeredX - steered->position().x;
        if (f == 120) move(2, hh.x, hh.y - S);
        if (hd->ball().ballController() == hostRunner) ++dribbled;
        if (f < 30) continue;  // the first snapshots after the kick-off
        for (size_t i = 0; i < hd->own().players().size(); ++i) {
            double h = gap(hd->player(true, i), cd->player(true, i));
            double c = gap(hd->player(false, i), cd->player(false, i));
            worstHostSide = std::max(worstHostSide, h);
            worstClientSide = std::max(worstClientSide, c);
            sum += h + c;
            samples += 2;
            followed += cd->player(true, i).isRemoteControlled() + hd->player(false, i).isRemoteControlled();
        }
        worstBall = std::max(worstBall, hd->ball().position().distance(cd->ball().position()));
        ballFollowed += cd->ball().remoteControlled();
    }
    up(2, hh.x, hh.y - S);
    clientFinger(platform::TouchPhase::Ended, ch.x - S, ch.y);
    // Each user's stick moved a player of their side on their own device, the host's with the ball...
    EXPECT_LT(hostRunner->position().y, hostStart.y - 400);
    EXPECT_GT(clientSteeredLeft, 400);
    EXPECT_GT(dribbled, 120);
    EXPECT_GT(ballFollowed, 120) << "the client's ball follows the host's, whose side took it last";
    // ...and the other device showed the same match.
    SCOPED_TRACE(testing::Message() << "worst gaps: host's side " << worstHostSide << ", client's side "
                                    << worstClientSide << ", ball " << worstBall << "; mean " << sum / samples
                                    << "; followed " << followed << " of " << samples);
    EXPECT_LT(worstHostSide, 100);
    EXPECT_LT(worstClientSide, 100);
    EXPECT_LT(sum / samples, 20);
    EXPECT_LT(worstBall, 100);

    // The host decides the states: half time reaches the client.
    host->halfTime();
    frames(10);
    EXPECT_TRUE(heard("client half_time_event"));
    EXPECT_EQ(client->currentState(), States::HALF_TIME_STATE);
    EXPECT_EQ(host->currentState(), States::HALF_TIME_STATE);

    // Silence: each device pauses 1.5 s after it last heard the ping exchange and loses the
    // connection 5 s later.
    EXPECT_FALSE(heard("host pause") || heard("client pause"));
    link.cut(true);
    int64_t cutAt = stage().getTimer();
    driver->runUntil(cutAt + 1500 + 5000 - 200);
    EXPECT_FALSE(host->timeoutHandler().pendingTimeoutPopup() ||
                 client->timeoutHandler().pendingTimeoutPopup());
    driver->runUntil(cutAt + 8000);
    int64_t hostPause = heardAt("host pause"), clientPause = heardAt("client pause");
    ASSERT_GE(hostPause, 0);
    ASSERT_GE(clientPause, 0);
    EXPECT_LE(hostPause - cutAt, 1500 + 200);
    EXPECT_GE(hostPause - cutAt, 1500 - 200);
    EXPECT_LE(clientPause - cutAt, 1500 + 200);
    EXPECT_GE(clientPause - cutAt, 1500 - 200);
    EXPECT_TRUE(host->timeoutHandler().pendingTimeoutPopup());
    EXPECT_TRUE(client->timeoutHandler().pendingTimeoutPopup());
}

TEST_F(NetworkTeamsTest, ThePeersSideFollowsTheNetworkFlagHasNoUserAndItsPadHearsNothing) {
    pair();
    hd->kickedOff();
    cd->kickedOff();
    auto& peer = hd->peer();
    EXPECT_TRUE(peer.networkActive);
    // The screen sets the flag every frame; the side hands it to each field player at its next update.
    for (bool active : {false, true, false}) {
        hd->suspendNetwork = !active;
        frames(1);
        for (auto* p : peer.players()) EXPECT_EQ(p->remoteControlled, active);
        for (auto* p : hd->own().players()) EXPECT_FALSE(p->remoteControlled) << "the own side never is";
    }
    hd->suspendNetwork = false;

    // Neither keeper joins its side's pressing; the peer's side has no selected player on this device.
    for (NetworkDevice* d : {hd.get(), cd.get()}) {
        EXPECT_FALSE(d->own().keeperAbleToPress());
        EXPECT_FALSE(d->peer().keeperAbleToPress());
    }
    for (int f = 0; f < 60; ++f) {
        frames(1);
        ASSERT_EQ(hd->peer().userPl(), nullptr);
        ASSERT_EQ(cd->peer().userPl(), nullptr);
    }
    EXPECT_NE(hd->own().userPl(), nullptr);

    // Touches anywhere reach the own pad and never the peer's, even with the peer's switched on; the
    // peer's pad going deaf leaves the keyboard's finger to the own one.
    EXPECT_TRUE(hd->ownPad().listening());
    EXPECT_FALSE(hd->peerPad().listening());
    EXPECT_TRUE(platform::DisplayFramework::instance().keyboardTouch().enabled());
    hd->peerPad().active = true;
    enginetest::EventLog own, theirs;
    own.listen(*hd->ownPad().shootStick(), {view::ShootStick::TAP_EVENT, view::ShootStick::STARTED_EVENT});
    own.listen(*hd->ownPad().moveStick(), {view::Stick::TAP_EVENT});
    theirs.listen(*hd->peerPad().shootStick(), {view::ShootStick::TAP_EVENT, view::ShootStick::STARTED_EVENT,
                                                view::ShootStick::ENDED_EVENT});
    theirs.listen(*hd->peerPad().moveStick(), {view::Stick::TAP_EVENT});
    for (double x = 20; x < 960; x += 180)
        for (double y = 20; y < 640; y += 150) {
            down(1, x, y);
            EXPECT_FALSE(hd->peerPad().moveStick()->touched || hd->peerPad().shootStick()->touched);
            up(1, x, y);
            frames(1);
        }
    swipe(1, 600, 300, 800, 100);
    EXPECT_TRUE(theirs.entries.empty());
    EXPECT_FALSE(own.entries.empty());

    EXPECT_EQ(hd->ownPad().session(), host.get());
    EXPECT_EQ(hd->ownPad().id(), HOST_ID);
    EXPECT_EQ(hd->peerPad().peerId(), CLIENT_ID);
}

// A forged or broken snapshot from the host's id: each record that holds a value no peer sends is
// dropped on its own and the rest of the snapshot still lands where it belongs; a short one is
// dropped whole and trailing bytes are ignored.
TEST_F(NetworkTeamsTest, UntrustedSnapshotsAreRefusedRecordByRecord) {
    pair();
    hd->kickedOff();
    cd->kickedOff();
    frames(20);
    // A snapshot as the host writes it, its keepers' forces marked so that their landing shows.
    physic::ByteBuffer b;
    for (uint32_t w : {States::DISPLAY, HOST_ID, 0u, States::KICKED_OFF_STATE}) b.writeUnsignedInt(w);
    b.writeFloat(0.02f);
    hd->ball().lastControlClock = 5000;
    hd->ball().recordPhysic(b);
    for (auto* p : hd->own().players()) p->recordPhysic(b);
    hd->own().keeper()->recordPhysic(b);
    hd->peer().keeper()->recordPhysic(b);
    ASSERT_EQ(b.length(), Session::SNAPSHOT_BYTES);
    const std::vector<uint8_t> good = b.bytes();
    auto withInt = [](std::vector<uint8_t> v, size_t at, int32_t x) {
        physic::ByteBuffer w(v);
        w.setPosition(at);
        w.writeInt(x);
        return w.bytes();
    };
    auto withFloat = [](std::vector<uint8_t> v, size_t at, float x) {
        physic::ByteBuffer w(v);
        w.setPosition(at);
        w.writeFloat(x);
        return w.bytes();
    };
    const std::vector<uint8_t> marked = withFloat(withFloat(good, 140, 123), 170, 321);
    const size_t BALL = 20, FIELD = 44, KEEPER = 128, OTHER_KEEPER = 158, FIELD_RECORD = 21;
    const float NaN = std::numeric_limits<float>::quiet_NaN(), INF = std::numeric_limits<float>::infinity();
    const double H = cd->ground().fieldHeight;

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string applied;  // ball, four field players, the peer's keeper, the own keeper
        bool rateTaken;
    };
    std::vector<uint8_t> trailing = marked;
    trailing.insert(trailing.end(), 12, 0xee);
    const Case cases[] = {
        {"whole", marked, "bffffko", true},
        {"trailing bytes ignored", trailing, "bffffko", true},
        {"187 bytes", std::vector<uint8_t>(marked.begin(), marked.end() - 1), "-------", false},
        {"frame time NaN", withFloat(marked, 16, NaN), "bffffko", false},
        {"frame time of a minute", withFloat(marked, 16, 60), "bffffko", true},
        {"ball far off the pitch", withInt(marked, BALL, 1000000000), "-ffffko", true},
        {"ball below the pitch and its margin", withInt(marked, BALL + 4, static_cast<int32_t>(H + 600)),
         "-ffffko", true},
        {"ball just behind the goal line", withInt(marked, BALL + 4, static_cast<int32_t>(H + 100)),
         "bffffko", true},
        {"ball speed NaN", withFloat(marked, BALL + 8, NaN), "-ffffko", true},
        {"ball lift infinite", withFloat(marked, BALL + 16, INF), "-ffffko", true},
        {"first player beside the pitch", withInt(marked, FIELD, -100000), "b-fffko", true},
        {"third player's force NaN", withFloat(marked, FIELD + 2 * FIELD_RECORD + 12, NaN), "bff-fko", true},
        {"last player past the goal line",
         withInt(marked, FIELD + 3 * FIELD_RECORD + 4, static_cast<int32_t>(H + 5000)), "bfff-ko", true},
        {"keeper's destination far away", withFloat(marked, KEEPER + 20, 1e7f), "bffff-o", true},
        {"keeper's force infinite", withFloat(marked, KEEPER + 12, -INF), "bffff-o", true},
        {"other keeper's destination half NaN",
         withFloat(withFloat(marked, OTHER_KEEPER + 20, 500), OTHER_KEEPER + 24, NaN), "bffffk-", true},
    };
    uint32_t ts = static_cast<uint32_t>(stage().getTimer());
    auto& r = cd->receiver();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every receiving object forgets what it was sent; the frame's rate is known.
        for (gameplay::Player* p : cd->peer().allPlayers()) p->resetPhysic();
        cd->own().keeper()->resetPhysic();
        cd->ball().resetPhysic();
        cd->ball().networkActive = true;
        r.rate = 0.05;
        auto bytes = withInt(c.bytes, 8, static_cast<int32_t>(ts += 20));
        link.client().inject(testsupport::bytesMessage(bytes), false);

        std::string applied;
        applied += std::isnan(cd->ball().remotePosition().x) ? '-' : 'b';
        for (auto* p : cd->peer().players()) applied += std::isnan(p->remoteForce().x) ? '-' : 'f';
        applied += cd->peer().keeper()->remoteForce().x == 123 ? 'k' : '-';
        applied += cd->own().keeper()->remoteForce().x == 321 ? 'o' : '-';
        EXPECT_EQ(applied, c.applied);
        if (c.applied[0] == 'b') {
            EXPECT_TRUE(cd->ball().remoteControlled()) << "the host's later stamp";
        }
        EXPECT_TRUE(std::isfinite(r.rate));
        EXPECT_GT(r.rate, 0);
        EXPECT_LE(r.rate, 0.25);
        EXPECT_EQ(r.rate != 0.05, c.rateTaken) << r.rate;
    }
}

// The stamp of the ball on the host's device: the shared-clock time its side took the ball, kept
// until the client's side has it.
TEST_F(NetworkTeamsTest, TheBallsStampSaysWhoTookItLast) {
    pair();
    gameplay::Ball& ball = hd->ball();
    gameplay::Player* mine = hd->own().players()[0];
    gameplay::Player* keeper = hd->own().keeper();
    gameplay::Player* theirs = hd->peer().players()[0];
    auto stamp = [&](gameplay::Player* holder, bool suspended) {
        ball.setBallController(holder);
        network::BallAuthority::updateBallControlClock(ball, &hd->own(), &hd->peer(), *host, suspended);
        return ball.lastControlClock;
    };
    ASSERT_EQ(ball.lastControlClock, -1);
    EXPECT_EQ(stamp(mine, true), -1) << "a ball held while the network rests is not taken";
    int32_t t0 = host->clock();
    EXPECT_EQ(stamp(mine, false), t0);
    frames(30);
    EXPECT_EQ(stamp(keeper, false), t0) << "a stamp is never overwritten";
    EXPECT_EQ(stamp(nullptr, true), t0);
    EXPECT_EQ(stamp(theirs, false), -1) << "the other side holds it";
    EXPECT_EQ(stamp(nullptr, false), -1) << "loose after the other side";
    EXPECT_EQ(stamp(mine, true), -1);
    int32_t t1 = host->clock();
    EXPECT_GT(t1, t0);
    EXPECT_EQ(stamp(nullptr, true), t1) << "loose after the own side: stamped even while the network rests";
    EXPECT_EQ(stamp(theirs, true), -1) << "held by the other side: always lost";
    EXPECT_EQ(stamp(keeper, false), t1);
    network::BallAuthority::updateBallControlClock(ball, nullptr, nullptr, *host, false);
    EXPECT_EQ(ball.lastControlClock, t1) << "between matches nothing changes";
    EXPECT_FALSE(ball.remoteControlled()) << "the network flag is off";
}

// The client's user runs a player onto the ball the host's side held last: the client's device takes
// it and stamps it later, and from then on the host's ball follows the client's.
TEST_F(NetworkTeamsTest, TheBallFollowsTheDeviceWhoseSideTookItLast) {
    pair({20, 15, 0.05, 0.02});
    host->passIntro();
    hd->initGame(true);
    cd->initGame(true);
    frames(300);
    down(1, 700, 200);
    up(1, 700, 200);
    for (int i = 0; i < 300 && hd->ownKickOffs == 0; ++i) frames(1);
    ASSERT_EQ(hd->ownKickOffs, 1);
    frames(30);
    const int32_t hostStamp = hd->ball().lastControlClock;
    ASSERT_NE(hostStamp, -1) << "the host's side took the ball at the kick-off";

    // The host's side loses the ball at the feet of the client's selected player, on both devices:
    // the ball the host's players dribble could only be won in a duel.
    gameplay::Player* chaser = cd->own().userPl();
    ASSERT_NE(chaser, nullptr);
    const math::Vector2D spot(chaser->position().x, chaser->position().y + 2 * chaser->height);
    for (NetworkDevice* d : {hd.get(), cd.get()}) {
        d->ball().setBallController(nullptr);
        d->ball().translate(spot.x, spot.y);
        d->ball().body().velocity().set(0, 0);
    }
    ASSERT_EQ(hd->ball().lastControlClock, hostStamp);

    const platform::Point ch = cd->ownPad().home();
    const double S = 1.2 * cd->ownPad().moveStick()->stickSize;
    clientFinger(platform::TouchPhase::Began, ch.x, ch.y);
    int takenAt = -1, after = 0, followed = 0;
    double worstBall = 0;
    for (int f = 0; f < 600; ++f) {
        // The client's user keeps the stick pointed from the selected player to the ball, and once
        // he has it, away from the nearest of the host's players.
        if (gameplay::Player* runner = cd->own().userPl()) {
            math::Vector2D d(cd->ball().position().x - runner->position().x,
                             cd->ball().position().y - runner->position().y);
            if (cd->ball().ballController() == runner) {
                const gameplay::Player* near = nullptr;
                for (const gameplay::Player* o : cd->peer().players())
                    if (!near || gap(*o, *runner) < gap(*near, *runner)) near = o;
                d = math::Vector2D(runner->position().x - near->position().x,
                                   runner->position().y - near->position().y);
            }
            double k = S / std::max(d.Length(), 1.0);
            clientFinger(platform::TouchPhase::Moved, ch.x + d.x * k, ch.y + d.y * k);
        }
        frames(1);
        if (takenAt < 0 && cd->ball().lastControlClock != -1) takenAt = f;
        if (takenAt < 0 || f < takenAt + 30) continue;
        ++after;
        followed += hd->ball().remoteControlled();
        worstBall = std::max(worstBall, hd->ball().position().distance(cd->ball().position()));
    }
    ASSERT_GE(takenAt, 0) << "the client's runner never reached the ball";
    EXPECT_GT(cd->ball().lastControlClock, hostStamp);
    EXPECT_TRUE(cd->own().teamates().has(cd->ball().ballController()));
    EXPECT_EQ(hd->ball().lastControlClock, -1) << "the host's device saw the client's side take it";
    EXPECT_GT(after, 200);
    EXPECT_GE(followed, after - 10) << "the host's ball follows the client's";
    EXPECT_LT(worstBall, 80);
}
