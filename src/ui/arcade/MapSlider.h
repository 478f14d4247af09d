#pragma once
#include <array>
#include <memory>
#include <vector>

#include "ui/Slider.h"

namespace platform {
class DisplayObject;
class Sprite;
}  // namespace platform

namespace ui {

// The strip the world maps are drawn on: pages side by side, each a background under everything and
// its markers over everything, and two layers of clouds in front that drift at half the strip's
// speed.
class MapSlider : public Slider {
  public:
    static constexpr double CLOUD_SCALE = 3;       // of the clouds' art
    static constexpr double CLOUD_PARALLAX = 0.5;  // of the strip's movement
    static constexpr std::array<const char*, 2> DOWN_CLOUDS = {"down_cloud1", "down_cloud2"};
    static constexpr std::array<const char*, 2> UP_CLOUDS = {"up_cloud1", "up_cloud2"};

    MapSlider();

    // `bg` goes at the strip's end beneath everything, `pins` at the same x on top of everything;
    // then the strip grows by `pageW`, not rounded. Either may be null.
    void addPage(std::unique_ptr<platform::DisplayObject> bg, std::unique_ptr<platform::DisplayObject> pins,
                 double pageW);
    // On top of the strip's content, placed by the caller in strip coordinates.
    platform::DisplayObject* addAssetToMap(std::unique_ptr<platform::DisplayObject> asset);
    // The background of a page, the index held to the pages added; null without pages.
    platform::DisplayObject* getBgAt(int index) const;
    size_t pageCount() const { return _bgs.size(); }
    // Once, after the pages: the pictures' bottom on the stage's bottom, then the clouds over what
    // the strip draws so far; the upper layer `offsetY` down.
    void finishDraw(double offsetY, double bgHeight);

    platform::Sprite* downClouds() const { return _downCloudsContainer; }
    platform::Sprite* upClouds() const { return _upCloudsContainer; }

    void dispose() override;

  protected:
    void applyForce(double force) override;
    void applyGoToX(double delta, double durationS) override;

  private:
    static void tile(platform::Sprite& layer, const std::array<const char*, 2>& names, double width);

    std::vector<platform::DisplayObject*> _bgs;
    platform::Sprite* _downCloudsContainer = nullptr;
    platform::Sprite* _upCloudsContainer = nullptr;
};

}  // namespace ui
