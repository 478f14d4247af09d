/*
 * Holds the game's fixed tables (player and keeper rosters, skill prices, level rewards and
 * missions) and answers lookups on them by id, level or step. Rosters and missions sit in
 * function-local statics built on first use. They own their rows for the rest of the program, so
 * the other lists and maps keep plain pointers into them. A record's id is its base, an underscore
 * and its place in the roster counted from 1, so row order is part of the data. init() writes
 * those ids into the records and has to run before code that compares them, such as
 * contractPlayerIndex(). Mission progress lives in the shared Mission objects, which the counting
 * and completion methods read.
 */
#include "model/GameData.h"

#include "kw/utils/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

#include "model/World.h"
#include "model/WorldAltern.h"
#include "model/WorldCupPlayersData.h"
#include "model/WorldData.h"
#include "model/objective/Challenge.h"
#include "model/objective/GoalsObjective.h"
#include "model/objective/OldGoalsObjective.h"
#include "model/objective/PerfectObjective.h"
#include "model/objective/SpecialObjective.h"
#include "model/rule/Rule.h"

namespace model {

namespace {

// Looks up the portrait from playerClass, so a row names only the class. Arguments count by
// position and many are bare numbers the compiler can't tell apart. In pro_1, the numbers 7, 3, 5,
// 4.5 are height, strength, run and runOwned, and 1, 200, 3 are role, price and contracts.
std::unique_ptr<PlayerData> p(const char* firstName, const char* name, double height, double strength,
                              double run, double runOwned, double tackleShoot, double tackle, double control,
                              double shoot, double shootZ, double reaction, unsigned role, int price,
                              int contracts, double stamina, double refill, double tackleP, double passP,
                              double shootP, int pressing, const char* playerClass, const char* bodyClass,
                              const char* headClass, const char* headName, unsigned colorBody,
                              int unlockLevel, int ux, int uy) {
    return std::make_unique<PlayerData>(firstName, name, height, strength, run, runOwned, tackleShoot, tackle,
                                        control, shoot, shootZ, reaction, role, price, contracts, stamina,
                                        refill, tackleP, passP, shootP, pressing, playerClass,
                                        PlayerAssetsData::portraitOf(playerClass), bodyClass, headClass,
                                        headName, colorBody, unlockLevel, ux, uy);
}

// The order differs from p(): height is the third number here, after dive and move, and colorBody
// follows ux and uy. The single head argument is passed on twice, where a field player's row names
// two heads.
std::unique_ptr<KeeperData> k(const char* firstName, const char* name, double dive, double move,
                              double height, double reaction, int price, int contracts, int unlockLevel,
                              const char* playerClass, const char* bodyClass, int ux, int uy,
                              unsigned colorBody, const char* head) {
    return std::make_unique<KeeperData>(firstName, name, dive, move, height, reaction, price, contracts,
                                        unlockLevel, playerClass, PlayerAssetsData::portraitOf(playerClass),
                                        bodyClass, ux, uy, colorBody, head, head);
}

// Owns each record through a unique_ptr, so a record keeps its address even if its vector grows.
// The pointer lists built further down depend on that.
struct Rosters {
    GameData::Roster<PlayerData> amateur, pro, star, zombie, robot;
    GameData::Roster<KeeperData> amateurK, proK, starK, zombieK, robotK;
    Rosters();
};

// Fills the rosters in the order that fixes the ids: the trailing comment on each row gives its
// place. A row inserted in the middle shifts the number of each later row in that roster, so ids
// stored elsewhere would then name another player. New rows belong at the end.
Rosters::Rosters() {
    auto add = [](GameData::Roster<PlayerData>& r, std::unique_ptr<PlayerData> row) {
        r.push_back(std::move(row));
    };
    // rows() points target at a roster and P() appends to it. A rows() call must therefore come
    // before the first P(), since target starts as null and P() dereferences it unchecked.
    std::vector<std::unique_ptr<PlayerData>>* target = nullptr;
    auto rows = [&](GameData::Roster<PlayerData>& r) { target = &r; };
    auto P = [&](std::unique_ptr<PlayerData> row) { add(*target, std::move(row)); };
    // The first three rows here also open allPlayers(), so moving them changes that list as well
    // as their ids. The role is a bit mask: 4 for Bodo is one role, while 6 for Oskel joins bits 4
    // and 2.
    rows(amateur);
    P(p("", "Bodo", 7, 1, 0, -1, 1, 0, 0, 2, 75000, 5, 4, 0, 0, 80, 20, 3, 5, 5, 2800, "player_1",
        "WhitePlayer", "WhiteStandHead", "WhiteStandHead", 0, 0, 0, 0));  // amateur_1
    P(p("", "Kesmin", 7, 0, 2, 1, 0, 0, 1, 2, 75000, 5, 1, 0, 0, 80, 20, 1, 5, 3, 3600, "player_2",
        "WhitePlayer", "WhiteStandard2Head", "WhiteStandard2Head", 0, 0, 0, 0));  // amateur_2
    P(p("", "Telvo", 7, 1, 1, 0, 0, 1, 1, 0, 75000, 5, 4, 0, 0, 80, 20, 1, 5, 3, 2800, "player_4",
        "WhitePlayer", "WhiteStandardRed", "WhiteStandardRed", 0, 0, 0, 0));  // amateur_3
    P(p("", "Arnik", 7, 1, 1, 0, 3, 0, 0, 0, 75000, 5, 2, 0, 0, 80, 20, 1, 5, 3, 1600, "player_5",
        "BlackPlayer", "TalvoHead", "TalvoHead", 1, 0, 0, 0));  // amateur_4
    P(p("", "Pelko", 7, 0, -2, -3, 0, 0, 0, 0, 75000, 1, 4, 0, 0, 80, 20, 0, 4, 5, 4000, "player_1",
        "WhitePlayer", "WhiteStandHead", "WhiteStandHead", 0, 0, 0, 0));  // amateur_5
    P(p("", "Tamir", 7, 1, -1, -2, 0, 0, 0, 1, 75000, 1, 1, 0, 0, 80, 20, 0, 3, 3, 4000, "player_2",
        "WhitePlayer", "WhiteStandard2Head", "WhiteStandard2Head", 0, 0, 0, 0));  // amateur_6
    P(p("", "Vesko", 7, 1, -1, -2, 0, 0, 0, 0, 75000, 1, 4, 0, 0, 80, 20, 0, 5, 5, 4000, "player_4",
        "WhitePlayer", "WhiteStandard2Head", "WhiteStandard2Head", 0, 0, 0, 0));  // amateur_7
    P(p("", "Ludo", 7, 0, -2, -3, 0, 0, 0, 0, 75000, 1, 2, 0, 0, 80, 20, 0, 3, 7, 4000, "player_2",
        "WhitePlayer", "WhiteStandard2Head", "WhiteStandard2Head", 0, 0, 0, 0));  // amateur_8
    P(p("", "Barnek", 7, 1, 1, 0, 0, 0, 1, 2, 75000, 3, 1, 0, 0, 80, 20, 0, 3, 3, 3600, "player_5",
        "BlackPlayer", "TalvoHead", "TalvoHead", 1, 0, 0, 0));  // amateur_9
    P(p("", "Oskel", 7, 1, 1, 0, 1, 1, 1, 1, 75000, 3, 6, 0, 0, 80, 20, 1, 3, 5, 3600, "player_2",
        "WhitePlayer", "WhiteStandHead", "WhiteStandHead", 0, 0, 0, 0));  // amateur_10
    P(p("", "Fenno", 7, 1, 1, 0, 1, 1, 1, 1, 75000, 3, 4, 0, 0, 80, 20, 1, 3, 5, 3600, "player_4",
        "WhitePlayer", "WhiteStandHead", "WhiteStandHead", 0, 0, 0, 0));  // amateur_11
    P(p("", "Rasmo", 7, 10, 1, 1, 2, 2, 1, 1, 75000, 3, 6, 0, 0, 80, 20, 2, 3, 7, 3600, "player_2",
        "WhitePlayer", "WhiteStandHead", "WhiteStandHead", 0, 0, 0, 0));  // amateur_12
    // These rows and the star rows also form contractPlayers(), where they have a price, a
    // contract count and an unlock level above 0. In both rosters runOwned is run less 0.5.
    rows(pro);
    P(p("Dario", "Marovi", 7, 3, 5, 4.5, 1, 2, 4, 4, 75000, 5, 1, 200, 3, 90, 35, 1, 2, 2, 2800,
        "player_marovi", "BlackPlayer", "MaroviHead", "MaroviHead", 1, 23, 360, 440));  // pro_1
    P(p("Teo", "Plenaz", 7, 3, 3, 2.5, 3, 2, 3, 3, 75000, 5, 4, 100, 3, 80, 40, 2, 3, 5, 2000,
        "player_plenaz", "WhitePlayer", "WhiteStandard2Head", "WhiteStandard2Head", 0, 7, 372,
        449));  // pro_2
    P(p("Armin", "Qeltor", 7, 4, 4, 3.5, 4, 4, 5, 8, 75000, 5, 4, 340, 3, 80, 40, 2, 3, 10, 2000,
        "player_qeltor", "WhitePlayer", "WhiteStandard2Head", "WhiteStandard2Head", 0, 18, 395,
        330));  // pro_3
    P(p("Idris", "Druvel", 8, 9, 5, 4.5, 6, 6, 5, 2, 75000, 7, 2, 670, 3, 90, 30, 4, 4, 2, 1200,
        "player_druvel", "BlackPlayer", "TalvoHead", "TalvoHead", 1, 2, 208, 310));  // pro_4
    P(p("Lenko", "Vathri", 8, 2, 8, 7.5, 2, 2, 4, 2, 75000, 5, 1, 320, 3, 80, 40, 1, 1, 3, 2800,
        "player_vathri", "WhitePlayer", "WhiteStandardRed", "WhiteStandardRed", 0, 9, 423, 63));  // pro_5
    P(p("Yuri", "Kolbemi", 8, 2, 4, 3.5, 2, 3, 7, 3, 75000, 6, 4, 300, 3, 80, 40, 1, 4, 3, 2400,
        "player_kolbemi", "WhitePlayer", "WhiteStandard2Head", "WhiteStandard2Head", 0, 3, 290,
        515));  // pro_6
    P(p("Matz", "Ezrund", 6.5, 5, 6, 5.5, 3, 3, 5, 6, 75000, 5, 5, 410, 3, 80, 40, 2, 3, 4, 2400,
        "player_ezrund", "WhitePlayer", "WhiteStandard2Head", "WhiteStandard2Head", 0, 6, 10, 515));  // pro_7
    P(p("Orel", "Tiskel", 8, 5, 6, 5.5, 4, 4, 5, 2, 75000, 5, 4, 370, 3, 80, 40, 1, 2, 6, 2800,
        "player_tiskel", "WhitePlayer", "WhiteStandHead", "WhiteStandHead", 0, 8, 360, 243));  // pro_8
    // Star rows follow the pro rows in contractPlayers(), so star_1 has index 8 there. Adding a
    // pro row moves each star up by one in that list, though the star ids stay as they are.
    rows(star);
    P(p("Ivo", "Bimrek", 9, 10, 8, 7.5, 5, 5, 9, 10, 75000, 10, 1, 1550, 3, 90, 50, 1, 5, 3, 2800,
        "player_bimrek", "WhitePlayer", "BimrekHead", "BimrekHead", 0, 5, 733, 321));  // star_1
    P(p("Malik", "Sordup", 7, 7, 7, 6.5, 7, 7, 7, 2, 75000, 7, 6, 790, 3, 100, 40, 4, 4, 6, 1200,
        "player_sordup", "BlackPlayer", "TalvoHead", "TalvoHead", 1, 19, 325, 500));  // star_2
    P(p("Remi", "Fostel", 7, 6, 10, 9.5, 3, 3, 7, 6, 75000, 8, 5, 1050, 3, 100, 40, 2, 2, 4, 2800,
        "player_fostel", "WhitePlayer", "FostelHead", "FostelHead", 0, 12, 292, 480));  // star_3
    P(p("Sven", "Omrack", 8, 8, 7, 6.5, 8, 8, 9, 4, 75000, 9, 2, 1140, 3, 90, 45, 4, 5, 6, 1200,
        "player_omrack", "WhitePlayer", "WhiteStandardRed", "WhiteStandardRed", 0, 11, 55, 477));  // star_4
    P(p("Kwame", "Talvo", 8, 4, 8, 7.5, 1, 1, 8, 5, 75000, 7, 1, 720, 3, 90, 45, 2, 3, 4, 2800,
        "player_talvo", "BlackPlayer", "TalvoHead", "TalvoHead", 1, 10, 616, 300));  // star_5
    P(p("Obi", "Wimbo", 8, 9, 6, 5.5, 7, 7, 4, 6, 75000, 7, 2, 800, 3, 90, 45, 4, 5, 10, 1600, "player_wimbo",
        "BlackPlayer", "TalvoHead", "TalvoHead", 1, 15, 685, 254));  // star_6
    P(p("Jari", "Hobrant", 6, 5, 10, 9.5, 5, 5, 4, 5, 75000, 8, 5, 870, 3, 100, 40, 1, 1, 8, 2800,
        "player_hobrant", "WhitePlayer", "FostelHead", "FostelHead", 0, 16, -100, 435));  // star_7
    P(p("Nils", "Ruvonn", 7, 7, 6, 5.5, 5, 5, 5, 4, 75000, 5, 6, 530, 3, 90, 45, 3, 3, 5, 1600,
        "player_ruvonn", "WhitePlayer", "BimrekHead", "BimrekHead", 0, 17, 285, 65));  // star_8
    P(p("Tomas", "Gelprik", 8, 7, 6, 5.5, 5, 5, 8, 6, 75000, 7, 6, 770, 3, 90, 45, 4, 4, 5, 1200,
        "player_gelprik", "WhitePlayer", "WhiteStandHead", "WhiteStandHead", 0, 20, 705, 345));  // star_9
    P(p("Emil", "Nuskav", 6, 5, 6, 5.5, 7, 7, 10, 2, 75000, 8, 6, 910, 3, 90, 45, 3, 4, 2, 800,
        "player_nuskav", "WhitePlayer", "FostelHead", "FostelHead", 0, 22, 85, 390));  // star_10
    // Price and contracts are 0 in these rows, and no zombie goes into contractPlayers() or
    // allPlayers(). They are reached through the roster itself or by id.
    rows(zombie);
    P(p("", "Greezd", 7, 5, 8, 7.5, 4, 3, 6, 5, 75000, 7, 4, 0, 0, 80, 20, 2, 4, 4, 3000, "zombie02",
        "ZombiePlayer", "ZombieHead", "ZombieHead", 2, 40, 0, 0));  // zombie_1
    P(p("", "Wraz", 8, 8, 3, 2.5, 2, 4, 6, 8, 75000, 10, 1, 0, 0, 80, 20, 1, 3, 5, 3000, "zombie03",
        "ZombiePlayer", "ZombieHead", "ZombieHead", 2, 40, 0, 0));  // zombie_2
    P(p("", "Pridez", 7, 4, 7, 6.5, 3, 3, 6, 5, 75000, 6, 4, 0, 0, 80, 20, 3, 4, 4, 3000, "zombie04",
        "ZombiePlayer", "ZombieHead", "ZombieHead", 2, 40, 0, 0));  // zombie_3
    // Height 4 is the lowest in the rosters built here, so heightRange() starts at 4 or below.
    // Raising it could narrow that range for all players.
    P(p("", "Gluzttony", 4, 7, 5, 4.5, 7, 7, 8, 2, 75000, 7, 2, 0, 0, 80, 20, 3, 4, 6, 7000, "zombie05",
        "ZombiePlayer", "ZombieHead", "ZombieHead", 2, 40, 0, 0));  // zombie_4
    P(p("", "Luzt", 8, 6, 9, 8.5, 5, 4, 7, 6, 75000, 8, 4, 0, 0, 80, 20, 3, 4, 5, 4000, "zombie06",
        "ZombiePlayer", "ZombieHead", "ZombieHead", 2, 40, 0, 0));  // zombie_5
    P(p("", "Envyz", 9, 9, 4, 3.5, 3, 5, 7, 9, 75000, 10, 1, 0, 0, 80, 20, 2, 4, 6, 3000, "zombie07",
        "ZombiePlayer", "ZombieHead", "ZombieHead", 2, 40, 0, 0));  // zombie_6
    P(p("", "Sloz", 8, 5, 8, 7.5, 7, 4, 7, 5, 75000, 7, 4, 0, 0, 80, 20, 3, 4, 4, 3000, "zombie08",
        "ZombiePlayer", "ZombieHead", "ZombieHead", 2, 40, 0, 0));  // zombie_7
    P(p("", "Zar", 5, 8, 6, 7, 8, 8, 9, 3, 75000, 8, 2, 0, 0, 80, 20, 4, 4, 6, 8000, "zombie09",
        "ZombiePlayer", "ZombieHead", "ZombieHead", 2, 40, 0, 0));  // zombie_8
    P(p("", "Zonquest", 8, 7, 10, 9.5, 6, 5, 8, 7, 75000, 8, 4, 0, 0, 80, 20, 4, 5, 6, 4000, "zombie10",
        "ZombiePlayer", "ZombieHead", "ZombieHead", 2, 40, 0, 0));  // zombie_9
    P(p("", "Hunzry", 10, 10, 5, 4.5, 4, 6, 8, 10, 75000, 10, 1, 0, 0, 80, 20, 3, 5, 4, 3000, "zombie11",
        "ZombiePlayer", "ZombieHead", "ZombieHead", 2, 40, 0, 0));  // zombie_10
    P(p("", "Zead", 8, 6, 9, 8.5, 8, 5, 8, 6, 75000, 8, 4, 0, 0, 80, 20, 3, 5, 6, 4000, "zombie12",
        "ZombiePlayer", "ZombieHead", "ZombieHead", 2, 40, 0, 0));  // zombie_11
    // The names matter beyond display: robot() collects them and isRobot() compares against that
    // list, so a name used here must not be given to a record of another kind. Unlock levels rise
    // in blocks: rows 1 to 5 have 10, 6 to 10 have 20, 11 to 15 have 30 and the rest 40.
    rows(robot);
    P(p("", "TX-41", 6, 1, 0, -0.5, 3, 5, 3, 2, 75000, 5, 4, 0, 0, 80, 20, 3, 5, 5, 3, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 10, 0, 0));  // robot_1
    P(p("", "KRN-07", 6, 0, 2, 1.5, 2, 3, 4, 2, 75000, 5, 1, 0, 0, 80, 20, 3, 5, 3, 1, "robot02",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 10, 0, 0));  // robot_2
    P(p("", "ZB-19", 6, 1, 1, 0.5, 2, 4, 4, 1, 75000, 5, 4, 0, 0, 80, 20, 3, 5, 5, 3, "robot03",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 10, 0, 0));  // robot_3
    P(p("", "VOX-22", 6, 1, 1, 0.5, 5, 5, 3, 0, 75000, 5, 2, 0, 0, 80, 20, 5, 5, 7, 6, "robot04",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 10, 0, 0));  // robot_4
    P(p("", "QT-08", 6, 2, 3, 2.5, 4, 6, 5, 4, 75000, 6, 4, 0, 0, 80, 20, 4, 4, 3, 4, "robot05",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 10, 0, 0));  // robot_5
    P(p("", "MK-63", 6, 3, 4, 3.5, 3, 4, 4, 4, 75000, 5, 1, 0, 0, 80, 20, 4, 2, 2, 3, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 20, 0, 0));  // robot_6
    P(p("", "R2-11", 6, 3, 3, 2.5, 5, 5, 3, 3, 75000, 5, 4, 0, 0, 80, 20, 3, 3, 5, 5, "robot02",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 20, 0, 0));  // robot_7
    P(p("", "DRX-30", 6, 7, 2, 1.5, 7, 8, 5, 4, 75000, 5, 2, 0, 0, 80, 20, 6, 3, 5, 8, "robot03",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 20, 0, 0));  // robot_8
    P(p("", "BLT-54", 6, 2, 4, 3.5, 4, 5, 6, 4, 75000, 6, 4, 0, 0, 80, 20, 4, 4, 3, 4, "robot04",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 20, 0, 0));  // robot_9
    P(p("", "NX-76", 6, 3, 5, 4.5, 3, 6, 4, 4, 75000, 5, 1, 0, 0, 80, 20, 3, 2, 2, 3, "robot05",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 20, 0, 0));  // robot_10
    P(p("", "GRD-12", 6, 3, 4, 3.5, 5, 7, 5, 3, 75000, 5, 4, 0, 0, 80, 20, 3, 5, 3, 5, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 30, 0, 0));  // robot_11
    P(p("", "HX-05", 7, 1, -1, -1.5, 1, 1, 1, 1, 75000, 3, 4, 0, 0, 80, 20, 1, 3, 5, 1, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 30, 0, 0));  // robot_12
    P(p("", "K9-88", 7, 1, -1, -1.5, 0, 0, 1, 2, 75000, 3, 1, 0, 0, 80, 20, 0, 3, 3, 1, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 30, 0, 0));  // robot_13
    P(p("", "TRN-47", 7, 3, 3, 2.5, 3, 3, 3, 3, 75000, 5, 4, 0, 0, 80, 20, 2, 3, 5, 5, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 30, 0, 0));  // robot_14
    P(p("", "VLT-33", 7, 1, -1, -1.5, 1, 1, 1, 1, 75000, 3, 2, 0, 0, 80, 20, 1, 3, 5, 1, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 30, 0, 0));  // robot_15
    P(p("", "AXE-90", 7, 2, 4, 3.5, 2, 2, 7, 4, 75000, 5, 4, 0, 0, 80, 20, 1, 4, 3, 4, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 40, 0, 0));  // robot_16
    P(p("", "JNK-14", 7, 3, 5, 4.5, 1, 1, 4, 4, 75000, 5, 1, 0, 0, 80, 20, 1, 2, 2, 3, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 40, 0, 0));  // robot_17
    P(p("", "OMG-61", 7, 5, 6, 5.5, 4, 4, 5, 2, 75000, 7, 4, 0, 0, 80, 20, 4, 4, 8, 7, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 40, 0, 0));  // robot_18
    P(p("", "PX-29", 7, 9, 5, 4.5, 6, 6, 5, 2, 75000, 7, 2, 0, 0, 80, 20, 4, 4, 8, 7, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 40, 0, 0));  // robot_19
    P(p("", "SRV-72", 7, 7, 6, 5.5, 5, 5, 8, 6, 75000, 7, 4, 0, 0, 80, 20, 4, 5, 5, 7, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 40, 0, 0));  // robot_20
    P(p("", "CRT-38", 7, 5, 10, 9.5, 5, 5, 4, 5, 75000, 8, 1, 0, 0, 80, 20, 1, 1, 8, 3, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 40, 0, 0));  // robot_21
    P(p("", "LMB-93", 7, 4, 4, 3.5, 4, 4, 4, 8, 75000, 5, 4, 0, 0, 80, 20, 2, 3, 10, 5, "robot01",
        "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 40, 0, 0));  // robot_22
    // Keepers are another record type, so they bypass P() and go straight into rosters of their
    // own. Their numbering starts again at 1, and the "k" added to the base in baseIdToKeepers()
    // keeps their ids apart from the field players'.
    amateurK.push_back(
        k("", "Gorvin", 1, 1, 9, 1, 0, 0, 0, "player_3", "WhiteGoalKeeper", 0, 0, 1, "TalvoHead"));
    amateurK.push_back(
        k("", "Holdo", 2, 2, 9, 2, 0, 0, 0, "player_3", "WhiteGoalKeeper", 0, 0, 1, "TalvoHead"));
    amateurK.push_back(
        k("", "Brannik", -1, -1, 7, -1, 0, 0, 0, "player_3", "WhiteGoalKeeper", 0, 0, 1, "TalvoHead"));
    proK.push_back(k("Bruno", "Yarlik", 7, 7, 9, 4, 200, 3, 4, "player_yarlik", "WhiteGoalKeeper", 527, 230,
                     0, "WhiteStandard2Head"));
    starK.push_back(k("Karel", "Pentaw", 8, 8, 10, 7, 410, 3, 14, "player_pentaw", "WhiteGoalKeeper", 413,
                      124, 0, "WhiteStandHead"));
    // Height 12 is the highest in the rosters built here, so it sets the upper end of
    // heightRange() to at least 12.
    zombieK.push_back(
        k("", "Golem", 6, 8, 12, 8, 0, 0, 50, "zombie01", "ZombieGoalKeeper", 0, 0, 2, "ZombieHead"));
    robotK.push_back(
        k("", "SG-XX", 3, 6, 5, 5, 0, 0, 10, "robot00", "RobotGoalKeeper", 0, 0, 3, "RobotHeadClassic"));
    robotK.push_back(
        k("", "GK-XX", 7, 7, 9, 6, 0, 0, 30, "robot00", "RobotGoalKeeper", 0, 0, 3, "RobotHeadClassic"));
}

// Built on the first call, which the language makes once-only even with several threads. This also
// means that static data elsewhere can ask for rosters without depending on the order in which
// source files are initialised.
Rosters& rosters() {
    static Rosters r;
    return r;
}

bool& initFlag() {
    static bool done = false;
    return done;
}

// Collects non-owning base-class pointers in roster order, so index i here is row i there. They
// stay valid because the rosters are not changed after construction.
template <class T>
std::vector<BasePlayerData*> pointers(const GameData::Roster<T>& r) {
    std::vector<BasePlayerData*> v;
    for (const auto& row : r) v.push_back(row.get());
    return v;
}

// Finds a record by place, not by its stored id, so this works even before init() has run. The
// part before the underscore picks the list and the number after it picks the row: a number of 3
// reads index 2. Returns null for an unknown base, a malformed number or a row outside the list.
BasePlayerData* lookup(const std::map<std::string, std::vector<BasePlayerData*>>& map,
                       const std::string& id) {
    // Exactly one underscore is accepted, so a base that contained one itself could never be
    // found. Keep underscores out of the map keys.
    size_t at = id.find('_');
    if (at == std::string::npos || id.find('_', at + 1) != std::string::npos) return nullptr;
    auto it = map.find(id.substr(0, at));
    if (it == map.end()) return nullptr;
    // Only plain whole numbers name a record: "1x", "+1", " 1" or "1.5" name nothing.
    std::string number = id.substr(at + 1);
    // Nine digits at most keep the value under 999999999, which fits even a 32-bit long, so stol
    // can't throw for overflow. The empty text has to be refused as well, since stol throws on it
    // and the digit loop would let it through.
    if (number.empty() || number.size() > 9) return nullptr;
    for (char c : number)
        if (c < '0' || c > '9') return nullptr;
    long n = std::stol(number);
    // The test for n below 1 must stay: 0 would pass the size test and then index the list at -1.
    if (n < 1 || static_cast<size_t>(n) > it->second.size()) return nullptr;
    return it->second[static_cast<size_t>(n - 1)];
}

// Picks the first bound that is not below the level: 10 gives "10", 11 gives "20" and 41 gives
// null. There is no lower limit, so 0 and negative levels also fall in the first band. The
// returned text belongs to the static levelRanges() list and stays valid.
const char* rangeOf(int level) {
    for (const auto& bound : GameData::levelRanges())
        if (level <= std::stoi(bound)) return bound.c_str();
    return nullptr;
}

using Objectives = std::vector<std::unique_ptr<IObjective>>;

// Makes one objective per value, in the order given, all with the same focus and text. With key
// "win_goals_total" and values 1, 2, 3 the three challenges differ only in that number.
Objectives goalsObjectives(int level, const char* focus, const char* key, std::array<int, 3> values,
                           const char* text) {
    Objectives o;
    for (int v : values)
        o.push_back(std::make_unique<GoalsObjective>(
            level, focus, Challenge::modifyDefaultChallenge({{key, v}, {"description", text}})));
    return o;
}

// Both outcomes use the same threshold x and are told apart by moreLess, 1 for winning and -1 for
// losing. Change the two totals together, or a possession share could count for both sides or for
// neither.
nlohmann::json possessionRule(int x) {
    return Rule::modifyDefaultRule({{"win_possession_total", x},
                                    {"win_possession_moreLess", 1},
                                    {"win_goals_score", true},
                                    {"win_time", true},
                                    {"win_condition", 3},
                                    {"lose_possession_total", x},
                                    {"lose_possession_moreLess", -1},
                                    {"lose_time", true},
                                    {"lose_condition", 2}});
}
// Total and gap are both n, and together they describe a win without a goal against: for n = 3, a
// 3-0 score has total 3 and gap 3, while 4-1 has the gap but one goal conceded. lose_goals_total
// stays 1 for each n.
nlohmann::json cleanWinRule(int n) {
    return Rule::modifyDefaultRule({{"lose_goals_total", 1},
                                    {"lose_time", false},
                                    {"lose_condition", 1},
                                    {"win_goals_total", n},
                                    {"win_goals_gap", n},
                                    {"win_time", false},
                                    {"win_goals_score", false},
                                    {"win_condition", 2}});
}
// Shares the goal total, gap and lose settings of cleanWinRule(3) but has another win_condition,
// and leaves win_time and win_goals_score to whatever modifyDefaultRule() supplies.
nlohmann::json margin3Rule() {
    return Rule::modifyDefaultRule({{"win_condition", 3},
                                    {"win_goals_gap", 3},
                                    {"win_goals_total", 3},
                                    {"lose_condition", 1},
                                    {"lose_time", false},
                                    {"lose_goals_total", 1}});
}
// Names no goal total or gap for winning, so those come from modifyDefaultRule(). A change to the
// default rule therefore reaches this mission too.
nlohmann::json goldenGoalRule() {
    return Rule::modifyDefaultRule(
        {{"win_condition", 1}, {"win_time", false}, {"lose_condition", 1}, {"lose_goals_total", 1}});
}
nlohmann::json scoringRule(int n) {
    return Rule::modifyDefaultRule({{"win_condition", 3}, {"win_goals_total", n}});
}

// The challenges and rules of the harder missions, shared by the alternative and special tables.
struct Hard {
    const char* focus;
    std::vector<DefinitionChange> challenge;
    nlohmann::json rule;
};
Hard possession(int x) {
    return {"possession_total",
            {{"win_possession_total", x},
             {"win_possession_moreLess", 1},
             {"description", PerfectObjective::WIN_WITH_POSSESSION}},
            possessionRule(x)};
}
// The focus joins two names with "&", matching the two win_ totals that are set from n. Both have
// to be n for the challenge to describe a win without conceding.
Hard cleanWin(int n) {
    return {"goals_total&goals_gap",
            {{"win_goals_total", n},
             {"win_goals_gap", n},
             {"win_goals_score", true},
             {"description", PerfectObjective::WIN_SCORE_PERFECT}},
            cleanWinRule(n)};
}
// Takes its text from GoalsObjective, the one the story missions of steps 6 to 9 also use, so
// editing that text changes both.
Hard margin3() {
    return {"goals_gap", {{"win_goals_gap", 3}, {"description", GoalsObjective::WIN_BY_GOAL}}, margin3Rule()};
}
Hard goldenGoal() {
    return {
        "goals_total&goals_gap",
        {{"win_goals_total", 1}, {"win_goals_gap", 1}, {"description", PerfectObjective::WIN_GOLDEN_GOAL}},
        goldenGoalRule()};
}
Hard scoring(int n) {
    return {"goals_total",
            {{"win_goals_total", n}, {"description", SpecialObjective::WIN_SCORING_GOAL}},
            scoringRule(n)};
}

// Owns all missions, with number n stored at index n - 1. story, altern and old have the same
// length, one entry per level, and getMission() relies on this when it swaps a story mission for
// its alternative.
struct MissionTables {
    std::vector<std::unique_ptr<Mission>> story, altern, special, old;
    MissionTables();
};

// Builds each table from a repeating pattern: the three level tables repeat every 10 levels and
// the special table every 5 steps. Only the level number passed to the objectives tells two
// repeats apart.
MissionTables::MissionTables() {
    for (int level = 1; level <= GameData::MAX_LEVEL; ++level) {
        // Gives the place within a block of ten, from 1 to 10: level 10 gives 10 and level 11
        // gives 1. Subtracting first and adding 1 afterwards avoids a step of 0 at levels 10, 20
        // and so on.
        int step = (level - 1) % 10 + 1;
        Objectives o;
        // Steps 1 to 5 ask for 1, 2 and 3 goals scored, steps 6 to 9 for a lead of 1, 2 and 3. The
        // last step of a block goes back to goals scored but asks for 1, 3 and 5.
        if (step <= 5)
            o = goalsObjectives(level, "goals_total", "win_goals_total", {1, 2, 3},
                                GoalsObjective::WIN_WITH_GOAL);
        else if (step <= 9)
            o = goalsObjectives(level, "goals_gap", "win_goals_gap", {1, 2, 3}, GoalsObjective::WIN_BY_GOAL);
        else
            o = goalsObjectives(level, "goals_total", "win_goals_total", {1, 3, 5},
                                GoalsObjective::WIN_WITH_GOAL);
        // Story missions are made without a rule argument, unlike the alternative and special
        // ones, which pass their own.
        story.push_back(std::make_unique<Mission>(std::move(o)));

        // Being static, the pattern is set up once and reused by each pass of the loop. It needs
        // exactly one entry per step, because step - 1 indexes it unchecked.
        static const std::function<Hard()> alternPattern[10] = {
            [] { return possession(50); }, [] { return cleanWin(3); },  [] { return margin3(); },
            [] { return possession(55); }, [] { return goldenGoal(); }, [] { return cleanWin(4); },
            [] { return possession(60); }, [] { return cleanWin(5); },  [] { return goldenGoal(); },
            [] { return cleanWin(3); }};
        // Level 23 has step 3, so it reads entry 2 and gets margin3(). The alternative mission has
        // this single objective where the story mission has three.
        Hard h = alternPattern[step - 1]();
        Objectives a;
        a.push_back(std::make_unique<PerfectObjective>(level, h.focus,
                                                       Challenge::modifyDefaultChallenge(h.challenge)));
        altern.push_back(std::make_unique<Mission>(std::move(a), h.rule));

        Objectives oldO;
        // The objective number comes first and the level second. Both are ints, so swapping them
        // would still compile.
        for (int n = 1; n <= 3; ++n) oldO.push_back(std::make_unique<OldGoalsObjective>(n, level));
        old.push_back(std::make_unique<Mission>(std::move(oldO)));
    }
    for (int t = 1; t <= GameData::MAX_SPECIAL_LEVEL; ++t) {
        static const std::function<Hard()> specialPattern[5] = {
            [] { return scoring(5); }, [] { return cleanWin(5); }, [] { return possession(50); },
            [] { return scoring(6); }, [] { return goldenGoal(); }};
        // The index runs from 0 to 4 and starts over: step 7 gives (7 - 1) % 5 = 1, the second
        // entry, cleanWin(5).
        Hard h = specialPattern[(t - 1) % 5]();
        Objectives s;
        s.push_back(
            std::make_unique<SpecialObjective>(t, h.focus, Challenge::modifyDefaultChallenge(h.challenge)));
        special.push_back(std::make_unique<Mission>(std::move(s), h.rule));
    }
}

MissionTables& missionTables() {
    static MissionTables m;
    return m;
}

// Takes numbers counted from 1 and returns null outside the table. The lower test is needed for 0,
// which would pass the size test and then index at -1.
Mission* at(const std::vector<std::unique_ptr<Mission>>& table, int number) {
    if (number < 1 || static_cast<size_t>(number) > table.size()) return nullptr;
    return table[static_cast<size_t>(number - 1)].get();
}

// For the total every objective counts, and for progress just the successful ones: a mission with
// two of three objectives met adds 3 or 2. Any other type gives 0. The list must hold no null
// pointers, as each is dereferenced.
int countObjectives(const std::vector<Mission*>& missions, unsigned type) {
    if (type != GameData::ACHIEVMENT_TOTAL && type != GameData::ACHIEVMENT_PROGRESS) return 0;
    int n = 0;
    for (const Mission* m : missions)
        for (const auto& o : m->achievments())
            if (type == GameData::ACHIEVMENT_TOTAL || o->isSuccess()) ++n;
    return n;
}

}  // namespace

// Has 40 entries, from 2 at index 0 to 13.7 at index 39, so index 3 holds 2.9. Parsed once on the
// first call and shared afterwards.
const std::vector<double>& GameData::gp_reward_multipliers() {
    static const std::vector<double> v = [] {
        std::vector<double> m;
        // Written out as decimals so each entry is the nearest double of 2 + 0.3 i.
        const char* texts[] = {"2",  "2.3",  "2.6",  "2.9",  "3.2",  "3.5",  "3.8",  "4.1",  "4.4",  "4.7",
                               "5",  "5.3",  "5.6",  "5.9",  "6.2",  "6.5",  "6.8",  "7.1",  "7.4",  "7.7",
                               "8",  "8.3",  "8.6",  "8.9",  "9.2",  "9.5",  "9.8",  "10.1", "10.4", "10.7",
                               "11", "11.3", "11.6", "11.9", "12.2", "12.5", "12.8", "13.1", "13.4", "13.7"};
        for (const char* t : texts) m.push_back(std::stod(t));
        return m;
    }();
    return v;
}

// The base scale of ten rising prices. The other skill tables are this one times 1.5, 2 or 2.5,
// written out as numbers, so a change here does not carry over to them.
const GameData::Prices& GameData::shoot_skill_prices() {
    static const Prices p{1000, 2000, 4000, 8000, 16000, 24000, 30000, 40000, 60000, 80000};
    return p;
}
// Each entry is 2.5 times the shoot price at the same place: 1000 becomes 2500 and 80000 becomes
// 200000.
const GameData::Prices& GameData::speed_skill_prices() {
    static const Prices p{2500, 5000, 10000, 20000, 40000, 60000, 75000, 100000, 150000, 200000};
    return p;
}
// Twice the shoot prices. The strength and keeper reaction tables have the same numbers but are
// separate copies, so they must be edited one by one.
const GameData::Prices& GameData::control_skill_prices() {
    static const Prices p{2000, 4000, 8000, 16000, 32000, 48000, 60000, 80000, 120000, 160000};
    return p;
}
const GameData::Prices& GameData::strengh_skill_prices() {
    static const Prices p{2000, 4000, 8000, 16000, 32000, 48000, 60000, 80000, 120000, 160000};
    return p;
}
// One and a half times the shoot prices, from 1500 to 120000. The keeper speed table repeats these
// numbers as its own copy.
const GameData::Prices& GameData::defense_skill_prices() {
    static const Prices p{1500, 3000, 6000, 12000, 24000, 36000, 45000, 60000, 90000, 120000};
    return p;
}
const GameData::Prices& GameData::gk_speed_skill_prices() {
    static const Prices p{1500, 3000, 6000, 12000, 24000, 36000, 45000, 60000, 90000, 120000};
    return p;
}
const GameData::Prices& GameData::gk_reaction_skill_prices() {
    static const Prices p{2000, 4000, 8000, 16000, 32000, 48000, 60000, 80000, 120000, 160000};
    return p;
}

// Upper bounds of the level bands, kept as text because they are also the keys of the two reward
// maps below. They must stay in ascending order for rangeOf(). A new band needs an entry in both
// maps, or their at() lookups throw.
const std::vector<std::string>& GameData::levelRanges() {
    static const std::vector<std::string> r{"10", "20", "30", "40"};
    return r;
}

// One range per star objective, 0 to 2, in each band. Every range is 5 wide: the next objective
// adds 2 to both ends and the next band adds 6, so {1, 6} in the first band becomes {7, 12} in the
// second.
const std::map<std::string, std::array<GameData::PpRange, 3>>& GameData::diamondToPpReward() {
    static const std::map<std::string, std::array<PpRange, 3>> m{{"10", {{{1, 6}, {3, 8}, {5, 10}}}},
                                                                 {"20", {{{7, 12}, {9, 14}, {11, 16}}}},
                                                                 {"30", {{{13, 18}, {15, 20}, {17, 22}}}},
                                                                 {"40", {{{19, 24}, {21, 26}, {23, 28}}}}};
    return m;
}

const std::map<std::string, int>& GameData::levelToPpStatsBonus() {
    static const std::map<std::string, int> m{{"10", 1}, {"20", 2}, {"30", 3}, {"40", 4}};
    return m;
}

// The first call to any of these roster accessors builds all ten rosters at once. The const
// applies to the list, not to the records behind the unique_ptrs, which is how init() can still
// write ids into them.
const GameData::Roster<PlayerData>& GameData::amateur_players() {
    return rosters().amateur;
}
const GameData::Roster<PlayerData>& GameData::pro_players() {
    return rosters().pro;
}
const GameData::Roster<PlayerData>& GameData::star_players() {
    return rosters().star;
}
const GameData::Roster<PlayerData>& GameData::zombie_players() {
    return rosters().zombie;
}
const GameData::Roster<PlayerData>& GameData::robot_players() {
    return rosters().robot;
}
const GameData::Roster<KeeperData>& GameData::amateur_keepers() {
    return rosters().amateurK;
}
const GameData::Roster<KeeperData>& GameData::pro_keepers() {
    return rosters().proK;
}
const GameData::Roster<KeeperData>& GameData::star_keepers() {
    return rosters().starK;
}
const GameData::Roster<KeeperData>& GameData::zombie_keepers() {
    return rosters().zombieK;
}
const GameData::Roster<KeeperData>& GameData::robot_keepers() {
    return rosters().robotK;
}

// A copy of the field robots' names, taken once. The robot keepers are in another roster and their
// names are not collected.
const std::vector<std::string>& GameData::robot() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& r : robot_players()) n.push_back(r->name());
        return n;
    }();
    return names;
}

