#pragma once
#include <cstdint>
#include <string>

namespace platform {

struct LocalNotification {
    std::string id;  // empty: the service's one notification without an id
    std::string title;
    std::string body;
    std::string actionLabel;
    int64_t fireTimeMs = 0;             // milliseconds since 1970
    int64_t repeatIntervalSeconds = 0;  // 0: once; 604800: weekly
    bool vibrate = false;
    int numberAnnotation = 0;
};

// Local notifications and the application's badge number.
class INotifications {
  public:
    virtual ~INotifications() = default;
    // Replaces a scheduled notification of the same id.
    virtual void schedule(const LocalNotification& notification) = 0;
    virtual void cancel(const std::string& id) = 0;
    virtual void setBadgeNumber(int number) = 0;
    virtual int badgeNumber() const = 0;
};

}  // namespace platform
