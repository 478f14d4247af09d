/*
 * Implements what display nodes share: the transform kept as position, scale and two skew angles,
 * change tracking, bounds in other coordinate spaces, event dispatch and drawing into a bitmap.
 * Parent walks go through displayParent(), so button states count as part of the tree. Setters
 * that affect the picture end in changed(), which stamps the path up to the root. Matrices are
 * composed on demand from the parts and split back into them by setMatrix().
 */
#include "platform/vector/VNode.h"

#include <cmath>

#include "platform/stage/NativeStage.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VRender.h"

namespace platform {

namespace {
constexpr double DEG = 180.0 / M_PI;
}  // namespace

std::string VNode::nextInstanceName() {
    static uint64_t counter = 0;
    return "instance" + std::to_string(++counter);
}

// Creating or deleting a detached node changes nothing on screen; containers count their changes.
VNode::VNode(VKind kind) : _kind(kind), _name(nextInstanceName()) {}

VNode::~VNode() {
    // The layer keeps plain pointers to the node under the mouse and the focused field.
    NativeLayer::forgetNode(this);
}

// Takes a new number from the shared counter and stamps this node and all its display ancestors
// with it. A node's tree revision therefore moves when something below it changes, while its
// siblings keep theirs.
void VNode::changed() {
    ++s_revision;
    for (VNode* n = this; n; n = n->displayParent()) n->_treeRevision = s_revision;
}

// The containing parent, or for a button state the button that owns it; null at the top.
VNode* VNode::displayParent() const {
    return _parent ? static_cast<VNode*>(_parent) : _stateOwner;
}

void VNode::setX(double v) {
    _x = v, changed();
}
void VNode::setY(double v) {
    _y = v, changed();
}
void VNode::setScaleX(double v) {
    _scaleX = v, changed();
}
void VNode::setScaleY(double v) {
    _scaleY = v, changed();
}
void VNode::setAlpha(double v) {
    _alpha = v, changed();
}
void VNode::setVisible(bool v) {
    _visible = v, changed();
}
void VNode::setName(std::string n) {
    _name = std::move(n), changed();
}
void VNode::setColorTransform(const ColorTransform& ct) {
    _colorTransform = ct, changed();
}
void VNode::setFilters(std::vector<Filter> f) {
    _filters = std::move(f), changed();
}

// Skew Y is the direction of the x axis and serves as the rotation. Set 270 and it reads -90; set
// -180 and it reads 180.
double VNode::rotation() const {
    double deg = _skewY * DEG;
    // Any angle set reads back in -180..180, so comparisons and tweens see one form.
    while (deg > 180) deg -= 360;
    while (deg <= -180) deg += 360;
    return deg;
}

void VNode::setRotation(double degrees) {
    // Both angles turn by the same amount, which keeps any slant: skews of 10 (x) and 0 (y) set to
    // 30 degrees become 40 and 30.
    double delta = degrees / DEG - _skewY;
    _skewX += delta;
    _skewY += delta;
    changed();
}

Matrix VNode::matrix() const {
    // The first pair is where the x axis lands, the second where the y axis lands. With equal
    // skews this is a plain rotation with scaling.
    return {_scaleX * std::cos(_skewY),
            _scaleX * std::sin(_skewY),
            -_scaleY * std::sin(_skewX),
            _scaleY * std::cos(_skewX),
            _x,
            _y};
}

// Splits the matrix so that matrix() gives it back up to rounding. Scale X comes out zero or
// positive, so a left-right mirror (a = -1, d = 1, rest 0) reads as rotation 180 with scale Y -1.
void VNode::setMatrix(const Matrix& m) {
    _x = m.tx;
    _y = m.ty;
    _skewY = std::atan2(m.b, m.a);
    _skewX = std::atan2(-m.c, m.d);
    _scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    _scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    // A mirrored matrix keeps rotation readable: the flip goes into scaleY.
    if (m.a * m.d - m.b * m.c < 0) {
        _scaleY = -_scaleY;
        _skewX = std::atan2(m.c, -m.d);
    }
    // Snap the float noise of pure rotations so x/y/rotation read back as authored.
    if (std::fabs(_skewX - _skewY) < 1e-12) _skewX = _skewY;
    changed();
}

// -1 for a node without a container, button states included, and for one its container does not
// display now.
int VNode::childIndex() const {
    return _parent ? _parent->getChildIndex(this) : -1;
}

const VNode* VNode::root() const {
    const VNode* n = this;
    while (n->displayParent()) n = n->displayParent();
    return n;
}

// Goes up to the root and includes the root's own matrix.
Matrix VNode::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const VNode* p = displayParent(); p; p = p->displayParent()) m = p->matrix() * m;
    return m;
}

