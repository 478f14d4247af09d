/*
 * Runs a token through two phases, each stepped once a frame. While it lies on the pitch,
 * noCollision() redraws it and counts timeout down; once its effect runs, advanceTime() counts
 * duration down and keeps the views parked at OFF. Changes are announced as events, and the
 * listener does the removal. Drawing and recording stop once the token is disposed.
 */
#include "gameplay/token/Booster.h"

#include <cmath>

#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/View.h"
#include "physic/collision/Box.h"

namespace gameplay {

namespace {
constexpr double SHADOW_ART = 14;  // the "Shadow" picture's size at scale 1
constexpr double OFF = physic::DisplayStatus::EXHAUSTED;
}  // namespace

// The life in milliseconds becomes whole frames, rounded down: 5000 / 16.666 gives 300.
Booster::Booster(const model::BoosterInfo& info, double lx, double ly)
    : physic::WorldObject(std::make_unique<View>(View::Kind::IMAGE, info.asset, PICTURE_SIZE, PICTURE_SIZE),
                          std::make_unique<View>(View::Kind::IMAGE, "Shadow", SHADOW_ART, SHADOW_ART),
                          std::make_unique<physic::Box>(lx, ly, info.width, info.height), 0, 0),
      data(info),
      timeout(static_cast<int>(info.timeout / FRAME_MS)),
      sy(ly + 2 * (std::max(info.width, info.height) / 2.0)),
      ix(lx) {
    viewO()->setPosition(lx, ly);
    shadow()->setScale(2, 1.4);
    static_cast<View*>(viewO())->setTouchable(false);
    static_cast<View*>(shadow())->setTouchable(false);
    body().set(lx, ly);
    displayAt(lx, ly);
}

Booster::~Booster() = default;

View* Booster::picture() const {
    return static_cast<View*>(viewO());
}

View* Booster::shadowPicture() const {
    return static_cast<View*>(shadow());
}

void Booster::place(Ground& ground) {
    _ground = &ground;
    ground.addToGrass(shadowPicture());
    ground.addToGrass(picture());
}

void Booster::displayAt(double x, double y) {
    if (disposed()) return;
    View* pic = picture();
    View* sh = shadowPicture();
    rad += 0.12;
    double s = std::sin(rad);
    double w = PICTURE_SIZE;
    // The width opens from 12.4 on the first call to the full 50 on the 17th, when rad passes 2.
    // It closes again at the end: timeout 19 gives 48 and timeout 0 gives 10.
    if (rad < 2)
        w = 10 + 20 * rad;
    else if (timeout < 20)
        w = 10 + 2 * timeout;
    pic->setScale(w / PICTURE_SIZE, 1);
    if (x == OFF) {
        body().x = OFF;
        pic->setPosition(OFF, pic->y());
        sh->setPosition(OFF, sh->y());
    } else {
        body().set(x, y);
        // Half the missing width is added to x, so the picture narrows around its centre: at w =
        // 30 it shifts by 10.
        pic->setPosition(ix + (PICTURE_SIZE - w) / 2, y - 5 + 5 * s);
        sh->setPosition(ix + PICTURE_SIZE / 2, sy);
    }
    double shx = 2 + s / 4;
    sh->setScale(shx, 0.7 * shx);
    if (physic::ICollidable* c = cObject()) c->translate(x, y);
}

void Booster::noCollision() {
    if (disposed()) return;
    displayAt(body().x, body().y);
    // The test comes before the decrement, so a timeout of 3 is reported on the fourth call.
    if (timeout <= 0) {
        target = nullptr;
        _events.dispatchEventWith(BOOSTER_ELAPSED, this);
    }
    --timeout;
}

// duration drops first, so update() sees 0 on the last frame. The count goes on after disposal
// too, which BoosterController::onFrame() needs to retire such an effect.
void Booster::advanceTime(double) {
    --duration;
    if (!disposed()) displayAt(OFF, 0);
    update();
    if (duration <= 0) deactivate();
}

bool Booster::equals(const Booster& other) {
    return other.data.type == data.type && other.target == target;
}

void Booster::activate(FieldPlayer* player) {
    // Set before the event goes out, because the controller's handler reads the collector from the
    // token.
    target = player;
    _events.dispatchEventWith(BOOSTER, this);
}

bool Booster::launch(Team&) {
    owned = true;
    return true;
}

void Booster::deactivate() {
    if (!disposed()) _events.dispatchEventWith(BOOSTER_EXHAUSTED, this);
}

void Booster::record(physic::DisplayStatus& status) {
    if (disposed()) return;
    View* pic = picture();
    status.x = pic->x();
    status.y = pic->y();
    status.scaleX = pic->scaleX();
    status.scaleY = pic->scaleY();
    // The frame field carries the shadow's horizontal scale; forward() reads it back and derives
    // the vertical one.
    status.frame = shadowPicture()->scaleX();
}

void Booster::forward(const physic::DisplayStatus& status) {
    if (disposed()) return;
    View* pic = picture();
    View* sh = shadowPicture();
    body().x = status.x;
    pic->setPosition(status.x, status.y);
    sh->setPosition(status.x + PICTURE_SIZE / 2, sy);
    // Reverses the constructor's sum for sy, which gives back the original ly.
    body().y = sy - 2 * (std::max(data.width, data.height) / 2.0);
    pic->setScale(status.scaleX, status.scaleY);
    sh->setScale(status.frame, 0.7 * status.frame);
}

void Booster::dispose() {
    if (disposed()) return;
    if (_ground) {
        _ground->removeView(picture());
        _ground->removeView(shadowPicture());
    }
    physic::WorldObject::dispose();
}

}  // namespace gameplay
