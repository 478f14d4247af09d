/*
 * Checks the runtime atlas: drawings registered by name are packed into the current page, and a
 * flush turns that page into a texture, fills in the waiting pictures and sends COMPLETE. Large
 * drawings are painted in slices, and reading busy() is what paints the next one, so a test that
 * reads it also changes the state. The cache is static and shared by the whole process, which is
 * why the tests depend on the fixture clearing it before and after. Expected sizes are whole
 * numbers cut down from regions that the flush insets slightly.
 */
#include <gtest/gtest.h>

#include "platform/vector/VContainer.h"
#include "view/BitmapDataBlock.h"
#include "view/CachedBitmapData.h"
#include "view/TextureCache.h"
#include "view/ViewFixture.h"

using platform::Rectangle;
using view::TextureCache;

namespace {
class Atlas : public viewtest::ViewLogicApp {};

// Counts the events of one type that are sent while fn runs. The listener refers to the local n,
// so it must be removed before the return; events sent later are not counted.
int countEvents(const char* type, const std::function<void()>& fn) {
    int n = 0;
    auto id = TextureCache::dispatcher().addEventListener(type, [&](platform::Event&) { ++n; });
    fn();
    TextureCache::dispatcher().removeEventListener(id);
    return n;
}
}  // namespace

TEST_F(Atlas, DrawingsGetRegionsPicturesAndInsetSubTextures) {
    auto a = viewtest::box(0, 0, 100, 40);
    // The position of the object is no part of its art: the box starts at its own origin, so the
    // offsets stay 0 in spite of x = 30 and y = 7.
    a->setX(30);
    a->setY(7);
    TextureCache::registerDisplayObject(a.get(), "a");
    auto* frame = TextureCache::getCachedBitmapData("a");
    ASSERT_NE(frame, nullptr);
    // The offset is where the art begins relative to the object's position.
    EXPECT_EQ(frame->offsetX, 0);
    EXPECT_EQ(frame->offsetY, 0);
    EXPECT_EQ(frame->width, 100);
    EXPECT_EQ(frame->height, 40);
    EXPECT_EQ(frame->texture(), nullptr);
    auto two = viewtest::box(-1, -1, 2, 2);
    TextureCache::registerDisplayObject(two.get(), "two");
    ASSERT_EQ(TextureCache::regions().size(), 2u);
    // The second box goes to the right of the first one, at x = 100, on the same page.
    EXPECT_EQ(TextureCache::regions()[1].rectangle, (Rectangle{100, 0, 2, 2}));
    EXPECT_EQ(TextureCache::getCachedBitmapData("two")->offsetX, -1);

    EXPECT_EQ(countEvents(TextureCache::COMPLETE, [] { TextureCache::flushAtlas(); }), 1);
    ASSERT_NE(frame->texture(), nullptr);
    // The inset takes 0.1 px from each side: 100 - 0.2 = 99.8 and 40 - 0.2 = 39.8, which are cut
    // to 99 and 39.
    EXPECT_EQ(frame->width, 99) << "a 100 px region is 99.8 px after the inset";
    EXPECT_EQ(frame->height, 39);
    auto* view = TextureCache::getTexture("a");
    ASSERT_EQ(view, frame->texture());
    EXPECT_EQ(view->regionInRoot(), (Rectangle{0.1, 0.1, 99.8, 39.8}));
    EXPECT_EQ(TextureCache::getTexture("two")->regionInRoot(), (Rectangle{100, 0, 2, 2}))
        << "2 px stays 2 px";
    EXPECT_EQ(view->root()->nativeHeight(), 64) << "a partly filled page is a shorter texture";

    // A second flush uploads nothing; the next drawing starts a fresh page at its top left.
    EXPECT_EQ(countEvents(TextureCache::COMPLETE, [] { TextureCache::flushAtlas(); }), 0);
    auto b = viewtest::box(0, 0, 10, 10);
    TextureCache::registerDisplayObject(b.get(), "b");
    EXPECT_EQ(TextureCache::regions()[0].rectangle, (Rectangle{0, 0, 10, 10}));
    EXPECT_TRUE(TextureCache::freeRectangles().empty());
    // The page holding "b" has not been flushed yet, so the first page is the one upload so far.
    EXPECT_EQ(TextureCache::uploadedCount(), 1u);
}

