/*
 * Gives special-level stats their own factories, while reading and writing are left to the
 * LevelStats code.
 */
#include "model/SpecialLevelStats.h"

namespace model {

std::unique_ptr<SpecialLevelStats> SpecialLevelStats::createLevelStats() {
    return std::make_unique<SpecialLevelStats>();
}

std::unique_ptr<SpecialLevelStats> SpecialLevelStats::fromObject(const nlohmann::json& o,
                                                                 PayloadReport* report) {
    // Plain new is needed because make_unique cannot reach the private Values constructor.
    return std::unique_ptr<SpecialLevelStats>(new SpecialLevelStats(read(o, report)));
}

nlohmann::ordered_json SpecialLevelStats::toObject() const {
    return LevelStats::toObject();
}

}  // namespace model
