// The lobby's pairing: which hellos start a match, which device hosts, and what a hostile or broken
// hello from the network does (nothing).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "model/UserTeamData.h"
#include "network/LobbyFlow.h"
#include "network/LobbyHello.h"

using network::LobbyFlow;
using network::LobbyHello;
using Role = LobbyFlow::Role;
using State = LobbyFlow::State;

namespace {

// One simulated device: a LobbyFlow with scripted draws, the texts on their way to it, and what
// its launch said. The draw functions capture `this`, so a Device has to stay where it was built;
// the tests pass it by reference.
struct Device {
    Device(const model::UserTeamData& team, std::vector<uint32_t> ids, std::vector<int32_t> seeds)
        : flow(
              team, [this, ids] { return ids[std::min(idDraws++, ids.size() - 1)]; },
              [this, seeds] { return seeds[std::min(seedDraws++, seeds.size() - 1)]; }) {}
    // Declared before `flow`, so they are already zero if the flow draws while it is being
    // constructed. A list that has run out repeats its last value; it must hold at least one, or
    // size() - 1 would wrap round.
    size_t idDraws = 0, seedDraws = 0;
    LobbyFlow flow;
    std::deque<std::string> inbox;
    Role role = Role::NONE;
    uint32_t peer = 0;
    int32_t matchSeed = 0;
    int launches = 0;
};

class LobbyFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!model::GameData::initialised()) model::GameData::init();
        teamA = model::UserTeamData::buildInitialTeam();
        teamB = model::UserTeamData::buildInitialTeam();
        teamB->setId("visitors");
    }
    // `out` is what `from` produced: its texts go to `to`, while its launch is recorded on `from`
    // itself. Nothing is read here, so the script decides when each text arrives, and two hellos
    // can cross.
    static void deliver(Device& to, LobbyFlow::Outcome out, Device& from) {
        for (auto& text : out.send) to.inbox.push_back(text);
        if (out.launch != Role::NONE) {
            from.role = out.launch;
            from.peer = out.peerId;
            from.matchSeed = out.matchSeed;
            ++from.launches;
            EXPECT_TRUE(out.peerTeam);
        }
    }
    // Steps of a script: "a:shown@T", "a:connected@T", "a:read" (the oldest text waiting for a), "a:lose"
    // (that text lost with its connection), "a:stranger@T" (a neighbour that says the group's hello and
    // no more: a hears of it, its hello goes nowhere), "a:expire@N" (a's wait runs out, N neighbours
    // refused), "a:is-waiting", "a:is-room-full" (what a shows now).
    void run(Device& a, Device& b, const std::vector<std::string>& script) {
        // An ASSERT that fails in here leaves run() alone; the checks after the script still
        // execute.
        for (const std::string& step : script) {
            Device& self = step[0] == 'a' ? a : b;
            Device& other = step[0] == 'a' ? b : a;
            std::string what = step.substr(2);
            // The text after "a:" is the action and the number after '@' its argument:
            // "connected@1000" gives 1000, a time, while in "expire@2" the 2 is a count of
            // neighbours. Without '@' it is 0.
            double at = what.find('@') != std::string::npos ? std::stod(what.substr(what.find('@') + 1)) : 0;
            if (what.rfind("shown", 0) == 0) {
                self.flow.shown(at);
                self.flow.join();
            } else if (what.rfind("connected", 0) == 0) {
                deliver(other, self.flow.connected(at), self);
            } else if (what == "read") {
                ASSERT_FALSE(self.inbox.empty()) << step;
                std::string text = self.inbox.front();
                self.inbox.pop_front();
                deliver(other, self.flow.received(text), self);
            } else if (what.rfind("stranger", 0) == 0) {
                self.flow.connected(at);
            } else if (what.rfind("expire", 0) == 0) {
                self.flow.waitRanOut(static_cast<size_t>(at));
            } else if (what == "is-waiting") {
                EXPECT_EQ(self.flow.state(), State::WAITING) << step;
            } else if (what == "is-room-full") {
                EXPECT_EQ(self.flow.state(), State::ROOM_FULL) << step;
            } else if (what == "lose") {
                ASSERT_FALSE(self.inbox.empty()) << step;
                self.inbox.pop_front();
            } else if (what == "drain") {
                // Answers go to the other device's inbox, so this queue shrinks with each turn and
                // the loop ends; the other side has to read afterwards to see them.
                while (!self.inbox.empty()) {
                    std::string text = self.inbox.front();
                    self.inbox.pop_front();
                    deliver(other, self.flow.received(text), self);
                }
            }
        }
    }
    std::unique_ptr<model::UserTeamData> teamA, teamB;
};

