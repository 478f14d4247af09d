/*
 * Checks the placing arithmetic of the built-in graphics and the state of its buttons. Plain boxes
 * wrapped in PlaceableRef go through arrange and group, which write the new position back into the
 * box, so the tests compare coordinates without drawing. The expected values fix the rounding, the
 * offsets and what happens with null or unknown input. Later tests repeat the grouping with real
 * drawn nodes and follow a toggle through its change events.
 */
#include <gtest/gtest.h>

#include <string>

#include "kw/ui/builtin/BuiltInButton.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "kw/ui/builtin/BuiltInOnOffButton.h"
#include "platform/vector/VContainer.h"
#include "support/HeadlessApp.h"

using kw::BuiltInGraphics;

namespace {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

TEST(BuiltInGraphics, ArrangeTable) {
    struct Case {
        std::string align;
        double x, y;
    };
    // A 100 x 50 object in 960 x 640 with offsets 10 and 20.
    const std::vector<Case> cases = {
        {"top_left", 10, 20},     {"top_center", 440, 20},     {"top_right", 870, 20},
        {"center_left", 10, 315}, {"center", 440, 315},        {"center_right", 870, 315},
        {"bottom_left", 10, 610}, {"bottom_center", 440, 610}, {"bottom_right", 870, 610},
        {"middle", 1, 2},  // unknown: stays
    };
    // Each box starts at (1, 2), so the row with the unknown name can show that nothing was moved.
    for (const auto& c : cases) {
        Box b{1, 2, 100, 50};
        kw::PlaceableRef<Box> ref(b);
        // The two NAN arguments leave the size to the object. Centred, x is (960 - 100) / 2 + 10 =
        // 440 and y is (640 - 50) / 2 + 20 = 315. At the far edges they are 960 - 100 + 10 = 870
        // and 640 - 50 + 20 = 610.
        BuiltInGraphics::arrange(&ref, 960, 640, c.align, NAN, NAN, 10, 20);
        EXPECT_EQ(b.x, c.x) << c.align;
        EXPECT_EQ(b.y, c.y) << c.align;
    }
    Box odd{0, 0, 101, 51};
    kw::PlaceableRef<Box> oddRef(odd);
    BuiltInGraphics::arrange(&oddRef, 960, 640);
    // The exact results are 429.5 and 294.5, and the half pixel is dropped.
    EXPECT_EQ(odd.x, 429);
    EXPECT_EQ(odd.y, 294);
    Box wide{0, 0, 961, 10};
    kw::PlaceableRef<Box> wideRef(wide);
    BuiltInGraphics::arrange(&wideRef, 960, 640);
    EXPECT_EQ(wide.x, 0) << "-1 truncates towards zero";
    Box wider{0, 0, 965, 10};
    kw::PlaceableRef<Box> widerRef(wider);
    BuiltInGraphics::arrange(&widerRef, 960, 640);
    // Half of 960 - 965 is -2.5, which becomes -2. Rounding down would give -3.
    EXPECT_EQ(wider.x, -2);
    Box sized{0, 0, 10, 10};
    kw::PlaceableRef<Box> sizedRef(sized);
    // Width 100 gives (960 - 100) / 2 = 430, while the box's own width of 10 would have given 475.
    BuiltInGraphics::arrange(&sizedRef, 960, 640, "center", 100, 50);
    EXPECT_EQ(sized.x, 430) << "given sizes win over the object's";
    try {
        BuiltInGraphics::arrange(nullptr, 1, 1);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "can't arrange object, missing properties (x, y, width or height)");
    }
}

// arrangeToStage takes no dimensions, so it needs the running headless application for its stage
// size.
class StageLayout : public testsupport::LogicApp {};

