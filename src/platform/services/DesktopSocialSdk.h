#pragma once
#include "platform/services/ISocialSdk.h"

namespace platform {

class DesktopSocialSdk : public ISocialSdk {
  public:
    void reportInstall(const std::string& appId) override;
};

}  // namespace platform
