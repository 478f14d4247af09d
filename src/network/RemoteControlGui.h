#pragma once
#include <cstdint>

#include "view/match/ControlGUI.h"

namespace network {

// The pad of the peer's side on this device: built as the ordinary pad so the side has its sticks,
// and deaf to touches from the start, so no tap, pass or shot of this device's user reaches it.
class RemoteControlGui : public view::ControlGUI {
  public:
    explicit RemoteControlGui(uint32_t peerId, HandSetting hand = nullptr);

    uint32_t peerId() const { return _peerId; }

  private:
    uint32_t _peerId;
};

}  // namespace network
