// Whole matches of the two devices' protocols over the deterministic link: seeded loss, delay,
// duplication and reordering each way, the reliable channel resent as the transport does, all on the
// virtual clock. Each device plays its side as its match screen does: the host decides goals, half
// time and full time on its own clock, which stops while it waits for the peer; the client follows.
// A match has finished when both reached the final whistle, and agrees when both saw the same goals.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "network/HostSession.h"
#include "network/RemoteSession.h"
#include "network/States.h"
#include "network/support/MemoryLink.h"
#include "support/HeadlessApp.h"

using network::HostSession;
using network::RemoteSession;
using network::Session;
using network::States;
using testsupport::MemoryLink;

namespace {

constexpr uint32_t HOST_ID = 61, CLIENT_ID = 16;
constexpr double FRAME_MS = 1000.0 / 60;
constexpr int MATCH_MS = 60000, HALF_MS = 30000;
// Goals the host's pitch sees, by its match clock: home, visitor, home.
const std::vector<std::pair<int, unsigned>> GOALS = {{9000, 0}, {24000, 1}, {47000, 0}};
constexpr int LINE_UP_FRAMES = 60, REPLAY_FRAMES = 180, KICK_OFF_FRAMES = 60;
constexpr int64_t GIVE_UP_MS = 240000;  // a match still running by then hangs

struct Popup : network::ITimeoutPopup {
    bool* lost;
    void prepare(const std::string&, const std::string&, double, bool) override {}
    void display() override { *lost = true; }
};

// One device: its session, the frames its sender sends, and the steps its screen takes.
class Device {
  public:
    Device(bool host, MemoryLink::End& end) : _host(host) {
        network::TimeoutHandler::setPopupFactory([this] {
            auto p = std::make_unique<Popup>();
            p->lost = &lost;
            return p;
        });
        if (host)
            _session = std::make_unique<HostSession>(HOST_ID, CLIENT_ID, &end);
        else
            _session = std::make_unique<RemoteSession>(CLIENT_ID, HOST_ID, &end);
        network::TimeoutHandler::setPopupFactory(nullptr);
        _session->timeoutHandler().setCanDisplayPopup(true);
        Session& s = *_session;
        s.addEventListener(Session::READY_STATE, [this](platform::Event&) {
            _ready = true;
            _lineUp = LINE_UP_FRAMES;
        });
        s.addEventListener(Session::PAUSE_EVENT, [this](platform::Event&) { _waiting = true; });
        s.addEventListener(Session::RESUME_EVENT, [this](platform::Event&) { _waiting = false; });
        s.addEventListener(Session::KICKED_OFF_EVENT, [this](platform::Event&) { _playing = true; });
        s.addEventListener(Session::REPLAY_PASSED_EVENT, [this](platform::Event&) {
            if (_replay > 0) _replay = 1;  // the conceding device's replay ended: cut ours
        });
        s.addEventListener(Session::HOME_GOAL_SCORED_EVENT, [this](platform::Event&) { goal(0); });
        s.addEventListener(Session::VISITOR_GOAL_SCORED_EVENT, [this](platform::Event&) { goal(1); });
        s.addEventListener(Session::HALF_TIME_EVENT, [this](platform::Event&) { halfTime(); });
        s.addEventListener(Session::END_OF_TIME_EVENT, [this](platform::Event&) { ended = true; });
    }
    ~Device() { _session->unregister(); }

    void frame() {
        if (lost || (ended && _host)) return;
        if (++_frames == 30) {  // the screen's art is in
            _session->init();
            _session->checkReady();
        }
        if (_lineUp > 0 && --_lineUp == 0 && _host) {
            static_cast<HostSession&>(*_session).passIntro();
            _kickOff = KICK_OFF_FRAMES;
        }
        send();
        if (_replay > 0 && --_replay == 0) replayEnded();
        if (_kickOff > 0 && --_kickOff == 0) {
            _session->kickedOff();
            _playing = true;
        }
        if (!_host || !_playing || _waiting) return;
        _clock += FRAME_MS;
        if (_nextGoal < GOALS.size() && _clock >= GOALS[_nextGoal].first) {
            unsigned side = GOALS[_nextGoal++].second;
            goal(side);
            static_cast<HostSession&>(*_session).goalScored(side);
        } else if (halves == 0 && _clock >= HALF_MS) {
            static_cast<HostSession&>(*_session).halfTime();
            halfTime();
        } else if (_clock >= MATCH_MS) {
            static_cast<HostSession&>(*_session).endOfTime();
            ended = true;
        }
    }

    std::string summary() const {
        std::string out;
        for (unsigned side : goals) out += side == 0 ? 'H' : 'V';
        return (out.empty() ? "-" : out) + " halves " + std::to_string(halves) + " state " +
               std::to_string(_session->currentState()) + " clock " +
               std::to_string(static_cast<int>(_clock)) + (_playing ? " playing" : "") +
               (_waiting ? " waiting" : "") + (ended ? " ended" : "") + (lost ? " lost" : "");
    }
    // The host's match clock, ms; it stops while the host waits for the peer.
    double clock() const { return _clock; }
    bool ready() const { return _ready; }
    std::vector<unsigned> goals;
    int halves = 0;
    bool ended = false, lost = false;

