#pragma once
#include <string>

#include "platform/net/NetGroup.h"

namespace testsupport {

// Hears a group's beacons on the loopback, as anyone on the network could, to learn a member's ENet
// port from them.
class BeaconEar {
  public:
    explicit BeaconEar(const platform::NetGroupSettings& settings);
    ~BeaconEar();
    BeaconEar(const BeaconEar&) = delete;
    BeaconEar& operator=(const BeaconEar&) = delete;
    bool ok() const { return _socket >= 0; }
    // The ENet port the next waiting beacon announces; 0 when none waits.
    int nextPort();

  private:
    int _socket = -1;
};

}  // namespace testsupport
