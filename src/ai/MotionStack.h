#pragma once
#include <vector>

#include "ai/Move.h"

namespace ai {

// The delayed-move queue of a brain: a fixed ring of the last `limit` moves queued, oldest first.
// A move is handed out once, when it falls due; queuing past the capacity pushes the oldest
// record out, taken or not. Nothing allocates after construction.
class MotionStack {
  public:
    explicit MotionStack(int limit);

    void appendMove(double x, double y, double ts);
    // The oldest move due strictly before `ts` that was not taken yet (it is taken now), or none.
    Move* getCurrent(double ts);
    void clear();
    void dispose();

    int len() const { return _len; }
    int idx() const { return _idx; }
    const Move& at(int i) const { return _moves[static_cast<size_t>(i)]; }

  private:
    int _len;
    int _idx = 0;
    std::vector<Move> _moves;
};

}  // namespace ai
