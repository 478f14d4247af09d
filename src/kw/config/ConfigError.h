#pragma once
#include <string>

#include "kw/errors/BaseError.h"

namespace kw {

// Every configuration fault. Its user text is the translated "failed to load map".
class ConfigError : public BaseError {
  public:
    explicit ConfigError(const std::string& message);
};

}  // namespace kw
