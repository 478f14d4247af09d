#pragma once
#include <concepts>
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

// A class whose objects tweens reach by property name.
template <class T>
concept NamesTweenProperties = requires(T* object, const std::string& name) {
    { tweenTarget(object) } -> std::convertible_to<const void*>;
    { tweenProperty(object, name, 0.0) } -> std::same_as<TweenProperty>;
};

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
    // Properties by name, for a target whose class names them (display objects: x, y, alpha... see
    // DisplayObject.h): `tweenProperty(object, name, value)` reaches one, and the tweens are filed
    // under `tweenTarget(object)`, the pointer the class kills them by.
    using NamedValues = std::initializer_list<std::pair<const char*, double>>;
    template <class T>
    requires NamesTweenProperties<T>
    static TweenHandle to(T* object, double duration, NamedValues props, TweenOptions options = {}) {
        return to(tweenTarget(object), duration, named(object, props), std::move(options));
    }
    template <class T>
    requires NamesTweenProperties<T>
    static TweenHandle from(T* object, double duration, NamedValues props, TweenOptions options = {}) {
        return from(tweenTarget(object), duration, named(object, props), std::move(options));
    }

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
    static void jugglerGone(IJuggler* juggler);
    static void jugglerPurged(IJuggler* juggler);
    static int& runningDepth();
    static std::vector<Tween*> tweensRunningOn(const void* target);

  private:
    Tweener() = default;
    template <class T>
    static std::vector<TweenProperty> named(T* object, NamedValues props) {
        std::vector<TweenProperty> out;
        for (auto& [name, value] : props) out.push_back(tweenProperty(object, name, value));
        return out;
    }
    TweenHandle make(const void* target, double duration, std::vector<TweenProperty> props, Tween::Form form,
                     TweenOptions options);
    friend class Tween;
    std::vector<std::unique_ptr<Tween>> _tweens;  // in the order they were made
    std::map<uint64_t, Tween*> _byId;
    uint64_t _nextId = 1;
};

}  // namespace platform
