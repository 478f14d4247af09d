#pragma once
#include <cstddef>

#include "ui/LoadingScreen.h"

namespace view {
class CachedTextField;
}

namespace ui {

// The one loading screen of the game: the translated "Loading..." in big letters on the middle of
// the stage, lighting up letter by letter as the art gets ready. Made once, it outlives every scene.
class SimpleLoadingScreen : public LoadingScreen {
  public:
    static constexpr double DIM_ALPHA = 0.2;
    static constexpr double CAPTION_SCALE = 2.5;  // times the UI scale

    // The shared loader, made on first use.
    static SimpleLoadingScreen* shared();
    static bool isShared(const Screen* screen);
    // The next shared() makes a new one (after Screen::releaseAll freed it).
    static void forgetShared();

    SimpleLoadingScreen();
    ~SimpleLoadingScreen() override;

    void setProgress(double p) override;
    // Whether the asset manager's work is done; asking polls it.
    bool isLoaded() override;
    size_t letterCount() const { return _letters; }
    // The letters' container: one image per letter.
    platform::Sprite* caption() const { return _caption; }
    double letterAlpha(size_t index) const;

  protected:
    void addToRoot() override;
    void init() override;
    void assetsLoaded() override {}

  private:
    view::CachedTextField* _field = nullptr;  // kept by its flattened caption
    platform::Sprite* _caption = nullptr;
    size_t _letters = 0;
    double _step = 1;
};

}  // namespace ui