struct FlowCase {
    const char* name;
    std::vector<std::string> script;
    uint32_t idA, idB;
    int32_t seedA, seedB;
    // NONE marks the cases decided by a second draw, where the test expects CLIENT.
    Role roleA;  // B gets the other role
    int redraws;
};

TEST_F(LobbyFlowTest, PairsAndElectsOneHostAndOneClientWithTheHostsSeed) {
    // The device that waited longer hosts, the wait being the time from shown to its first
    // connected. In the first case a waits 1000 and b 510, so a hosts; in the second 700 against
    // 900 makes b the host. After the lost hellos a still counts 1000, not 1500, and b 510, not
    // 8500, so a hosts again. A stranger starts that first wait too: 300 for a against 13010 for
    // b. Equal waits go to the larger id, and equal ids are drawn again.
    const std::vector<FlowCase> cases = {
        {"hello first: both connected, then both read",
         {"a:shown@0", "b:shown@500", "a:connected@1000", "b:connected@1010", "a:read", "b:read", "a:drain",
          "b:drain"},
         10,
         20,
         111,
         222,
         Role::HOST,
         0},
        {"reply first: b reads a's hello before its own connected, ignores it, answers later",
         {"a:shown@0", "b:shown@0", "a:connected@700", "b:read", "b:connected@900", "a:read", "b:read",
          "a:drain"},
         10,
         20,
         111,
         222,
         Role::CLIENT,
         0},
        {"both hellos lost with their connection: the peer comes back and both say hello again, the "
         "election still on the first waits",
         {"a:shown@0", "b:shown@500", "a:connected@1000", "b:connected@1010", "a:lose", "b:lose",
          "a:connected@1500", "b:connected@9000", "a:read", "b:read", "a:drain", "b:drain"},
         10,
         20,
         111,
         222,
         Role::HOST,
         0},
        {"a stranger says the group's hello and no more: the wait runs out and the lobby looks on; the "
         "real device that comes later pairs, the election on the first wait",
         {"a:shown@0", "a:stranger@300", "a:expire@1", "a:is-waiting", "b:shown@2000", "a:connected@15000",
          "b:connected@15010", "a:read", "b:read", "a:drain", "b:drain"},
         10,
         20,
         111,
         222,
         Role::CLIENT,
         0},
        {"two strangers: room full for a while, and still the real device pairs",
         {"a:shown@0", "a:stranger@100", "a:stranger@200", "a:expire@2", "a:is-room-full", "b:shown@0",
          "b:connected@20000", "a:connected@20010", "a:read", "b:read", "a:drain", "b:drain"},
         10,
         20,
         111,
         222,
         Role::CLIENT,
         0},
        {"a stranger and the real device at once: the real one pairs within the wait",
         {"a:shown@0", "b:shown@100", "a:stranger@400", "a:connected@600", "b:connected@610", "a:read",
          "b:read", "b:drain", "a:drain"},
         10,
         20,
         111,
         222,
         Role::CLIENT,
         0},
        {"equal delays: the larger id hosts",
         {"a:shown@0", "b:shown@0", "a:connected@400", "b:connected@400", "a:read", "b:read"},
         30,
         20,
         111,
         222,
         Role::HOST,
         0},
        {"equal delays, equal ids: both draw again",
         {"a:shown@0", "b:shown@0", "a:connected@400", "b:connected@400", "a:read", "b:read", "a:read",
          "b:read", "a:drain", "b:drain"},
         20,
         20,
         111,
         222,
         Role::NONE,
         1},
        {"all equal: both draw again, then the larger id hosts",
         {"a:shown@0", "b:shown@0", "a:connected@400", "b:connected@400", "a:read", "b:read", "a:read",
          "b:read", "a:drain", "b:drain"},
         20,
         20,
         111,
         111,
         Role::NONE,
         1},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // After a draw again, a draws 5 and b 7: b hosts.
        Device a(*teamA, {c.idA, 5}, {c.seedA, 55});
        Device b(*teamB, {c.idB, 7}, {c.seedB, 77});
        run(a, b, c.script);
        EXPECT_EQ(a.flow.redraws(), c.redraws);
        EXPECT_EQ(b.flow.redraws(), c.redraws);
        // Both sides launch exactly once, though the drains may hand them hellos that arrive after
        // the launch.
        EXPECT_EQ(a.launches, 1);
        EXPECT_EQ(b.launches, 1);
        Role expectedA = c.roleA != Role::NONE ? c.roleA : Role::CLIENT;
        EXPECT_EQ(a.role, expectedA);
        EXPECT_EQ(b.role, expectedA == Role::HOST ? Role::CLIENT : Role::HOST);
        // Asked of the flow rather than taken from the case, because a second draw replaces the
        // id: 20 on both sides becomes 5 and 7.
        EXPECT_EQ(a.peer, b.flow.id());
        EXPECT_EQ(b.peer, a.flow.id());
        const Device& host = a.role == Role::HOST ? a : b;
        // Both play with the host's seed, 111 in the first case and 222 in the second; the
        // client's own seed is dropped.
        EXPECT_EQ(a.matchSeed, host.flow.seed());
        EXPECT_EQ(b.matchSeed, host.flow.seed());
        EXPECT_EQ(a.flow.state(), State::LAUNCHED);
        EXPECT_EQ(b.flow.state(), State::LAUNCHED);
    }
}

