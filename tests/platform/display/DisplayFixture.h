/*
 * Gives display tests a headless app with the display framework running on it, with or without
 * rendering. The app is started before the framework and stopped after it. Tweens and registered
 * fonts are cleared between the two stops, because they are reached through static calls and could
 * otherwise carry over into the next test.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/tween/Tweener.h"
#include "support/HeadlessApp.h"

namespace testsupport {

// A headless native stage with the display framework on it. `Render` false: no GL at all.
template <bool Render>
class DisplayAppT : public HeadlessApp {
  protected:
    void SetUp() override {
        start(Render, width(), height());
        platform::DisplayFramework::start();
    }
    void TearDown() override {
        platform::DisplayFramework::stop();
        platform::Tweener::reset();
        platform::BitmapFont::clearFonts();
        stop();
    }
    // SetUp reads these after construction, so a derived fixture's override sets the stage size.
    virtual int width() const { return 960; }
    virtual int height() const { return 640; }
    platform::DisplayFramework& display() { return platform::DisplayFramework::instance(); }
    platform::Stage& dstage() { return display().stage(); }
};

using DisplayApp = DisplayAppT<true>;
using DisplayLogicApp = DisplayAppT<false>;

inline std::unique_ptr<platform::Texture> solidTexture(int w, int h, uint32_t argb) {
    return platform::Texture::fromBitmapData(platform::BitmapData(w, h, argb));
}

}  // namespace testsupport
