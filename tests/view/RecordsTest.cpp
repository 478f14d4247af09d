/*
 * Checks how clips and still art become records that list one cached bitmap per frame together
 * with the labels. One path goes through the asset queue, where tasks draw the frames one by one
 * and a last task builds the record; the other registers a drawing directly and has the record at
 * once. Records and bitmaps are found by name in caches shared by all callers, so the tests look
 * closely at how names are made and reused.
 */
#include <gtest/gtest.h>

#include "kw/scheduler/Scheduler.h"
#include "view/CachedBitmapData.h"
#include "view/CachedBitmapDatas.h"
#include "view/RegisterTask.h"
#include "view/StripMovieTask.h"
#include "view/TextureCache.h"
#include "view/ViewFixture.h"

using view::CachedBitmapDatas;
using view::TextureCache;

namespace {
class Records : public viewtest::ViewLogicApp {};
}  // namespace

TEST_F(Records, AClipIsQueuedOneFramePerTaskAndClosedByTheLast) {
    auto& assets = view::AssetsManager::instance();
    assets.registerDisplayObject(viewtest::clip(3, {{"idle", 1}, {"run", 2}}), "ball");
    // Three tasks for the three frames and one that closes the clip.
    EXPECT_EQ(assets.queue().count(), 4u);
    assets.registerDisplayObject(viewtest::clip(2), "ball");
    EXPECT_EQ(assets.queue().count(), 4u) << "the first registration wins";
    while (assets.progress() < 1) {
    }
    auto* record = CachedBitmapDatas::fromKey("ball");
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->bitmapDatas.size(), 3u);
    EXPECT_EQ(record->bitmapDatas[0], TextureCache::getCachedBitmapData("ball"));
    EXPECT_EQ(record->bitmapDatas[1], TextureCache::getCachedBitmapData("ball#2"));
    EXPECT_EQ(record->bitmapDatas[2], TextureCache::getCachedBitmapData("ball#3"));
    // The test clips draw frame n at 4n px wide, so 12 identifies the third frame; the widths 48
    // and 8 in the next test work the same way.
    EXPECT_EQ(record->bitmapDatas[2]->width, 12);
    ASSERT_EQ(record->currentLabels.size(), 2u);
    // This map gives the frame number counting from 1, the next one the label's place in the list
    // counting from 0.
    EXPECT_EQ(record->labelToIndex.at("run"), 2);
    EXPECT_EQ(record->labelToLabelIndex.at("run"), 1);
}

TEST_F(Records, FrameDrawingsOfTwoClipsNeverShareAName) {
    // "ball" frame 12 and "ball1" frame 2 both were "ball12" once.
    auto ball = viewtest::clip(12);
    auto ball1 = viewtest::clip(2);
    CachedBitmapDatas::registerDisplayObject(ball.get(), "ball");
    CachedBitmapDatas::registerDisplayObject(ball1.get(), "ball1");
    auto* a = CachedBitmapDatas::fromKey("ball");
    auto* b = CachedBitmapDatas::fromKey("ball1");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->bitmapDatas[11]->width, 48);
    EXPECT_EQ(b->bitmapDatas[1]->width, 8);
    EXPECT_NE(a->bitmapDatas[11], b->bitmapDatas[1]);
    EXPECT_EQ(CachedBitmapDatas::frameName("ball", 1), "ball");
}

TEST_F(Records, StillArtEmptyFramesAndMisuse) {
    auto still = viewtest::box(0, 0, 5, 5);
    auto* record = CachedBitmapDatas::fromDisplayObject(still.get(), "still");
    ASSERT_EQ(record->bitmapDatas.size(), 1u);
    EXPECT_TRUE(record->currentLabels.empty());
    // A name already recorded is answered without looking at the drawing, so null is accepted
    // here; under an unknown name it throws.
    EXPECT_EQ(CachedBitmapDatas::fromDisplayObject(nullptr, "still"), record);
    EXPECT_THROW(CachedBitmapDatas::fromDisplayObject(nullptr, "nothing"), std::invalid_argument);

    // A frame without pixels leaves its entry empty.
    auto c = std::make_unique<platform::VClip>();
    c->placeOnFrame(c->addFrame(), viewtest::box(0, 0, 3, 3), {});
    // Nothing is placed on this second frame. Its entry stays in the list as null, so that later
    // frames would keep their index.
    c->addFrame();
    CachedBitmapDatas::registerDisplayObject(c.get(), "holes");
    auto* holes = CachedBitmapDatas::fromKey("holes");
    ASSERT_EQ(holes->bitmapDatas.size(), 2u);
    EXPECT_NE(holes->bitmapDatas[0], nullptr);
    EXPECT_EQ(holes->bitmapDatas[1], nullptr);

    CachedBitmapDatas::clearCachedObjects();
    EXPECT_EQ(CachedBitmapDatas::fromKey("still"), nullptr);
    // Clearing caches that are already empty must work as well.
    CachedBitmapDatas::clearCachedObjects();
}

TEST_F(Records, TasksStopClipsAndReportTheirHeight) {
    auto c = viewtest::clip(3);
    c->play();
    view::RegisterTask task(c.get(), 0, "", false, "c");
    // Making the task is enough to stop the clip; it has not been performed.
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(task.key(), "c");
    auto tall = viewtest::clip(1);
    tall->placeOnFrame(1, viewtest::box(0, 0, 3, 33), {});
    view::RegisterTask byClass(tall.get(), 0, "Asset");
    EXPECT_EQ(byClass.key(), "") << "a plain clip has no symbol name";
    // The priority is the negated height, so the 33 px box gives -33.
    EXPECT_EQ(byClass.priority(), -33);
    auto named = platform::SymbolLibrary::create("coin");
    view::RegisterTask fromSymbol(named.get(), 0, "Asset");
    // The suffix is added to the symbol's name; without a name, as above, the key stays empty
    // instead of becoming just "Asset".
    EXPECT_EQ(fromSymbol.key(), "coinAsset");
    view::StripMovieTask close(c.get(), "c", view::StripMovieTask::CLOSE_MOVIE);
    close.perform();
    EXPECT_NE(CachedBitmapDatas::fromKey("c"), nullptr)
        << "closing a clip with no frames drawn still makes a record";
}
