#pragma once
#include <optional>
#include <string>
#include <vector>

namespace model {

// The roles of the formations' positions, as far as team records need them; the match engine
// holds the formations themselves.
class FormationRoles {
  public:
    // One role bit per position in team order (index i is played by team index i + 1); none for
    // an unknown formation id.
    static std::optional<std::vector<unsigned>> positions(const std::string& formationId);
    // The first bit `role` holds in the order forward, midfielder, defender, keeper; 0 for none.
    static unsigned preferedRole(unsigned role);
};

}  // namespace model
