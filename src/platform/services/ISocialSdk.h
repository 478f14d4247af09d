#pragma once
#include <string>

namespace platform {

// The social network's SDK: only its install report is used.
class ISocialSdk {
  public:
    virtual ~ISocialSdk() = default;
    virtual void reportInstall(const std::string& appId) = 0;
};

}  // namespace platform
