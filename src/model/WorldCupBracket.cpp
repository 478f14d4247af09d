/*
 * Runs a cup as a list of rounds whose rows hold team indexes. Rows 2k and 2k + 1 of a round meet,
 * and the winner becomes row k of the next; the last round holds just the cup winner. Progress is
 * not stored apart: the first empty round tells how far the cup has come. writeResult fills the
 * rounds that follow a match, mend cuts a damaged list back to its sound beginning, and
 * grantTrophy rewards a finished cup.
 */
#include "model/WorldCupBracket.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "kw/utils/Random.h"
#include "model/ContentLinks.h"
#include "model/UserSession.h"
#include "model/WorldCupTeamData.h"

namespace model {

namespace {

const char* const ROUND_NAMES[] = {N_("Quarter final"), N_("Semi final"), N_("Final")};

bool inTable(int32_t team) {
    return team >= 0 && static_cast<size_t>(team) < WorldCupTeamData::worldcupTeams().size();
}

double stars(int32_t team) {
    return inTable(team) ? WorldCupTeamData::worldcupTeams()[static_cast<size_t>(team)]->teamStars() : 0;
}

// A whole number from 0 to n - 1 out of one uniform draw.
unsigned wholePart(double n) {
    double draw = kw::Random::unit();
    // The clamp keeps a draw of exactly 1 in range: with n = 6 the floor would be 6 and becomes 5.
    return static_cast<unsigned>(std::clamp(std::floor(n * draw), 0.0, n - 1));
}

}  // namespace

// With rounds 0 and 1 filled this gives 2, and lastFilledRound gives 1. A full list gives ROUNDS,
// an undrawn cup 0.
int WorldCupBracket::currentRound(const Rounds& rounds) {
    for (int r = 0; r < ROUNDS; ++r)
        if (static_cast<size_t>(r) >= rounds.size() || rounds[static_cast<size_t>(r)].empty()) return r;
    return ROUNDS;
}

int WorldCupBracket::lastFilledRound(const Rounds& rounds) {
    return currentRound(rounds) - 1;
}

// Only the latest filled round is searched, so a team knocked out earlier has no slot.
int WorldCupBracket::userSlot(const Rounds& rounds, int32_t team) {
    int r = lastFilledRound(rounds);
    if (r == NO_ROUND || team == WorldCupRow::NO_TEAM) return NO_SLOT;
    const auto& round = rounds[static_cast<size_t>(r)];
    for (size_t s = 0; s < round.size(); ++s)
        if (round[s].teamIndex() == team) return static_cast<int>(s);
    return NO_SLOT;
}

// The last round is excluded because its row is the winner, with no match left to play.
bool WorldCupBracket::userPlays(const Rounds& rounds, int32_t team) {
    int r = lastFilledRound(rounds);
    return r >= 0 && r < ROUNDS - 1 && userSlot(rounds, team) != NO_SLOT;
}

bool WorldCupBracket::userWonCup(const Rounds& rounds, int32_t team) {
    return lastFilledRound(rounds) == ROUNDS - 1 && userSlot(rounds, team) == 0;
}

const char* WorldCupBracket::roundName(int round) {
    if (round < 0 || round >= ROUNDS - 1) return "";
    return ROUND_NAMES[round];
}

const char* WorldCupBracket::playedRoundName(const Rounds& rounds) {
    return roundName(currentRound(rounds) - 1);
}

// Keeps table order and leaves out the user's team; an index outside the table leaves out nobody.
std::vector<int32_t> WorldCupBracket::drawPool(int32_t userTeam) {
    std::vector<int32_t> pool;
    int32_t teams = static_cast<int32_t>(WorldCupTeamData::worldcupTeams().size());
    for (int32_t i = 0; i < teams; ++i)
        if (i != userTeam) pool.push_back(i);
    return pool;
}

// Keeps the longest sound run of rounds from the start. The first needs known teams without
// repeats; later ones need each row k to name a team from rows 2k or 2k + 1 before it. Returns
// true when the list had the wrong length or rows were dropped.
bool WorldCupBracket::mend(Rounds& rounds) {
    bool cut = rounds.size() != ROUNDS;
    rounds.resize(ROUNDS);
    int good = 0;
    for (; good < ROUNDS; ++good) {
        const auto& round = rounds[static_cast<size_t>(good)];
        if (round.size() != rowsIn(good)) break;
        bool fits = true;
        if (good == 0) {
            std::set<int32_t> drawn;
            for (const auto& row : round)
                fits = fits && inTable(row.teamIndex()) && drawn.insert(row.teamIndex()).second;
        } else {
            const auto& before = rounds[static_cast<size_t>(good - 1)];
            for (size_t k = 0; k < round.size(); ++k) {
                int32_t team = round[k].teamIndex();
                fits = fits && (team == before[2 * k].teamIndex() || team == before[2 * k + 1].teamIndex());
            }
        }
        if (!fits) break;
    }
    // Later rounds build on earlier ones, so everything from the first bad round on goes.
    for (int r = good; r < ROUNDS; ++r) {
        auto& round = rounds[static_cast<size_t>(r)];
        cut = cut || !round.empty();
        round.clear();
    }
    return cut;
}

WorldCupRow WorldCupBracket::simulateTie(int32_t homeTeam, int32_t awayTeam) {
    // Each star of difference shifts the chance by a tenth: 4 stars against 2 gives 0.7 for the
    // home side.
    double homeChance = 0.5 + (stars(homeTeam) - stars(awayTeam)) / 10;
    bool homeWins = kw::Random::unit() < homeChance;
    unsigned loser = wholePart(6);
    // The loser gets 0 to 5 goals and the winner 1 to 5 more, so a simulated tie is never level.
    unsigned winner = loser + 1 + wholePart(5);
    return homeWins ? WorldCupRow::create(homeTeam, winner, loser)
                    : WorldCupRow::create(awayTeam, loser, winner);
}

std::pair<unsigned, unsigned> WorldCupBracket::abandonedScore(unsigned homeGoals, unsigned awayGoals,
                                                              int userSide) {
    // The user's goals stand and the opponent's are raised above the higher score: leaving at 3-1
    // as the home side gives 3 against 3 + ABANDON_MARGIN_GOALS.
    unsigned beaten = std::max(homeGoals, awayGoals) + ABANDON_MARGIN_GOALS;
    return userSide == 0 ? std::pair{homeGoals, beaten} : std::pair{beaten, awayGoals};
}

bool WorldCupBracket::writeResult(Rounds& rounds, int round, int slot, unsigned homeGoals,
                                  unsigned awayGoals) {
    // All checks come before the first write, so a false return leaves the rounds untouched.
    if (rounds.size() != ROUNDS || round < 0 || round >= ROUNDS - 1 || lastFilledRound(rounds) != round)
        return false;
    const auto& played = rounds[static_cast<size_t>(round)];
    if (played.size() != rowsIn(round) || slot < 0 || static_cast<size_t>(slot) >= played.size())
        return false;
    for (const auto& row : played)
        if (!inTable(row.teamIndex())) return false;
    // Rows are appended below, so leftovers in a later round would shift the pairing.
    for (int r = round + 1; r < ROUNDS; ++r)
        if (!rounds[static_cast<size_t>(r)].empty()) return false;

    size_t userTie = static_cast<size_t>(slot) / 2;
    bool homeWon = homeGoals > awayGoals;
    // Even slots are home: slot 5 is the away side of tie 2, so its user wins when the home side
    // does not.
    bool userWon = homeWon == (slot % 2 == 0);
    // A win fills just the next round, where the user plays on. A defeat simulates the rest of the
    // cup, each new round feeding the one after.
    int last = userWon ? round : ROUNDS - 2;
    for (int r = round; r <= last; ++r) {
        const auto& from = rounds[static_cast<size_t>(r)];
        auto& into = rounds[static_cast<size_t>(r + 1)];
        for (size_t k = 0; k < from.size() / 2; ++k) {
            int32_t home = from[2 * k].teamIndex(), away = from[2 * k + 1].teamIndex();
            if (r == round && k == userTie)
                into.push_back(WorldCupRow::create(homeWon ? home : away, homeGoals, awayGoals));
            else
                into.push_back(simulateTie(home, away));
        }
    }
    return true;
}

bool WorldCupBracket::grantTrophy(UserSession& user) {
    WorldCupUserTeamData* mine = user.myWorldCupTeam();
    // The won flag makes the trophy a one-time grant: it is set and saved here, so a second call
    // returns false.
    if (!mine || mine->hasWon() || !userWonCup(user.currentCupOpponents(), user.worldCupSelectedTeam()))
        return false;
    mine->setHasWon(true);
    mine->setTrophies(mine->trophies() + 1);
    user.save();
    return true;
}

}  // namespace model
