/*
 * Answers each request with the same settable id, whatever the salt, and keeps the salts in call
 * order.
 */
#pragma once
#include <vector>

#include "platform/services/IDeviceId.h"

namespace platform {

class RecordingDeviceId : public IDeviceId {
  public:
    std::string deviceId(const std::string& salt) override {
        salts.push_back(salt);
        return id;
    }
    std::string id = "test-device-id";
    std::vector<std::string> salts;
};

}  // namespace platform
