#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace model {

// One change of a default challenge or rule: an "_"-separated path ("win_goals_total") and a value.
using DefinitionChange = std::pair<std::string, nlohmann::json>;

// Applies the changes in order to a copy of `base`: a value replaces the entry at its path (one to
// three names) only when the entry exists and holds the same kind of value: a whole number, a
// fraction, a truth value, a text or a list. A group of entries is never replaced whole.
nlohmann::json applyDefinitionChanges(nlohmann::json base, const std::vector<DefinitionChange>& changes);

}  // namespace model
