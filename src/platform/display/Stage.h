#pragma once
#include <cstdint>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

// The root of the GPU display tree. Touches anywhere on it that hit nothing else hit the stage.
class Stage : public DisplayObjectContainer {
  public:
    Stage(double width, double height, uint32_t color = 0x000000);

    double stageWidth() const { return _width; }
    double stageHeight() const { return _height; }
    void setStageSize(double w, double h) { _width = w, _height = h; }
    // 0xRRGGBB, what each frame is cleared to.
    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb) { _color = rgb; }

    DisplayObject* hitTest(const Point& local) override;

  private:
    double _width, _height;
    uint32_t _color;
};

}  // namespace platform
