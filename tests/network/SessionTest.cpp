#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "network/HostSession.h"
#include "network/RemoteSession.h"
#include "network/States.h"
#include "network/support/MemoryLink.h"
#include "support/HeadlessApp.h"

using network::HostSession;
using network::RemoteSession;
using network::Session;
using network::States;
using testsupport::bytesMessage;
using testsupport::MemoryLink;
using testsupport::wordAt;
using testsupport::words;

namespace {

constexpr uint32_t HOST_ID = 4242, CLIENT_ID = 777;

const char* const EVENTS[] = {
    Session::READY_STATE,       Session::INTRO_PASSED_EVENT,     Session::KICKED_OFF_EVENT,
    Session::HALF_TIME_EVENT,   Session::HOME_GOAL_SCORED_EVENT, Session::VISITOR_GOAL_SCORED_EVENT,
    Session::END_OF_TIME_EVENT, Session::REPLAY_PASSED_EVENT,    Session::PAUSE_EVENT,
    Session::RESUME_EVENT};

struct Log {
    std::vector<std::string> events;
    void listen(Session& s) {
        for (const char* name : EVENTS)
            s.addEventListener(name, [this, name](platform::Event&) { events.push_back(name); });
    }
    int count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
};

class SessionTest : public testsupport::LogicApp {
  protected:
    void build() {
        host = std::make_unique<HostSession>(HOST_ID, CLIENT_ID, &link.host());
        client = std::make_unique<RemoteSession>(CLIENT_ID, HOST_ID, &link.client());
        hostLog.listen(*host);
        clientLog.listen(*client);
    }
    void runMs(int64_t ms) {
        int64_t until = stage().getTimer() + ms;
        while (stage().getTimer() < until) frames(1);
    }
    void handshake() {
        build();
        host->init();
        client->init();
        host->checkReady();
        client->checkReady();
        runMs(1500);
        ASSERT_EQ(hostLog.count("r"), 1);
        ASSERT_EQ(clientLog.count("r"), 1);
    }
    // Handshake done, intro passed and the host's side kicked off: the match is playing on both.
    void kickedOffByHost() {
        handshake();
        host->passIntro();
        runMs(50);
        host->kickedOff();
        runMs(50);
        ASSERT_EQ(client->currentState(), States::KICKED_OFF_STATE);
    }
    // The states of the reliable messages an end sent.
    static std::vector<uint32_t> reliableStates(const MemoryLink::End& end) {
        std::vector<uint32_t> out;
        for (auto& m : end.sent)
            if (m.reliable) out.push_back(wordAt(m.bytes, 0));
        return out;
    }
    // An unreliable message from the host, as its session would write it.
    std::vector<uint8_t> fromHost(uint32_t kind, uint32_t ts, uint32_t headerState,
                                  std::vector<uint8_t> payload = {}) {
        auto m = words({kind, HOST_ID, ts, headerState});
        m.insert(m.end(), payload.begin(), payload.end());
        return m;
    }

    MemoryLink link;
    std::unique_ptr<HostSession> host;
    std::unique_ptr<RemoteSession> client;
    Log hostLog, clientLog;
};

}  // namespace

