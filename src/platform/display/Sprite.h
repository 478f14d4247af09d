#pragma once
#include <functional>
#include <optional>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

// A container with an optional clip rectangle (in its own space: drawing and touches outside it
// are cut away; nested clips intersect) and an optional mask rectangle in back-buffer pixels (the
// batch ends, the scissor is set, the sprite draws, the batch ends and the scissor is cleared).
// Custom drawing: a draw hook runs after the children, inside the clip and mask, with the painter
// set to the sprite's space; subclasses may also override render(). Either may end the batch and
// set or clear the scissor through the painter.
class Sprite : public DisplayObjectContainer {
  public:
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rectangle> r) { _clipRect = r; }
    const std::optional<Rectangle>& maskRect() const { return _maskRect; }
    void setMaskRect(std::optional<Rectangle> r) { _maskRect = r; }

    using DrawHook = std::function<void(Painter& painter, double alpha)>;
    void setDrawHook(DrawHook hook) { _drawHook = std::move(hook); }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& local) override;
    void render(Painter& painter, double parentAlpha) override;

  private:
    std::optional<Rectangle> _clipRect;
    std::optional<Rectangle> _maskRect;
    DrawHook _drawHook;
};

}  // namespace platform
