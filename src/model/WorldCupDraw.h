#pragma once
#include <cstdint>
#include <vector>

#include "model/WorldCupBracket.h"

namespace model {

// The random draw of a cup's first round, one shown badge at a time: the user's team takes a
// slot drawn at start, every other slot flips through candidates of the pool and keeps the last.
// Each kept team is appended to the bracket's first round at once; the caller saves when done.
class WorldCupDraw {
  public:
    // Candidates shown on a slot, the last one staying.
    static constexpr int FLIPS_PER_SLOT = 8;
    static constexpr int SLOTS = 8;
    // The pauses the tournament screen keeps between the steps.
    static constexpr int FLIP_MS = 50;
    static constexpr int NEXT_SLOT_MS = 100;

    struct Step {
        int slot;
        int32_t team;
        bool stays;  // the slot is filled; the next step is on the next slot
    };

    // `rounds` must outlive the draw. A draw for no team of the table, or over a first round that
    // holds rows, is over at once.
    WorldCupDraw(WorldCupBracket::Rounds& rounds, int32_t userTeam);

    int userSlot() const { return _userSlot; }
    // The slot the next step shows on; SLOTS when the draw is over.
    int cursor() const { return _cursor; }
    bool done() const { return _cursor >= SLOTS; }
    // The next badge to show; nothing changes once the draw is done.
    Step next();
    // The wait before the step after `step`.
    static int delayAfterMs(const Step& step) { return step.stays ? NEXT_SLOT_MS : FLIP_MS; }

  private:
    WorldCupBracket::Rounds* _rounds;
    int32_t _userTeam;
    std::vector<int32_t> _pool;
    int _userSlot;
    int _cursor = 0;
    int _flips = 0;
};

}  // namespace model
