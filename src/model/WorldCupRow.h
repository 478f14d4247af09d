#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "model/PayloadReport.h"

namespace model {

// One row of the world-cup bracket: a team of the world-cup table and the score of the tie that
// brought it into its slot. Rows never change once made; a bracket only grows.
class WorldCupRow {
  public:
    static constexpr int32_t NO_TEAM = -1;

    WorldCupRow() = default;
    // The score reads home goals first, whichever side won.
    static WorldCupRow create(int32_t teamIndex, unsigned homeScore, unsigned awayScore);
    // Keeps the unset values for whatever cannot be read, an index outside the world-cup table
    // included.
    static WorldCupRow fromObject(const nlohmann::json& o, PayloadReport* report = nullptr);
    nlohmann::ordered_json toObject() const;

    int32_t teamIndex() const { return _teamIndex; }
    // The home goals, "-" and the away goals; empty while unset.
    const std::string& score() const { return _score; }

    bool operator==(const WorldCupRow& other) const = default;

  private:
    int32_t _teamIndex = NO_TEAM;
    std::string _score;
};

}  // namespace model
