#pragma once

namespace kw {

class BaseError;

// How the base manager shows an error to the user.
class IErrorDisplayer {
  public:
    virtual ~IErrorDisplayer() = default;
    virtual void DisplayError(const BaseError& error) = 0;
};

}  // namespace kw
