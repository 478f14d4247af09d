/*
 * Links one tree of vector nodes to the current stage. Attaching registers a render callback,
 * which rasterises the tree into a bitmap, uploads it to a streaming texture and copies that over
 * the output, and an input hook, which turns SDL events into hover, press, click and text entry on
 * the nodes. The hovered, pressed and focused nodes are held by plain pointers, so these are
 * cleared when a node is freed and checked against the tree when events arrive. When the stage
 * ends, the layer starts over with an empty root and attaches again on the next call of instance.
 */
#include "platform/vector/NativeLayer.h"

#include <SDL.h>

#include "platform/display/Texture.h"
#include "platform/stage/InputGate.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/VButton.h"
#include "platform/vector/VTextField.h"

namespace platform {

namespace {
std::unique_ptr<NativeLayer>& slot() {
    static std::unique_ptr<NativeLayer> s;
    return s;
}

// Lives inside the stage's render layer: when the stage drops its layers, the layer learns it.
struct StageWatch {
    // The draw callback holds the only lasting shared pointer to this watch. Destroying the
    // callback therefore runs the destructor below, which calls gone.
    NativeLayer* layer;
    std::function<void()> gone;
    ~StageWatch() {
        if (gone) gone();
    }
};

// Nodes removed from the tree must not stay pressed or focused.
bool inTree(const VNode* n, const VContainer* root) {
    for (const VNode* p = n; p; p = p->parent())
        if (p == root) return true;
    return false;
}
}  // namespace

NativeLayer& NativeLayer::instance() {
    auto& s = slot();
    if (!s) s.reset(new NativeLayer());
    // Tried on each call, since attach does nothing without a stage and stageGone clears the flag;
    // the same object then moves on to the next stage.
    if (!s->_attached) s->attach();
    return *s;
}

bool NativeLayer::exists() {
    return slot() && slot()->_attached;
}

// Only compares addresses and never creates the layer, so it can run from a destructor.
void NativeLayer::forgetNode(const VNode* node) {
    auto& s = slot();
    if (!s || !node) return;
    if (s->_pressed == node) s->_pressed = nullptr;
    if (s->_pressedButton == node) s->_pressedButton = nullptr;
    if (s->_over == node) s->_over = nullptr;
    if (s->_focus == node) {
        // No call into the field: it is half destroyed.
        s->_focus = nullptr;
        SDL_StopTextInput();
        if (NativeStage::exists()) NativeStage::instance().setTextEntryActive(false);
    }
}

NativeLayer::NativeLayer() : _root(std::make_unique<VContainer>()) {
    _root->setName("root1");
    VNode::setStageRoot(_root.get());
}

NativeLayer::~NativeLayer() {
    // Must be set before removeRenderLayer: dropping the draw callback fires the watch, and
    // stageGone would otherwise rebuild the root in an object that is being destroyed.
    _dying = true;
    if (VNode::stageRoot() == _root.get()) VNode::setStageRoot(nullptr);
    if (_attached && NativeStage::exists()) {
        auto& st = NativeStage::instance();
        st.removeInputHook(_hookId);
        st.removeRenderLayer(_layerId);
    }
}

void NativeLayer::attach() {
    if (!NativeStage::exists()) return;
    auto& st = NativeStage::instance();
    auto watch = std::make_shared<StageWatch>();
    watch->layer = this;
    watch->gone = [this] { stageGone(); };
    _layerId = st.addRenderLayer(RENDER_ORDER, [this, watch] { draw(); });
    _hookId = st.addInputHook([this](const void* e) { handleSdlEvent(e); });
    _attached = true;
}

void NativeLayer::stageGone() {
    if (_dying) return;
    // The renderer went with the stage and freed the texture; start again on the next stage.
    _attached = false;
    _texture = nullptr;
    _pixels = {};
    _drawnRevision = 0;
    _redraws = 0;
    _root = std::make_unique<VContainer>();
    _root->setName("root1");
    VNode::setStageRoot(_root.get());
    _focus = nullptr;
    _over = _pressedButton = nullptr;
    _pressed = nullptr;
    _mouseDown = false;
    // Lifts the touch block that setPanelUp placed, or it would outlast the panel.
    if (_panelUp) InputGate::setGpuTouchesBlocked(false);
    _panelUp = false;
}

void NativeLayer::setPanelUp(bool up) {
    _panelUp = up;
    InputGate::setGpuTouchesBlocked(up);
}

void NativeLayer::draw() {
    if (!NativeStage::exists()) return;
    auto& st = NativeStage::instance();
    SDL_Renderer* r = st.sdlRenderer();
    if (!r) return;
    // With no visible child directly under the root, no texture is made or copied.
    bool any = false;
    for (VNode* c : _root->children()) any |= c->visible();
    if (!any) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    if (w <= 0 || h <= 0) return;
    auto* tex = static_cast<SDL_Texture*>(_texture);
    // A new output size needs a new texture and bitmap; resetting the revision makes the block
    // below fill them.
    if (!tex || _pixels.width() != w || _pixels.height() != h) {
        if (tex) SDL_DestroyTexture(tex);
        tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!tex) return;
        Texture::setBlending(r, tex);
        _texture = tex;
        _pixels = BitmapData(w, h);
        _drawnRevision = 0;
    }
    // An unchanged tree skips both rasterising and upload, and the kept texture is copied again.
    if (_drawnRevision != _root->treeRevision()) {
        _pixels.fill(0);
        // Stage units to output pixels (a high-density window has more pixels than units).
        Matrix m =
            Matrix::scaling(double(w) / st.stageWidth(), double(h) / st.stageHeight()) * _root->matrix();
        _root->drawInto(_pixels, m, nullptr, nullptr, true);
        // The bitmap holds premultiplied colour, so it is converted first when the renderer's
        // blending expects straight colour. The pitch is w * 4 bytes, four per ARGB pixel.
        if (Texture::blendsPremultiplied(r))
            SDL_UpdateTexture(tex, nullptr, _pixels.pixels(), w * 4);
        else
            SDL_UpdateTexture(tex, nullptr, _pixels.unpremultiplied().pixels(), w * 4);
        _drawnRevision = _root->treeRevision();
        ++_redraws;
    }
    SDL_RenderCopy(r, tex, nullptr, nullptr);
}

