#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "physic/collision/Box.h"
#include "physic/collision/Circle.h"
#include "physic/collision/CollisionChecker.h"
#include "platform/image/BitmapData.h"
#include "platform/vector/VShape.h"
#include "support/engine/BodiesInBox.h"

using enginetest::TestBody;
using math::Vector2D;

namespace {
constexpr double PI = 3.141592653589793;

std::unique_ptr<TestBody> circleAt(const std::string& name, double x, double y, double r,
                                   std::vector<std::string>* log) {
    return std::make_unique<TestBody>(name, std::make_unique<physic::Circle>(x, y, r), x, y, 0.1, 0.5, log);
}
std::unique_ptr<TestBody> boxAt(const std::string& name, double x, double y, double w, double h,
                                std::vector<std::string>* log) {
    return std::make_unique<TestBody>(name, std::make_unique<physic::Box>(x, y, w, h), x, y, 0.1, 0.5, log);
}
}  // namespace

TEST(CollisionShapes, BoxInsideIsStrict) {
    physic::Box box(0, 0, 20, 10);
    EXPECT_EQ(box.normal().x, 0);  // nothing computed before the first query
    EXPECT_EQ(box.normal().y, 0);
    EXPECT_TRUE(box.collideVector(Vector2D(0, 0)));
    EXPECT_TRUE(box.collideVector(Vector2D(9.9, 4.9)));
    EXPECT_FALSE(box.collideVector(Vector2D(10, 0)));  // on an edge
    EXPECT_FALSE(box.collideVector(Vector2D(0, -5)));
    EXPECT_FALSE(box.collideVector(Vector2D(10, 5)));  // a corner
    EXPECT_EQ(box.normal().y, -1);
    EXPECT_EQ(box.radius(), 10);

    // Moved and turned a quarter: now tall, and its bounds stay where it was built.
    box.translate(100, 100);
    box.rotate(PI / 2);
    EXPECT_EQ(box.normal().y, -1);  // stale until the next corner query
    EXPECT_TRUE(box.collideVector(Vector2D(100, 109)));
    EXPECT_FALSE(box.collideVector(Vector2D(109, 100)));
    EXPECT_NEAR(box.normal().x, 1, 1e-15);
    EXPECT_EQ(box.bounds.x, -10);
    EXPECT_EQ(box.bounds.width, 20);
    box.rotate(PI);
    box.toTestVectors();
    EXPECT_NEAR(box.normal().y, 1, 1e-15);

    // Corners run clockwise on screen from the top-left, offset included.
    physic::Box off(0, 0, 4, 2, 1, 0);
    auto c = off.toTestVectors();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].x, -1);
    EXPECT_EQ(c[0].y, -1);
    EXPECT_EQ(c[2].x, 3);
    EXPECT_EQ(c[2].y, 1);

    for (auto [w, h] : {std::pair{0.0, 10.0}, {10.0, 0.0}, {-10.0, 10.0}, {10.0, -10.0}, {-10.0, -10.0}}) {
        physic::Box bad(0, 0, w, h);
        EXPECT_FALSE(bad.collideVector(Vector2D(0, 0))) << w << "x" << h;
        EXPECT_FALSE(bad.collideVector(Vector2D(1, 1))) << w << "x" << h;
    }
}

TEST(CollisionShapes, CircleFollowsItsCentre) {
    physic::Circle c(0, 0, 5);
    EXPECT_TRUE(c.collideVector(Vector2D(3, 3.9)));
    EXPECT_FALSE(c.collideVector(Vector2D(3, 4)));  // exactly the radius
    auto points = c.toTestVectors();
    c.translate(7, 8);
    c.rotate(1);
    EXPECT_EQ(points[0].x, 7);  // the test point is the centre itself
    EXPECT_EQ(points.data(), &c.position);
}

