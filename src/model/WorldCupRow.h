#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "model/PayloadReport.h"

namespace model {

// One row of the world-cup bracket: a team of the world-cup table and its score.
class WorldCupRow {
  public:
    static constexpr int32_t NO_TEAM = -1;

    int32_t teamIndex = NO_TEAM;
    // The home score, "-" and the away score; empty while unplayed.
    std::string score;

    nlohmann::ordered_json toObject() const;
    // Keeps the unset values for whatever cannot be read, an index outside the world-cup table
    // included.
    static WorldCupRow fromObject(const nlohmann::json& o, PayloadReport* report = nullptr);
};

}  // namespace model
