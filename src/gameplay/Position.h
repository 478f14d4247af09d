#pragma once
#include <string>

#include "math/Vector2D.h"

namespace gameplay {

// One slot of a formation. The three posts are fractions of the pitch from the point of view of a
// side that plays upward: x across from the left touchline; `point.y` and `defensive.y` the depth
// into the own half (0 the halfway line, 1 the own goal line); `offensive.y` the depth into the
// opponents' half (0 their goal line, 1 the halfway line). `manage` is where the squad screens draw
// the slot, as fractions of their drawing area.
class Position {
  public:
    static constexpr unsigned NO_ROLE = 0;
    static constexpr unsigned OFFENSIVE_ROLE = 1;
    static constexpr unsigned DEFENSIVE_ROLE = 2;
    static constexpr unsigned MIDDLE_ROLE = 4;
    static constexpr unsigned KEEPER_ROLE = 8;

    Position(math::Vector2D point, math::Vector2D offensive, math::Vector2D defensive, math::Vector2D manage,
             unsigned role)
        : point(point), offensive(offensive), defensive(defensive), manage(manage), role(role) {}

    // The first bit set in the order forward, midfielder, defender, keeper; 0 when none is.
    static unsigned preferedRole(unsigned role);
    // "Keeper" alone when the keeper bit is set, else the midfielder, forward and defender names of
    // the bits set, in that order, joined by " - ".
    static std::string roleToLabel(unsigned role);

    const math::Vector2D point;
    const math::Vector2D offensive;
    const math::Vector2D defensive;
    const math::Vector2D manage;
    const unsigned role;
};

}  // namespace gameplay
