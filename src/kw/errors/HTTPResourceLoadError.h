#pragma once
#include "kw/errors/ResourceLoadError.h"

namespace kw {

// A server that answered with an HTTP status of 400 or more.
class HTTPResourceLoadError : public ResourceLoadError {
  public:
    HTTPResourceLoadError(const std::string& file, const platform::Event* failure, int status,
                          bool show = true);
};

}  // namespace kw
