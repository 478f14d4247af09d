#pragma once
#include <string>
#include <vector>

namespace model {
class UserSession;
class World;
class WorldAltern;
}  // namespace model

namespace ui {

// What one card of the world selector shows and where a tap on it leads, read from the profile and
// the mission tables as they stand. The selector draws cards from these records; nothing here
// writes the profile.
struct WorldCard {
    enum class Kind { STORY, SPECIAL, COMING_SOON };
    static constexpr const char* UNKNOWN_NAME = "???";
    static constexpr int RUBIES_TO_OPEN = 5;  // of a story world, to open its special world
    static constexpr int RUBIES_SHOWN = 10;   // the ruby counter's top
    static constexpr int EMERALDS_SHOWN = 5;  // the emerald counter's top

    struct Counter {
        std::string plate;  // "dmBar", "rbBar" or "emBar"
        int value = 0;
        int top = 0;
        bool full = false;  // drawn in the counter's full style
        std::string text() const;
    };

    Kind kind = Kind::STORY;
    int index = 0;  // the page in its pager
    bool reached = false;
    bool showLock = false;  // the lock caption and the padlock
    bool bobs = false;
    std::string island;  // the registered art names
    std::string boss;
    std::string name;         // a message id, or UNKNOWN_NAME
    std::string lockCaption;  // a message id
    std::vector<Counter> counters;
    bool completed = false;  // every objective of the world is met

    static WorldCard story(const model::World& world, int index, model::UserSession& user);
    static WorldCard special(const model::WorldAltern& world, int index, model::UserSession& user);
    static WorldCard comingSoon();

    // The saved ruby count of a story world (0 when none is saved).
    static int rubies(const model::World& world, model::UserSession& user);
    // The story world of the same number as a special world, or null.
    static const model::World* storyWorldOf(const model::WorldAltern& world);
    // The level the story map of a reached world opens at: its first level once the world is
    // finished, else the profile's level.
    static int storyMapLevel(const model::World& world, const model::UserSession& user);
    // The page of the last story world the profile reached.
    static int lastReachedStoryWorld(const model::UserSession& user);
    // The step the special map of a reached special world opens at: the saved count of its won
    // steps, or 1 while none is won.
    static int specialMapLevel(const model::WorldAltern& world, model::UserSession& user);
    // The locked special card's message, formatted and translated.
    static std::string specialLockedText(const model::WorldAltern& world, model::UserSession& user);
};

}  // namespace ui
