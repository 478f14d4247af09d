/*
 * Builds the base pad in full, then unregisters its touch handling at once.
 */
#include "network/RemoteControlGui.h"

#include <utility>

namespace network {

RemoteControlGui::RemoteControlGui(uint32_t peerId, HandSetting hand)
    : view::ControlGUI(std::move(hand)), _peerId(peerId) {
    unregisterTouch();
}

}  // namespace network
