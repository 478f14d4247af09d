#pragma once
#include "model/rule/DefinitionPatch.h"

namespace model {

// Special match rules as plain key-value objects.
class Rule {
  public:
    static nlohmann::json defaultRule();
    static nlohmann::json modifyDefaultRule(const std::vector<DefinitionChange>& changes);
};

}  // namespace model
