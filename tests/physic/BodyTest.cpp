#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "physic/Body.h"
#include "physic/ByteBuffer.h"
#include "physic/HeadlessView.h"
#include "physic/WorldObject.h"
#include "physic/collision/Box.h"
#include "physic/collision/Circle.h"
#include "support/engine/BodiesInBox.h"
#include "support/engine/EngineApp.h"

using math::Vector2D;
using physic::Body;
using physic::HeadlessView;
using physic::WorldObject;

namespace {
constexpr double PI = 3.141592653589793;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<WorldObject> makeObject(double x, double y, double radius = 10, double mass = 0.1,
                                        double friction = 0.5) {
    return std::make_unique<WorldObject>(std::make_unique<HeadlessView>(x, y, true),
                                         std::make_unique<HeadlessView>(),
                                         std::make_unique<physic::Circle>(0, 0, radius), mass, friction);
}
}  // namespace

TEST(Body, FixedStepAndImpulses) {
    Body b(2, 0.5, 0, 0);
    b.setForce(60, 0);  // 60 * (1/60) / 2
    EXPECT_DOUBLE_EQ(b.velocity().x, 0.5);
    EXPECT_EQ(b.x, 0);  // an impulse moves nothing before the step

    Body c(1, 0.5, 0, 0);
    c.velocity().set(120, 0);
    c.update(123.0);  // the elapsed time is ignored: always one 1/60 s step
    EXPECT_DOUBLE_EQ(c.velocity().x, 60);
    EXPECT_DOUBLE_EQ(c.x, 1);
    EXPECT_DOUBLE_EQ(c.deltaX, 1);

    // A single kick on a free body travels (F*rate/m)*rate*(1-f)/f in all.
    Body d(0.1, 0.5, 0, 0);
    d.setForce(600, 0);
    for (int i = 0; i < 200; ++i) d.update(0);
    EXPECT_NEAR(d.x, (600.0 / 60 / 0.1) / 60 * 0.5 / 0.5, 1e-9);

    // Mass-less bodies (pick-up tokens) never move.
    Body token(0, 0, 5, 5);
    token.setForce(1000, 1000);
    token.update(0);
    EXPECT_EQ(token.x, 5);
    EXPECT_EQ(token.velocity().x, 0);
}

TEST(Body, DirectionBendAndDistances) {
    Body b(1, 0.025, 0, 0);
    EXPECT_EQ(b.direction(), 0);
    b.velocity().set(0, -10);  // up the pitch
    EXPECT_DOUBLE_EQ(b.direction(), PI / 2);
    b.bendDirection(NaN);
    EXPECT_EQ(b.velocity().x, 0);
    EXPECT_EQ(b.velocity().y, -10);
    b.bendDirection(0);
    EXPECT_NEAR(b.velocity().Length(), 10, 1e-12);
    EXPECT_NEAR(b.direction(), PI / 2 * 0.98, 1e-12);

    Body ball(2, 0.025, 0, 0);
    EXPECT_DOUBLE_EQ(ball.distanceToForce(100), 100 * 2 * 60.0 * 60.0 * 0.025);
    double v = 6000 / 60.0 / 2;
    EXPECT_DOUBLE_EQ(ball.forceToDistance(6000), v - v * 0.23 * 60 * 0.025);
    EXPECT_DOUBLE_EQ(ball.velocityToDistance(40), 40 - 40 * 0.23 * 0.025);

    // The body is its own position: writing through the reference moves it.
    Vector2D& pos = ball.position();
    pos.x = 33;
    EXPECT_EQ(ball.x, 33);
}

TEST(WorldObject, ConstructionAndPlacement) {
    auto o = makeObject(100, 200, 10);
    auto* view = static_cast<HeadlessView*>(o->viewO());
    EXPECT_FALSE(view->touchable());
    EXPECT_EQ(o->position().x, 100);
    EXPECT_EQ(o->arrivalRadius(), 20);
    EXPECT_TRUE(std::isnan(o->destination().x));
    EXPECT_TRUE(std::isnan(o->angle()));

    o->translate(150, 250);
    EXPECT_EQ(o->previousPos().x, 100);
    EXPECT_EQ(view->x(), 150);
    EXPECT_EQ(o->shadow()->y(), 250);
    auto* circle = static_cast<physic::Circle*>(o->cObject());
    EXPECT_EQ(circle->position.x, 150);

    // Moving the position writes through to the body.
    o->position().x = 10;
    EXPECT_EQ(o->body().x, 10);

    o->rotate(0.5);
    EXPECT_EQ(view->rotation(), 0.5);
    EXPECT_THROW(o->collidedWall(1, Vector2D(), Vector2D(1, 0)), std::runtime_error);
}

