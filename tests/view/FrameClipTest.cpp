/*
 * Checks a clip that shows one texture at a time and moves through them by time or by frame steps,
 * inside the range of a label. Labels name their first frame counting from 1, while frame indexes
 * count from 0, so most expected numbers here are one lower than the label table suggests. Each
 * test builds its textures first, then a clip over plain pointers to them, then the event
 * counters, and compares the frame reached with the events sent on the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayFixture.h"
#include "view/FrameClip.h"

using view::FrameClip;

namespace {
// Frames of different sizes (frame i is 10 + i px wide), each art starting (i, -i) from the origin.
struct Frames {
    explicit Frames(int n) {
        for (int i = 0; i < n; ++i) {
            owned.push_back(testsupport::solidTexture(10 + i, 8, 0xffffffff));
            // The plain pointer stays good while `owned` grows: the vector moves its unique_ptrs,
            // not the textures they point to.
            textures.push_back(owned.back().get());
            view::Region r;
            // The clip's pivot is the negated offset, so frame 5 at (5, -5) gives the pivot (-5,
            // 5) checked further down.
            r.offset = {double(i), double(-i)};
            regions.push_back(r);
        }
    }
    std::unique_ptr<FrameClip> clip(const std::vector<std::pair<std::string, int>>& labels) {
        return std::make_unique<FrameClip>(labels, textures, regions);
    }
    std::vector<std::unique_ptr<platform::Texture>> owned;
    std::vector<platform::Texture*> textures;
    std::vector<view::Region> regions;
};

struct Events {
    // The listeners capture `this`, so an Events object has to stay at its address for as long as
    // the clip can still send events.
    explicit Events(FrameClip& c) {
        c.addEventListener(FrameClip::EVENT_UPDATED, [this](platform::Event&) { ++updated; });
        c.addEventListener(FrameClip::EVENT_STOPPED, [this](platform::Event&) { ++stopped; });
    }
    int updated = 0, stopped = 0;
};
}  // namespace

TEST(FrameClipLabels, RangesAndIndexToLabel) {
    Frames f(20);
    // A label's range ends just before the next label: "running" starts at frame 5, index 4, and
    // ends at index 11, as "tackle" starts at index 12.
    auto c = f.clip({{"idle", 1}, {"running", 5}, {"tackle", 13}});
    EXPECT_EQ(c->indexToLabel(0), "idle");
    EXPECT_EQ(c->indexToLabel(3), "idle");
    EXPECT_EQ(c->indexToLabel(4), "running");
    EXPECT_EQ(c->indexToLabel(11), "running");
    EXPECT_EQ(c->indexToLabel(19), "tackle");
    EXPECT_EQ(c->indexToLabel(20), std::nullopt);
    EXPECT_EQ(c->totalFrames(), 19) << "the end of the range, not a count";
    c->gotoLabelAndPlay("running");
    EXPECT_EQ(c->totalFrames(), 11);
    EXPECT_EQ(c->currentFrame(), 4);
    EXPECT_EQ(c->currentLabel(), "running");
    // Frames before the first label belong to none; an unknown label does nothing.
    Frames g(6);
    // "a" starts at index 2, which leaves 0 and 1 without a label.
    auto d = g.clip({{"a", 3}});
    EXPECT_EQ(d->indexToLabel(1), std::nullopt);
    d->gotoLabelAndPlay("nope");
    EXPECT_FALSE(d->isPlaying());
    EXPECT_EQ(d->currentLabel(), std::nullopt);
    // A single-frame range is found at that frame.
    auto e = g.clip({{"a", 1}, {"one", 4}, {"b", 5}});
    EXPECT_EQ(e->indexToLabel(3), "one");
}

TEST(FrameClipPlay, LoopingInALabelAndShowingFramesInPlace) {
    Frames f(6);
    auto c = f.clip({{"a", 1}, {"b", 3}});
    Events ev(*c);
    c->gotoLabelAndPlay("a");
    EXPECT_EQ(c->totalFrames(), 1);
    EXPECT_EQ(c->frameRate(), FrameClip::DEFAULT_FRAME_RATE);
    // The rate is seconds per frame, not frames per second, so each 0.3 s tick below moves one
    // frame on.
    c->setFrameRate(0.25);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        c->advanceTime(0.3);
        seen.push_back(c->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(ev.updated, 2) << "going back to the start of the range says nothing";
    EXPECT_EQ(c->texture(), f.textures[0]);
    EXPECT_EQ(c->pivotX(), 0);
    // Index 5 lies outside the range of "a" (0 to 1); setting a frame by hand is not held to the
    // current label.
    c->setCurrentFrame(5);
    EXPECT_EQ(c->texture(), f.textures[5]);
    EXPECT_EQ(c->vertexPosition(3).x, 15) << "the quad follows the frame's size";
    EXPECT_EQ(c->pivotX(), -5);
    EXPECT_EQ(c->pivotY(), 5);
}

TEST(FrameClipPlay, RatesAccumulateStrictlyAndDropTheRemainder) {
    Frames f(6);
    auto c = f.clip({{"x", 1}, {"run", 2}, {"y", 5}});
    Events ev(*c);
    c->setFrameRate(0.25);
    c->gotoLabelAndPlay("run", false);  // frames 1 to 3
    std::vector<int> frames;
    // A frame changes only when the time gathered exceeds 0.25 s. The second tick makes exactly
    // 0.25 and changes nothing, the third makes 0.375 and moves on. The 0.125 left over is
    // dropped, or frame 3 would already show at tick 5. Both numbers are exact in binary, so no
    // rounding blurs the comparison.
    for (int tick = 1; tick <= 9; ++tick) {
        c->advanceTime(0.125);
        frames.push_back(c->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 3}));
    EXPECT_EQ(ev.updated, 2);
    EXPECT_EQ(ev.stopped, 1);
    EXPECT_FALSE(c->isPlaying());

    // 0.3 s at 0.125 s a frame: two frames, the rest is dropped.
    c->setFrameRate(0.125);
    c->play(true, 0);
    c->advanceTime(0.3);
    EXPECT_EQ(c->currentFrame(), 2);
    // Had the 0.05 s left from the last call been kept, this would make 0.15 s and pass the 0.125
    // s of a frame.
    c->advanceTime(0.1);
    EXPECT_EQ(c->currentFrame(), 2);
}

TEST(FrameClipPlay, AZeroDurationHoldsTheFrameAndSaysSoEveryTick) {
    Frames f(4);
    auto c = f.clip({});
    Events ev(*c);
    c->play(true, 1);
    c->setFrameRate(0);
    for (int i = 0; i < 5; ++i) c->advanceTime(1.0 / 60);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(ev.updated, 5);
    c->advanceTime(0);
    EXPECT_EQ(ev.updated, 5) << "no time, no tick";
}

TEST(FrameClipPlay, StoppedClipsIgnoreTimeButMoveByFrames) {
    Frames f(8);
    auto c = f.clip({{"run", 1}, {"other", 8}});
    Events ev(*c);
    c->gotoLabelAndPlay("run");
    c->gotoLabelAndStop("run");
    EXPECT_EQ(c->currentLabel(), "run") << "stopping does not change the label";
    c->advanceTime(1);
    EXPECT_EQ(c->currentFrame(), 0);
    c->advanceFrame(3);
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_EQ(ev.updated, 1);
    // Past the end of a non-looping range: stops where it was.
    c->play(false);
    // "run" ends at index 6 and 3 + 10 is past it: the step is refused as a whole, not cut down to
    // the last frame.
    c->advanceFrame(10);
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_EQ(ev.stopped, 1);

    auto d = f.clip({});
    Events dv(*d);
    d->play(false, 0);
    for (int i = 0; i < 7; ++i) d->advanceFrame(1);
    EXPECT_EQ(d->currentFrame(), 7);
    // Reaching the last frame does not stop the clip; only this eighth step, which has nowhere to
    // go, sends the stop event.
    d->advanceFrame(1);
    EXPECT_EQ(dv.stopped, 1);
    EXPECT_EQ(d->currentFrame(), 7);
    d->play(false, 42);
    EXPECT_EQ(d->currentFrame(), 7) << "an index outside the range is ignored";
}

TEST(FrameClipPlay, OneFrameAndMisuse) {
    Frames f(1);
    auto c = f.clip({});
    EXPECT_EQ(c->totalFrames(), 0);
    c->play(true, 0);
    EXPECT_EQ(c->currentFrame(), 0);
    EXPECT_EQ(c->animatable(), static_cast<platform::IAnimatable*>(c.get()));
    EXPECT_THROW(FrameClip({}, {}, {}), std::invalid_argument);
    // One texture with no region is refused too, since each frame needs both.
    EXPECT_THROW(FrameClip({}, f.textures, {}), std::invalid_argument);
}
