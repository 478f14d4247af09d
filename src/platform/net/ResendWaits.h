#pragma once
#include <cstdint>

struct _ENetHost;

namespace platform {

// ENet doubles a reliable packet's resend wait each time it goes unanswered, and gives the link up
// once the oldest unanswered packet is the peer timeout old. Over a lossy link four or five losses of
// one packet left a wait longer than what remained of that timeout, and the link dropped on one side
// only. Capped, the resends keep trying until the very end.
constexpr uint32_t MAX_RESEND_WAIT_MS = 1000;

// Called after each service of the host: no packet waits longer than the cap, or than the link's own
// round trip where that is longer still.
void capResendWaits(_ENetHost* host);

}  // namespace platform
