#pragma once
#include "model/LevelStats.h"

namespace model {

// The base of the level objectives: the story level (or special step) they are judged for. They are
// judged on the best results the profile keeps for it, never on a running match.
class Objective {
  public:
    explicit Objective(int level) : _level(level) {}
    virtual ~Objective() = default;
    int level() const { return _level; }

  protected:
    // The profile's record of the level.
    // Throws std::invalid_argument "can't fin level stats for level N" when there is none.
    const LevelStats& levelStats() const { return statsOf(_level, false, false); }
    // The record of a story level (with `old`, the previous format's when one is kept) or of a
    // special step; throws as levelStats() does.
    static const LevelStats& statsOf(int number, bool old, bool special);

  private:
    int _level;
};

}  // namespace model
