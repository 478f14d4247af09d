#pragma once
#include "model/LevelStats.h"

namespace model {

// The best results of one special-world step; the same fields and saved keys as a story level's.
class SpecialLevelStats : public LevelStats {
  public:
    using LevelStats::LevelStats;

    static std::unique_ptr<SpecialLevelStats> createLevelStats();
    static std::unique_ptr<SpecialLevelStats> fromObject(const nlohmann::json& o,
                                                         PayloadReport* report = nullptr);
    nlohmann::ordered_json toObject() const override;

  private:
    explicit SpecialLevelStats(Values v) : LevelStats(std::move(v)) {}
};

}  // namespace model
