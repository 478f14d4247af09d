/*
 * Keeps two parallel lists, the placed objects and the cell each one occupies. pick() proposes a
 * random cell that is not in the list, add() records an object there and remove() frees the cell
 * again. The objects are borrowed.
 */
#include "gameplay/SurfaceGrid.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Ground.h"
#include "gameplay/MatchRandom.h"

namespace gameplay {

// A pitch 1000 units wide gives 1000 / 50 - 1 = 19 columns. The size is computed from sizeX and
// sizeY, which must therefore be declared before it.
SurfaceGrid::SurfaceGrid(Ground& g, int max)
    : ground(&g),
      limit(max),
      sizeX(static_cast<int>(std::floor(g.fieldWidth / TILE_SIZE)) - 1),
      sizeY(static_cast<int>(std::floor(g.fieldHeight / TILE_SIZE)) - 1),
      size(sizeX * sizeY),
      _helperPoint(0, 0) {}

// With 19 columns, cell 21 is column 2 of row 1, so its corner is (100, 50). The minimum of 1
// prevents a division by zero.
math::Vector2D SurfaceGrid::corner(uint32_t cell) const {
    uint32_t w = static_cast<uint32_t>(std::max(1, sizeX));
    return {static_cast<double>(TILE_SIZE * (cell % w)), static_cast<double>(TILE_SIZE * (cell / w))};
}

// Nothing is reserved until add() is called. After 80 occupied draws the result is null, even if a
// free cell remains.
const math::Vector2D* SurfaceGrid::pick() {
    if (limit != -1 && static_cast<int>(_object.size()) >= limit) return nullptr;
    if (size <= 0) return nullptr;
    for (int n = 0; n < MAX_DRAWS; ++n) {
        auto i = static_cast<uint32_t>(std::floor(MatchRandom::unseeded(Draw::BOOSTER_CELL) * size));
        if (std::find(_location.begin(), _location.end(), i) != _location.end()) continue;
        math::Vector2D c = corner(i);
        _helperPoint.set(c.x, c.y);
        return &_helperPoint;
    }
    return nullptr;
}

void SurfaceGrid::add(physic::ICollisionCallback* obj, double posX, double posY) {
    if (!obj || std::find(_object.begin(), _object.end(), obj) != _object.end()) return;
    // The inverse of corner(): (100, 50) with 19 columns gives 2 + 1 * 19 = 21.
    double cell = std::floor(posX / TILE_SIZE + (posY / TILE_SIZE) * sizeX);
    _location.push_back(cell < 0 ? 0u : static_cast<uint32_t>(cell));
    _object.push_back(obj);
}

void SurfaceGrid::remove(physic::ICollisionCallback* obj) {
    auto it = std::find(_object.begin(), _object.end(), obj);
    if (it == _object.end()) return;
    // The index comes from the iterator, so the cell must go before erasing the object invalidates
    // it.
    _location.erase(_location.begin() + (it - _object.begin()));
    _object.erase(it);
}

void SurfaceGrid::collide(physic::ICollisionCallback& mobile) {
    physic::ICollidable* shape = mobile.cObject();
    if (!shape) return;
    // The toucher may change the list: walk a copy.
    std::vector<physic::ICollisionCallback*> placed = _object;
    for (physic::ICollisionCallback* o : placed) {
        physic::ICollidable* c = o->cObject();
        if (!c) continue;
        for (const math::Vector2D& v : c->toTestVectors()) {
            if (shape->collideVector(v)) {
                mobile.collided(*o);
                return;
            }
        }
    }
}

}  // namespace gameplay
