#pragma once

namespace kw {

// Objects that release what they hold on request. Disposal completes inside dispose().
class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual bool dispose() = 0;
    virtual bool disposing() const { return false; }
    virtual bool disposed() const = 0;
};

}  // namespace kw