Rect VNode::paintBoundsIn(const Matrix& m) const {
    Rect r = contentBoundsIn(m);
    if (r.isEmpty() || _filters.empty()) return r;
    return r.inflated(vrender::filterMargin(_filters));
}

Rect VNode::getPaintBounds(const VNode* space) const {
    if (!space) return paintBoundsIn(matrix());
    if (space == this) return paintBoundsIn({});
    // Goes up to the root and back down into `space`, which is meaningful when both nodes share a
    // root.
    return paintBoundsIn(space->concatenatedMatrix().inverted() * concatenatedMatrix());
}

Rect VNode::getBounds(const VNode* space) const {
    // No space given means the coordinates of the parent.
    if (!space) return contentBoundsIn(matrix());
    if (space == this) return contentBoundsIn({});
    Matrix toSpace = space->concatenatedMatrix().inverted() * concatenatedMatrix();
    return contentBoundsIn(toSpace);
}

void VNode::setWidth(double w) {
    double cur = width();
    // Scales in proportion: 50 wide at scale 2, set to 100, gives scale 4. A node with no width
    // keeps its scale, as there is nothing to divide by.
    if (cur > 0) setScaleX(_scaleX * w / cur);
}

void VNode::setHeight(double h) {
    double cur = height();
    if (cur > 0) setScaleY(_scaleY * h / cur);
}

VNode* VNode::hitTest(Point local) {
    if (!_visible || !_mouseEnabled) return nullptr;
    // Tests the content's box in local coordinates; filter margins do not count.
    return contentBoundsIn({}).contains(local.x, local.y) ? this : nullptr;
}

// Runs capture from the root down, then the target, then for bubbling events back up to the root.
// Non-bubbling events still pass the ancestors' capture listeners. Resetting target and
// propagation first lets one event object be sent to several nodes, as announceAdded() does.
void VNode::dispatchEvent(Event& event) {
    std::vector<VNode*> chain;
    // The path is collected before any listener runs, so a listener that moves nodes does not
    // alter it. Nearest ancestor first, hence the reversed walk for capture.
    for (VNode* p = displayParent(); p; p = p->displayParent()) chain.push_back(p);
    event.setTarget(this);
    event.resetPropagation();
    for (auto it = chain.rbegin(); it != chain.rend() && !event.propagationStopped(); ++it) {
        event.setPhase(Event::Phase::Capturing);
        event.setCurrentTarget(*it);
        (*it)->invokeListeners(event, true);
    }
    if (!event.propagationStopped()) {
        event.setPhase(Event::Phase::AtTarget);
        event.setCurrentTarget(this);
        invokeListeners(event, false);
    }
    if (event.bubbles())
        for (VNode* p : chain) {
            if (event.propagationStopped()) break;
            event.setPhase(Event::Phase::Bubbling);
            event.setCurrentTarget(p);
            p->invokeListeners(event, false);
        }
    event.setPhase(Event::Phase::None);
    event.setCurrentTarget(nullptr);
}

void VNode::drawInto(BitmapData& target, const Matrix& m, const ColorTransform* ct, const Rect* clip,
                     bool smoothing) const {
    if (target.empty() || !NativeStage::rasterizes()) return;
    Rect area{0, 0, static_cast<double>(target.width()), static_cast<double>(target.height())};
    if (clip) {
        // Whole pixels only, so bands tile exactly.
        double l = std::floor(clip->x), t = std::floor(clip->y);
        // A clip from 10.3 to 15.3 becomes 10 to 16. The result is cut to the target, so the
        // integer casts below lose nothing.
        double r = std::ceil(clip->right()), b = std::ceil(clip->bottom());
        area = area.intersected({l, t, r - l, b - t});
    }
    if (area.isEmpty()) return;
    cairo_surface_t* surface = vrender::surfaceFor(target);
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    VRenderState rs;
    rs.cr = cr;
    rs.clipX = static_cast<int>(area.x), rs.clipY = static_cast<int>(area.y);
    rs.clipW = static_cast<int>(area.width), rs.clipH = static_cast<int>(area.height);
    rs.smoothing = smoothing;
    vrender::renderNode(*this, rs, m, true, ct);
    cairo_destroy(cr);
    // Pending cairo drawing has to be finished before the pixels are read directly.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

}  // namespace platform

namespace platform {

std::string VNode::drawingFingerprint(const Matrix& matrix, const ColorTransform* colorTransform) const {
    Fingerprint f;
    // The raster version goes in first, so a new version changes the fingerprint of an otherwise
    // unchanged drawing.
    f.add(vrender::rasterVersion());
    vrender::addNode(f, *this, true, &matrix, colorTransform);
    return f.hex();
}

}  // namespace platform
