#pragma once
#include <cstdint>

#include "ui/StoryProgression.h"

namespace model {
class UserSession;
class WorldAltern;
class WorldCupUserTeamData;
}  // namespace model

namespace ui {

// What a finished step of a robot world writes to the profile, kept apart from the match and its
// results so that every end can be replayed against a profile without a pitch.
class SpecialProgression {
  public:
    static constexpr int STEPS_PER_WORLD = 5;

    // A robot step ends as a story match does.
    using Result = StoryProgression::Result;

    struct Reward {
        int32_t cash = 0;
        const model::WorldCupUserTeamData* team = nullptr;  // unlocked for the world cup now
        int32_t gold = 0;                                   // coins of the world, paid now
    };

    // The world a step (1 to 20) belongs to, or null.
    static const model::WorldAltern* worldOfStep(int step);
    // The match screen's level for a step: its objective's opponent level, or the world's minimum.
    static int matchLevel(int step);
    // The session level of a step: the world's minimum level plus two a step.
    static int sessionLevel(const model::WorldAltern& world, int step);
    // The step's mission index within its world's own list (from 0).
    static int missionIndex(const model::WorldAltern& world, int step);

    // A won match's best results on the step, then the world's recount and a save. Answers whether
    // the world had all its steps done before this match.
    static bool record(model::UserSession& user, const model::WorldAltern& world, int step,
                       const Result& result);

    // The end-of-step reward: the cash of the statistics won, the pending coins when `creditPending`,
    // and the world's reward the first time its five steps are done. One save at the end keeps the
    // coins with the count that guards them.
    static Reward reward(model::UserSession& user, const model::WorldAltern& world, bool alreadyDone,
                         int32_t cash, bool creditPending);
    // The world's steps done, as its saved progression counts them.
    static int doneSteps(model::UserSession& user, const model::WorldAltern& world);
};

}  // namespace ui
