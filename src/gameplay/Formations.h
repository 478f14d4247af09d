#pragma once
#include <map>
#include <string>

#include "gameplay/Formation.h"

namespace gameplay {

// The built-in formations by id. Every user builds its own table; tables never change once built.
class Formations {
  public:
    static constexpr const char* FOUR_SQUARE = "4_square";
    static constexpr const char* FOUR_DIAMOND = "4_triangle";
    static constexpr const char* FOUR_DIAMOND_OFFENSIVE = "4_triangle_offensive";
    static constexpr const char* FOUR_DIAMOND_DEFENSIVE = "4_triangle_defensive";
    static constexpr const char* FOUR_FOUR_TWO = "4_4_2";

    Formations();

    // Despite the name it takes a formation id; null for an id the table does not hold.
    const Formation* getFormationByPlayersCount(const std::string& formationId) const;
    const std::map<std::string, Formation>& all() const { return _formations; }

  private:
    std::map<std::string, Formation> _formations;
};

}  // namespace gameplay
