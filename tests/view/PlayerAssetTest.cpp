/*
 * Checks a figure made of a body clip and a head image, where the head is placed for every body
 * frame from markers drawn in a skin. Most tests write the skin as SVG text with known marker
 * positions, parse it into a clip and let PlayerAsset turn the markers into a list of placements.
 * They then move the body by time, by label or by hand and compare the head with the placement of
 * the frame shown. The body and head art has to be loaded before a figure is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/Image.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "view/FrameClip.h"
#include "view/PlayerAsset.h"
#include "view/ViewFixture.h"

using view::PlayerAsset;

namespace {

// A skin of `frames` frames whose `_head` sits at (10, -40) at half size; on frame f its marker is
// at (f, 2f), turned 10f degrees, at scale 1 + f / 10, except frame 3: (4, 6), 90 degrees, scale 1.
// `bare`: a frame whose `_head` holds no marker.
std::string skinSvg(int frames, int bare = 0) {
    // Frame numbers count from 1 here, so the default `bare` of 0 matches no frame and every one
    // gets its marker.
    std::ostringstream s;
    s << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-45 -45 90 90">)";
    for (int f = 1; f <= frames; ++f) {
        double x = f, y = 2 * f, r = 10 * f, k = 1 + f / 10.0;
        // Frame 3 would be (3, 6), 30 degrees and 1.3 by the formula; these rounder values are the
        // ones the first test works out by hand.
        if (f == 3) x = 4, y = 6, r = 90, k = 1;
        s << "<g data-frame=\"" << f << "\"" << (f == 1 ? " data-label=\"idle\"" : "") << ">"
          << R"(<rect x="-10" y="-10" width="20" height="20" fill="#808080"/>)"
          << R"svg(<g id="_head" transform="translate(10,-40) scale(0.5)">)svg";
        if (f != bare)
            s << "<g transform=\"translate(" << x << "," << y << ") rotate(" << r << ") scale(" << k << ")\">"
              << R"(<circle r="11" fill="#f2c8a0"/></g>)";
        // Closes `_head` and the frame. The marker's own group is closed where it is written, so
        // the tags balance on a bare frame too.
        s << "</g></g>";
    }
    s << "</svg>";
    return s.str();
}

class PlayerFigure : public viewtest::ViewLogicApp {
  protected:
    // A body clip of `bodyFrames` frames ("idle" from 1, "running" from 3) and a head image.
    void load(int bodyFrames) {
        auto& a = view::AssetsManager::instance();
        a.registerDisplayObject(viewtest::clip(bodyFrames, {{"idle", 1}, {"running", 3}}), "body");
        a.registerDisplayObject(viewtest::box(-5, -5, 10, 10, 0xf2c8a0), "head");
        // Asking for the progress is all that is done here until the queue is finished; the art
        // must be drawn before a figure asks for it by name.
        while (a.progress() < 1) {
        }
        view::TextureCache::flushAtlas();
    }
    std::unique_ptr<PlayerAsset> figure(int skinFrames) {
        // The skin is destroyed when this returns, so the figure has to read its placements while
        // it is being built and may not hold on to the clip.
        auto skin = platform::SymbolLibrary::fromSvg(skinSvg(skinFrames));
        auto* clip = dynamic_cast<platform::VClip*>(skin.get());
        EXPECT_NE(clip, nullptr);
        return std::make_unique<PlayerAsset>("head", "body", *clip);
    }
    // Needs a figure that has a head. One scale is compared with both axes, as placements scale
    // evenly.
    static void expectOn(const PlayerAsset& p, const PlayerAsset::FrameObject& f, const std::string& what) {
        EXPECT_NEAR(p.head()->x(), f.x, 1e-9) << what;
        EXPECT_NEAR(p.head()->y(), f.y, 1e-9) << what;
        EXPECT_NEAR(p.head()->rotation(), f.rotation, 1e-9) << what;
        EXPECT_NEAR(p.head()->scaleX(), f.scale, 1e-9) << what;
        EXPECT_NEAR(p.head()->scaleY(), f.scale, 1e-9) << what;
    }
};

}  // namespace

TEST_F(PlayerFigure, TheMarkersOfTheSkinPlaceTheHeadInTheFiguresUnits) {
    load(12);
    auto p = figure(10);
    ASSERT_EQ(p->frames().size(), 10u);
    const auto& third = p->frames()[2];
    // The marker's (4, 6) is halved by the `_head` group and added to its (10, -40): 10 + 2 = 12
    // and -40 + 3 = -37.
    EXPECT_NEAR(third.x, 12, 1e-9);
    EXPECT_NEAR(third.y, -37, 1e-9);
    // The skin turns in degrees, the placements hold radians.
    EXPECT_NEAR(third.rotation, std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(third.scale, 1, 1e-9) << "the marker's scale × the clip's × 2";
    // The half size of `_head` and the factor 2 cancel out, which leaves the marker's own 1 + 1 /
    // 10.
    EXPECT_NEAR(p->frames()[0].scale, 1.1, 1e-9);
    EXPECT_DOUBLE_EQ(p->body()->scaleX(), 2);
    EXPECT_EQ(p->getChildIndex(p->head()), 1) << "the head over the body";
    EXPECT_FALSE(p->body()->isPlaying());
    expectOn(*p, p->frames()[0], "frame 0 at start");
    p->setCurrentFrame(2);
    expectOn(*p, third, "frame 2");
    EXPECT_EQ(p->animatable(), static_cast<platform::IAnimatable*>(p.get()));
}

TEST_F(PlayerFigure, TheHeadFollowsTheBodyFrameByFrame) {
    load(12);
    auto p = figure(12);
    platform::Juggler clock;
    clock.add(p->animatable());
    p->gotoLabelAndPlay("running");
    EXPECT_EQ(p->currentLabel(), "running");
    // A tick of 1/60 s is about 0.0167 s, more than one frame of 0.01 s but less than two.
    // "running" covers indexes 2 to 11, so 24 ticks go round its end twice and the head is also
    // checked on the jump back.
    p->setFrameRate(0.01);  // a frame every tick
    std::vector<int> seen;
    for (int tick = 0; tick < 24; ++tick) {
        clock.advanceTime(1.0 / 60);
        seen.push_back(p->currentFrame());
        expectOn(*p, p->frames()[p->currentFrame()], "tick " + std::to_string(tick));
    }
    EXPECT_NE(std::count(seen.begin(), seen.end(), 11), 0) << "it played through the range";
    // Indexes 0 and 1 belong to "idle" and must not show up while "running" loops.
    EXPECT_GE(*std::min_element(seen.begin(), seen.end()), 2);

    // The replay pauses the clock and sets frames by hand.
    clock.pause();
    // No tick follows to correct the head, so setting the frame must place it at once.
    p->setCurrentFrame(5);
    EXPECT_EQ(p->body()->currentFrame(), 5);
    expectOn(*p, p->frames()[5], "set while paused");
    p->advanceFrame(2);
    expectOn(*p, p->frames()[7], "advanced");
    p->gotoLabelAndStop("idle");
    expectOn(*p, p->frames()[0], "stopped on a label");
    // Looks in the whole label table, although the figure now stands in "idle".
    EXPECT_EQ(p->indexToLabel(4), "running");

    // A stopped figure ticked keeps its frame and its head.
    p->advanceTime(1);
    EXPECT_EQ(p->currentFrame(), 0);
    expectOn(*p, p->frames()[0], "a tick while stopped");
    clock.remove(p->animatable());
}

TEST_F(PlayerFigure, BodyFramesBeyondTheHeadClipKeepTheLastPlacement) {
    load(12);
    auto p = figure(10);
    p->setCurrentFrame(9);
    // A copy of the last of ten placements, at index 9. Body frames 10 and 11 have no entry in the
    // list, so they are compared with this copy and never used as an index.
    auto last = p->frames()[9];
    p->setCurrentFrame(10);
    expectOn(*p, last, "frame 10");
    p->setCurrentFrame(11);
    expectOn(*p, last, "frame 11");
    p->setCurrentFrame(4);
    expectOn(*p, p->frames()[4], "back on the head clip");
}

// A frame the artist left without a marker: the head stays where the frame before put it, and
// every other frame keeps its own.
TEST_F(PlayerFigure, AFrameWithoutAMarkerKeepsThePlacementBeforeIt) {
    // Frame 5 without a marker is index 4 in the list; it should repeat index 3, that is x 12, y
    // -36 and scale 1.4. The complete skin below supplies the numbers for comparison.
    auto skin = platform::SymbolLibrary::fromSvg(skinSvg(6, 5));
    auto frames = PlayerAsset::readFrames(*dynamic_cast<platform::VClip*>(skin.get()));
    auto whole = platform::SymbolLibrary::fromSvg(skinSvg(6));
    auto expected = PlayerAsset::readFrames(*dynamic_cast<platform::VClip*>(whole.get()));
    ASSERT_EQ(frames.size(), 6u);
    // Index 4 is left out here because it is expected to differ from the complete skin.
    for (size_t f : {0u, 1u, 2u, 3u, 5u}) {
        EXPECT_NEAR(frames[f].x, expected[f].x, 1e-9) << f;
        EXPECT_NEAR(frames[f].rotation, expected[f].rotation, 1e-9) << f;
    }
    EXPECT_NEAR(frames[4].x, expected[3].x, 1e-9);
    EXPECT_NEAR(frames[4].y, expected[3].y, 1e-9);
    EXPECT_NEAR(frames[4].scale, expected[3].scale, 1e-9);
}

TEST_F(PlayerFigure, WithoutAHeadNameTheBodyIsDrawnAlone) {
    load(4);
    auto skin = platform::SymbolLibrary::fromSvg(skinSvg(4));
    PlayerAsset p("", "body", *dynamic_cast<platform::VClip*>(skin.get()));
    EXPECT_EQ(p.head(), nullptr);
    EXPECT_EQ(p.numChildren(), 1);
    // Changing the frame normally moves the head too, and must work when there is none.
    p.setCurrentFrame(3);
    EXPECT_EQ(p.currentFrame(), 3);
}

TEST_F(PlayerFigure, DisposeFreesTheFigureOnce) {
    load(4);
    auto p = figure(4);
    p->dispose();
    EXPECT_EQ(p->body(), nullptr);
    EXPECT_TRUE(p->frames().empty());
    // The second call and the two after it find the body already gone. They must do nothing, and
    // the current frame then reads 0, not the 2 just asked for.
    p->dispose();
    p->advanceTime(1);
    p->setCurrentFrame(2);
    EXPECT_EQ(p->currentFrame(), 0);
}

TEST_F(PlayerFigure, ThePlayerSkinMarksTheHeadOnEachOfItsFrames) {
    platform::SymbolLibrary::setArtDirectory(std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" / "art");
    auto skin = platform::SymbolLibrary::createAs<platform::VClip>("PlayerSkin");
    ASSERT_NE(skin, nullptr);
    // Starts the clip from the middle, to show that reading covers all frames from the first one
    // wherever the clip stood, and leaves it stopped.
    skin->gotoAndPlay(7);
    auto frames = PlayerAsset::readFrames(*skin);
    // The art directory is shared by the whole process, so it is reset before the checks on the
    // frames, where a failed assertion would end the test early.
    platform::SymbolLibrary::setArtDirectory({});
    ASSERT_EQ(static_cast<int>(frames.size()), skin->totalFrames());
    EXPECT_NEAR(frames[0].x, 0, 1e-9);
    EXPECT_NEAR(frames[0].y, -3, 1e-9);
    EXPECT_NEAR(frames[0].scale, 2, 1e-9) << "drawn at full size, shown from a half-size head";
    EXPECT_FALSE(skin->isPlaying());
    int turned = 0;
    // Each comparison adds 0 or 1, which counts the frames turned by more than 0.01 radians either
    // way.
    for (const auto& f : frames) turned += std::abs(f.rotation) > 0.01;
    EXPECT_GT(turned, 10) << "the poses turn the head";
}