TEST_F(LobbyFlowTest, LateHellosAndHellosBeforeConnectedStartNothing) {
    Device a(*teamA, {10}, {1});
    Device b(*teamB, {20}, {2});
    a.flow.shown(0);
    a.flow.join();
    b.flow.shown(0);
    b.flow.join();
    // Written by hand with id 20, seed 2 and a wait of 5, shorter than the 10 that a will have
    // waited, so a is the host.
    std::string hello = LobbyHello::write(20, *teamB, 2, 5);
    // Before connected() a has no wait of its own to hold against the one in the hello, so it is
    // ignored.
    EXPECT_EQ(a.flow.received(hello).ignored, "not connected yet");
    a.flow.connected(10);
    auto accepted = a.flow.received(hello);
    EXPECT_EQ(accepted.launch, Role::HOST);
    ASSERT_EQ(accepted.send.size(), 1u);  // the reply
    // The same hello once more: after the launch it must bring neither a second match nor another
    // reply.
    auto late = a.flow.received(hello);
    EXPECT_EQ(late.launch, Role::NONE);
    EXPECT_TRUE(late.send.empty());
    a.flow.roomFull();
    EXPECT_EQ(a.flow.state(), State::LAUNCHED);
    b.flow.connected(1);
    b.flow.roomFull();
    EXPECT_EQ(b.flow.state(), State::ROOM_FULL);
    // This hello carries id 20, which is b's own, and a device does not pair with itself;
    // ROOM_FULL is not the obstacle, as the case with two strangers above shows.
    EXPECT_EQ(b.flow.received(hello).launch, Role::NONE);
}

