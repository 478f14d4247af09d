#pragma once
#include "physic/DisplayStatus.h"

namespace physic {

// What the goal replay records, shows back and finally frees.
class IRecordable {
  public:
    virtual ~IRecordable() = default;
    virtual void record(DisplayStatus& status) = 0;
    virtual void forward(const DisplayStatus& status) = 0;
    virtual void dispose() = 0;
};

}  // namespace physic
