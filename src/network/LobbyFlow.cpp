#include "network/LobbyFlow.h"

#include <cmath>
#include <random>

namespace network {

LobbyFlow::LobbyFlow(const model::UserTeamData& team, IdDraw drawId, SeedDraw drawSeed)
    : _team(team), _drawId(std::move(drawId)), _drawSeed(std::move(drawSeed)) {
    _id = _drawId();
    _randomSeed = _drawSeed();
}

uint32_t LobbyFlow::idFrom(double uniform) {
    return 1 + static_cast<uint32_t>(std::floor(uniform * 1000000 + 0.5));
}

uint32_t LobbyFlow::unseededId() {
    static std::random_device device;
    return idFrom(std::uniform_real_distribution<double>(0.0, 1.0)(device));
}

void LobbyFlow::join() {
    if (_state == State::CHOOSING) _state = State::WAITING;
}

std::string LobbyFlow::connectMessage() const {
    return LobbyHello::write(_id, _team, _randomSeed, _delay);
}

LobbyFlow::Outcome LobbyFlow::connected(double nowMs) {
    Outcome out;
    if (_state != State::WAITING && _state != State::FOUND && _state != State::ROOM_FULL) return out;
    _state = State::FOUND;
    // The wait is measured once: a hello said again (a newcomer, or the peer back on a new connection
    // that may have lost ours) carries the same, so the election cannot move.
    if (_delay < 0) _delay = std::max(0.0, nowMs - _ts);
    out.send.push_back(connectMessage());
    return out;
}

void LobbyFlow::waitRanOut(size_t refused) {
    if (_state != State::FOUND) return;
    _state = refused >= 2 ? State::ROOM_FULL : State::WAITING;
}

// The device that waited longer hosts. Equal waits (two lobbies shown in the same millisecond, or
// two headless runs) go to the larger id, then the larger seed; both devices decide alike.
LobbyFlow::Role LobbyFlow::elect(const LobbyHello& peer) const {
    if (_delay != peer.delayMs) return _delay > peer.delayMs ? Role::HOST : Role::CLIENT;
    if (_id != peer.connected) return _id > peer.connected ? Role::HOST : Role::CLIENT;
    if (_randomSeed != peer.seed) return _randomSeed > peer.seed ? Role::HOST : Role::CLIENT;
    return Role::NONE;
}

LobbyFlow::Outcome LobbyFlow::received(const std::string& text) {
    Outcome out;
    if (_state != State::FOUND) {
        out.ignored = _state == State::LAUNCHED ? "a peer is already accepted" : "not connected yet";
        return out;
    }
    std::string why;
    std::optional<LobbyHello> hello = LobbyHello::read(text, _id, &why);
    if (!hello) {
        out.ignored = why;
        // A peer that drew our id refuses our hello as we refuse its: both draw again.
        if (why == LobbyHello::OWN_ID) redraw(out);
        return out;
    }
    Role role = elect(*hello);
    if (role == Role::NONE) {
        // Everything equal: both devices draw again and say hello anew.
        redraw(out);
        out.ignored = "equal hellos, drawn again";
        return out;
    }
    _peerId = hello->connected;
    _state = State::LAUNCHED;
    out.send.push_back(connectMessage());
    out.launch = role;
    out.peerId = _peerId;
    out.matchSeed = role == Role::HOST ? _randomSeed : hello->seed;
    out.peerTeam = std::move(hello->team);
    return out;
}

void LobbyFlow::redraw(Outcome& out) {
    ++_redraws;
    _id = _drawId();
    _randomSeed = _drawSeed();
    out.send.push_back(connectMessage());
}

void LobbyFlow::roomFull() {
    if (_state != State::LAUNCHED) _state = State::ROOM_FULL;
}

}  // namespace network
