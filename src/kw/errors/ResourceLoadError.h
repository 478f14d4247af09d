#pragma once
#include <string>

#include "kw/errors/BaseError.h"

namespace platform {
class Event;
}

namespace kw {

// A load that failed on the way (connection, refusal, HTTP error). The log names the failure event's
// type, or "None" without one.
class ResourceLoadError : public BaseError {
  public:
    explicit ResourceLoadError(const std::string& file, const platform::Event* failure = nullptr,
                               bool show = true);

    // The event's type as the log shows it.
    static std::string typeName(const platform::Event* failure);
};

}  // namespace kw
