#pragma once
#include "controller/ports/IAnalyticsService.h"

namespace controller {

// A stable id for this machine and salt: a hash of the machine id (or host name) and the salt.
class DesktopDeviceIdService : public IDeviceIdService {
  public:
    std::string deviceId(const std::string& salt) override;
};

}  // namespace controller
