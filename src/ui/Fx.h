#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace ui {

// The effects a screen keeps, so that it can kill, pause or resume them together: for each object
// its handles.
using FxTable = std::map<const void*, std::vector<platform::TweenHandle>>;

// Attention effects for display objects: shake, pulse, slide, move, fade, and a reveal that shows
// a container's children one after another.
//
// A periodic effect is a driver tween of DRIVER_S that repeats with `mainDelay` seconds between
// repeats, starts after `effectDelay` seconds, and runs one short step tween on the object at the
// start of every repeat: step k runs effectDelay + k × (DRIVER_S + mainDelay) seconds after the
// call. The driver is the handle. Killing it stops the future steps; a running step plays to its
// end. The driver lives on the object, so it goes with it.
class Fx {
  public:
    static constexpr const char* REVEAL_LEFT = "reveal_fromleft";
    static constexpr const char* REVEAL_RIGHT = "reveal_fromright";
    static constexpr const char* SLIDE_VERTICAL = "slide_vertical";
    static constexpr const char* SLIDE_HORIZONTAL = "slide_horizontal";
    static constexpr const char* FADE_IN = "fade_in";
    static constexpr const char* FADE_OUT = "fade_out";
    static constexpr double DRIVER_S = 0.05;
    static constexpr double STEP_S = 0.07;

    static Fx& instance();
    static bool exists();
    static void resetForTests();

    // Rotates to sens × π / amplitude and back twice (0.28 s), about the centre.
    static platform::TweenHandle shakeObject(platform::DisplayObject* object, double mainDelay = 0,
                                             double effectDelay = 0, double sens = 1, double amplitude = 24);
    // Scales to scaleMax and back (0.14 s), about the centre plus `pivotOffset`. `grow` changes nothing.
    static platform::TweenHandle bubblingObject(platform::DisplayObject* object, double mainDelay = 0,
                                                double effectDelay = 0, bool grow = true, double scaleMax = 2,
                                                std::optional<platform::Point> pivotOffset = std::nullopt);
    // Up by `distance` (vertical) or right (horizontal) and back; without looping the step plays
    // twice from its start and the object stays moved.
    static platform::TweenHandle slideObject(platform::DisplayObject* object, double mainDelay = 0,
                                             double effectDelay = 0,
                                             const std::string& slideDirection = SLIDE_VERTICAL,
                                             double distance = 20,
                                             std::optional<platform::Point> pivotOffset = std::nullopt,
                                             bool looping = true);
    // One step to (posx, posy).
    static platform::TweenHandle moveObject(platform::DisplayObject* object, double mainDelay = 0,
                                            double effectDelay = 0, int posx = 0, int posy = 0);
    // To alpha 1 ("fade_in") or 0: looping, there and back every repeat; else one step, then `func`.
    static platform::TweenHandle fadeObject(platform::DisplayObject* object, double mainDelay = 0,
                                            double effectDelay = 0, const std::string& type = FADE_IN,
                                            bool looping = false, std::function<void()> func = {});
    // Hides every child, then after `mainDelay` s shows them one by one, the last at
    // mainDelay + duration / 2. `side` does not change the order.
    static platform::TweenHandle revealObject(platform::DisplayObjectContainer* container,
                                              const std::string& side = REVEAL_LEFT, double mainDelay = 0,
                                              double duration = 1);

    static void killFx(const FxTable& handles);
    static void killFx(const platform::TweenHandle& handle);
    // A container under reveal: its running step goes, which ends the reveal; anything else is ignored.
    static void killFx(const platform::DisplayObject* object);
    static void pauseFx(const FxTable& handles);
    static void pauseFx(const platform::TweenHandle& handle);
    static void resumeFx(const FxTable& handles);
    static void resumeFx(const platform::TweenHandle& handle);

    // The step now running on a container under reveal, if any.
    platform::TweenHandle revealStep(const platform::DisplayObject* container) const;

  private:
    Fx() = default;
    void revealStepOn(platform::DisplayObjectContainer* container, int child, double seconds);
    std::map<const platform::DisplayObject*, platform::TweenHandle> _reveals;
};

}  // namespace ui
