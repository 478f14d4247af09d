#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

class DisplayObject;
class Juggler;

// Makes, owns and runs every tween. Tweens run on wall-clock frame time (the display framework
// advances them by the native clock's frame seconds), so they keep going while an animation clock
// is paused; a tween given a juggler runs on that juggler instead.
class Tweener {
  public:
    static Tweener& instance();
    // Drops every tween without callbacks (tests).
    static void reset();

    static TweenHandle to(const void* target, double duration, std::vector<TweenProperty> props,
                          TweenOptions options = {});
    static TweenHandle from(const void* target, double duration, std::vector<TweenProperty> props,
                            TweenOptions options = {});
    // Display properties by name: x, y, pivotX, pivotY, scaleX, scaleY, scale, rotation, alpha,
    // width, height. An unknown name throws std::invalid_argument.
    static TweenHandle to(DisplayObject* object, double duration,
                          std::initializer_list<std::pair<const char*, double>> props,
                          TweenOptions options = {});
    static TweenHandle from(DisplayObject* object, double duration,
                            std::initializer_list<std::pair<const char*, double>> props,
                            TweenOptions options = {});
    static TweenProperty property(DisplayObject* object, const std::string& name, double value);

    // Every tween of the target stops where it stands.
    static void killTweensOf(const void* target);
    // Every tween of the target jumps to its end values and completes, in the order they were made.
    static void finishTweensOf(const void* target);
    static bool isTweening(const void* target);
    static std::vector<TweenHandle> tweensOf(const void* target);
    static size_t activeCount();
    static Tween* find(uint64_t id);

    // The wall-clock step.
    void advanceTime(double seconds);

    // Internals: frees finished tweens once none is running; juggler life cycle.
    static void collectFinished();
    static void jugglerGone(Juggler* juggler);
    static void jugglerPurged(Juggler* juggler);
    static int& runningDepth();
    static std::vector<Tween*> tweensRunningOn(const void* target);

  private:
    Tweener() = default;
    TweenHandle make(const void* target, double duration, std::vector<TweenProperty> props, Tween::Form form,
                     TweenOptions options);
    friend class Tween;
    std::vector<std::unique_ptr<Tween>> _tweens;  // in the order they were made
    std::map<uint64_t, Tween*> _byId;
    uint64_t _nextId = 1;
};

}  // namespace platform
