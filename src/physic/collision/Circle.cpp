#include "physic/collision/Circle.h"

#include "platform/vector/VShape.h"

namespace physic {

void Circle::debugDraw(platform::VShape& overlay) {
    overlay.lineStyle(1, 0xff0000);
    overlay.beginFill(0x00ff00);
    overlay.drawCircle(position.x, position.y, _radius);
    overlay.endFill();
    overlay.lineStyle(0);
}

}  // namespace physic
