#pragma once
#include "controller/ports/IAchievementTable.h"

namespace app {

// The achievement checks' view of AchievementsData.
class AchievementTable : public controller::IAchievementTable {
  public:
    size_t familySize(controller::AchievementFamily family) const override;
    std::optional<controller::AchievementRecord> find(const std::string& id) const override;
};

}  // namespace app