TEST(WorldObject, DestinationsAndArrival) {
    // Closer than 5: no impulse and no destination.
    auto o = makeObject(0, 0, 10);
    o->setDestination(4, 0, 1000, 1000);
    EXPECT_TRUE(std::isnan(o->destination().x));
    EXPECT_EQ(o->currentForce().x, 0);
    EXPECT_EQ(o->velocity().x, 0);

    // A kick toward the point, added to the velocity; zero forceY gives a purely sideways push.
    o->setDestination(0, -100, 600, 600, 0.2);
    EXPECT_NEAR(o->velocity().y, -600 / 60.0 / 0.1, 1e-9);
    EXPECT_NEAR(o->velocity().x, 0, 1e-9);
    EXPECT_EQ(o->body().friction, 0.2);
    auto k = makeObject(0, 0, 10);
    k->setDestination(100, -100, 600, 0);
    EXPECT_GT(k->velocity().x, 0);
    EXPECT_EQ(k->velocity().y, 0);

    // Starting a frame under 5 units away and nearer than ever: it stops at once, without a step.
    auto a = makeObject(0, 0, 10);
    a->setDestination(6, 0, 60, 60);
    a->body().set(3, 0);
    a->velocity().set(50, 0);
    a->advanceTime(1 / 60.0);
    EXPECT_TRUE(std::isnan(a->destination().x));
    EXPECT_EQ(a->position().x, 3);
    EXPECT_EQ(a->velocity().x, 0);

    // Stalling 2 radii + 1 away never arrives; stalling inside 2 radii arrives when the distance
    // stops shrinking.
    auto far = makeObject(0, 0, 10);
    far->setDestination(100, 0, 0, 0);
    far->body().set(100 - 21, 0);
    for (int i = 0; i < 5; ++i) far->advanceTime(0);
    EXPECT_FALSE(std::isnan(far->destination().x));
    auto nearO = makeObject(0, 0, 10);
    nearO->setDestination(100, 0, 0, 0);
    nearO->body().set(100 - 19, 0);
    nearO->advanceTime(0);  // first sight: a new minimum, above 5
    EXPECT_FALSE(std::isnan(nearO->destination().x));
    nearO->advanceTime(0);  // no closer: inside the arrival radius
    EXPECT_TRUE(std::isnan(nearO->destination().x));

    EXPECT_FALSE(a->reachedPosition(Vector2D(NaN, 0)));
}