TEST_F(StageLayout, ArrangeToStageAndGraphic) {
    Box b{0, 0, 100, 50};
    kw::PlaceableRef<Box> ref(b);
    BuiltInGraphics::arrangeToStage(&ref, "top_left", 10, 10);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(b.y, 10);
    BuiltInGraphics::arrangeToStage(&ref, "top_right", -20);
    // On a stage 960 wide, 960 - 100 - 20 = 840: a negative offset moves the object inwards from
    // the right edge.
    EXPECT_EQ(b.x, 840);
    Box area{500, 500, 200, 100};
    kw::PlaceableRef<Box> areaRef(area);
    BuiltInGraphics::arrangeGraphic(&ref, areaRef);
    // The result is relative to the area: (200 - 100) / 2 = 50 and (100 - 50) / 2 = 25. The area's
    // own position of 500, 500 plays no part.
    EXPECT_EQ(b.x, 50);
    EXPECT_EQ(b.y, 25);
}

TEST(BuiltInGraphics, GroupTable) {
    struct Case {
        std::string order;
        int perLine;
        bool cells;
        std::vector<std::pair<double, double>> positions;
    };
    // With equal cells, every cell is as large as the biggest box, 30, and the next starts 40
    // further on. Boxes sit at the far edge of their cell, so the second lands at 40 + 30 - 20 =
    // 50. Without cells they are packed by their own sizes: 0, then 10 + 10 = 20, then 20 + 20 +
    // 10 = 50. A count of -1 never starts a new line, while 2 sends the third box to the next one.
    const std::vector<Case> cases = {
        {"horizontal", -1, true, {{20, 20}, {50, 10}, {80, 0}}},
        {"horizontal", -1, false, {{0, 0}, {20, 0}, {50, 0}}},
        {"vertical", -1, true, {{20, 20}, {10, 50}, {0, 80}}},
        {"vertical", -1, false, {{0, 0}, {0, 20}, {0, 50}}},
        {"horizontal", 2, true, {{20, 20}, {50, 10}, {0, 40}}},
        {"vertical", 2, true, {{20, 20}, {10, 50}, {40, 0}}},
    };
    for (const auto& c : cases) {
        std::vector<Box> boxes = {{0, 0, 10, 10}, {0, 0, 20, 20}, {0, 0, 30, 30}};
        std::vector<kw::PlaceableRef<Box>> refs;
        for (auto& b : boxes) refs.emplace_back(b);
        // The pointers are taken once the wrappers are all in place, because a growing vector may
        // move its elements and leave earlier pointers dangling.
        std::vector<kw::IPlaceable*> items;
        for (auto& r : refs) items.push_back(&r);
        BuiltInGraphics::group(items, c.order, 10, c.perLine, 0, 0, c.cells);
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].x, c.positions[i].first) << c.order << c.perLine << c.cells << " #" << i;
            EXPECT_EQ(boxes[i].y, c.positions[i].second) << c.order << c.perLine << c.cells << " #" << i;
        }
    }
    // Offsets and a separate spacing between the lines of a grid.
    std::vector<Box> grid(3, Box{0, 0, 10, 10});
    std::vector<kw::PlaceableRef<Box>> refs(grid.begin(), grid.end());
    refs.clear();
    for (auto& b : grid) refs.emplace_back(b);
    std::vector<kw::IPlaceable*> items;
    for (auto& r : refs) items.push_back(&r);
    BuiltInGraphics::group(items, "horizontal", 5, 2, 100, 200, true, 1);
    // The second box is at 100 + 10 + 5 = 115. The third opens a new line at 200 + 10 + 1 = 211,
    // using the separate line spacing of 1.
    EXPECT_EQ(grid[1].x, 115);
    EXPECT_EQ(grid[2].y, 211);

    EXPECT_NO_THROW(BuiltInGraphics::group({}));
    Box keep{3, 4, 10, 10};
    kw::PlaceableRef<Box> keepRef(keep);
    // Equal cells depend on the largest size, so the objects are measured before the first is
    // placed and the null is met in time.
    EXPECT_THROW(BuiltInGraphics::group({&keepRef, nullptr}), std::invalid_argument);
    EXPECT_EQ(keep.x, 3) << "with equal cells nothing moves before the error";
}

