#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/image/BitmapData.h"
#include "platform/vector/ColorTransform.h"
#include "platform/vector/Filter.h"
#include "platform/vector/Fingerprint.h"
#include "platform/vector/Geometry.h"

namespace platform {

class VContainer;
struct VRenderState;

enum class VKind { Shape, Container, Clip, TextField, Button, Bitmap };

// A node of the vector display list: the source of all art and the native layer's widgets.
// Nodes are owned by their container (unique_ptr); everything else holds plain pointers.
class VNode : public EventDispatcher {
  public:
    // Mouse events on the native layer; they bubble.
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    // Raised on a node (capture phase through its ancestors) when it joins the native layer.
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";

    ~VNode() override;

    VKind kind() const { return _kind; }
    bool isContainer() const { return _kind == VKind::Container || _kind == VKind::Clip; }

    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double v);
    void setY(double v);
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v), setScaleY(v); }
    // Degrees, clockwise on screen (y down).
    double rotation() const;
    void setRotation(double degrees);
    Matrix matrix() const;
    void setMatrix(const Matrix& m);

    double alpha() const { return _alpha; }
    void setAlpha(double v);
    bool visible() const { return _visible; }
    void setVisible(bool v);
    const std::string& name() const { return _name; }
    void setName(std::string n);
    // The symbol a node was made from (SymbolLibrary names it); empty for plain nodes.
    const std::string& className() const { return _className; }
    void setClassName(std::string n) { _className = std::move(n); }
    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& ct);
    const std::vector<Filter>& filters() const { return _filters; }
    void setFilters(std::vector<Filter> f);
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool v) { _mouseEnabled = v; }

    VContainer* parent() const { return _parent; }
    // The parent, or for the content of a button state, the button.
    VNode* displayParent() const;
    // Position among the parent's displayed children, or -1.
    int childIndex() const;
    const VNode* root() const;

    // Bounds of the content in `space` (nullptr: this node's parent space). Filters do not count.
    Rect getBounds(const VNode* space = nullptr) const;
    Rect boundsInParent() const { return getBounds(nullptr); }
    // Bounds of every pixel a drawing can touch in `space`: the content and the reach of the
    // filters of this node and of every node inside it, at the bitmap's scale.
    Rect getPaintBounds(const VNode* space = nullptr) const;
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    // Sets the scale so the bounds in the parent get that size.
    virtual void setWidth(double w);
    virtual void setHeight(double h);
    // Transform from this node's space to its root's space.
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
    Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

    // Content bounds after transform `m` (from this node's own space). Tight for shapes.
    virtual Rect contentBoundsIn(const Matrix& m) const = 0;
    // Paint bounds after transform `m` (from this node's own space).
    virtual Rect paintBoundsIn(const Matrix& m) const;
    // The deepest mouse-enabled node under `local` (this node's space), or nullptr.
    virtual VNode* hitTest(Point local);

    // Draws the node's content through `matrix` into the bitmap (premultiplied ARGB, anti-aliased).
    // The node's own transform, alpha and colour transform are replaced by the arguments (its
    // filters stay), so a node can be drawn anywhere; callers that want them pass them. `clip` is in
    // the bitmap's pixels, cut to whole pixels; drawing in horizontal bands with the same matrix
    // gives the pixels of one whole drawing. `smoothing` applies to bitmaps inside.
    void drawInto(BitmapData& target, const Matrix& matrix = {},
                  const ColorTransform* colorTransform = nullptr, const Rect* clip = nullptr,
                  bool smoothing = false) const;

    // Capture through the ancestors, the target, then bubbling when the event bubbles.
    void dispatchEvent(Event& event) override;

    // Rises on every change of any node.
    static uint64_t revision() { return s_revision; }
    // The revision of the last change in this node's subtree; the native layer redraws when its
    // root's moved.
    uint64_t treeRevision() const { return _treeRevision; }
    // The native layer's root: only nodes joining its tree hear "addedToStage".
    static void setStageRoot(const VNode* root) { s_stageRoot = root; }
    static const VNode* stageRoot() { return s_stageRoot; }
    // Unnamed nodes are called "instance<N>" with a counter shared by the whole run.
    static std::string nextInstanceName();

    // Drawing entry for the renderer: content in device space through `toDevice`.
    virtual void renderContent(VRenderState& rs, const Matrix& toDevice) const = 0;
    // Feeds everything renderContent reads, children included: a kind that draws something new
    // must add it here too, or a kept picture would stand in for a changed one.
    virtual void addContentTo(Fingerprint& f) const = 0;
    // The digest of drawInto with these arguments (no clip): equal digests, equal pixels.
    std::string drawingFingerprint(const Matrix& matrix, const ColorTransform* colorTransform) const;

  protected:
    explicit VNode(VKind kind);
    void changed();

  private:
    friend class VContainer;
    VKind _kind;
    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1;
    double _skewX = 0, _skewY = 0;  // radians; rotation sets both
    double _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    std::string _name;
    std::string _className;
    ColorTransform _colorTransform;
    std::vector<Filter> _filters;
    VContainer* _parent = nullptr;
    bool _timelineMember = false;
    VNode* _stateOwner = nullptr;
    uint64_t _treeRevision = 0;
    friend class VClip;
    friend class VButton;
    static inline uint64_t s_revision = 1;
    static inline const VNode* s_stageRoot = nullptr;
};

}  // namespace platform