  private:
    // The host's sender pings on the first frame of ten; both send snapshots on the fifth and ninth.
    void send() {
        if (!_session->initialized()) return;
        if (_senderFrame % 10 == 0) {
            if (_host) _session->sendPing();
            _senderFrame = 0;
        } else if (_senderFrame % 4 == 0) {
            auto& buffer = _session->prepareUnreliableMsgToSend(States::DISPLAY);
            while (buffer.length() < Session::SNAPSHOT_BYTES) buffer.writeUnsignedInt(0);
            _session->sendUnreliableMsg();
        }
        ++_senderFrame;
    }
    void goal(unsigned side) {
        goals.push_back(side);
        _playing = false;
        _replay = REPLAY_FRAMES;
        _concededLast = side != (_host ? 0u : 1u);
    }
    void replayEnded() {
        if (_host) _session->gameReady();
        if (!_concededLast) return;
        _session->replayPassed();
        _kickOff = KICK_OFF_FRAMES;  // the side that conceded kicks off
    }
    void halfTime() {
        if (halves > 0) return;  // heard twice, by a header and by its message: the screen takes one
        ++halves;
        _playing = false;
        if (!_host) _kickOff = 2 * KICK_OFF_FRAMES;  // the client's side starts the second half
    }

    bool _host;
    std::unique_ptr<Session> _session;
    int _frames = 0, _senderFrame = 0;
    int _lineUp = 0, _replay = 0, _kickOff = 0;
    bool _ready = false, _playing = false, _waiting = false, _concededLast = false;
    double _clock = 0;
    size_t _nextGoal = 0;
};

struct Tally {
    int finished = 0, agreed = 0, dropped = 0, split = 0, hung = 0, linkDrops = 0;
};

class LossyMatchTest : public testsupport::LogicApp {
  protected:
    // One match on a link of the given loss and delay each way; what became of it goes to the tally.
    // When `cutWhen` first holds for the host, the path goes dead for `cutMs`.
    void play(uint32_t seed, double loss, int64_t delayMs, Tally& tally,
              std::function<bool(const Device&)> cutWhen = nullptr, int64_t cutMs = 0) {
        MemoryLink link(seed);
        for (auto* end : {&link.host(), &link.client()}) end->script = {delayMs, delayMs / 2, loss, 0.02};
        link.resend(true);
        auto host = std::make_unique<Device>(true, link.host());
        auto client = std::make_unique<Device>(false, link.client());
        int64_t start = stage().getTimer(), cutEnds = -1;
        while (stage().getTimer() - start < GIVE_UP_MS) {
            if (cutWhen && cutWhen(*host)) {
                cutWhen = nullptr;
                link.cut(true);
                cutEnds = stage().getTimer() + cutMs;
            }
            if (cutEnds >= 0 && stage().getTimer() >= cutEnds) {
                link.cut(false);
                cutEnds = -1;
            }
            host->frame();
            client->frame();
            frames(1);
            if ((host->ended || host->lost) && (client->ended || client->lost)) break;
        }
        bool finished = host->ended && client->ended && !host->lost && !client->lost;
        tally.linkDrops += link.linkDrops();
        if (finished) {
            ++tally.finished;
            bool same = host->goals == client->goals && host->halves == 1 && client->halves == 1;
            if (same) ++tally.agreed;
            EXPECT_TRUE(same) << "seed " << seed << ": the devices saw different matches: host "
                              << host->summary() << ", client " << client->summary();
        } else if (host->lost && client->lost) {
            ++tally.dropped;
        } else if (host->lost || client->lost) {
            ++tally.split;
            ADD_FAILURE() << "seed " << seed << ": one device lost the link, the other did not: host "
                          << host->summary() << ", client " << client->summary();
        } else {
            ++tally.hung;
            ADD_FAILURE() << "seed " << seed << ": the match hung: host " << host->summary() << ", client "
                          << client->summary();
        }
        client.reset();
        host.reset();
    }
};

}  // namespace

// At 25 % loss each way every match finishes and both devices agree; at 40 % a match finishes or
// both devices say the link was lost, never a hang nor two results.
TEST_F(LossyMatchTest, TheLossTable) {
    struct Row {
        double loss;
        int64_t delayMs;
        bool allFinish;
    };
    for (const Row& row : {Row{0.25, 50, true}, Row{0.40, 50, false}}) {
        SCOPED_TRACE(testing::Message() << row.loss * 100 << " % loss");
        Tally tally;
        for (uint32_t seed = 1; seed <= 10; ++seed) play(seed, row.loss, row.delayMs, tally);
        std::printf("loss %.0f %%: 10 matches, %d finished, %d agreed, %d dropped (link ended %d times)\n",
                    row.loss * 100, tally.finished, tally.agreed, tally.dropped, tally.linkDrops);
        if (row.allFinish) {
            EXPECT_EQ(tally.agreed, 10);
        }
        EXPECT_EQ(tally.finished + tally.dropped, 10);
    }
}

// The path goes dead for a few seconds, shorter than the connection-lost wait, at the worst moments:
// the kick-off, a goal, half time and the final whistle. The match resumes and both devices agree.
TEST_F(LossyMatchTest, ALinkThatDropsAndComesBackResumesTheMatch) {
    struct Cut {
        const char* when;
        std::function<bool(const Device&)> at;
        int64_t ms;
    };
    const std::vector<Cut> cuts = {
        {"the intro and the first kick-off", [](const Device& h) { return h.ready(); }, 4000},
        {"the first goal", [](const Device& h) { return h.clock() >= GOALS[0].first - 200; }, 4500},
        {"half time", [](const Device& h) { return h.clock() >= HALF_MS - 200; }, 4000},
        {"the final whistle", [](const Device& h) { return h.clock() >= MATCH_MS - 200; }, 3500},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.when);
        Tally tally;
        play(7, 0.05, 30, tally, cut.at, cut.ms);
        EXPECT_EQ(tally.agreed, 1);
    }
    // Dead for longer than the wait: both devices say the link was lost, neither plays on alone.
    Tally tally;
    play(7, 0.05, 30, tally, cuts[1].at, 12000);
    EXPECT_EQ(tally.dropped, 1);
}
