#pragma once
#include "ui/multiplayer/NetworkGameScreen.h"

namespace network {
class RemoteSession;
}

namespace ui {

// The match screen of the device the lobby elected client: it follows the host for every match
// event (no goals of its own, no half time of its own, whistles only when the host says so). The
// host's team stays the home side at the bottom, so the own team plays as the visitor at the top.
class ClientGameScreen : public NetworkGameScreen {
  public:
    ClientGameScreen(uint32_t id, uint32_t peerId, std::unique_ptr<model::UserTeamData> peerTeam,
                     int32_t seed, network::INetwork* network = nullptr);
    ~ClientGameScreen() override;

    std::string scoreUser1Name() const override;
    std::string scoreUser2Name() const override;
    unsigned playerSide() const override { return 1; }
    unsigned opponentSide() const override { return 0; }
    network::RemoteSession& remoteSession() const { return *_nSession; }
    // The own play was tapped before the host's: the line-up is gone, play waits for the host.
    bool waitingForHost() const { return _waitingForHost; }

  protected:
    void onReady() override;
    void createHints() override;
    bool whistle(bool force = false) override;
    void startScreenHidden() override;
    void kickedOffHandler() override;
    void goalScoredHandler(const physic::Box* box) override;
    // The own clock runs on through the host's injury time, so it can pass full time while the host
    // still plays: it must not keep the next kick-off from being set up, or the host waits for ever.
    bool ownClockEndsMatch() const override { return false; }
    void enterFrameHandler() override;
    void close() override;
    double debugClockScale() const override { return 1.3; }

  private:
    void onIntroPassed();
    void onHalfTimeEvent();
    void onHostGoal(unsigned side);
    void onEndOfTime();
    void forceWhistle();

    network::RemoteSession* _nSession;
    bool _whistleActivated = false;
    bool _halfTimeSeen = false;
    bool _started = false;
    bool _introPassed = false;
    bool _waitingForHost = false;
    platform::DisplayObject* _hostAwaited = nullptr;
};

}  // namespace ui
