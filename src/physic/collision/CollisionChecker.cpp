#include "physic/collision/CollisionChecker.h"

#include <algorithm>
#include <cmath>

#include "kw/utils/KwMath.h"

namespace physic {

void CollisionChecker::addObject(ICollisionCallback* o) {
    if (!o || std::find(_objects.begin(), _objects.end(), o) != _objects.end()) return;
    _objects.push_back(o);
}

void CollisionChecker::removeObject(ICollisionCallback* o) {
    auto it = std::find(_objects.begin(), _objects.end(), o);
    if (it == _objects.end() || !o) return;
    if (_updating) {
        *it = nullptr;
        _holes = true;
    } else {
        _objects.erase(it);
    }
}

std::vector<ICollisionCallback*> CollisionChecker::objects() const {
    std::vector<ICollisionCallback*> out;
    for (auto* o : _objects)
        if (o) out.push_back(o);
    return out;
}

size_t CollisionChecker::size() const {
    return static_cast<size_t>(std::count_if(_objects.begin(), _objects.end(), [](auto* o) { return o; }));
}

void CollisionChecker::clear() {
    if (_updating) {
        std::fill(_objects.begin(), _objects.end(), nullptr);
        _holes = true;
    } else {
        _objects.clear();
    }
}

void CollisionChecker::compact() {
    _objects.erase(std::remove(_objects.begin(), _objects.end(), nullptr), _objects.end());
    _holes = false;
}

bool CollisionChecker::testCollision(ICollisionCallback& p, ICollisionCallback& q) {
    ICollidable* ps = p.cObject();
    ICollidable* qs = q.cObject();
    if (!ps || !qs) return false;
    for (const auto& v : qs->toTestVectors()) {
        if (ps->collideVector(v)) {
            p.collided(q);
            q.collided(p);
            return true;
        }
    }
    return false;
}

void CollisionChecker::update() {
    _updating = true;
    const size_t len = _objects.size();
    // A contact counts for both of its participants, whichever was registered first.
    std::vector<char> hit(len, 0);
    for (size_t i = 0; i < len; ++i) {
        ICollisionCallback* a = _objects[i];
        if (!a || !a->cObject()) continue;
        double ra = 2 * a->cObject()->radius();
        for (size_t j = i + 1; j < len; ++j) {
            ICollisionCallback* b = _objects[j];
            if (!b || !b->cObject()) continue;
            const auto& pa = a->position();
            const auto& pb = b->position();
            double dx = pa.x - pb.x, dy = pa.y - pb.y;
            double lim = kw::KwMath::max(ra, b->cObject()->radius());
            // Signed on purpose: only a positive offset is cut short here, the distance test does the rest.
            if (!(dx < lim) || !(dy < lim) || !(lim >= std::sqrt(dx * dx + dy * dy))) continue;
            if (testCollision(*a, *b) || testCollision(*b, *a)) hit[i] = hit[j] = 1;
            if (!_objects[i]) break;  // a handler removed a
        }
        if (!hit[i] && _objects[i]) a->noCollision();
    }
    _updating = false;
    if (_holes) compact();
}

}  // namespace physic
