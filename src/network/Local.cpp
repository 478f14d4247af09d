#include "network/Local.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Debug.h"
#include "platform/services/BuildSettings.h"

namespace network {

namespace {
// 24 hexadecimal digits, a dash, 12 hexadecimal digits.
bool isDeveloperKey(const std::string& key) {
    if (key.size() != 37 || key[24] != '-') return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (i != 24 && !std::isxdigit(static_cast<unsigned char>(key[i]))) return false;
    return true;
}
}  // namespace

// One group for the transport's life: a listener may close it while the group is reporting.
Local::Local(platform::NetGroupSettings settings)
    : _group(std::make_unique<platform::NetGroup>(std::move(settings))) {
    _group->addEventListener(platform::NetGroup::GROUP_JOINED,
                             [this](platform::Event& e) { onJoined(*e.dataAs<int>()); });
    _group->addEventListener(platform::NetGroup::NEIGHBOR_CONNECT,
                             [this](platform::Event& e) { onNeighbor(*e.dataAs<platform::NetNeighbor>()); });
    _group->addEventListener(platform::NetGroup::NEIGHBOR_DISCONNECT, [this](platform::Event& e) {
        const std::string& id = e.dataAs<platform::NetNeighbor>()->peerId;
        _members.erase(id);
        _refused.erase(id);
    });
    _group->addEventListener(platform::NetGroup::DIRECTED_MESSAGE, [this](platform::Event& e) {
        onReceived(*e.dataAs<platform::NetReceived>(), false);
    });
    _group->addEventListener(platform::NetGroup::POSTING, [this](platform::Event& e) {
        onReceived(*e.dataAs<platform::NetReceived>(), true);
    });
}

Local::~Local() {
    close();
}

void Local::connectLocal() {
    close();
    _group->connect();
}

void Local::connectRendezvous() {
    // The key is a secret of the build: its form is checked, its value never written anywhere.
    if (!isDeveloperKey(platform::BuildSettings::instance().rendezvousDeveloperKey()))
        platform::Debug::trace("Network: the online rendezvous has no developer key in this build");
    else
        platform::Debug::trace("Network: the online rendezvous service is not available in this build");
}

void Local::onJoined(int estimate) {
    if (estimate >= 2) {
        _connected = false;
        dispatchEventWith(ROOM_FULL);
        return;
    }
    _connected = true;
    dispatchEventWith(CONNECTED);
}

void Local::onNeighbor(const platform::NetNeighbor& neighbor) {
    _members[neighbor.peerId] = neighbor.address;
    // A member that connects again has a new chance.
    _refused.erase(neighbor.peerId);
    if (!_connected) return;
    if (!_peerId.empty()) {
        // Anyone but the peer is refused: a third member that says the group's hello must not touch
        // the running match.
        if (neighbor.peerId != _peerId) {
            platform::Debug::trace("Network: " + neighbor.peerId + " joined a full room: refused");
            return;
        }
        // The peer reconnected: what was queued on its old connection is lost, so its listeners hear
        // of it again and may repeat what they sent.
        _peerAddress = neighbor.address;
        dispatchEventWith(PEER_CONNECTED);
        return;
    }
    // Unpaired, every neighbour is a candidate: the lobby says its hello to it and pairs with the
    // first whose own hello it takes. Counting the group's members here let one stranger that said
    // the group's hello fill the room, or become the peer for good.
    dispatchEventWith(PEER_CONNECTED);
}

bool Local::pair(const std::string& memberId) {
    if (!_connected || !_peerId.empty()) return false;
    auto member = _members.find(memberId);
    if (member == _members.end() || _refused.count(memberId)) return false;
    _peerId = memberId;
    _groupAdress = platform::NetGroup::groupAddressOf(memberId);
    _peerAddress = member->second;
    return true;
}

size_t Local::refuseCandidates() {
    if (!_peerId.empty()) return 0;
    for (const auto& [id, address] : _members) _refused.insert(id);
    return _refused.size();
}

bool Local::accepts(const platform::NetReceived& received) const {
    auto member = _members.find(received.from);
    if (member == _members.end() || member->second != received.address) return false;
    if (!_peerId.empty()) return received.from == _peerId && received.address == _peerAddress;
    return !_refused.count(received.from) && received.message.text &&
           received.message.data.size() <= MAX_UNPAIRED_TEXT_BYTES;
}

void Local::onReceived(const platform::NetReceived& received, bool reliable) {
    if (!accepts(received)) return;
    if (reliable) {
        _receivedReliableMsg = received.message;
        _receivedReliableFrom = received.from;
        dispatchEventWith(RECEIVED_RELIABLE_MESSAGE);
    } else {
        _receivedMsg = received.message;
        dispatchEventWith(RECEIVED_MESSAGE);
    }
}

void Local::sendMessage(const platform::NetMessage& message) {
    if (!_connected || _groupAdress.empty()) return;
    _group->sendToNearest(_groupAdress, message, false);
}

void Local::sendReliableMessage(const platform::NetMessage& message) {
    if (!_connected) return;
    // Once paired, to the peer alone: a third member hears nothing of the match, nor the reply hello
    // that would make it take us for its own peer.
    if (!_peerId.empty()) {
        _group->postTo(_peerId, message);
        return;
    }
    for (const auto& [id, address] : _members)
        if (!_refused.count(id)) _group->postTo(id, message);
}

void Local::close() {
    _group->close();
    _connected = false;
    _peerId.clear();
    _groupAdress.clear();
    _peerAddress.clear();
    _members.clear();
    _refused.clear();
    _receivedReliableFrom.clear();
}

}  // namespace network