TEST(WorldObject, ReplayRecordAndNetworkRecord) {
    auto o = makeObject(12.75, -30.5);
    o->rotate(1.25);
    static_cast<HeadlessView*>(o->viewO())->setScale(-2, 2);
    o->viewMc()->setCurrentFrame(7);
    o->setForce(3, 4);
    physic::DisplayStatus s;
    o->record(s);
    EXPECT_EQ(s.x, 12.75);
    EXPECT_EQ(s.scaleX, -2);
    EXPECT_EQ(s.rotation, 1.25);
    EXPECT_EQ(s.frame, 7);

    physic::ByteBuffer bytes;
    bytes.writeByte(9);  // records append at the current position
    o->recordPhysic(bytes);
    ASSERT_EQ(bytes.length(), 25u);
    const auto& b = bytes.bytes();
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 1, b.begin() + 9),
              (std::vector<uint8_t>{0, 0, 0, 12, 0xff, 0xff, 0xff, 0xe2}));  // 12, -30 truncated toward zero
    bytes.setPosition(1);
    EXPECT_EQ(bytes.readInt(), 12);
    EXPECT_EQ(bytes.readInt(), -30);
    EXPECT_FLOAT_EQ(bytes.readFloat(), 1.25f);
    EXPECT_FLOAT_EQ(bytes.readFloat(), -2.f);
    EXPECT_EQ(bytes.readInt(), 7);
    EXPECT_FLOAT_EQ(bytes.readFloat(), 5.f);
    bytes.setPosition(1);
    o->updatePhysic(bytes, 16);
    EXPECT_EQ(bytes.bytesAvailable(), 0u);
    physic::ByteBuffer shortMsg(std::vector<uint8_t>(10, 0));
    EXPECT_THROW(o->updatePhysic(shortMsg, 16), std::out_of_range);

    // A body lost far off the pitch or turned NaN still writes a readable record.
    o->body().set(NaN, 1e20);
    physic::ByteBuffer guarded;
    o->recordPhysic(guarded);
    guarded.setPosition(0);
    EXPECT_EQ(guarded.readInt(), 0);
    EXPECT_EQ(guarded.readInt(), 2147483647);

    auto other = makeObject(0, 0);
    other->velocity().set(5, 5);
    s.frame = 3;
    other->forward(s);
    EXPECT_EQ(other->position().x, 12.75);
    EXPECT_EQ(other->shadow()->x(), 12.75);
    EXPECT_EQ(other->viewMc()->currentFrame(), 3);
    EXPECT_EQ(other->viewO()->scaleX(), -2);
    EXPECT_EQ(other->velocity().x, 5);  // the replay leaves the velocity alone
    auto* c = static_cast<physic::Circle*>(other->cObject());
    EXPECT_EQ(c->position.x, 0);  // ...and the shape

    auto hidden = physic::DisplayStatus::hidden();
    EXPECT_EQ(hidden.x, physic::DisplayStatus::MISSING);
    EXPECT_EQ(hidden.y, 0);
}

TEST(WorldObject, DisposeOnceEvenWhenTheShadowIsTheView) {
    auto view = std::make_unique<HeadlessView>(0, 0, true);
    auto* v = view.get();
    WorldObject o(std::move(view), WorldObject::ShadowIsView{}, std::make_unique<physic::Circle>(0, 0, 5), 2,
                  0.025);
    EXPECT_EQ(o.shadow(), v);
    o.translate(3, 4);
    EXPECT_EQ(v->x(), 3);
    EXPECT_EQ(v->disposals(), 0);
    o.dispose();
    EXPECT_TRUE(o.disposed());
    o.dispose();
    o.advanceTime(1 / 60.0);  // a disposed object left on the clock does nothing
}

class WorldObjectOnClock : public enginetest::EngineApp {};

TEST_F(WorldObjectOnClock, StepsOncePerFrameAndFreezesWithTheClock) {
    auto o = makeObject(0, 0, 10, 2, 0.025);
    driver->juggler().add(o.get());
    o->setForce(1200, 0);  // 10 units/s
    frames(1);
    EXPECT_NEAR(o->position().x, 10 * 0.975 / 60, 1e-12);
    driver->juggler().pause();
    frames(10);
    EXPECT_NEAR(o->position().x, 10 * 0.975 / 60, 1e-12);
    driver->juggler().resume();
    frames(1);
    EXPECT_NEAR(o->position().x, (10 * 0.975 + 10 * 0.975 * 0.975) / 60, 1e-12);
    driver->juggler().remove(o.get());
}

TEST_F(WorldObjectOnClock, BodiesInABoxPlayTheSameForOneSeed) {
    uint64_t first = 0;
    int64_t contacts = 0;
    {
        enginetest::BodiesInBox box(*driver, 10, 7);
        frames(600);
        first = box.hash();
        contacts = box.contacts();
        for (auto& b : box.bodies()) {
            EXPECT_TRUE(b->position().xrange(-200, 1570)) << b->name;
            EXPECT_TRUE(b->position().yrange(-200, 2948)) << b->name;
        }
    }
    EXPECT_GT(contacts, 0);
    // A fresh driver and box with the same seed end bit for bit in the same state.
    driver = std::make_unique<enginetest::FrameDriver>(stage());
    enginetest::BodiesInBox again(*driver, 10, 7);
    frames(600);
    EXPECT_EQ(again.hash(), first);
}
