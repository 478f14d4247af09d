#pragma once
#include <cstdint>

#include "view/match/ControlGUI.h"

namespace network {

class Session;

// The pad of this device's side in a network match: the ordinary touch pad. It keeps the match
// session so that the pad's input could be forwarded; nothing is forwarded today (the peer moves
// its own side and sends snapshots).
class HostControlGui : public view::ControlGUI {
  public:
    explicit HostControlGui(uint32_t id, HandSetting hand = nullptr);

    void registerSession(Session* session) { _session = session; }
    void registerEvents() {}
    void unregisterEvents() {}
    void dispose() override;

    uint32_t id() const { return _id; }
    Session* session() const { return _session; }

  private:
    uint32_t _id;
    Session* _session = nullptr;
};

}  // namespace network
