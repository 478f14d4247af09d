#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/WorldCupRow.h"

namespace model {

class UserSession;

// How every world-cup screen reads and grows the bracket the profile keeps: four rounds of rows,
// the draw first. In round r the rows 2k and 2k+1 meet, the even slot at home, and the winner
// fills slot k of round r + 1.
class WorldCupBracket {
  public:
    using Rounds = std::vector<std::vector<WorldCupRow>>;
    static constexpr int ROUNDS = 4;
    static constexpr int NO_SLOT = -1;
    static constexpr int NO_ROUND = -1;
    // Goals the opponent gets above the better score when the user leaves a tie early.
    static constexpr unsigned ABANDON_MARGIN_GOALS = 3;

    // 8, 4, 2, 1.
    static constexpr size_t rowsIn(int round) { return size_t{8} >> round; }
    // The first round without a row; ROUNDS when every round holds one (the cup is over).
    static int currentRound(const Rounds& rounds);
    // The round on show; NO_ROUND before the draw.
    static int lastFilledRound(const Rounds& rounds);
    // The team's slot in the round on show, NO_SLOT when it is not there.
    static int userSlot(const Rounds& rounds, int32_t team);
    static int opponentSlot(int slot) { return slot % 2 == 0 ? slot + 1 : slot - 1; }
    // The team still has a tie to play: the round on show is a quarter, semi or final holding it.
    static bool userPlays(const Rounds& rounds, int32_t team);
    static bool userWonCup(const Rounds& rounds, int32_t team);
    // The message id of the round: "Quarter final", "Semi final", "Final"; empty past the final.
    static const char* roundName(int round);
    // The name of the round being played, the one before the first empty round.
    static const char* playedRoundName(const Rounds& rounds);

    // The teams the draw picks from: the table in its order without the user's team.
    static std::vector<int32_t> drawPool(int32_t userTeam);

    // Cuts a stored bracket back to the rounds the screens can show: full rounds, eight different
    // teams of the table in the draw, and each later row a team of the tie it won. A bracket cut
    // down to nothing is drawn again. True when something was cut.
    static bool mend(Rounds& rounds);

    // A tie the user did not play, from the table's star ratings: three uniform draws, who wins,
    // the loser's goals (0 to 5) and the winner's lead (1 to 5).
    static WorldCupRow simulateTie(int32_t homeTeam, int32_t awayTeam);
    // The score of a tie the user left before the final whistle: the opponent takes the better
    // score plus ABANDON_MARGIN_GOALS. userSide 0 is home.
    static std::pair<unsigned, unsigned> abandonedScore(unsigned homeGoals, unsigned awayGoals, int userSide);
    // Writes the user's tie of `round` (the user in `slot`) with its score, simulates the round's
    // other ties and, when the user lost, every later round up to the winner. False, and nothing
    // written, when that tie is not the one the bracket waits for. A level score goes to the visitor.
    static bool writeResult(Rounds& rounds, int round, int slot, unsigned homeGoals, unsigned awayGoals);

    // The cup's trophy once the user's team stands in the winner's slot: one per won bracket
    // (the copy's hasWon flag), kept at the maximum, saved. True when a trophy was added.
    static bool grantTrophy(UserSession& user);
};

}  // namespace model
