/*
 * Builds one device's half of a network match and steps it from the driver's match frame. The
 * constructor wires ball, pitch, both teams and the snapshot sender and receiver to the session;
 * the caller then registers the snapshot objects and starts play with initGame. From there
 * suspendNetwork keeps the network flags of the ball and the peer team off until a kick-off, seen
 * locally or reported by the session, reaches kickedOff. The _up and _down pointers name the teams
 * by pitch side, _own and _peer by who controls them.
 */
#include "network/support/NetworkDevice.h"

#include "ai/Map.h"
#include "ai/MatchAI.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/IPhaseMachine.h"
#include "gameplay/ITileMap.h"
#include "gameplay/Keeper.h"
#include "gameplay/ViewFactory.h"
#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "network/BallAuthority.h"

namespace testsupport {

namespace {
std::vector<const model::PlayerData*> records(std::initializer_list<const char*> ids) {
    std::vector<const model::PlayerData*> out;
    for (const char* id : ids) out.push_back(model::GameData::getPlayerById(id));
    return out;
}
const char* const FORMATION = "4_triangle";
}  // namespace

NetworkDevice::NetworkDevice(enginetest::FrameDriver& driver, model::GameSession& match,
                             network::Session& session, bool host, uint32_t id, uint32_t peerId)
    : _driver(driver), _session(session), _sender(id, peerId, host), _receiver(id, peerId, false) {
    // The game data is shared by the whole process, so the second device finds it loaded.
    if (!model::GameData::initialised()) model::GameData::init();
    _stats = std::make_unique<model::GameStats>(match);
    _ball = std::make_unique<gameplay::Ball>(gameplay::ViewFactory::ball(),
                                             gameplay::ViewFactory::ballShadow(), _stats.get());
    _ground = std::make_unique<gameplay::Ground>(*_ball, std::vector<gameplay::View*>{},
                                                 model::FieldsGameData::getFieldDataByLevel(1), PLAYERS,
                                                 ai::Map::factory());
    // The ball needs the stats at construction and the ground needs the ball, so the stats can
    // learn the pitch's measures only now.
    _stats->registerGround(
        {_ground->fieldHeight, _ball->collisionRadius(), _ground->body().left, _ground->body().right});
    _checker.addObject(_ball.get());
    _driver.juggler().add(_ball.get());
    _ball->reset();
    _ball->translate(_ground->fieldWidth / 2, _ground->fieldHeight / 2);

    // Both devices build the same two lists and `host` only picks which goes to which team, so a
    // slot holds the same player on both.
    _hostRecords = records({"amateur_1", "amateur_2", "amateur_3", "amateur_4"});
    _clientRecords = records({"amateur_5", "amateur_6", "amateur_7", "amateur_8"});
    const model::KeeperData& hostKeeper = *model::GameData::getKeeperById("amateurk_1");
    const model::KeeperData& clientKeeper = *model::GameData::getKeeperById("amateurk_2");
    auto right = [] { return std::string("right"); };
    _ownPad = std::make_unique<network::HostControlGui>(id, right);
    _ownPad->registerSession(&session);
    _peerPad = std::make_unique<network::RemoteControlGui>(peerId, right);
    gameplay::ITeamAI* ai = &ai::MatchAI::instance();
    // The host's side is the down side in the "player" kit on both devices, the client's the up side.
    unsigned ownField = host ? gameplay::Team::DOWN_FIELD : gameplay::Team::UP_FIELD;
    unsigned peerField = host ? gameplay::Team::UP_FIELD : gameplay::Team::DOWN_FIELD;
    auto kit = [](unsigned field) { return field == gameplay::Team::DOWN_FIELD ? "player" : "other_player"; };
    _own = std::make_unique<network::HostTeam>(ownField, *_ground, kit(ownField), PLAYERS, _checker,
                                               FORMATION, host ? _hostRecords : _clientRecords,
                                               host ? hostKeeper : clientKeeper, *_ownPad, ai);
    _peer = std::make_unique<network::RemoteTeam>(peerField, *_ground, kit(peerField), PLAYERS, _checker,
                                                  FORMATION, host ? _clientRecords : _hostRecords,
                                                  host ? clientKeeper : hostKeeper, *_peerPad, ai);
    // These only point at the teams owned by _own and _peer. The cast gives both branches of the
    // choice one common type.
    _up = host ? static_cast<gameplay::Team*>(_peer.get()) : _own.get();
    _down = host ? static_cast<gameplay::Team*>(_own.get()) : _peer.get();

    _own->addEventListener(gameplay::Team::KICKED_OFF, [this](platform::Event&) {
        kickedOff();
        ++ownKickOffs;
        // Only the own side's kick-off is passed to the session; the peer's, below, just resumes
        // play here.
        _session.kickedOff();
    });
    _peer->addEventListener(gameplay::Team::KICKED_OFF, [this](platform::Event&) { kickedOff(); });
    // The peer's kick-off may show in its local team or come through the session; the first ends
    // the suspension and kickedOff ignores the other.
    _session.addEventListener(network::Session::KICKED_OFF_EVENT, [this](platform::Event&) { kickedOff(); });
    _session.registerListener(&_receiver);
    _sender.registerSession(&session);
    // Registered last, so frame never runs on a half-built device.
    _step = _driver.onMatchFrame([this] { frame(); });
}

NetworkDevice::~NetworkDevice() {
    // The callback captures this device, so it goes before anything it uses is torn down.
    _driver.removeMatchFrame(_step);
    _own->dispose();
    _peer->dispose();
    _driver.juggler().remove(_ball.get());
    _checker.clear();
    _ground->dispose();
    _ground.reset();
    _own.reset();
    _peer.reset();
    _ownPad->dispose();
    _peerPad->dispose();
    // The ground was built on the ball and the ball on the stats, so they are released in that
    // order.
    _ball.reset();
    _stats.reset();
}

// The index is not checked here, so `i` must be a valid slot of the team.
gameplay::FieldPlayer& NetworkDevice::player(bool hostSide, size_t i) {
    return *(hostSide ? _down : _up)->players()[i];
}

// The order pairs the two devices. The host sends ball, down players, down keeper, up keeper; on
// the client the down side is the peer, so its receiver lists the same objects in the same order.
// A change to one list needs the same change in the other.
void NetworkDevice::registerSnapshotObjects() {
    _sender.registerObject(_ball.get());
    for (gameplay::FieldPlayer* p : _own->players()) {
        // This device moves its own players and sends them, so they must not count as remote.
        p->remoteControlled = false;
        _sender.registerObject(p);
    }
    _sender.registerObject(_own->keeper());
    // Both keepers are sent and received by each device, unlike the field players, who go one way.
    _sender.registerObject(_peer->keeper());
    _receiver.registerObject(_ball.get());
    for (gameplay::FieldPlayer* p : _peer->players()) _receiver.registerObject(p);
    _receiver.registerObject(_peer->keeper());
    _receiver.registerObject(_own->keeper());
}

void NetworkDevice::initGame(bool downKicks) {
    suspendNetwork = true;
    _ground->reset();
    _ball->reset();
    _ball->translate(_ground->fieldWidth / 2, _ground->fieldHeight / 2);
    // Both teams are initialised before either is given the other's players and formation.
    for (gameplay::Team* t : {_up, _down}) t->init();
    _up->setOpponents(_down->allPlayers(), &_down->playerToAI(), _down->formation());
    _down->setOpponents(_up->allPlayers(), &_up->playerToAI(), _up->formation());
    // The kick-off is set up as after a goal: the side that gets FAIL kicks off and the other gets
    // GOAL. With `downKicks` true, the down side gets FAIL.
    _down->behavior().submit(downKicks ? gameplay::IPhaseMachine::FAIL : gameplay::IPhaseMachine::GOAL);
    _up->behavior().submit(downKicks ? gameplay::IPhaseMachine::GOAL : gameplay::IPhaseMachine::FAIL);
}

void NetworkDevice::kickedOff() {
    // Lets only the first report of a kick-off through, so PLAY is not submitted again in the
    // middle of play.
    if (!suspendNetwork) return;
    suspendNetwork = false;
    _up->behavior().submit(gameplay::IPhaseMachine::PLAY);
    _down->behavior().submit(gameplay::IPhaseMachine::PLAY);
}

void NetworkDevice::frame() {
    ++frames;
    // Copied at the start of the frame, so a kick-off during the updates below reaches these flags
    // one frame later.
    _peer->networkActive = !suspendNetwork;
    _ball->networkActive = !suspendNetwork;
    network::BallAuthority::updateBallControlClock(*_ball, _own.get(), _peer.get(), _session, suspendNetwork);
    // Runs after the ball's authority is settled and before this frame's team updates, with a
    // fixed step instead of measured time.
    _sender.advanceTime(FRAME_S);
    _ground->update();
    // Up goes before down on both devices, whichever is the own side, so the two run the teams in
    // the same order.
    _up->update();
    _down->update();
    _checker.update();
    // Marked stale once everything has moved; a ground may have no map.
    if (gameplay::ITileMap* map = _ground->map()) map->setUpToDate(false);
}

}  // namespace testsupport