// The order is pro players, star players, pro keeper, star keeper, giving indexes 0 to 7, 8 to 17,
// 18 and 19. contractPlayerIndex() hands these positions out, so a reordering changes the meaning
// of any index already stored.
const std::vector<BasePlayerData*>& GameData::contractPlayers() {
    static const std::vector<BasePlayerData*> v = [] {
        std::vector<BasePlayerData*> c = pointers(pro_players());
        for (auto* r : pointers(star_players())) c.push_back(r);
        for (auto* r : pointers(pro_keepers())) c.push_back(r);
        for (auto* r : pointers(star_keepers())) c.push_back(r);
        return c;
    }();
    return v;
}

const std::vector<BasePlayerData*>& GameData::allPlayers() {
    static const std::vector<BasePlayerData*> v = [] {
        std::vector<BasePlayerData*> a;
        // Only the first three amateurs belong to this list, and the contract players start at
        // index 3. The loop has no size check, so the amateur roster needs at least three rows.
        for (size_t i = 0; i < 3; ++i) a.push_back(amateur_players()[i].get());
        for (auto* r : contractPlayers()) a.push_back(r);
        return a;
    }();
    return v;
}

// Maps an id's base to its records in numbering order. It is built once, on the first call, so the
// World Cup squads have to be complete by then: a squad added to them later won't appear here.
const std::map<std::string, std::vector<BasePlayerData*>>& GameData::baseIdToPlayers() {
    static const std::map<std::string, std::vector<BasePlayerData*>> m = [] {
        std::map<std::string, std::vector<BasePlayerData*>> map{
            {AMATEUR_BASE_ID, pointers(amateur_players())},
            {PRO_BASE_ID, pointers(pro_players())},
            {STAR_BASE_ID, pointers(star_players())},
            {ZOMBIE_BASE_ID, pointers(zombie_players())},
            {ROBOT_BASE_ID, pointers(robot_players())}};
        // Plain assignment replaces an existing entry, so a squad code equal to one of the roster
        // bases would push that roster out of the map.
        for (const auto& [code, squad] : WorldCupPlayersData::fieldSquads()) map[code] = squad;
        return map;
    }();
    return m;
}

