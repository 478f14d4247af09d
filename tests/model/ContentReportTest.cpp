/*
 * Checks that the content report names sample entries from its tables, first by writing it to a
 * string and then by running the built program.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "model/ContentReport.h"

TEST(ContentReport, ListsEveryTable) {
    std::ostringstream out;
    model::ContentReport::write(out);
    std::string s = out.str();
    for (const char* part :
         {"== Rosters", "star_10", "robotk_2", "== Hiring catalogue (23, contract players 20)",
          "== Skill-upgrade prices", "200000", "levels up to 40", "13.7", "row 40", "\"gold wings\"",
          "Deep Space RC", "level 40  Win with 1 goal | Win with 3 goals", "Golden goal!", "step 20",
          "Latton VI", "reward team Robotics", "Zombie-03", "World cup", "17 RB*"})
        EXPECT_NE(s.find(part), std::string::npos) << part;
}

TEST(ContentReport, TheExecutablePrintsIt) {
    // Error output is merged into the pipe, so it is read along with the report.
    FILE* p = popen((std::string(TARVOLO_BINARY) + " --list-content 2>&1").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // The pipe is read to its end first; 0 means the program exited normally with code 0.
    EXPECT_EQ(pclose(p), 0);
    EXPECT_NE(out.find("== World-cup teams"), std::string::npos);
    EXPECT_NE(out.find("amateur_1"), std::string::npos);
}
