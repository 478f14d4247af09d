#include "model/WorldCupPlayersData.h"

#include <cmath>

#include "model/GameData.h"

namespace model {

namespace {

struct SquadPlan {
    const char* code;
    int forwards, midfielders, defenders;
    unsigned lastDefenderRole;
    const char* body;
    unsigned colorBody;
};

const SquadPlan NATIONAL[] = {{"arg", 2, 2, 4, 2, "WhitePlayer", 0}, {"eng", 2, 4, 4, 2, "WhitePlayer", 0},
                              {"ger", 2, 4, 4, 6, "WhitePlayer", 0}, {"por", 2, 4, 4, 2, "WhitePlayer", 0},
                              {"mex", 2, 4, 4, 2, "WhitePlayer", 0}, {"uru", 2, 4, 4, 2, "WhitePlayer", 0},
                              {"ned", 2, 4, 4, 2, "WhitePlayer", 0}, {"rus", 2, 4, 4, 2, "WhitePlayer", 0},
                              {"bel", 2, 4, 4, 6, "WhitePlayer", 0}, {"bra", 2, 4, 4, 6, "BlackPlayer", 1},
                              {"fra", 2, 3, 2, 2, "BlackPlayer", 1}, {"ita", 2, 4, 2, 2, "WhitePlayer", 0},
                              {"jap", 2, 4, 4, 2, "WhitePlayer", 0}, {"kor", 2, 4, 4, 2, "WhitePlayer", 0},
                              {"spa", 2, 4, 4, 2, "WhitePlayer", 0}, {"usa", 2, 4, 4, 2, "WhitePlayer", 0}};

const char* const FIRST_PART[] = {"Bar", "Del", "Kor", "Mun", "Sal", "Tev", "Vor", "Lin", "Pas", "Rud"};
const char* const LAST_PART[] = {"ando", "eski", "ovic", "ardt", "elli",
                                 "inho", "uria", "aker", "oven", "etti"};

std::string standInName(const std::string& code, int i) {
    int h = 0;
    for (char c : code) h += c;
    return std::string(FIRST_PART[(i + h) % 10]) + LAST_PART[(i * 3 + h / 3) % 10];
}

std::string keeperName(const std::string& code) {
    int h = 0;
    for (char c : code) h += c;
    return std::string(FIRST_PART[(h + 5) % 10]) + "ak";
}

double stat(double fraction) {
    return std::round(fraction * 10 * 10000) / 10000;
}

struct Squads {
    std::vector<WorldCupPlayersData::Squad> owners;
    std::vector<std::pair<std::string, std::vector<BasePlayerData*>>> field, keepers;
    Squads();
    void add(const std::string& code, WorldCupPlayersData::Squad squad, bool keeper) {
        std::vector<BasePlayerData*> ptrs;
        for (const auto& r : squad) ptrs.push_back(r.get());
        (keeper ? keepers : field).emplace_back(code, std::move(ptrs));
        owners.push_back(std::move(squad));
    }
};

Squads::Squads() {
    for (const SquadPlan& plan : NATIONAL) {
        WorldCupPlayersData::Squad squad;
        int count = plan.forwards + plan.midfielders + plan.defenders;
        for (int i = 0; i < count; ++i) {
            unsigned role = i < plan.forwards ? 1u : i < plan.forwards + plan.midfielders ? 4u : 2u;
            if (i == count - 1) role = plan.lastDefenderRole;
            squad.push_back(std::make_unique<WorldCupPlayerData>(
                "", standInName(plan.code, i), 7, 5, 5, 4.5, 5, 5, 5, 5, 75000, 10, role, 1000, 0, 80, 20, 3,
                3, 3, 0, "player_6", "player_6_portrait", plan.body,
                plan.colorBody ? "TalvoHead" : "WhiteStandHead",
                plan.colorBody ? "TalvoHead" : "WhiteStandHead", plan.colorBody, 0));
        }
        add(plan.code, std::move(squad), false);
        if (std::string(plan.code) == "ita") continue;
        WorldCupPlayersData::Squad keeper;
        keeper.push_back(std::make_unique<WorldCupKeeperData>(
            "", keeperName(plan.code), 5, 5, 8, 5, 200, 3, 0, "player_7", "player_7_portrait",
            "WhiteGoalKeeper", 527, 230, 0, "WhiteStandHead", "WhiteStandHead"));
        add(plan.code, std::move(keeper), true);
    }

    // Zombieland: the career's zombies, open from the start.
    WorldCupPlayersData::Squad zombies;
    for (const auto& z : GameData::zombie_players()) {
        const FieldPlayerValues& v = z->values();
        zombies.push_back(std::make_unique<WorldCupPlayerData>(
            z->firstName(), z->name(), z->height(), stat(PlayerData::getStrengthStat(v.strength)),
            stat(PlayerData::getRunStat(z->speed())), stat(PlayerData::getRunStat(v.runForceOwned)),
            stat(PlayerData::getTackleShootForceStat(v.tackleShootForce)),
            stat(PlayerData::getTackleForceStat(v.tackleForce)),
            stat(PlayerData::getControlStat(v.controlBallCoef)), stat(PlayerData::getShootStat(v.shootForce)),
            v.shootZForce, stat(PlayerData::getReactionTimeStat(v.reactionTime)), z->role(), 0, 0, v.stamina,
            v.refill, v.tackleProba, v.passProba, v.shootProba, v.pressingTimeout, z->playerClass(),
            z->portraitClass(), z->bodyClass(), z->headClass(), z->headName(), z->colorBody(), 0));
    }
    add("zmb", std::move(zombies), false);
    WorldCupPlayersData::Squad zombieKeeper;
    zombieKeeper.push_back(std::make_unique<WorldCupKeeperData>("", "Golem", 6, 8, 12, 8, 0, 0, 0, "zombie01",
                                                                "zombie01_portrait", "ZombieGoalKeeper", 527,
                                                                230, 2, "ZombieHead", "ZombieHead"));
    add("zmb", std::move(zombieKeeper), true);

    // Robotics: the first eleven robot names, so they play as robots.
    WorldCupPlayersData::Squad robots;
    static const unsigned ROBOT_ROLES[11] = {4, 1, 4, 2, 4, 1, 4, 2, 4, 1, 4};
    for (int i = 0; i < 11; ++i) {
        std::string art = i == 5 || i == 10 ? "robot01" : "robot0" + std::to_string(i % 5 + 1);
        robots.push_back(std::make_unique<WorldCupPlayerData>(
            "", GameData::robot()[static_cast<size_t>(i)], 6, 6, 5.5, 7, 6, 7, 6, 6, 75000, 5, ROBOT_ROLES[i],
            0, 0, 80, 20, 5, 5, 5, 5, art, art + "_portrait", "RobotPlayer", "RobotHeadClassic",
            "RobotHeadClassic", 3, 50));
    }
    add("rb", std::move(robots), false);
    WorldCupPlayersData::Squad robotKeeper;
    robotKeeper.push_back(std::make_unique<WorldCupKeeperData>(
        "", "Ferrox", 7, 9, 7, 8, 0, 0, 50, "robot00", "robot00_portrait", "RobotGoalKeeper", 527, 230, 3,
        "RobotHeadClassic", "RobotHeadClassic"));
    add("rb", std::move(robotKeeper), true);
}

const Squads& squads() {
    static const Squads s;
    return s;
}

}  // namespace

const std::vector<std::pair<std::string, std::vector<BasePlayerData*>>>& WorldCupPlayersData::fieldSquads() {
    return squads().field;
}

const std::vector<std::pair<std::string, std::vector<BasePlayerData*>>>& WorldCupPlayersData::keeperSquads() {
    return squads().keepers;
}

}  // namespace model
