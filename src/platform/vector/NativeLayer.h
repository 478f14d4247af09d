#pragma once
#include <memory>

#include "platform/image/BitmapData.h"
#include "platform/vector/VContainer.h"

namespace platform {

class VTextField;
class VButton;

// The native stage's vector display list, drawn above the GPU layer (render order 100) into one
// texture that is redrawn only when some node changed. Takes the mouse (buttons' up/over/down,
// "mouseDown", "mouseUp", "click", "rollOver", "rollOut", which bubble) and the keyboard for the
// focused input field (SDL text input). Made on first use on the current stage; the stage's end
// empties it.
class NativeLayer {
  public:
    static constexpr int RENDER_ORDER = 100;

    static NativeLayer& instance();
    // Made and attached to the current stage (an observer must not make it).
    static bool exists();
    // A node being freed is no longer pressed, hovered or focused.
    static void forgetNode(const VNode* node);
    VContainer& root() { return *_root; }

    // A native panel is up: the GPU stage ignores touches meanwhile.
    void setPanelUp(bool up);
    bool panelUp() const { return _panelUp; }

    VTextField* focus() const { return _focus; }
    void setFocus(VTextField* field);

    // What the stage's input hook calls with each SDL event (a const SDL_Event*).
    void handleSdlEvent(const void* sdlEvent);
    // How many times the layer has been redrawn into its texture.
    int redrawCount() const { return _redraws; }

    ~NativeLayer();
    NativeLayer(const NativeLayer&) = delete;
    NativeLayer& operator=(const NativeLayer&) = delete;

  private:
    NativeLayer();
    void attach();
    void stageGone();
    void draw();
    VNode* pick(double x, double y) const;
    void hover(VButton* button);

    std::unique_ptr<VContainer> _root;
    void* _texture = nullptr;
    BitmapData _pixels;
    uint64_t _drawnRevision = 0;
    int _redraws = 0;
    int _layerId = 0, _hookId = 0;
    bool _attached = false;
    bool _dying = false;
    bool _panelUp = false;
    VTextField* _focus = nullptr;
    VButton* _over = nullptr;
    VButton* _pressedButton = nullptr;
    VNode* _pressed = nullptr;
    bool _mouseDown = false;
};

}  // namespace platform
