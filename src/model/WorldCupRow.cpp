/*
 * Builds a bracket row from a team index and two scores, and carries it to and from JSON under the
 * same two keys.
 */
#include "model/WorldCupRow.h"

#include "model/SavedValue.h"
#include "model/WorldCupTeamData.h"

namespace model {

WorldCupRow WorldCupRow::create(int32_t teamIndex, unsigned homeScore, unsigned awayScore) {
    WorldCupRow row;
    row._teamIndex = teamIndex;
    // The home score comes first, so 3 and 1 give "3-1".
    row._score = std::to_string(homeScore) + "-" + std::to_string(awayScore);
    return row;
}

nlohmann::ordered_json WorldCupRow::toObject() const {
    nlohmann::ordered_json o;
    o["teamIndex"] = _teamIndex;
    o["score"] = _score;
    return o;
}

// A missing or bad field keeps its default while the other still loads; only bad ones are
// reported, and a null report is allowed.
WorldCupRow WorldCupRow::fromObject(const nlohmann::json& o, PayloadReport* report) {
    WorldCupRow row;
    if (!o.is_object()) {
        if (report) report->add("a bracket row is not an object");
        return row;
    }
    if (auto it = o.find("teamIndex"); it != o.end()) {
        auto index = SavedValue::int32(*it);
        int32_t teams = static_cast<int32_t>(WorldCupTeamData::worldcupTeams().size());
        // NO_TEAM passes too, so a teamless row survives saving; with 18 teams, 17 is the last
        // index accepted.
        if (index && *index >= NO_TEAM && *index < teams)
            row._teamIndex = *index;
        else if (report)
            report->add("a bracket row names no team of the world cup: " + it->dump());
    }
    if (auto it = o.find("score"); it != o.end()) {
        if (it->is_string())
            row._score = it->get<std::string>();
        else if (report)
            report->add("a bracket score is not a text");
    }
    return row;
}

}  // namespace model
