/*
 * Walks the display tree from the stage down and reports the named objects that a touch at their
 * middle would reach. Both public calls run the same walk: one stops at the n-th match, the other
 * collects everything. Nothing is kept between calls, so an answer holds only for the tree as it
 * stood.
 */
#include "platform/display/TapTargets.h"

#include <algorithm>
#include <functional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/LayoutItem.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

std::vector<std::string> namesOf(const DisplayObject& o) {
    std::vector<std::string> names;
    auto add = [&](const std::string& n) {
        if (!n.empty() && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
        // A script's target is one word: a name with blanks answers to its first word too.
        if (auto blank = n.find_first_of(" \n"); blank != std::string::npos && blank > 0) {
            // "Play Now" answers to both "Play Now" and "Play"; a name that starts with a blank
            // gets no first word.
            std::string first = n.substr(0, blank);
            if (std::find(names.begin(), names.end(), first) == names.end()) names.push_back(first);
        }
    };
    add(o.name());
    if (const auto* li = dynamic_cast<const ILayoutItem*>(&o);
        li && li->layoutKind() == ILayoutItem::Kind::Button) {
        add(li->layoutArtName());
        add(li->layoutName());
    }
    return names;
}

// The object hit is often a descendant, such as a label inside a button, so its parents are
// climbed until `o` or the end of the chain.
bool within(const DisplayObject* hit, const DisplayObject* o) {
    for (; hit; hit = hit->parent())
        if (hit == o) return true;
    return false;
}

// Calls `seen` with each shown object a touch at its middle reaches, in drawing order, and that
// middle; stops when it answers true.
void walk(Stage& stage, const std::function<bool(DisplayObject&, const Point&)>& seen) {
    Rectangle whole{0, 0, stage.stageWidth(), stage.stageHeight()};
    std::function<bool(DisplayObject&)> visit = [&](DisplayObject& o) {
        if (!o.visible() || o.alpha() <= 0.01) return false;
        if (&o != &stage && !namesOf(o).empty()) {
            // Clipped to the stage so that the tested point lies on it: bounds from x -40 to 60
            // leave 0 to 60, middle 30.
            Rectangle b = o.getBounds(&stage).intersection(whole);
            if (b.width > 0 && b.height > 0) {
                Point middle{b.x + b.width / 2, b.y + b.height / 2};
                if (within(stage.hitTest(middle), &o) && seen(o, middle)) return true;
            }
        }
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i)
                if (visit(*c->getChildAt(i))) return true;
        return false;
    };
    visit(stage);
}

}  // namespace

std::optional<Point> TapTargets::find(Stage& stage, const std::string& name, int nth) {
    std::optional<Point> found;
    walk(stage, [&](DisplayObject& o, const Point& middle) {
        auto names = namesOf(o);
        // `nth` counts down only on a matching name: with 2, the first match leaves 1 and the walk
        // goes on, the second leaves 0 and is taken.
        if (std::find(names.begin(), names.end(), name) == names.end() || --nth > 0) return false;
        found = middle;
        return true;
    });
    return found;
}

std::vector<TapTargets::Shown> TapTargets::shown(Stage& stage) {
    std::vector<Shown> all;
    walk(stage, [&](DisplayObject& o, const Point&) {
        all.push_back({namesOf(o), o.getBounds(&stage)});
        return false;
    });
    return all;
}

}  // namespace platform