VNode* NativeLayer::pick(double x, double y) const {
    // Undoes the root's matrix, since hitTest takes a point in the root's own coordinates.
    Point local = _root->matrix().inverted().apply({x, y});
    return _root->hitTest(local);
}

static VButton* buttonOf(VNode* n) {
    // Starts at the node itself and climbs, so of nested buttons the innermost one wins.
    for (VNode* p = n; p; p = p->parent())
        if (p->kind() == VKind::Button) return static_cast<VButton*>(p);
    return nullptr;
}

void NativeLayer::hover(VButton* b) {
    // A button taken out of the tree is dropped without a roll-out event or a state change.
    if (_over && !inTree(_over, _root.get())) _over = nullptr;
    if (b == _over) return;
    if (_over) {
        _over->setState(VButton::State::Up);
        _over->dispatchEventWith(VNode::ROLL_OUT);
    }
    _over = b;
    if (_over) {
        // Dragging off a held button and back shows it down again; another button entered
        // meanwhile shows over.
        _over->setState(_mouseDown && _pressedButton == _over ? VButton::State::Down : VButton::State::Over);
        _over->dispatchEventWith(VNode::ROLL_OVER);
    }
}

void NativeLayer::setFocus(VTextField* field) {
    if (_focus && !inTree(_focus, _root.get())) _focus = nullptr;
    // Focusing the same field again leaves the running SDL text input alone.
    if (field == _focus) return;
    VTextField* old = _focus;
    _focus = field;
    if (old) old->setFocused(false);
    if (_focus) {
        _focus->setFocused(true);
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    if (NativeStage::exists()) NativeStage::instance().setTextEntryActive(_focus != nullptr);
}

void NativeLayer::handleSdlEvent(const void* ev) {
    const auto& e = *static_cast<const SDL_Event*>(ev);
    if (_pressed && !inTree(_pressed, _root.get())) _pressed = nullptr, _pressedButton = nullptr;
    if (_focus && !inTree(_focus, _root.get())) _focus = nullptr;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            hover(buttonOf(pick(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            VNode* hit = pick(e.button.x, e.button.y);
            _mouseDown = true;
            _pressed = hit;
            _pressedButton = buttonOf(hit);
            // hover returns early when the pointer was already over this button, so the down state
            // is set separately afterwards.
            hover(_pressedButton);
            if (_pressedButton) _pressedButton->setState(VButton::State::Down);
            auto* field = hit && hit->kind() == VKind::TextField ? static_cast<VTextField*>(hit) : nullptr;
            // A press on anything other than an input field, empty space included, takes the focus
            // away.
            setFocus(field && field->type() == VTextField::Type::Input ? field : nullptr);
            if (hit) {
                Event down(VNode::MOUSE_DOWN, Point{double(e.button.x), double(e.button.y)}, true);
                hit->dispatchEvent(down);
            }
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            VNode* hit = pick(e.button.x, e.button.y);
            _mouseDown = false;
            Point at{double(e.button.x), double(e.button.y)};
            if (hit) {
                Event up(VNode::MOUSE_UP, at, true);
                hit->dispatchEvent(up);
            }
            VButton* b = buttonOf(hit);
            if (_pressedButton)
                _pressedButton->setState(b == _pressedButton ? VButton::State::Over : VButton::State::Up);
            // A click is a press and a release on the same object.
            VNode* target = nullptr;
            // Pressing on one child of a button and releasing on another still clicks, with the
            // button as target. Pressing on one button and releasing on another clicks neither.
            if (hit && hit == _pressed)
                target = hit;
            else if (b && b == _pressedButton)
                target = b;
            if (target && (target->kind() != VKind::Button || static_cast<VButton*>(target)->enabled())) {
                Event click(VNode::CLICK, at, true);
                target->dispatchEvent(click);
            }
            if (target && target->kind() == VKind::TextField) {
                auto* tf = static_cast<VTextField*>(target);
                // One click sends at most one link event, for the first run with a url, wherever
                // in the text the click fell.
                for (const auto& run : tf->runs())
                    if (!run.format.url.empty()) {
                        tf->dispatchEventWith("link", run.format.url);
                        break;
                    }
            }
            _pressed = nullptr;
            _pressedButton = nullptr;
            // Comes after the pressed pointers are cleared, so a button newly entered on release
            // shows over and not down.
            hover(b);
            break;
        }
        case SDL_TEXTINPUT:
            if (_focus) _focus->insertText(e.text.text);
            break;
        case SDL_KEYDOWN:
            if (!_focus) break;
            if (e.key.keysym.sym == SDLK_BACKSPACE) _focus->deleteBackward();
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) _focus->pressEnter();
            break;
        case SDL_KEYUP:
            if (_focus)
                _focus->dispatchEventWith("keyUp",
                                          NativeStage::mapSdlKey(e.key.keysym.sym, e.key.keysym.mod));
            break;
        default:
            break;
    }
}

}  // namespace platform
