#pragma once

namespace model {
class UserSession;
class World;
}  // namespace model

namespace ui {

// What a finished story match writes to the profile, and where leaving it leads. Kept apart from
// the match screen so that every end of a match can be replayed against a profile without a pitch.
class StoryProgression {
  public:
    static constexpr int LAST_LEVEL = 40;

    struct Result {
        int userGoals = 0;
        int opponentGoals = 0;
        int points = 0;         // the session's match points: 3 a win, 1 a draw, 0 a defeat
        double possession = 0;  // the user's share of the match, 0 to 1 (NaN before any play)
    };

    struct Outcome {
        bool ruleFired = false;  // the level-up rule asked for a level-up, whatever the profile said
        unsigned levelBefore = 0;
        unsigned levelAfter = 0;
        bool levelRose() const { return levelAfter > levelBefore; }
    };

    enum class Exit { MAP, WORLD_SELECTOR };
    struct Target {
        Exit exit = Exit::MAP;
        int level = 1;  // the map's level, or a level of the selector's world
        int worldId = 1;
        bool openNextWorld = false;  // the selector animates the opening of the next world
    };

    // The level's best results, the objective baseline and the level-up, then one save. `user` is
    // the profile the objectives read (Cache's).
    static Outcome record(model::UserSession& user, int level, bool useSpecialRules, const Result& result);
    // Where the story match leads once left.
    static Target exitAfter(const model::UserSession& user, int playedLevel, bool leveledUp);
    // max(0, the world's goal - its met objectives).
    static int missingObjectives(const model::World& world);
    // The world is done: 25 objectives met and its tenth level won.
    static bool worldComplete(const model::World& world);
};

}  // namespace ui
