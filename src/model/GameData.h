/*
 * Hands out the career's fixed tables as const references from static functions, next to
 * compile-time constants and a few writable settings. Rosters own the player and keeper records,
 * while the combined lists and the lookups pass raw pointers that callers must not delete. init()
 * runs once, before code relies on record ids. The mission lists are const, but the missions
 * behind their pointers are not: they carry a run's progress, so they are shared state that
 * outlasts a single match.
 */
#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/KeeperData.h"
#include "model/Mission.h"
#include "model/PlayerData.h"

namespace model {

class World;
class WorldAltern;

// The built-in career content: constants, rewards, prices, the club rosters, the hiring catalogue,
// the player id scheme and the mission tables. Everything is static and built on first use.
class GameData {
  public:
    static constexpr int MAX_LEVEL = 40;
    static constexpr int MAX_TUTO_LEVEL = 6;
    static constexpr int MAX_SPECIAL_LEVEL = 20;
    static constexpr int FIELD_PLAYERS_COUNT = 4;
    // FIELD_PLAYERS_COUNT plus one. The two are separate literals, so a change to one needs the
    // other changed by hand.
    static constexpr int PLAYERS_COUNT = 5;
    static constexpr int MIN_RUBY_TO_UNLOCK_ALTERN_WORLD = 5;
    static constexpr int MAX_RUBY_BONUS_WORLD = 5;
    static constexpr int MIN_HELPER = 3;
    static constexpr int MAX_HELPER = 10;
    static constexpr int MIN_LEVEL_ITEMS = 3;
    static constexpr int MIN_LEVEL_SPECIAL_CHALLENGES = 3;
    static constexpr int MIN_REACTION_TIME = 0;         // ms
    static constexpr int MAX_REACTION_TIME = 200;       // ms
    static constexpr int REACTION_TIME_LEVEL_CAP = 20;  // a story level
    // Plain unsigned values rather than an enum: the compiler accepts any number where an
    // achievement type is expected, so pass these names.
    static constexpr unsigned ACHIEVMENT_TOTAL = 1;
    static constexpr unsigned ACHIEVMENT_PROGRESS = 2;
    static constexpr const char* AMATEUR_BASE_ID = "amateur";
    static constexpr const char* PRO_BASE_ID = "pro";
    static constexpr const char* STAR_BASE_ID = "star";
    static constexpr const char* ZOMBIE_BASE_ID = "zombie";
    static constexpr const char* ROBOT_BASE_ID = "robot";
    // Coin rewards (coins, before the level multiplier).
    static constexpr unsigned GP_GOAL_REWARD = 150;
    static constexpr unsigned GP_MATCH_WON_REWARD = 1000;
    static constexpr unsigned GP_MATCH_DRAW_REWARD = 500;
    static constexpr unsigned GP_MATCH_LOST_REWARD = 250;
    static constexpr unsigned WORLD_CUP_GP_GOAL_REWARD = 150;
    static constexpr unsigned WORLD_CUP_GP_MATCH_WON_REWARD = 1000;
    // A drawn or lost cup match is worth nothing, and the settings below have no draw or defeat
    // entry for the cup.
    static constexpr unsigned WORLD_CUP_GP_MATCH_DRAW_REWARD = 0;
    static constexpr unsigned WORLD_CUP_GP_MATCH_LOST_REWARD = 0;

    // Settings read at use time: coins, and multipliers of the cash rewards.
    static inline double story_victory_gp_reward = 1000;
    // An inline static is one writable object for the whole program, so an assignment reaches all
    // later reads. The defaults equal the GP_ constants above, but nothing ties them together:
    // changing a constant leaves its setting as it was.
    static inline double story_draw_gp_reward = 500;
    static inline double story_defeat_gp_reward = 250;
    static inline double story_goal_gp_reward = 150;
    static inline double worldcup_victory_gp_reward = 1000;
    static inline double worldcup_goal_gp_reward = 150;
    static inline double diamond_pp_ratio = 1;
    static inline double action_pp_ratio = 1;
    static inline bool fueNoUI = true;

