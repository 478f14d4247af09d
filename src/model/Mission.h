#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/objective/IObjective.h"

namespace model {

// The objectives of one level or step, and the special rule it is played under.
class Mission {
  public:
    // Throws std::invalid_argument "must have 3 achievments max" for more than three.
    explicit Mission(std::vector<std::unique_ptr<IObjective>> achievments,
                     std::optional<nlohmann::json> specialRule = std::nullopt);

    bool isSuccess() const { return _achievments.at(0)->isSuccess(); }
    const IObjective& mainObjective() const { return *_achievments.at(0); }
    const std::vector<std::unique_ptr<IObjective>>& achievments() const { return _achievments; }
    const std::optional<nlohmann::json>& specialRule() const { return _specialRule; }
    bool perfectUnlock() const { return _perfectUnlock; }

    void isPerfectUnlock();
    void saveSuccessses();
    std::vector<bool> objectivesJustCompleted();
    // Back to a new run's state: nothing stored, no perfect unlock (tests).
    void resetForTests();

  private:
    bool allMet() const;
    std::vector<std::unique_ptr<IObjective>> _achievments;
    std::vector<bool> _stored;
    bool _perfectUnlock = false;
    std::optional<nlohmann::json> _specialRule;
};

}  // namespace model
