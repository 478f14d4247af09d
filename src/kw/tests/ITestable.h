#pragma once

namespace kw {

// Records that tests compare by value.
class ITestable {
  public:
    virtual ~ITestable() = default;
    virtual bool Equals(const ITestable& other) const = 0;
};

}  // namespace kw
