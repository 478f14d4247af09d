#pragma once
#include <string>

namespace communication {

// A fault found in a server reply: collected into the response, never thrown.
class ServerError {
  public:
    explicit ServerError(std::string what) : _what(std::move(what)) {}
    virtual ~ServerError() = default;

    const std::string& what() const { return _what; }
    bool Equals(const ServerError& other) const { return _what == other._what; }
    std::string toString() const { return "ServerError(what=" + _what + ")"; }

  private:
    std::string _what;
};

}  // namespace communication