// Every message kind, byte for byte: the handshake, the match steps, pings and their answers.
TEST_F(SessionTest, GoldenBytesOfEveryMessageKind) {
    link.host().script.delayMs = 20;
    link.client().script.delayMs = 20;
    build();
    host->init();
    client->init();
    runMs(1400);
    ASSERT_EQ(hostLog.count("r"), 1);
    auto& h = link.host().sent;
    auto& c = link.client().sent;
    ASSERT_GE(h.size(), 3u);
    ASSERT_GE(c.size(), 3u);
    uint32_t t0 = wordAt(h[0].bytes, 8);
    EXPECT_GE(t0, 1000u);
    EXPECT_EQ(h[0].bytes, words({8, HOST_ID, t0}));                      // land, with its time
    EXPECT_EQ(c[0].bytes, words({8, CLIENT_ID}));                        // its echo
    EXPECT_EQ(h[1].bytes, words({19, HOST_ID, wordAt(h[1].bytes, 8)}));  // time synchro
    EXPECT_EQ(c[1].bytes, words({19, CLIENT_ID}));
    EXPECT_EQ(h[2].bytes, words({10, HOST_ID, 0}));  // ready, with the ping (none measured yet)
    EXPECT_EQ(c[2].bytes, words({10, CLIENT_ID}));
    for (auto* m : {&h[0], &h[1], &h[2], &c[0], &c[1], &c[2]}) {
        EXPECT_TRUE(m->reliable);
        EXPECT_FALSE(m->text);
    }

    size_t before = h.size();
    host->passIntro();
    host->kickedOff();
    host->halfTime();
    host->replayPassed();
    host->endOfTime();
    ASSERT_EQ(h.size(), before + 5);
    EXPECT_EQ(h[before].bytes, words({12, HOST_ID}));
    EXPECT_EQ(h[before + 1].bytes, words({13, HOST_ID}));
    EXPECT_EQ(h[before + 2].bytes, words({14, HOST_ID}));
    EXPECT_EQ(h[before + 3].bytes, words({20, HOST_ID}));
    EXPECT_EQ(h[before + 4].bytes, words({17, HOST_ID}));
    client->kickedOff();
    EXPECT_EQ(c.back().bytes, words({13, CLIENT_ID})) << "a kick-off after other messages is 8 bytes";

    host->ping = 33;
    host->sendPing();
    auto& ping = h.back();
    EXPECT_FALSE(ping.reliable);
    ASSERT_EQ(ping.bytes.size(), 20u);
    EXPECT_EQ(ping.bytes, words({11, HOST_ID, static_cast<uint32_t>(stage().getTimer()), 17, 33}));
    runMs(60);
    auto& answer = c.back();
    EXPECT_FALSE(answer.reliable);
    EXPECT_EQ(answer.bytes, words({11, CLIENT_ID, wordAt(answer.bytes, 8), client->currentState()}));
    EXPECT_EQ(client->ping, 33u);
}

// Land round trip of 301 ms: the host sends v = t0 + 150 and its own clock reads t0 as it sends it.
TEST_F(SessionTest, TimeSynchroHalvesTheLandRoundTripAndBothClocksAgree) {
    build();
    host->init();
    client->init();
    runMs(1000);
    auto& h = link.host().sent;
    ASSERT_EQ(h.size(), 1u);
    uint32_t t0 = wordAt(h[0].bytes, 8);
    EXPECT_EQ(t0, static_cast<uint32_t>(stage().getTimer()));
    // The echo comes back after an odd round trip of at least 301 ms (frames fall on whole ms).
    while (stage().getTimer() < t0 + 301 || (stage().getTimer() - t0) % 2 == 0) frames(1);
    int64_t roundTrip = stage().getTimer() - t0;
    link.host().inject(bytesMessage(words({8, CLIENT_ID})), true);
    uint32_t v = wordAt(h.back().bytes, 8);
    EXPECT_EQ(v, t0 + static_cast<uint32_t>((roundTrip - 1) / 2)) << "the half is cut to a whole number";
    EXPECT_EQ(host->clock(), static_cast<int32_t>(t0)) << "the host's clock reads t0 when it sends 19";

    // Symmetric delays: the shared clocks agree (the client adds its ping, still 0).
    MemoryLink sym;
    sym.host().script.delayMs = 50;
    sym.client().script.delayMs = 50;
    HostSession h2(HOST_ID, CLIENT_ID, &sym.host());
    RemoteSession c2(CLIENT_ID, HOST_ID, &sym.client());
    h2.init();
    c2.init();
    runMs(1500);
    ASSERT_EQ(c2.currentState(), States::READY_STATE);
    EXPECT_LE(std::abs(h2.clock() - c2.clock()), 17) << "within one frame";
}

