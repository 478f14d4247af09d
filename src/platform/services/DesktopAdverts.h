#pragma once
#include "platform/services/IAdverts.h"

namespace platform {

class DesktopAdverts : public IAdverts {
  public:
    void start(const BuildSettings::AdvertKeys& keys) override;
};

}  // namespace platform
