/*
 * Picks a random last frame and a random spot around a player, shows one decal there, and lets the
 * caller step its clip with advance() until complete() turns true. record() and forward() carry
 * only the x position, since the y never changes after construction.
 */
#include "gameplay/token/BloodPart.h"

#include <algorithm>
#include <cmath>

#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/MatchRandom.h"
#include "gameplay/log/Recorder.h"

namespace gameplay {

const ClipLayout& BloodPart::layout() {
    static const ClipLayout l(FRAMES, {});
    return l;
}

BloodPart::BloodPart(Ground& g, FieldPlayer& pl, int maxFrame)
    : _ground(&g),
      _owner(&g),
      _item(std::make_unique<ClipView>(View::Kind::CLIP, ART, layout(), ART_SIZE, ART_SIZE)) {
    _item->setTouchable(false);
    g.addBelowGrass(_item.get());
    int total = _item->timeline().totalFrames();
    // Lands between 40% and 100% of the clip, rounded up: with 5 frames a draw of 0.5 gives
    // ceil(3.5) = 4, which maxFrame may still lower.
    double lf = std::ceil((0.4 + 0.6 * MatchRandom::unseeded(Draw::EFFECT)) * total);
    lastFrame = static_cast<unsigned>(std::min<double>(lf, maxFrame));
    double a = 4 * MatchRandom::unseeded(Draw::EFFECT);
    physic::ICollidable* shape = pl.standardCObject();
    // Without a collision shape the offset is zero and the decal lies on the player's own
    // position.
    double r = shape ? shape->radius() : 0;
    realX = pl.position().x + 1.5 * r * std::cos(a);
    _item->setPosition(realX, pl.position().y + 1.5 * r * std::sin(a));
    _item->setRotation(MatchRandom::unseeded(Draw::EFFECT));
    _item->timeline().setFrameRate(FRAME_SECONDS);
    _item->timeline().play(false, 0);
    if (Recorder* rec = g.recorder()) rec->registerItem(this);
}

BloodPart::~BloodPart() {
    // The decal stays on the grass until the pitch goes; only then is its picture freed.
    if (_owner) _owner->removeView(_item.get());
}

bool BloodPart::complete() const {
    return static_cast<unsigned>(_item->currentFrame()) >= lastFrame;
}

void BloodPart::advance(double seconds) {
    _item->timeline().advanceTime(seconds);
}

void BloodPart::exhaust() {
    if (_ground)
        if (Recorder* rec = _ground->recorder()) rec->exhaust(this);
}

void BloodPart::record(physic::DisplayStatus& status) {
    status.x = _item->x();
}

void BloodPart::forward(const physic::DisplayStatus& status) {
    // The exhausted marker maps back to realX, so a decal whose effect has ended still shows where
    // it fell.
    _item->setPosition(status.x == physic::DisplayStatus::EXHAUSTED ? realX : status.x, _item->y());
}

// Only exhaust() loses the ground here; _owner stays set because the destructor needs it to detach
// the view.
void BloodPart::dispose() {
    _ground = nullptr;
}

}  // namespace gameplay
