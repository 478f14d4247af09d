/*
 * Checks a display tree for texts and buttons that are cut, drawn too small or lying over each
 * other, and answers one line for each finding. Walk gathers the items in drawing order, with
 * their rectangles in the root's space. run() drops those out of view, tests each one alone and
 * then tests the pairs. The order matters: a covering quad discards what was gathered before it,
 * and the later item of a pair lies on top.
 */
#include "platform/display/LayoutAudit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/LayoutItem.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextSprite.h"

namespace platform {

namespace {

using Kind = ILayoutItem::Kind;

// Filled in by Walk::visit. `touch` and `yields` are set for buttons only, `text` and `box` for
// texts only. The pointers are not owned, so the tree must stay as it is while items are in use.
struct Item {
    DisplayObject* object = nullptr;
    Kind kind = Kind::Text;
    std::string name;
    Rectangle face;  // a text's ink, a button's bounds
    std::optional<Rectangle> touch;
    bool yields = false;  // its widened area gives way to any nearer button
    const TextSprite* text = nullptr;
    Rectangle box;  // a text's box
    Rectangle view;
    bool inScroller = false;
    bool clipped = false;  // under a clip rectangle that is not a scroller's view
    bool overlay = false;  // part of a stamp meant to lie over the rest
};

// Rounds to whole units: (10.4, 20.6) with size 99.5 by 30 reads [10,21 100x30].
std::string rect(const Rectangle& r) {
    std::ostringstream s;
    s << '[' << std::lround(r.x) << ',' << std::lround(r.y) << ' ' << std::lround(r.width) << 'x'
      << std::lround(r.height) << ']';
    return s.str();
}

// A name over 40 bytes keeps its first 37 plus three dots, and line breaks become spaces, so a
// finding stays on one line.
std::string label(const Item& item) {
    std::string n = item.name;
    if (n.size() > 40) n = n.substr(0, 37) + "...";
    for (char& c : n)
        if (c == '\n' || c == '\r') c = ' ';
    return std::string(item.kind == Kind::Text ? "text" : "button") + " \"" + n + "\" " + rect(item.face);
}

bool inside(const Rectangle& inner, const Rectangle& outer, double tol) {
    return inner.x >= outer.x - tol && inner.y >= outer.y - tol && inner.right() <= outer.right() + tol &&
           inner.bottom() <= outer.bottom() + tol;
}

// The overlap must exceed the tolerance both ways: 50 by 1.5 does not count at a tolerance of 2.
// At 0, rectangles that only share an edge do not overlap.
bool overlapBeyond(const Rectangle& a, const Rectangle& b, double tol) {
    Rectangle i = a.intersection(b);
    return i.width > tol && i.height > tol;
}

// An object is not its own ancestor. A null `a` answers false, which lets shownFaces take a null
// `except`.
bool isAncestor(const DisplayObject* a, const DisplayObject* b) {
    for (const DisplayObject* p = b->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}

class Walk {
  public:
    Walk(DisplayObject* root, const Rectangle& stage) : _root(root), _stage(stage) {}

    // The state travels by value, so a clip, a scroller or an overlay affects the objects below it
    // and not its siblings. `alpha` is the product of the ancestors' alphas.
    void visit(DisplayObject* o, double alpha, const Rectangle& view, bool inScroller, bool clipped,
               bool overlay) {
        // Alphas multiply: 0.1 inside 0.05 gives 0.005, which counts as unseen and drops the whole
        // subtree.
        if (!o->visible() || o->alpha() * alpha <= 0.01) return;
        alpha *= o->alpha();
        // A quad that is opaque and large enough hides or shades what was drawn before it, so the
        // items gathered so far are dropped. Only its area on the stage counts. Items visited
        // later are drawn above it and stay.
        if (auto* quad = dynamic_cast<Quad*>(o); quad && alpha >= LayoutAudit::SHADE_MIN_ALPHA) {
            Rectangle b = quad->getBounds(_root).intersection(_stage);
            if (b.width * b.height >= LayoutAudit::SHADE_MIN_COVER * _stage.width * _stage.height)
                items.clear();
        }
        Rectangle here = view;
        auto* li = dynamic_cast<ILayoutItem*>(o);
        // The view shrinks with each nested clip. A scroller's own clip does not set `clipped`,
        // since scrolling can bring the rest into view.
        if (auto* sprite = dynamic_cast<Sprite*>(o); sprite && sprite->clipRect()) {
            const Rectangle& c = *sprite->clipRect();
            here = here.intersection(boundsOf(o, c));
            if (!li || li->layoutKind() != Kind::Scroller) clipped = true;
        }
        if (li && li->layoutKind() == Kind::Scroller) {
            here = here.intersection(li->layoutView(_root).value_or(_stage));
            inScroller = true;
        }
        if (li && li->layoutKind() == Kind::Overlay) overlay = true;
        if (auto* t = dynamic_cast<TextSprite*>(o)) {
            // Without glyph children or text there is nothing drawn to check.
            if (t->numChildren() > 0 && !t->text().empty()) {
                Item it;
                it.object = o;
                it.kind = Kind::Text;
                it.name = t->text();
                it.text = t;
                // The face comes from the glyphs and the box from the size given to the text;
                // run() compares the two to find text that overflows.
                it.face = o->getBounds(_root);
                it.box = boundsOf(o, {0, 0, t->boxWidth(), t->boxHeight()});
                it.view = here;
                it.inScroller = inScroller;
                it.clipped = clipped;
                it.overlay = overlay;
                items.push_back(it);
            }
            return;  // its children are glyphs
        }
        if (li && li->layoutKind() == Kind::Button) {
            Item it;
            it.object = o;
            it.kind = Kind::Button;
            it.name = li->layoutName();
            it.face = o->getBounds(_root);
            it.touch = li->layoutTouchArea(_root);
            it.yields = li->layoutTouchAreaGivesWay();
            it.view = here;
            it.inScroller = inScroller;
            it.clipped = clipped;
            it.overlay = overlay;
            // A button without area is not listed, but the walk still goes on to its children, so
            // its caption becomes an item of its own.
            if (!it.face.isEmpty()) items.push_back(it);
        }
        if (auto* c = o->asContainer())
            for (const auto& child : c->children())
                visit(child.get(), alpha, here, inScroller, clipped, overlay);
    }

    std::vector<Item> items;

  private:
    Rectangle boundsOf(const DisplayObject* o, const Rectangle& local) const {
        return o->getTransformationMatrix(_root).transformBounds(local);
    }

    DisplayObject* _root;
    Rectangle _stage;
};

// Taking b and d together makes a uniform scale of 2 answer 2 at any rotation, where d alone would
// shrink as the object turns.
double worldScaleY(const DisplayObject* o, const DisplayObject* root) {
    Matrix m = o->getTransformationMatrix(root);
    return std::hypot(m.b, m.d);
}

}  // namespace

// The smaller ratio counts: 1920x1280 gives 2, while 960x1280 gives 1.
double LayoutAudit::referenceScaleFor(double width, double height) {
    return std::min(width / 960.0, height / 640.0);
}

// Leaves out `except` and everything below it, along with faces wholly outside their view.
std::vector<Rectangle> LayoutAudit::shownFaces(Stage& stage, const DisplayObject* except) {
    const Rectangle whole{0, 0, stage.stageWidth(), stage.stageHeight()};
    Walk walk(&stage, whole);
    walk.visit(&stage, 1, whole, false, false, false);
    std::vector<Rectangle> out;
    for (const Item& it : walk.items)
        if (overlapBeyond(it.face, it.view, 0) && it.object != except && !isAncestor(except, it.object))
            out.push_back(it.face);
    return out;
}

std::vector<std::string> LayoutAudit::run(Stage& stage) {
    return run(&stage, {0, 0, stage.stageWidth(), stage.stageHeight()},
               referenceScaleFor(stage.stageWidth(), stage.stageHeight()));
}

std::vector<std::string> LayoutAudit::run(DisplayObject* root, const Rectangle& stageRect,
                                          double referenceScale) {
    std::vector<std::string> out;
    // A line is reported once, at its first occurrence. Labels hold rounded positions, so two
    // items alike in kind, name and rounded face share their findings.
    std::set<std::string> seen;
    auto report = [&](const std::string& line) {
        if (seen.insert(line).second) out.push_back(line);
    };
    // The tolerance grows with the stage: at a reference scale of 2 it spans twice as many units.
    const double tol = TOLERANCE * referenceScale;

    Walk walk(root, stageRect);
    walk.visit(root, 1, stageRect, false, false, false);
    std::vector<Item> shown;
    for (const Item& it : walk.items) {
        // A page of a pager that is not the one in view is not on screen, nor is a panel parked
        // off the stage until it slides in.
        if (!overlapBeyond(it.face, it.view, 0)) continue;
        shown.push_back(it);
    }

    for (const Item& it : shown) {
        // A pager's neighbour pages peek in at the edges, and a strip scrolls: what is part out of
        // its view there the player brings in.
        if (!it.inScroller && !inside(it.face, stageRect, tol))
            report(label(it) + " runs past the stage");
        else if (!it.inScroller && it.clipped && !inside(it.face, it.view, tol))
            report(label(it) + " is cut by a clip " + rect(it.view));
        if (!it.text) continue;
        const TextSprite& t = *it.text;
        // At most one of these three is reported for a text, the most specific first. The box in
        // the last test is widened only vertically, by the tolerance or a share of its height,
        // whichever is larger.
        if (t.split())
            report(label(it) + " is cut: a word wider than its box " + rect(it.box));
        else if (t.droppedLines() > 0)
            report(label(it) + " is cut: " + std::to_string(t.droppedLines()) + " line" +
                   (t.droppedLines() == 1 ? "" : "s") + " past its box " + rect(it.box));
        else if (!inside(it.face, it.box.inflated(0, std::max(tol, it.box.height * VERTICAL_SLACK)), tol))
            report(label(it) + " runs out of its box " + rect(it.box));
        // Glyph images carry their outline and shadow: the letters' own height is the capitals'.
        const double size = t.drawnFontSize() * worldScaleY(it.object, root) / referenceScale;
        // `size` is converted back to the reference scale: a 20 unit font drawn at scale 1.5 on a
        // stage of reference scale 2 counts as 15 px.
        const double caps = size * CAP_HEIGHT;
        // The small margin keeps rounding errors from reporting capitals exactly at the minimum.
        if (caps + 1e-6 < MIN_GLYPH_HEIGHT) {
            auto tenth = [](double v) { return std::round(v * 10) / 10; };
            std::ostringstream s;
            s << label(it) << " is drawn at " << tenth(size) << " px, capitals " << tenth(caps) << " px tall";
            if (t.drawnFontSize() < t.fontSize()) s << " (shrunk from font size " << t.fontSize() << ")";
            s << ", below " << MIN_GLYPH_HEIGHT;
            report(s.str());
        }
    }

    // Each pair is met once, and since items are in drawing order, `b` is the one drawn later.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Item& a = shown[i];
            const Item& b = shown[j];
            // A caption lies on its own button by design.
            if (isAncestor(a.object, b.object) || isAncestor(b.object, a.object)) continue;
            if (a.overlay || b.overlay) continue;
            // A text drawn twice over itself is a shadow or an outline.
            if (a.kind == Kind::Text && b.kind == Kind::Text && a.name == b.name) continue;
            bool faces = overlapBeyond(a.face, b.face, tol);
            if (faces) {
                report(label(a) + " and " + label(b) + " overlap");
                // Overlapping faces are reported once; the touch areas of that pair are not tested
                // as well.
                continue;
            }
            if (a.kind != Kind::Button || b.kind != Kind::Button) continue;
            // Buttons with the same parent are not tested for touch areas, nor is a later button
            // whose area gives way.
            if (a.object->parent() == b.object->parent() || b.yields) continue;
            // The one drawn later takes the touches where its area lies over the other.
            if (b.touch && overlapBeyond(*b.touch, a.face, tol))
                report(label(b) + "'s touch area " + rect(*b.touch) + " is over " + label(a));
        }
    return out;
}

}  // namespace platform
