#pragma once
#include <string>

#include "model/ContentLinks.h"
#include "model/LevelStats.h"
#include "model/rule/DefinitionPatch.h"

namespace model {

// Level challenges: the thresholds an objective's tests compare the level's best results with.
// A key names one test ("goals_total", "goals_gap", "goals_score", "goals_minimum",
// "possession_total"); keys joined by "&" make one objective whose tests must all hold.
class Challenge {
  public:
    static constexpr int DEFAULT_GOALS_TOTAL = 1;
    static constexpr int DEFAULT_GOALS_MINIMUM = 1;
    static constexpr int DEFAULT_GOALS_GAP = 1;
    static constexpr bool DEFAULT_GOALS_SCORE = true;
    // The default definition itself holds 1 as possession total; this is createChallenge's default.
    static constexpr int DEFAULT_POSSESSION_TOTAL = 50;  // percent
    static constexpr int DEFAULT_POSSESSION_MORELESS = 1;
    static constexpr int DEFAULT_TACKLE_SUCCESS = 1;
    static constexpr int DEFAULT_PASS_SUCCESS = 1;
    static constexpr const char* DEFAULT_DESCRIPTION = N_("Win the match.");
    static constexpr const char* DEFAULT_TYPE = "default_challenge";

    // A fresh copy of the default definition.
    static nlohmann::json challengeCloned();
    // The default definition with each change applied as special-rule definitions are built: a value
    // replaces an entry only when the entry exists and holds a value of the same kind.
    static nlohmann::json modifyDefaultChallenge(const std::vector<DefinitionChange>& changes);
    // A definition with the given values.
    static nlohmann::json createChallenge(
        const std::string& type = DEFAULT_TYPE, int goalsTotal = DEFAULT_GOALS_TOTAL,
        int goalsMini = DEFAULT_GOALS_MINIMUM, int goalsgap = DEFAULT_GOALS_GAP,
        bool goalscore = DEFAULT_GOALS_SCORE, int possessiontotal = DEFAULT_POSSESSION_TOTAL,
        int possessionmoreless = DEFAULT_POSSESSION_MORELESS, int tacklesuccess = DEFAULT_TACKLE_SUCCESS,
        int passscuccess = DEFAULT_PASS_SUCCESS, const std::string& descriptionChal = DEFAULT_DESCRIPTION);
    // `focus` names the test; several names joined by "&" must all hold.
    static bool isSuccess(const LevelStats& stats, const nlohmann::json& challenge, const std::string& focus,
                          bool isPerfect);
    // Changes `stats` so that the plain test of a single key holds, then sets `win`; a joined or
    // unknown key only sets `win`. Returns `stats`.
    static LevelStats& forceSuccessFor(const std::string& focus, const nlohmann::json& challenge,
                                       LevelStats& stats);
};

}  // namespace model
