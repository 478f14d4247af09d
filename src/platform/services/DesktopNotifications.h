#pragma once
#include "platform/services/INotifications.h"

namespace platform {

// Nothing shows on desktop; calls leave a trace line and the badge number is kept.
class DesktopNotifications : public INotifications {
  public:
    void schedule(const LocalNotification& notification) override;
    void cancel(const std::string& id) override;
    void setBadgeNumber(int number) override;
    int badgeNumber() const override { return _badge; }

  private:
    int _badge = 0;
};

}  // namespace platform
