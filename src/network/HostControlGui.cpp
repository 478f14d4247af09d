/*
 * Sets up the pad and takes it down, dropping the borrowed session before the base pad's disposal.
 */
#include "network/HostControlGui.h"

#include <utility>

namespace network {

HostControlGui::HostControlGui(uint32_t id, HandSetting hand) : view::ControlGUI(std::move(hand)), _id(id) {}

void HostControlGui::dispose() {
    unregisterEvents();
    _session = nullptr;
    view::ControlGUI::dispose();
}

}  // namespace network
