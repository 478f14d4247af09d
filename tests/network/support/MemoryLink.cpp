/*
 * Carries messages between two in-memory ends with timers on the stage's clock. Each send is
 * logged and goes to deliver, which either schedules one injection into the other end's slot or,
 * with resending on, numbers the message and passes it to attempt. That method re-arms itself
 * until the answer erases the entry, while arrive puts the numbered messages back in order. When a
 * link ends, the raised epoch makes the timers of the resending channel that belong to it do
 * nothing. A stage must exist before a message is sent or the path is cut.
 */
#include "network/support/MemoryLink.h"

#include <algorithm>

#include "platform/net/NetGroup.h"
#include "platform/net/ResendWaits.h"
#include "platform/stage/NativeStage.h"

namespace testsupport {

MemoryLink::MemoryLink(uint32_t seed)
    : _host(std::make_unique<End>()), _client(std::make_unique<End>()), _rng(seed) {
    _host->_other = _client.get();
    _client->_other = _host.get();
    _host->_link = _client->_link = this;
}

// Pending timers hold pointers to this link and its ends, so they are cleared before those go
// away. Ids stay in the list after firing and are cleared too.
MemoryLink::~MemoryLink() {
    if (!platform::NativeStage::exists()) return;
    for (auto id : _timers) platform::NativeStage::instance().timers().clear(id);
}

void MemoryLink::End::sendReliableMessage(const platform::NetMessage& message) {
    // Logged before the closed check, so `sent` also holds what a closed end dropped.
    sent.push_back({true, message.bytes(), message.text});
    if (!closed) _link->deliver(*this, message, true);
}

void MemoryLink::End::sendUnreliableMessage(const platform::NetMessage& message) {
    sent.push_back({false, message.bytes(), message.text});
    if (!closed) _link->deliver(*this, message, false);
}

std::optional<platform::NetMessage> MemoryLink::End::reliableData() {
    auto taken = std::move(_reliableData);
    // A moved-from optional still counts as filled; without the reset a second read would return
    // an emptied message.
    _reliableData.reset();
    return taken;
}

std::optional<platform::NetMessage> MemoryLink::End::data() {
    auto taken = std::move(_data);
    _data.reset();
    return taken;
}

// There is one slot per channel, so a message not read before the next one on that channel is
// overwritten.
void MemoryLink::End::inject(const platform::NetMessage& message, bool reliable) {
    (reliable ? _reliableData : _data) = message;
    dispatchEventWith(RECEIVED_MSG);
}

namespace {
// A new link is up this long after the path is clear again (beacons, connection and hello).
constexpr int64_t RELINK_MS = 400;
// The first resend waits about this much more than the round trip.
constexpr int64_t FIRST_RESEND_EXTRA_MS = 100;
}  // namespace

uint64_t MemoryLink::after(int64_t delayMs, std::function<void()> fn) {
    uint64_t id =
        platform::NativeStage::instance().timers().setTimeout(std::max<int64_t>(0, delayMs), std::move(fn));
    _timers.push_back(id);
    return id;
}

void MemoryLink::cut(bool cut) {
    // Only the change from open to cut sets the time; repeating cut(true) does not restart the
    // link timeout.
    if (cut && !_cut) _cutSince = platform::NativeStage::instance().getTimer();
    _cut = cut;
}

void MemoryLink::resend(bool on, int64_t linkTimeoutMs) {
    _resend = on;
    _linkTimeoutMs = linkTimeoutMs > 0 ? linkTimeoutMs : platform::NetGroupSettings{}.peerTimeoutMs;
}

// While cut or down this returns before drawing, so the random sequence does not advance.
bool MemoryLink::lost(const End& from) {
    if (_cut || _down) return true;
    return std::uniform_real_distribution<double>(0, 1)(_rng) < from.script.loss;
}

// One sending of a reliable message and its answer; unanswered, it is sent again, until the link ends.
void MemoryLink::attempt(End& from, uint64_t seq) {
    auto it = std::find_if(from._unanswered.begin(), from._unanswered.end(),
                           [&](const End::Outgoing& o) { return o.seq == seq; });
    // The entry is searched for by number because the vector may have changed since the timer was
    // set. No entry means the answer has come.
    if (it == from._unanswered.end()) return;
    if (_down) return;
    // The timeout is noticed only here and in deliver, so a cut with no reliable traffic does not
    // end the link. drop empties _unanswered, so `it` must not be used after it.
    if (_cut && platform::NativeStage::instance().getTimer() - _cutSince >= _linkTimeoutMs) {
        drop();
        return;
    }
    int64_t oneWay = from.script.delayMs, back = from._other->script.delayMs;
    bool through = !lost(from);
    // The answer travels the other way, so it is drawn against the other end's loss, and only if
    // the message got through.
    bool answered = through && !lost(*from._other);
    if (through) {
        End* to = from._other;
        platform::NetMessage message = it->message;
        uint64_t epoch = _epoch;
        // Loss was settled at sending: a message already on its way still arrives during a cut,
        // unless the link ends first.
        after(oneWay, [this, to, seq, message, epoch] {
            if (epoch == _epoch) arrive(*to, seq, message);
        });
    }
    if (answered) {
        uint64_t epoch = _epoch;
        End* f = &from;
        after(oneWay + back, [f, seq, epoch, this] {
            if (epoch != _epoch) return;
            auto& u = f->_unanswered;
            u.erase(std::remove_if(u.begin(), u.end(), [&](const End::Outgoing& o) { return o.seq == seq; }),
                    u.end());
        });
    }
    // ENet's wait, doubling from about the round trip, capped.
    int64_t wait = std::min<int64_t>(platform::MAX_RESEND_WAIT_MS, (oneWay + back + FIRST_RESEND_EXTRA_MS)
                                                                       << std::min(it->attempts, 10));
    // The shift above used the count before this step: with 50 ms each way the waits are 200, 400,
    // 800 ms and so on, up to the cap.
    ++it->attempts;
    End* f = &from;
    uint64_t epoch = _epoch;
    after(wait, [this, f, seq, epoch] {
        if (epoch == _epoch) attempt(*f, seq);
    });
}

void MemoryLink::arrive(End& to, uint64_t seq, const platform::NetMessage& message) {
    if (seq < to._nextExpected) return;  // a copy whose answer was lost
    // A second copy of a waiting message is ignored, as emplace keeps the first.
    to._early.emplace(seq, message);
    // If 3 is expected and 4 comes first, 4 is held; when 3 arrives both are handed over in this
    // loop.
    while (!to._early.empty() && to._early.begin()->first == to._nextExpected) {
        platform::NetMessage next = std::move(to._early.begin()->second);
        to._early.erase(to._early.begin());
        // The entry is gone and the count raised before inject, because a listener may send from
        // within the event, and that can end the link and clear _early.
        ++to._nextExpected;
        to.inject(next, true);
    }
}

// The link ended: both ways lose what was on its way and what waits to be sent again; a new link
// comes up once the path is clear.
void MemoryLink::drop() {
    if (_down) return;
    _down = true;
    ++_drops;
    // Numbering restarts at 0 below, so without a new epoch a late message 0 of the old link would
    // pass for the first of the new one.
    ++_epoch;
    for (End* e : {_host.get(), _client.get()}) {
        e->_unanswered.clear();
        e->_early.clear();
        e->_nextSeq = e->_nextExpected = 0;
    }
    after(RELINK_MS, [this] { relink(); });
}

// Looks again every RELINK_MS while cut: if the path clears 100 ms after one look, the link is up
// 300 ms later.
void MemoryLink::relink() {
    if (_cut)
        after(RELINK_MS, [this] { relink(); });
    else
        _down = false;
}

void MemoryLink::deliver(End& from, const platform::NetMessage& message, bool reliable) {
    if (reliable && _resend) {
        if (_cut && platform::NativeStage::instance().getTimer() - _cutSince >= _linkTimeoutMs) drop();
        if (_down) return;  // no link: a posting goes nowhere
        uint64_t seq = from._nextSeq++;
        from._unanswered.push_back({seq, message});
        attempt(from, seq);
        return;
    }
    if (_cut || _down) return;
    std::uniform_real_distribution<double> chance(0, 1);
    const Script& s = from.script;
    if (!reliable && chance(_rng) < s.loss) return;
    int copies = !reliable && chance(_rng) < s.duplicate ? 2 : 1;
    auto& stage = platform::NativeStage::instance();
    for (int i = 0; i < copies; ++i) {
        int64_t delay = s.delayMs;
        // Each copy draws its own jitter, so a duplicate can overtake the first.
        if (s.jitterMs > 0 && !reliable) delay += std::uniform_int_distribution<int64_t>(0, s.jitterMs)(_rng);
        int64_t due = stage.getTimer() + delay;
        if (reliable) {
            // Keeps reliable order when the scripted delay shrinks: after a message due at 100,
            // one sent at 10 with a delay of 20 is also held until 100.
            due = std::max(due, from._lastReliableDue);
            from._lastReliableDue = due;
        }
        End* to = from._other;
        _timers.push_back(stage.timers().setTimeout(due - stage.getTimer(), [this, to, message, reliable] {
            // Checked again on delivery, so here a cut also swallows what was already on its way.
            if (!_cut && !_down) to->inject(message, reliable);
        }));
    }
}

std::vector<uint8_t> words(std::initializer_list<uint32_t> values) {
    std::vector<uint8_t> out;
    // The shift must be signed to end the loop below zero; 0x01020304 becomes 1, 2, 3, 4.
    for (uint32_t v : values)
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
    return out;
}

uint32_t wordAt(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t v = 0;
    // at() throws std::out_of_range when fewer than four bytes follow the offset.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | bytes.at(offset + i);
    return v;
}

platform::NetMessage bytesMessage(const std::vector<uint8_t>& bytes) {
    return platform::NetMessage::ofBytes(bytes);
}

}  // namespace testsupport
