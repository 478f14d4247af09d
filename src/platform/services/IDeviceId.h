#pragma once
#include <string>

namespace platform {

// A stable id of this device for this application, derived with the application's salt.
class IDeviceId {
  public:
    virtual ~IDeviceId() = default;
    virtual std::string deviceId(const std::string& salt) = 0;
};

}  // namespace platform
