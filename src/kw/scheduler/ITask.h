#pragma once
#include <cstdint>

namespace kw {

// A unit of work the scheduler runs in one go.
class ITask {
  public:
    virtual ~ITask() = default;
    virtual void perform() = 0;
    // A rank the task reports; the scheduler never reads it.
    virtual int32_t priority() const = 0;
    virtual void dispose() = 0;
};

}  // namespace kw
