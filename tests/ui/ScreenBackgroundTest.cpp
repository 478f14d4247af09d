#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/display/Image.h"
#include "ui/ScreenFixture.h"

namespace {

// A screen that lays the full-stage background and hears the touches it swallows.
class BackgroundScreen : public screentest::RecordingScreen {
  public:
    BackgroundScreen(screentest::Log* log, bool dim, bool swallow)
        : RecordingScreen("B", log), _dim(dim), _swallow(swallow) {}

  protected:
    void init() override { displayBg("bgPattern", _dim ? "MessageBg" : "", _swallow); }
    void inhibateTouchHandler(platform::Event& e) override {
        note("swallowed");
        RecordingScreen::inhibateTouchHandler(e);
    }

  private:
    bool _dim, _swallow;
};

// On a stage 1136 × 640, a pattern 64 px high.
class ScreenBackground : public screentest::ScreenApp {
  protected:
    int width() const override { return 1136; }
    void SetUp() override {
        screentest::ScreenApp::SetUp();
        loadArt([] {
            auto& assets = view::AssetsManager::instance();
            assets.registerDisplayObject(viewtest::box(0, 0, 200, 64), "bgPattern");
            assets.registerDisplayObject(viewtest::box(0, 0, 10, 10, 0x000000), "MessageBg");
        });
    }
    std::vector<platform::Image*> images(ui::Screen& s) {
        std::vector<platform::Image*> out;
        for (const auto& c : s.children())
            if (auto* img = dynamic_cast<platform::Image*>(c.get())) out.push_back(img);
        return out;
    }
};

}  // namespace

// Tiles 1236 px wide down the whole stage, each one pixel below the last (ten of them for a pattern
// of 64 px; its image reports a little less); the dimming layer under them stretched to the whole
// stage; touches swallowed unless the screen says not to.
TEST_F(ScreenBackground, TilesThePatternOverTheStageAndSwallowsTouches) {
    for (bool dim : {true, false}) {
        SCOPED_TRACE(dim);
        auto* s = ui::Screen::create<BackgroundScreen>(&log, dim, true);
        s->display();
        frames(3);
        std::vector<platform::Image*> all = images(*s);
        ASSERT_FALSE(all.empty());
        const double h = all.back()->height();  // the pattern's own height, as its image reports it
        ASSERT_NEAR(h, 64, 0.5);
        const size_t tiles = static_cast<size_t>(std::ceil(640 / h));
        ASSERT_EQ(all.size(), tiles + (dim ? 1 : 0));
        size_t first = 0;
        if (dim) {
            EXPECT_EQ(all[0]->x(), 0);
            EXPECT_EQ(all[0]->y(), 0);
            EXPECT_EQ(all[0]->width(), 1236);
            EXPECT_EQ(all[0]->height(), 640);
            first = 1;
        }
        for (size_t i = first; i < all.size(); ++i) {
            EXPECT_EQ(all[i]->width(), 1236) << i;
            EXPECT_NEAR(all[i]->height(), h, 1e-9) << i;
            EXPECT_NEAR(all[i]->y(), (h + 1) * static_cast<double>(i - first), 1e-9) << i;
        }
        log.lines.clear();
        tap(500, 300);
        EXPECT_TRUE(log.has("B swallowed"));
        s->hide();
        frames(10);
    }
    auto* open = ui::Screen::create<BackgroundScreen>(&log, true, false);
    open->display();
    frames(3);
    log.lines.clear();
    tap(500, 300);
    EXPECT_FALSE(log.has("B swallowed"));
}
