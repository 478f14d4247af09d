/*
 * Ties the display tree to the native stage: one framework at a time registers frame, render,
 * input and key callbacks there and removes them when it stops. Window input is converted to stage
 * coordinates and ends in injectTouch, which feeds the touch processor. The frame step runs
 * listeners and animation and then deletes released objects, while drawing is a separate callback
 * whose counters the next frame step shows in the statistics. Stopping has two stages, because
 * objects being deleted report back through forgetObject as long as the framework exists.
 */
#include "platform/display/DisplayFramework.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/display/Painter.h"
#include "platform/display/StatsDisplay.h"
#include "platform/display/TapTargets.h"
#include "platform/display/Texture.h"
#include "platform/stage/InputGate.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"

namespace platform {

namespace {
constexpr int MOUSE_ID = 0;

// Display objects that go at exit still report to the framework when it exists.
std::unique_ptr<DisplayFramework>& current() {
    static NeverDestroyed<std::unique_ptr<DisplayFramework>> framework;
    return framework.get();
}
}  // namespace

DisplayFramework& DisplayFramework::start(std::unique_ptr<DisplayObject> root,
                                          const DisplayOptions& options) {
    if (current()) throw std::runtime_error("the display framework runs already");
    if (!NativeStage::exists()) throw std::runtime_error("the display framework needs the native stage");
    // The constructor finishes before current() is set, so code that it runs still sees exists()
    // as false.
    current() = std::unique_ptr<DisplayFramework>(new DisplayFramework(std::move(root), options));
    return *current();
}

DisplayFramework& DisplayFramework::instance() {
    if (!current()) throw std::runtime_error("the display framework is not started");
    return *current();
}

bool DisplayFramework::exists() {
    return current() != nullptr;
}

// Without a running framework this does nothing. The final reset clears the pointer before the
// destructor runs, so exists() is already false while the stage itself is deleted.
void DisplayFramework::stop() {
    if (!current()) return;
    // The tree goes while the framework still answers, so its objects leave the touches.
    current()->disposeStage();
    // Objects deleted from here on need not report to us.
    current().reset();
}

DisplayFramework::DisplayFramework(std::unique_ptr<DisplayObject> root, const DisplayOptions& options)
    : _keyboard([this](int id, TouchPhase phase, double x, double y) { injectTouch(id, phase, x, y); }) {
    NativeStage& native = NativeStage::instance();
    // A size of zero or less falls back to the native stage's size, for each axis on its own.
    int w = options.stageWidth > 0 ? options.stageWidth : native.stageWidth();
    int h = options.stageHeight > 0 ? options.stageHeight : native.stageHeight();
    _stage = std::make_unique<Stage>(w, h, options.color);
    _touches = std::make_unique<TouchProcessor>(*_stage);
    _renderer = native.sdlRenderer();
    // Handles of an earlier framework belong to a renderer that is gone.
    Texture::releaseGpu(nullptr);
    _frameListener = native.addEventListener(
        NativeStage::ENTER_FRAME, [this](Event&) { advanceFrame(); }, FRAME_PRIORITY);
    _layerId = native.addRenderLayer(RENDER_ORDER, [this] { render(); });
    _hookId = native.addInputHook([this](const void* e) { handleSdlEvent(e); });
    auto onKey = [this](Event& e, bool down) {
        if (const auto* k = e.dataAs<KeyboardEventData>()) _keyboard.key(k->keyCode, k->shift, down);
    };
    _keyDownListener = native.addEventListener(NativeStage::KEY_DOWN, [onKey](Event& e) { onKey(e, true); });
    _keyUpListener = native.addEventListener(NativeStage::KEY_UP, [onKey](Event& e) { onKey(e, false); });
    _deactivateListener =
        native.addEventListener(NativeStage::DEACTIVATE, [this](Event&) { _keyboard.release(); });
    // The stage owns the root; _root only points at it and is cleared by forgetObject when the
    // root is deleted.
    if (root) _root = _stage->addChild(std::move(root));
    // The finder answers in window pixels: with an 800 wide stage in a 1600 wide window, a target
    // at x = 100 is reported at 200.
    native.setTapFinder([this](const std::string& name, int nth) -> std::optional<std::pair<double, double>> {
        auto at = TapTargets::find(*_stage, name, nth);
        if (!at) return std::nullopt;
        auto [sx, sy] = windowPerStage();
        return std::pair{at->x * sx, at->y * sy};
    });
}

// The native callbacks capture this, so they are taken off before the tree is touched. If the
// native stage has already gone, there is nothing left to take them off.
void DisplayFramework::disposeStage() {
    if (NativeStage::exists()) {
        NativeStage& native = NativeStage::instance();
        native.removeEventListener(_frameListener);
        native.removeRenderLayer(_layerId);
        native.removeInputHook(_hookId);
        native.removeEventListener(_keyDownListener);
        native.removeEventListener(_keyUpListener);
        native.removeEventListener(_deactivateListener);
        native.setTapFinder({});
    }
    _keyboard.setEnabled(false);
    _stats = nullptr;
    _stage->dispose();
    // Deletes the disposed children now, while forgetObject can still be reached, instead of
    // waiting for a frame end that will not come.
    DisplayObject::collectReleased();
}

// Falls back to 1 on an axis when there is no window or its size is not positive, so callers can
// divide by the result.
std::pair<double, double> DisplayFramework::windowPerStage() const {
    double sx = 1, sy = 1;
    if (SDL_Window* win = NativeStage::instance().sdlWindow()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(win, &ww, &wh);
        if (ww > 0) sx = ww / _stage->stageWidth();
        if (wh > 0) sy = wh / _stage->stageHeight();
    }
    return {sx, sy};
}

DisplayFramework::~DisplayFramework() {
    _stage.reset();
    DisplayObject::collectReleased();
    // The native stage may be gone or have another renderer by now. The textures get the renderer
    // only if it is still the one this framework started with.
    bool rendererAlive = NativeStage::exists() && NativeStage::instance().sdlRenderer() == _renderer;
    Texture::releaseGpu(rendererAlive ? static_cast<SDL_Renderer*>(_renderer) : nullptr);
}

// Called from the DisplayObject destructor, when the derived parts of the object are already gone:
// use the pointer for identity, not for virtual calls.
void DisplayFramework::forgetObject(const DisplayObject* object) {
    if (_touches) _touches->forget(object);
    if (object == _root) _root = nullptr;
    if (object == _stats) _stats = nullptr;
}

void DisplayFramework::setShowStats(bool show) {
    if (show == showStats()) return;
    if (show) {
        _stats = _stage->addNew<StatsDisplay>();
    } else {
        // The stage owns the statistics object and disposes it here; the pointer is cleared at
        // once so that no later frame step updates it.
        _stats->removeFromParent(true);
        _stats = nullptr;
    }
}

void DisplayFramework::advanceFrame() {
    double seconds = NativeStage::instance().clock().frameSeconds();
    // Only objects on the stage with a listener hear the frame; collected first so that
    // listeners may change the tree.
    std::vector<DisplayObject*> listeners;
    // A stack walk: children are pushed last to first, so the first child is popped first. Parents
    // hear the frame before their children, and siblings in child order.
    std::vector<DisplayObject*> pending{_stage.get()};
    while (!pending.empty()) {
        DisplayObject* o = pending.back();
        pending.pop_back();
        if (o->hasEventListener(DisplayObject::ENTER_FRAME)) listeners.push_back(o);
        if (auto* c = o->asContainer())
            for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
                pending.push_back(it->get());
    }
    if (!listeners.empty()) {
        // One event serves all listeners, so target, phase and propagation are set anew for each.
        // Calling invokeListeners directly skips capture and bubbling; otherwise a container would
        // also hear the frames of its descendants.
        Event e(DisplayObject::ENTER_FRAME, FIXED_STEP);
        for (DisplayObject* o : listeners) {
            if (!o->stage()) continue;  // taken off by an earlier listener
            e.setTarget(o);
            e.setPhase(Event::Phase::AtTarget);
            e.resetPropagation();
            o->invokeListeners(e, false);
        }
    }
    // The two clocks can drift apart: after 30 steps in one second the juggler has advanced 0.5 s,
    // the tweens the whole second.
    _juggler.advanceTime(FIXED_STEP);
    Tweener::instance().advanceTime(seconds);
    if (_stats) {
        // Repeated every frame because objects added since would cover the statistics. The counts
        // passed below come from the latest render, not from the frame now being prepared.
        if (_stats->parent() == _stage.get()) _stage->bringToTop(_stats);
        _stats->update(seconds, _drawCalls, _quadCount);
    }
    DisplayObject::collectReleased();
}

void DisplayFramework::render() {
    auto* renderer = static_cast<SDL_Renderer*>(_renderer);
    if (!renderer) return;
    uint32_t c = _stage->color();
    SDL_SetRenderDrawColor(renderer, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff, 255);
    SDL_RenderClear(renderer);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    // Scales stage units to output pixels: a 960 wide stage on a 1920 wide output gives a = 2. The
    // output size is asked for on every render, so a resize needs no extra handling here.
    Matrix toBackBuffer;
    toBackBuffer.a = _stage->stageWidth() > 0 ? ow / _stage->stageWidth() : 1;
    toBackBuffer.d = _stage->stageHeight() > 0 ? oh / _stage->stageHeight() : 1;
    Painter painter(renderer, toBackBuffer);
    // A hidden stage still clears the output to its colour. The stage has no parent to apply its
    // transform, so that is done here.
    if (_stage->visible()) {
        painter.prependMatrix(_stage->transformationMatrix());
        _stage->render(painter, 1.0);
    }
    painter.setScissor(std::nullopt);
    painter.finishBatch();
    _drawCalls = painter.drawCalls();
    _quadCount = painter.quads();
}

// Falls back to the stage size when there is no renderer or it reports no size.
Rectangle DisplayFramework::viewport() const {
    int w = 0, h = 0;
    if (_renderer) SDL_GetRendererOutputSize(static_cast<SDL_Renderer*>(_renderer), &w, &h);
    if (w <= 0 || h <= 0) return {0, 0, _stage->stageWidth(), _stage->stageHeight()};
    return {0, 0, double(w), double(h)};
}

BitmapData DisplayFramework::renderToBitmap() {
    return NativeStage::instance().renderToBitmap();
}

// The input gate is not consulted here but in handleSdlEvent, so keyboard touches and direct
// callers pass even while a native panel blocks. Shift and Ctrl are read as they are at the time
// of the call.
void DisplayFramework::injectTouch(int id, TouchPhase phase, double x, double y) {
    const SDL_Keymod mod = SDL_GetModState();
    _touches->process(id, phase, x, y, NativeStage::instance().clock().millis() / 1000.0,
                      (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0);
}

void DisplayFramework::restoreContext() {
    if (!_handleLostContext) {
        Debug::warn("the GPU context was lost and is not rebuilt");
        return;
    }
    int n = Texture::restoreAll(static_cast<SDL_Renderer*>(_renderer));
    ++_restores;
    Debug::trace("GPU context rebuilt: " + std::to_string(n) + " textures uploaded again");
    // Sent after the upload, so listeners find the textures restored and the restore count already
    // raised.
    dispatchEventWith(CONTEXT_RESTORED);
}

void DisplayFramework::handleSdlEvent(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
        restoreContext();
        return;
    }
    // Window pixels → stage coordinates.
    auto [wx, wy] = windowPerStage();
    // The inverse of windowPerStage: with 1600 window pixels over an 800 wide stage, sx is 0.5 and
    // a click at x = 300 lands at 150.
    double sx = 1 / wx, sy = 1 / wy;
    // A blocking native panel keeps new touches away, but a touch already down may still end.
    bool blocked = InputGate::gpuTouchesBlocked();
    auto deliver = [&](int id, TouchPhase phase, double x, double y) {
        if (blocked && !(phase == TouchPhase::Ended && _touches->hasTouch(id))) return;
        injectTouch(id, phase, x, y);
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports fingers as mouse events under SDL_TOUCH_MOUSEID. Those are skipped,
            // or one finger would count as two touches.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            deliver(MOUSE_ID, TouchPhase::Began, e.button.x * sx, e.button.y * sy);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            deliver(MOUSE_ID, TouchPhase::Ended, e.button.x * sx, e.button.y * sy);
            // The pointer is still over the window: it hovers again.
            deliver(MOUSE_ID, TouchPhase::Hover, e.button.x * sx, e.button.y * sy);
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            // The button state alone is not enough: if the press was blocked, no touch began, and
            // the motion must count as hovering rather than as a drag without a start.
            bool down = (e.motion.state & SDL_BUTTON_LMASK) != 0 && _touches->hasTouch(MOUSE_ID) &&
                        std::any_of(touches().begin(), touches().end(), [](const Touch& t) {
                            return t.id == MOUSE_ID && t.phase != TouchPhase::Hover;
                        });
            deliver(MOUSE_ID, down ? TouchPhase::Moved : TouchPhase::Hover, e.motion.x * sx, e.motion.y * sy);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) _touches->removeHover(MOUSE_ID);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Slots map SDL finger ids to small touch ids, with -1 marking a free one. Fingers 7
            // and 9 get ids 1 and 2; once 7 lifts, a new finger 12 takes id 1. A blocked finger
            // holds its slot too, until it lifts.
            long long fid = static_cast<long long>(e.tfinger.fingerId);
            auto it = std::find(_fingerIds.begin(), _fingerIds.end(), fid);
            if (it == _fingerIds.end()) {
                if (e.type != SDL_FINGERDOWN) return;
                it = std::find(_fingerIds.begin(), _fingerIds.end(), -1LL);
                if (it == _fingerIds.end()) {
                    _fingerIds.push_back(fid);
                    // push_back may move the storage, so the iterator is taken afresh.
                    it = _fingerIds.end() - 1;
                } else {
                    *it = fid;
                }
            }
            // Fingers are numbered from 1 in the order they first came; the mouse is 0.
            int id = 1 + static_cast<int>(it - _fingerIds.begin());
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // stage size and not by sx and sy: 0.25 on an 800 wide stage is 200.
            double x = e.tfinger.x * _stage->stageWidth(), y = e.tfinger.y * _stage->stageHeight();
            deliver(id, phase, x, y);
            // Keep ids small: the slot is free again once its finger is up.
            if (phase == TouchPhase::Ended) *it = -1;
            break;
        }
        default:
            break;
    }
}

}  // namespace platform