TEST_F(Atlas, NamesDrawOnceAndEmptyArtMakesNoPicture) {
    auto first = viewtest::box(0, 0, 20, 20, 0xff0000);
    auto second = viewtest::box(0, 0, 50, 50, 0x00ff00);
    // The name is the key: the second registration finds "same" taken and leaves the 20 px picture
    // and its single region as they are, although its own art is 50 px.
    TextureCache::registerDisplayObject(first.get(), "same");
    TextureCache::registerDisplayObject(second.get(), "same");
    EXPECT_EQ(TextureCache::getCachedBitmapData("same")->width, 20);
    EXPECT_EQ(TextureCache::regions().size(), 1u);
    platform::VContainer empty;
    TextureCache::registerDisplayObject(&empty, "empty");
    EXPECT_EQ(TextureCache::getCachedBitmapData("empty"), nullptr);
}

TEST_F(Atlas, AFullPageIsUploadedDuringTheRegistrationThatOverflowsIt) {
    auto tall = viewtest::box(0, 0, 2048, 1500);
    TextureCache::registerDisplayObject(tall.get(), "tall");
    // Completes the slices of the tall drawing first, so the next registration starts with no
    // painting pending.
    TextureCache::finishDrawing();
    auto more = viewtest::box(0, 0, 600, 600);
    // The tall box fills the width of 2048, so the new one would have to go below it, and 1500 +
    // 600 = 2100 rows are more than a page has. The old page is uploaded within this call and the
    // new box starts the next page at (0, 0).
    int completes =
        countEvents(TextureCache::COMPLETE, [&] { TextureCache::registerDisplayObject(more.get(), "more"); });
    EXPECT_EQ(completes, 1);
    EXPECT_NE(TextureCache::getCachedBitmapData("tall")->texture(), nullptr);
    ASSERT_EQ(TextureCache::regions().size(), 1u);
    EXPECT_EQ(TextureCache::regions()[0].rectangle, (Rectangle{0, 0, 600, 600}));
}

TEST_F(Atlas, GlyphRegionsRaiseTheUploadedHeightWithoutANameInTheAtlas) {
    // The size is cut to whole pixels, 30.9 to 30 and 700.2 to 700. The place is taken on the page
    // and raises currentHeight(), but it appears neither in regions() nor, after the flush, under
    // its name.
    auto r = TextureCache::addRegion(30.9, 700.2, "glyph", std::nullopt, true, false);
    EXPECT_EQ(r.rectangle, (Rectangle{0, 0, 30, 700}));
    EXPECT_TRUE(TextureCache::regions().empty());
    EXPECT_EQ(TextureCache::currentHeight(), 700);
    platform::Texture* released = nullptr;
    // The helper's count is not used here. The inner listener copies releasedTexture() while the
    // event is being sent, because it is null again once the flush has returned.
    countEvents(TextureCache::COMPLETE, [&] {
        auto id = TextureCache::dispatcher().addEventListener(
            TextureCache::COMPLETE, [&](platform::Event&) { released = TextureCache::releasedTexture(); });
        TextureCache::flushAtlas();
        TextureCache::dispatcher().removeEventListener(id);
    });
    ASSERT_NE(released, nullptr);
    // 700 rows need a texture of 1024, the next power of two.
    EXPECT_EQ(released->nativeHeight(), 1024);
    EXPECT_EQ(TextureCache::getTexture("glyph"), nullptr);
    EXPECT_EQ(TextureCache::releasedTexture(), nullptr) << "only during the event";
}

TEST_F(Atlas, ArtLargerThanAPageIsShrunkWholeNotCropped) {
    auto big = viewtest::box(0, 0, 4096, 100, 0xff0000);
    big->setX(10);
    TextureCache::registerDisplayObject(big.get(), "big");
    TextureCache::flushAtlas();
    auto* frame = TextureCache::getCachedBitmapData("big");
    ASSERT_NE(frame->texture(), nullptr);
    // The width of 4096 is halved to fit 2048, and the height is halved with it from 100 to 50.
    // After the inset, 2047.8 and 49.8 are cut to 2047 and 49.
    EXPECT_EQ(frame->width, 2047);
    EXPECT_EQ(frame->height, 49);
    // The right end of the art is in the page: red at the last column of the region.
    const auto& pixels = frame->texture()->root()->pixels();
    EXPECT_EQ(pixels.pixel(2047, 25) & 0xffffff, 0xff0000u);
    EXPECT_EQ(pixels.pixel(1024, 49) >> 24, 255u);
}

