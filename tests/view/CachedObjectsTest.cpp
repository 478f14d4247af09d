/*
 * Checks cached sprites and clips by their geometry, rendered pixels and playback state. A sprite
 * made before TextureCache::flushAtlas() has its final size but an empty texture; the flush
 * completes it, clones included. The sprite tests therefore create, flush and then inspect, and
 * one of them clears the shared art afterwards. The clip test resolves labels to loop and stop
 * frames, then advances playback by hand with stepAll().
 */
#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "view/CachedBitmapData.h"
#include "view/CachedBitmapDatas.h"
#include "view/CachedClip.h"
#include "view/CachedSprite.h"
#include "view/TextureCache.h"
#include "view/ViewFixture.h"

using platform::Rectangle;
using view::CachedSprite;
using view::TextureCache;

namespace {
class CachedObjects : public viewtest::ViewApp {};
class CachedClips : public viewtest::ViewLogicApp {};

uint32_t rgbAt(const platform::BitmapData& b, int x, int y) {
    return b.pixel(x, y) & 0xffffff;
}
}  // namespace

TEST_F(CachedObjects, ASpriteMadeBeforeTheFlushShowsItsPictureAfterIt) {
    auto art = viewtest::box(-10, -5, 40, 20, 0xff2020);
    auto* sprite = dstage().addChild(std::make_unique<CachedSprite>(art.get(), "art"));
    auto clone = sprite->clone();
    auto* second = dstage().addChild(std::move(clone));
    // The art covers x -10 to 30 and y -5 to 15 round its origin, so here it fills x 90 to 130.
    // The probes below rely on that: x 95 is inside, x 135 is just past the right edge.
    sprite->setPosition(100, 100);
    second->setPosition(300, 100);
    // Waiting: the registered size, nothing shown.
    EXPECT_EQ(sprite->texture(), platform::Texture::empty());
    EXPECT_EQ(sprite->vertexPosition(3).x, 40);
    EXPECT_EQ(sprite->vertexPosition(3).y, 20);
    EXPECT_EQ(sprite->pivotX(), 10) << "the position is the art's registration point";
    auto before = display().renderToBitmap();
    EXPECT_NE(rgbAt(before, 105, 105), 0xff2020u);

    TextureCache::flushAtlas();
    EXPECT_EQ(sprite->texture(), TextureCache::getTexture("art"));
    EXPECT_EQ(second->texture(), sprite->texture()) << "clones complete too";
    auto after = display().renderToBitmap();
    EXPECT_EQ(rgbAt(after, 95, 100), 0xff2020u) << "art from (-10, -5) round the position";
    EXPECT_EQ(rgbAt(after, 295, 100), 0xff2020u);
    EXPECT_NE(rgbAt(after, 135, 100), 0xff2020u);

    // Made after the upload: complete at once.
    CachedSprite late(nullptr, "art");
    // Null art is enough here because the key "art" has already been drawn and uploaded.
    EXPECT_EQ(late.texture(), sprite->texture());
    EXPECT_EQ(late.pivotY(), 5);
}

TEST_F(CachedObjects, ScrollRectangleCutsTheFrame) {
    auto art = viewtest::box(0, 0, 201, 41);
    CachedSprite bar(art.get(), "bar");
    TextureCache::flushAtlas();
    // Read after the flush, since the texture is empty until then. Vertices 1 and 3 are the
    // right-hand corners, so cutting to 0.7 of the width moves both their x and their texture
    // coordinate.
    double w = bar.texture()->width(), h = bar.texture()->height();
    bar.setScrollRect(Rectangle{0, 0, w * 0.7, h});
    EXPECT_DOUBLE_EQ(bar.vertexPosition(3).x, w * 0.7);
    EXPECT_DOUBLE_EQ(bar.texCoords(3).x, 0.7);
    bar.setScrollRect(Rectangle{0, 0, w + 50, h});
    EXPECT_DOUBLE_EQ(bar.vertexPosition(1).x, w) << "a right edge past the texture shows the whole width";
    bar.setScrollRect(Rectangle{0, 0, 0, h});
    EXPECT_DOUBLE_EQ(bar.vertexPosition(1).x, 0);
    // A zero width is a real cut that hides everything; it must not be taken for having no scroll
    // rectangle.
    ASSERT_TRUE(bar.scrollRect());
    EXPECT_EQ(bar.scrollRect()->width, 0);
}

