#include <SDL.h>

#include <gtest/gtest.h>

#include "kw/scheduler/Scheduler.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "view/CachedSprite.h"
#include "view/FrameClip.h"
#include "view/StaticAtlas.h"
#include "view/ViewFixture.h"

using view::AssetsManager;

namespace {
class Assets : public viewtest::ViewApp {
  protected:
    void load() {
        while (assets().progress() < 1) {
        }
        view::TextureCache::flushAtlas();
    }
    AssetsManager& assets() { return AssetsManager::instance(); }
    int64_t _now = 0;
};

bool magenta(uint32_t argb) {
    return (argb & 0xffffff) == 0xff00ff;
}
}  // namespace

TEST_F(Assets, ASceneRegistersLoadsAndMakesItsArtByName) {
    EXPECT_EQ(assets().progress(), 1) << "nothing registered: loaded at once";
    assets().registerDisplayObject(viewtest::clip(3, {{"idle", 1}, {"run", 3}}), "runner");
    auto still = viewtest::box(-4, -6, 12, 14, 0x20c020);
    assets().registerDisplayObject(std::move(still), "still");
    auto early = assets().createCachedSprite("still");
    load();
    EXPECT_EQ(assets().progress(), 1);

    auto image = assets().createImage("still");
    EXPECT_EQ(image->pivotX(), 4);
    EXPECT_EQ(image->pivotY(), 6);
    EXPECT_EQ(image->smoothing(), platform::TextureSmoothing::None);
    EXPECT_EQ(early->texture(), image->texture()) << "the cached sprite completed at the flush";

    auto clip = assets().createClip("runner");
    EXPECT_EQ(clip->numFrames(), 3);
    EXPECT_EQ(clip->indexToLabel(2), "run");
    EXPECT_EQ(clip->smoothing(), platform::TextureSmoothing::None);
    clip->setCurrentFrame(2);
    EXPECT_EQ(clip->texture()->width(), 11.8);
}

TEST_F(Assets, TheCommonAtlasNeedsNoRegistrationAndSurvivesTheScene) {
    auto coin = assets().createImage("coin");
    EXPECT_EQ(coin->texture(), assets().commonAtlas().getTexture("coin"));
    EXPECT_EQ(coin->smoothing(), platform::TextureSmoothing::Default);
    EXPECT_EQ(coin->pivotX(), 0);
    auto green = assets().createClip("smallGreen");
    ASSERT_EQ(green->numFrames(), 2);
    EXPECT_EQ(green->indexToLabel(0), "normal");
    EXPECT_EQ(green->indexToLabel(1), "down");
    EXPECT_EQ(green->texture(), assets().createImage("buttonGreen0")->texture());
    EXPECT_EQ(assets().createClip("buttonGreen")->texture(), green->texture());

    assets().registerDisplayObject(viewtest::box(0, 0, 5, 5), "coin");
    assets().registerDisplayObject(viewtest::box(0, 0, 5, 5), "mine");
    load();
    EXPECT_EQ(assets().createImage("coin")->texture(), coin->texture()) << "the common atlas wins";
    assets().clearSceneArt();
    EXPECT_EQ(assets().progress(), 1);
    viewtest::WarningLog warnings;
    auto gone = assets().createImage("mine");
    EXPECT_EQ(warnings.messages.size(), 1u) << "the previous scene's art is gone";
    EXPECT_EQ(assets().createImage("coin")->texture(), coin->texture());
}

TEST_F(Assets, MissingNamesShowMagentaBoxesAndAWarningNeverACrash) {
    viewtest::WarningLog warnings;
    {
        testsupport::TraceCapture trace;
        // A scene whose art does not exist: the library's stand-in is drawn under the name.
        assets().registerDisplayObject(platform::SymbolLibrary::create("noSuchSymbolAnywhere"), "ghost");
        EXPECT_TRUE(trace.contains("noSuchSymbolAnywhere"));
    }
    auto early = assets().createCachedSprite("neverRegistered");
    load();
    auto ghost = assets().createImage("ghost");
    auto* page = ghost->texture()->root();
    auto r = ghost->texture()->regionInRoot();
    EXPECT_TRUE(magenta(page->pixels().pixel(int(r.x + 6), int(r.y + 56))));
    EXPECT_EQ(warnings.messages.size(), 1u) << "the cached sprite of an unknown name";
    EXPECT_NE(early->texture(), platform::Texture::empty()) << "its magenta box arrived with the upload";

    auto unknown = assets().createImage("neverRegistered2");
    auto* standIn = unknown->texture();
    EXPECT_TRUE(magenta(standIn->pixels().pixel(6, 56)));
    auto notAClip = assets().createClip("nothing");
    EXPECT_EQ(notAClip->numFrames(), 1);
    assets().registerDisplayObject(std::make_unique<platform::VContainer>(), "still");
    load();
    auto stillClip = assets().createClip("still");
    EXPECT_EQ(warnings.messages.size(), 4u);
    for (const auto& m : warnings.messages) EXPECT_FALSE(m.empty());

    // On the stage, a magenta box.
    auto* shown = dstage().addChild(assets().createImage("neverRegistered3"));
    shown->setPosition(50, 50);
    frames(1);
    auto shot = display().renderToBitmap();
    EXPECT_TRUE(magenta(shot.pixel(56, 106)));
}

