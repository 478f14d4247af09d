/*
 * Scrolls the match by moving the ground container under a fixed screen. centerOnBall works out
 * the container position that would put the focus mid-screen; update then snaps there or lets the
 * body chase it, clips to the bounds and writes the result to the ground. updateCamera applies the
 * view setting, which the constructor does not read, so a camera starts as STANDARD until that
 * call. After dispose the null ground turns update and updateCamera into no-ops.
 */
#include "view/match/Camera.h"

#include <cmath>

#include "gameplay/Ground.h"
#include "gameplay/Player.h"
#include "gameplay/View.h"
#include "math/Truncate.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"

namespace view {

namespace {
constexpr double PI = 3.141592653589793;
constexpr double REFERENCE_HEIGHT = 640;  // screen px the look-ahead is given for

// Asked anew on each updateCamera when no setting was given, so a changed profile counts from then
// on.
unsigned profileCamera() {
    if (model::Cache::exists())
        if (model::UserSession* user = model::Cache::instance().user()) return user->camera();
    return Camera::STANDARD;
}
}  // namespace

// The pitch's centre, followed until the match gives the camera a focus; the demo sweep moves it.
class Camera::DefaultFocus : public physic::IMovable {
  public:
    DefaultFocus(double x, double y) : point(x, y) {}
    const math::Vector2D& position() const override { return point; }
    math::Vector2D point;
};

Camera::Camera(gameplay::Ground& ground, const physic::IMovable* focus, Setting setting, double screenWidth,
               double screenHeight)
    : _ground(&ground),
      _focus(focus),
      _setting(setting ? std::move(setting) : Setting(profileCamera)),
      _w(screenWidth),
      _h(screenHeight),
      _body(MASS, FRICTION, 0, 0),
      _cameraPos(0, 0) {
    bool native = platform::NativeStage::exists();
    if (_w < 0) _w = native ? platform::NativeStage::instance().stageWidth() : 960;
    if (_h < 0) _h = native ? platform::NativeStage::instance().stageHeight() : 640;
    // The limit grows with screen height: 640 px gives 300, 768 px gives 300 * 768 / 640 = 360.
    double r = MAX_OFFSET * _h / REFERENCE_HEIGHT;
    _lookAhead.init(-r, r);
    _endThird = ground.fieldHeight / 3;
    updateBounds(STANDARD, ground.scale);
    // With a focus given, the ground is not moved here; that waits for the first update or
    // updateCamera.
    if (!_focus) {
        _defaultFocus = std::make_unique<DefaultFocus>(ground.fieldWidth / 2, ground.fieldHeight / 2);
        _focus = _defaultFocus.get();
        init();
        update(false);
    }
}

Camera::~Camera() {
    dispose();
}

// The focus is borrowed: it must outlive its use here or be replaced first. With null, update
// leaves the ground where it is.
void Camera::setFocus(const physic::IMovable* focus) {
    _focus = focus;
}

void Camera::centerOnBall() {
    if (!_focus || !_ground) return;
    const math::Vector2D& f = _focus->position();
    double s = _ground->scale;
    double o = 0;
    if (!_demo) {
        // With a limit of 300, f.y = 100 in the first third gives o = -100, halved to -50, so the
        // camera aims at y = 50.
        if (f.y < _endThird)
            o = _lookAhead.clip(-f.y);
        else if (f.y > _ground->fieldHeight - _endThird)
            o = _lookAhead.clip(_ground->fullHeight - f.y);
        o /= 2;
    }
    // After the quarter turn a pitch point (x, y) lies at (-y, x) from the container's origin,
    // hence the swapped axes and the changed sign.
    if (_type == TV)
        _cameraPos.set((f.y + o) * s + _w / 2, -f.x * s + _h / 2);
    else
        _cameraPos.set(-f.x * s + _w / 2, -(f.y + o) * s + _h / 2);
}

// Centred on the target rather than the body, so the target must drift over 50 px along an axis
// before the next kick.
void Camera::centreSquare() {
    _staticRect = {_cameraPos.x - RECT_SIZE / 2, _cameraPos.y - RECT_SIZE / 2, RECT_SIZE, RECT_SIZE};
}

void Camera::update(bool easing) {
    if (!_ground || !_focus) return;
    centerOnBall();
    if (!easing) {
        double x = math::truncateToInt32(_cameraPos.x), y = math::truncateToInt32(_cameraPos.y);
        _bounds.clip(x, y);
        _ground->x = x;
        _ground->y = y;
        centreSquare();
        _body.set(x, y);
        return;
    }
    if (!_staticRect.contains(_cameraPos.x, _cameraPos.y) || _demo) {
        // The old speed is dropped first, so successive kicks do not add up.
        _body.velocity().set(0, 0);
        double dx = _cameraPos.x - _body.x, dy = _cameraPos.y - _body.y;
        double d = std::sqrt(dx * dx + dy * dy);
        // At distance 0 there is no direction, and the division would yield NaN.
        if (d > 0) {
            double force = 2 * _body.distanceToForce(d);
            _body.setForce(dx / d * force, dy / d * force);
        }
        centreSquare();
    }
    // The step is fixed, so the camera's pace depends on how often update is called.
    _body.update(1.0 / 60);
    _bounds.clip(_body.x, _body.y);
    _ground->x = math::truncateToInt32(_body.x);
    _ground->y = math::truncateToInt32(_body.y);
    updateBounds(_type, _ground->scale);
}

// Limits for the container's position. Upright with _w = 960, fw = 1200 and m = 50, x runs from
// -290 to 50, and at either end 50 px show beyond the touchline.
void Camera::updateBounds(unsigned type, double s) {
    const double fw = _ground->fieldWidth * s, fh = _ground->fieldHeight * s, m = _ground->fieldOffsetX * s;
    if (type == TV && !_demo) {
        _bounds.xrange.init(_w - m, fh + m);
        _bounds.yrange.init(_h - (fw + m), m);
    } else {
        _bounds.xrange.init(_w - (fw + m), m);
        _bounds.yrange.init(_h - (fh + _ground->fieldOffsetY * s), _ground->fieldOffsetY * s);
    }
}

void Camera::updateCamera() {
    if (!_ground) return;
    unsigned setting = _setting();
    if (setting != _type && (setting == STANDARD || setting == TV)) {
        double turn = setting == TV ? PI / 2 : 0;
        _ground->rotation = turn;
        for (gameplay::Player* p : _ground->allPlayers()) {
            if (p->disposed()) continue;
            // Turned back by the same angle, so name tags and icons stay upright on screen.
            if (gameplay::View* tag = p->playerName()) tag->setRotation(-turn);
            if (gameplay::View* icon = p->icon()) icon->setRotation(-turn);
        }
        updateBounds(setting, _ground->scale);
        _type = setting;
    }
    // Needs the new _type, because centerOnBall picks its axes by it.
    init();
    update(false);
    dispatchEventWith(CAMERA_UPDATED_EVENT);
}

// Places the ground unclipped; both callers follow with update(false), which applies the bounds.
void Camera::init() {
    centerOnBall();
    _body.velocity().set(0, 0);
    _body.set(_cameraPos.x, _cameraPos.y);
    _ground->x = _cameraPos.x;
    _ground->y = _cameraPos.y;
    centreSquare();
}

void Camera::launchDemo() {
    _demo = true;
    if (!_defaultFocus || !platform::NativeStage::exists()) return;
    auto& timers = platform::NativeStage::instance().timers();
    if (_demoTimer) timers.clear(_demoTimer);
    _demoTimer = timers.setTimeout(static_cast<int64_t>(DEMO_DELAY * 1000), [this] {
        _demoTimer = 0;
        demoLeg(DEMO_FIRST_LEG);
    });
}

void Camera::demoLeg(double duration) {
    if (!_ground || !_defaultFocus) return;
    double& y = _defaultFocus->point.y;
    // The first leg runs from the centre to fieldHeight in 15 s; later legs cross the full length
    // in 30 s, so the speed stays the same. Legs are told apart by duration and by y being exactly
    // 0.
    double to = duration == DEMO_FIRST_LEG || y == 0 ? _ground->fieldHeight : 0;
    platform::TweenOptions o;
    o.onComplete = [this] { demoLeg(DEMO_LEG); };
    platform::Tweener::to(&_defaultFocus->point, duration, {platform::TweenProperty::field("y", y, to)},
                          std::move(o));
}

void Camera::stopDemo() {
    if (_defaultFocus) platform::Tweener::killTweensOf(&_defaultFocus->point);
    if (_demoTimer && platform::NativeStage::exists())
        platform::NativeStage::instance().timers().clear(_demoTimer);
    _demoTimer = 0;
    _demo = false;
}

// The tween writes into the default focus and the timer holds this, so both are stopped before the
// focus is freed. A second call, such as the destructor's, returns at once.
void Camera::dispose() {
    if (!_ground) return;
    stopDemo();
    if (_focus == _defaultFocus.get()) _focus = nullptr;
    _defaultFocus.reset();
    _focus = nullptr;
    _ground = nullptr;
    removeAllEventListeners();
}

}  // namespace view
