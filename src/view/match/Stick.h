#pragma once
#include <memory>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace view {

// A virtual joystick: the touch it follows (by its index in the stage's list of touches) becomes a
// knob offset from the stick's centre, clamped to `stickSize`, or held at twice that while the
// sprint overflow is on and the finger is far enough. It tells "started" once the finger has gone
// more than 40 px, "update" while it drags, and on release "ended" after a drag or "tap" (the
// release point as a platform::Point) for a touch that stayed within 40 px of where it began.
class Stick : public platform::Sprite {
  public:
    static constexpr double TAP_DISTANCE = 40;  // screen px
    static constexpr const char* STARTED_EVENT = "started";
    static constexpr const char* UPDATE_EVENT = "update";
    static constexpr const char* ENDED_EVENT = "ended";
    static constexpr const char* TAP_EVENT = "tap";

    Stick();
    ~Stick() override;

    // One stage touch event: every current touch.
    void touchHandler(const std::vector<platform::Touch>& touches);
    // On: the knob may be held at twice the stick size (sprint).
    void setOverflow(bool value);
    bool overflow() const { return SPRINT_FACTOR > 1; }
    // The stamina ratio, 0 to 1: an empty gauge ends the sprint, a half-full one allows it again.
    void forceBack(double staminaRatio);
    bool active() const { return _active; }
    void setActive(bool value) { _active = value; }
    // Knob and start point to the centre, no touch followed.
    void resetStick();
    // The knob; its x and y are the offset from the stick's centre.
    platform::DisplayObject* stick() const { return _stick; }
    const platform::Point& startPoint() const { return _start; }
    // Puts the knob back within the stick size along its direction.
    virtual void draw();
    void dispose() override;

    double SPRINT_FACTOR = 1;
    bool touched = false;
    int touchIndex = -1;
    double stickSize = 0;  // the knob's travel, in the stick's own units
    platform::Point releasedPosition;
    bool overflowable = true;

  protected:
    // The steps a touch goes through; a kind with art adds its look to them.
    virtual void startTouch(double x, double y);
    virtual void beginTouch(double angle, double dist);
    virtual void moveTouch(double angle, double dist);
    virtual void releaseTouch(double x, double y);
    virtual void endTouch() {}
    void placeKnob(double angle, double dist);
    // A kind with art gives its knob; the base has an empty one.
    platform::DisplayObject* setKnob(std::unique_ptr<platform::DisplayObject> knob);

    platform::DisplayObject* _stick = nullptr;

  private:
    bool _active = true;
    platform::Point _start;
};

}  // namespace view
