/*
 * Adds an optional clip and mask to a container: the clip, in local space, limits bounds, touches
 * and drawing, while the mask affects drawing only.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Painter.h"

namespace platform {

Rectangle Sprite::getBounds(const DisplayObject* target) const {
    Rectangle content = DisplayObjectContainer::getBounds(target);
    if (!_clipRect) return content;
    Rectangle clip = boundsOfRect(*_clipRect, target);
    Rectangle r = content.intersection(clip);
    // An empty intersection comes back at the origin, so the clip's corner is used to keep the
    // position.
    if (r.isEmpty()) return {clip.x, clip.y, 0, 0};
    return r;
}

DisplayObject* Sprite::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    if (_clipRect && !_clipRect->contains(local)) return nullptr;
    return DisplayObjectContainer::hitTest(local);
}

void Sprite::render(Painter& painter, double parentAlpha) {
    std::optional<Rectangle> before;
    if (_maskRect) {
        // The mask replaces the scissor instead of narrowing it, so the old one is saved. It must
        // be set before the clip, which intersects with it, and undone after the clip is popped.
        before = painter.scissor();
        painter.setScissor(*_maskRect);
    }
    if (_clipRect) painter.pushClip(painter.matrix().transformBounds(*_clipRect));
    if (!painter.scissor() || !painter.scissor()->isEmpty()) {
        renderChildren(painter, parentAlpha * alpha());
        if (_drawHook) _drawHook(painter, parentAlpha * alpha());
    }
    if (_clipRect) painter.popClip();
    if (_maskRect) painter.setScissor(before);
}

}  // namespace platform
