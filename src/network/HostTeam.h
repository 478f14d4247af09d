#pragma once
#include "gameplay/WiredTeam.h"

namespace network {

// The side this device's user plays in a network match: the touch-driven side, except that its
// keeper never joins the side's pressing.
class HostTeam : public gameplay::WiredTeam {
  public:
    using gameplay::WiredTeam::WiredTeam;

    bool keeperAbleToPress() const override { return false; }
};

}  // namespace network