TEST(CollisionChecker, CallbackSequenceOfThree) {
    // A, B, C in that order; only A and C touch.
    std::vector<std::string> log;
    auto a = circleAt("A", 0, 0, 10, &log);
    auto b = circleAt("B", 500, 500, 10, &log);
    auto c = boxAt("C", 12, 0, 10, 10, &log);
    physic::CollisionChecker checker;
    checker.addObject(a.get());
    checker.addObject(b.get());
    checker.addObject(c.get());
    checker.addObject(a.get());
    ASSERT_EQ(checker.size(), 3u);
    checker.update();
    // A's circle holds a corner of C: A is told first. Only B, who touched nobody, hears noCollision.
    EXPECT_EQ(log, (std::vector<std::string>{"A>C", "C>A", "B:none"}));

    // When only the later one's shape holds a point of the earlier, the later is told first.
    log.clear();
    auto big = boxAt("Big", 0, 0, 100, 100, &log);
    auto small = circleAt("Ball", 0, 0, 1, &log);
    physic::CollisionChecker second;
    second.addObject(small.get());
    second.addObject(big.get());
    second.update();
    EXPECT_EQ(log, (std::vector<std::string>{"Big>Ball", "Ball>Big"}));

    // A contact keeps both participants in contact whatever their order; apart, both hear noCollision.
    for (bool bigFirst : {false, true}) {
        log.clear();
        big->noCollisions = small->noCollisions = 0;
        physic::CollisionChecker either;
        either.addObject(bigFirst ? static_cast<physic::ICollisionCallback*>(big.get()) : small.get());
        either.addObject(bigFirst ? static_cast<physic::ICollisionCallback*>(small.get()) : big.get());
        either.update();
        EXPECT_EQ(big->noCollisions + small->noCollisions, 0) << bigFirst;
        small->translate(500, 500);
        either.update();
        EXPECT_EQ(big->noCollisions, 1) << bigFirst;
        EXPECT_EQ(small->noCollisions, 1) << bigFirst;
        small->translate(0, 0);
    }

    checker.removeObject(b.get());
    checker.removeObject(b.get());
    EXPECT_EQ(checker.objects(), (std::vector<physic::ICollisionCallback*>{a.get(), c.get()}));
    checker.clear();
    EXPECT_EQ(checker.size(), 0u);
}

TEST(CollisionChecker, QuickRejectionIsAsymmetric) {
    // Two big boxes whose corners overlap at dx = +-lim are told apart only by the sign of dx.
    // ra = 2 * 5 = 10 for the first, the second's radius 20 is not doubled: lim = 20.
    struct Case {
        double dx;
        bool tested;
    };
    for (auto c : {Case{20, false}, Case{-20, true}, Case{19.9, true}, Case{-20.1, false}}) {
        std::vector<std::string> log;
        auto a = boxAt("A", 0, 0, 10, 10, &log);
        auto b = boxAt("B", 0, 0, 40, 40, &log);  // overlaps A at every dx here
        b->translate(-c.dx, 0);
        physic::CollisionChecker checker;
        checker.addObject(a.get());
        checker.addObject(b.get());
        checker.update();
        bool touched = a->collisions > 0;
        if (c.tested)
            EXPECT_TRUE(touched) << "dx " << c.dx;
        else
            EXPECT_FALSE(touched) << "dx " << c.dx;
    }
}

TEST(CollisionChecker, HandlersMayRemoveParticipants) {
    std::vector<std::string> log;
    auto a = circleAt("A", 0, 0, 10, &log);
    auto b = circleAt("B", 5, 0, 10, &log);
    auto c = circleAt("C", 0, 5, 10, &log);
    physic::CollisionChecker checker;
    struct Remover : TestBody {
        using TestBody::TestBody;
        physic::CollisionChecker* checker = nullptr;
        physic::ICollisionCallback* victim = nullptr;
        void collided(physic::ICollisionCallback& o) override {
            TestBody::collided(o);
            if (victim) checker->removeObject(victim);
        }
    };
    Remover r("R", std::make_unique<physic::Circle>(0, 0, 10), 0, 0, 0.1, 0.5, &log);
    r.checker = &checker;
    r.victim = c.get();
    checker.addObject(&r);
    checker.addObject(b.get());
    checker.addObject(c.get());
    checker.update();
    EXPECT_EQ(checker.size(), 2u);
    EXPECT_EQ(c->collisions + c->noCollisions, 0);  // removed before its turn
    (void)a;
}

TEST(CollisionShapes, DebugOverlayDrawsEachShapeWhereItIs) {
    physic::Box box(20, 20, 20, 10);
    physic::Circle circle(60, 20, 8);
    platform::VShape overlay;
    box.debugDraw(overlay);
    circle.debugDraw(overlay);
    platform::BitmapData pixels(80, 40, 0);
    overlay.drawInto(pixels);
    auto channels = [&](int x, int y) {
        uint32_t p = pixels.straightPixel(x, y);
        return std::vector<uint32_t>{p >> 24, (p >> 16) & 0xff, (p >> 8) & 0xff};
    };
    auto boxInside = channels(15, 22);  // half-transparent red, off the up axis
    EXPECT_NEAR(boxInside[0], 128, 2);
    EXPECT_GT(boxInside[1], 0xf0u);
    EXPECT_LT(boxInside[2], 0x10u);
    EXPECT_EQ(channels(20, 12)[1], 0xffu) << "the up axis leaves the box";
    auto circleInside = channels(60, 20);
    EXPECT_EQ(circleInside[0], 0xffu);
    EXPECT_LT(circleInside[1], 0x10u);
    EXPECT_GT(circleInside[2], 0xf0u);
    EXPECT_EQ(channels(40, 35)[0], 0u) << "nothing between and below the shapes";
}
