#include "network/support/MemoryLink.h"

#include "platform/stage/NativeStage.h"

namespace testsupport {

MemoryLink::MemoryLink(uint32_t seed)
    : _host(std::make_unique<End>()), _client(std::make_unique<End>()), _rng(seed) {
    _host->_other = _client.get();
    _client->_other = _host.get();
    _host->_link = _client->_link = this;
}

MemoryLink::~MemoryLink() {
    if (!platform::NativeStage::exists()) return;
    for (auto id : _timers) platform::NativeStage::instance().timers().clear(id);
}

void MemoryLink::End::sendReliableMessage(const platform::NetMessage& message) {
    sent.push_back({true, message.bytes(), message.text});
    if (!closed) _link->deliver(*this, message, true);
}

void MemoryLink::End::sendUnreliableMessage(const platform::NetMessage& message) {
    sent.push_back({false, message.bytes(), message.text});
    if (!closed) _link->deliver(*this, message, false);
}

std::optional<platform::NetMessage> MemoryLink::End::reliableData() {
    auto taken = std::move(_reliableData);
    _reliableData.reset();
    return taken;
}

std::optional<platform::NetMessage> MemoryLink::End::data() {
    auto taken = std::move(_data);
    _data.reset();
    return taken;
}

void MemoryLink::End::inject(const platform::NetMessage& message, bool reliable) {
    (reliable ? _reliableData : _data) = message;
    dispatchEventWith(RECEIVED_MSG);
}

void MemoryLink::deliver(End& from, const platform::NetMessage& message, bool reliable) {
    if (_cut) return;
    std::uniform_real_distribution<double> chance(0, 1);
    const Script& s = from.script;
    if (!reliable && chance(_rng) < s.loss) return;
    int copies = !reliable && chance(_rng) < s.duplicate ? 2 : 1;
    auto& stage = platform::NativeStage::instance();
    for (int i = 0; i < copies; ++i) {
        int64_t delay = s.delayMs;
        if (s.jitterMs > 0 && !reliable) delay += std::uniform_int_distribution<int64_t>(0, s.jitterMs)(_rng);
        int64_t due = stage.getTimer() + delay;
        if (reliable) {
            due = std::max(due, from._lastReliableDue);
            from._lastReliableDue = due;
        }
        End* to = from._other;
        _timers.push_back(stage.timers().setTimeout(due - stage.getTimer(), [this, to, message, reliable] {
            if (!_cut) to->inject(message, reliable);
        }));
    }
}

std::vector<uint8_t> words(std::initializer_list<uint32_t> values) {
    std::vector<uint8_t> out;
    for (uint32_t v : values)
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
    return out;
}

uint32_t wordAt(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | bytes.at(offset + i);
    return v;
}

platform::NetMessage bytesMessage(const std::vector<uint8_t>& bytes) {
    return platform::NetMessage::ofBytes(bytes);
}

}  // namespace testsupport