// The same layout for keepers, with "k" added to every base, squad codes included. This keeps a
// keeper's id different from that of the field player with the same base and number.
const std::map<std::string, std::vector<BasePlayerData*>>& GameData::baseIdToKeepers() {
    static const std::map<std::string, std::vector<BasePlayerData*>> m = [] {
        std::map<std::string, std::vector<BasePlayerData*>> map{
            {std::string(AMATEUR_BASE_ID) + "k", pointers(amateur_keepers())},
            {std::string(PRO_BASE_ID) + "k", pointers(pro_keepers())},
            {std::string(STAR_BASE_ID) + "k", pointers(star_keepers())},
            {std::string(ZOMBIE_BASE_ID) + "k", pointers(zombie_keepers())},
            {std::string(ROBOT_BASE_ID) + "k", pointers(robot_keepers())}};
        for (const auto& [code, squad] : WorldCupPlayersData::keeperSquads()) map[code + "k"] = squad;
        return map;
    }();
    return m;
}

// Computes the lowest and highest height over every field player and keeper, World Cup squads
// included, and keeps the result. Later changes to a height are not picked up.
std::pair<double, double> GameData::heightRange() {
    static const std::pair<double, double> range = [] {
        // Starting from the two opposite extremes lets the first record set both ends. lowest() is
        // needed for the upper end because min() of a double is the smallest positive value, not
        // the most negative one.
        std::pair<double, double> r{std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::lowest()};
        for (const auto* map : {&baseIdToPlayers(), &baseIdToKeepers()})
            for (const auto& [base, records] : *map)
                for (const BasePlayerData* p : records) {
                    r.first = std::min(r.first, p->height());
                    r.second = std::max(r.second, p->height());
                }
        return r;
    }();
    return range;
}

