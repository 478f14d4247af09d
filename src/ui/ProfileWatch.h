#pragma once
#include <functional>

namespace model {
class UserSession;
}

namespace ui {

// Follows the profile's "change" event (sent after every save) for a display that shows balances.
// It never keeps the profile alive: a profile that goes first is simply let go.
class ProfileWatch {
  public:
    explicit ProfileWatch(std::function<void()> onChange);
    ~ProfileWatch();
    ProfileWatch(const ProfileWatch&) = delete;
    ProfileWatch& operator=(const ProfileWatch&) = delete;

    // Drops an earlier subscription, then listens to the profile of now (none: nothing).
    void start();
    void stop();
    bool listening() const;

  private:
    model::UserSession* live() const;

    std::function<void()> _onChange;
    model::UserSession* _profile = nullptr;
};

}  // namespace ui
