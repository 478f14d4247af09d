#pragma once
#include <string>
#include <vector>

#include "model/ContentLinks.h"
#include "model/booster/BoosterInfo.h"
#include "model/rule/DefinitionPatch.h"
#include "model/rule/IRule.h"

namespace model {

// A special match rule: counted tests on the score, the goal gap, the possession and the clock that
// win or lose a match, copied from a key-value definition of the content tables. Goal totals and
// gaps of 999 and possession totals of 100 switch their test off; a defeat condition of 0 never loses.
class Rule : public IRule {
  public:
    static constexpr int DEFAULT_GOALS_TOTAL = 999;
    static constexpr int DEFAULT_GOALS_GAP = 999;
    static constexpr bool DEFAULT_GOALS_SCORE = true;
    static constexpr int DEFAULT_POSSESSION_TOTAL = 100;  // percent
    static constexpr int DEFAULT_POSSESSION_MORELESS = 1;
    static constexpr int DEFAULT_TACKLE_SUCCESS = 0;
    static constexpr int DEFAULT_PASS_SUCCESS = 0;
    static constexpr const char* DEFAULT_DESCRIPTION = N_("Win the match.");
    static constexpr const char* DEFAULT_TYPE = "default_rule";
    static constexpr int DEFAULT_CONDITION = 2;
    static constexpr bool DEFAULT_TIME = true;
    static constexpr int DEFAULT_TIME_LIMIT = 0;
    static inline const std::vector<BoosterInfo> DEFAULT_BOOSTERS{};

    struct Possession {
        int total = DEFAULT_POSSESSION_TOTAL;  // percent
        // 1: the test holds at a possession of at least `total`; any other value: below it.
        int moreLess = DEFAULT_POSSESSION_MORELESS;
    };
    struct Success {
        int success = 0;
    };
    struct WinGoals {
        int total = DEFAULT_GOALS_TOTAL;
        int gap = DEFAULT_GOALS_GAP;
        bool score = DEFAULT_GOALS_SCORE;
    };
    struct LoseGoals {
        int total = DEFAULT_GOALS_TOTAL;
    };
    // The won-tests, and how many of them must hold.
    struct Win {
        WinGoals goals;
        Possession possession;
        Success tackle{DEFAULT_TACKLE_SUCCESS};
        Success pass{DEFAULT_PASS_SUCCESS};
        int condition = DEFAULT_CONDITION;
        bool time = DEFAULT_TIME;
    };
    // The lost-tests, and how many of them must hold (0: never lost).
    struct Lose {
        LoseGoals goals;
        Possession possession;
        bool time = DEFAULT_TIME;
        int timeLimit = DEFAULT_TIME_LIMIT;
        int condition = 0;
    };
    struct Data {
        std::string type = DEFAULT_TYPE;
        Win win;
        Lose lose;
        // Added to the match when the rule is played.
        std::vector<BoosterInfo> boosters;
    };

    // A fresh copy of the default definition.
    static nlohmann::json ruleCloned();
    // The default definition with each change applied in order: a value replaces an entry only when
    // the entry exists and holds a value of the same kind (a fraction never replaces a whole number).
    static nlohmann::json modifyDefaultRule(const std::vector<DefinitionChange>& changes);

    // Copies the definition. An entry that is missing or of another kind keeps the default rule's
    // value; a booster entry that is not a descriptor is left out.
    explicit Rule(const nlohmann::json& data);
    const Data& dataRule() const { return _data; }

  private:
    Data _data;
};

}  // namespace model
