#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/LayoutItem.h"
#include "platform/display/Point.h"

namespace platform {
class Event;
class Stage;
struct Touch;
}  // namespace platform

namespace ui {

// A horizontal strip with inertia that follows any finger movement on the whole stage: the last
// movement of the finger becomes the strip's speed, which decays every frame and stops at either
// end. Subclasses move their parallax layers in applyForce and applyGoToX.
class Slider : public platform::DisplayObjectContainer, public platform::ILayoutItem {
  public:
    // The speed left after each frame.
    static constexpr double FRICTION = 0.85;
    // Pixels (not scaled) a finger must travel to count as a swipe.
    static constexpr double SWAP_DISTANCE = 20;
    // Seconds a goToX takes to cross one stage width.
    static constexpr double GOTO_S_PER_STAGE = 1.5;

    Slider();
    ~Slider() override;

    // Appends the object to the strip, `offsetX` after the strip's end, and grows the strip by
    // offsetX + objectWidth (both cut to whole pixels).
    void addDisplayObject(std::unique_ptr<platform::DisplayObject> object, double offsetX,
                          double objectWidth);
    // Moves the strip so that `x` of it is at the stage's left edge, held within its ends; on the
    // animation clock, linear, over 1.5 s a stage width (at once without tween).
    void goToX(double x, bool tween = true);
    bool isSwapping(const platform::Touch& touch) const;
    // Called once the strip has come to rest after the player let it go.
    void setRestHandler(std::function<void()> handler) { _onRest = std::move(handler); }
    double bgWidth() const { return _bgWidth; }
    // Pixels per frame.
    double force() const { return _force; }
    platform::DisplayObjectContainer* strip() const { return _bg; }
    // What of the strip lies past the stage's edges the player drags in: the layout audit knows it.
    Kind layoutKind() const override { return Kind::Scroller; }
    std::string layoutName() const override { return "strip"; }

    void dispose() override;

  protected:
    // Every frame with that frame's speed (also 0).
    virtual void applyForce(double) {}
    virtual void applyGoToX(double /*delta*/, double /*durationS*/) {}

    platform::DisplayObjectContainer* _bg = nullptr;
    double _bgWidth = 0;

  private:
    void onFrame();
    void onStageTouch(platform::Event& e);
    void stopListening();

    double _force = 0;
    bool _isDown = false;
    bool _drifting = false;
    std::function<void()> _onRest;
    platform::Point _downPos;
    platform::Stage* _stage = nullptr;
};

}  // namespace ui
