#pragma once
#include "model/objective/IObjective.h"
#include "model/objective/Objective.h"

namespace model {

// An objective of the previous profile format: a winning margin of at least n, read from the level's
// record of that format.
class OldGoalsObjective : public Objective, public IObjective {
  public:
    OldGoalsObjective(int goalsObjective, int level);
    double progress() const override { return static_cast<double>(count()) / _goalsObjective; }
    int total() const override { return _goalsObjective; }
    int count() const override;
    std::string description() const override;
    bool isSuccess() const override { return count() >= _goalsObjective; }

  private:
    int _goalsObjective;
};

}  // namespace model
