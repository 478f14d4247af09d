/*
 * Holds notifications in memory instead of showing them: the map has those still scheduled, calls
 * has the history including cancelled ones, and the badge is a plain number starting at 0.
 */
#pragma once
#include <map>

#include "platform/services/CallLog.h"
#include "platform/services/INotifications.h"

namespace platform {

class RecordingNotifications : public INotifications {
  public:
    void schedule(const LocalNotification& notification) override;
    void cancel(const std::string& id) override;
    void setBadgeNumber(int number) override;
    int badgeNumber() const override { return badge; }

    CallLog calls;
    std::map<std::string, LocalNotification> scheduled;  // by id
    int badge = 0;
};

}  // namespace platform
