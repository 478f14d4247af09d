#pragma once
#include <functional>
#include <vector>

namespace app {

// Holds work that needs the player profile (the achievement checks after a game-services sign-in)
// until the profile has been loaded.
class ProfileGate {
  public:
    // Runs `fn` now when the profile is loaded, else when it is.
    void whenLoaded(std::function<void()> fn);
    void open();
    bool isOpen() const { return _open; }
    size_t waiting() const { return _waiting.size(); }

  private:
    bool _open = false;
    std::vector<std::function<void()>> _waiting;
};

}  // namespace app
