#pragma once
#include "app/IBuildSettings.h"

namespace app {

// The start-up's setting names over the build settings file. Values are never traced.
class PlatformBuildSettings : public IBuildSettings {
  public:
    std::string value(const std::string& key) const override;
};

}  // namespace app
