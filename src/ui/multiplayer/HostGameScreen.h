#pragma once
#include "ui/multiplayer/NetworkGameScreen.h"

namespace network {
class HostSession;
}

namespace ui {

// The match screen of the device the lobby elected host: its simulation decides the match's events
// (goals, half time, full time) and tells the client; its sender also sends the pings. Its own
// team is the home side at the bottom.
class HostGameScreen : public NetworkGameScreen {
  public:
    // `network` null: the game's facade.
    HostGameScreen(uint32_t id, uint32_t peerId, std::unique_ptr<model::UserTeamData> peerTeam, int32_t seed,
                   network::INetwork* network = nullptr);

    std::string scoreUser1Name() const override;
    std::string scoreUser2Name() const override;
    network::HostSession& hostSession() const { return *_nSession; }
    bool halfTimeDispatched() const { return _halfTimeDispatched; }

  protected:
    void startScreenHidden() override;
    void goalScoredHandler(const physic::Box* box) override;
    void onHalfTime() override;
    void endGame() override;
    void replayEnded() override;

  private:
    network::HostSession* _nSession;
    bool _halfTimeDispatched = false;
};

}  // namespace ui