// Gives each record the id under which lookup() finds it: index 0 of a base becomes number 1.
// Running it again writes the same ids.
void GameData::init() {
    for (const auto* map : {&baseIdToPlayers(), &baseIdToKeepers()})
        for (const auto& [base, records] : *map)
            for (size_t i = 0; i < records.size(); ++i) records[i]->setId(base + "_" + std::to_string(i + 1));
    // Set last, so initialised() reports true only after every id has been written. If an
    // exception ends the loop early, the flag stays as it was.
    initFlag() = true;
}

bool GameData::initialised() {
    return initFlag();
}

// Tries the field players first and falls back to the keepers. Null means that neither map has the
// id.
BasePlayerData* GameData::getBasePlayerById(const std::string& id) {
    if (auto* r = lookup(baseIdToPlayers(), id)) return r;
    return lookup(baseIdToKeepers(), id);
}

// The cast gives null both for an id that isn't found and for a record of another type, so callers
// have a single case to check.
PlayerData* GameData::getPlayerById(const std::string& id) {
    return dynamic_cast<PlayerData*>(lookup(baseIdToPlayers(), id));
}

KeeperData* GameData::getKeeperById(const std::string& id) {
    return dynamic_cast<KeeperData*>(lookup(baseIdToKeepers(), id));
}