TEST_F(CachedObjects, ClearingTheArtLeavesSpritesShowingNothing) {
    auto art = viewtest::box(0, 0, 10, 10);
    auto waiting = std::make_unique<CachedSprite>(art.get(), "a");
    auto other = viewtest::box(0, 0, 10, 10);
    CachedSprite done(other.get(), "b");
    TextureCache::flushAtlas();
    auto third = viewtest::box(0, 0, 10, 10);
    CachedSprite pending(third.get(), "c");
    // By now "a" and "b" are uploaded and "c" is not, so the clear meets both states.
    view::CachedBitmapDatas::clearCachedObjects();
    TextureCache::clearAllAtlasses();
    EXPECT_EQ(done.cachedBitmapData(), nullptr);
    EXPECT_EQ(done.texture(), platform::Texture::empty());
    EXPECT_TRUE(pending.isDisposed()) << "a sprite still waiting goes with its picture";
    waiting.reset();
}

TEST_F(CachedClips, LabelsRangesLoopsAndStops) {
    // Labels are given with frames counted from 1, while the clip counts from 0: "a" covers frames
    // 0 to 2 and "b" frames 3 to 5. With the third argument true, the stop frame is the one after
    // the end label's range.
    auto art = viewtest::clip(6, {{"a", 1}, {"b", 4}});
    view::CachedClip c(art.get(), "c");
    EXPECT_EQ(c.totalFrames(), 6);
    EXPECT_EQ(c.cachedBitmapData(), view::CachedBitmapDatas::fromKey("c")->bitmapDatas[0]);
    c.gotoLabelAndLoop("a");
    EXPECT_EQ(c.currentFrame(), 0);
    EXPECT_EQ(c.beginLoopFrame, 0);
    EXPECT_EQ(c.endLoopFrame, 2);
    c.gotoLabelAndPlay("a", "b");
    EXPECT_EQ(c.stopFrame, 5);
    c.gotoLabelAndPlay("a", "a", true);
    EXPECT_EQ(c.stopFrame, 3);
    c.gotoLabelAndPlay("a", "b", true);
    EXPECT_EQ(c.stopFrame, 0) << "after the last label the next frame is frame 0";
    c.gotoLabel("nope");
    EXPECT_EQ(c.currentFrame(), 0);
    c.gotoLabel("b");
    EXPECT_EQ(c.currentFrame(), 3);
    EXPECT_EQ(c.cachedBitmapData()->width, 16);

    // Stepping, when installed: loops, then stops on the stop frame.
    c.loop(3, 4);
    c.stopFrame = -1;
    c.play();
    view::CachedSimpleClip::stepAll();
    EXPECT_EQ(c.currentFrame(), 4);
    view::CachedSimpleClip::stepAll();
    EXPECT_EQ(c.currentFrame(), 3);
    c.stopFrame = 4;
    int stops = 0;
    c.addEventListener(view::CachedSimpleClip::STOP_EVENT, [&](platform::Event&) { ++stops; });
    view::CachedSimpleClip::stepAll();
    view::CachedSimpleClip::stepAll();
    EXPECT_EQ(c.currentFrame(), 4);
    EXPECT_FALSE(c.playing());
    EXPECT_EQ(stops, 1);
    c.gotoAndStop(6);
    EXPECT_EQ(c.currentFrame(), 4) << "a frame equal to the count does nothing";
    c.play();
    // The listener refers to the local counter, so the clip is disposed while that counter still
    // exists.
    c.dispose();
    EXPECT_EQ(stops, 2) << "disposing a playing clip stops it";
}