// Every order in which the two screens may finish loading against the handshake's messages.
TEST_F(SessionTest, TheHandshakeCompletesInEveryOrder) {
    struct Case {
        const char* name;
        int64_t hostInitMs, clientInitMs;  // -1: before anything arrives
        int64_t delayMs, jitterMs;
        double duplicate;
    };
    const Case cases[] = {
        {"both ready first", -1, -1, 10, 0, 0},
        {"host loads past the echo of 19", 1500, -1, 10, 0, 0},
        {"client loads past the ready", -1, 1500, 10, 0, 0},
        {"both load late, host last", 2500, 2000, 30, 0, 0},
        {"both load late, client last", 2000, 2500, 30, 0, 0},
        {"client loads before the land", -1, 500, 5, 0, 0},
        {"slow link", 3000, 3100, 400, 0, 0},
        {"a bad link for the unreliable channel", 1200, 1300, 20, 90, 1.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MemoryLink l(5);
        for (auto* end : {&l.host(), &l.client()}) {
            end->script.delayMs = k.delayMs;
            end->script.jitterMs = k.jitterMs;
            end->script.duplicate = k.duplicate;
        }
        HostSession h(HOST_ID, CLIENT_ID, &l.host());
        RemoteSession c(CLIENT_ID, HOST_ID, &l.client());
        Log hl, cl;
        hl.listen(h);
        cl.listen(c);
        int64_t start = stage().getTimer();
        auto initWhenDue = [&](int64_t at, Session& s) {
            if (!s.initialized() && (at < 0 || stage().getTimer() - start >= at)) {
                s.init();
                s.checkReady();
            }
        };
        for (int f = 0; f < 60 * 6; ++f) {
            initWhenDue(k.hostInitMs, h);
            initWhenDue(k.clientInitMs, c);
            frames(1);
        }
        EXPECT_EQ(hl.count("r"), 1);
        EXPECT_EQ(cl.count("r"), 1);
        EXPECT_EQ(h.currentState(), States::READY_STATE);
        EXPECT_EQ(c.currentState(), States::READY_STATE);
        auto readies = reliableStates(l.host());
        EXPECT_EQ(std::count(readies.begin(), readies.end(), States::READY_STATE), 1);
        EXPECT_FALSE(h.timeoutHandler().running());
        EXPECT_FALSE(c.timeoutHandler().running());
    }
}

TEST_F(SessionTest, BeforeInitTheStepsDoNothingAndAfterItTheyActAtOnce) {
    build();
    client->kickedOff();
    client->replayPassed();
    client->gameReady();
    EXPECT_TRUE(link.client().sent.empty());
    EXPECT_EQ(client->currentState(), 0u);
    client->init();
    client->kickedOff();
    EXPECT_EQ(client->currentState(), States::KICKED_OFF_STATE);
    client->gameReady();
    EXPECT_EQ(client->currentState(), States::GAME_READY);
    EXPECT_EQ(link.client().sent.size(), 1u) << "game ready sends nothing";
    auto& m = client->prepareUnreliableMsgToSend(States::PING_UPDATE_STATE);
    EXPECT_EQ(wordAt(m.bytes(), 12), States::GAME_READY) << "it is the next header state";
}

// The host decides; events come once by the header state and once more by a reliable 13 or 20.
TEST_F(SessionTest, MatchStepsReachTheClientOnceForEachChangeAndReliableRepeatsAreHeardEachTime) {
    handshake();
    host->passIntro();
    runMs(50);
    EXPECT_EQ(clientLog.count("intro_passed_event"), 1);
    EXPECT_EQ(client->currentState(), States::INTRO_PASSED_STATE);

    // The client's team kicks off; the host hears the reliable 13.
    client->kickedOff();
    runMs(50);
    EXPECT_EQ(hostLog.count("kicked_off_event"), 1);
    EXPECT_EQ(host->currentState(), States::KICKED_OFF_STATE);

    // A home goal travels in the header of many snapshots, and once as a message: one event.
    host->goalScored(0);
    for (int i = 0; i < 5; ++i) {
        host->prepareUnreliableMsgToSend(States::PING_UPDATE_STATE).writeUnsignedInt(0);
        host->sendUnreliableMsg();
        frames(1);
    }
    runMs(50);
    EXPECT_EQ(clientLog.count("home_scored_event"), 1);
    EXPECT_EQ(client->currentState(), States::HOME_GOAL_SCORED_STATE);

    // The client conceded: its replay ends first; the host takes 20 over from the header, then hears
    // the reliable 20 once more.
    client->replayPassed();  // reliable 20, client state 20
    EXPECT_EQ(hostLog.count("replay_passed_event"), 0);
    runMs(50);
    EXPECT_EQ(hostLog.count("replay_passed_event"), 1);
    EXPECT_EQ(host->currentState(), States::REPLAY_PASSED);
    client->prepareUnreliableMsgToSend(States::PING_UPDATE_STATE);
    client->sendUnreliableMsg();
    runMs(50);
    EXPECT_EQ(hostLog.count("replay_passed_event"), 1) << "no change of state, no new event";
    link.client().inject(bytesMessage(words({20, HOST_ID})), true);
    EXPECT_EQ(clientLog.count("replay_passed_event"), 1);
    link.client().inject(bytesMessage(words({20, HOST_ID})), true);
    EXPECT_EQ(clientLog.count("replay_passed_event"), 2) << "a reliable 20 is heard every time";

    // The host's own replay ends (18, then 20); the client's kick-off follows.
    host->gameReady();
    host->replayPassed();
    runMs(50);
    client->kickedOff();
    runMs(50);
    EXPECT_EQ(host->currentState(), States::KICKED_OFF_STATE);
    EXPECT_EQ(hostLog.count("kicked_off_event"), 2);

    // Half time from 13, then the end of time from 14; the client's pause is cleared by it.
    host->halfTime();
    runMs(50);
    EXPECT_EQ(clientLog.count("half_time_event"), 1);
    host->endOfTime();
    runMs(50);
    EXPECT_EQ(clientLog.count("end_of_time_event"), 1);
    EXPECT_EQ(client->currentState(), States::END_OF_TIME_STATE);
}

TEST_F(SessionTest, AdoptionTablesTakeOverOnlyWhatTheyList) {
    handshake();
    // Client in 14 ignores a header 13: a kick-off after half time comes only as a reliable 13.
    host->halfTime();
    runMs(50);
    ASSERT_EQ(client->currentState(), States::HALF_TIME_STATE);
    uint32_t ts = static_cast<uint32_t>(stage().getTimer()) + 1;
    link.client().inject(bytesMessage(fromHost(States::PING_UPDATE_STATE, ts, 13, words({0}))), false);
    EXPECT_EQ(client->currentState(), States::HALF_TIME_STATE);
    EXPECT_EQ(clientLog.count("kicked_off_event"), 0);

    // Host in 12 takes nothing over: the client's first kick-off reaches it as a reliable 13.
    MemoryLink l2;
    HostSession h(HOST_ID, CLIENT_ID, &l2.host());
    Log hl;
    hl.listen(h);
    h.init();
    h.passIntro();
    ASSERT_EQ(h.currentState(), 0u) << "the intro passes only from the ready state";
    l2.host().inject(bytesMessage(words({10, CLIENT_ID})), true);
    h.passIntro();
    ASSERT_EQ(h.currentState(), States::INTRO_PASSED_STATE);
    l2.host().inject(bytesMessage(words({11, CLIENT_ID, 5000, 13})), false);
    EXPECT_EQ(h.currentState(), States::INTRO_PASSED_STATE);
    EXPECT_EQ(hl.count("kicked_off_event"), 0);
    // Host in 15 takes the client's 20 over.
    h.goalScored(0);
    l2.host().inject(bytesMessage(words({11, CLIENT_ID, 5001, 20})), false);
    EXPECT_EQ(h.currentState(), States::REPLAY_PASSED);
    EXPECT_EQ(hl.count("replay_passed_event"), 1);
    l2.host().inject(bytesMessage(words({20, CLIENT_ID})), true);
    EXPECT_EQ(hl.count("replay_passed_event"), 2) << "the reliable 20 after the header raises it once more";
    EXPECT_EQ(h.currentState(), States::REPLAY_PASSED);
    h.goalScored(2);
    EXPECT_EQ(h.currentState(), States::REPLAY_PASSED) << "side 2 changes nothing";
}

// Each packet that is not a well-formed message of the peer is dropped with nothing changed.
TEST_F(SessionTest, MalformedAndForeignPacketsAreDroppedWithNothingChanged) {
    handshake();
    host->passIntro();
    runMs(50);
    // A first accepted stamp for the stale rules below.
    uint32_t ts = static_cast<uint32_t>(stage().getTimer());
    link.client().inject(bytesMessage(fromHost(11, ts, 12, words({7}))), false);
    ASSERT_EQ(client->ping, 7u);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool reliable;
        bool text;
    };
    auto withTail = [](std::vector<uint8_t> v, size_t n) {
        v.resize(v.size() - n);
        return v;
    };
    std::vector<uint8_t> snapshotShort = fromHost(7, ts + 5, 13, std::vector<uint8_t>(171, 0));
    const Case cases[] = {
        {"empty reliable", {}, true, false},
        {"reliable of 7 bytes", withTail(words({13, HOST_ID}), 1), true, false},
        {"reliable from another sender", words({13, 999}), true, false},
        {"reliable state 0", words({0, HOST_ID}), true, false},
        {"reliable state 21", words({21, HOST_ID}), true, false},
        {"reliable state 0xffffffff", words({0xffffffff, HOST_ID}), true, false},
        {"time synchro without its clock", words({19, HOST_ID}), true, false},
        {"ready with 3 bytes of ping", withTail(words({10, HOST_ID, 5}), 1), true, false},
        {"land without its time", words({8, HOST_ID}), true, false},
        {"a text on the reliable channel", {'{', '}'}, true, true},
        {"unreliable of 15 bytes", withTail(fromHost(11, ts + 1, 13, words({1})), 5), false, false},
        {"ping without its payload", fromHost(11, ts + 1, 13), false, false},
        {"ping from another sender", words({11, 999, ts + 1, 13, 1}), false, false},
        {"kind 0", fromHost(0, ts + 1, 13, words({1})), false, false},
        {"kind 21", fromHost(21, ts + 1, 13, words({1})), false, false},
        {"header state 21", fromHost(11, ts + 1, 21, words({1})), false, false},
        {"snapshot of 187 bytes", snapshotShort, false, false},
        {"duplicate stamp", fromHost(11, ts, 13, words({1})), false, false},
        {"older stamp", fromHost(11, ts - 5, 13, words({1})), false, false},
        {"stamp more than 60 s ahead", fromHost(11, ts + 60001, 13, words({1})), false, false},
        {"stamp half the clock away", fromHost(11, ts + 0x80000000u, 13, words({1})), false, false},
        {"an unreliable text", {'h', 'i', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto before = clientLog.events;
        uint32_t state = client->currentState(), remote = client->remoteState(), ping = client->ping;
        uint32_t interval = client->packetInterval();
        size_t sent = link.client().sent.size();
        platform::NetMessage m =
            k.text ? platform::NetMessage::ofText(std::string(k.bytes.begin(), k.bytes.end()))
                   : bytesMessage(k.bytes);
        link.client().inject(m, k.reliable);
        EXPECT_EQ(client->currentState(), state);
        EXPECT_EQ(client->remoteState(), remote);
        EXPECT_EQ(client->ping, ping);
        EXPECT_EQ(client->packetInterval(), interval);
        EXPECT_EQ(clientLog.events, before);
        EXPECT_EQ(link.client().sent.size(), sent) << "nothing answered";
    }
    // The stale rule did not lock the session: the next real stamp passes, trailing bytes ignored.
    auto good = fromHost(11, ts + 40, 13, words({9, 0xdeadbeef}));
    link.client().inject(bytesMessage(good), false);
    EXPECT_EQ(client->ping, 9u);
    EXPECT_EQ(client->packetInterval(), 40u);
    EXPECT_EQ(client->currentState(), States::KICKED_OFF_STATE) << "12 takes the header 13 over";
}

TEST_F(SessionTest, StampsFollowSerialNumberOrderAcrossTheWrap) {
    build();
    uint32_t near = 0xffffff00u;
    link.client().inject(bytesMessage(fromHost(11, near, 0, words({1}))), false);
    ASSERT_EQ(client->ping, 1u);
    EXPECT_EQ(client->packetInterval(), 0u) << "the first accepted message has no interval";
    link.client().inject(bytesMessage(fromHost(11, 0x10, 0, words({2}))), false);
    EXPECT_EQ(client->ping, 2u) << "after the wrap";
    EXPECT_EQ(client->packetInterval(), 0x110u);
    link.client().inject(bytesMessage(fromHost(11, near + 5, 0, words({3}))), false);
    EXPECT_EQ(client->ping, 2u) << "before the wrap is now the past";
}

// Unreliable traffic through a bad link still lands in order: late and repeated packets are dropped.
TEST_F(SessionTest, ReorderedAndDuplicatedPingsNeverGoBackInTime) {
    handshake();
    host->passIntro();
    runMs(50);
    link.host().script = {10, 80, 0.2, 0.3};
    std::vector<uint32_t> stamps;
    struct Recorder : network::IMessageListener {
        std::vector<uint32_t>* pings;
        bool receiveMessage(uint32_t kind, physic::ByteBuffer& m, uint32_t) override {
            if (kind == 11) pings->push_back(m.readUnsignedInt());
            return false;
        }
    } recorder;
    recorder.pings = &stamps;
    client->registerListener(&recorder);
    for (uint32_t i = 1; i <= 120; ++i) {
        host->ping = i;
        host->sendPing();
        frames(1);
    }
    runMs(300);
    ASSERT_GT(stamps.size(), 20u);
    EXPECT_TRUE(std::is_sorted(stamps.begin(), stamps.end()));
    EXPECT_EQ(std::adjacent_find(stamps.begin(), stamps.end()), stamps.end()) << "no repeats";
}

// Pause 1500 ms after the peer's pings stop, lose the connection 5000 ms into the pause.
TEST_F(SessionTest, TheWatchdogPausesResumesAndEndsOnTheVirtualClock) {
    handshake();
    struct Popup : network::ITimeoutPopup {
        int* shown;
        void prepare(const std::string&, const std::string&, double, bool) override {}
        void display() override { ++*shown; }
    };
    int shown[2] = {0, 0};  // the host's popup, the client's
    int built = 0;
    // Sessions built from here on show this popup.
    network::TimeoutHandler::setPopupFactory([&] {
        auto p = std::make_unique<Popup>();
        p->shown = &shown[built++];
        return p;
    });
    MemoryLink l;
    HostSession h(HOST_ID, CLIENT_ID, &l.host());
    RemoteSession c(CLIENT_ID, HOST_ID, &l.client());
    network::TimeoutHandler::setPopupFactory(nullptr);
    Log hl, cl;
    hl.listen(h);
    cl.listen(c);
    h.init();
    c.init();
    h.checkReady();
    c.checkReady();
    runMs(1200);
    ASSERT_EQ(hl.count("r"), 1);
    h.timeoutHandler().setCanDisplayPopup(true);
    c.timeoutHandler().setCanDisplayPopup(true);

    // Pings flow: no pause.
    for (int i = 0; i < 120; ++i) {
        if (i % 10 == 0) h.sendPing();
        frames(1);
    }
    EXPECT_EQ(hl.count("pause") + cl.count("pause"), 0);

    // Silence: the host sends its ping into a cut link.
    l.cut(true);
    h.sendPing();
    int64_t sent = stage().getTimer();
    while (hl.count("pause") == 0 && stage().getTimer() - sent < 3000) frames(1);
    EXPECT_NEAR(static_cast<double>(stage().getTimer() - sent), 1500, 17);
    EXPECT_TRUE(h.paused());
    h.sendPing();  // a paused session arms no second pause
    runMs(2000);
    EXPECT_EQ(hl.count("pause"), 1);
    EXPECT_EQ(cl.count("pause"), 1) << "the client, whose pings stopped, pauses too";
    EXPECT_EQ(shown[0] + shown[1], 0);

    // Heard again before the 5 s: the next ping and its answer resume each side, once.
    l.cut(false);
    h.sendPing();
    runMs(100);
    EXPECT_EQ(hl.count("resume"), 1);
    EXPECT_EQ(cl.count("resume"), 1);
    EXPECT_FALSE(h.paused());
    EXPECT_FALSE(c.paused());

    // Silent for good: the host's popup 5000 ms into its pause.
    l.cut(true);
    h.sendPing();
    int64_t start = stage().getTimer();
    runMs(1500 + 4950);
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(hl.count("pause"), 2);
    while (shown[0] == 0 && stage().getTimer() - start < 8000) frames(1);
    EXPECT_NEAR(static_cast<double>(stage().getTimer() - start), 6500, 34);
    EXPECT_EQ(shown[0], 1);
    EXPECT_EQ(shown[1], 1) << "the client reaches the popup by its own timers";
    runMs(6000);
    EXPECT_EQ(shown[0] + shown[1], 2) << "once";
}

TEST_F(SessionTest, UnregisteringAPausedSessionResumesAndNoPopupFollows) {
    handshake();
    host->timeoutHandler().setCanDisplayPopup(true);
    link.cut(true);
    host->sendPing();
    runMs(1600);
    ASSERT_TRUE(host->paused());
    host->unregister();
    EXPECT_EQ(hostLog.count("resume"), 1);
    testsupport::TraceCapture trace;
    runMs(6000);
    EXPECT_FALSE(trace.contains("Connection lost"));
    // And nothing is handled any more.
    link.cut(false);
    link.host().inject(bytesMessage(words({13, CLIENT_ID})), true);
    EXPECT_EQ(hostLog.count("kicked_off_event"), 0);
}

// The land leaves 1000 ms after the host's session is built, even if the screen is still loading
// or the session already unregistered (the closed transport then drops it).
TEST_F(SessionTest, TheLandLeavesAfterOneSecondWhateverTheScreenDoes) {
    build();
    int64_t built = stage().getTimer();
    runMs(983);
    EXPECT_TRUE(link.host().sent.empty());
    runMs(34);
    ASSERT_FALSE(link.host().sent.empty());
    EXPECT_EQ(wordAt(link.host().sent[0].bytes, 0), States::LAND_STATE);
    EXPECT_GE(wordAt(link.host().sent[0].bytes, 8), built + 1000);

    MemoryLink l;
    l.host().closed = true;
    HostSession h(HOST_ID, CLIENT_ID, &l.host());
    runMs(500);
    h.unregister();
    runMs(600);
    EXPECT_EQ(reliableStates(l.host()), std::vector<uint32_t>{States::LAND_STATE});
    EXPECT_FALSE(h.timeoutHandler().running()) << "the disposed timer does not start";
}

// A handshake step unanswered for 10 s shows the popup; the client's timer runs from its start.
TEST_F(SessionTest, AnUnansweredHandshakeStepEndsInTheConnectionLostPopup) {
    build();
    link.cut(true);
    client->timeoutHandler().setCanDisplayPopup(false);
    runMs(10100);
    EXPECT_TRUE(client->timeoutHandler().pendingTimeoutPopup()) << "not allowed yet: due";
    EXPECT_FALSE(host->timeoutHandler().pendingTimeoutPopup()) << "the host's runs from its land, at 1 s";
    runMs(1000);
    EXPECT_TRUE(host->timeoutHandler().pendingTimeoutPopup());
}

// Each side's header says what it knew when it wrote it: one written before the peer heard of a
// change made here is stale and takes nothing over, until the peer's header moves on.
TEST_F(SessionTest, AHeaderWrittenBeforeTheLastChangeTakesNothingOver) {
    kickedOffByHost();
    uint32_t ts = static_cast<uint32_t>(stage().getTimer());
    auto fromClient = [&](uint32_t state) {
        link.host().inject(bytesMessage(words({States::PING_UPDATE_STATE, CLIENT_ID, ++ts, state})), false);
    };
    auto toClient = [&](uint32_t state) {
        link.client().inject(bytesMessage(fromHost(States::PING_UPDATE_STATE, ++ts, state, words({0}))),
                             false);
    };
    fromClient(13);
    // Half time on the host: the client's snapshots still say 13 until the reliable 14 reaches it.
    host->halfTime();
    fromClient(13);
    fromClient(13);
    EXPECT_EQ(host->currentState(), States::HALF_TIME_STATE) << "no second-half kick-off yet";
    EXPECT_EQ(hostLog.count("kicked_off_event"), 0);
    runMs(50);
    fromClient(14);
    fromClient(13);  // the client's kick-off of the second half
    EXPECT_EQ(host->currentState(), States::KICKED_OFF_STATE);
    EXPECT_EQ(hostLog.count("kicked_off_event"), 1);

    // The other way: the client kicks off from 14 while the host's header still says 14.
    host->halfTime();
    runMs(50);
    toClient(14);
    ASSERT_EQ(client->currentState(), States::HALF_TIME_STATE);
    int halfTimes = clientLog.count("half_time_event");
    client->kickedOff();
    toClient(14);
    EXPECT_EQ(client->currentState(), States::KICKED_OFF_STATE);
    EXPECT_EQ(clientLog.count("half_time_event"), halfTimes) << "no second half time";
    toClient(13);
    toClient(17);
    EXPECT_EQ(client->currentState(), States::END_OF_TIME_STATE) << "a header that moved on counts again";
}

// A goal is sent both ways the client may hear of it first: in the headers of the host's snapshots
// and as a message, which a link dead for the whole replay still brings afterwards. Either way round,
// it counts once.
TEST_F(SessionTest, AGoalCountsOnceWhetherItsHeaderOrItsMessageComesFirst) {
    handshake();
    host->passIntro();
    runMs(50);
    client->kickedOff();
    runMs(50);
    ASSERT_EQ(host->currentState(), States::KICKED_OFF_STATE);

    // The header first: taken from it at once; the message that follows counts nothing.
    host->goalScored(1);
    EXPECT_EQ(reliableStates(link.host()).back(), States::VISITOR_GOAL_SCORED_STATE);
    uint32_t ts = static_cast<uint32_t>(stage().getTimer()) + 1;
    link.client().inject(bytesMessage(fromHost(States::PING_UPDATE_STATE, ts, 16, words({0}))), false);
    EXPECT_EQ(clientLog.count("visitor_scored_event"), 1);
    runMs(50);
    EXPECT_EQ(clientLog.count("visitor_scored_event"), 1);
    EXPECT_EQ(client->currentState(), States::VISITOR_GOAL_SCORED_STATE);

    // The host conceded: its replay passed and its kick-off.
    host->gameReady();
    host->replayPassed();
    host->kickedOff();
    runMs(50);
    ASSERT_EQ(client->currentState(), States::KICKED_OFF_STATE);

    // The message first (no header gets through); the headers after it count nothing either.
    link.host().script.loss = 1;
    host->goalScored(0);
    for (int i = 0; i < 5; ++i) host->sendPing();
    runMs(50);
    EXPECT_EQ(clientLog.count("home_scored_event"), 1);
    link.host().script.loss = 0;
    for (int i = 0; i < 5; ++i) {
        host->sendPing();
        frames(1);
    }
    runMs(50);
    EXPECT_EQ(clientLog.count("home_scored_event"), 1);
    EXPECT_EQ(clientLog.count("visitor_scored_event"), 1);
}

// The host's pings stop with its match; the end message, lost with a dead link, left the client
// waiting for pings until it lost the link, while the host had finished. The session pings on with
// the end in its header until the client's answer says it heard it, and arms no watch for them.
TEST_F(SessionTest, AfterTheEndTheHostPingsUntilTheClientHasHeardIt) {
    kickedOffByHost();
    link.cut(true);
    host->endOfTime();
    runMs(1000);
    link.cut(false);
    runMs(500);
    EXPECT_EQ(clientLog.count("end_of_time_event"), 1);
    EXPECT_EQ(client->currentState(), States::END_OF_TIME_STATE);
    EXPECT_FALSE(client->paused());
    size_t sent = link.host().sent.size();
    runMs(2000);
    EXPECT_EQ(link.host().sent.size(), sent) << "heard: no more pings";
    runMs(HostSession::END_PINGS_FOR_MS);
    EXPECT_EQ(hostLog.count("pause"), 0);
    EXPECT_EQ(clientLog.count("pause"), 0);
}
