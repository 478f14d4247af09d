#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/IDeviceId.h"

namespace platform {

// A random seed kept in the storage folder (store "device"), hashed with the salt: stable across runs,
// different per salt, and revealing nothing about the machine.
class DesktopDeviceId : public IDeviceId {
  public:
    static constexpr size_t SEED_CHARS = 32;  // two 64-bit numbers in hexadecimal

    std::string deviceId(const std::string& salt) override;
    // The seed in the store's data, or empty when it is missing or not of its length.
    static std::string storedSeed(const nlohmann::json& data);
};

}  // namespace platform
