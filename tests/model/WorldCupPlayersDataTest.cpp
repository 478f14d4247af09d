/*
 * Checks the squad records of WorldCupPlayersData against tables of expected figures. Small
 * helpers fetch a squad by its code, turn the stored physical values back into 0-10 statistics and
 * compare the lowest, highest and rounded mean of a column. Further tests pin single rows, count
 * properties over all squads, compare the special squads with the career's lists, and check id
 * lookup and name disguises. Sizes are asserted before lists are indexed or averaged, because the
 * helpers need non-empty input. The last test switches off the name setting of user(), since it
 * needs the stored names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "model/GameData.h"
#include "model/PlayerAssetsData.h"
#include "model/WorldCupPlayersData.h"
#include "model/WorldCupTeamData.h"

using model::GameData;
using model::WorldCupKeeperData;
using model::WorldCupPlayerData;
using model::WorldCupPlayersData;

namespace {

// Mean, lowest and highest value of one column of a squad.
struct Col {
    // lo and hi are single table values and are compared to within a millionth. mean is a rounded
    // figure, so 7.6 can stand for 61 / 8 = 7.625.
    double mean, lo, hi;
};
// With lowest and highest equal, the whole column is pinned and not just its mean: same(5) fails
// as soon as one player differs from 5.
constexpr Col same(double v) {
    return {v, v, v};
}

struct Summary {
    const char* team;
    // Selects the squad in fieldSquad and is also the prefix of the players' ids, as in arg_4. The
    // team name above it only labels failures.
    const char* code;
    // These must add up to the squad size, which is checked first: France has 2 + 3 + 2 = 7 rows.
    int forwards, midfielders, defenders;
    // The table rows fill these by position, so reordering them silently moves every figure to
    // another column. Strength to shoot are converted statistics, height and the three chances are
    // compared as stored, and skill is a fraction with two decimals.
    Col height, strength, run, runOwned, tackleShoot, tackle, control, shoot, tackleP, passP, shootP, skill;
};

// clang-format off
const Summary SUMMARIES[] = {
    {"Argentina", "arg", 2, 2, 4, {7.6, 7, 9}, {6, 5, 8}, {6.5, 5, 10}, {5.9, 4.5, 9.5}, {4.2, 3, 6}, {4.5, 3, 6}, {6.8, 5, 10}, {6, 5, 7}, {3.5, 3, 5}, {4, 2, 8}, {5.4, 3, 8}, {0.59, 0.51, 0.76}},
    {"England", "eng", 2, 4, 4, {7.2, 7, 8}, {5.9, 5, 8}, {5.7, 5, 7}, {5.2, 4.5, 6.5}, {5.5, 5, 6}, {5.5, 5, 6}, {5.5, 5, 6}, {6.1, 5, 9}, {3.5, 3, 6}, {4.2, 3, 8}, {4.2, 3, 8}, {0.57, 0.50, 0.66}},
    {"Germany", "ger", 2, 4, 4, {7.6, 7, 10}, {5.8, 5, 7}, {5.9, 5, 7}, {5.4, 4.5, 6.5}, {5, 3, 7}, {5, 3, 7}, {6.2, 5, 8}, {5.9, 5, 8}, {4.2, 3, 6}, {4.1, 2, 6}, {4.7, 3, 7}, {0.58, 0.52, 0.66}},
    {"Portugal", "por", 2, 4, 4, {7.7, 7, 9}, {5.3, 3, 7}, {6.5, 5, 10}, {6, 4.5, 9.5}, {4.7, 2, 7}, {4.7, 2, 7}, {6.4, 5, 10}, {5.9, 5, 8}, {4.1, 1, 8}, {4.5, 3, 8}, {5.3, 3, 8}, {0.58, 0.50, 0.70}},
    {"Mexico", "mex", 2, 4, 4, same(7), same(5), {5.2, 5, 7}, {4.7, 4.5, 6.5}, {4.7, 2, 5}, {4.7, 2, 5}, {5.3, 5, 8}, {5.2, 5, 7}, {2.8, 1, 3}, same(3), same(3), {0.51, 0.50, 0.58}},
    {"Uruguay", "uru", 2, 4, 4, {7.2, 7, 9}, {5.6, 5, 8}, {5.6, 5, 8}, {5.1, 4.5, 7.5}, {4.4, 2, 5}, {4.4, 2, 5}, {5.6, 5, 8}, {5.6, 5, 8}, {3.1, 2, 5}, {3.2, 3, 5}, {3.8, 3, 7}, {0.54, 0.50, 0.68}},
    {"Netherlands", "ned", 2, 4, 4, {7.8, 7, 10}, {6, 5, 7}, {6.2, 5, 10}, {5.6, 4, 9.5}, {4.3, 1, 6}, {4.3, 1, 6}, {6.2, 5, 9}, {6, 5, 8}, {2.6, 1, 3}, {3.5, 1, 7}, {4.7, 3, 8}, {0.57, 0.50, 0.66}},
    {"Russia", "rus", 2, 4, 4, same(7), same(5), same(5), same(4.5), same(5), same(5), same(5), same(5), same(3), same(3), same(3), same(0.50)},
    {"Belgium", "bel", 2, 4, 4, {8.1, 7, 9}, {5.7, 5, 8}, {5.9, 5, 7}, {5.5, 4.5, 6.5}, {5.6, 3, 8}, {5.6, 3, 8}, {6, 5, 9}, {5.3, 5, 6}, {4, 3, 5}, {4.1, 2, 6}, {4.2, 3, 6}, {0.57, 0.48, 0.68}},
    {"Brazil", "bra", 2, 4, 4, {7.8, 7, 9}, {5.6, 3, 8}, {7.1, 6, 9}, {6.6, 5.5, 8.5}, {4.3, 1, 8}, {4.3, 1, 8}, {7.4, 5, 10}, {5.3, 4, 7}, {4.7, 1, 8}, {5.3, 1, 8}, {5, 2, 6}, {0.59, 0.54, 0.72}},
    {"France", "fra", 2, 3, 2, {7.4, 6, 9}, {5.7, 5, 7}, {6.1, 5, 7}, {5.8, 4.5, 6.5}, {5.3, 3, 7}, {5.3, 3, 7}, {6.1, 5, 8}, {5.9, 5, 8}, {4.3, 3, 6}, {4.9, 4, 6}, {5.4, 4, 8}, {0.58, 0.50, 0.72}},
    {"Italy", "ita", 2, 4, 2, {7.4, 7, 9}, {5.8, 5, 7}, {5.4, 4, 7}, {5, 4.5, 6.5}, {4.5, 1, 6}, {4.5, 1, 6}, {6.2, 5, 9}, {6.5, 5, 10}, {3.5, 1, 5}, {3.9, 1, 8}, {5.5, 3, 10}, {0.57, 0.48, 0.70}},
    {"Japan", "jap", 2, 4, 4, {7.2, 7, 8}, same(5), {5.1, 5, 6}, {4.1, 4, 5}, same(5), same(5), {5.1, 5, 6}, {5.4, 5, 9}, same(3), same(3), {3.3, 3, 6}, {0.51, 0.50, 0.62}},
    {"Korea", "kor", 2, 4, 4, same(7), same(5), same(5), same(4.5), same(5), same(5), same(5), same(5), same(3), same(3), same(3), same(0.50)},
    {"Spain", "spa", 2, 4, 4, {8.1, 7, 10}, {6.4, 5, 8}, {6.5, 6, 8}, {5.8, 4.5, 7.5}, {5.3, 1, 8}, {5.3, 1, 8}, {6.6, 5, 9}, {5.3, 4, 7}, {4.1, 1, 7}, {7.6, 4, 10}, {5.1, 3, 8}, {0.60, 0.54, 0.66}},
    {"USA", "usa", 2, 4, 4, same(7), same(5), {5.1, 5, 6}, {4.6, 4.5, 5.5}, same(5), same(5), {5.1, 5, 6}, same(5), same(3), same(3), same(3), {0.50, 0.50, 0.54}},
    {"Zombieland", "zmb", 3, 6, 2, {7.5, 4, 10}, {6.8, 4, 10}, {6.7, 3, 10}, {6.4, 2.5, 9.5}, {5.2, 2, 8}, {4.9, 3, 8}, {7.3, 6, 9}, {6, 2, 10}, {2.8, 1, 4}, {4.2, 3, 5}, {5.1, 4, 6}, {0.64, 0.50, 0.76}},
    {"Robotics", "rb", 3, 6, 2, same(6), {5.9, 2, 9}, {5.4, 2, 8}, {7.2, 5.5, 10}, {6.3, 4, 9}, {7.1, 5, 10}, {6, 5, 7}, {5.9, 3, 10}, {5.5, 3, 8}, {5.5, 3, 7}, {5.7, 4, 9}, {0.60, 0.40, 0.72}},
};
// clang-format on

// The keeper of each squad: dive, move, height and reaction stats, and skill.
struct KeeperSummary {
    // There is no "ita" row, because the Italian squad has no keeper of its own; the first test
    // checks that separately.
    const char* code;
    // In each row the skill equals the mean of dive and reaction, divided by ten: Zombieland has
    // (6 + 8) / 20 = 0.70. Move and height leave it unchanged, so a new row can be worked out from
    // two of the figures.
    double dive, move, height, reaction, skill;
};
const KeeperSummary KEEPERS[] = {
    {"arg", 5, 5, 9, 5, 0.50},  {"eng", 4, 4, 9, 4, 0.40}, {"ger", 8, 8, 10, 7, 0.75},
    {"por", 5, 5, 8, 5, 0.50},  {"mex", 6, 6, 9, 6, 0.60}, {"uru", 5, 5, 9, 5, 0.50},
    {"ned", 6, 6, 9, 5, 0.55},  {"rus", 5, 5, 8, 5, 0.50}, {"bel", 8, 8, 10, 7, 0.75},
    {"bra", 8, 8, 9, 6, 0.70},  {"fra", 7, 7, 9, 6, 0.65}, {"jap", 5, 5, 8, 5, 0.50},
    {"kor", 5, 5, 8, 5, 0.50},  {"spa", 6, 6, 9, 7, 0.65}, {"usa", 6, 6, 10, 6, 0.60},
    {"zmb", 6, 8, 12, 8, 0.70}, {"rb", 7, 9, 7, 8, 0.75},
};

// The star rating of each table team, in table order.
const double STARS[] = {2.84, 2.76, 3.15, 2.88, 2.68, 2.86, 3.07, 2.50, 3.01,
                        2.94, 3.19, 3.21, 2.50, 2.50, 3.05, 2.64, 2.89, 2.82};

// An unknown code gives an empty list. A record of another type becomes a null entry and is not
// dropped, so it still counts towards the size and the caller has to test each pointer.
std::vector<const WorldCupPlayerData*> fieldSquad(const std::string& code) {
    std::vector<const WorldCupPlayerData*> out;
    for (const auto& [c, squad] : WorldCupPlayersData::fieldSquads())
        if (c == code)
            for (auto* p : squad) out.push_back(dynamic_cast<const WorldCupPlayerData*>(p));
    return out;
}

// The result is nullptr in three cases: no squad has the code, the squad does not hold exactly one
// keeper, or the record is of another type. The size test also guarantees that squad[0] exists.
const WorldCupKeeperData* keeperOf(const std::string& code) {
    for (const auto& [c, squad] : WorldCupPlayersData::keeperSquads())
        if (c == code && squad.size() == 1) return dynamic_cast<const WorldCupKeeperData*>(squad[0]);
    return nullptr;
}

// A value read back onto the 0-10 scale, freed of the rounding of the two conversions.
double tidy(double statFraction) {
    // Rounds to six decimals after scaling: a fraction of 0.65000000001 becomes exactly 6.5.
    // Without this the half-step check on the run with the ball could fail on conversion noise.
    return std::round(statFraction * 10 * 1e6) / 1e6;
}

// Whether a mean, given to `decimals`, reads as `shown`; the summaries round ties to even.
bool readsAs(double sum, size_t n, double shown, int decimals) {
    // The sum is scaled before it is divided, which keeps ties exact: 50 over 8 players is 500 / 8
    // = 62.5. In the default rounding mode nearbyint takes that to the even 62, so the mean reads
    // as 6.2 and not as 6.3. std::round on the other side only removes the binary error of a
    // figure such as 7.6 * 10.
    double scale = std::pow(10, decimals);
    return std::nearbyint(sum * scale / static_cast<double>(n)) == std::round(shown * scale);
}

// The list must not be empty, since the sum is divided by its size and both iterators are
// dereferenced. The caller makes sure of this by asserting the squad size first.
void expectColumn(const std::string& what, const std::vector<double>& values, const Col& col, int decimals) {
    double sum = 0;
    for (double v : values) sum += v;
    auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    // Means with one decimal follow the tie rule of readsAs. The skill mean has two decimals and
    // is instead allowed half a unit of its last digit, so 0.593 passes for 0.59.
    if (decimals == 1)
        EXPECT_TRUE(readsAs(sum, values.size(), col.mean, 1)) << what << " mean " << sum / values.size();
    else
        EXPECT_NEAR(sum / values.size(), col.mean, 0.005) << what << " mean";
    EXPECT_NEAR(*lo, col.lo, 1e-6) << what << " lowest";
    EXPECT_NEAR(*hi, col.hi, 1e-6) << what << " highest";
}

// The id has to name an existing record, because the pointer is used without a null test.
std::pair<int, int> unlockAt(const char* id) {
    const auto* p = GameData::getBasePlayerById(id);
    return {p->unlockPosX(), p->unlockPosY()};
}

class WorldCupSquads : public testsupport::ContentTest {};

}  // namespace

TEST_F(WorldCupSquads, EverySquadKeepsToItsSummaryAndEveryTeamRatesItsStars) {
    size_t fieldTotal = 0;
    for (const Summary& s : SUMMARIES) {
        SCOPED_TRACE(s.team);
        auto squad = fieldSquad(s.code);
        // A failed assertion leaves the test at once. A missing squad therefore stops here with
        // size 0 and never reaches expectColumn.
        ASSERT_EQ(squad.size(), static_cast<size_t>(s.forwards + s.midfielders + s.defenders));
        fieldTotal += squad.size();
        int f = 0, m = 0, d = 0;
        std::vector<double> h, str, run, owned, ts, tf, ctl, sh, tp, pp, sp, skill;
        for (const auto* p : squad) {
            ASSERT_NE(p, nullptr);
            // Roles 2 and 6 both count as defenders. A row with a role outside 1, 2, 4 and 6 would
            // be counted nowhere, and the three totals would then fall short of the squad size.
            unsigned role = p->role();
            f += role == 1;
            m += role == 4;
            d += role == 2 || role == 6;
            h.push_back(p->height());
            // The getters return physical values such as forces and speeds. The static functions
            // map them to a 0-1 fraction, and tidy brings that to the 0-10 scale of the table. The
            // run with the ball shares the scale of the plain run, so both go through getRunStat.
            str.push_back(tidy(WorldCupPlayerData::getStrengthStat(p->strength())));
            run.push_back(tidy(WorldCupPlayerData::getRunStat(p->speed())));
            owned.push_back(tidy(WorldCupPlayerData::getRunStat(p->runForceOwned())));
            ts.push_back(tidy(WorldCupPlayerData::getTackleShootForceStat(p->tackleShootForce())));
            tf.push_back(tidy(WorldCupPlayerData::getTackleForceStat(p->tackleForce())));
            ctl.push_back(tidy(WorldCupPlayerData::getControlStat(p->controlBallCoef())));
            sh.push_back(tidy(WorldCupPlayerData::getShootStat(p->shootForce())));
            // The three chances are already stored as the numbers of the table and need no
            // conversion; the same goes for height and skill.
            tp.push_back(p->tackleProba());
            pp.push_back(p->passProba());
            sp.push_back(p->shootProba());
            skill.push_back(p->skill());
        }
        EXPECT_EQ(f, s.forwards);
        EXPECT_EQ(m, s.midfielders);
        EXPECT_EQ(d, s.defenders);
        expectColumn("height", h, s.height, 1);
        expectColumn("strength", str, s.strength, 1);
        expectColumn("run", run, s.run, 1);
        expectColumn("run with ball", owned, s.runOwned, 1);
        expectColumn("tackle shoot", ts, s.tackleShoot, 1);
        expectColumn("tackle", tf, s.tackle, 1);
        expectColumn("control", ctl, s.control, 1);
        expectColumn("shoot", sh, s.shoot, 1);
        expectColumn("tackle chance", tp, s.tackleP, 1);
        expectColumn("pass chance", pp, s.passP, 1);
        expectColumn("shoot chance", sp, s.shootP, 1);
        expectColumn("skill", skill, s.skill, 2);
        // Doubling turns a half step into a whole number: 4.5 gives 9 and passes, while 4.7 gives
        // 9.4 and fails.
        for (double v : owned) EXPECT_DOUBLE_EQ(v * 2, std::round(v * 2)) << "run with ball in half steps";
    }
    // Thirteen squads of 10, Argentina and Italy with 8 each, France with 7 and the two special
    // squads with 11 each: 130 + 23 + 22 = 175.
    EXPECT_EQ(fieldTotal, 175u);

    size_t keepers = 0;
    for (const KeeperSummary& k : KEEPERS) {
        SCOPED_TRACE(k.code);
        const WorldCupKeeperData* gk = keeperOf(k.code);
        ASSERT_NE(gk, nullptr);
        ++keepers;
        EXPECT_NEAR(tidy(WorldCupKeeperData::getDiveForceStat(gk->diveForce())), k.dive, 1e-6);
        EXPECT_NEAR(tidy(WorldCupKeeperData::getMoveStat(gk->speed())), k.move, 1e-6);
        EXPECT_EQ(gk->height(), k.height);
        EXPECT_NEAR(tidy(WorldCupKeeperData::getReactionStat(gk->diveReaction())), k.reaction, 1e-6);
        EXPECT_NEAR(gk->skill(), k.skill, 1e-9);
        EXPECT_EQ(gk->role(), 8u);
    }
    EXPECT_EQ(keepers, 17u);
    EXPECT_EQ(keeperOf("ita"), nullptr) << "Italy plays the career's star keeper";

    const auto& table = model::WorldCupTeamData::worldcupTeams();
    // Ratings belong to teams by position alone, so a reordered team table needs the same change
    // in STARS. Equal sizes keep STARS[i] in range.
    ASSERT_EQ(table.size(), std::size(STARS));
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i]->players().size(), 11u) << table[i]->id() << ": every id names a record";
        EXPECT_NEAR(table[i]->teamStars(), STARS[i], 0.005) << table[i]->id();
    }
}

TEST_F(WorldCupSquads, TellingRowsAndTheWholeTableCounts) {
    struct Row {
        const char* id;
        // A height of 0 means that the row leaves height unchecked, as for arg_4 and bra_8. The
        // other figures are always compared.
        double height, strength, run, owned, tackleShoot, tackle, control, shoot, skill;
    } rows[] = {
        {"arg_4", 0, 8, 10, 9.5, 3, 3, 10, 7, 0.76}, {"bra_8", 0, 8, 7, 6.5, 8, 8, 9, 4, 0.72},
        {"zmb_4", 4, 7, 5, 4.5, 7, 7, 8, 2, 0.58},   {"rb_1", 6, 3, 2, 10, 5, 7, 5, 4, 0.40},
        {"rus_1", 7, 5, 5, 4.5, 5, 5, 5, 5, 0.50},   {"kor_10", 7, 5, 5, 4.5, 5, 5, 5, 5, 0.50},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        const auto* p = dynamic_cast<const WorldCupPlayerData*>(GameData::getBasePlayerById(r.id));
        // The pointer is null both for an unknown id and for a record of another type, so this one
        // assertion covers the two cases.
        ASSERT_NE(p, nullptr);
        if (r.height > 0) {
            EXPECT_EQ(p->height(), r.height);
        }
        EXPECT_NEAR(tidy(WorldCupPlayerData::getStrengthStat(p->strength())), r.strength, 1e-6);
        EXPECT_NEAR(tidy(WorldCupPlayerData::getRunStat(p->speed())), r.run, 1e-6);
        EXPECT_NEAR(tidy(WorldCupPlayerData::getRunStat(p->runForceOwned())), r.owned, 1e-6);
        EXPECT_NEAR(tidy(WorldCupPlayerData::getTackleShootForceStat(p->tackleShootForce())), r.tackleShoot,
                    1e-6);
        EXPECT_NEAR(tidy(WorldCupPlayerData::getTackleForceStat(p->tackleForce())), r.tackle, 1e-6);
        EXPECT_NEAR(tidy(WorldCupPlayerData::getControlStat(p->controlBallCoef())), r.control, 1e-6);
        EXPECT_NEAR(tidy(WorldCupPlayerData::getShootStat(p->shootForce())), r.shoot, 1e-6);
        // The figures of all six rows fit one rule: the mean of strength, run, tackling, control
        // and shoot, divided by ten, where tackling is the mean of its two columns. For rb_1 that
        // is (3 + 2 + 6 + 5 + 4) / 50 = 0.40. Its run with the ball of 10 plays no part.
        EXPECT_NEAR(p->skill(), r.skill, 1e-9);
    }
    // Needs no null test of its own, because bra_8 is among the rows asserted in the loop above.
    // The same holds for zmb_4 and rb_1 further down.
    const auto* brazil8 = dynamic_cast<const WorldCupPlayerData*>(GameData::getBasePlayerById("bra_8"));
    EXPECT_EQ(brazil8->price(), 1400);
    EXPECT_EQ(brazil8->contractsCount(), 3);
    EXPECT_EQ(brazil8->stamina(), 90);
    EXPECT_EQ(brazil8->refill(), 45);
    EXPECT_EQ(brazil8->tackleProba(), 8);
    EXPECT_EQ(brazil8->passProba(), 8);
    EXPECT_EQ(brazil8->shootProba(), 6);
    EXPECT_EQ(brazil8->playerClass(), "player_omrack");
    EXPECT_EQ(GameData::getBasePlayerById("bra_10")->playerClass(), "player_ruvonn");
    EXPECT_EQ(GameData::getBasePlayerById("bra_10")->headClass(), "BimrekHead");
    EXPECT_EQ(GameData::getBasePlayerById("bel_8")->unlockLevel(), 11);
    EXPECT_EQ(GameData::getBasePlayerById("bel_8")->colorBody(), 1u);
    EXPECT_EQ(GameData::getBasePlayerById("bra_10")->unlockLevel(), 17);
    EXPECT_EQ(
        dynamic_cast<const WorldCupPlayerData&>(*GameData::getBasePlayerById("zmb_4")).pressingTimeout(),
        7000);
    const auto* robot1 = dynamic_cast<const WorldCupPlayerData*>(GameData::getBasePlayerById("rb_1"));
    EXPECT_EQ(robot1->role(), 4u);
    EXPECT_EQ(robot1->tackleProba(), 5);
    EXPECT_EQ(robot1->passProba(), 7);
    EXPECT_EQ(robot1->shootProba(), 7);
    EXPECT_EQ(robot1->pressingTimeout(), 5);
    // No national field player beats Argentina 4.
    for (const auto& [code, squad] : WorldCupPlayersData::fieldSquads()) {
        if (code == "zmb" || code == "rb") continue;
        // Argentina 4 is in the list and meets the limit itself, so the small margin is needed to
        // absorb floating-point error in its skill.
        for (auto* p : squad) EXPECT_LE(p->skill(), 0.76 + 1e-9) << p->id();
    }

    // Counts over every squad row.
    int sevens = 0, player6 = 0, price1000 = 0, contracts = 0, national = 0;
    // A code gets an entry only when one of its rows adds to it. The comparison with the full map
    // at the end therefore also shows that no other national squad has such a row.
    std::map<std::string, int> dark;
    for (const auto& [code, squad] : WorldCupPlayersData::fieldSquads()) {
        bool special = code == "zmb" || code == "rb";
        for (auto* base : squad) {
            const auto* p = dynamic_cast<const WorldCupPlayerData*>(base);
            SCOPED_TRACE(p->id());
            // What stands before the continue below applies to all rows, so this count takes in
            // zombies and robots. The later counters see national rows only.
            sevens += p->height() == 7;
            EXPECT_GE(p->height(), 4);
            EXPECT_LE(p->height(), 10);
            EXPECT_EQ(p->shootZForce(), 75000);
            EXPECT_EQ(p->headName(), p->headClass()) << "the match registers the head under its own name";
            EXPECT_TRUE(model::PlayerAssetsData::exists(p->playerClass())) << p->playerClass();
            EXPECT_EQ(p->portraitClass(), model::PlayerAssetsData::portraitOf(p->playerClass()));
            // Both sides are truth values, so this works in two directions: bra_8 and bra_10 must
            // have a first name, and every other row must have none.
            EXPECT_EQ(p->firstName().empty(), p->id() != "bra_8" && p->id() != "bra_10");
            if (special) {
                EXPECT_EQ(p->price(), 0);
                EXPECT_EQ(p->contractsCount(), 0);
                EXPECT_EQ(p->stamina(), 80);
                EXPECT_EQ(p->refill(), 20);
                continue;
            }
            ++national;
            EXPECT_EQ(p->reactionTime(), 0);
            EXPECT_EQ(p->pressingTimeout(), 0);
            player6 += p->playerClass() == "player_6";
            price1000 += p->price() == 1000;
            EXPECT_TRUE(p->price() == 400 || p->price() == 700 || p->price() == 1000 || p->price() == 1400);
            contracts += p->contractsCount() == 3;
            std::set<std::string> kept = {"eng", "ger", "bel", "bra", "fra", "ita"};
            // A row may leave the plain 80 and 20 only if it has contracts and its squad is one of
            // the six. Brazil 8, with 3 contracts, goes to the other branch and passes with 90 and
            // 45.
            if (p->contractsCount() == 0 || !kept.count(code)) {
                EXPECT_EQ(p->stamina(), 80);
                EXPECT_EQ(p->refill(), 20);
            } else {
                EXPECT_TRUE((p->stamina() == 90 && p->refill() == 45) ||
                            (p->stamina() == 100 && p->refill() == 40) ||
                            (p->stamina() == 80 && p->refill() == 40));
            }
            if (p->colorBody() == 1) {
                ++dark[code];
                EXPECT_EQ(p->bodyClass(), "BlackPlayer");
                EXPECT_EQ(p->headClass(), "TalvoHead");
            } else {
                EXPECT_EQ(p->colorBody(), 0u);
                EXPECT_EQ(p->bodyClass(), "WhitePlayer");
            }
            bool unlockRow = p->id() == "bel_8" || p->id() == "bra_10";
            // Again a two-way check: bel_8 and bra_10 need a level other than 0, and all other
            // national rows need 0. Their exact levels, 11 and 17, are pinned above.
            EXPECT_EQ(p->unlockLevel() != 0, unlockRow);
        }
    }
    EXPECT_EQ(sevens, 104);
    // All 175 field rows less the 22 zombies and robots.
    EXPECT_EQ(national, 153);
    EXPECT_EQ(player6, 105);
    EXPECT_EQ(price1000, 134);
    EXPECT_EQ(contracts, 19);
    EXPECT_EQ(dark, (std::map<std::string, int>{
                        {"bel", 4}, {"bra", 6}, {"eng", 2}, {"fra", 3}, {"ger", 1}, {"ita", 1}}));
    // The position goes with the squad number, 8 here and 10 in the next loop. It does not imply
    // an unlock level: of these eight rows only bel_8 and bra_10 have one.
    for (const char* id : {"ger_8", "bel_8", "bra_8", "ita_8"})
        EXPECT_EQ(unlockAt(id), (std::pair{55, 477})) << id;
    for (const char* id : {"eng_10", "ger_10", "bel_10", "bra_10"})
        EXPECT_EQ(unlockAt(id), (std::pair{285, 65})) << id;
    EXPECT_EQ(unlockAt("arg_1"), (std::pair{0, 0}));
    // Role 6 is what makes these three count as defenders in the squad summaries.
    for (const char* id : {"ger_10", "bel_10", "bra_10"})
        EXPECT_EQ(GameData::getBasePlayerById(id)->role(), 6u) << id;
}

TEST_F(WorldCupSquads, SpecialSquadsPlayAsZombiesAndRobots) {
    const auto& zombies = WorldCupPlayersData::zombie_players();
    // The two lists are paired by index below, so their sizes have to agree before the loop
    // starts.
    ASSERT_EQ(zombies.size(), GameData::zombie_players().size());
    for (size_t i = 0; i < zombies.size(); ++i) {
        const auto& z = *zombies[i];
        const auto& career = *GameData::zombie_players()[i];
        SCOPED_TRACE(career.id());
        EXPECT_EQ(z.colorBody(), 2u);
        EXPECT_EQ(z.unlockLevel(), 0) << "open from the start, unlike the career's";
        // Value for value: the saved forms agree but for the shown name.
        auto mine = z.toObject(), theirs = career.toObject();
        // The name is the one value allowed to differ, so it is taken out of both objects. All
        // remaining keys and values must match, and a key found on one side only also fails the
        // comparison.
        mine.erase("name");
        theirs.erase("name");
        EXPECT_EQ(mine, theirs);
        // These are compared through their getters too, so they have to agree whether or not the
        // saved form holds them.
        EXPECT_EQ(z.skill(), career.skill());
        EXPECT_EQ(z.playerClass(), career.playerClass());
        EXPECT_EQ(z.headName(), career.headName());
        EXPECT_EQ(z.role(), career.role());
        EXPECT_GE(z.pressingTimeout(), 3000);
        EXPECT_LE(z.pressingTimeout(), 8000);
        EXPECT_FALSE(z.robotic());
    }
    const auto& zk = *WorldCupPlayersData::zombie_keepers()[0];
    EXPECT_EQ(zk.unlockPosX(), 527);
    EXPECT_EQ(zk.unlockPosY(), 230);
    EXPECT_EQ(zk.unlockLevel(), 0);

    const auto& robots = WorldCupPlayersData::robot_players();
    ASSERT_EQ(robots.size(), 11u);
    // The five pictures repeat in order, so row i uses number i % 5 + 1: index 5 is back at
    // robot01, and so is index 10.
    const char* art[] = {"robot01", "robot02", "robot03", "robot04", "robot05", "robot01",
                         "robot02", "robot03", "robot04", "robot05", "robot01"};
    for (size_t i = 0; i < robots.size(); ++i) {
        const auto& r = *robots[i];
        SCOPED_TRACE(r.id());
        EXPECT_EQ(r.name(), GameData::robot()[i]) << "a robot keeps its name whatever the setting";
        EXPECT_TRUE(r.robotic());
        EXPECT_EQ(r.playerClass(), art[i]);
        EXPECT_EQ(r.unlockLevel(), 50) << "never upgradable: the story ends at level 40";
        // Reaction time falls by 20 for each point of the statistic, from 200 at 0: 5 gives 200 -
        // 100 = 100 and 6 gives 200 - 120 = 80.
        EXPECT_TRUE(r.reactionTime() == 100 || r.reactionTime() == 80) << "reaction stat 5 or 6";
        EXPECT_GE(r.pressingTimeout(), 3);
        EXPECT_LE(r.pressingTimeout(), 10);
        // Stronger than the career's robot of the same name.
        EXPECT_GT(r.skill(), GameData::robot_players()[i]->skill());
    }
    const auto& rk = *WorldCupPlayersData::robot_keepers()[0];
    // The hyphen is what keeps a name from being disguised; the last test relies on the same rule.
    EXPECT_NE(rk.name().find('-'), std::string::npos);
    EXPECT_FALSE(rk.robotic()) << "the robot keeper plays as an ordinary keeper";
    EXPECT_EQ(rk.unlockLevel(), 50);
}

TEST_F(WorldCupSquads, IdsNameTheRowsOfTheirSquads) {
    // Numbers in ids start at 1, so bra_10 is index 9, and a keeper's id has a k after the team
    // code. Comparing addresses shows that the lookup returns the squad's own record and not a
    // copy.
    EXPECT_EQ(GameData::getBasePlayerById("bra_10"), WorldCupPlayersData::brazil_players()[9].get());
    EXPECT_EQ(GameData::getBasePlayerById("brak_1"), WorldCupPlayersData::brazil_keepers()[0].get());
    EXPECT_EQ(GameData::getBasePlayerById("spa_1"), WorldCupPlayersData::spain_players()[0].get());
    EXPECT_EQ(GameData::getBasePlayerById("spak_1")->id(), "spak_1");
    // Ids just outside their squads: Italy and Argentina end at 8, France at 7 and the zombies at
    // 11, numbering does not start at 0, and Italy has no keeper row.
    for (const char* none : {"ita_9", "itak_1", "zmb_12", "rb_0", "arg_9", "fra_8"})
        EXPECT_EQ(GameData::getBasePlayerById(none), nullptr) << none;
    // The eleventh zombie and robot have ids but play for no team.
    for (const char* id : {"zmb_11", "rb_11"}) {
        ASSERT_NE(GameData::getBasePlayerById(id), nullptr);
        for (const auto& t : model::WorldCupTeamData::worldcupTeams()) EXPECT_EQ(t->indexOf(id), -1) << id;
    }
    const std::pair<const WorldCupPlayersData::Players*, size_t> sizes[] = {
        {&WorldCupPlayersData::argentina_players(), 8}, {&WorldCupPlayersData::france_players(), 7},
        {&WorldCupPlayersData::italy_players(), 8},     {&WorldCupPlayersData::usa_players(), 10},
        {&WorldCupPlayersData::zombie_players(), 11},   {&WorldCupPlayersData::robot_players(), 11}};
    for (const auto& [list, n] : sizes) EXPECT_EQ(list->size(), n);
}

TEST_F(WorldCupSquads, NationalNamesAreDisguisedRotatedOrDrawn) {
    // With the setting on, name() would return the disguise itself, and comparing it with
    // fakeName() would prove nothing.
    user().setUseFakePlayerName(false);
    std::set<std::string> national;
    int drawn = 0, plain = 0, hyphenated = 0;
    auto isVowel = [](char c) { return std::string("aeiouy").find(c) != std::string::npos; };
    // Classifies one name. A failed ASSERT inside leaves only this lambda, so the loops carry on
    // with the next record, and the name is then missing from the drawn count.
    auto visit = [&](const model::WorldCupBasePlayerData& p, bool nationalRow) {
        std::string own = p.name();
        if (own.find('-') != std::string::npos) {
            ++hyphenated;
            EXPECT_EQ(p.fakeName(), own);
            return;
        }
        ++plain;
        if (nationalRow) national.insert(own);
        std::string lower;
        // The cast to unsigned char matters, because passing a negative char to tolower is
        // undefined.
        for (char c : own) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Holds the different vowels of the name, while count below includes repeats. Only the
        // number of different ones decides how the disguise is made.
        std::set<char> vowels;
        size_t count = 0;
        for (char c : lower)
            if (isVowel(c)) {
                vowels.insert(c);
                ++count;
            }
        ASSERT_GT(count, 0u) << own;
        EXPECT_NE(p.fakeName(), own) << own;
        // Moving the vowels round changes nothing when they are all the same, as in "Kroll", so
        // such a name needs a drawn vowel to differ from its original.
        if (vowels.size() == 1) ++drawn;
    };
    size_t nationalRows = 0;
    for (const auto& [code, squad] : WorldCupPlayersData::fieldSquads())
        for (auto* p : squad) {
            bool n = code != "zmb" && code != "rb";
            nationalRows += n;
            visit(dynamic_cast<const model::WorldCupBasePlayerData&>(*p), n);
        }
    for (const auto& [code, squad] : WorldCupPlayersData::keeperSquads())
        for (auto* p : squad) {
            bool n = code != "zmb" && code != "rb";
            nationalRows += n;
            visit(dynamic_cast<const model::WorldCupBasePlayerData&>(*p), n);
        }
    // 153 field players and 15 keepers, which are the 17 keepers without those of the zombies and
    // robots.
    EXPECT_EQ(nationalRows, 168u);
    EXPECT_EQ(national.size(), 166u) << "two surnames are shared by two teams";
    EXPECT_EQ(plain, 180);
    // Together with the 180 plain names this makes 192, which is every field player and keeper:
    // 175 + 17.
    EXPECT_EQ(hyphenated, 12);
    EXPECT_EQ(drawn, 30) << "names whose disguise is drawn afresh on every start";

    // A rotated name shows the same disguise on every start.
    const auto& valdo = *WorldCupPlayersData::argentina_players()[0];
    // Making the disguise a second time gives the same result only because this name has different
    // vowels to rotate; a drawn one could come out differently.
    EXPECT_EQ(valdo.fakeName(), valdo.makeFakeName(valdo.name()));
}
