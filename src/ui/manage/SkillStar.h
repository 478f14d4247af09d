#pragma once
#include <memory>

namespace platform {
class DisplayObjectContainer;
class Sprite;
}  // namespace platform

namespace ui {

// One rating star of the team screens: a dark star with the lit star over it, cut to a fraction of
// its width.
class SkillStar {
  public:
    static constexpr const char* ON = "skillStarOn";
    static constexpr const char* OFF = "skillStarOff";

    static void registerAssets();
    // The star at (x, y) in `container`, lit over max(0, min(1, stat)) of its width.
    static platform::Sprite* display(double stat, platform::DisplayObjectContainer* container, double x,
                                     double y, double scale = 1);
};

}  // namespace ui
