/*
 * Finds the user's next tie in the bracket, names the two teams and writes the outcome back. A tie
 * holds only a round and a slot, so each method reads the bracket afresh from the profile, and
 * teamIn checks that both numbers still fit it. Leaving the match settles the score first, then
 * updates the bracket, the trophy and the save in that order.
 */
#include "model/WorldCupTie.h"

#include <tuple>

#include "model/UserSession.h"
#include "model/WorldCupTeamData.h"

namespace model {

std::optional<WorldCupTie> WorldCupTie::next(const UserSession& user) {
    const auto& rounds = user.currentCupOpponents();
    int32_t mine = user.worldCupSelectedTeam();
    // This check comes first, so the round and slot are only asked for when the user has a tie to
    // play.
    if (!WorldCupBracket::userPlays(rounds, mine)) return std::nullopt;
    return WorldCupTie(WorldCupBracket::lastFilledRound(rounds), WorldCupBracket::userSlot(rounds, mine));
}

const WorldCupUserTeamData* WorldCupTie::teamIn(const UserSession& user, int slot) const {
    const auto& rounds = user.currentCupOpponents();
    if (_round < 0 || static_cast<size_t>(_round) >= rounds.size()) return nullptr;
    const auto& round = rounds[static_cast<size_t>(_round)];
    if (slot < 0 || static_cast<size_t>(slot) >= round.size()) return nullptr;
    int32_t team = round[static_cast<size_t>(slot)].teamIndex();
    if (slot == _slot) {
        const WorldCupUserTeamData* mine = user.myWorldCupTeam();
        // WorldCupTeamChoice::confirm can change the selected team while the cup runs on; the slot
        // then holds another team and there is none to return.
        return mine && team == user.worldCupSelectedTeam() ? mine : nullptr;
    }
    const auto& table = WorldCupTeamData::worldcupTeams();
    if (team < 0 || static_cast<size_t>(team) >= table.size()) return nullptr;
    return table[static_cast<size_t>(team)].get();
}

const WorldCupUserTeamData* WorldCupTie::homeTeam(const UserSession& user) const {
    return teamIn(user, reverse() ? opponentSlot() : _slot);
}

const WorldCupUserTeamData* WorldCupTie::awayTeam(const UserSession& user) const {
    return teamIn(user, reverse() ? _slot : opponentSlot());
}

int WorldCupTie::resultForUser(unsigned homeGoals, unsigned awayGoals) const {
    if (homeGoals == awayGoals) return 0;
    // With the user in slot 3, their side is 1, so a score of 1 to 2 is a win and gives 1.
    int winnerSide = homeGoals > awayGoals ? 0 : 1;
    return winnerSide == userSide() ? 1 : -1;
}

bool WorldCupTie::leave(UserSession& user, bool started, bool finalWhistle, unsigned homeGoals,
                        unsigned awayGoals) const {
    if (!started) return false;
    if (!finalWhistle)
        std::tie(homeGoals, awayGoals) = WorldCupBracket::abandonedScore(homeGoals, awayGoals, userSide());
    // The won final and its trophy are saved together: the trophy the tournament screen gave later
    // was lost with a process ended in between.
    auto hold = user.holdSaves();
    // A bracket that refuses the result ends the call before any trophy or save.
    if (!WorldCupBracket::writeResult(user.currentCupOpponents(), _round, _slot, homeGoals, awayGoals))
        return false;
    // It receives only the profile, so the result must already be in the bracket.
    WorldCupBracket::grantTrophy(user);
    user.save();
    return true;
}

}  // namespace model
