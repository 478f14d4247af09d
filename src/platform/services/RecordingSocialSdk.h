/*
 * Appends each reported app id to a public list, repeats included, and does nothing else.
 */
#pragma once
#include <vector>

#include "platform/services/ISocialSdk.h"

namespace platform {

class RecordingSocialSdk : public ISocialSdk {
  public:
    void reportInstall(const std::string& appId) override { installs.push_back(appId); }
    std::vector<std::string> installs;
};

}  // namespace platform
