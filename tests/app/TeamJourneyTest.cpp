#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/Journey.h"
#include "support/HeadlessApp.h"

// Team management as a player goes through it, on the profile a first start wrote: an upgrade of an
// own starter, a hire after swiping to the player's page, an upgrade of the hired player after
// swiping away and back, and an upgrade the coins cannot pay. Each purchase takes exactly the price
// its button showed and raises exactly the row tapped on the page it was on.
TEST(TeamJourney, UpgradesAndAHireTakeThePricesShownFromThePlayersOfTheirPages) {
    testsupport::TempDir dir;
    auto first = journey::game("--headless --frames 60 --data-dir " + dir.path().string());
    ASSERT_EQ(first.status, 0) << first.out;
    auto user = journey::stored(dir.path());
    ASSERT_TRUE(user.is_object());
    const auto before = journey::storedTeam(user);
    ASSERT_EQ(before["all_players"],
              (nlohmann::json{"amateurk_1", "amateur_1", "amateur_2", "amateur_3", "amateur_4"}));
    user["gp"] = 12999;
    user["pp"] = 100;
    user["level"] = 40;
    std::ofstream(dir.path() / "user.json") << nlohmann::json{{"user", user}}.dump();

    auto r = journey::play(dir.path(), "--team-screen contract", 900, "team-contract-input.txt");
    ASSERT_EQ(r.status, 0) << r.out;
    user = journey::stored(dir.path());
    const auto team = journey::storedTeam(user);
    EXPECT_EQ(user["gp"], 12999 - 4000 - 8000) << "Bodo's Shoot, then Plenaz's; his Speed was refused";
    EXPECT_EQ(user["pp"], 100 - 100) << "Plenaz's price";
    EXPECT_EQ(user["player_hired"], 1);
    EXPECT_EQ(team["all_players"],
              (nlohmann::json{"amateurk_1", "pro_2", "amateur_2", "amateur_3", "amateur_4", "amateur_1"}))
        << "Plenaz took Bodo's slot, Bodo sits on the bench";

    // Shoot 2 -> 3 for Bodo, 3 -> 4 for Plenaz (210000 + 100000 x the stat); nothing else moved.
    const auto bodo = journey::playerOf(team, "amateur_1"), plenaz = journey::playerOf(team, "pro_2");
    EXPECT_EQ(bodo["shootForce"], 240000.0);
    EXPECT_EQ(plenaz["shootForce"], 250000.0);
    EXPECT_EQ(plenaz["speed"], 1650.0) << "the refused Speed";
    EXPECT_EQ(bodo["speed"], journey::playerOf(before, "amateur_1")["speed"]);
    for (const char* id : {"amateurk_1", "amateur_2", "amateur_3", "amateur_4"})
        EXPECT_EQ(journey::playerOf(team, id), journey::playerOf(before, id)) << id;
}

namespace {
const char* const SMALL = " 480 320";

void firstStart(const std::filesystem::path& dir) {
    auto r = journey::game("--headless --frames 60" + std::string(SMALL) + " --data-dir " + dir.string());
    ASSERT_EQ(r.status, 0) << r.out;
}

// Rewrites the stored profile as `edit` changes it.
void editStored(const std::filesystem::path& dir, const std::function<void(nlohmann::json&)>& edit) {
    auto user = journey::stored(dir);
    ASSERT_TRUE(user.is_object());
    edit(user);
    std::ofstream(dir / "user.json") << nlohmann::json{{"user", user}}.dump();
}

// The stored team as an older build wrote it, changed by `edit`.
void editStoredTeam(const std::filesystem::path& dir, const std::function<void(nlohmann::json&)>& edit) {
    editStored(dir, [&](nlohmann::json& user) {
        auto team = journey::storedTeam(user);
        edit(team);
        user["team"] = team.dump();
    });
}
}  // namespace

// An own starter's Shoot, tapped on his page, raises him and takes its price, whichever road made
// the team: a first start, the team creation screen, level 1 played from the main menu, a profile of
// an older build whose team has no id list or empty ids (his saved values read as they stand), and
// the backup read in place of a damaged profile.
TEST(TeamJourney, AnOwnStartersShootIsRaisedForItsPriceOnEveryRoadTheTeamCameBy) {
    struct Road {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        double shootAfter;
        int32_t price;
    };
    auto olderBuild = [](const std::function<void(nlohmann::json&)>& edit) {
        return [edit](const std::filesystem::path& dir) {
            firstStart(dir);
            editStoredTeam(dir, [&](nlohmann::json& team) {
                team["custom_players"][1]["shootForce"] = 250000.0;  // shoot level 4
                edit(team);
            });
        };
    };
    const Road roads[] = {
        {"first start", firstStart, 240000, 4000},
        {"team creation",
         [](const std::filesystem::path& dir) {
             firstStart(dir);
             auto r =
                 journey::play(dir, "--team-screen creation", 260, "team-creation-confirm-input.txt", SMALL);
             ASSERT_EQ(r.status, 0) << r.out;
             const auto team = journey::storedTeam(journey::stored(dir));
             ASSERT_EQ(team["id"], "Argentina") << "the first page's team, confirmed";
         },
         240000, 4000},
        {"level 1 from the main menu",
         [](const std::filesystem::path& dir) {
             auto r = journey::play(dir, "--match-length 10000", 2170, "menu-story-match-input.txt", SMALL);
             ASSERT_EQ(r.status, 0) << r.out;
             ASSERT_EQ(journey::stored(dir)["story_game_played"], 1);
         },
         240000, 4000},
        {"older build, no id list", olderBuild([](nlohmann::json& team) { team.erase("all_players"); }),
         260000, 16000},
        {"older build, empty ids", olderBuild([](nlohmann::json& team) {
             team["all_players"] = {"", "", "", "", ""};
         }),
         260000, 16000},
        {"backup",
         [](const std::filesystem::path& dir) {
             firstStart(dir);
             editStored(dir, [](nlohmann::json& user) { user["gp"] = 20000; });
             std::filesystem::copy_file(dir / "user.json", dir / "user.json.bak",
                                        std::filesystem::copy_options::overwrite_existing);
             std::ofstream(dir / "user.json") << "{\"user\": {\"gp\": ";
         },
         240000, 4000},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        testsupport::TempDir dir;
        road.make(dir.path());
        if (HasFatalFailure()) return;
        if (std::string(road.name) != "backup")
            editStored(dir.path(), [](nlohmann::json& user) { user["gp"] = 20000; });

        auto r =
            journey::play(dir.path(), "--team-screen contract", 420, "team-starter-shoot-input.txt", SMALL);
        ASSERT_EQ(r.status, 0) << r.out;
        const auto user = journey::stored(dir.path());
        const auto team = journey::storedTeam(user);
        EXPECT_EQ(user["gp"], 20000 - road.price);
        EXPECT_EQ(journey::playerOf(team, "amateur_1")["shootForce"], road.shootAfter);
        EXPECT_EQ(team["all_players"][1], "amateur_1");
    }
}
