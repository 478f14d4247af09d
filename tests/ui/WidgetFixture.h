#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/TouchEvent.h"
#include "ui/Fx.h"
#include "ui/UiSounds.h"
#include "view/AssetsManager.h"
#include "view/ViewFixture.h"

namespace uitest {

// A touch in stage coordinates: where it goes down, each move, and where it comes up.
struct Drag {
    double x0, y0, x1, y1;
};

// A headless display stage; the widgets' sounds are heard here instead of played.
template <int W = 960, int H = 640>
class WidgetAppT : public viewtest::ViewLogicApp {
  protected:
    void SetUp() override {
        viewtest::ViewLogicApp::SetUp();
        ui::UiSounds::setPlayer([this](const std::string& id) { sounds.push_back(id); });
        view::AssetsManager::scale = 1;
    }
    void TearDown() override {
        ui::UiSounds::setPlayer({});
        ui::Fx::resetForTests();
        view::AssetsManager::scale = 1;
        viewtest::ViewLogicApp::TearDown();
    }
    int width() const override { return W; }
    int height() const override { return H; }

    void touch(platform::TouchPhase phase, double x, double y, int id = 1) {
        display().injectTouch(id, phase, x, y);
    }
    // Down, four moves on the way, up; then enough frames for any snap to end.
    void drag(const Drag& d, int settleFrames = 20) {
        touch(platform::TouchPhase::Began, d.x0, d.y0);
        for (int i = 1; i <= 4; ++i)
            touch(platform::TouchPhase::Moved, d.x0 + (d.x1 - d.x0) * i / 4, d.y0 + (d.y1 - d.y0) * i / 4);
        touch(platform::TouchPhase::Ended, d.x1, d.y1);
        frames(settleFrames);
    }
    int count(const std::string& sound) const {
        int n = 0;
        for (auto& s : sounds) n += s == sound;
        return n;
    }
    std::vector<std::string> sounds;
};
using WidgetApp = WidgetAppT<>;

}  // namespace uitest