// Compares ids, not addresses, so a separate record with an equal id is found too. The ids come
// from init(), which has to run first. Returns -1 for a player not under contract, such as an
// amateur.
int GameData::contractPlayerIndex(const BasePlayerData& data) {
    const auto& c = contractPlayers();
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i]->id() == data.id()) return static_cast<int>(i);
    return -1;
}

// Decides by exact, case-sensitive name and not by roster, so a different record with a robot's
// name counts as a robot as well.
bool GameData::isRobot(const BasePlayerData& record) {
    const auto& names = robot();
    std::string n = record.name();
    return std::find(names.begin(), names.end(), n) != names.end();
}

// Draws a random reward from the range for the level's band and the star objective. Level 12 with
// objective 1 uses {9, 14}: a draw of 0.5 gives 11.5, floored to 11, then scaled by
// diamond_pp_ratio and rounded up. Levels above the last band and objectives outside 0 to 2 give
// 0.
unsigned GameData::getEndStepPPReward(int level, int starObjective) {
    const char* bound = rangeOf(level);
    if (!bound || starObjective < 0 || starObjective > 2) return 0;
    // The objective was checked above because the array subscript does no checking of its own.
    // at() throws for a missing key, so this needs an entry for every bound in levelRanges().
    PpRange r = diamondToPpReward().at(bound)[static_cast<size_t>(starObjective)];
    // Because of the floor, the upper end of the range comes out only if unit() returns 1;
    // anything less gives at most one below it.
    double cash = std::floor(r.min + (r.max - r.min) * kw::Random::unit());
    return static_cast<unsigned>(std::ceil(cash * diamond_pp_ratio));
}

