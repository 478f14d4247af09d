#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

#include "kw/Time.h"
#include "kw/i18n/Catalogue.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/LayoutAudit.h"
#include "platform/display/TouchEvent.h"
#include "platform/sound/SoundMixer.h"
#include "support/HeadlessApp.h"
#include "ui/Screen.h"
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
    // The topmost screen of kind T on the screen root, if any.
    template <class T>
    T* onTop() {
        auto* root = ui::Screen::root();
        for (int i = root ? root->numChildren() - 1 : -1; i >= 0; --i)
            if (auto* s = dynamic_cast<T*>(root->getChildAt(i))) return s;
        return nullptr;
    }
    // A tap on the middle of what the player sees of `target`, through the stage's touch input.
    void tap(platform::DisplayObject* target) {
        ASSERT_NE(target, nullptr);
        auto b = target->getBounds(nullptr);
        auto& f = platform::DisplayFramework::instance();
        f.injectTouch(7, platform::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
        f.injectTouch(7, platform::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
    }
    // The developer's frame statistics shown over the screen as it stands: no finding names them.
    void expectFrameStatisticsCoverNothing(int settleFrames = 40) {
        auto& framework = platform::DisplayFramework::instance();
        framework.setShowStats(true);
        frames(settleFrames);
        for (const auto& f : platform::LayoutAudit::run(framework.stage()))
            if (f.find("FPS") != std::string::npos) ADD_FAILURE() << f;
        framework.setShowStats(false);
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
