#pragma once
#include "physic/IWorldView.h"

namespace physic {

// A view that only remembers what it was told: the engine's stand-in picture without a display.
class HeadlessView : public IWorldView, public IViewClip {
  public:
    explicit HeadlessView(double x = 0, double y = 0, bool isClip = false) : _x(x), _y(y), _isClip(isClip) {}

    double x() const override { return _x; }
    double y() const override { return _y; }
    void setPosition(double x, double y) override {
        _x = x;
        _y = y;
    }
    double scaleX() const override { return _sx; }
    double scaleY() const override { return _sy; }
    void setScale(double sx, double sy) override {
        _sx = sx;
        _sy = sy;
    }
    double rotation() const override { return _rotation; }
    void setRotation(double r) override { _rotation = r; }
    void setTouchable(bool t) override { _touchable = t; }
    bool touchable() const { return _touchable; }
    IViewClip* clip() override { return _isClip ? this : nullptr; }
    int currentFrame() const override { return _frame; }
    void setCurrentFrame(int f) override { _frame = f; }
    void dispose() override { ++_disposals; }
    int disposals() const { return _disposals; }

  private:
    double _x, _y;
    double _sx = 1, _sy = 1, _rotation = 0;
    bool _touchable = true;
    bool _isClip;
    int _frame = 0;
    int _disposals = 0;
};

}  // namespace physic
