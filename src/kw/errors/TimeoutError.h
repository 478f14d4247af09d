#pragma once
#include <string>

#include "kw/errors/BaseError.h"

namespace kw {

// A load that made no progress for its whole time-out.
class TimeoutError : public BaseError {
  public:
    explicit TimeoutError(const std::string& logText, bool show = true);
};

}  // namespace kw
