#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

#include "kw/Time.h"
#include "kw/i18n/Catalogue.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "platform/display/BitmapFont.h"
#include "platform/sound/SoundMixer.h"
#include "support/HeadlessApp.h"
#include "ui/TopMenuBar.h"
#include "view/SoundTable.h"
#include "view/ViewFixture.h"

namespace testsupport {

// A run of screens as the executable makes one (a demo, a match from the command line) on the
// headless stage over a silent mixer, with the game's singletons reset around each test. A fixture
// frees its run in release() and adds its own resets before or after the shared ones.
class ScreenRunApp : public HeadlessApp {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        HeadlessApp::SetUp();
        resetAll();
        platform::SoundOptions o;
        o.mode = platform::AudioMode::Silent;
        platform::SoundMixer::init(o);
    }
    void TearDown() override {
        release();
        resetAll();
        platform::SoundMixer::shutdown();
        HeadlessApp::TearDown();
    }
    virtual void release() = 0;
    virtual void resetBefore() {}
    virtual void resetAfter() {}

  private:
    void resetAll() {
        resetBefore();
        // The bar outlives its screens and follows the profile it was built on.
        ui::TopMenuBar::release();
        model::Cache::resetForTests();
        mobile::MobileClientCache::resetInstance();
        kw::Time::resetForTests();
        kw::Catalogue::resetForTests();
        view::SoundTable::resetForTests();
        viewtest::resetView();
        platform::BitmapFont::clearFonts();
        resetAfter();
    }
};

}  // namespace testsupport
