#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/Juggler.h"
#include "platform/display/KeyboardTouch.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/events/EventDispatcher.h"
#include "platform/image/BitmapData.h"

namespace platform {

struct DisplayOptions {
    int stageWidth = 0;  // 0: the native stage's size
    int stageHeight = 0;
    uint32_t color = 0x000000;
};

// The GPU display framework: the display stage, its animation clock and its frame step, drawn as
// the native stage's render layer of order 0 (the native vector layer draws above it).
//
// Each frame, after the game's own frame listeners: "enterFrame" to every object on the stage
// that listens, then the juggler by a fixed 1/60 s, then the wall-clock tweens by the frame's real
// time, then objects released during the frame are deleted. Touches are handled as the window
// reports them, before the frame's listeners. Create it after the native stage and stop it before
// the native stage goes.
class DisplayFramework : public EventDispatcher {
  public:
    static constexpr double FIXED_STEP = 1.0 / 60.0;
    static constexpr int RENDER_ORDER = 0;
    static constexpr int FRAME_PRIORITY = -1000;
    // Dispatched on the framework after every texture was rebuilt following a lost context.
    static constexpr const char* CONTEXT_RESTORED = "contextRestored";

    // Throws std::runtime_error without a native stage or when a framework runs already.
    static DisplayFramework& start(std::unique_ptr<DisplayObject> root = nullptr,
                                   const DisplayOptions& options = {});
    static DisplayFramework& instance();
    static bool exists();
    static void stop();
    ~DisplayFramework() override;

    Stage& stage() { return *_stage; }
    DisplayObject* root() const { return _root; }
    Juggler& juggler() { return _juggler; }
    // The drawn area in back-buffer pixels (the window, or the offscreen surface).
    Rectangle viewport() const;

    // Rebuild every texture from its kept pixels when the renderer loses its context (on by default).
    bool handleLostContext() const { return _handleLostContext; }
    void setHandleLostContext(bool v) { _handleLostContext = v; }
    int contextRestoreCount() const { return _restores; }

    // One frame step (normally run by the native stage's frame event).
    void advanceFrame();
    // Draws the stage into the back buffer (the render layer).
    void render();
    // Draws every layer and reads the back buffer (screenshots).
    BitmapData renderToBitmap();

    // A pointer change in stage coordinates, as if the window had reported it.
    void injectTouch(int id, TouchPhase phase, double x, double y);
    const std::vector<Touch>& touches() const { return _touches->touches(); }
    // The finger the arrow keys and W, A, S, D hold down (off until a screen enables it).
    KeyboardTouch& keyboardTouch() { return _keyboard; }

    // The frame statistics in the top-left corner (a developer aid, off by default).
    void setShowStats(bool show);
    bool showStats() const { return _stats != nullptr; }

    // What the last render did.
    int lastDrawCalls() const { return _drawCalls; }
    int lastQuadCount() const { return _quadCount; }

    // Framework internals: an object being deleted.
    void forgetObject(const DisplayObject* object);

  private:
    DisplayFramework(std::unique_ptr<DisplayObject> root, const DisplayOptions& options);
    // The first half of stopping: off the native stage, the display tree disposed.
    void disposeStage();
    void handleSdlEvent(const void* event);
    // Window pixels per stage pixel.
    std::pair<double, double> windowPerStage() const;
    void restoreContext();

    std::unique_ptr<Stage> _stage;
    DisplayObject* _root = nullptr;
    Juggler _juggler;
    std::unique_ptr<TouchProcessor> _touches;
    class StatsDisplay* _stats = nullptr;
    bool _handleLostContext = true;
    int _restores = 0;
    int _drawCalls = 0, _quadCount = 0;
    int _layerId = 0, _hookId = 0;
    uint64_t _frameListener = 0;
    uint64_t _keyDownListener = 0, _keyUpListener = 0, _deactivateListener = 0;
    KeyboardTouch _keyboard;
    void* _renderer = nullptr;
    std::vector<long long> _fingerIds;
};

}  // namespace platform
