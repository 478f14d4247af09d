/*
 * Walks the host's connected peers and lowers the resend timeout of their commands, sent or still
 * queued, to a cap worked out for each link.
 */
#include "platform/net/ResendWaits.h"

#include <enet/enet.h>

#include <algorithm>

namespace platform {

void capResendWaits(_ENetHost* host) {
    for (size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer& peer = host->peers[i];
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) continue;
        // A round trip of 400 ms with a variance of 200 ms gives 1200 ms, above the fixed 1000.
        const enet_uint32 cap =
            std::max<enet_uint32>(MAX_RESEND_WAIT_MS, peer.roundTripTime + 4 * peer.roundTripTimeVariance);
        for (ENetList* list : {&peer.sentReliableCommands, &peer.outgoingCommands})
            for (ENetListIterator it = enet_list_begin(list); it != enet_list_end(list);
                 it = enet_list_next(it)) {
                auto* command = reinterpret_cast<ENetOutgoingCommand*>(it);
                command->roundTripTimeout = std::min(command->roundTripTimeout, cap);
            }
    }
}

}  // namespace platform
