/*
 * Maps a step number to its world, level and mission, and writes a finished match to the user's
 * profile. A match end takes two calls in order: record stores the results and recounts the
 * world's steps, then reward pays out. The answer of record goes into reward as alreadyDone, and
 * together with the new count it decides whether the world's own prize is due.
 */
#include "ui/SpecialProgression.h"

#include <algorithm>
#include <cmath>

#include "mobile/rewards/MobileReward.h"
#include "model/GameData.h"
#include "model/Mission.h"
#include "model/SpecialLevelStats.h"
#include "model/UserSession.h"
#include "model/WorldAltern.h"
#include "model/WorldCupUserTeamData.h"
#include "model/WorldData.h"
#include "model/objective/SpecialObjective.h"

namespace ui {

const model::WorldAltern* SpecialProgression::worldOfStep(int step) {
    model::WorldData::build();
    // World indices count from 0 and steps from 1, hence the + 1 on both ends: indices 0 to 4
    // cover steps 1 to 5.
    for (const auto& w : model::WorldData::alternWorlds())
        if (step >= w->startIndex + 1 && step <= w->endIndex + 1) return w.get();
    return nullptr;
}

int SpecialProgression::matchLevel(int step) {
    const model::WorldAltern* world = worldOfStep(step);
    // A step outside all worlds falls back to the highest level.
    const int minimum = world ? world->minimumLevel : model::GameData::MAX_LEVEL;
    const model::Mission* mission = model::GameData::getSpecialMission(step);
    if (!mission || mission->achievments().empty()) return minimum;
    // Only the mission's first objective is looked at; one of another type, or without an opponent
    // level, leaves the fallback in force.
    const auto* objective =
        dynamic_cast<const model::SpecialObjective*>(mission->achievments().front().get());
    if (!objective || objective->teamOpponentLevel() == model::SpecialObjective::NO_OPPONENT_LEVEL)
        return minimum;
    return objective->teamOpponentLevel();
}

int SpecialProgression::sessionLevel(const model::WorldAltern& world, int step) {
    return world.minimumLevel + 2 * step;
}

int SpecialProgression::missionIndex(const model::WorldAltern& world, int step) {
    // Assumes world ids from 1 with five steps each: step 7 in world 2 gives 7 - 5 - 1 = 1, the
    // second mission.
    return step - STEPS_PER_WORLD * (world.worldId - 1) - 1;
}

int SpecialProgression::doneSteps(model::UserSession& user, const model::WorldAltern& world) {
    const nlohmann::ordered_json* entry = user.getStoryProgressionbyWorld(world);
    // A world without a saved entry, or with a count that is not an integer, counts as not
    // started.
    if (!entry || !entry->contains("diamonds") || !(*entry)["diamonds"].is_number_integer()) return 0;
    return (*entry)["diamonds"].get<int>();
}

bool SpecialProgression::record(model::UserSession& user, const model::WorldAltern& world, int step,
                                const Result& result) {
    model::SpecialLevelStats* stats = user.getSpecialLevelStats(step);
    if (model::Mission* mission = model::GameData::getSpecialMission(step)) mission->saveSuccessses();
    const int d = result.userGoals - result.opponentGoals;
    // A draw or defeat leaves the step's statistics alone, but the mission's successes, the
    // recount and the save still happen.
    if (stats && d > 0) {
        // Possession comes as a fraction and is stored as a percentage, 0.55 as 55. NaN is turned
        // into 0 first, so that it cannot reach the stored maximum.
        const double possession = std::isnan(result.possession) ? 0 : result.possession * 100;
        // Keeps the best winning margin so far: a 4-1 win gives 3 and replaces a stored 2, while a
        // later 1-0 changes nothing.
        stats->setPerfectGoals(std::max(stats->perfectGoals(), d));
        stats->addMatch(result.points);
        stats->setPerfectGoalsTotal(std::max(stats->perfectGoalsTotal(), result.userGoals));
        stats->setPerfectPass(0);
        stats->setPerfectTackle(0);
        stats->setPerfectPossession(std::max(stats->perfectPossession(), possession));
        stats->setPerfectWin(true);
    }
    // Read before the recount: the match that does the fifth step is the one that pays the world.
    const bool alreadyDone = doneSteps(user, world) == STEPS_PER_WORLD;
    user.setStoryProgression(world);
    user.save();
    return alreadyDone;
}

SpecialProgression::Reward SpecialProgression::reward(model::UserSession& user,
                                                      const model::WorldAltern& world, bool alreadyDone,
                                                      int32_t cash, bool creditPending) {
    Reward out;
    // A negative amount pays nothing instead of taking cash away.
    out.cash = std::max(0, cash);
    user.doReward(mobile::MobileReward("pp", out.cash));
    user.incrementGpWithBonus(creditPending);
    // Relies on record having recounted: going from four steps to five gives alreadyDone false and
    // a count of 5, so the prize is paid. Replaying a finished world gives true and skips it.
    if (!alreadyDone && doneSteps(user, world) == STEPS_PER_WORLD) {
        // A team takes precedence: the world's gold is paid only when it has no team to unlock.
        if (world.elementsUnlocked.worldCupTeam) {
            out.team = world.elementsUnlocked.worldCupTeam;
            user.unlockTeam(*out.team);
        } else if (world.elementsUnlocked.gold != 0) {
            out.gold = world.elementsUnlocked.gold;
            user.incrementGp(out.gold);
        }
    }
    user.save();
    return out;
}

}  // namespace ui
