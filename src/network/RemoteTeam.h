#pragma once
#include "gameplay/WiredTeam.h"

namespace network {

// The side the peer plays, on this device. Its pad is never touched here; while the network is
// active its field players follow the peer's snapshots, otherwise this device's phases and AI move
// them as any side. It has no user-selected player on this device.
class RemoteTeam : public gameplay::WiredTeam {
  public:
    using gameplay::WiredTeam::WiredTeam;

    bool keeperAbleToPress() const override { return false; }
    gameplay::Player* userPl() const override { return nullptr; }

    // Set every frame by the match screen: the opposite of its network suspension.
    bool networkActive = true;

  protected:
    void updatePlayer(gameplay::FieldPlayer& player) override;
};

}  // namespace network
