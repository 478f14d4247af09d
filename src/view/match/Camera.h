#pragma once
#include <functional>
#include <memory>

#include "math/Box.h"
#include "math/Range.h"
#include "math/Vector2D.h"
#include "physic/Body.h"
#include "physic/IMovable.h"
#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"

namespace gameplay {
class Ground;
}

namespace view {

// Keeps the followed object in view by moving the pitch container across the screen: a spring body
// kicked toward the target whenever the target leaves a square dead zone, a look-ahead toward the
// nearer goal in either end third, bounds that never show more than the pitch's margin, and the
// pitch upright ("Standard") or turned a quarter turn ("TV") as the profile's "camera" setting says.
// Before kick-off it can sweep slowly along the pitch.
class Camera : public platform::EventDispatcher {
  public:
    static constexpr unsigned STANDARD = 1;
    static constexpr unsigned TV = 2;
    static constexpr double RECT_SIZE = 100;   // screen px: the dead zone's side
    static constexpr double MAX_OFFSET = 300;  // pitch units of look-ahead on a 640 px high screen
    static constexpr const char* CAMERA_UPDATED_EVENT = "camera_updated_event";
    static constexpr double MASS = 40;
    static constexpr double FRICTION = 0.025;
    static constexpr double DEMO_DELAY = 2;       // s
    static constexpr double DEMO_FIRST_LEG = 15;  // s
    static constexpr double DEMO_LEG = 30;        // s

    using Setting = std::function<unsigned()>;

    // The pitch's scale is the match screen's and stays as it is. Without a focus the camera follows
    // the pitch's centre and snaps there at once. The screen size is the stage's unless given;
    // without a setting the profile's counts.
    Camera(gameplay::Ground& ground, const physic::IMovable* focus = nullptr, Setting setting = nullptr,
           double screenWidth = -1, double screenHeight = -1);
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // One step; without easing a snap.
    void update(bool easing = true);
    // Applies the setting, re-centres, snaps and tells "camera_updated_event".
    void updateCamera();
    void launchDemo();
    void stopDemo();
    bool tweening() const { return _demo; }
    const physic::IMovable* focus() const { return _focus; }
    void setFocus(const physic::IMovable* focus);
    void dispose();

    unsigned type() const { return _type; }
    const physic::Body& body() const { return _body; }
    const math::Box& bounds() const { return _bounds; }
    const platform::Rectangle& staticRect() const { return _staticRect; }
    const math::Vector2D& target() const { return _cameraPos; }
    double lookAhead() const { return _lookAhead.max; }

  private:
    class DefaultFocus;
    void centerOnBall();
    void updateBounds(unsigned type, double scale);
    void init();
    void centreSquare();
    void demoLeg(double duration);

    gameplay::Ground* _ground;
    const physic::IMovable* _focus;
    std::unique_ptr<DefaultFocus> _defaultFocus;
    Setting _setting;
    double _w, _h;
    physic::Body _body;
    math::Vector2D _cameraPos;
    platform::Rectangle _staticRect;
    math::Range _lookAhead;
    double _endThird;
    math::Box _bounds;
    unsigned _type = STANDARD;
    bool _demo = false;
    uint64_t _demoTimer = 0;
};

}  // namespace view
