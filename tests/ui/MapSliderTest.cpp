/*
 * Builds a strip page by page and checks where each piece lands: horizontally by the widths passed
 * in, in depth by child index, and by page number through getBgAt, including on a strip with no
 * pages.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Quad.h"
#include "ui/WidgetFixture.h"
#include "ui/arcade/MapSlider.h"

using platform::Quad;

namespace {
class MapSliderTest : public uitest::WidgetApp {};
}  // namespace

TEST_F(MapSliderTest, PagesLayBackgroundsUnderAndMarkersOverEverythingAtTheStripsEnd) {
    auto* s = dstage().addNew<ui::MapSlider>();
    auto bg0 = std::make_unique<Quad>(500, 100);
    // Raw pointers are taken before the moves, because addPage takes ownership and leaves the
    // unique_ptrs empty.
    auto* first = bg0.get();
    auto pins0 = std::make_unique<Quad>(10, 10);
    auto* firstPins = pins0.get();
    s->addPage(std::move(bg0), std::move(pins0), 500.5);
    // A page without markers: only its background and width (the fading strip of a world).
    auto bg1 = std::make_unique<Quad>(400, 100);
    auto* second = bg1.get();
    s->addPage(std::move(bg1), nullptr, 400.25);
    // Without a background: not a page getBgAt counts.
    auto pins2 = std::make_unique<Quad>(10, 10);
    auto* lastPins = pins2.get();
    s->addPage(nullptr, std::move(pins2), 300);

    // The widths passed to addPage count, not the quads' own: 500.5 + 400.25 + 300 = 1200.75, so
    // the third page starts at 900.75 even without a background.
    EXPECT_DOUBLE_EQ(s->bgWidth(), 1200.75) << "widths are not rounded";
    EXPECT_DOUBLE_EQ(second->x(), 500.5);
    EXPECT_DOUBLE_EQ(lastPins->x(), 900.75);
    EXPECT_EQ(s->pageCount(), 2u);
    // A negative index is clamped to the first page.
    EXPECT_EQ(s->getBgAt(-1), first);
    EXPECT_EQ(s->getBgAt(1), second);
    EXPECT_EQ(s->getBgAt(2), second) << "past the last page: the last page's background";
    auto* strip = s->strip();
    EXPECT_EQ(strip->getChildIndex(second), 0) << "a later background goes beneath everything";
    EXPECT_GT(strip->getChildIndex(firstPins), strip->getChildIndex(first));
    EXPECT_EQ(strip->getChildIndex(lastPins), strip->numChildren() - 1);
    // Added only after the markers' check above, since the asset takes over the topmost index.
    auto* asset = s->addAssetToMap(std::make_unique<Quad>(5, 5));
    EXPECT_EQ(strip->getChildIndex(asset), strip->numChildren() - 1);
}

TEST_F(MapSliderTest, AnEmptyStripHasNoBackground) {
    auto* s = dstage().addNew<ui::MapSlider>();
    // With no page to clamp to, the result is null.
    EXPECT_EQ(s->getBgAt(0), nullptr);
    EXPECT_EQ(s->pageCount(), 0u);
}
