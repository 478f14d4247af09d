#pragma once
#include "platform/events/EventDispatcher.h"

namespace kw {

// Something that loads and then dispatches "complete" once.
class ILoadable : public platform::EventDispatcher {
  public:
    static constexpr const char* COMPLETE = "complete";

    virtual bool loaded() const = 0;
};

}  // namespace kw
