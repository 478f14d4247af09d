#pragma once
#include <optional>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

// A container with an optional clip rectangle (in its own space: drawing and touches outside it
// are cut away; nested clips intersect) and an optional mask rectangle in back-buffer pixels (the
// batch ends, the scissor is set, the sprite draws, the batch ends and the scissor is cleared).
// Subclasses with their own drawing override render() and may use the painter's finishBatch and
// setScissor the same way.
class Sprite : public DisplayObjectContainer {
public:
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rectangle> r) { _clipRect = r; }
    const std::optional<Rectangle>& maskRect() const { return _maskRect; }
    void setMaskRect(std::optional<Rectangle> r) { _maskRect = r; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& local) override;
    void render(Painter& painter, double parentAlpha) override;

private:
    std::optional<Rectangle> _clipRect;
    std::optional<Rectangle> _maskRect;
};

}  // namespace platform
