#pragma once
#include <map>
#include <memory>

#include "model/ContentLinks.h"
#include "model/ContentReport.h"
#include "model/GameData.h"
#include "model/UserTeamData.h"

namespace testsupport {

// A profile as the content records see it, with settable answers.
class FakeProfile : public model::IContentProfile {
  public:
    unsigned levelValue = 1;
    bool fakeNames = true;
    std::unique_ptr<model::UserTeamData> teamValue;
    int hires = 0;
    std::map<int, model::ObjectiveStats> stats, oldStats, specialStats;

    unsigned level() const override { return levelValue; }
    bool useFakePlayerName() const override { return fakeNames; }
    const model::UserTeamData* team() const override { return teamValue.get(); }
    void incPlayersHired() override { ++hires; }
    const model::ObjectiveStats* levelStats(int level, bool old) const override {
        const auto& m = old ? oldStats : stats;
        auto it = m.find(level);
        return it == m.end() ? nullptr : &it->second;
    }
    const model::ObjectiveStats* specialLevelStats(int step) const override {
        auto it = specialStats.find(step);
        return it == specialStats.end() ? nullptr : &it->second;
    }
};

// Content with ids, and a fake profile installed for the test's lifetime.
class ContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        model::ContentReport::prepareContent();
        model::GameData::resetMissionsForTests();
        model::ContentLinks::setUser(&profile);
    }
    void TearDown() override { model::ContentLinks::setUser(nullptr); }
    FakeProfile profile;
};

}  // namespace testsupport