TEST_F(LobbyFlowTest, TheIdIsDrawnFromOneToAMillionAndOne) {
    // Both ends count: a draw of 0 gives 1 and one just below 1 gives 1000001. LobbyHello::read
    // keeps to the same range and refuses 0 and 1000002.
    EXPECT_EQ(LobbyFlow::idFrom(0), 1u);
    EXPECT_EQ(LobbyFlow::idFrom(0.4999994), 500000u);
    EXPECT_EQ(LobbyFlow::idFrom(0.9999999), 1000001u);
    for (int i = 0; i < 100; ++i) {
        uint32_t id = LobbyFlow::unseededId();
        EXPECT_GE(id, 1u);
        EXPECT_LE(id, 1000001u);
    }
}

class LobbyHelloTest : public LobbyFlowTest {
  protected:
    // A fresh document per call, free to be damaged. Id 20 differs from the 10 that the tests pass
    // as the reader's own.
    nlohmann::json good() { return nlohmann::json::parse(LobbyHello::write(20, *teamB, -7, 12.5)); }
};

TEST_F(LobbyHelloTest, AGoodHelloGivesThePeersIdSeedDelayAndTeam) {
    auto hello = LobbyHello::read(good().dump(), 10);
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->connected, 20u);
    EXPECT_EQ(hello->seed, -7);
    EXPECT_DOUBLE_EQ(hello->delayMs, 12.5);
    ASSERT_TRUE(hello->team);
    EXPECT_EQ(hello->team->id(), "visitors");
    EXPECT_EQ(hello->team->playerIds(), teamB->playerIds());
}

TEST_F(LobbyHelloTest, RefusesEveryKindOfBadHello) {
    using Edit = std::function<void(nlohmann::json&)>;
    struct Bad {
        const char* name;
        Edit edit;
    };
    // The written return type keeps this a reference; with a deduced one the edits would work on a
    // copy and leave the hello unharmed.
    auto ids = [](nlohmann::json& o) -> nlohmann::json& { return o["team"]["all_players"]; };
    // One defect each, several just beyond a limit: 1000002 is one above the highest id,
    // 2147483648 one above the largest 32-bit seed, and 18446744073709551615 is the largest 64-bit
    // value, which turns into -1 when forced into a signed type.
    const std::vector<Bad> cases = {
        {"connected missing", [](auto& o) { o.erase("connected"); }},
        {"connected zero", [](auto& o) { o["connected"] = 0; }},
        {"connected too large", [](auto& o) { o["connected"] = 1000002; }},
        {"connected huge", [](auto& o) { o["connected"] = 18446744073709551615ull; }},
        {"connected negative", [](auto& o) { o["connected"] = -4; }},
        {"connected a text", [](auto& o) { o["connected"] = "20"; }},
        {"connected a real", [](auto& o) { o["connected"] = 20.5; }},
        {"connected our own id", [](auto& o) { o["connected"] = 10; }},
        {"seed beyond 32 bits", [](auto& o) { o["seed"] = 2147483648ll; }},
        {"seed below 32 bits", [](auto& o) { o["seed"] = -2147483649ll; }},
        {"seed a real", [](auto& o) { o["seed"] = 1.5; }},
        {"seed missing", [](auto& o) { o.erase("seed"); }},
        {"delay negative", [](auto& o) { o["delay"] = -1; }},
        {"delay a text", [](auto& o) { o["delay"] = "1"; }},
        {"delay missing", [](auto& o) { o.erase("delay"); }},
        {"team missing", [](auto& o) { o.erase("team"); }},
        {"team a list", [](auto& o) { o["team"] = nlohmann::json::array(); }},
        {"unknown formation", [](auto& o) { o["team"]["formation_id"] = "9_nine"; }},
        {"formation a number", [](auto& o) { o["team"]["formation_id"] = 4; }},
        {"four players", [&](auto& o) { ids(o).erase(ids(o).begin() + 4, ids(o).end()); }},
        {"seventeen players",
         [&](auto& o) {
             while (ids(o).size() < 17) ids(o).push_back(ids(o)[1]);
         }},
        {"an unknown player", [&](auto& o) { ids(o)[2] = "nobody_1"; }},
        {"a player id a number", [&](auto& o) { ids(o)[2] = 3; }},
        {"keeper not first", [&](auto& o) { std::swap(ids(o)[0], ids(o)[1]); }},
        {"two keepers", [&](auto& o) { ids(o)[1] = ids(o)[0]; }},
        {"team id too long", [](auto& o) { o["team"]["id"] = "thirteen_char"; }},
        {"team id with a control character", [](auto& o) { o["team"]["id"] = "a\nb"; }},
        {"a name too long", [](auto& o) { o["team"]["custom_players"][1]["name"] = std::string(33, 'x'); }},
        {"a name with a control character",
         [](auto& o) { o["team"]["custom_players"][1]["firstName"] = "\x1b[2J"; }},
        {"custom players not a list", [](auto& o) { o["team"]["custom_players"] = 3; }},
        {"a custom player not an object", [](auto& o) { o["team"]["custom_players"][1] = "x"; }},
    };
    // The undamaged hello has to pass first, or the refusals below would prove nothing about the
    // edits.
    ASSERT_TRUE(LobbyHello::read(good().dump(), 10));
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json o = good();
        c.edit(o);
        std::string why;
        EXPECT_FALSE(LobbyHello::read(o.dump(), 10, &why));
        EXPECT_FALSE(why.empty());
    }
    // Some of these are valid JSON, such as "[1,2]" and "42", but no object. The reason is left
    // out here, as it is optional.
    for (const char* text : {"", "{", "not json", "[1,2]", "42", "{\"connected\":20"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LobbyHello::read(text, 10));
    }
}

