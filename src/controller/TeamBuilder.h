#pragma once

namespace model {
class UserTeamData;
class AlternUserTeamData;
}  // namespace model

namespace controller {

// Picks the computer's team. Answers the table's own rows; match screens clone them.
class TeamBuilder {
  public:
    // The opponent of story level 1..40; the user never meets the team whose badge it wears.
    // nullptr for a level the table cannot serve. `playersCount` is not used.
    model::UserTeamData* generateAITeam(int playersCount, int level) const;
    // The opponent of special step 1..20, or nullptr.
    model::AlternUserTeamData* generateAlternAITeam(int step) const;
};

}  // namespace controller
