/*
 * Builds the cup's squads from hard-coded rows and shares one copy of them with all callers. The
 * helpers nat(), keeper(), robot() and zombie() fill in the columns that are the same within a
 * kind, and the Squads constructor collects the results into per-team lists that own them. When
 * the lists are complete it makes two tables of plain pointers keyed by team code. The first
 * accessor call triggers this build through squads(); later calls return references into the same
 * object, so a record changed through one accessor is changed for the others too.
 */
#include "model/WorldCupPlayersData.h"

#include "model/GameData.h"

namespace model {

namespace {

using Players = WorldCupPlayersData::Players;
using Keepers = WorldCupPlayersData::Keepers;

// A national field player. Every national row shoots as high (75000), reacts at once and presses
// without waiting, so those columns are left out; the portrait goes with the picture.
std::unique_ptr<WorldCupPlayerData> nat(const char* firstName, const char* name, double height,
                                        double strength, double run, double runOwned, double tackleShoot,
                                        double tackle, double control, double shoot, unsigned role, int price,
                                        int contracts, double stamina, double refill, double tackleP,
                                        double passP, double shootP, const char* playerClass,
                                        const char* bodyClass, const char* head, unsigned colorBody,
                                        int unlockLevel = 0, int ux = 0, int uy = 0) {
    // Table figures go in unscaled; the constructor maps them. The 75000 is shootZForce, the 10
    // after it the reaction statistic and the 0 after shootP the pressing timeout. The head string
    // is passed twice, as head class and as head name, so the two agree. The arguments are long
    // runs of numbers, so a column added here has to land at the constructor's place for it, or
    // the values shift without a compile error.
    return std::make_unique<WorldCupPlayerData>(
        firstName, name, height, strength, run, runOwned, tackleShoot, tackle, control, shoot, 75000, 10,
        role, price, contracts, stamina, refill, tackleP, passP, shootP, 0, playerClass,
        PlayerAssetsData::portraitOf(playerClass), bodyClass, head, head, colorBody, unlockLevel, ux, uy);
}

// A national keeper: they all wear the same kit and art and cost the same.
std::unique_ptr<WorldCupKeeperData> keeper(const char* name, double dive, double move, double height,
                                           double reaction) {
    // After the four figures come price 200, contract count 3 and unlock level 0; 527 and 230 are
    // the unlock position and the last 0 is the body colour. The first name is left empty. The
    // constructor divides dive, move and reaction by 10 but leaves height as it is.
    return std::make_unique<WorldCupKeeperData>("", name, dive, move, height, reaction, 200, 3, 0, "player_7",
                                                "player_7_portrait", "WhiteGoalKeeper", 527, 230, 0,
                                                "WhiteStandHead", "WhiteStandHead");
}

// A robot of the cup squad: it carries the career's robot name of its row, so it plays as a
// robot, and never opens for upgrades (level 50 lies past the story).
std::unique_ptr<WorldCupPlayerData> robot(size_t row, double strength, double run, double runOwned,
                                          double tackleShoot, double tackle, double control, double shoot,
                                          double reaction, unsigned role, double tackleP, double passP,
                                          double shootP, int pressingMs) {
    // The eleven robot rows take five pictures in turn: row 1 gets robot02, row 7 gives 7 % 5 = 2
    // and so robot03, and row 10 is back at robot01.
    static const char* const ART[] = {"robot01", "robot02", "robot03", "robot04", "robot05"};
    const char* art = ART[row % 5];
    // Fixed for the robots: height 6, shootZForce 75000, price and contract count 0, stamina 80,
    // refill 20, body colour 3 and unlock level 50. The name is read from GameData::robot() by
    // index, so row has to lie inside that list, and the order of that list decides which name
    // goes with which figures.
    return std::make_unique<WorldCupPlayerData>(
        "", GameData::robot()[row], 6, strength, run, runOwned, tackleShoot, tackle, control, shoot, 75000,
        reaction, role, 0, 0, 80, 20, tackleP, passP, shootP, pressingMs, art,
        PlayerAssetsData::portraitOf(art), "RobotPlayer", "RobotHeadClassic", "RobotHeadClassic", 3, 50);
}

// A zombie of the cup squad: the career's zombie of the same row, open from the start.
std::unique_ptr<WorldCupPlayerData> zombie(const char* name, double height, double strength, double run,
                                           double runOwned, double tackleShoot, double tackle, double control,
                                           double shoot, double reaction, unsigned role, double tackleP,
                                           double passP, double shootP, int pressingMs, const char* art) {
    // Name and height come from the caller, where robot() looks up the one and fixes the other.
    // Shared by the zombies are shootZForce 75000, price and contract count 0, stamina 80, refill
    // 20, body colour 2 and unlock level 0. The portrait is looked up from art, so a row names one
    // picture only.
    return std::make_unique<WorldCupPlayerData>(
        "", name, height, strength, run, runOwned, tackleShoot, tackle, control, shoot, 75000, reaction, role,
        0, 0, 80, 20, tackleP, passP, shootP, pressingMs, art, PlayerAssetsData::portraitOf(art),
        "ZombiePlayer", "ZombieHead", "ZombieHead", 2, 0);
}

// Copies the addresses, not the records: the unique_ptrs in the list stay the owners, and the
// result dangles once they go. Growing the list does not move the records, but a row added after
// this call is absent from the result. The order is kept, and an empty list gives an empty vector.
std::vector<BasePlayerData*> pointers(const Players& list) {
    std::vector<BasePlayerData*> v;
    for (const auto& r : list) v.push_back(r.get());
    return v;
}
// A separate overload because a vector of keeper pointers does not convert to a vector of player
// pointers; each single pointer does convert to the common base.
std::vector<BasePlayerData*> pointers(const Keepers& list) {
    std::vector<BasePlayerData*> v;
    for (const auto& r : list) v.push_back(r.get());
    return v;
}

// Owns the squad records and, next to them, the two lookup tables that point at them. It cannot be
// copied, as the lists hold unique_ptrs, and that matters: the tables of a copy would still point
// into the first object. The member names repeat the team codes used as keys below, with a K added
// for the keepers.
struct Squads {
    Players arg, eng, ger, por, mex, uru, ned, rus, bel, bra, fra, ita, jap, kor, spa, usa, zmb, rb;
    Keepers argK, engK, gerK, porK, mexK, uruK, nedK, rusK, belK, braK, fraK, japK, korK, spaK, usaK, zmbK,
        rbK;
    // Declared after the lists, so these tables of plain pointers are destroyed before the records
    // they point at.
    WorldCupPlayersData::CodedSquads field, keepers;
    Squads();
};

// Works in stages: national field rows through rows() and P(), then keepers, zombies and robots
// pushed straight into their lists, and last the two tables. The tables must stay last, because
// pointers() takes a snapshot of each list. A team's rows keep the order written here, and the
// comment behind each row numbers them from 1.
Squads::Squads() {
    // The list P() currently appends to. It is null until the first rows() call, so a row placed
    // before that would dereference null, and a new team without its own rows() call would land in
    // the squad above it.
    Players* target = nullptr;
    auto rows = [&](Players& list) { target = &list; };
    // Takes the record by value and moves it on, so the list becomes its owner.
    auto P = [&](std::unique_ptr<WorldCupPlayerData> row) { target->push_back(std::move(row)); };
    // Argentina
    rows(arg);
    // Read against nat()'s parameters: height 8, strength 5, run 5, runOwned 4.5, tackleShoot 3,
    // tackle 4, control 5, shoot 7, role 1, price 1000, contracts 0, stamina 80, refill 20, then
    // 3, 2 and 8 for tackleP, passP and shootP. After the art strings comes body colour 0; unlock
    // level and position fall back to 0. In the constructor the run figure 5 becomes 0.5 before it
    // is mapped to a speed.
    P(nat("", "Valdorrino", 8, 5, 5, 4.5, 3, 4, 5, 7, 1, 1000, 0, 80, 20, 3, 2, 8, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // arg_1
    P(nat("", "Pacheri", 7, 8, 8, 7.5, 5, 6, 5, 7, 1, 1000, 0, 80, 20, 3, 2, 8, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // arg_2
    // In the national squads the two role 1 rows come first, then the role 4 rows, then those with
    // role 2 or 6. Code that takes players by their place in the list sees that order, so a new
    // row belongs in the block of its role.
    P(nat("", "Gastralde", 7, 5, 5, 4.5, 6, 4, 9, 5, 4, 1000, 0, 80, 20, 3, 7, 5, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // arg_3
    P(nat("", "Ibarrondo", 7, 8, 10, 9.5, 3, 3, 10, 7, 4, 1000, 0, 80, 20, 3, 8, 8, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // arg_4
    P(nat("", "Tellarin", 8, 5, 6, 5.5, 4, 5, 5, 6, 2, 1000, 0, 80, 20, 3, 5, 5, "player_1", "WhitePlayer",
          "WhiteStandHead", 0));  // arg_5
    P(nat("", "Roscuaga", 8, 6, 5, 4.5, 4, 5, 5, 6, 2, 1000, 0, 80, 20, 5, 2, 3, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // arg_6
    P(nat("", "Ferrucho", 9, 5, 7, 6.5, 5, 6, 10, 5, 2, 1000, 0, 80, 20, 4, 2, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // arg_7
    P(nat("", "Canteluz", 7, 6, 6, 5, 4, 3, 5, 5, 2, 1000, 0, 80, 20, 4, 4, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // arg_8
    // England
    rows(eng);
    // National rows come in two kinds. Contract count 0 goes with price 1000, stamina 80 and
    // refill 20. Contract count 3, as here, goes with price 400, 700 or 1400, stamina from 80 to
    // 100 and refill 40 or 45. This row's 1400, 3, 90, 45 are price, contracts, stamina and
    // refill.
    P(nat("", "Ashcombe", 7, 5, 7, 5.5, 5, 5, 6, 9, 1, 1400, 3, 90, 45, 3, 3, 6, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // eng_1
    P(nat("", "Thistlewood", 7, 8, 7, 6.5, 6, 6, 6, 6, 1, 1400, 3, 100, 40, 3, 3, 8, "player_2",
          "WhitePlayer", "WhiteStandard2Head", 0));  // eng_2
    P(nat("", "Pemberly", 7, 5, 5, 4.5, 5, 5, 6, 5, 4, 1000, 0, 80, 20, 3, 5, 7, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // eng_3
    // Picture, body, head and body colour are separate arguments that have to agree: in the
    // national rows player_5 goes with BlackPlayer, TalvoHead and colour 1, while the WhitePlayer
    // rows use colour 0. nat() does not check the combination, so change them together.
    P(nat("", "Crabb", 7, 5, 6, 5.5, 5, 5, 5, 8, 4, 1000, 0, 80, 20, 3, 5, 3, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // eng_4
    P(nat("", "Wickstead", 7, 5, 5, 4.5, 6, 6, 6, 5, 4, 1000, 0, 80, 20, 3, 8, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // eng_5
    P(nat("", "Stobb", 7, 5, 5, 4.5, 5, 5, 6, 8, 4, 1000, 0, 80, 20, 3, 6, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // eng_6
    P(nat("", "Blackridge", 7, 5, 5, 5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 5, 3, 3, "player_4", "WhitePlayer",
          "WhiteStandard2Head", 0));  // eng_7
    P(nat("", "Cottersley", 8, 6, 7, 6.5, 6, 6, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // eng_8
    P(nat("", "Marchbank", 7, 7, 5, 5, 6, 6, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // eng_9
    // The trailing 0, 0, 285, 65 are body colour 0, unlock level 0 and the unlock position x 285,
    // y 65. To give a position the level has to be written out too, since defaults fill in only
    // from the right.
    P(nat("", "Whitt", 8, 8, 5, 4.5, 6, 6, 5, 5, 2, 700, 3, 80, 40, 6, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0, 0, 285, 65));  // eng_10
    // Germany
    rows(ger);
    P(nat("", "Brettschnau", 7, 7, 7, 6.5, 4, 4, 8, 7, 1, 1400, 3, 90, 45, 3, 2, 7, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // ger_1
    P(nat("", "Wolkenrath", 7, 6, 5, 4.5, 5, 5, 5, 8, 1, 1000, 0, 80, 20, 3, 3, 7, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // ger_2
    P(nat("", "Steinbruch", 8, 5, 5, 4.5, 6, 6, 6, 5, 4, 1000, 0, 80, 20, 3, 6, 4, "player_7", "WhitePlayer",
          "WhiteStandHead", 0));  // ger_3
    P(nat("", "Hallmeyer", 7, 7, 7, 6.5, 4, 4, 8, 5, 4, 1000, 0, 80, 20, 3, 6, 5, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // ger_4
    P(nat("", "Hellwerk", 7, 5, 6, 4.5, 3, 3, 6, 7, 4, 1000, 0, 80, 20, 3, 6, 6, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // ger_5
    P(nat("", "Ruckstahl", 7, 5, 5, 5, 3, 3, 7, 7, 4, 1000, 0, 80, 20, 4, 6, 6, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // ger_6
    P(nat("", "Schrank", 8, 5, 7, 6.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 6, 4, 3, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // ger_7
    P(nat("", "Grunwaldt", 7, 6, 5, 5, 7, 7, 7, 5, 2, 700, 3, 100, 40, 6, 2, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0, 0, 55, 477));  // ger_8
    P(nat("", "Lichtner", 10, 5, 5, 4.5, 6, 6, 5, 5, 2, 1000, 0, 80, 20, 6, 3, 3, "player_8", "WhitePlayer",
          "WhiteStandardRed", 0));  // ger_9
    // Role 6 instead of 2; the Belgian and Brazilian squads also end with such a row. The number
    // is handed to the base class untouched.
    P(nat("", "Pfaffendorf", 8, 7, 7, 6.5, 7, 7, 5, 5, 6, 700, 3, 80, 40, 5, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0, 0, 285, 65));  // ger_10
    // Portugal
    rows(por);
    // Run 10 becomes a statistic of 1.0, the top of the scale; runOwned 9.5 is a column of its own
    // and reaches the record through fromTable().
    P(nat("", "Carvalhosa", 7, 7, 10, 9.5, 4, 4, 6, 8, 1, 1000, 0, 80, 20, 1, 3, 8, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // por_1
    P(nat("", "Meirelim", 7, 7, 5, 4.5, 2, 2, 5, 8, 1, 1000, 0, 80, 20, 1, 3, 8, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // por_2
    P(nat("", "Tavarinho", 7, 4, 5, 4.5, 4, 4, 6, 6, 4, 1000, 0, 80, 20, 3, 3, 8, "player_1", "WhitePlayer",
          "WhiteStandardRed", 0));  // por_3
    P(nat("", "Barroquim", 8, 5, 5, 4.5, 7, 7, 10, 5, 4, 1000, 0, 80, 20, 1, 8, 8, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // por_4
    P(nat("", "Assunceiro", 7, 4, 5, 4.5, 2, 2, 9, 6, 4, 1000, 0, 80, 20, 1, 7, 3, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // por_5
    P(nat("", "Lourinhal", 8, 3, 10, 8.5, 2, 2, 8, 6, 4, 1000, 0, 80, 20, 4, 8, 5, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // por_6
    P(nat("", "Alvarans", 9, 7, 5, 4.5, 7, 7, 5, 5, 2, 1000, 0, 80, 20, 6, 3, 4, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // por_7
    P(nat("", "Valverdim", 8, 5, 5, 4.5, 7, 7, 5, 5, 2, 1000, 0, 80, 20, 8, 3, 3, "player_2", "WhitePlayer",
          "WhiteStandHead", 0));  // por_8
    P(nat("", "Sarmentao", 8, 7, 5, 5.5, 7, 7, 5, 5, 2, 1000, 0, 80, 20, 8, 4, 3, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // por_9
    P(nat("", "Pombalino", 8, 4, 10, 9.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 8, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // por_10
    // Mexico
    rows(mex);
    P(nat("", "Zacatenco", 7, 5, 7, 6.5, 2, 2, 8, 7, 1, 1000, 0, 80, 20, 1, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // mex_1
    // This row and the eight after it share one set of figures: 7, 5, 5, 4.5, then four fives, and
    // 3 for each of the three chances. They differ in name, role and art, so retuning the squad
    // means editing all nine.
    P(nat("", "Ocotlan", 7, 5, 5, 4.5, 5, 5, 5, 5, 1, 1000, 0, 80, 20, 3, 3, 3, "player_4", "WhitePlayer",
          "WhiteStandHead", 0));  // mex_2
    P(nat("", "Huerdano", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // mex_3
    P(nat("", "Tlaxcal", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // mex_4
    P(nat("", "Ixtapeno", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // mex_5
    P(nat("", "Montejano", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // mex_6
    P(nat("", "Cuevillas", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_7", "WhitePlayer",
          "WhiteStandard2Head", 0));  // mex_7
    P(nat("", "Barranca", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // mex_8
    P(nat("", "Tepoztli", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // mex_9
    P(nat("", "Chavolla", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // mex_10
    // Uruguay
    rows(uru);
    P(nat("", "Sorianez", 7, 8, 6, 5.5, 2, 2, 5, 8, 1, 1000, 0, 80, 20, 2, 3, 7, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // uru_1
    P(nat("", "Maldarena", 7, 8, 8, 7.5, 5, 5, 5, 8, 1, 1000, 0, 80, 20, 2, 3, 5, "player_8", "WhitePlayer",
          "WhiteStandHead", 0));  // uru_2
    P(nat("", "Tacuabe", 7, 5, 5, 4.5, 5, 5, 6, 5, 4, 1000, 0, 80, 20, 2, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // uru_3
    P(nat("", "Colonell", 7, 5, 6, 5.5, 5, 5, 8, 5, 4, 1000, 0, 80, 20, 2, 3, 4, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // uru_4
    P(nat("", "Artigasti", 7, 5, 5, 4.5, 4, 4, 6, 5, 4, 1000, 0, 80, 20, 2, 3, 4, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // uru_5
    P(nat("", "Piriapol", 7, 5, 6, 5.5, 3, 3, 6, 5, 4, 1000, 0, 80, 20, 3, 5, 3, "player_1", "WhitePlayer",
          "WhiteStandHead", 0));  // uru_6
    P(nat("", "Durazzo", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 5, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // uru_7
    P(nat("", "Sanchal", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 5, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // uru_8
    P(nat("", "Florideo", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 4, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // uru_9
    P(nat("", "Canteluz", 9, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 4, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // uru_10
    // Netherlands
    rows(ned);
    P(nat("", "van Dorrel", 7, 6, 7, 6.5, 5, 5, 6, 8, 1, 1000, 0, 80, 20, 2, 1, 8, "player_2", "WhitePlayer",
          "WhiteStandardRed", 0));  // ned_1
    P(nat("", "Brinkhuizen", 8, 7, 10, 9.5, 3, 3, 5, 8, 1, 1000, 0, 80, 20, 1, 2, 8, "player_6",
          "WhitePlayer", "WhiteStandHead", 0));  // ned_2
    P(nat("", "de Wolvega", 7, 7, 5, 4, 6, 6, 9, 6, 4, 1000, 0, 80, 20, 3, 7, 7, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // ned_3
    P(nat("", "Haaksbergh", 7, 6, 5, 4.5, 6, 6, 6, 5, 4, 1000, 0, 80, 20, 2, 7, 4, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // ned_4
    P(nat("", "Veeneker", 7, 5, 5, 5, 1, 1, 9, 6, 4, 1000, 0, 80, 20, 3, 7, 4, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // ned_5
    P(nat("", "Klemp", 8, 6, 5, 4, 1, 1, 7, 7, 4, 1000, 0, 80, 20, 3, 7, 4, "player_4", "WhitePlayer",
          "WhiteStandHead", 0));  // ned_6
    P(nat("", "van Terhoog", 8, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 1, 3, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // ned_7
    P(nat("", "Oosterwolt", 8, 5, 7, 6.5, 6, 6, 5, 5, 2, 1000, 0, 80, 20, 3, 1, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // ned_8
    P(nat("", "Dijkmanns", 8, 6, 6, 5.5, 4, 4, 5, 5, 2, 1000, 0, 80, 20, 3, 1, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // ned_9
    P(nat("", "Zuiderveld", 10, 7, 7, 6, 6, 6, 5, 5, 2, 1000, 0, 80, 20, 3, 1, 3, "player_7", "WhitePlayer",
          "WhiteStandHead", 0));  // ned_10
    // Russia
    rows(rus);
    // The ten rows here carry the same plain figures as most Mexican ones, and so does the Korean
    // squad further down; name, role and art tell them apart.
    P(nat("", "Borodkin", 7, 5, 5, 4.5, 5, 5, 5, 5, 1, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // rus_1
    P(nat("", "Lapshinov", 7, 5, 5, 4.5, 5, 5, 5, 5, 1, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // rus_2
    P(nat("", "Zarechny", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // rus_3
    P(nat("", "Kokorov", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // rus_4
    P(nat("", "Sevastin", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_8", "WhitePlayer",
          "WhiteStandard2Head", 0));  // rus_5
    P(nat("", "Tumanov", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // rus_6
    P(nat("", "Gorbolov", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // rus_7
    P(nat("", "Vyshegor", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // rus_8
    P(nat("", "Izborsky", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_1", "WhitePlayer",
          "WhiteStandard2Head", 0));  // rus_9
    P(nat("", "Krasnodub", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // rus_10
    // Belgium
    rows(bel);
    P(nat("", "Vandercappel", 8, 6, 5, 4.5, 3, 3, 5, 5, 1, 1000, 0, 80, 20, 3, 3, 6, "player_6",
          "WhitePlayer", "WhiteStandardRed", 0));  // bel_1
    P(nat("", "Vlecht", 8, 6, 5, 4.5, 3, 3, 5, 5, 1, 1000, 0, 80, 20, 3, 2, 6, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // bel_2
    P(nat("", "Meulenaert", 8, 8, 6, 6, 8, 8, 5, 5, 4, 1000, 0, 80, 20, 3, 5, 4, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // bel_3
    P(nat("", "Verschoote", 7, 5, 5, 4.5, 3, 3, 5, 6, 4, 1000, 0, 80, 20, 4, 6, 5, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // bel_4
    P(nat("", "Dewaelheyns", 7, 7, 7, 6.5, 5, 5, 9, 5, 4, 1400, 3, 90, 45, 3, 6, 4, "player_2", "WhitePlayer",
          "WhiteStandHead", 0));  // bel_5
    P(nat("", "Van Oostkamp", 7, 5, 7, 6.5, 3, 3, 7, 6, 4, 1000, 0, 80, 20, 4, 6, 4, "player_5",
          "BlackPlayer", "TalvoHead", 1));  // bel_6
    P(nat("", "Goossenaert", 9, 5, 6, 5.5, 8, 8, 5, 5, 2, 1000, 0, 80, 20, 5, 5, 4, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // bel_7
    // The numbers at the end are body colour 1, unlock level 11 and position 55, 477. Dropping the
    // colour would still compile, with 11 taken as the colour, 55 as the level and 477 as x.
    P(nat("", "Moerkerke", 9, 5, 6, 6, 7, 7, 5, 5, 2, 700, 3, 100, 40, 5, 4, 3, "player_5", "BlackPlayer",
          "TalvoHead", 1, 11, 55, 477));  // bel_8
    P(nat("", "Callewaertz", 9, 5, 6, 5.5, 8, 8, 5, 5, 2, 1000, 0, 80, 20, 5, 2, 3, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // bel_9
    P(nat("", "Wauterlinck", 9, 5, 6, 5.5, 8, 8, 9, 6, 6, 1400, 3, 80, 40, 5, 2, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0, 0, 285, 65));  // bel_10
    // Brazil
    rows(bra);
    P(nat("", "Jacarezinho", 8, 5, 9, 8.5, 1, 1, 5, 7, 1, 1000, 0, 80, 20, 1, 2, 6, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // bra_1
    P(nat("", "Ubiratao", 8, 7, 6, 6, 1, 1, 6, 7, 1, 1000, 0, 80, 20, 1, 2, 6, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // bra_2
    P(nat("", "Guarapiri", 7, 5, 6, 5.5, 7, 7, 8, 4, 4, 1000, 0, 80, 20, 7, 8, 6, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // bra_3
    P(nat("", "Moacirzao", 8, 3, 7, 6.5, 1, 1, 10, 7, 4, 1000, 0, 80, 20, 1, 8, 5, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // bra_4
    P(nat("", "Capivaro", 7, 4, 6, 5.5, 4, 4, 10, 4, 4, 1000, 0, 80, 20, 4, 8, 6, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // bra_5
    P(nat("", "Serrinhao", 7, 3, 9, 8, 1, 1, 10, 7, 4, 1000, 0, 80, 20, 1, 8, 6, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // bra_6
    P(nat("", "Capanara", 9, 7, 8, 7.5, 7, 7, 5, 4, 2, 700, 3, 90, 45, 8, 5, 3, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // bra_7
    // This row and the last of the squad pass a first name and a picture used by no other row;
    // elsewhere in the national rows the first name is an empty string.
    P(nat("Aurelino", "Pitangueira", 8, 8, 7, 6.5, 8, 8, 9, 4, 2, 1400, 3, 90, 45, 8, 8, 6, "player_omrack",
          "WhitePlayer", "WhiteStandardRed", 0, 0, 55, 477));  // bra_8
    P(nat("", "Itaquera", 9, 7, 7, 6.5, 8, 8, 6, 5, 2, 1400, 3, 80, 40, 8, 1, 2, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // bra_9
    // Unlock level 17 is the highest among the national rows; the others have 0, apart from the 11
    // in the Belgian squad.
    P(nat("Osvino", "Caraibeira", 7, 7, 6, 5.5, 5, 5, 5, 4, 6, 400, 3, 90, 45, 8, 3, 4, "player_ruvonn",
          "WhitePlayer", "BimrekHead", 0, 17, 285, 65));  // bra_10
    // France
    rows(fra);
    // Seven field rows, where Argentina and Italy have eight and the other national squads ten.
    // Loops over a squad therefore have to go by the list's size.
    P(nat("", "Beaumarchel", 7, 7, 6, 6, 4, 4, 6, 6, 1, 1000, 0, 80, 20, 3, 4, 8, "player_4", "WhitePlayer",
          "WhiteStandardRed", 0));  // fra_1
    P(nat("", "Lavergnac", 7, 6, 7, 6.5, 7, 7, 8, 8, 1, 1400, 3, 100, 40, 3, 4, 8, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // fra_2
    P(nat("", "Dufresnois", 7, 5, 7, 6.5, 3, 3, 6, 5, 4, 1000, 0, 80, 20, 3, 6, 4, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // fra_3
    P(nat("", "Montclavel", 8, 5, 5, 4.5, 5, 5, 8, 7, 4, 700, 3, 80, 40, 4, 6, 5, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // fra_4
    P(nat("", "Chantereau", 6, 5, 6, 6, 4, 4, 5, 5, 4, 1000, 0, 80, 20, 5, 6, 5, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // fra_5
    P(nat("", "Rochemaure", 9, 6, 7, 6.5, 7, 7, 5, 5, 2, 700, 3, 90, 45, 6, 4, 4, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // fra_6
    P(nat("", "Grandchamp", 8, 6, 5, 4.5, 7, 7, 5, 5, 2, 1000, 0, 80, 20, 6, 4, 4, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // fra_7
    // Italy
    rows(ita);
    P(nat("", "Bellavista", 7, 7, 6, 5.5, 6, 6, 8, 8, 1, 1400, 3, 100, 40, 3, 1, 10, "player_7",
          "WhitePlayer", "WhiteStandardRed", 0));  // ita_1
    P(nat("", "Castelluzzi", 7, 7, 5, 4.5, 5, 5, 5, 10, 1, 1000, 0, 80, 20, 1, 1, 10, "player_6",
          "WhitePlayer", "WhiteStandHead", 0));  // ita_2
    P(nat("", "Mariottini", 7, 5, 5, 4.5, 6, 6, 5, 5, 4, 400, 3, 80, 40, 4, 7, 5, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // ita_3
    P(nat("", "Ferrandelli", 7, 5, 6, 5.5, 4, 4, 8, 5, 4, 1000, 0, 80, 20, 2, 5, 4, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // ita_4
    P(nat("", "Tortorella", 7, 5, 4, 4.5, 2, 2, 5, 8, 4, 1000, 0, 80, 20, 4, 8, 5, "player_5", "BlackPlayer",
          "TalvoHead", 1));  // ita_5
    P(nat("", "Guidobaldi", 7, 5, 7, 6.5, 1, 1, 9, 6, 4, 1000, 0, 80, 20, 4, 7, 4, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // ita_6
    P(nat("", "Santarcangeli", 8, 5, 5, 4.5, 6, 6, 5, 5, 2, 1000, 0, 80, 20, 5, 1, 3, "player_8",
          "WhitePlayer", "WhiteStandHead", 0));  // ita_7
    P(nat("", "Bandarra", 9, 7, 5, 4.5, 6, 6, 5, 5, 2, 700, 3, 90, 45, 5, 1, 3, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0, 0, 55, 477));  // ita_8
    // Japan
    rows(jap);
    // Differs from the plain set of the Mexican rows in runOwned, 4 instead of 4.5 throughout most
    // of this squad, and in this row's shootP of 6.
    P(nat("", "Moritaka", 7, 5, 5, 4, 5, 5, 5, 5, 1, 1000, 0, 80, 20, 3, 3, 6, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // jap_1
    P(nat("", "Sawatama", 7, 5, 5, 4, 5, 5, 5, 5, 1, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // jap_2
    P(nat("", "Kitasane", 7, 5, 5, 4, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // jap_3
    P(nat("", "Yamadori", 7, 5, 5, 4, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_1", "WhitePlayer",
          "WhiteStandard2Head", 0));  // jap_4
    P(nat("", "Sekiwara", 7, 5, 6, 5, 5, 5, 6, 9, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // jap_5
    P(nat("", "Tanabori", 7, 5, 5, 4, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // jap_6
    P(nat("", "Kotobo", 7, 5, 5, 4, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // jap_7
    P(nat("", "Kurobane", 8, 5, 5, 4, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_2", "WhitePlayer",
          "WhiteStandard2Head", 0));  // jap_8
    P(nat("", "Amagiri", 8, 5, 5, 4, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // jap_9
    P(nat("", "Shizukawa", 7, 5, 5, 4, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // jap_10
    // Korea
    rows(kor);
    P(nat("", "Byeon", 7, 5, 5, 4.5, 5, 5, 5, 5, 1, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // kor_1
    P(nat("", "Cheolsu", 7, 5, 5, 4.5, 5, 5, 5, 5, 1, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // kor_2
    P(nat("", "Dongwa", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_4", "WhitePlayer",
          "WhiteStandHead", 0));  // kor_3
    P(nat("", "Gyuri", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // kor_4
    P(nat("", "Haneul", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // kor_5
    P(nat("", "Gwang", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // kor_6
    P(nat("", "Kwangho", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_7", "WhitePlayer",
          "WhiteStandHead", 0));  // kor_7
    P(nat("", "Myeon", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // kor_8
    P(nat("", "Sunghak", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // kor_9
    P(nat("", "Taejin", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // kor_10
    // Spain
    rows(spa);
    P(nat("", "Castaredo", 7, 7, 6, 4.5, 3, 3, 6, 5, 1, 1000, 0, 80, 20, 1, 6, 8, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // spa_1
    P(nat("", "Villaroya", 7, 7, 6, 5.5, 2, 2, 5, 7, 1, 1000, 0, 80, 20, 1, 6, 8, "player_8", "WhitePlayer",
          "WhiteStandardRed", 0));  // spa_2
    // The four role 4 rows of this squad have passP 10. It is the middle one of the three chances:
    // in 1, 10, 4 the 1 is tackleP and the 4 is shootP.
    P(nat("", "Montserrano", 8, 8, 6, 5.5, 7, 7, 8, 4, 4, 1000, 0, 80, 20, 1, 10, 4, "player_6",
          "WhitePlayer", "WhiteStandHead", 0));  // spa_3
    P(nat("", "Aldeanueva", 8, 5, 6, 5.5, 8, 8, 9, 5, 4, 1000, 0, 80, 20, 2, 10, 4, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // spa_4
    P(nat("", "Escalonilla", 7, 5, 7, 5, 3, 3, 9, 7, 4, 1000, 0, 80, 20, 4, 10, 6, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // spa_5
    P(nat("", "Torrejano", 8, 5, 8, 7.5, 1, 1, 9, 7, 4, 1000, 0, 80, 20, 4, 10, 7, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // spa_6
    P(nat("", "Carrascal", 9, 7, 7, 6.5, 8, 8, 5, 4, 2, 1000, 0, 80, 20, 7, 5, 3, "player_1", "WhitePlayer",
          "WhiteStandHead", 0));  // spa_7
    P(nat("", "Valdecabras", 10, 5, 7, 6.5, 8, 8, 5, 4, 2, 1000, 0, 80, 20, 7, 7, 3, "player_6",
          "WhitePlayer", "WhiteStandard2Head", 0));  // spa_8
    P(nat("", "Urrutigoiti", 8, 7, 6, 6, 5, 5, 5, 4, 2, 1000, 0, 80, 20, 7, 4, 5, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // spa_9
    P(nat("", "Sotomonte", 9, 8, 6, 5.5, 8, 8, 5, 6, 2, 1000, 0, 80, 20, 7, 8, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // spa_10
    // USA
    rows(usa);
    // Run 6, runOwned 5.5 and control 6 set this row apart; the other nine use the plain set.
    P(nat("", "Whitacre", 7, 5, 6, 5.5, 5, 5, 6, 5, 1, 1000, 0, 80, 20, 3, 3, 3, "player_2", "WhitePlayer",
          "WhiteStandHead", 0));  // usa_1
    P(nat("", "Brockway", 7, 5, 5, 4.5, 5, 5, 5, 5, 1, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandard2Head", 0));  // usa_2
    P(nat("", "Delancey", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // usa_3
    P(nat("", "Stanwick", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // usa_4
    P(nat("", "McCorkindale", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_6",
          "WhitePlayer", "WhiteStandHead", 0));  // usa_5
    P(nat("", "Tullahoma", 7, 5, 5, 4.5, 5, 5, 5, 5, 4, 1000, 0, 80, 20, 3, 3, 3, "player_4", "WhitePlayer",
          "WhiteStandard2Head", 0));  // usa_6
    P(nat("", "Calhart", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // usa_7
    P(nat("", "Pitchlinn", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandardRed", 0));  // usa_8
    P(nat("", "Prewitt", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_6", "WhitePlayer",
          "WhiteStandHead", 0));  // usa_9
    P(nat("", "Holcombe", 7, 5, 5, 4.5, 5, 5, 5, 5, 2, 1000, 0, 80, 20, 3, 3, 3, "player_7", "WhitePlayer",
          "WhiteStandard2Head", 0));  // usa_10

    // Reads as dive 5, move 5, height 9, reaction 5. The constructor turns dive, move and reaction
    // into statistics of 0.5 each and keeps the height of 9. Keepers cannot go through P(), since
    // target points at a list of field players. Each keeper list gets a single record.
    argK.push_back(keeper("Olmedrano", 5, 5, 9, 5));  // argk_1
    engK.push_back(keeper("Hollinby", 4, 4, 9, 4));   // engk_1
    // Dive and move are separate figures, although each keeper made by this helper has them equal.
    // A later setSpeed() call sets both from one statistic, while the reaction, 7 here, has its
    // own setter.
    gerK.push_back(keeper("Strubbe", 8, 8, 10, 7));   // gerk_1
    porK.push_back(keeper("Alcobrar", 5, 5, 8, 5));   // pork_1
    mexK.push_back(keeper("Mazatlon", 6, 6, 9, 6));   // mexk_1
    uruK.push_back(keeper("Rivarolo", 5, 5, 9, 5));   // uruk_1
    nedK.push_back(keeper("Groenstee", 6, 6, 9, 5));  // nedk_1
    rusK.push_back(keeper("Medvezhin", 5, 5, 8, 5));  // rusk_1
    belK.push_back(keeper("Dhondt", 8, 8, 10, 7));    // belk_1
    braK.push_back(keeper("Parnaibo", 8, 8, 9, 6));   // brak_1
    fraK.push_back(keeper("Vallerand", 7, 7, 9, 6));  // frak_1
    japK.push_back(keeper("Enomaru", 5, 5, 8, 5));    // japk_1
    korK.push_back(keeper("Yoonbo", 5, 5, 8, 5));     // kork_1
    spaK.push_back(keeper("Galarreta", 6, 6, 9, 7));  // spak_1
    usaK.push_back(keeper("Ashcombe", 6, 6, 10, 6));  // usak_1

    // Zombieland: the career's zombies value for value, but open from the start.
    zmb.push_back(zombie("Greezd", 7, 5, 8, 7.5, 4, 3, 6, 5, 7, 4, 2, 4, 4, 3000, "zombie02"));      // zmb_1
    // Reads as height 8, strength 8, run 3, runOwned 2.5, tackleShoot 2, tackle 4, control 6,
    // shoot 8, reaction 10 and role 1, followed by 1, 3 and 5 for tackleP, passP and shootP and
    // 3000 for the pressing timeout. Reaction is a table figure like the others, while the timeout
    // is passed on as it stands.
    zmb.push_back(zombie("Wraz", 8, 8, 3, 2.5, 2, 4, 6, 8, 10, 1, 1, 3, 5, 3000, "zombie03"));       // zmb_2
    zmb.push_back(zombie("Pridez", 7, 4, 7, 6.5, 3, 3, 6, 5, 6, 4, 3, 4, 4, 3000, "zombie04"));      // zmb_3
    zmb.push_back(zombie("Gluzttony", 4, 7, 5, 4.5, 7, 7, 8, 2, 7, 2, 3, 4, 6, 7000, "zombie05"));   // zmb_4
    zmb.push_back(zombie("Luzt", 8, 6, 9, 8.5, 5, 4, 7, 6, 8, 4, 3, 4, 5, 4000, "zombie06"));        // zmb_5
    zmb.push_back(zombie("Envyz", 9, 9, 4, 3.5, 3, 5, 7, 9, 10, 1, 2, 4, 6, 3000, "zombie07"));      // zmb_6
    zmb.push_back(zombie("Sloz", 8, 5, 8, 7.5, 7, 4, 7, 5, 7, 4, 3, 4, 4, 3000, "zombie08"));        // zmb_7
    zmb.push_back(zombie("Zar", 5, 8, 6, 7, 8, 8, 9, 3, 8, 2, 4, 4, 6, 8000, "zombie09"));           // zmb_8
    zmb.push_back(zombie("Zonquest", 8, 7, 10, 9.5, 6, 5, 8, 7, 8, 4, 4, 5, 6, 4000, "zombie10"));   // zmb_9
    zmb.push_back(zombie("Hunzry", 10, 10, 5, 4.5, 4, 6, 8, 10, 10, 1, 3, 5, 4, 3000, "zombie11"));  // zmb_10
    zmb.push_back(zombie("Zead", 8, 6, 9, 8.5, 8, 5, 8, 6, 8, 4, 3, 5, 6, 4000, "zombie12"));        // zmb_11
    // Built directly, because keeper() would give it the national kit and a price of 200. The
    // figures are dive 6, move 8, height 12 and reaction 8, then price, contract count and unlock
    // level 0. It uses the picture zombie01, which the field zombies leave free as theirs run from
    // zombie02 to zombie12.
    zmbK.push_back(std::make_unique<WorldCupKeeperData>("", "Golem", 6, 8, 12, 8, 0, 0, 0, "zombie01",
                                                        "zombie01_portrait", "ZombieGoalKeeper", 527, 230, 2,
                                                        "ZombieHead", "ZombieHead"));  // zmbk_1

    // Robotics: stronger than the career's robots of the same names.
    rb.push_back(robot(0, 3, 2, 10, 5, 7, 5, 4, 5, 4, 5, 7, 7, 5));     // rb_1
    // The first number is the row, not a statistic: row 1 picks the second name of
    // GameData::robot() and the picture robot02. Then follow strength 4, run 8, runOwned 5.5,
    // tackleShoot 4, tackle 7, control 5, shoot 9, reaction 6 and role 1.
    rb.push_back(robot(1, 4, 8, 5.5, 4, 7, 5, 9, 6, 1, 3, 4, 9, 8));    // rb_2
    rb.push_back(robot(2, 3, 4, 6.5, 6, 7, 6, 3, 5, 4, 6, 7, 4, 3));    // rb_3
    rb.push_back(robot(3, 9, 3, 8.5, 9, 10, 5, 3, 5, 2, 8, 3, 4, 10));  // rb_4
    rb.push_back(robot(4, 7, 6, 8.5, 7, 6, 7, 4, 6, 4, 5, 7, 4, 6));    // rb_5
    rb.push_back(robot(5, 3, 8, 6, 4, 5, 5, 10, 6, 1, 3, 3, 9, 4));     // rb_6
    rb.push_back(robot(6, 8, 3, 6, 9, 9, 7, 4, 6, 4, 4, 7, 4, 7));      // rb_7
    rb.push_back(robot(7, 9, 6, 6.5, 9, 9, 6, 3, 6, 2, 8, 4, 4, 9));    // rb_8
    rb.push_back(robot(8, 2, 8, 6, 5, 5, 7, 8, 6, 4, 8, 7, 6, 5));      // rb_9
    rb.push_back(robot(9, 8, 7, 6.5, 4, 6, 6, 10, 6, 1, 3, 5, 8, 3));   // rb_10
    // The highest row used, so GameData::robot() has to hold at least eleven names. Its picture is
    // robot01 again, the same as for rows 0 and 5.
    rb.push_back(robot(10, 9, 4, 9.5, 7, 7, 7, 7, 6, 4, 8, 7, 4, 8));   // rb_11
    // Not a robot name, so the keeper plays as an ordinary keeper in robot art.
    rbK.push_back(std::make_unique<WorldCupKeeperData>("", "WK-01", 7, 9, 7, 8, 0, 0, 50, "robot00",
                                                       "robot00_portrait", "RobotGoalKeeper", 527, 230, 3,
                                                       "RobotHeadClassic", "RobotHeadClassic"));  // rbk_1

    // Runs after the last push_back, since a row added later would be in its list but not in this
    // table. The keys are the team codes as plain strings; a mistyped one compiles and merely
    // fails to be found. The pointers refer to the records owned by the lists above, so this table
    // and the per-team accessors give the same objects.
    field = {{"arg", pointers(arg)}, {"eng", pointers(eng)}, {"ger", pointers(ger)}, {"por", pointers(por)},
             {"mex", pointers(mex)}, {"uru", pointers(uru)}, {"ned", pointers(ned)}, {"rus", pointers(rus)},
             {"bel", pointers(bel)}, {"bra", pointers(bra)}, {"fra", pointers(fra)}, {"ita", pointers(ita)},
             {"jap", pointers(jap)}, {"kor", pointers(kor)}, {"spa", pointers(spa)}, {"usa", pointers(usa)},
             {"zmb", pointers(zmb)}, {"rb", pointers(rb)}};
    // Made the same way from the keeper lists; each vector here holds one pointer, already
    // converted to the common base class.
    keepers = {{"arg", pointers(argK)}, {"eng", pointers(engK)}, {"ger", pointers(gerK)},
               {"por", pointers(porK)}, {"mex", pointers(mexK)}, {"uru", pointers(uruK)},
               {"ned", pointers(nedK)}, {"rus", pointers(rusK)}, {"bel", pointers(belK)},
               {"bra", pointers(braK)}, {"fra", pointers(fraK)}, {"jap", pointers(japK)},
               {"kor", pointers(korK)}, {"spa", pointers(spaK)}, {"usa", pointers(usaK)},
               {"zmb", pointers(zmbK)}, {"rb", pointers(rbK)}};
}

// The single way to the data: the accessors below all go through it, so none of them can see a
// half-filled squad. GameData::robot() is read during the first call, which means that later
// changes to that list do not rename the robots here.
const Squads& squads() {
    // A local static is built on first use, once even when several threads arrive together, and
    // lives until the program ends.
    static const Squads s;
    return s;
}

}  // namespace

// The reference stays valid for the rest of the program, so callers need not copy the list. The
// const covers the list and its unique_ptrs, not the records: a setter called through an element
// changes the shared squad for everyone. Use clone() for a record that may be edited.
const Players& WorldCupPlayersData::argentina_players() {
    return squads().arg;
}
const Players& WorldCupPlayersData::england_players() {
    return squads().eng;
}
const Players& WorldCupPlayersData::germany_players() {
    return squads().ger;
}
const Players& WorldCupPlayersData::portugal_players() {
    return squads().por;
}
const Players& WorldCupPlayersData::mexico_players() {
    return squads().mex;
}
const Players& WorldCupPlayersData::uruguay_players() {
    return squads().uru;
}
const Players& WorldCupPlayersData::netherlands_players() {
    return squads().ned;
}
const Players& WorldCupPlayersData::russia_players() {
    return squads().rus;
}
const Players& WorldCupPlayersData::belgium_players() {
    return squads().bel;
}
const Players& WorldCupPlayersData::brazil_players() {
    return squads().bra;
}
const Players& WorldCupPlayersData::france_players() {
    return squads().fra;
}
const Players& WorldCupPlayersData::italy_players() {
    return squads().ita;
}
const Players& WorldCupPlayersData::japan_players() {
    return squads().jap;
}
const Players& WorldCupPlayersData::korea_players() {
    return squads().kor;
}
const Players& WorldCupPlayersData::spain_players() {
    return squads().spa;
}
const Players& WorldCupPlayersData::usa_players() {
    return squads().usa;
}
// Same lifetime and sharing as the national lists; the eleven rows start at unlock level 0.
const Players& WorldCupPlayersData::zombie_players() {
    return squads().zmb;
}
// These records carry names taken from GameData::robot() when the squads were built, in the order
// of rows 0 to 10.
const Players& WorldCupPlayersData::robot_players() {
    return squads().rb;
}
// Keeper lists come from the same shared object as the field lists. This one has a single element,
// yet it is a list, so callers handle both kinds alike.
const Keepers& WorldCupPlayersData::argentina_keepers() {
    return squads().argK;
}
const Keepers& WorldCupPlayersData::england_keepers() {
    return squads().engK;
}
const Keepers& WorldCupPlayersData::germany_keepers() {
    return squads().gerK;
}
const Keepers& WorldCupPlayersData::portugal_keepers() {
    return squads().porK;
}
const Keepers& WorldCupPlayersData::mexico_keepers() {
    return squads().mexK;
}
const Keepers& WorldCupPlayersData::uruguay_keepers() {
    return squads().uruK;
}
const Keepers& WorldCupPlayersData::netherlands_keepers() {
    return squads().nedK;
}
const Keepers& WorldCupPlayersData::russia_keepers() {
    return squads().rusK;
}
const Keepers& WorldCupPlayersData::belgium_keepers() {
    return squads().belK;
}
const Keepers& WorldCupPlayersData::brazil_keepers() {
    return squads().braK;
}
const Keepers& WorldCupPlayersData::france_keepers() {
    return squads().fraK;
}
const Keepers& WorldCupPlayersData::japan_keepers() {
    return squads().japK;
}
const Keepers& WorldCupPlayersData::korea_keepers() {
    return squads().korK;
}
const Keepers& WorldCupPlayersData::spain_keepers() {
    return squads().spaK;
}
const Keepers& WorldCupPlayersData::usa_keepers() {
    return squads().usaK;
}
const Keepers& WorldCupPlayersData::zombie_keepers() {
    return squads().zmbK;
}
// The one record here has a name written in this table, unlike the field robots, whose names are
// looked up.
const Keepers& WorldCupPlayersData::robot_keepers() {
    return squads().rbK;
}

// For callers that have a team code instead of a fixed team. The pointers do not own their records
// and must not be deleted; they stay usable until the program ends. They are not const, so an edit
// through them also shows in argentina_players() and the other named accessors.
const WorldCupPlayersData::CodedSquads& WorldCupPlayersData::fieldSquads() {
    return squads().field;
}

// The keeper counterpart, with the same rules on ownership and editing. Elements are
// BasePlayerData pointers, so isKeeper() and the other virtual calls work on them without a cast.
const WorldCupPlayersData::CodedSquads& WorldCupPlayersData::keeperSquads() {
    return squads().keepers;
}

}  // namespace model