TEST_F(LobbyHelloTest, SizeAndDepthAreCappedBeforeParsing) {
    nlohmann::json o = good();
    // The padding alone fills the limit, so the whole text is over it whatever the team takes up.
    o["padding"] = std::string(LobbyHello::MAX_BYTES, ' ');
    std::string why;
    EXPECT_FALSE(LobbyHello::read(o.dump(), 10, &why));
    // The reason is checked too, since a refusal alone could come from another check.
    EXPECT_NE(why.find("64 KiB"), std::string::npos);
    std::string deep = good().dump();
    // The closing brace comes off, a list nested MAX_DEPTH deep goes in, and the brace returns.
    // The outer object adds one level, so the text is well-formed JSON just one level too deep.
    deep.pop_back();
    deep +=
        ",\"x\":" + std::string(LobbyHello::MAX_DEPTH, '[') + std::string(LobbyHello::MAX_DEPTH, ']') + "}";
    EXPECT_FALSE(LobbyHello::read(deep, 10, &why));
    EXPECT_NE(why.find("deep"), std::string::npos);
}

TEST_F(LobbyHelloTest, CustomValuesAreClampedAndAnUnknownBadgeFallsBack) {
    nlohmann::json o = good();
    auto& p = o["team"]["custom_players"][1];
    // Numbers out of range do not get the hello refused, unlike the faults above; they are pulled
    // back into range.
    p["speed"] = 1e12;
    p["height"] = -5;
    p["price"] = -3;
    p["role"] = 99;
    o["team"]["badge_class"] = "std::system";
    auto hello = LobbyHello::read(o.dump(), 10);
    ASSERT_TRUE(hello);
    const model::BasePlayerData* player = hello->team->player(1);
    double maxSpeed = 0, minHeight = 1e9;
    for (auto* r : model::GameData::allPlayers()) {
        maxSpeed = std::max(maxSpeed, r->speed());
        minHeight = std::min(minHeight, r->height());
    }
    EXPECT_LE(player->speed(), maxSpeed);
    EXPECT_GE(player->height(), minHeight);
    EXPECT_GE(player->price(), 0);
    EXPECT_LE(player->role(), 7u);
    ASSERT_TRUE(hello->team->badgeClass());
}

}  // namespace
