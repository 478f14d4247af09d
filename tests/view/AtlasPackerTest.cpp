#include <gtest/gtest.h>

#include <vector>

#include "view/AtlasPacker.h"

using platform::Rectangle;
using view::AtlasPacker;

namespace {
struct Step {
    double w, h;
    Rectangle at;                 // where the region must land
    double height;                // the page's lowest row afterwards
    std::vector<Rectangle> free;  // the free rectangles afterwards
};

void run(const std::vector<Step>& steps) {
    AtlasPacker p;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        Rectangle r{0, 0, s.w, s.h};
        ASSERT_EQ(p.place(r), AtlasPacker::Result::Placed) << "step " << i;
        p.setCurrent(r);
        EXPECT_EQ(r, s.at) << "step " << i << " at " << r.x << "," << r.y;
        EXPECT_EQ(p.currentHeight(), s.height) << "step " << i;
        EXPECT_EQ(p.freeRectangles(), s.free) << "step " << i;
    }
}
}  // namespace

TEST(AtlasPacker, PlacementRules) {
    // Along the row; space under a region more than 5 px shorter than the one before is kept;
    // a region too wide for the row and every free rectangle starts a shelf and empties the list.
    run({{100, 50, {0, 0, 100, 50}, 50, {}},
         {100, 30, {100, 0, 100, 30}, 50, {{100, 30, 1948, 20}}},
         {2000, 10, {0, 50, 2000, 10}, 60, {}}});
    // A region that does not fit the row goes into free space strictly larger than itself; the
    // row's rest (too narrow) is kept with its top moved under the new region.
    run({{100, 50, {0, 0, 100, 50}, 50, {}},
         {100, 30, {100, 0, 100, 30}, 50, {{100, 30, 1948, 20}}},
         {1900, 10, {100, 30, 1900, 10}, 50, {{200, 40, 1848, 10}}}});
    // Exactly as tall as the free space: not taken; a new shelf starts instead.
    run({{100, 50, {0, 0, 100, 50}, 50, {}},
         {100, 30, {100, 0, 100, 30}, 50, {{100, 30, 1948, 20}}},
         {1900, 20, {0, 50, 1900, 20}, 70, {}}});
    // Deepening a row would waste more room on the left than it saves on the right: new row.
    run({{1500, 40, {0, 0, 1500, 40}, 40, {}}, {100, 400, {0, 40, 100, 400}, 440, {}}});
    // A slightly taller region just deepens the row.
    run({{100, 40, {0, 0, 100, 40}, 40, {}}, {100, 44, {100, 0, 100, 44}, 44, {}}});
}

TEST(AtlasPacker, AFullPageAndOversizedRegions) {
    AtlasPacker p;
    Rectangle a{0, 0, 2048, 2000};
    ASSERT_EQ(p.place(a), AtlasPacker::Result::Placed);
    p.setCurrent(a);
    Rectangle b{0, 0, 100, 100};
    EXPECT_EQ(p.place(b), AtlasPacker::Result::Full);

    double w = 4096, h = 100;
    AtlasPacker::fitToPage(w, h);
    EXPECT_EQ(w, 2048);
    EXPECT_EQ(h, 50);
    w = 10.7, h = 4096;
    AtlasPacker::fitToPage(w, h);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 2048);
}

TEST(AtlasPacker, ReportedHeightIsThePowerOfTwoAtOrAboveTheLowestRow) {
    for (auto [rows, want] : std::vector<std::pair<double, int>>{
             {0, 1}, {1, 1}, {3, 4}, {600, 1024}, {1024, 1024}, {1025, 2048}, {2048, 2048}}) {
        AtlasPacker p;
        if (rows > 0) {
            Rectangle r{0, 0, 10, rows};
            p.place(r);
            p.setCurrent(r);
        }
        EXPECT_EQ(p.reportedHeight(), want) << rows;
    }
}
