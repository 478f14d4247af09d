#pragma once
#include "platform/services/IDeviceId.h"

namespace platform {

// A random seed kept in the storage folder (store "device"), hashed with the salt: stable across runs,
// different per salt, and revealing nothing about the machine.
class DesktopDeviceId : public IDeviceId {
  public:
    std::string deviceId(const std::string& salt) override;
};

}  // namespace platform
