#pragma once
#include "controller/ports/ISettings.h"

namespace controller {

// The build settings file behind the managers' setting names. Values are never traced.
class PlatformSettings : public ISettings {
  public:
    std::optional<std::string> get(const std::string& key) const override;
};

}  // namespace controller
