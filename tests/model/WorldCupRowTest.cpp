/*
 * Builds bracket rows from a team index and two goal counts, writes them to their saved object and
 * reads them back. One test follows good rows through that round trip; the other feeds damaged
 * saved forms to fromObject and checks that each field falls back on its own, with a PayloadReport
 * noting what was refused.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "model/WorldCupRow.h"

using model::WorldCupRow;
using nlohmann::json;

namespace {
class BracketRows : public testsupport::ContentTest {};
}  // namespace

TEST_F(BracketRows, SavedFormRoundTrips) {
    WorldCupRow row = WorldCupRow::create(5, 3, 1);
    EXPECT_EQ(row.teamIndex(), 5);
    EXPECT_EQ(row.score(), "3-1");
    json saved = json(row.toObject());
    EXPECT_EQ(saved, json::parse(R"({"teamIndex": 5, "score": "3-1"})"));
    EXPECT_EQ(saved.size(), 2u);
    EXPECT_EQ(WorldCupRow::fromObject(saved), row);
    // Through text, as the profile stores it.
    EXPECT_EQ(WorldCupRow::fromObject(json::parse(saved.dump())), row);

    EXPECT_EQ(WorldCupRow::create(16, 0, 0).score(), "0-0");
    EXPECT_EQ(WorldCupRow::create(3, 1, 2).score(), "1-2") << "home goals first, also when away won";
    EXPECT_EQ(WorldCupRow::create(9, 10, 0).score(), "10-0") << "no leading zeros, no padding";
    // 17 is the highest index fromObject takes; 18 is refused in the table of cases below.
    EXPECT_EQ(WorldCupRow::fromObject(json(WorldCupRow::create(17, 4, 2).toObject())).teamIndex(), 17);
}

TEST_F(BracketRows, WhatCannotBeReadKeepsTheDefaults) {
    WorldCupRow fresh;
    EXPECT_EQ(fresh.teamIndex(), WorldCupRow::NO_TEAM);
    EXPECT_EQ(fresh.score(), "");
    EXPECT_EQ(json(fresh.toObject()), json::parse(R"({"teamIndex": -1, "score": ""})"));

    // A bad field does not spoil its neighbour: index 18 becomes -1 while the score "1-0" beside
    // it is kept. `reported` is false for fields that are merely absent and for the text "2",
    // which converts to a number.
    struct Case {
        const char* what;
        json saved;
        int32_t teamIndex;
        const char* score;
        bool reported;
    } cases[] = {
        {"no object", json(), -1, "", true},
        {"a list", json::array({5, "3-1"}), -1, "", true},
        {"empty", json::object(), -1, "", false},
        {"index only", json{{"teamIndex", 2}}, 2, "", false},
        {"index as text", json{{"teamIndex", "2"}, {"score", "1-0"}}, 2, "1-0", false},
        {"index past the table", json{{"teamIndex", 18}, {"score", "1-0"}}, -1, "1-0", true},
        {"index below no team", json{{"teamIndex", -2}}, -1, "", true},
        {"index as words", json{{"teamIndex", "two"}}, -1, "", true},
        {"score as number", json{{"teamIndex", 4}, {"score", 31}}, 4, "", true},
    };
    for (const auto& c : cases) {
        model::PayloadReport report;
        WorldCupRow row = WorldCupRow::fromObject(c.saved, &report);
        EXPECT_EQ(row.teamIndex(), c.teamIndex) << c.what;
        EXPECT_EQ(row.score(), c.score) << c.what;
        EXPECT_EQ(!report.clean(), c.reported) << c.what;
        // The report is optional; without it the same bad input must still not throw.
        EXPECT_NO_THROW(WorldCupRow::fromObject(c.saved)) << c.what;
    }
}
