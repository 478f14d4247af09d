#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/AlternUserTeamData.h"
#include "model/Badge.h"
#include "model/UserTeamData.h"

namespace model {

// The built-in teams: the badges, the training team, the 41 story opponents and the 20 robot-world
// opponents. Built on first use (after the rosters have their ids) and never changed.
class TeamData {
  public:
    // Every badge image once; `defaultBadge` is the panther badge of the first level team.
    static const std::vector<const Badge*>& badges();
    static const Badge* defaultBadge();
    static const Badge* pantherBadge();
    static const Badge* trainerBadge();
    static const Badge* goldWingsBadge();

    static const std::vector<std::unique_ptr<UserTeamData>>& tutorialTeams();
    static const std::vector<std::unique_ptr<UserTeamData>>& levelToTeam();
    static const std::vector<std::unique_ptr<AlternUserTeamData>>& levelAlternToTeam();

    // Lookups by shown name compare whole texts, letter case included.
    static unsigned getTeamLevel(const std::string& teamName);
    static UserTeamData* getTeam(const std::string& teamName);
    static int getTeamIndex(const std::string& teamName);
    // The first level team wearing that badge, or nullptr.
    static UserTeamData* getTeamByBadge(const Badge* badge);
};

}  // namespace model