TEST(BuiltInGraphics, CentringKeepsToWholePixels) {
    EXPECT_EQ(BuiltInGraphics::centred(960, 100), 430);
    EXPECT_EQ(BuiltInGraphics::centred(960, 101), 429);
    // (640 - 51) / 2 is 294.5, and with the offset of 10 the result is 304 after the fraction is
    // dropped.
    EXPECT_EQ(BuiltInGraphics::centred(640, 51, 10), 304);
    EXPECT_EQ(BuiltInGraphics::centred(10, 11), 0) << "towards zero";
    EXPECT_EQ(BuiltInGraphics::centred(10, 13), -1);
}

TEST(BuiltInGraphics, DrawGroupPutsEachObjectWhereTheGroupEnds) {
    struct Case {
        std::string order;
        std::vector<std::pair<double, double>> positions;
    };
    // Boxes of 10, 20 and 30 units square, the second made at (7, 9), spacing 5.
    const std::vector<Case> cases = {
        {"horizontal", {{0, 0}, {15, 9}, {40, 0}}},
        {"vertical", {{0, 0}, {0, 15}, {0, 40}}},
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<platform::VNode>> boxes;
        for (double side : {10.0, 20.0, 30.0}) {
            auto box = BuiltInGraphics::drawBg(0x336699, side, side);
            if (side == 20) {
                box->setX(7);
                box->setY(9);
            }
            boxes.push_back(std::move(box));
        }
        // The group takes ownership of the boxes, so they are inspected through its children
        // afterwards. Along the row the second box moves from 7 to 10 + 5 = 15 and the third to 15
        // + 20 + 5 = 40. The horizontal order keeps the second box's y of 9, while the vertical
        // order puts its x at 0.
        auto group = BuiltInGraphics::drawGroup(std::move(boxes), c.order, 5);
        ASSERT_EQ(group->numChildren(), 3) << c.order;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(group->getChildAt(i)->x(), c.positions[i].first) << c.order << " #" << i;
            EXPECT_EQ(group->getChildAt(i)->y(), c.positions[i].second) << c.order << " #" << i;
        }
    }
}

TEST(BuiltInGraphics, ButtonsKeepTheirDataAndTheToggleFlipsOnAMouseDown) {
    auto button = BuiltInGraphics::drawButton("go", 0xAAAAAA, 0, 0xAAFFAA, 0xAAAAFF, 100, 50, 7);
    // any_cast throws if the stored type differs, so the data has to be read as exactly the type
    // that was passed in, here int.
    EXPECT_EQ(std::any_cast<int>(button->data), 7);
    EXPECT_FALSE(BuiltInGraphics::drawButton("plain")->data.has_value());

    // States of 60 and 100 units: each centred on the wider one; the toggle starts on.
    kw::BuiltInOnOffButton toggle(BuiltInGraphics::drawBg(0x00ff00, 60, 20),
                                  BuiltInGraphics::drawBg(0xff0000, 100, 20), std::string("sound"));
    EXPECT_EQ(std::any_cast<std::string>(toggle.data), "sound");
    // The narrower state is shifted by (100 - 60) / 2 = 20, so both share one centre and the
    // button does not jump when it flips.
    EXPECT_EQ(toggle.onState()->x(), 20);
    EXPECT_EQ(toggle.offState()->x(), 0);
    EXPECT_TRUE(toggle.on());
    EXPECT_FALSE(toggle.offState()->visible());
    int changes = 0;
    toggle.addEventListener(kw::BuiltInOnOffButton::CHANGE, [&](platform::Event&) { ++changes; });
    // The press alone flips the state. No release or click event is needed.
    toggle.dispatchEventWith(platform::VNode::MOUSE_DOWN);
    EXPECT_FALSE(toggle.on());
    EXPECT_TRUE(toggle.offState()->visible());
    EXPECT_EQ(changes, 1);
    toggle.setOn(false);
    EXPECT_EQ(changes, 1) << "the same value dispatches nothing";
    toggle.setOn(true);
    EXPECT_TRUE(toggle.on());
    // The mouse press and this setOn each dispatched one change, so listeners hear of both user
    // and program changes.
    EXPECT_EQ(changes, 2);
}

}  // namespace
