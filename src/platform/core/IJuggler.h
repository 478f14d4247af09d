#pragma once
#include "platform/core/IAnimatable.h"

namespace platform {

// An animation clock that objects join and leave: what a tween needs of the display framework's
// Juggler to run on it instead of the wall clock.
class IJuggler {
  public:
    virtual ~IJuggler() = default;
    virtual void add(IAnimatable* object) = 0;
    virtual void remove(IAnimatable* object) = 0;
};

}  // namespace platform
