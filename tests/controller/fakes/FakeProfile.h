/*
 * Profile and career data that a test sets through public fields and the tested code reads through
 * the interfaces. The profile also counts how often it is read and how often rating was asked for.
 */
#pragma once
#include <string>
#include <vector>

#include "controller/ports/IAchievementTable.h"
#include "controller/ports/IProfile.h"

namespace fakes {

struct FakeProfile : controller::IProfile {
    int gpValue = 0, ppValue = 0;
    unsigned levelValue = 1;
    int played = 0, won = 0, goalsValue = 0, hired = 0;
    int quick = 0, story = 0, multi = 0, worldCup = 0;
    std::string team = "the panthers";
    std::vector<int> trophies;
    int rateCalls = 0;
    // One count shared by all the getters: it tells how many reads there were, not which. It is
    // mutable because the getters are const.
    mutable int reads = 0;

    // The comma expression raises the count first and then yields the value, as in the getters
    // below.
    int gp() const override { return ++reads, gpValue; }
    int pp() const override { return ++reads, ppValue; }
    unsigned level() const override { return ++reads, levelValue; }
    int gamePlayed() const override { return ++reads, played; }
    int gameWon() const override { return ++reads, won; }
    int goals() const override { return ++reads, goalsValue; }
    int playersHired() const override { return ++reads, hired; }
    int quickGamePlayed() const override { return ++reads, quick; }
    int storyGamePlayed() const override { return ++reads, story; }
    int multiGamePlayed() const override { return ++reads, multi; }
    int worldCupGamePlayed() const override { return ++reads, worldCup; }
    std::string teamName() const override { return ++reads, team; }
    std::vector<int> worldCupTrophies() const override { return ++reads, trophies; }
    void rateApps() override { ++rateCalls; }
};

struct FakeCareer : controller::ICareerInfo {
    int objectivesMet = 0;
    int storyObjectivesMet() const override { return objectivesMet; }
    // Worlds start ten indices apart, so world 2 starts at 20.
    int storyWorldStartIndex(int world) const override { return world * 10; }
};

}  // namespace fakes
