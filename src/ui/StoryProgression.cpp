/*
 * Turns a finished story match into profile changes and then into the place the player goes next.
 * record() takes the objective state before and after writing the level's best results, levels the
 * user up when the comparison or the end of a world asks for it, and saves. exitAfter() reads the
 * user's level, so after a level-up it has to run once record() is done.
 */
#include "ui/StoryProgression.h"

#include <algorithm>
#include <cmath>

#include "model/GameData.h"
#include "model/LevelStats.h"
#include "model/Mission.h"
#include "model/UserSession.h"
#include "model/World.h"
#include "model/WorldData.h"

namespace ui {

int StoryProgression::missingObjectives(const model::World& world) {
    int met = model::GameData::getAchievmentsCount(world, model::GameData::ACHIEVMENT_PROGRESS);
    // Objectives met beyond the goal count as none missing: a goal of 25 with 27 met gives 0, not
    // -2.
    return std::max(0, world.starsObjective - met);
}

bool StoryProgression::worldComplete(const model::World& world) {
    // The empty test has to come before back(), which is undefined on an empty list.
    if (missingObjectives(world) != 0 || world.missions.empty()) return false;
    return world.missions.back()->isSuccess();
}

StoryProgression::Outcome StoryProgression::record(model::UserSession& user, int level, bool useSpecialRules,
                                                   const Result& result) {
    Outcome out;
    out.levelBefore = user.level();
    model::LevelStats* stats = user.getLevelStats(level);
    model::Mission* mission = model::GameData::getMission(level, true);
    const model::World* world = model::WorldData::getWorldByLevel(level);
    if (!stats || !mission || !world) {
        out.levelAfter = user.level();
        return out;
    }
    // Read before the stats change; taken later it would equal mainAfter and firstMain could not
    // hold.
    bool mainBefore = model::GameData::areObjectivesCompleted(level);
    mission->saveSuccessses();

    const int d = result.userGoals - result.opponentGoals;
    const double possession = std::isnan(result.possession) ? 0 : result.possession * 100;
    // A draw or defeat (d of 0 or less) writes no stats, yet still goes through the level-up rule
    // and the save.
    if (!mission->specialRule() && d > 0) {
        stats->setGoals(std::max(stats->goals(), d));
        stats->addMatch(result.points);
        stats->setGoalsTotal(std::max(stats->goalsTotal(), result.userGoals));
        stats->setPass(0);
        stats->setTackle(0);
        stats->setPossession(std::max(stats->possession(), possession));
        stats->setWin(true);
    } else if (useSpecialRules && d > 0) {
        stats->setPerfectGoals(std::max(stats->perfectGoals(), d));
        stats->addMatchPerfect(result.points);
        stats->setPerfectGoalsTotal(std::max(stats->perfectGoalsTotal(), result.userGoals));
        stats->setPerfectPass(0);
        stats->setPerfectTackle(0);
        stats->setPerfectPossession(std::max(stats->perfectPossession(), possession));
        stats->setPerfectWin(true);
    }

    bool mainAfter = model::GameData::areObjectivesCompleted(level);
    const int missingAfter = missingObjectives(*world);
    const int userLevel = static_cast<int>(user.level());
    bool firstMain = mainAfter && !mainBefore && userLevel == level && userLevel < LAST_LEVEL;
    // An endIndex of 9 matches user level 10.
    bool worldEnd = missingAfter == 0 && userLevel - 1 == world->endIndex;
    if (firstMain || worldEnd) {
        out.ruleFired = true;
        user.levelUp();
    }
    user.save();
    out.levelAfter = user.level();
    return out;
}

StoryProgression::Target StoryProgression::exitAfter(const model::UserSession& user, int playedLevel,
                                                     bool leveledUp) {
    Target t;
    t.level = leveledUp ? static_cast<int>(user.level()) : playedLevel;
    const model::World* world = model::WorldData::getWorldByLevel(t.level);
    t.worldId = world ? world->worldId : 1;
    if (leveledUp && world && worldComplete(*world)) {
        t.exit = Exit::WORLD_SELECTOR;
        // With 4 worlds, world 3 opens the next one and world 4 does not.
        t.openNextWorld = world->worldId < static_cast<int>(model::WorldData::worlds().size());
    }
    return t;
}

}  // namespace ui
