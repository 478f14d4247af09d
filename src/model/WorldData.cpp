/*
 * Holds the game's two world tables and looks worlds up in them by level or by id. The story table
 * builds itself from GameData on first use. The robot table starts empty and has to be filled by
 * build(); until then a lookup by id gives null. Both tables own their worlds until the program
 * ends, and the lookups hand out plain pointers that callers must not delete.
 */
#include "model/WorldData.h"

#include "model/ContentLinks.h"
#include "model/GameData.h"
#include "model/WorldCupTeamData.h"
#include "platform/core/Debug.h"

namespace model {

namespace {
// The vector is created on the first call, so its use does not depend on the order in which other
// files' statics are set up.
std::vector<std::unique_ptr<WorldAltern>>& alterns() {
    static std::vector<std::unique_ptr<WorldAltern>> a;
    return a;
}
}  // namespace

const std::vector<std::unique_ptr<World>>& WorldData::worlds() {
    static const std::vector<std::unique_ptr<World>> w = [] {
        const auto& m = GameData::missions();
        const auto& a = GameData::alternateMissions();
        // unique_ptr cannot be copied, so the entries are pushed one by one rather than given in
        // an initializer list.
        std::vector<std::unique_ptr<World>> v;
        v.push_back(std::make_unique<World>(0, 9, m, a, N_("Russia"), 1, 25, MapPoint{2260, 220},
                                            "world_russia", "", "boss_russia", "boss_russia_locked",
                                            "manage_russia"));
        v.push_back(std::make_unique<World>(10, 19, m, a, N_("USA"), 2, 25, MapPoint{2143, 180}, "world_usa",
                                            "world_usa_locked", "boss_usa", "boss_usa_locked",
                                            "manage_russia"));
        v.push_back(std::make_unique<World>(20, 29, m, a, N_("Qatar"), 3, 25, MapPoint{2300, 200},
                                            "world_qatar", "world_qatar_locked", "boss_qatar",
                                            "boss_qatar_locked", "manage_russia"));
        v.push_back(std::make_unique<World>(30, 39, m, a, N_("Z-World"), 4, 25, MapPoint{2260, 220},
                                            "world_zombie", "world_zombie_locked", "boss_zombie",
                                            "boss_zombie_locked", "manage_russia"));
        return v;
    }();
    return w;
}

const std::vector<std::unique_ptr<WorldAltern>>& WorldData::alternWorlds() {
    return alterns();
}

// Levels count from 1 and the index range from 0, both ends included: with startIndex 10 and
// endIndex 19, levels 11 to 20 match. A level outside every range gives null.
World* WorldData::getWorldByLevel(int level) {
    for (const auto& w : worlds())
        if (w->startIndex <= level - 1 && level - 1 <= w->endIndex) return w.get();
    return nullptr;
}

WorldAltern* WorldData::getAlternWorldByRef(int ref) {
    for (const auto& w : alterns())
        if (w->worldId == ref) return w.get();
    return nullptr;
}

void WorldData::build() {
    auto& a = alterns();
    // The filled table is itself the mark that the work is done, so a second call cannot add the
    // worlds twice.
    if (!a.empty()) return;
    const auto& s = GameData::missionsSpecial();
    // The team is looked up once, here: if it is missing, the world is still added with a null
    // team, and a later build() does not try again.
    WorldReward robotics{WorldCupTeamData::getTeamByBadge(WorldCupTeamData::rbBadge()), 0};
    if (!robotics.worldCupTeam) platform::Debug::trace("robot world S217: no world-cup team to unlock");
    MapPoint lock{2260, 220};
    a.push_back(std::make_unique<WorldAltern>(0, 4, s, N_("S217"), 1, lock, "world_robot_01",
                                              "world_robot_01_locked", "boss_robot_1", "boss_robot_locked",
                                              "manage_russia", 10, robotics));
    a.push_back(std::make_unique<WorldAltern>(5, 9, s, N_("L-2K"), 2, lock, "world_robot_02",
                                              "world_robot_02_locked", "boss_robot_2", "boss_robot_locked",
                                              "manage_russia", 20, WorldReward{nullptr, 10000}));
    a.push_back(std::make_unique<WorldAltern>(10, 14, s, N_("RS833"), 3, lock, "world_robot_03",
                                              "world_robot_03_locked", "boss_robot_3", "boss_robot_locked",
                                              "manage_russia", 30, WorldReward{nullptr, 20000}));
    a.push_back(std::make_unique<WorldAltern>(15, 19, s, N_("Latton VI"), 4, lock, "world_robot_04",
                                              "world_robot_04_locked", "boss_robot_4", "boss_robot_locked",
                                              "manage_russia", 40, WorldReward{nullptr, 30000}));
}

}  // namespace model