TEST_F(Atlas, ClearingFreesPagesPicturesAndWaitingGlyphPlaces) {
    auto a = viewtest::box(0, 0, 10, 10);
    TextureCache::registerDisplayObject(a.get(), "a");
    TextureCache::flushAtlas();
    // At this point "a" is on an uploaded page and "b" is still waiting on the current one, so the
    // clearing has to drop both kinds.
    TextureCache::registerDisplayObject(a.get(), "b");
    EXPECT_EQ(countEvents(TextureCache::CLEAR, [] { TextureCache::clearAllAtlasses(); }), 1);
    EXPECT_EQ(TextureCache::uploadedCount(), 0u);
    EXPECT_EQ(TextureCache::getCachedBitmapData("a"), nullptr);
    EXPECT_EQ(TextureCache::currentBitmapData(), nullptr);
    EXPECT_EQ(TextureCache::getTexture("a"), nullptr);
}

TEST_F(Atlas, SlicedDrawingGivesThePixelsOfAWholeDrawing) {
    auto art = platform::SymbolLibrary::fromSvg(
        "<svg xmlns='http://www.w3.org/2000/svg'><defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'>"
        "<stop offset='0' stop-color='#ffe14d'/><stop offset='1' "
        "stop-color='#f08c00'/></linearGradient></defs>"
        "<circle cx='60' cy='50' r='45' fill='url(#g)' stroke='#202040' stroke-width='3' data-glow='#1a3cff "
        "8 2'/>"
        "<rect x='20' y='70' width='70' height='20' rx='6' fill='#e8343c' transform='rotate(-12)'/></svg>");
    view::BitmapDataBlock whole, sliced;
    auto fp = view::BitmapDataBlock::footprint(art->getPaintBounds());
    // The region starts away from the page's corner, so a slice painted at the wrong offset would
    // show up in the comparison.
    Rectangle region{37, 11, double(fp.width), double(fp.height)};
    whole.drawObject(*art, fp, region, true);
    EXPECT_FALSE(whole.busy());
    sliced.drawObject(*art, fp, region, false);
    int reads = 0;
    while (sliced.busy()) ++reads;
    int rows = static_cast<int>(std::ceil(view::BitmapDataBlock::SLICE_AREA / region.width));
    EXPECT_EQ(reads, static_cast<int>(std::ceil(region.height / rows)) - 1);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(whole.bitmap().pixel(x, y), sliced.bitmap().pixel(x, y)) << x << "," << y;
    // Two blank bitmaps would be equal too; this makes sure that something was drawn. The circle
    // alone is 90 px wide without its stroke.
    EXPECT_GT(whole.bitmap().opaqueBounds().width, 90);
}

TEST_F(Atlas, SlicesFollowTheClipAreaAndTheSkinnerDrawsWhole) {
    auto a = viewtest::box(0, 0, 100, 100);
    TextureCache::registerDisplayObject(a.get(), "a");
    // 10,000 px: two slices of 50 rows; the read that draws the last answers true.
    EXPECT_TRUE(TextureCache::busy());
    EXPECT_FALSE(TextureCache::busy());
    auto b = viewtest::box(0, 0, 70, 70);
    TextureCache::registerDisplayObject(b.get(), "b");
    EXPECT_FALSE(TextureCache::busy()) << "4,900 px are drawn whole";
    // With the flag set, even 1,000,000 px are drawn within the registration. It is shared by the
    // whole process, so it is put back right after the call.
    kw::DisplaySkinner::bypass = true;
    auto c = viewtest::box(0, 0, 1000, 1000);
    TextureCache::registerDisplayObject(c.get(), "c");
    kw::DisplaySkinner::bypass = false;
    EXPECT_FALSE(TextureCache::busy());
    // A drawing still in slices is finished before the upload.
    auto d = viewtest::box(0, 0, 300, 300, 0x00ff00);
    TextureCache::registerDisplayObject(d.get(), "d");
    TextureCache::flushAtlas();
    auto* frame = TextureCache::getCachedBitmapData("d");
    const auto& pixels = frame->texture()->root()->pixels();
    // The point lies 2 px above the region's bottom edge, in rows that belong to the last slices:
    // green there means the flush painted the rest before uploading.
    auto r = frame->texture()->regionInRoot();
    EXPECT_EQ(pixels.pixel(static_cast<int>(r.x + 150), static_cast<int>(r.bottom() - 2)) & 0xffffff,
              0x00ff00u);
}
