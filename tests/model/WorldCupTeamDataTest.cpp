/*
 * Checks the fixed table of 18 World Cup teams and what is derived from it: lookups by colours,
 * initials and badge, the page list sorted by name, the crests and the saved form. The position in
 * the table is what a profile stores for the chosen team, so the order is pinned id by id. Lookups
 * and pages hand out pointers to the table's own teams, and the tests compare addresses to prove
 * it. Reading a saved team goes back to the table when its BUYABLE value is absent or mistyped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "model/Badge.h"
#include "model/PayloadReport.h"
#include "model/WorldCupTeamData.h"
#include "platform/vector/SymbolLibrary.h"

using model::TeamColor;
using model::WorldCupTeamData;
using nlohmann::json;

namespace {
class WorldCupTeams : public testsupport::ContentTest {};
}  // namespace

TEST_F(WorldCupTeams, TheTableInItsSavedOrder) {
    const auto& table = WorldCupTeamData::worldcupTeams();
    // These two lists run parallel to the table, index for index; moving a team would make indexes
    // already saved point at another one.
    const char* ids[] = {"Argentina",   "England", "Germany", "Portugal", "Mexico",     "Uruguay",
                         "Netherlands", "Russia",  "Belgium", "Brazil",   "France",     "Italy",
                         "Japan",       "Korea",   "Spain",   "USA",      "Zombieland", "Robotics"};
    const char* initials[] = {"ARG", "ENG", "GER", "POR", "MEX", "URU", "NED", "RUS", "BEL",
                              "BRA", "FRA", "ITA", "JPN", "KOR", "ESP", "USA", "ZMB", "RB"};
    ASSERT_EQ(table.size(), 18u);
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& t = *table[i];
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(t.id(), ids[i]);
        EXPECT_EQ(t.initials(), initials[i]);
        EXPECT_EQ(t.formationId(), "4_4_2");
        EXPECT_EQ(t.trophies(), 0);
        EXPECT_EQ(t.locked(), i == 17) << "only the robots wait for their special world";
        EXPECT_EQ(WorldCupTeamData::statWorldCupTeamNames().at(ids[i]), t.name());
        std::string body = i == 9 || i == 10 ? "BlackPlayer"
                           : i == 16         ? "ZombiePlayer"
                           : i == 17         ? "RobotPlayer"
                                             : "WhitePlayer";
        EXPECT_EQ(t.bodyColor(), body);
        ASSERT_NE(t.badgeClass(), nullptr);
        std::string code = initials[i];
        // The badge key is the initials in lower case plus "Badge": "ARG" gives "argBadge", "RB"
        // gives "rbBadge". The cast to unsigned char is needed because std::tolower is undefined
        // for negative char values.
        for (auto& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(t.badgeClass()->key, code + "Badge");
        EXPECT_EQ(model::Badge::byKey(code + "Badge"), t.badgeClass());
        // The 16 national teams share one grey keeper kit, home and away; indexes 16 and 17 are
        // left out, and the robots' own home kit is checked further down.
        if (i < 16) {
            EXPECT_TRUE(t.homeKeeperColor().exactlySame(TeamColor(0.3, 0.3, 0.3, 0, 0, 0)));
            EXPECT_TRUE(t.awayKeeperColor().exactlySame(TeamColor(0.3, 0.3, 0.3, 0, 0, 0)));
        }
    }
    EXPECT_EQ(WorldCupTeamData::statWorldCupTeamNames().size(), 18u);
    EXPECT_EQ(table[11]->playerIds()[0], "stark_1") << "Italy's keeper is the career's star keeper";
    EXPECT_EQ(table[0]->playerIds()[3], "star_7");
    EXPECT_EQ(table[10]->playerIds()[2], "star_3");
    EXPECT_TRUE(table[16]->homeShirtColor().exactlySame(TeamColor(1, 1, 1, -33, -48, 20)));
    EXPECT_TRUE(table[17]->homeKeeperColor().exactlySame(TeamColor(1, 1, 1, 128, 26, -127)));
    EXPECT_TRUE(table[12]->homeShortColor().exactlySame(TeamColor(1, 1, 1, 255, 255, 255)));

    // Stars: the three weakest rate exactly 2.50, Italy the highest.
    double best = 0;
    const model::WorldCupUserTeamData* top = nullptr;
    for (const auto& t : table) {
        // The tolerance of 1e-9 takes up floating point rounding around 2.5.
        EXPECT_GE(t->teamStars(), 2.5 - 1e-9) << t->id();
        // Strictly greater, so the first of several equal teams would stay on top.
        if (t->teamStars() > best) best = t->teamStars(), top = t.get();
    }
    EXPECT_EQ(top->id(), "Italy");
    for (size_t i : {7u, 12u, 13u}) EXPECT_NEAR(table[i]->teamStars(), 2.5, 1e-9) << table[i]->id();

    const auto& pitch = WorldCupTeamData::worldCupField();
    EXPECT_EQ(pitch.name, "World cup");
    EXPECT_EQ(pitch.width, 2030);
    EXPECT_EQ(pitch.height, 4122);
}

TEST_F(WorldCupTeams, LookupsTakeTheFirstMatchInTableOrder) {
    const auto& table = WorldCupTeamData::worldcupTeams();
    TeamColor yellow(1, 1, 0, 100, -100, -100);
    // Russia stands at index 7 and Belgium at 8, so a scan in table order ends at Russia; in page
    // order Belgium would come first.
    EXPECT_EQ(WorldCupTeamData::getTeamByColor(yellow, yellow), table[7].get()) << "Russia before Belgium";
    TeamColor white(1, 1, 1, 100, 100, 100);
    // The first colour alone does not decide: with white, a blue second colour gives England, a
    // black one Germany, and white with white nobody.
    EXPECT_EQ(WorldCupTeamData::getTeamByColor(white, TeamColor(0, 0, 1, 0, 0, -33)), table[1].get());
    EXPECT_EQ(WorldCupTeamData::getTeamByColor(white, TeamColor(0, 0, 0, 0, 0, 0)), table[2].get());
    EXPECT_EQ(WorldCupTeamData::getTeamByColor(white, white), nullptr);

    EXPECT_EQ(WorldCupTeamData::getTeamByInitials("ESP"), table[14].get());
    EXPECT_EQ(WorldCupTeamData::getTeamByInitials("RB"), table[17].get());
    for (const char* none : {"spa", "esp", "rb", ""})
        EXPECT_EQ(WorldCupTeamData::getTeamByInitials(none), nullptr);

    EXPECT_EQ(WorldCupTeamData::getTeamByBadge(WorldCupTeamData::rbBadge()), table[17].get());
    EXPECT_EQ(WorldCupTeamData::getTeamByBadge(WorldCupTeamData::espBadge()), table[14].get());
    EXPECT_EQ(WorldCupTeamData::getTeamByBadge(model::Badge::byKey("pantherBadge")), nullptr);
    // A null badge finds no team instead of failing.
    EXPECT_EQ(WorldCupTeamData::getTeamByBadge(nullptr), nullptr);
    const model::Badge* named[] = {
        WorldCupTeamData::argBadge(), WorldCupTeamData::engBadge(), WorldCupTeamData::gerBadge(),
        WorldCupTeamData::porBadge(), WorldCupTeamData::mexBadge(), WorldCupTeamData::uruBadge(),
        WorldCupTeamData::nedBadge(), WorldCupTeamData::rusBadge(), WorldCupTeamData::belBadge(),
        WorldCupTeamData::braBadge(), WorldCupTeamData::fraBadge(), WorldCupTeamData::itaBadge(),
        WorldCupTeamData::jpnBadge(), WorldCupTeamData::korBadge(), WorldCupTeamData::espBadge(),
        WorldCupTeamData::usaBadge(), WorldCupTeamData::zmbBadge(), WorldCupTeamData::rbBadge()};
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i]->badgeClass(), named[i]) << table[i]->id();
}

TEST_F(WorldCupTeams, PagesComeInNameOrder) {
    std::vector<size_t> indexes;
    auto pages = WorldCupTeamData::orderedWorldCupTeams();
    const auto& table = WorldCupTeamData::worldcupTeams();
    // Matched by address: a page that was a copy would find no index, and the list would come out
    // short.
    for (const auto* page : pages)
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].get() == page) indexes.push_back(i);
    EXPECT_EQ(indexes, (std::vector<size_t>{0, 8, 9, 1, 10, 2, 11, 12, 13, 4, 6, 3, 17, 7, 14, 15, 5, 16}));
    // A new list every call; the table keeps its order.
    auto again = WorldCupTeamData::orderedWorldCupTeams();
    EXPECT_NE(&again, &pages);
    // Emptying one caller's list must not shorten the next caller's.
    again.clear();
    EXPECT_EQ(WorldCupTeamData::orderedWorldCupTeams().size(), 18u);
    EXPECT_EQ(table[0]->id(), "Argentina");
    EXPECT_EQ(table[17]->id(), "Robotics");

    // The letters are compared first, then the digits gathered into one number. "Team 2" against
    // "Team 10" compares 2 with 10 and gives -1, where plain text order would put "Team 10" first;
    // "Te3am 1" becomes "Team" with 31 and ties with "Team 31".
    struct Case {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"USA", "Uruguay", -1},  // upper-case S before lower-case r
        {"Uruguay", "USA", 1},     {"Brazil", "Brazil", 0},
        {"Côte", "Cote", 1},                                   // the accented letter goes: "Cte" after "Cote"
        {"Équipe", "quipe", 0},                                // nothing but plain letters count
        {"Team 2", "Team 10", -1},                             // then the digits as one number
        {"Team 10", "Team 2", 1},  {"Te3am 1", "Team 31", 0},  // all digits of the name, wherever they stand
        {"Team", "Team 1", 0},  // a name without digits has no number to compare
        {"A-b c", "Abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorldCupTeamData::sortAlphaNum(c.a, c.b), c.order) << c.a << " / " << c.b;
}

TEST_F(WorldCupTeams, EveryBadgeHasItsCrest) {
    // The art directory is static state of SymbolLibrary, so it is set for this test and emptied
    // again at its end.
    platform::SymbolLibrary::setArtDirectory(std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" / "art");
    ASSERT_EQ(WorldCupTeamData::badges().size(), 18u);
    for (const auto* badge : WorldCupTeamData::badges()) {
        EXPECT_TRUE(platform::SymbolLibrary::has(badge->art)) << badge->key;
        EXPECT_EQ(badge->art, badge->key);
    }
    platform::SymbolLibrary::setArtDirectory({});
}

TEST_F(WorldCupTeams, TheSavedFormKeepsWhetherATeamCanBeChosen) {
    const auto& robots = *WorldCupTeamData::worldcupTeams()[17];
    json saved = json(robots.toObject());
    EXPECT_EQ(saved["BUYABLE"], false);
    EXPECT_EQ(saved["LOCKED"], true);
    auto clone = robots.clone();
    // The cast shows that the clone kept its full type; `copy` points into `clone`, which goes on
    // owning the team.
    auto* copy = dynamic_cast<model::WorldCupUserTeamData*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->buyable()) << "a clone keeps it";

    struct Case {
        const char* what;
        json buyable;  // null: the key is left out
        bool expected;
        bool reported;
    } cases[] = {
        {"kept", false, false, false},
        {"changed", true, true, false},
        {"left out: the table's", json(), false, false},
        {"mistyped: the table's", "no", false, true},
    };
    for (const auto& c : cases) {
        // Each case edits its own copy, so an erased key does not carry over to the next.
        json o = saved;
        if (c.buyable.is_null())
            o.erase("BUYABLE");
        else
            o["BUYABLE"] = c.buyable;
        model::PayloadReport report;
        auto team = model::WorldCupUserTeamData::fromObject(o, &report);
        ASSERT_NE(team, nullptr) << c.what;
        EXPECT_EQ(team->buyable(), c.expected) << c.what;
        EXPECT_EQ(!report.clean(), c.reported) << c.what;
    }
    // Brazil without the key reads as buyable, the robots without it as not: the fallback is the
    // team's own table entry and not a fixed value.
    auto brazil = model::WorldCupUserTeamData::fromObject([] {
        json o = json(WorldCupTeamData::worldcupTeams()[9]->toObject());
        o.erase("BUYABLE");
        return o;
    }());
    ASSERT_NE(brazil, nullptr);
    EXPECT_TRUE(brazil->buyable()) << "an older saved form of a national team";
}
