#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/GameSession.h"
#include "platform/display/DisplayFixture.h"
#include "platform/display/TouchEvent.h"
#include "platform/vector/SymbolLibrary.h"
#include "support/engine/FrameDriver.h"
#include "view/AssetsManager.h"
#include "view/TextureCache.h"
#include "view/ViewFixture.h"
#include "view/match/MatchArt.h"

namespace enginetest {

// The display framework on a headless stage without GL, the match controls' and markers' art
// loaded from assets/art at UI scale 1, a match session on the frame driver's clock.
class ControlsApp : public testsupport::DisplayLogicApp {
  protected:
    void SetUp() override {
        testsupport::DisplayLogicApp::SetUp();
        viewtest::resetView();
        platform::SymbolLibrary::setArtDirectory(std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" /
                                                 "art");
        view::AssetsManager::scale = 1;
        model::GameSession::resetForTests();
        driver = std::make_unique<FrameDriver>(stage());
        session = std::make_unique<model::GameSession>(1, false, false);
        view::MatchArt::registerControls();
        view::MatchArt::registerMarkers();
        loadArt();
    }
    void TearDown() override {
        session.reset();
        model::GameSession::resetForTests();
        driver.reset();
        viewtest::resetView();
        platform::SymbolLibrary::setArtDirectory({});
        view::AssetsManager::scale = 1;
        testsupport::DisplayLogicApp::TearDown();
    }
    static void loadArt() {
        auto& assets = view::AssetsManager::instance();
        while (assets.progress() < 1) {
        }
        view::TextureCache::flushAtlas();
    }
    void frames(int n) { driver->frames(n); }

    // The touch-list builder: fingers go down, move and come up through the framework's touch
    // handling, exactly as the window's would.
    void down(int id, double x, double y) { display().injectTouch(id, platform::TouchPhase::Began, x, y); }
    void move(int id, double x, double y) { display().injectTouch(id, platform::TouchPhase::Moved, x, y); }
    void up(int id, double x, double y) { display().injectTouch(id, platform::TouchPhase::Ended, x, y); }
    // A finger from (x0, y0) to (x1, y1) in `steps` moves, one frame apart, and lifted there.
    void swipe(int id, double x0, double y0, double x1, double y1, int steps = 4, bool lift = true) {
        down(id, x0, y0);
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            move(id, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        }
        if (lift) up(id, x1, y1);
    }

    std::unique_ptr<FrameDriver> driver;
    std::unique_ptr<model::GameSession> session;
};

// Writes down the events of a dispatcher as "name" or "name x,y" for a point.
class EventLog {
  public:
    void listen(platform::EventDispatcher& d, std::initializer_list<const char*> types,
                std::string prefix = "") {
        for (const char* t : types)
            d.addEventListener(t, [this, prefix](platform::Event& e) {
                std::string entry = prefix + e.type();
                if (const auto* p = e.dataAs<platform::Point>())
                    entry += " " + std::to_string(static_cast<int>(p->x)) + "," +
                             std::to_string(static_cast<int>(p->y));
                entries.push_back(entry);
                if (onEvent) onEvent(e);
            });
    }
    std::vector<std::string> entries;
    std::function<void(platform::Event&)> onEvent;
};

}  // namespace enginetest
