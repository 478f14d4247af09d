#pragma once
#include <string>
#include <vector>

#include "platform/display/Matrix.h"

namespace view {

// Where a player skin puts the head on each of its frames: the transform of its `_head` marker in
// the figure's own space, at full size, frame by frame (index from 0). The figure draws the
// player's own head picture through it.
class SkinHeads {
  public:
    // Read once per skin and kept; empty for a symbol that is not a clip with a marker.
    static const std::vector<platform::Matrix>& of(const std::string& skinSymbol);
    static void resetForTests();
};

}  // namespace view
