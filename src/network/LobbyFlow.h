#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/LobbyHello.h"

namespace network {

// The decisions of the multiplayer lobby, apart from its screen: when to send the hello, which
// hellos to take, and which of the two devices hosts. Times are the wall clock in ms.
//
// A neighbour is paired only once its own hello is taken. One that does not send it within the wait
// that follows our hello had its chance: the screen has the transport refuse it, and the lobby goes
// back to looking ("room full" when two or more were there), so no stranger can hold it.
class LobbyFlow {
  public:
    enum class State { CHOOSING, WAITING, FOUND, ROOM_FULL, LAUNCHED };
    enum class Role { NONE, HOST, CLIENT };
    // 1 + round(u × 1,000,000) for a uniform u in [0, 1): 1 to 1,000,001.
    using IdDraw = std::function<uint32_t()>;
    using SeedDraw = std::function<int32_t()>;

    struct Outcome {
        // Texts for the facade's reliable send, in order.
        std::vector<std::string> send;
        Role launch = Role::NONE;
        uint32_t peerId = 0;
        int32_t matchSeed = 0;
        std::unique_ptr<model::UserTeamData> peerTeam;
        std::string ignored;  // why a received text started nothing
    };

    // `team` is borrowed: this device's team, as the hello carries it.
    LobbyFlow(const model::UserTeamData& team, IdDraw drawId, SeedDraw drawSeed);
    static uint32_t idFrom(double uniform);
    // The runtime's unseeded draw.
    static uint32_t unseededId();

    void shown(double nowMs) { _ts = nowMs; }
    void join();
    Outcome connected(double nowMs);
    Outcome received(const std::string& text);
    // How long a neighbour has to answer our hello.
    static constexpr int64_t HELLO_WAIT_MS = 10000;
    // The wait after our last hello ran out with no hello taken; `refused` neighbours were there.
    void waitRanOut(size_t refused);
    void roomFull();

    State state() const { return _state; }
    uint32_t id() const { return _id; }
    int32_t seed() const { return _randomSeed; }
    double delay() const { return _delay; }
    uint32_t peerId() const { return _peerId; }
    int redraws() const { return _redraws; }

  private:
    std::string connectMessage() const;
    Role elect(const LobbyHello& peer) const;
    void redraw(Outcome& out);

    const model::UserTeamData& _team;
    IdDraw _drawId;
    SeedDraw _drawSeed;
    uint32_t _id;
    int32_t _randomSeed;
    double _ts = 0;
    double _delay = -1;
    uint32_t _peerId = 0;
    int _redraws = 0;
    State _state = State::CHOOSING;
};

}  // namespace network
