/*
 * Checks how a scene loads behind the shared loading screen: a 30 ms timer leads to loadAssets,
 * polling follows until the progress reaches 1, and after another 30 ms the scene is built and the
 * loader leaves. The scenes here log those steps and register at most one piece of art, so the
 * tests can tell which scene's art is present. The later tests hide or dispose screens while a
 * timer or fade is pending and check that nothing runs on for them. Frame counts matter
 * throughout, at about 16.7 ms a frame.
 */
#include <gtest/gtest.h>

#include "platform/vector/SymbolLibrary.h"
#include "ui/ScreenFixture.h"
#include "ui/SimpleLoadingScreen.h"
#include "view/AssetsManager.h"

using ui::Screen;
using ui::SimpleLoadingScreen;

namespace {

// A scene: it shows the shared loader and registers its art, `art` when given.
class RecordingScene : public screentest::RecordingScreen {
  public:
    // An empty `art` makes a scene that registers nothing, which is the shortest way through
    // loading.
    RecordingScene(std::string name, screentest::Log* log, std::string art = {}, bool tweenHide = true)
        : RecordingScreen(std::move(name), log, true, tweenHide), _art(std::move(art)) {}

  protected:
    // Every scene gets the same loader, so it has to survive the disposal of the scene that showed
    // it.
    ui::LoadingScreen* createLoadingScreen() override { return SimpleLoadingScreen::shared(); }
    // Replaces the recording version without calling it, hence its own log line. The order
    // matters: the previous art is cleared before this scene registers its own, which would
    // otherwise be cleared too, and polling starts once everything is registered.
    void loadAssets() override {
        note("loadAssets");
        clearPreviousAtlasses();
        if (!_art.empty())
            view::AssetsManager::instance().registerDisplayObject(platform::SymbolLibrary::create(_art),
                                                                  _art);
        launchAssetLoading();
    }
    void assetsLoaded() override {
        view::TextureCache::flushAtlas();
        Screen::assetsLoaded();
    }

  private:
    std::string _art;
};

class ScreenLoading : public screentest::ScreenApp {
  protected:
    // Scenes go into the same `named` map as plain screens, so a name should be used for one or
    // the other.
    RecordingScene* scene(const std::string& name, const std::string& art = {}, bool tweenHide = true) {
        auto* s = Screen::create<RecordingScene>(name, &log, art, tweenHide);
        named[name] = s;
        return s;
    }
};

}  // namespace

