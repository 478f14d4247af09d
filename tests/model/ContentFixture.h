#pragma once
#include <gtest/gtest.h>

#include "model/Cache.h"
#include "model/ContentReport.h"
#include "model/GameData.h"
#include "model/UserSession.h"

namespace testsupport {

// Content with ids, and a new profile that keeps nothing on disk, for the test's lifetime.
class ContentTest : public ::testing::Test {
  protected:
    static constexpr int32_t FORMAT_VERSION = 3;

    void SetUp() override {
        model::ContentReport::prepareContent();
        model::GameData::resetMissionsForTests();
        model::Cache::resetForTests();
        model::Cache::instance().init(nullptr, FORMAT_VERSION);
    }
    void TearDown() override { model::Cache::resetForTests(); }
    model::UserSession& user() { return *model::Cache::instance().user(); }
    // The level's best results become those of a won match.
    void won(int level, int goalsTotal, int margin) {
        auto* s = user().getLevelStats(level);
        s->setGoalsTotal(goalsTotal);
        s->setGoals(margin);
        s->setWin(true);
    }
};

}  // namespace testsupport
