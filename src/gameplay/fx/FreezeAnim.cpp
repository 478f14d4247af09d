/*
 * Shows one ice picture whose owner places it, steps it and sends it away. For a burst the owner
 * clears idle and calls turn until idle is set again. exhaust only moves the piece out of sight,
 * while dispose takes its view off the pitch.
 */
#include "gameplay/fx/FreezeAnim.h"

#include "gameplay/Ground.h"
#include "gameplay/MatchRandom.h"
#include "gameplay/log/Recorder.h"
#include "math/Truncate.h"

namespace gameplay {

const ClipLayout& FreezeAnim::layout() {
    static const ClipLayout l(FRAMES, {});
    return l;
}

FreezeAnim::FreezeAnim(Ground& ground)
    : _ground(&ground),
      _body(std::make_unique<ClipView>(View::Kind::CLIP, ART, layout(), ART_SIZE, ART_SIZE)) {
    _body->setScale(SCALE);
    _body->setTouchable(false);
    _ground->addBelowGrass(_body.get());
    _listed = true;
    if (Recorder* rec = _ground->recorder()) rec->registerItem(this);
}

FreezeAnim::~FreezeAnim() {
    dispose();
}

bool FreezeAnim::inDisplay() const {
    return _listed;
}

void FreezeAnim::showFrame(int frame) {
    _body->setCurrentFrame(frame);
}

void FreezeAnim::moveTo(double x, double y) {
    _body->setPosition(x, y);
}

double FreezeAnim::width() const {
    return _body->width();
}

void FreezeAnim::turn(double x, double y) {
    _body->setCurrentFrame(ip);
    // With six frames ip runs from 0 to 6, so the seventh turn ends the burst and leaves ip at 0
    // for the next.
    if (ip < _body->timeline().totalFrames()) {
        ++ip;
    } else {
        ip = 0;
        idle = true;
    }
    // NaN in x means that no point was given; y is not tested.
    if (!std::isnan(x)) {
        _body->setPosition(x, y);
        _body->setRotation(3 * MatchRandom::unseeded(Draw::EFFECT));
    }
}

void FreezeAnim::exhaust() {
    // _listed stays true after exhausting, so a later dispose still removes the view.
    if (!_listed) return;
    if (Recorder* rec = _ground->recorder()) rec->exhaust(this);
    _body->setPosition(physic::DisplayStatus::EXHAUSTED, _body->y());
}

void FreezeAnim::record(physic::DisplayStatus& status) {
    status.x = _body->x();
    status.y = _body->y();
    status.scaleX = _body->scaleX();
    status.scaleY = _body->scaleY();
    status.rotation = _body->rotation();
    status.frame = _body->currentFrame();
}

void FreezeAnim::forward(const physic::DisplayStatus& status) {
    _body->setPosition(status.x, status.y);
    _body->setScale(status.scaleX, status.scaleY);
    _body->setRotation(status.rotation);
    _body->setCurrentFrame(math::truncateToInt32(status.frame));
}

void FreezeAnim::dispose() {
    // The flag makes a second call, such as the destructor's, do nothing.
    if (!_listed) return;
    _listed = false;
    _ground->removeView(_body.get());
}

}  // namespace gameplay
