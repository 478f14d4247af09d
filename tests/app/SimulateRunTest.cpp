#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <regex>
#include <string>

namespace {

struct SimResult {
    int status;
    std::string out;
};
// Standard output alone: the trace goes to standard error.
SimResult simulate(const std::string& args) {
    std::string cmd = std::string(TARVOLO_BINARY) + " --simulate " + args + " 2>/dev/null";
    SimResult r{0, {}};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[1024];
    while (p && fgets(buf, sizeof buf, p)) r.out += buf;
    int rc = p ? pclose(p) : -1;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return r;
}
std::string hashOf(const std::string& line) {
    std::smatch m;
    return std::regex_search(line, m, std::regex("hash ([0-9a-f]{16})")) ? m[1].str() : "";
}

}  // namespace

// A guard of determinism, not of football: each row is a whole match on the real match screen, and
// its hash covers the final places and speeds of the ball and every player, the score and the clock.
// Any change to what a match plays (the AI, the engine, the flow, the records, the order of the
// seeded draws) moves them, and so would a fault that lets the wall clock, an unseeded draw or
// memory layout into the match. When a change is meant to change the play, refresh the table: run
// `build/release/tarvolo --simulate --seed S --level L` (with --world-cup for those rows) for each
// row, take the hash of its line, and say in the commit why the matches changed. The sanitizer build
// runs the same table and must find the same hashes.
TEST(SimulateGolden, SeededMatchesEndWithTheirKnownState) {
    struct Row {
        int seed;
        int level;
        bool worldCup;
        const char* hash;
    };
    const Row rows[] = {
        {1, 1, false, "9d46c36a23be1511"},
        {2, 12, false, "3abf106916508f52"},
        {3, 35, false, "c65eabeb1448e4a3"},
        {4, 1, true, "9aa209cc190a97ec"},
    };
    for (const Row& row : rows) {
        std::string args = "--seed " + std::to_string(row.seed) + " --level " + std::to_string(row.level) +
                           (row.worldCup ? " --world-cup" : "");
        SimResult r = simulate(args);
        ASSERT_EQ(r.status, 0) << args << "\n" << r.out;
        EXPECT_EQ(r.out.find("unfinished"), std::string::npos) << r.out;
        EXPECT_EQ(hashOf(r.out), row.hash) << args << "\n" << r.out;
    }
}

TEST(SimulateGolden, SeveralMatchesPrintALineEachAndTheirDistributions) {
    SimResult r = simulate("--seed 7 --matches 2");
    SimResult second = simulate("--seed 8");
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_NE(r.out.find(second.out), std::string::npos)
        << "the second match of a run is the match of its own seed:\n"
        << r.out << second.out;
    ASSERT_EQ(r.status, 0) << r.out;
    std::regex line(
        "seed (7|8) level 1: [0-9]+-[0-9]+, shots [0-9]+-[0-9]+, on target [0-9]+-[0-9]+, "
        "possession [0-9]+-[0-9]+ %, passes [0-9]+-[0-9]+, tackles [0-9]+-[0-9]+, saves "
        "[0-9]+-[0-9]+, .* v .*, [0-9]+ frames, hash [0-9a-f]{16}");
    auto begin = std::sregex_iterator(r.out.begin(), r.out.end(), line);
    EXPECT_EQ(std::distance(begin, std::sregex_iterator()), 2) << r.out;
    EXPECT_NE(r.out.find("2 matches: home wins"), std::string::npos) << r.out;
    for (const char* figure : {"goals", "shots", "on target", "possession %", "passes", "tackles", "saves"})
        EXPECT_NE(r.out.find(std::string("  ") + figure), std::string::npos) << figure;
    EXPECT_NE(r.out.find("spread"), std::string::npos);
}

// Zombies lunge instead of sliding, so a tally that watched the slide alone saw their side never
// tackle. Deadburn Rovers (level 35) field four zombies whose tackle chance is 70 % a frame in range.
TEST(SimulateTally, ZombieSidesCountTheirLunges) {
    SimResult r = simulate("--seed 3 --level 35");
    ASSERT_EQ(r.status, 0) << r.out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex("tackles ([0-9]+)-([0-9]+)"))) << r.out;
    EXPECT_GT(std::stoi(m[2].str()), 0) << r.out;
}

// A shorter regular time holds for every match of the run, cup ties included: a full match of seed 1
// takes some 9,500 frames (a cup tie 17,000), a ten-second one a fraction of them.
TEST(SimulateLength, MatchLengthShortensEveryMatchOfTheRun) {
    const std::pair<const char*, long long> modes[] = {{"", 4000}, {" --world-cup", 9000}};
    for (const auto& [mode, most] : modes) {
        SimResult r = simulate(std::string("--seed 1 --match-length 10000") + mode);
        ASSERT_EQ(r.status, 0) << mode << "\n" << r.out;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(r.out, m, std::regex("([0-9]+) frames, hash"))) << r.out;
        EXPECT_LT(std::stoll(m[1].str()), most) << mode << "\n" << r.out;
    }
}
