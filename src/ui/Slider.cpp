#include "ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "math/Vector2D.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"

namespace ui {

namespace {
double stageWidth() {
    return platform::NativeStage::instance().stageWidth();
}
}  // namespace

Slider::Slider() {
    _stage = &platform::DisplayFramework::instance().stage();
    _stage->addEventListener(
        platform::TouchEvent::TOUCH, [this](platform::Event& e) { onStageTouch(e); },
        platform::ListenerOptions{0, this});
    addEventListener(platform::DisplayObject::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
    _bg = addNew<platform::DisplayObjectContainer>();
}

Slider::~Slider() {
    stopListening();
}

void Slider::stopListening() {
    if (!_stage) return;
    // The stage may have gone first (the framework stopped): then it took its listeners along.
    if (platform::DisplayFramework::exists() && &platform::DisplayFramework::instance().stage() == _stage)
        _stage->removeListenersOf(this);
    _stage = nullptr;
}

void Slider::dispose() {
    stopListening();
    DisplayObjectContainer::dispose();
}

void Slider::addDisplayObject(std::unique_ptr<platform::DisplayObject> object, double offsetX,
                              double objectWidth) {
    auto* o = _bg->addChild(std::move(object));
    o->setX(std::trunc(_bgWidth + offsetX));
    _bgWidth += std::trunc(offsetX + objectWidth);
}

void Slider::onFrame() {
    const double left = stageWidth() - _bgWidth, x = _bg->x();
    // A step that would pass an end takes the strip to that end and stops it there: stopped where it
    // was, a quick fling left the strip up to a whole step short of its end, and its last step unseen.
    double step = std::trunc(_force);
    bool stop = false;
    if (_force > 0 && x + _force > 0) {
        step = std::max(0.0, -x), stop = true;
    } else if (_force < 0 && x + _force < left) {
        step = std::min(0.0, left - x), stop = true;
    }
    _bg->setX(x + step);
    applyForce(stop ? step : _force);
    _force = stop ? 0 : _force * FRICTION;
    // A push that only took the strip to its end moved it too: it comes to rest like any other.
    const bool moved = step != 0;
    if (std::trunc(_force) != 0 || _isDown) {
        _drifting = _drifting || std::trunc(_force) != 0 || moved;
    } else if (_drifting || moved) {
        _drifting = false;
        if (_onRest) _onRest();
    }
}

void Slider::onStageTouch(platform::Event& e) {
    auto* te = platform::TouchEvent::from(e);
    if (!te || te->touches().empty()) return;
    const platform::Touch& t = te->touches().front();
    if (t.phase == platform::TouchPhase::Began) {
        _isDown = true;
        _downPos = t.global();
    } else if (t.phase == platform::TouchPhase::Ended) {
        _isDown = false;
    }
    if (_isDown) _force = t.globalX - t.previousGlobalX;
}

void Slider::goToX(double x, bool tween) {
    double w = stageWidth();
    double target = std::min(0.0, std::max(w - _bgWidth, -x));
    double delta = target - _bg->x();
    double duration = tween ? std::abs(delta / w) * GOTO_S_PER_STAGE : 0;
    platform::TweenOptions options;
    options.ease = platform::Ease::Linear;
    options.juggler = &platform::DisplayFramework::instance().juggler();
    platform::Tweener::to(_bg, duration, {{"x", target}}, std::move(options));
    applyGoToX(delta, duration);
}

bool Slider::isSwapping(const platform::Touch& touch) const {
    return _isDown && math::Vector2D::distanceBetween(touch.globalX, touch.globalY, _downPos.x, _downPos.y) >
                          SWAP_DISTANCE;
}

}  // namespace ui