TEST_F(Assets, PollsKeepToTheirBudgetAndFinishAStartedSlicingFirst) {
    AssetsManager::resetForTests();
    // Every reading of the clock is 5 ms later: a poll of 14 ms runs three small tasks.
    auto& a = AssetsManager::create([this] { return _now += 5; });
    for (int i = 0; i < 4; ++i)
        a.registerDisplayObject(viewtest::box(0, 0, 10, 10), "small" + std::to_string(i));
    a.registerDisplayObject(viewtest::box(0, 0, 300, 300), "large");
    a.registerDisplayObject(viewtest::box(0, 0, 10, 10), "after");
    EXPECT_NEAR(a.progress(), 3.0 / 6, 1e-9);
    EXPECT_NEAR(a.progress(), 5.0 / 6, 1e-9) << "the large one starts, a slice, out of budget";
    EXPECT_NEAR(a.progress(), 5.0 / 6, 1e-9) << "slices come first; the budget ends before any task";
    EXPECT_EQ(view::TextureCache::getCachedBitmapData("after"), nullptr);
    int polls = 0;
    while (a.progress() < 1) ++polls;
    EXPECT_GT(polls, 1);
    EXPECT_NE(view::TextureCache::getCachedBitmapData("after"), nullptr);
}

namespace {
// A scene of 24 drawings of 100 x 100 px, each drawn in two slices, between small ones and a clip.
void registerSlicedScene(AssetsManager& a) {
    for (int i = 0; i < 24; ++i) {
        a.registerDisplayObject(viewtest::box(0, 0, 100, 100, 0x102030u * (i % 7 + 1)),
                                "plate" + std::to_string(i));
        if (i % 6 == 0)
            a.registerDisplayObject(viewtest::box(0, 0, 12, 9, 0xe0a020), "chip" + std::to_string(i));
    }
    a.registerDisplayObject(viewtest::clip(3), "runner");
}

struct Loaded {
    int polls = 0;
    std::vector<view::Region> regions;
    platform::BitmapData page;
};

// Polls to the end, as a loading screen does, and keeps the page before its upload.
Loaded loadScene(AssetsManager& a) {
    Loaded l;
    while (a.progress() < 1) ++l.polls;
    ++l.polls;
    view::TextureCache::finishDrawing();
    l.regions = view::TextureCache::regions();
    l.page = *view::TextureCache::currentBitmapData();
    return l;
}
}  // namespace

// The frames of a loading follow its work: a poll goes on with slices and tasks while its 14 ms
// last (after a sliced drawing, new tasks within the first half), so a scene of many sliced
// drawings is not one drawing a poll. Its page is the same, to
// the pixel and the place, as the loading of a clock that stands still (one drawing a poll).
TEST_F(Assets, ALoadingTakesTheFramesItsWorkNeedsNotAPollForEverySlicedDrawing) {
    registerSlicedScene(assets());
    Loaded still = loadScene(assets());
    EXPECT_EQ(still.polls, 25) << "the stage's virtual clock stands still: one sliced drawing a poll";

    AssetsManager::resetForTests();
    view::TextureCache::clearAllAtlasses();
    // Every reading of the clock is 1 ms later: the clock moves on with the work between its reads.
    auto& a = AssetsManager::create([this] { return ++_now; });
    registerSlicedScene(a);
    const int64_t start = _now;
    Loaded moving = loadScene(a);
    const int64_t work = _now - start;
    const int frames = (moving.polls + 1) / 2;
    EXPECT_EQ(moving.polls, 9);
    EXPECT_LE(frames, (work + 13) / 14)
        << "two polls a frame, each working half its 14 ms at least; " << work << " ms of work";

    ASSERT_EQ(moving.regions.size(), still.regions.size());
    for (size_t i = 0; i < still.regions.size(); ++i) {
        EXPECT_EQ(moving.regions[i].name, still.regions[i].name);
        EXPECT_EQ(moving.regions[i].rectangle, still.regions[i].rectangle) << still.regions[i].name;
    }
    ASSERT_EQ(moving.page.width(), still.page.width());
    ASSERT_EQ(moving.page.height(), still.page.height());
    const size_t count = static_cast<size_t>(still.page.width()) * still.page.height();
    EXPECT_TRUE(std::equal(still.page.pixels(), still.page.pixels() + count, moving.page.pixels()))
        << "the same page";
}

