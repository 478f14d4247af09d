/*
 * Runs timed effects on display objects: shaking, bubbling, sliding, moving, fading and revealing
 * children one by one. Apart from the reveal, each effect starts a driver(), a timer whose repeats
 * launch short tweens of the real properties, and hands the timer's handle to the caller. That
 * handle governs the coming steps, while a short tween already launched runs on its own. A reveal
 * is a chain of timers instead, with the current one kept in _reveals under its container.
 */
#include "ui/Fx.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/Tweener.h"

namespace ui {

namespace {

// Lets exists() look for the instance without creating it.
std::unique_ptr<Fx>& slot() {
    static std::unique_ptr<Fx> fx;
    return fx;
}

// A tween that only keeps time. It drives a property of its own name, so that tweens of the object's
// real properties never take it over, and it is filed under the object, so that it goes with it.
platform::TweenHandle timer(platform::DisplayObject* target, double seconds, platform::TweenOptions options) {
    // The counter also keeps timers apart from each other: two effects on one object drive, say,
    // "fx_timer_1" and "fx_timer_2", so neither replaces the other.
    static uint64_t next = 0;
    std::vector<platform::TweenProperty> props;
    props.emplace_back(
        "fx_timer_" + std::to_string(++next), [] { return 0.0; }, [](double) {}, 1.0);
    options.ease = platform::Ease::Linear;
    return platform::Tweener::to(platform::tweenTarget(target), seconds, std::move(props),
                                 std::move(options));
}

// The step hangs on the repeat, not on the start, so nothing is seen until the first pass of the
// timer is over. A single effect repeats once, giving one step, and then completes and calls
// `done`; an endless one never completes, so `done` would not run.
platform::TweenHandle driver(platform::DisplayObject* object, double mainDelay, double effectDelay,
                             bool forever, std::function<void()> step, std::function<void()> done = {}) {
    platform::TweenOptions options;
    options.delay = effectDelay;
    options.repeat = forever ? -1 : 1;
    options.repeatDelay = mainDelay;
    options.onRepeat = std::move(step);
    options.onComplete = std::move(done);
    return timer(object, Fx::DRIVER_S, std::move(options));
}

// An odd count ends where it began: 1 is out and back, 3 is out and back twice. An even count
// would leave the object at the target.
platform::TweenOptions backAndForth(int repeat) {
    platform::TweenOptions options;
    options.repeat = repeat;
    options.yoyo = true;
    return options;
}

// Moves the registration point to the unscaled centre, leaving an unscaled object where it is.
void centrePivot(platform::DisplayObject* object, const std::optional<platform::Point>& offset) {
    // Dividing by the scale gives the size in the object's own units, and a scale of 0 is kept out
    // of the division. At scale 2 an object 100 wide has w = 25, so x grows by 50 and the pivot
    // becomes 25. The old pivot is not taken into account, so it is expected to be 0.
    double w = object->scaleX() != 0 ? object->width() / object->scaleX() / 2 : 0;
    double h = object->scaleY() != 0 ? object->height() / object->scaleY() / 2 : 0;
    // The pivot is in the object's own units, its position in its parent's.
    object->setX(object->x() + w * object->scaleX());
    object->setY(object->y() + h * object->scaleY());
    // The position does not make up for `offset`, so a non-zero one shifts the object as well as
    // its centre of scaling.
    object->setPivotX(w + (offset ? offset->x : 0));
    object->setPivotY(h + (offset ? offset->y : 0));
}

template <class F>
void eachHandle(const FxTable& table, F fn) {
    for (const auto& [key, handles] : table)
        for (const auto& h : handles) fn(h);
}

}  // namespace

Fx& Fx::instance() {
    if (!slot()) slot().reset(new Fx());
    return *slot();
}

bool Fx::exists() {
    return slot() != nullptr;
}

void Fx::resetForTests() {
    slot().reset();
}

platform::TweenHandle Fx::shakeObject(platform::DisplayObject* object, double mainDelay, double effectDelay,
                                      double sens, double amplitude) {
    centrePivot(object, std::nullopt);
    // A larger amplitude gives a smaller swing: sens 1 and amplitude 18 make pi / 18, or 10
    // degrees. It must not be 0.
    double angle = sens * std::numbers::pi / amplitude;
    return driver(object, mainDelay, effectDelay, true, [object, angle] {
        platform::Tweener::to(object, STEP_S, {{"rotation", angle}}, backAndForth(3));
    });
}

platform::TweenHandle Fx::bubblingObject(platform::DisplayObject* object, double mainDelay,
                                         double effectDelay, bool, double scaleMax,
                                         std::optional<platform::Point> pivotOffset) {
    centrePivot(object, pivotOffset);
    return driver(object, mainDelay, effectDelay, true, [object, scaleMax] {
        // scaleMax is an absolute scale, not a factor: an object at scale 2 with a scaleMax of 1.2
        // shrinks before it returns.
        platform::Tweener::to(object, STEP_S, {{"scaleX", scaleMax}, {"scaleY", scaleMax}}, backAndForth(1));
    });
}

platform::TweenHandle Fx::slideObject(platform::DisplayObject* object, double mainDelay, double effectDelay,
                                      const std::string& slideDirection, double distance,
                                      std::optional<platform::Point> pivotOffset, bool looping) {
    centrePivot(object, pivotOffset);
    bool horizontal = slideDirection == SLIDE_HORIZONTAL;
    const char* property = horizontal ? "x" : "y";
    // Read after centrePivot(), which has moved the object: one 40 wide at x = 100 now stands at
    // 120, so a distance of 30 gives 150. The target is fixed here for all steps. A positive
    // vertical distance lowers y.
    double target = horizontal ? object->x() + distance : object->y() - distance;
    return driver(object, mainDelay, effectDelay, true, [object, property, target, looping] {
        platform::TweenOptions options;
        options.repeat = 1;
        // With `looping` the repeat runs backwards and brings the object home; otherwise it ends
        // on the target.
        options.yoyo = looping;
        platform::Tweener::to(object, STEP_S, {{property, target}}, std::move(options));
    });
}

platform::TweenHandle Fx::moveObject(platform::DisplayObject* object, double mainDelay, double effectDelay,
                                     int posx, int posy) {
    return driver(object, mainDelay, effectDelay, false, [object, posx, posy] {
        platform::Tweener::to(object, STEP_S, {{"x", double(posx)}, {"y", double(posy)}});
    });
}

platform::TweenHandle Fx::fadeObject(platform::DisplayObject* object, double mainDelay, double effectDelay,
                                     const std::string& type, bool looping, std::function<void()> func) {
    // Any type other than FADE_IN fades out.
    double alpha = type == FADE_IN ? 1 : 0;
    auto step = [object, alpha, looping] {
        platform::Tweener::to(object, STEP_S, {{"alpha", alpha}},
                              looping ? backAndForth(1) : platform::TweenOptions{});
    };
    // A looping fade drops `func`. In a single one `func` waits for the timer to complete, not for
    // the alpha tween itself.
    if (looping) return driver(object, mainDelay, effectDelay, true, step);
    return driver(object, mainDelay, effectDelay, false, step, std::move(func));
}

platform::TweenHandle Fx::revealObject(platform::DisplayObjectContainer* container, const std::string&,
                                       double mainDelay, double duration) {
    Fx& fx = instance();
    int n = container->numChildren();
    for (int i = 0; i < n; ++i) container->getChildAt(i)->setVisible(false);
    // Each child gets half its even share: 5 children and a duration of 2 take 0.2 s each, 1 s in
    // all.
    double d = n > 0 ? duration / n * 0.5 : 0;
    platform::TweenOptions options;
    options.onComplete = [&fx, container, n, d] {
        if (n > 0) fx.revealStepOn(container, 0, d);
    };
    // This handle covers only the wait before the first step; the steps themselves are reached
    // through revealStep() or killFx() with the container.
    auto start = timer(container, mainDelay, std::move(options));
    // Without a wait the first step starts now, not at the next tick.
    if (mainDelay <= 0) start.finish();
    return start;
}

// Shows one child when its timer ends, then starts the next timer, whose handle replaces this one
// in _reveals. The child count is read anew each time, so the chain ends early if children were
// removed.
void Fx::revealStepOn(platform::DisplayObjectContainer* container, int child, double seconds) {
    platform::TweenOptions options;
    options.onComplete = [this, container, child, seconds] {
        if (platform::DisplayObject* c = container->getChildAt(child)) c->setVisible(true);
        if (child + 1 < container->numChildren())
            revealStepOn(container, child + 1, seconds);
        else
            _reveals.erase(container);
    };
    _reveals[container] = timer(container, seconds, std::move(options));
}

platform::TweenHandle Fx::revealStep(const platform::DisplayObject* container) const {
    // find() adds no entry; an empty handle means that no step is pending.
    auto it = _reveals.find(container);
    return it == _reveals.end() ? platform::TweenHandle{} : it->second;
}

// The table is not changed: its handles are killed but stay listed.
void Fx::killFx(const FxTable& handles) {
    eachHandle(handles, [](const platform::TweenHandle& h) { h.kill(); });
}

void Fx::killFx(const platform::TweenHandle& handle) {
    handle.kill();
}

// Killing the current step ends the chain, since only its completion starts the next one. Children
// not yet revealed stay hidden.
void Fx::killFx(const platform::DisplayObject* object) {
    if (!exists()) return;
    auto& reveals = instance()._reveals;
    auto it = reveals.find(object);
    if (it == reveals.end()) return;
    it->second.kill();
    reveals.erase(it);
}

// Pausing holds back the coming steps; resumeFx() lets the same timers go on.
void Fx::pauseFx(const FxTable& handles) {
    eachHandle(handles, [](const platform::TweenHandle& h) { h.pause(); });
}

void Fx::pauseFx(const platform::TweenHandle& handle) {
    handle.pause();
}

void Fx::resumeFx(const FxTable& handles) {
    eachHandle(handles, [](const platform::TweenHandle& h) { h.resume(); });
}

void Fx::resumeFx(const platform::TweenHandle& handle) {
    handle.resume();
}

}  // namespace ui
