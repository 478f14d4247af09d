#pragma once
#include "kw/errors/BaseError.h"

namespace kw {

// The social network's login has expired: the user must reload. Never logged to the server.
class ExpiredError : public BaseError {
  public:
    ExpiredError();
};

}  // namespace kw