// A page on the GPU is not kept a second time in memory, not even the common atlas, which outlives
// every stage of a process: it draws its pixels again when they must go up once more. What the
// screen shows does not change.
TEST_F(Assets, APageKeepsItsPixelsOnlyUntilUploadedAndTheCommonOneComesBack) {
    assets().registerDisplayObject(viewtest::box(0, 0, 40, 30, 0x20c020), "plate");
    load();
    auto* shown = dstage().addChild(assets().createImage("plate"));
    shown->setPosition(100, 100);
    auto* coin = dstage().addChild(assets().createImage("coin"));
    coin->setPosition(300, 100);
    platform::Texture* page = shown->texture()->root();
    EXPECT_FALSE(page->pixels().empty()) << "nothing uploaded yet";
    frames(1);
    auto first = display().renderToBitmap();
    EXPECT_TRUE(page->pixelsReleased());
    EXPECT_TRUE(page->pixels().empty());
    EXPECT_TRUE(coin->texture()->root()->pixelsReleased());
    EXPECT_EQ(first.pixel(120, 115) & 0xffffff, 0x20c020u);
    frames(1);
    auto second = display().renderToBitmap();
    EXPECT_EQ(second.pixel(120, 115) & 0xffffff, 0x20c020u) << "drawn from the GPU copy";

    SDL_Event e{};
    e.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&e);
    frames(1);
    ASSERT_EQ(display().contextRestoreCount(), 1);
    auto restored = display().renderToBitmap();
    int coinPixels = 0, same = 0;
    for (int y = 100; y < 100 + int(coin->height()); ++y)
        for (int x = 300; x < 300 + int(coin->width()); ++x, ++coinPixels)
            same += restored.pixel(x, y) == first.pixel(x, y);
    EXPECT_GT(coinPixels, 100);
    EXPECT_EQ(same, coinPixels) << "the common page drawn again, to the pixel";
    EXPECT_TRUE(coin->texture()->root()->pixelsReleased()) << "and given up again";
}

namespace {
// A piece of art that tells when it is freed.
struct WatchedBox : platform::VShape {
    explicit WatchedBox(bool* gone) : gone(gone) {
        beginFill(0x3080ff);
        drawRect(0, 0, 30, 20);
        endFill();
    }
    ~WatchedBox() override { *gone = true; }
    bool* gone;
};
}  // namespace

// A scene's display lists are not kept beside their pictures: the scene's flush frees every drawn
// source, and what is made from the names afterwards is the same art, labels included.
TEST_F(Assets, DrawnSourcesGoAtTheScenesFlushAndItsArtStaysWhole) {
    bool clipGone = false, stillGone = false;
    auto runner = std::make_unique<platform::VClip>();
    for (int f = 1; f <= 3; ++f) {
        int n = runner->addFrame();
        if (f == 1)
            runner->placeOnFrame(n, std::make_unique<WatchedBox>(&clipGone), {});
        else
            runner->placeOnFrame(n, viewtest::box(0, 0, 4.0 * f, 10), {});
    }
    runner->addLabel("idle", 1);
    runner->addLabel("run", 3);
    assets().registerDisplayObject(std::move(runner), "runner");
    assets().registerDisplayObject(std::make_unique<WatchedBox>(&stillGone), "still");
    while (assets().progress() < 1) {
    }
    EXPECT_FALSE(clipGone || stillGone) << "kept until the scene's flush";
    view::TextureCache::flushAtlas();
    EXPECT_TRUE(clipGone);
    EXPECT_TRUE(stillGone);

    viewtest::WarningLog warnings;
    auto clip = assets().createClip("runner");
    EXPECT_EQ(clip->numFrames(), 3);
    EXPECT_EQ(clip->indexToLabel(2), "run");
    EXPECT_EQ(clip->texture()->width(), 29.8);
    auto sprite = assets().createCachedSprite("still");
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture(), assets().createImage("still")->texture());
    EXPECT_TRUE(warnings.messages.empty());
}
