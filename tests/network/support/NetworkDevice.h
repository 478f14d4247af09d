#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gameplay/Ball.h"
#include "gameplay/Ground.h"
#include "gameplay/Team.h"
#include "model/GameStats.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"
#include "network/HostControlGui.h"
#include "network/HostObjectsListener.h"
#include "network/HostTeam.h"
#include "network/RemoteControlGui.h"
#include "network/RemoteObjectsSetter.h"
#include "network/RemoteTeam.h"
#include "network/Session.h"
#include "physic/collision/CollisionChecker.h"
#include "support/engine/FrameDriver.h"

namespace testsupport {

// One device of a network match, as its match screen builds and drives it: a pitch, a ball and the
// two network sides (the host's at the bottom on both devices), its own pad and the peer's deaf one,
// the snapshot sender and receiver over the device's session, and a frame that first hands the ball's
// authority on and drives the sender, then runs the pitch, the sides and the collision pass. Two
// devices live in one process on one frame driver and one match clock.
class NetworkDevice {
  public:
    static constexpr int PLAYERS = 4;
    static constexpr double FRAME_S = 1.0 / 60;

    NetworkDevice(enginetest::FrameDriver& driver, model::GameSession& match, network::Session& session,
                  bool host, uint32_t id, uint32_t peerId);
    ~NetworkDevice();
    NetworkDevice(const NetworkDevice&) = delete;
    NetworkDevice& operator=(const NetworkDevice&) = delete;

    // What the screens do once the session is ready: the snapshot objects, in the order both devices
    // keep.
    void registerSnapshotObjects();
    // A kick-off: the ball on the spot, the sides on their posts, the kicking side (the down side when
    // `downKicks`) in its kick-off phase and the network suspended until it has kicked off.
    void initGame(bool downKicks);
    // Both sides into play and the network back; what a kick-off does on either device.
    void kickedOff();

    gameplay::Team& up() { return *_up; }
    gameplay::Team& down() { return *_down; }
    network::HostTeam& own() { return *_own; }
    network::RemoteTeam& peer() { return *_peer; }
    network::HostControlGui& ownPad() { return *_ownPad; }
    network::RemoteControlGui& peerPad() { return *_peerPad; }
    gameplay::Ball& ball() { return *_ball; }
    gameplay::Ground& ground() { return *_ground; }
    network::RemoteObjectsSetter& receiver() { return _receiver; }
    // The player of the same slot on this device: the host's side is the down side everywhere.
    gameplay::FieldPlayer& player(bool hostSide, size_t i);

    bool suspendNetwork = true;
    // The kick-offs of this device's own side, as the screen sends them.
    int ownKickOffs = 0;
    int64_t frames = 0;

  private:
    void frame();

    enginetest::FrameDriver& _driver;
    network::Session& _session;
    std::unique_ptr<model::GameStats> _stats;
    std::unique_ptr<gameplay::Ball> _ball;
    std::unique_ptr<gameplay::Ground> _ground;
    physic::CollisionChecker _checker;
    std::vector<const model::PlayerData*> _hostRecords, _clientRecords;
    std::unique_ptr<network::HostControlGui> _ownPad;
    std::unique_ptr<network::RemoteControlGui> _peerPad;
    std::unique_ptr<network::HostTeam> _own;
    std::unique_ptr<network::RemoteTeam> _peer;
    gameplay::Team* _up = nullptr;
    gameplay::Team* _down = nullptr;
    network::HostObjectsListener _sender;
    network::RemoteObjectsSetter _receiver;
    int _step = 0;
};

}  // namespace testsupport
