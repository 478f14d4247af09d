#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FrameDriver.h"  // same folder: benchmarks include this without the tests path
#include "kw/utils/RandomSeed.h"
#include "physic/HeadlessView.h"
#include "physic/WorldObject.h"
#include "physic/collision/Box.h"
#include "physic/collision/Circle.h"
#include "physic/collision/CollisionChecker.h"
#include "physic/collision/ICollisionCallback.h"

namespace enginetest {

// A world object that takes part in the collision pass and writes down every callback it gets.
class TestBody : public physic::WorldObject, public physic::ICollisionCallback {
  public:
    TestBody(std::string name, std::unique_ptr<physic::ICollidable> shape, double x, double y,
             double mass = 0.1, double friction = 0.5, std::vector<std::string>* log = nullptr)
        : physic::WorldObject(std::make_unique<physic::HeadlessView>(x, y), nullptr, std::move(shape), mass,
                              friction),
          name(std::move(name)),
          log(log) {}

    physic::ICollidable* cObject() const override { return physic::WorldObject::cObject(); }
    const math::Vector2D& position() const override { return physic::WorldObject::position(); }
    math::Vector2D& position() { return physic::WorldObject::position(); }

    void collided(physic::ICollisionCallback& other) override {
        ++collisions;
        if (log) log->push_back(name + ">" + static_cast<TestBody&>(other).name);
        if (push > 0) {
            // Contacts push the pair apart, so the bodies keep moving around the box.
            const auto& o = other.position();
            double a = math::Vector2D::angleBetween(o, position());
            setForce(std::cos(a) * push, -std::sin(a) * push);
        }
    }
    void noCollision() override {
        ++noCollisions;
        if (log) log->push_back(name + ":none");
    }
    void collidedWall(double bounceCoef, const math::Vector2D& p0, const math::Vector2D& p1) override {
        math::Vector2D n;
        math::Vector2D::getNormal(p0, p1, n);
        math::Vector2D::bounce(velocity(), velocity(), n, bounceCoef);
        ++walls;
    }

    std::string name;
    std::vector<std::string>* log;
    double push = 0;
    int collisions = 0;
    int noCollisions = 0;
    int walls = 0;
};

// Scenario "bodies in a box": `count` bodies (circles and boxes by turns) kicked about a walled box,
// all in one collision pass, on the headless frame driver. The placement and kicks come from a
// private seeded generator, so one seed always plays the same.
class BodiesInBox {
  public:
    BodiesInBox(FrameDriver& driver, int count, int32_t seed, double width = 1370, double height = 2748)
        : _driver(driver), _width(width), _height(height), _random(seed) {
        kw::RandomSeed& random = _random;
        for (int i = 0; i < count; ++i) {
            double x = 100 + random.nextNumber() * (width - 200);
            double y = 100 + random.nextNumber() * (height - 200);
            std::unique_ptr<physic::ICollidable> shape;
            if (i % 2 == 0)
                shape = std::make_unique<physic::Circle>(x, y, 30);
            else
                shape = std::make_unique<physic::Box>(x, y, 40, 70);
            auto body = std::make_unique<TestBody>("b" + std::to_string(i), std::move(shape), x, y);
            body->push = 400;
            double a = random.nextNumber() * 2 * M_PI;
            body->setForce(std::cos(a) * 3000, -std::sin(a) * 3000, 0.02);
            body->rotate(a);
            _checker.addObject(body.get());
            _driver.juggler().add(body.get());
            _bodies.push_back(std::move(body));
        }
        _step = driver.onMatchFrame([this] { matchFrame(); });
    }
    ~BodiesInBox() {
        _driver.removeMatchFrame(_step);
        for (auto& b : _bodies) _driver.juggler().remove(b.get());
    }

    physic::CollisionChecker& checker() { return _checker; }
    std::vector<std::unique_ptr<TestBody>>& bodies() { return _bodies; }
    int64_t contacts() const {
        int64_t n = 0;
        for (auto& b : _bodies) n += b->collisions;
        return n;
    }
    // A digest of every position and velocity, bit for bit.
    uint64_t hash() const {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](double v) {
            uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            for (int i = 0; i < 8; ++i) {
                h ^= (bits >> (8 * i)) & 0xff;
                h *= 1099511628211ull;
            }
        };
        for (auto& b : _bodies) {
            mix(b->body().x);
            mix(b->body().y);
            mix(b->body().velocity().x);
            mix(b->body().velocity().y);
        }
        return h;
    }

  private:
    // Walls first, then the collision pass, as a match frame orders them.
    void matchFrame() {
        using math::Vector2D;
        for (auto& b : _bodies) {
            const Vector2D& p = b->position();
            const Vector2D& v = b->body().velocity();
            if (p.x < 0 && v.x < 0) b->collidedWall(1, Vector2D(0, _height), Vector2D(0, 0));
            if (p.x > _width && v.x > 0) b->collidedWall(1, Vector2D(_width, 0), Vector2D(_width, _height));
            if (p.y < 0 && v.y < 0) b->collidedWall(1, Vector2D(0, 0), Vector2D(_width, 0));
            if (p.y > _height && v.y > 0) b->collidedWall(1, Vector2D(_width, _height), Vector2D(0, _height));
        }
        _checker.update();
        // Every half second each body is kicked afresh, as players keep running after the play.
        if (++_frame % 30 == 0)
            for (auto& b : _bodies) {
                double a = _random.nextNumber() * 2 * M_PI;
                b->setForce(std::cos(a) * 1500, -std::sin(a) * 1500);
            }
    }

    FrameDriver& _driver;
    double _width, _height;
    physic::CollisionChecker _checker;
    std::vector<std::unique_ptr<TestBody>> _bodies;
    kw::RandomSeed _random;
    int64_t _frame = 0;
    int _step = 0;
};

}  // namespace enginetest