    using Prices = std::array<int, 10>;
    static const std::vector<double>& gp_reward_multipliers();
    // Prices fixes the length at ten, so valid indexes are 0 to 9. A table written with fewer
    // values still compiles, with zeros at its end.
    static const Prices& shoot_skill_prices();
    static const Prices& speed_skill_prices();
    static const Prices& control_skill_prices();
    static const Prices& strengh_skill_prices();
    static const Prices& defense_skill_prices();
    static const Prices& gk_speed_skill_prices();
    static const Prices& gk_reaction_skill_prices();

    struct PpRange {
        int min;
        int max;
    };
    static const std::vector<std::string>& levelRanges();
    // The map is const, so operator[] does not compile on it: use find(), or at(), which throws
    // std::out_of_range for an unknown key. Each value holds three ranges, indexes 0 to 2.
    static const std::map<std::string, std::array<PpRange, 3>>& diamondToPpReward();
    static const std::map<std::string, int>& levelToPpStatsBonus();

    // A roster owns its records and can't be copied, so callers keep the returned reference. Const
    // covers the list and its pointers, not the records, which stay writable.
    template <class T>
    using Roster = std::vector<std::unique_ptr<T>>;
    static const Roster<PlayerData>& amateur_players();
    static const Roster<PlayerData>& pro_players();
    static const Roster<PlayerData>& star_players();
    static const Roster<PlayerData>& zombie_players();
    static const Roster<PlayerData>& robot_players();
    static const Roster<KeeperData>& amateur_keepers();
    static const Roster<KeeperData>& pro_keepers();
    static const Roster<KeeperData>& star_keepers();
    static const Roster<KeeperData>& zombie_keepers();
    static const Roster<KeeperData>& robot_keepers();

    // The robot names, in roster order.
    static const std::vector<std::string>& robot();
    static const std::vector<BasePlayerData*>& contractPlayers();
    static const std::vector<BasePlayerData*>& allPlayers();
    // The lowest and highest height of every table's players and keepers.
    static std::pair<double, double> heightRange();
    // Players and keepers share the element type BasePlayerData*, so the compiler can't catch one
    // map used in place of the other.
    static const std::map<std::string, std::vector<BasePlayerData*>>& baseIdToPlayers();
    static const std::map<std::string, std::vector<BasePlayerData*>>& baseIdToKeepers();

    // Gives every record of both id maps its id; a second call throws "data id can't be set twice".
    static void init();
    static bool initialised();
    static BasePlayerData* getBasePlayerById(const std::string& id);
    static PlayerData* getPlayerById(const std::string& id);
    static KeeperData* getKeeperById(const std::string& id);
    static int contractPlayerIndex(const BasePlayerData& data);
    // -1 marks no entry while 0 is a valid index, so a plain truth test would be wrong.
    static bool isContractPlayer(const BasePlayerData& data) { return contractPlayerIndex(data) != -1; }
    static bool isRobot(const BasePlayerData& record);
    static unsigned getEndStepPPReward(int level, int starObjective);
    static int getPpStatBonus(int level);

    // Missions.
    static const std::vector<std::unique_ptr<Mission>>& missions();
    static const std::vector<std::unique_ptr<Mission>>& alternateMissions();
    static const std::vector<std::unique_ptr<Mission>>& missionsSpecial();
    static const std::vector<std::unique_ptr<Mission>>& oldMissions();
    static Mission* getMission(int level, bool allowAccessAltern = false);
    static Mission* getAlternativeMission(int level);
    static Mission* getSpecialMission(int step);
    static bool areObjectivesCompleted(int level);
    static bool areAlternateObjectivesCompleted(int level);
    static bool areSpecialObjectivesCompleted(int step);
    static int getAchievmentsCount(const World& world, unsigned type);
    static int getAchievmentsCount(const WorldAltern& world, unsigned type);
    static int getTotalAchievmentsCount(unsigned type, bool checkAlternativeWorld = false);
    // Every mission of the four tables back to a new run's state (tests).
    static void resetMissionsForTests();
};

}  // namespace model
