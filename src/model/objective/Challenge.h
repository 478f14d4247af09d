#pragma once
#include <string>

#include "model/ContentLinks.h"
#include "model/LevelStats.h"
#include "model/rule/DefinitionPatch.h"

namespace model {

// Level challenges: what a won match must show for an objective to be met.
class Challenge {
  public:
    static nlohmann::json defaultChallenge();
    static nlohmann::json modifyDefaultChallenge(const std::vector<DefinitionChange>& changes);
    // `focus` names the test; several names joined by "&" must all hold.
    static bool isSuccess(const LevelStats& stats, const nlohmann::json& challenge, const std::string& focus,
                          bool isPerfect);
    // Changes `stats` so that the plain test of a single key holds, then sets `win`; a joined or
    // unknown key only sets `win`. Returns `stats`.
    static LevelStats& forceSuccessFor(const std::string& focus, const nlohmann::json& challenge,
                                       LevelStats& stats);
};

}  // namespace model
