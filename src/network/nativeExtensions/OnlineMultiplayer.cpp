/*
 * Passes multiplayer requests to a native extension context by function name and turns the status
 * reports coming back into listener calls or events. One instance lives in a file-local registry
 * together with the factory that makes its context. Room operations need a context and a supported
 * device, whereas messages and getters need init() to have run first. Without a context, init()
 * leaves the wrapper uninitialized, so those calls do nothing or return nullopt.
 */
#include "network/nativeExtensions/OnlineMultiplayer.h"

#include <stdexcept>

#include "network/nativeExtensions/OnlineMultiEvent.h"
#include "platform/core/Debug.h"
#include "platform/stage/NativeStage.h"

namespace network {

namespace {
struct Registry {
    std::unique_ptr<OnlineMultiplayer> instance;
    OnlineMultiplayer::ContextFactory factory;
    // True only while getInstance() constructs the wrapper; the constructor throws when it finds
    // it false.
    bool building = false;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

OnlineMultiplayer& OnlineMultiplayer::getInstance() {
    auto& r = registry();
    if (!r.instance) {
        r.building = true;
        r.instance.reset(new OnlineMultiplayer());
        r.building = false;
    }
    return *r.instance;
}

// Keeps the factory, so the next getInstance() builds its context from the same one. References
// obtained earlier dangle after this call.
void OnlineMultiplayer::resetInstance() {
    registry().instance.reset();
}

// Read only while the wrapper is constructed, so it must be installed before the first
// getInstance(); an existing instance keeps the context it has.
void OnlineMultiplayer::setContextFactory(ContextFactory factory) {
    registry().factory = std::move(factory);
}

OnlineMultiplayer::OnlineMultiplayer() {
    if (!registry().building)
        throw std::runtime_error(
            "This is a singleton, use getInstance, do not call the constructor directly");
    if (!isSupported()) return;
    if (registry().factory) _context = registry().factory(EXTENSION_ID);
    if (!_context) {
        platform::Debug::trace("[OnlineMultiplayer] extCtx is null.");
        return;
    }
    _context->setStatusHandler(
        [this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

OnlineMultiplayer::~OnlineMultiplayer() {
    // The handler captures this, so it is detached before the wrapper's members go away; a later
    // report would otherwise reach a destroyed object.
    if (_context) _context->setStatusHandler(nullptr);
}

// Decided by a case-sensitive search in the manufacturer text: one containing "Android" or "iOS"
// passes. With no stage the text is empty and the answer is false.
bool OnlineMultiplayer::isSupported() const {
    std::string manufacturer =
        platform::NativeStage::exists() ? platform::NativeStage::instance().capabilities().manufacturer : "";
    bool supported =
        manufacturer.find("Android") != std::string::npos || manufacturer.find("iOS") != std::string::npos;
    platform::Debug::trace(supported ? "[OnlineMultiplayer]  is supported "
                                     : "[OnlineMultiplayer]  is not supported ");
    return supported;
}

bool OnlineMultiplayer::canLaunch() const {
    return _context != nullptr && isSupported();
}

// Dereferences _context unchecked. Callers must first pass canLaunch() or see _initialized, which
// is set only after canLaunch() has held.
IExtensionContext::Value OnlineMultiplayer::call(const std::string& function,
                                                 const std::vector<IExtensionContext::Value>& args) {
    return _context->call(function, args);
}

void OnlineMultiplayer::init() {
    if (!canLaunch()) return;
    call("init");
    // Set after the native call returns, so an exception from it leaves the messages and getters
    // switched off.
    _initialized = true;
}

void OnlineMultiplayer::signIn(int minPlayers, int maxPlayers) {
    if (canLaunch()) call("signIn", {minPlayers, maxPlayers});
}

void OnlineMultiplayer::close() {
    if (canLaunch()) call("close");
}

void OnlineMultiplayer::acceptInvitation() {
    if (canLaunch()) call("acceptInvitation");
}

void OnlineMultiplayer::rejectInvitation() {
    if (canLaunch()) call("rejectInvitation");
}

void OnlineMultiplayer::broadcastReliableMessage(const std::string& message) {
    if (_initialized) call("broadcastReliableMessage", {message});
}

void OnlineMultiplayer::broadcastReliableBytesMessage(const std::vector<uint8_t>& bytes) {
    if (_initialized) call("broadcastReliableBytesMessage", {bytes});
}

void OnlineMultiplayer::broadcastUnreliableMessage(const std::vector<uint8_t>& bytes) {
    if (_initialized) call("broadcastUnreliableMessage", {bytes});
}

std::optional<std::string> OnlineMultiplayer::getMyName() {
    if (!_initialized) return std::nullopt;
    auto v = call("getMyName");
    // The native side may answer with any alternative of Value; one that is not the expected type,
    // such as monostate, becomes nullopt instead of throwing.
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return std::nullopt;
}

std::optional<std::vector<std::string>> OnlineMultiplayer::getOpponentsName() {
    if (!_initialized) return std::nullopt;
    auto v = call("getOpponentsName");
    if (auto* s = std::get_if<std::vector<std::string>>(&v)) return *s;
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> OnlineMultiplayer::getData() {
    if (!_initialized) return std::nullopt;
    auto v = call("getData");
    if (auto* b = std::get_if<std::vector<uint8_t>>(&v)) return *b;
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> OnlineMultiplayer::getReliableData() {
    if (!_initialized) return std::nullopt;
    auto v = call("getReliableData");
    if (auto* b = std::get_if<std::vector<uint8_t>>(&v)) return *b;
    return std::nullopt;
}

// The text in level is the report's payload, not a severity: it becomes the reliable message or
// the event's data. Codes not listed here are dropped.
void OnlineMultiplayer::onStatus(const std::string& code, const std::string& level) {
    using E = OnlineMultiEvent;
    if (code == E::REAL_TIME_MSG_RECEIVED) {
        // No payload is passed along; the listener fetches the bytes with getData().
        if (_listener) _listener->onlineReceivedMessage();
        return;
    }
    if (code == E::REAL_TIME_RELIABLE_MSG_RECEIVED) {
        // Stored before the listener is told, so that receivedMessage() already returns this text
        // inside the callback. The next reliable report overwrites it.
        _receivedMessage = level;
        if (_listener) _listener->onlineReceivedReliableMessage();
        return;
    }
    std::string type;
    if (code == E::GAME_ERROR || code == E::IN_WAITING_ROOM || code == E::INVITATION_RECEIVED ||
        code == E::UPDATE_ROOM || code == E::CAN_START_GAME || code == E::LEAVE_ROOM)
        type = code;
    else if (code == E::LEFT_ROOM)
        type = E::LEAVE_ROOM;
    else
        return;
    dispatchEventWith(type, OnlineMultiEvent(type, level));
}

}  // namespace network
