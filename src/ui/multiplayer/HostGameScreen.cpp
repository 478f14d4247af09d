#include "ui/multiplayer/HostGameScreen.h"

#include "gameplay/Team.h"
#include "kw/i18n/I18n.h"
#include "network/HostObjectsListener.h"
#include "network/HostSession.h"
#include "network/RemoteObjectsSetter.h"

namespace ui {

HostGameScreen::HostGameScreen(uint32_t id, uint32_t peerId, std::unique_ptr<model::UserTeamData> peerTeam,
                               int32_t seed, network::INetwork* network)
    : NetworkGameScreen(std::make_unique<network::HostSession>(id, peerId, networkOf(network)),
                        std::make_unique<network::HostObjectsListener>(id, peerId, true),
                        std::make_unique<network::RemoteObjectsSetter>(id, peerId, false), network, true, id,
                        peerId, seed, std::move(peerTeam), true),
      _nSession(static_cast<network::HostSession*>(&netSession())) {}

std::string HostGameScreen::scoreUser1Name() const {
    return kw::_("ME");
}

std::string HostGameScreen::scoreUser2Name() const {
    return kw::_("OPP");
}

void HostGameScreen::startScreenHidden() {
    _nSession->passIntro();
    NetworkGameScreen::startScreenHidden();
}

void HostGameScreen::goalScoredHandler(const physic::Box* box) {
    unsigned side = box && box == _upT->goalBox() ? 0 : 1;
    // After the whistle the ball may still roll in while the players walk off: no goal, nothing sent.
    if (!goalScored(side)) return;
    _suspendNetwork = true;
    _nSession->goalScored(side);
}

void HostGameScreen::onHalfTime() {
    if (_halfTimeDispatched) return;
    _halfTimeDispatched = true;
    _halves = 2;
    _suspendNetwork = true;
    _nSession->halfTime();
}

// From here the host's logic, pings and snapshots stop; the announcement and the results follow on
// their own timers.
void HostGameScreen::endGame() {
    NetworkGameScreen::endGame();
    _nSession->endOfTime();
    stopMatchLoop();
}

void HostGameScreen::replayEnded() {
    _nSession->gameReady();
    NetworkGameScreen::replayEnded();
}

}  // namespace ui
