#pragma once
#include <string>
#include <vector>

#include "model/FieldData.h"

namespace model {

// The pitch of every story level and special step.
class FieldsGameData {
  public:
    static const std::vector<FieldData>& fieldDatas();
    // Empty until build().
    static const std::vector<FieldData>& specialFieldDatas();
    static void build();
    // Levels above the table take the last pitch; callers pass levels from 1.
    static const FieldData& getFieldDataByLevel(int level);
    // nullptr before build() or for a step below 1.
    static const FieldData* getSpecialFieldDataByStep(int step);
    static bool isCapReached(const std::string& mapName, int level);
    static int getCap(const std::string& mapName);
};

}  // namespace model
