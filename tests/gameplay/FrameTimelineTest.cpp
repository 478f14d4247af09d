#include <gtest/gtest.h>

#include "gameplay/FrameTimeline.h"

using gameplay::ClipLayout;
using gameplay::FrameTimeline;

TEST(FrameTimeline, PlaysLabelRangesAsTheClipsDo) {
    ClipLayout layout(10, {{"a", 0}, {"b", 4}, {"c", 7}});
    FrameTimeline t(layout);
    EXPECT_EQ(t.currentLabel(), "");
    EXPECT_EQ(t.indexToLabel(5), "b");
    EXPECT_EQ(t.indexToLabel(9), "c");
    EXPECT_EQ(t.totalFrames(), 9);

    // A frame goes by only once the time passed exceeds the frame's length.
    t.setFrameRate(0.1);
    t.gotoLabelAndPlay("b");
    EXPECT_EQ(t.currentFrame(), 4);
    t.advanceTime(0.1);
    EXPECT_EQ(t.currentFrame(), 4);
    t.advanceTime(0.15);  // 0.25 s: two frames
    EXPECT_EQ(t.currentFrame(), 6);
    t.advanceTime(0.11);  // past the range's end: a looping clip starts it again
    EXPECT_EQ(t.currentFrame(), 4);

    int stopped = 0;
    t.onStopped = [&] { ++stopped; };
    t.gotoLabelAndPlay("c", false);
    t.advanceFrame(2);
    EXPECT_EQ(t.currentFrame(), 9);
    t.advanceFrame(1);  // beyond the end: it stays and stops
    EXPECT_EQ(t.currentFrame(), 9);
    EXPECT_FALSE(t.playing());
    EXPECT_EQ(stopped, 1);
    t.advanceTime(1);
    EXPECT_EQ(t.currentFrame(), 9);

    // Playing the label again restarts it; an unknown label changes nothing.
    t.gotoLabelAndPlay("c", false);
    EXPECT_EQ(t.currentFrame(), 7);
    t.gotoLabelAndPlay("zzz");
    EXPECT_EQ(t.currentLabel(), "c");
    t.gotoLabelAndStop("a");
    EXPECT_FALSE(t.playing());
    EXPECT_EQ(t.currentFrame(), 0);
    EXPECT_EQ(t.currentLabel(), "a");

    // A rate of 0 holds the frame; a jump outside the range plays the jumped-to label's range.
    t.play(true);
    t.setFrameRate(0);
    t.advanceTime(5);
    EXPECT_EQ(t.currentFrame(), 0);
    t.setFrameRate(0.1);
    t.setCurrentFrame(5);
    t.advanceTime(0.21);
    EXPECT_EQ(t.currentFrame(), 4);  // 5 → 7 leaves "b" (4–6): the loop starts it over
    t.setCurrentFrame(99);
    EXPECT_EQ(t.currentFrame(), 9);
}
