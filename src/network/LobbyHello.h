#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/UserTeamData.h"

namespace network {

// The one JSON hello two lobbies exchange: the sender's pairing id, its team, its candidate match
// seed and how long it waited for the peer. What arrives is from another device and untrusted: it is
// measured before it is parsed, and every value is checked before a team is built from it.
struct LobbyHello {
    static constexpr size_t MAX_BYTES = 64 * 1024;
    static constexpr size_t MAX_DEPTH = 16;  // arrays and objects one inside another
    static constexpr uint32_t MIN_ID = 1, MAX_ID = 1000001;
    static constexpr size_t MIN_PLAYERS = 5, MAX_PLAYERS = 16;
    static constexpr size_t MAX_TEAM_ID_CHARS = 12;
    static constexpr size_t MAX_NAME_BYTES = 32;
    static constexpr int MAX_CONTRACTS = 1000;
    static constexpr const char* OWN_ID = "\"connected\" is this device's own id";

    uint32_t connected = 0;
    int32_t seed = 0;
    double delayMs = 0;
    std::unique_ptr<model::UserTeamData> team;

    static std::string write(uint32_t id, const model::UserTeamData& team, int32_t seed, double delayMs);
    // The peer's hello, or nothing (with the reason in *why) when anything in it is unacceptable;
    // `ownId` is this device's id, which a peer cannot have.
    static std::optional<LobbyHello> read(const std::string& text, uint32_t ownId,
                                          std::string* why = nullptr);
};

}  // namespace network
