#pragma once
#include <vector>

#include "gameplay/Position.h"

namespace gameplay {

// The ordered slots of one formation: slot i belongs to the side's i-th field player.
struct Formation {
    std::vector<Position> positions;
};

}  // namespace gameplay
