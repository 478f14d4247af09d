#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kw/ui/core/DisplaySkinner.h"
#include "kw/warning.h"
#include "platform/display/DisplayFixture.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VShape.h"
#include "view/AssetsManager.h"
#include "view/CachedBitmapDatas.h"
#include "view/CachedSimpleClip.h"
#include "view/FontSig.h"
#include "view/TextureCache.h"

namespace viewtest {

// Every class-wide table of the display layer starts empty and is emptied again after the test.
inline void resetView() {
    view::AssetsManager::resetForTests();
    view::TextureCache::clearAllAtlasses();
    view::FontSig::resetForTests();
    view::CachedSimpleClip::uninstall();
    kw::DisplaySkinner::resetForTests();
}

template <bool Render>
class ViewAppT : public testsupport::DisplayAppT<Render> {
  protected:
    void SetUp() override {
        testsupport::DisplayAppT<Render>::SetUp();
        resetView();
    }
    void TearDown() override {
        resetView();
        testsupport::DisplayAppT<Render>::TearDown();
    }
};
using ViewApp = ViewAppT<true>;
using ViewLogicApp = ViewAppT<false>;

// A filled rectangle of art at (x, y) of its own space.
inline std::unique_ptr<platform::VShape> box(double x, double y, double w, double h,
                                             uint32_t rgb = 0x3080ff) {
    auto s = std::make_unique<platform::VShape>();
    s->beginFill(rgb);
    s->drawRect(x, y, w, h);
    s->endFill();
    return s;
}

// A clip of `frames` frames, frame f a box f × 4 px wide, with labels at the given frames.
inline std::unique_ptr<platform::VClip> clip(int frames,
                                             const std::vector<platform::FrameLabel>& labels = {}) {
    auto c = std::make_unique<platform::VClip>();
    for (int f = 1; f <= frames; ++f) {
        int n = c->addFrame();
        c->placeOnFrame(n, box(0, 0, 4.0 * f, 10), {});
    }
    for (const auto& l : labels) c->addLabel(l.name, l.frame);
    return c;
}

// Warnings raised while it lives.
class WarningLog {
  public:
    WarningLog() {
        _id = kw::warning::warningManagerInstance().addEventListener(
            kw::warning::warningEventType(), [this](platform::Event& e) {
                if (auto* w = e.dataAs<kw::warning>()) messages.emplace_back(w->what());
            });
    }
    ~WarningLog() { kw::warning::warningManagerInstance().removeEventListener(_id); }
    std::vector<std::string> messages;

  private:
    platform::ListenerId _id;
};

}  // namespace viewtest
