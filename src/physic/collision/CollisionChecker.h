#pragma once
#include <vector>

#include "physic/collision/ICollisionCallback.h"

namespace physic {

// The one collision pass of a match: every registered pair once per frame, in registration order.
// Participants are not owned. Handlers may add or remove participants during a pass: a removed one
// is not touched again, an added one joins on the next pass.
class CollisionChecker {
  public:
    void addObject(ICollisionCallback* o);
    void removeObject(ICollisionCallback* o);
    void update();
    std::vector<ICollisionCallback*> objects() const;
    size_t size() const;
    void clear();
    void dispose() { clear(); }

  private:
    static bool testCollision(ICollisionCallback& p, ICollisionCallback& q);
    void compact();

    std::vector<ICollisionCallback*> _objects;
    bool _updating = false;
    bool _holes = false;
};

}  // namespace physic
