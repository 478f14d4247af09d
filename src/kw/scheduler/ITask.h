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
    // A task that may take most of a poll's budget on its own (drawing a style's letters): it
    // starts only in the first quarter of a poll's budget, else the next poll begins with it.
    virtual bool runsLong() const { return false; }
};

}  // namespace kw
