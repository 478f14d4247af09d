#pragma once
#include <cstdint>
#include <optional>

#include "model/WorldCupBracket.h"

namespace model {

class UserSession;
class WorldCupUserTeamData;

// The user's next tie of the running cup: which round, which slot, who is at home, and what
// leaving it writes into the bracket.
class WorldCupTie {
  public:
    static constexpr int MATCH_MS = 180000;
    static constexpr int HALF_TIME_MS = 90000;
    static constexpr int FIELD_PLAYERS = 10;

    WorldCupTie(int round, int slot) : _round(round), _slot(slot) {}
    // The tie the bracket waits for; none when the user's team is out, the cup over or not drawn.
    static std::optional<WorldCupTie> next(const UserSession& user);

    int round() const { return _round; }
    int slot() const { return _slot; }
    int opponentSlot() const { return WorldCupBracket::opponentSlot(_slot); }
    // The user in an odd slot is the visitor and plays at the top.
    bool reverse() const { return _slot % 2 == 1; }
    int userSide() const { return reverse() ? 1 : 0; }
    int opponentSide() const { return 1 - userSide(); }
    // The bracket's teams of the tie: the user's own copy for the user's slot, the table's team
    // for the opponent's. nullptr when the bracket no longer holds this tie.
    const WorldCupUserTeamData* homeTeam(const UserSession& user) const;
    const WorldCupUserTeamData* awayTeam(const UserSession& user) const;

    // 1 won, -1 lost, 0 level, for the user's side.
    int resultForUser(unsigned homeGoals, unsigned awayGoals) const;
    // Leaving the match: before the kick-off nothing is written; a match left before its final
    // whistle is lost by the better score plus three, whatever the clock shows. Otherwise the
    // score is written, the rest of the round simulated (and, after a defeat, the cup played to
    // its end) and the profile saved. True when the bracket was written.
    bool leave(UserSession& user, bool started, bool finalWhistle, unsigned homeGoals,
               unsigned awayGoals) const;

  private:
    const WorldCupUserTeamData* teamIn(const UserSession& user, int slot) const;

    int _round;
    int _slot;
};

}  // namespace model