// Uses the same bands, without a random part: level 25 falls in "30" and starts from 3. Rounding
// up means a fraction counts in the player's favour, so 1.5 after scaling would give 2. Levels
// above the last band give 0.
int GameData::getPpStatBonus(int level) {
    const char* bound = rangeOf(level);
    if (!bound) return 0;
    return static_cast<int>(std::ceil(levelToPpStatsBonus().at(bound) * action_pp_ratio));
}

const std::vector<std::unique_ptr<Mission>>& GameData::missions() {
    return missionTables().story;
}
const std::vector<std::unique_ptr<Mission>>& GameData::alternateMissions() {
    return missionTables().altern;
}
const std::vector<std::unique_ptr<Mission>>& GameData::missionsSpecial() {
    return missionTables().special;
}
const std::vector<std::unique_ptr<Mission>>& GameData::oldMissions() {
    return missionTables().old;
}

// Returns the alternative mission of the same level only if the caller allows it and the story
// mission reports perfectUnlock(). Otherwise it returns the story mission, or null for a level
// outside the table, so callers must check the result.
Mission* GameData::getMission(int level, bool allowAccessAltern) {
    Mission* m = at(missions(), level);
    if (m && allowAccessAltern && m->perfectUnlock()) return at(alternateMissions(), level);
    return m;
}

