// libFuzzer target: a snapshot from the other device, read into a ball, four field players and two
// keepers through the session that checks its header.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/ShootController.h"
#include "gameplay/ViewFactory.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"
#include "network/RemoteObjectsSetter.h"
#include "network/RemoteSession.h"
#include "platform/stage/NativeStage.h"

namespace {

// A mailbox with one slot: deliver fills it and announces it, data empties it. A second message
// delivered before the first is taken replaces it.
class Inbox : public network::INetwork {
  public:
    void sendReliableMessage(const platform::NetMessage&) override {}
    void sendUnreliableMessage(const platform::NetMessage&) override {}
    std::optional<platform::NetMessage> reliableData() override { return std::nullopt; }
    std::optional<platform::NetMessage> data() override {
        auto m = std::move(_data);
        // Moving out of an optional leaves it engaged, so without this reset the next call would
        // return the moved-from message instead of nullopt.
        _data.reset();
        return m;
    }
    void deliver(platform::NetMessage m) {
        // The slot is filled before the event goes out, so a listener that calls data() from its
        // handler finds the message.
        _data = std::move(m);
        dispatchEventWith(RECEIVED_MSG);
    }

  private:
    std::optional<platform::NetMessage> _data;
};

// Owns what the ball and the players reach through raw pointers. It is built at the first input,
// reused by later ones and never deleted, so those pointers hold for the whole process.
struct World {
    std::unique_ptr<model::GameSession> session = std::make_unique<model::GameSession>(1, false, false);
    std::unique_ptr<model::GameStats> stats = std::make_unique<model::GameStats>(*session);
    std::unique_ptr<gameplay::Ball> ball;
    std::vector<std::unique_ptr<model::PlayerData>> records;
    std::unique_ptr<model::KeeperData> keeperRecord;
    std::vector<std::unique_ptr<gameplay::Player>> players;
    std::vector<gameplay::Keeper*> keepers;
    gameplay::Player::PlayerSet home, away;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* world = [] {
        platform::StageOptions o;
        o.headless = true;
        o.render = false;
        platform::NativeStage::create(o);
        auto* w = new World;
        w->ball = std::make_unique<gameplay::Ball>(gameplay::ViewFactory::ball(),
                                                   gameplay::ViewFactory::ballShadow(), w->stats.get());
        w->ball->fieldW = 1370;
        w->ball->fieldH = 2748;
        w->ball->networkActive = true;
        for (int i = 0; i < 4; ++i) {
            auto record = std::make_unique<model::PlayerData>(
                "", "Tomas", 7, 5, 5, 5, 5, 5, 5, 5, 75000, 5, 1, 0, 0, 80, 20, 3, 5, 5, 2800, "player_1",
                "player_1_portrait", "WhitePlayer", "WhiteStandHead", "WhiteStandHead", 0, 0);
            auto fp = std::make_unique<gameplay::FieldPlayer>(
                i, gameplay::ViewFactory::fieldFigure(*record, true), gameplay::ViewFactory::playerShadow(),
                w->ball.get(), std::make_unique<gameplay::ShootController>(w->ball.get(), 1), *record);
            // The players share a pointer to the set, not a copy, so the first one also sees the
            // three pushed after it.
            fp->teamates = &w->away;
            fp->opponents = &w->home;
            w->away.push(fp.get());
            fp->init(300 + 100 * i, 600);
            // Moving the unique_ptr leaves the record at its address, so a reference taken from
            // *record while building the player still holds.
            w->records.push_back(std::move(record));
            w->players.push_back(std::move(fp));
        }
        w->keeperRecord = std::make_unique<model::KeeperData>("", "Golan", 5, 5, 8, 5, 200, 3, 0, "player_7",
                                                              "player_7_portrait", "WhiteGoalKeeper", 0, 0, 0,
                                                              "WhiteStandHead", "WhiteStandHead");
        for (int side = 0; side < 2; ++side) {
            auto k = std::make_unique<gameplay::Keeper>(
                gameplay::ViewFactory::keeperFigure(*w->keeperRecord, side == 0),
                gameplay::ViewFactory::playerShadow(), w->ball.get(), *w->keeperRecord, 1.0);
            k->teamates = side == 0 ? &w->away : &w->home;
            k->opponents = side == 0 ? &w->home : &w->away;
            // Both keepers stand at half the field width (1370 / 2 = 685), 100 units from their
            // end: y 100 and 2748 - 100 = 2648.
            k->initKeeper(685, side == 0 ? 100 : 2648, 0);
            w->keepers.push_back(k.get());
            w->players.push_back(std::move(k));
        }
        return w;
    }();
    Inbox inbox;
    network::RemoteSession session(2, 1, &inbox);
    network::RemoteObjectsSetter setter(2, 1, false);
    session.registerListener(&setter);
    setter.registerObject(world->ball.get());
    // Indexes 0 to 3 are the field players because they were pushed before the keepers, which are
    // registered from their own list.
    for (int i = 0; i < 4; ++i) setter.registerObject(world->players[i].get());
    for (auto* k : world->keepers) setter.registerObject(k);
    // The fuzzer's bytes after a valid header, twice, the second a frame later (a packet interval).
    for (uint32_t stamp : {1000u, 1033u}) {
        std::string m;
        // Each word goes out high byte first: 1000 becomes 00 00 03 e8 and 1033 becomes 00 00 04
        // 09. The four words make a 16-byte header in front of the input.
        for (uint32_t v : {7u, 1u, stamp, 13u})
            for (int shift = 24; shift >= 0; shift -= 8) m += static_cast<char>(v >> shift);
        m.append(reinterpret_cast<const char*>(data), size);
        inbox.deliver(platform::NetMessage{false, std::move(m)});
        // One frame of movement after each message puts the values just read through the motion
        // code, before the second message overwrites them.
        world->ball->advanceTime(1.0 / 60);
        for (auto& p : world->players) p->advanceTime(1.0 / 60);
    }
    // Done while the inbox and the setter still exist, since the session was given pointers to
    // both.
    session.unregister();
    return 0;
}
