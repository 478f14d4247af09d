#pragma once
#include <string>

#include "kw/errors/BaseError.h"

namespace kw {

// A server reply that is not JSON.
class JSONDecodeError : public BaseError {
  public:
    explicit JSONDecodeError(const std::string& detail = "unknown");
};

}  // namespace kw