Mission* GameData::getAlternativeMission(int level) {
    return at(alternateMissions(), level);
}
Mission* GameData::getSpecialMission(int step) {
    return at(missionsSpecial(), step);
}

// Throws for a level outside the table, where getMission() would return null. It looks at the
// story mission only and is not redirected to the alternative one.
bool GameData::areObjectivesCompleted(int level) {
    Mission* m = at(missions(), level);
    if (!m) throw std::invalid_argument("can't find objectives for level " + std::to_string(level));
    return m->isSuccess();
}

// Asks the alternative mission directly, whether or not the story mission has unlocked it.
bool GameData::areAlternateObjectivesCompleted(int level) {
    Mission* m = at(alternateMissions(), level);
    if (!m) throw std::invalid_argument("can't find objectives for step " + std::to_string(level));
    return m->isSuccess();
}

bool GameData::areSpecialObjectivesCompleted(int step) {
    Mission* m = at(missionsSpecial(), step);
    if (!m) throw std::invalid_argument("can't find objectives for special step " + std::to_string(step));
    return m->isSuccess();
}

// Counts over the missions this world lists. The vector copies just the pointers, so the success
// states read are those of the shared missions.
int GameData::getAchievmentsCount(const World& world, unsigned type) {
    std::vector<Mission*> ms(world.missions.begin(), world.missions.end());
    return countObjectives(ms, type);
}

// For an alternative world the special missions are counted, not the alternative missions of the
// story levels.
int GameData::getAchievmentsCount(const WorldAltern& world, unsigned type) {
    std::vector<Mission*> ms(world.missionsSpecial.begin(), world.missionsSpecial.end());
    return countObjectives(ms, type);
}

// Resets the missions in place in all four tables without rebuilding them, so pointers obtained
// from getMission() stay valid.
void GameData::resetMissionsForTests() {
    for (const auto* table : {&missions(), &alternateMissions(), &missionsSpecial(), &oldMissions()})
        for (const auto& m : *table) m->resetForTests();
}

// Sums either the alternative worlds or the ordinary ones, never both. A grand total takes two
// calls, one with each flag value. An unknown type gives 0, since every world then adds 0.
int GameData::getTotalAchievmentsCount(unsigned type, bool checkAlternativeWorld) {
    int n = 0;
    if (checkAlternativeWorld) {
        for (const auto& w : WorldData::alternWorlds()) n += getAchievmentsCount(*w, type);
    } else {
        for (const auto& w : WorldData::worlds()) n += getAchievmentsCount(*w, type);
    }
    return n;
}

}  // namespace model
