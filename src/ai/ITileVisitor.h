#pragma once
#include <cstdint>

namespace gameplay {
class Player;
}

namespace ai {

// Hears each tile of a tile-map window: the object the window is placed on, the opponents' bits
// found in the tile (0 when none) and the tile's index. The map calls one of the two operations,
// chosen by the query, so one visitor can run two different scans.
class ITileVisitor {
  public:
    virtual ~ITileVisitor() = default;
    virtual void surrounding(gameplay::Player&, uint32_t, int) {}
    virtual void surrounding2(gameplay::Player&, uint32_t, int) {}
};

}  // namespace ai
