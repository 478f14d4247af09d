#pragma once
#include <vector>

#include "platform/services/IAdverts.h"

namespace platform {

class RecordingAdverts : public IAdverts {
  public:
    void start(const BuildSettings::AdvertKeys& keys) override { starts.push_back(keys); }
    std::vector<BuildSettings::AdvertKeys> starts;
};

}  // namespace platform
