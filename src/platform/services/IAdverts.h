#pragma once
#include "platform/services/BuildSettings.h"

namespace platform {

// The interstitial advert network; it only receives its keys at start.
class IAdverts {
  public:
    virtual ~IAdverts() = default;
    virtual void start(const BuildSettings::AdvertKeys& keys) = 0;
};

}  // namespace platform
