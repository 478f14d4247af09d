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
        _members.erase(e.dataAs<platform::NetNeighbor>()->peerId);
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
    // The count as the neighbour came: a third member that leaves again at once still filled the room.
    if (std::max(neighbor.members, _group->estimatedMemberCount()) > 2) {
        _connected = false;
        dispatchEventWith(ROOM_FULL);
        return;
    }
    if (!_connected) return;
    if (!_peerId.empty()) {
        // The peer reconnected: what was queued on its old connection is lost, so its listeners hear
        // of it again and may repeat what they sent.
        if (neighbor.peerId != _peerId) return;
        _peerAddress = neighbor.address;
        dispatchEventWith(PEER_CONNECTED);
        return;
    }
    _peerId = neighbor.peerId;
    _groupAdress = platform::NetGroup::groupAddressOf(neighbor.peerId);
    _peerAddress = neighbor.address;
    dispatchEventWith(PEER_CONNECTED);
}

bool Local::accepts(const platform::NetReceived& received) const {
    auto member = _members.find(received.from);
    if (member == _members.end() || member->second != received.address) return false;
    if (!_peerId.empty()) return received.from == _peerId && received.address == _peerAddress;
    return received.message.text && received.message.data.size() <= MAX_UNPAIRED_TEXT_BYTES;
}

void Local::onReceived(const platform::NetReceived& received, bool reliable) {
    if (!accepts(received)) return;
    if (reliable) {
        _receivedReliableMsg = received.message;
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
    _group->post(message, true);
}

void Local::close() {
    _group->close();
    _connected = false;
    _peerId.clear();
    _groupAdress.clear();
    _peerAddress.clear();
    _members.clear();
}

}  // namespace network
