#pragma once
#include <cstdint>

#include "math/Truncate.h"
#include "model/GameSession.h"

namespace gameplay {

// Match time as the engine stamps it: whole milliseconds of the match-time scheduler's clock,
// which stands still while the match is paused.
inline int32_t matchNow() {
    return math::truncateToInt32(model::GameSession::millisecond());
}

}  // namespace gameplay
