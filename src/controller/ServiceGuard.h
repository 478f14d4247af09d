#pragma once
#include <functional>
#include <initializer_list>
#include <string>

namespace controller {

// Runs calls into a platform service one after another. A service error stops the rest, goes to
// the trace and never reaches the game.
class ServiceGuard {
  public:
    // True when every action ran.
    static bool run(const std::string& what, std::initializer_list<std::function<void()>> actions);
};

}  // namespace controller
