/*
 * Passes the multiplayer code's calls to whichever transport `type` selects and turns that
 * transport's events into its own. `type` must be set before registerEvents(), which subscribes to
 * the transport selected at that moment; signIn() then starts it. An incoming message is stored
 * before its event goes out, so a listener can collect it from inside the event. close() shuts
 * both transports and drops the subscriptions, so registerEvents() is needed again before more
 * events come through.
 */
#include "network/Network.h"

#include "kw/i18n/I18n.h"
#include "network/Local.h"
#include "network/nativeExtensions/OnlineMultiEvent.h"
#include "network/nativeExtensions/OnlineMultiplayer.h"

namespace network {

namespace {
// The static lives inside a function, so it is built on first use whatever the order of static
// initialisation elsewhere.
std::unique_ptr<Network>& slot() {
    static std::unique_ptr<Network> n;
    return n;
}
}  // namespace

Network& Network::instance() {
    // The constructor is private, so std::make_unique cannot reach it and `new` is used here.
    if (!slot()) slot().reset(new Network(std::make_unique<Local>()));
    return *slot();
}

void Network::resetInstance() {
    slot().reset();
}

void Network::resetInstance(std::unique_ptr<Local> local) {
    slot().reset(new Network(std::move(local)));
}

Network::Network(std::unique_ptr<Local> local) : _local(std::move(local)) {}

// The listeners capture `this`, and the online service is a shared instance that can outlive this
// object, so they must go first.
Network::~Network() {
    unsubscribe();
}

// Named so because `register` is reserved in C++.
void Network::registerEvents() {
    // A second call must not deliver every event twice, and a changed `type` must not leave the
    // old transport subscribed.
    unsubscribe();
    if (type == LOCAL_WIFI) {
        // The `this` in the last argument marks the owner, which is how removeListenersOf(this)
        // finds these listeners again.
        _local->addEventListener(Local::PEER_CONNECTED,
                                 [this](platform::Event&) { dispatchEventWith(CONNECTED); }, {0, this});
        _local->addEventListener(Local::ROOM_FULL,
                                 [this](platform::Event&) {
                                     // Told before close(), so the listeners learn why while the
                                     // transport is still up.
                                     dispatchEventWith(ROOM_FULL);
                                     close();
                                 },
                                 {0, this});
        _local->addEventListener(Local::RECEIVED_MESSAGE,
                                 [this](platform::Event&) {
                                     _data = _local->receivedMsg();
                                     dispatchEventWith(RECEIVED_MSG);
                                 },
                                 {0, this});
        _local->addEventListener(Local::RECEIVED_RELIABLE_MESSAGE,
                                 [this](platform::Event&) {
                                     _reliableData = _local->receivedReliableMsg();
                                     _reliableFrom = _local->receivedReliableFrom();
                                     // A separate copy that stays readable after reliableData()
                                     // has been taken. A binary message empties it, so an earlier
                                     // text is not read as new.
                                     _strData = _reliableData && _reliableData->text ? _reliableData->data
                                                                                     : std::string();
                                     dispatchEventWith(RECEIVED_MSG);
                                 },
                                 {0, this});
    } else if (type == ONLINE) {
        auto& online = OnlineMultiplayer::getInstance();
        online.addEventListener(OnlineMultiEvent::LEAVE_ROOM,
                                [this](platform::Event&) { dispatchEventWith(CLOSED); }, {0, this});
        online.addEventListener(OnlineMultiEvent::CAN_START_GAME,
                                [this](platform::Event&) { dispatchEventWith(CONNECTED); }, {0, this});
        // Room events arrive through the two listeners above, messages through the IOnlineListener
        // callbacks, so both registrations are needed.
        online.registerListener(this);
        _onlineSubscribed = true;
    }
}

void Network::signIn() {
    if (type == LOCAL_WIFI)
        _local->connectLocal();
    else if (type == ONLINE)
        OnlineMultiplayer::getInstance().signIn(1, 1);
}

void Network::sendReliableMessage(const platform::NetMessage& message) {
    if (type == LOCAL_WIFI) {
        _local->sendReliableMessage(message);
    } else if (type == ONLINE) {
        auto& online = OnlineMultiplayer::getInstance();
        if (message.text)
            online.broadcastReliableMessage(message.data);
        else
            online.broadcastReliableBytesMessage(message.bytes());
    }
}

void Network::sendUnreliableMessage(const platform::NetMessage& message) {
    if (type == LOCAL_WIFI)
        _local->sendMessage(message);
    else if (type == ONLINE)
        OnlineMultiplayer::getInstance().broadcastUnreliableMessage(message.bytes());
}

bool Network::pairWith(const std::string& member) {
    // The online service pairs its room itself.
    return type != LOCAL_WIFI || _local->pair(member);
}

size_t Network::refuseCandidates() {
    return type == LOCAL_WIFI ? _local->refuseCandidates() : 0;
}

void Network::close() {
    // Both are closed whatever `type` says, because it is a public field and may have changed
    // since signIn().
    OnlineMultiplayer::getInstance().close();
    _local->close();
    unsubscribe();
}

void Network::unsubscribe() {
    _local->removeListenersOf(this);
    // The flag decides, not `type`, which may have changed since subscribing.
    if (_onlineSubscribed) {
        auto& online = OnlineMultiplayer::getInstance();
        online.removeListenersOf(this);
        online.registerListener(nullptr);
        _onlineSubscribed = false;
    }
}

std::optional<platform::NetMessage> Network::data() {
    auto taken = std::move(_data);
    // Moving out of an optional leaves it engaged with an emptied message; without the reset a
    // second reader would get that instead of nothing.
    _data.reset();
    return taken;
}

std::optional<platform::NetMessage> Network::reliableData() {
    auto taken = std::move(_reliableData);
    _reliableData.reset();
    return taken;
}

std::string Network::myName() {
    if (type == LOCAL_WIFI) return kw::_("Me");
    if (type == ONLINE) {
        auto name = OnlineMultiplayer::getInstance().getMyName();
        return name && !name->empty() ? *name : kw::_("Me");
    }
    return {};
}

std::string Network::opponentName() {
    if (type == LOCAL_WIFI) return kw::_("Opponent");
    if (type == ONLINE) {
        auto names = OnlineMultiplayer::getInstance().getOpponentsName();
        // Only the first name is used; no list, an empty list or an empty first name all fall back
        // to the translated word.
        return names && !names->empty() && !names->front().empty() ? names->front() : kw::_("Opponent");
    }
    return {};
}

void Network::onlineReceivedMessage() {
    auto bytes = OnlineMultiplayer::getInstance().getData();
    // With no bytes the slot is emptied rather than left with the previous message, and the event
    // still goes out.
    _data = bytes ? std::optional(platform::NetMessage::ofBytes(*bytes)) : std::nullopt;
    dispatchEventWith(RECEIVED_MSG);
}

void Network::onlineReceivedReliableMessage() {
    auto& online = OnlineMultiplayer::getInstance();
    auto bytes = online.getReliableData();
    _reliableData = bytes ? std::optional(platform::NetMessage::ofBytes(*bytes)) : std::nullopt;
    _strData = online.receivedMessage();
    // No member is named on this path, so a name left from the wifi transport must not be taken
    // for this sender.
    _reliableFrom.clear();
    dispatchEventWith(RECEIVED_MSG);
}

}  // namespace network
