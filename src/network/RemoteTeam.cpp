/*
 * Passes the team's networkActive flag on to each updated player.
 */
#include "network/RemoteTeam.h"

#include "gameplay/FieldPlayer.h"

namespace network {

void RemoteTeam::updatePlayer(gameplay::FieldPlayer& player) {
    player.remoteControlled = networkActive;
}

}  // namespace network
