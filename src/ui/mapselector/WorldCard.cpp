/*
 * Turns the profile and the world tables into card records and into the levels the maps open at.
 * The three builders, for story, special and coming-soon cards, share the counting helpers at the
 * top and differ in what opens a world: the profile's level for a story world, rubies saved in the
 * matching story world for a special one. Everything is computed afresh on each call, so a card
 * does not follow later changes of the profile.
 */
#include "ui/mapselector/WorldCard.h"

#include <algorithm>

#include "kw/i18n/I18n.h"
#include "model/GameData.h"
#include "model/UserSession.h"
#include "model/World.h"
#include "model/WorldAltern.h"
#include "model/WorldData.h"
#include "ui/arcade/SideNotifMenu.h"

namespace ui {

namespace {
// N_ only marks the text as a message id; the card carries it untranslated.
constexpr const char* LOCK_CAPTION = kw::N_("LOCKED");
constexpr const char* SOON_CAPTION = kw::N_("COMING SOON!");

int met(const model::World& w) {
    return model::GameData::getAchievmentsCount(w, model::GameData::ACHIEVMENT_PROGRESS);
}
int met(const model::WorldAltern& w) {
    return model::GameData::getAchievmentsCount(w, model::GameData::ACHIEVMENT_PROGRESS);
}
template <class W>
bool allMet(const W& w) {
    const int all = model::GameData::getAchievmentsCount(w, model::GameData::ACHIEVMENT_TOTAL);
    // A world with no objectives at all would meet 0 of 0, so a total of 0 never counts as
    // completed.
    return all > 0 && met(w) >= all;
}
// A missing entry, a missing key or a value that is not an integer all count as 0, so a new
// profile needs no special case.
int savedCount(const nlohmann::ordered_json* entry, const char* key) {
    if (!entry || !entry->is_object()) return 0;
    auto it = entry->find(key);
    return it != entry->end() && it->is_number_integer() ? it->get<int>() : 0;
}
// The level counts from 1 and startIndex from 0: a world with startIndex 10 is reached at level
// 11.
bool reachedStory(const model::World& w, const model::UserSession& user) {
    return static_cast<int>(user.level()) - 1 >= w.startIndex;
}
}  // namespace

std::string WorldCard::Counter::text() const {
    return std::to_string(value) + "/" + std::to_string(top);
}

WorldCard WorldCard::story(const model::World& world, int index, model::UserSession& user) {
    WorldCard c;
    c.kind = Kind::STORY;
    c.index = index;
    c.reached = reachedStory(world, user);
    const std::string i = std::to_string(index);
    c.island = (c.reached ? "world_" : "world_locked_") + i;
    c.boss = (c.reached ? "boss_" : "boss_locked_") + i;
    c.name = c.reached ? world.label : UNKNOWN_NAME;
    c.showLock = !c.reached;
    c.bobs = c.reached;
    c.lockCaption = LOCK_CAPTION;
    // Capped so that the text never reads more than its top; the full style starts exactly at the
    // objective.
    const int d = std::min(world.starsObjective, met(world));
    c.counters.push_back({"dmBar", d, world.starsObjective, d >= world.starsObjective});
    const int r = std::min(RUBIES_SHOWN, rubies(world, user));
    // The style turns full at the opening price, not at the counter's top: 7 rubies read "7/10"
    // and are already drawn full.
    c.counters.push_back({"rbBar", r, RUBIES_SHOWN, r >= RUBIES_TO_OPEN});
    c.completed = allMet(world);
    return c;
}

WorldCard WorldCard::special(const model::WorldAltern& world, int index, model::UserSession& user) {
    WorldCard c;
    c.kind = Kind::SPECIAL;
    c.index = index;
    const model::World* story = storyWorldOf(world);
    // The uncapped count decides here. Without a matching story world the card stays locked.
    c.reached = story && rubies(*story, user) >= RUBIES_TO_OPEN;
    const std::string j = std::to_string(index);
    c.island = (c.reached ? "alternworld_" : "alternworld_locked_") + j;
    c.boss = (c.reached ? "alternboss_" : "alternboss_locked_") + j;
    c.name = world.label;
    c.showLock = !c.reached;
    c.bobs = c.reached;
    c.lockCaption = LOCK_CAPTION;
    const int e = std::min(EMERALDS_SHOWN, met(world));
    c.counters.push_back({"emBar", e, EMERALDS_SHOWN, e >= EMERALDS_SHOWN});
    c.completed = allMet(world);
    return c;
}

WorldCard WorldCard::comingSoon() {
    WorldCard c;
    c.kind = Kind::COMING_SOON;
    // One past the last story world's index, since story pages count from 0.
    c.index = static_cast<int>(model::WorldData::worlds().size());
    c.island = "islandFake";
    c.boss = "bossFake";
    c.name = UNKNOWN_NAME;
    c.showLock = true;
    c.lockCaption = SOON_CAPTION;
    // An empty diamond plate: no count.
    c.counters.push_back({"dmBar", 0, 0, false});
    return c;
}

int WorldCard::rubies(const model::World& world, model::UserSession& user) {
    return savedCount(user.getStoryProgressionbyWorld(world), "ruby");
}

const model::World* WorldCard::storyWorldOf(const model::WorldAltern& world) {
    const auto& worlds = model::WorldData::worlds();
    // worldId counts from 1: 3 gives worlds[2], while 0 or a number past the table gives null.
    const int i = world.worldId - 1;
    return i >= 0 && i < static_cast<int>(worlds.size()) ? worlds[static_cast<size_t>(i)].get() : nullptr;
}

int WorldCard::storyMapLevel(const model::World& world, const model::UserSession& user) {
    const int level = static_cast<int>(user.level());
    // With startIndex 10 and endIndex 19, level 20 is the last one of the world and opens as 20;
    // from level 21 on the map opens at 11.
    return world.endIndex < level - 1 ? world.startIndex + 1 : level;
}

int WorldCard::lastReachedStoryWorld(const model::UserSession& user) {
    // Stays at page 0 even when no world is reached.
    int last = 0;
    const auto& worlds = model::WorldData::worlds();
    for (size_t i = 0; i < worlds.size(); ++i)
        if (reachedStory(*worlds[i], user)) last = static_cast<int>(i);
    return last;
}

int WorldCard::specialMapLevel(const model::WorldAltern& world, model::UserSession& user) {
    const int won = savedCount(user.getStoryProgressionbyWorld(world), "diamonds");
    return won == 0 ? 1 : won;
}

std::string WorldCard::specialLockedText(const model::WorldAltern& world, model::UserSession& user) {
    const model::World* story = storyWorldOf(world);
    // With 2 rubies saved the message is asked for 3; with no story world, for all 5.
    const int have = story ? rubies(*story, user) : 0;
    return SideNotifMenu::rubiesMissingText(RUBIES_TO_OPEN - have);
}

}  // namespace ui