TEST_F(ScreenLoading, TheLoaderLightsItsLettersWithTheProgress) {
    SimpleLoadingScreen* loader = SimpleLoadingScreen::shared();
    EXPECT_EQ(loader, SimpleLoadingScreen::shared());
    ASSERT_EQ(loader->letterCount(), 10u) << "Loading...";
    EXPECT_FALSE(loader->saveScreen());
    EXPECT_FALSE(loader->tweenHide());
    loader->setProgress(0.25);
    // A quarter of ten letters is 2.5: the first two are fully lit, the third is at 0.95 and the
    // rest stay at 0.2.
    std::vector<double> expected = {1, 1, 0.95, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(loader->letterAlpha(i), expected[i], 1e-9) << i;
    loader->setProgress(1);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(loader->letterAlpha(i), expected[i], 1e-9) << "kept";
    EXPECT_TRUE(loader->isLoaded()) << "nothing is registered";
    // The caption's bottom edge, which should be half of the stage's 640 px.
    double middle = loader->caption()->y() + loader->caption()->height();
    EXPECT_NEAR(middle, 320, 1) << "its bottom on the stage's middle line";
}

TEST_F(ScreenLoading, ASceneThatRegistersNothingIsBuiltThirtyMsAfterItsFirstPoll) {
    auto* a = scene("A");
    a->display();
    SimpleLoadingScreen* loader = SimpleLoadingScreen::shared();
    EXPECT_EQ(onRoot(), (std::vector<Screen*>{a, loader})) << "the loader lies above the scene";
    EXPECT_TRUE(loader->listensToBackKey());
    EXPECT_FALSE(backKey()) << "the loader has no back button: the key is the platform's";
    EXPECT_NEAR(loader->letterAlpha(0), 0.2, 1e-9);
    frames(3);  // the first frame is at 0 ms, the third at 33
    EXPECT_TRUE(log.has("A loadAssets"));
    EXPECT_FALSE(log.has("A init"));
    frames(1);  // the first poll answers 1
    EXPECT_FALSE(log.has("A init"));
    // Two frames are about 33 ms, just past the 30 ms wait, so the build falls in the sixth frame
    // after display().
    frames(2);  // 30 ms later
    EXPECT_TRUE(log.has("A init"));
    EXPECT_EQ(onRoot(), (std::vector<Screen*>{a}));
    EXPECT_TRUE(a->listensToBackKey());
}

TEST_F(ScreenLoading, ArtIsDrawnBehindTheLoaderAndTheLoaderOutlivesTheScene) {
    auto* a = scene("A", "buttonWhite");
    a->display();
    frames(8);
    EXPECT_TRUE(log.has("A init"));
    EXPECT_TRUE(view::AssetsManager::instance().isRegistered("buttonWhite"));
    auto* b = scene("B", "PlayerSkin");
    b->display();
    a->hide();
    // Enough for A's 0.1 s fade, about six frames, and for its disposal.
    frames(8);
    EXPECT_TRUE(log.has("A dispose"));
    SimpleLoadingScreen* loader = SimpleLoadingScreen::shared();
    EXPECT_FALSE(loader->isDisposed());
    EXPECT_FALSE(view::AssetsManager::instance().isRegistered("buttonWhite")) << "B cleared A's art";
    // Drawing this art takes no fixed number of frames, so the loop stops at the build and gives
    // up after 120.
    for (int i = 0; i < 120 && !log.has("B init"); ++i) frames(1);
    EXPECT_TRUE(log.has("B init"));
    EXPECT_TRUE(view::AssetsManager::instance().isRegistered("PlayerSkin"));
    EXPECT_FALSE(loader->onRoot());
}

TEST_F(ScreenLoading, AStaleTimerNeverClearsTheArtOfTheScreenThatTookItsPlace) {
    // A leaves at once, before its 30 ms timer fires: the timer does nothing.
    auto* a = scene("A", "buttonWhite", false);
    auto* b = scene("B", "PlayerSkin");
    a->display();
    b->display();
    // Without a fade the hand-over happens inside this call, so the disposal is checked before any
    // frame runs.
    a->hide();
    EXPECT_TRUE(log.has("A dispose"));
    frames(60);
    EXPECT_FALSE(log.has("A loadAssets"));
    EXPECT_TRUE(log.has("B init"));
    EXPECT_TRUE(view::AssetsManager::instance().isRegistered("PlayerSkin"));

    // A scene hidden while its last 30 ms run is not built by them.
    auto* c = scene("C", {}, false);
    b->hide();
    frames(7);
    c->display();
    frames(3);  // loadAssets, first poll: the build waits 30 ms
    ASSERT_TRUE(log.has("C loadAssets"));
    // D waits behind C so that hiding C is a hand-over. A screen that leaves an otherwise empty
    // queue is not disposed.
    auto* d = scene("D");
    d->display();
    log.lines.clear();
    c->hide();
    frames(20);
    EXPECT_FALSE(log.has("C init"));
}

TEST_F(ScreenLoading, ADisposedScreenStaysValidUntilNothingCanReachIt) {
    // A popup with its 30 ms timer pending is disposed and freed; the timer then fires on nothing.
    size_t kept = Screen::keptCount();
    auto* p = screen("P", false, false);
    p->display(false);
    p->dispose();
    EXPECT_EQ(Screen::keptCount(), kept) << "handed to the end of the frame";
    frames(3);
    EXPECT_FALSE(log.has("P loadAssets"));

    // A screen that disposes itself from its own button's click is still there for the rest of
    // the click, and its fade never completes.
    auto* a = screen("A", true, true, true);
    auto* b = screen("B");
    a->display();
    frames(3);
    b->display();
    a->hide();
    // Two of the fade's six or so frames: A is still fading when its button is clicked.
    frames(2);
    a->backButton()->addEventListener(ui::Button::EVENT_CLICK, [a](platform::Event&) {
        a->dispose();
        a->setAlpha(0.5);  // still valid memory
    });
    // Dispatched directly because hiding makes the back button untouchable, so a tap would not
    // click it.
    a->backButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    // Longer than the rest of the fade, so a completed fade would have logged "hideTimeout" by
    // now.
    frames(10);
    EXPECT_FALSE(log.has("A hideTimeout"));
    EXPECT_TRUE(b->onRoot() || Screen::queue() == std::vector<Screen*>{b});
}
