#pragma once
#include <cstdint>
#include <string>

#include "kw/errors/BaseError.h"

namespace platform {
class Event;
}

namespace kw {

// Content that arrived whole but never became usable.
class CorruptedFileError : public BaseError {
  public:
    CorruptedFileError(const std::string& file, uint64_t sizeBytes, const platform::Event* failure = nullptr,
                       bool show = true);
};

}  // namespace kw
