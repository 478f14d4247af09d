#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/Map.h"
#include "gameplay/EngineFixture.h"
#include "kw/utils/RandomSeed.h"

using ai::Map;

namespace {
constexpr double PI = 3.141592653589793;

// Writes down every tile a window visits, with the bits found there.
struct TileLog : ai::ITileVisitor {
    void surrounding(gameplay::Player&, uint32_t bits, int index) override {
        calls.push_back("s" + std::to_string(index) + ":" + std::to_string(bits));
    }
    void surrounding2(gameplay::Player&, uint32_t bits, int index) override {
        calls.push_back("t" + std::to_string(index) + ":" + std::to_string(bits));
    }
    std::vector<std::string> calls;
};
}  // namespace

class MapTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        collisions = false;
        _map = std::make_unique<Map>(*ball, 1370, 2748, 11);
    }
    Map& map() { return *_map; }
    std::unique_ptr<Map> _map;
};

TEST_F(MapTest, TilesCountTheBitsOfThePlayersOnThem) {
    auto& a = addField({}, 510, 520);
    auto& b = addField({}, 530, 540);
    auto& o = addField({}, 560, 520, true);
    EXPECT_EQ(map().columns(), 28);
    EXPECT_EQ(map().rows(), 55);
    map().registerObject(a);
    map().registerObject(b);
    map().registerObject(o);
    EXPECT_TRUE(map().upToDate());
    int tile = map().getMapIndex(a.position());
    EXPECT_EQ(tile, 10 + 10 * 28);
    EXPECT_EQ(a.mapTile, tile);
    EXPECT_EQ(map().tile(tile), map().flagOf(a) | map().flagOf(b));
    EXPECT_EQ(map().flagOf(a), 1u);
    EXPECT_EQ(map().refTeamFlag, 3u);
    EXPECT_EQ(map().oppTeamFlag, 4u);
    // Registering again on the same tile changes nothing; moving away leaves the other's bit.
    map().registerObject(a);
    EXPECT_EQ(map().tile(tile), 3u);
    b.translate(800, 800);
    map().registerObject(b);
    EXPECT_EQ(map().tile(tile), 1u);
    // Only the other side's bits are seen around a player.
    EXPECT_EQ(map().surrounding(a), 4u);
    EXPECT_EQ(map().surrounding(o), 1u);
    EXPECT_EQ(map().getPositionX(tile), 525);
    EXPECT_EQ(map().getPositionY(tile), 525);
}

TEST_F(MapTest, TileIndexTruncatesTowardZeroWithoutClampingTheColumn) {
    EXPECT_EQ(map().getMapIndex({-49, -49}), 0);        // just off the top left still counts in tile 0
    EXPECT_EQ(map().getMapIndex({1410, 10}), 28);       // past the right edge: the next row's first column
    EXPECT_EQ(map().getMapIndex({10, 2760}), 55 * 28);  // past the last row: off the grid
    EXPECT_FALSE(map().onGrid(55 * 28));
    EXPECT_EQ(map().getPositionY(28), 75);
}

TEST_F(MapTest, WindowsVisitTheirTilesRowByRowAndSkipThoseOffThePitch) {
    auto& corner = addField({}, 10, 10);
    auto& near = addField({}, 60, 10, true);
    auto& mate = addField({}, 10, 60);
    map().registerObject(corner);
    map().registerObject(near);
    map().registerObject(mate);
    EXPECT_EQ(map().surrounding(corner), 2u);
    TileLog log;
    // Start (-2, -1), 5 × 3 around tile 0: only columns 0..2 of rows 0..1 lie on the grid.
    EXPECT_EQ(map().surrounding(corner, &log, Map::Visit::SURROUNDING, -2, -1, 5, 3), 2u);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"s0:0", "s1:2", "s2:0", "s28:0", "s29:0", "s30:0"}));
    log.calls.clear();
    // Seen from the other side, both of the first side's players are opponents.
    map().surrounding(near, &log, Map::Visit::SURROUNDING2, -1, 0, 1, 2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"t0:1", "t28:4"}));
    log.calls.clear();
    map().surrounding(corner, &log, Map::Visit::NONE);
    EXPECT_TRUE(log.calls.empty());
    // An object never counted in a tile sees nothing and visits nothing.
    auto& outside = addField({}, 10, -200, true);
    map().registerObject(outside);
    EXPECT_EQ(outside.mapTile, -1);
    EXPECT_EQ(map().surrounding(outside, &log), 0u);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(MapTest, AnObjectOffTheGridKeepsItsFlagAndComesBack) {
    auto& a = addField({}, 100, 100);
    auto& o = addField({}, 110, 100, true);
    map().registerObject(a);
    map().registerObject(o);
    int tile = a.mapTile;
    a.translate(100, -80);  // two rows above the pitch
    map().registerObject(a);
    EXPECT_EQ(map().tile(tile), map().flagOf(o));
    EXPECT_EQ(a.mapTile, tile);
    EXPECT_EQ(map().countedTile(a), -1);
    map().registerObject(a);  // subtracted once, never twice
    EXPECT_EQ(map().tile(tile), map().flagOf(o));
    a.translate(100, 100);
    map().registerObject(a);
    EXPECT_EQ(map().tile(tile), 3u);
    EXPECT_EQ(map().flagOf(a), 1u);
    map().clear();
    EXPECT_EQ(map().tile(tile), 0u);
    EXPECT_EQ(map().flagOf(a), 0u);
}

// Whatever the players do, each tile holds exactly the bits of the players counted in it and each
// player is counted in one tile at most.
TEST_F(MapTest, EveryTileHoldsExactlyTheBitsOfThePlayersCountedInIt) {
    std::vector<gameplay::FieldPlayer*> all;
    for (int i = 0; i < 22; ++i) all.push_back(&addField({}, 100 + 50 * i, 100 + 100 * i, i % 2 == 1));
    kw::RandomSeed random(3);
    const int tiles = map().columns() * map().rows();
    for (int step = 0; step < 3000; ++step) {
        gameplay::FieldPlayer& p = *all[static_cast<size_t>(random.nextMax(22))];
        // Mostly on the pitch, now and then beyond an edge or on a tile a team-mate holds.
        double x = -100 + random.nextNumber() * 1570, y = -150 + random.nextNumber() * 3050;
        if (step % 7 == 0) {
            const auto& q = all[static_cast<size_t>(random.nextMax(22))]->position();
            x = q.x;
            y = q.y;
        }
        p.translate(x, y);
        map().registerObject(p);
        std::vector<uint32_t> expected(static_cast<size_t>(tiles), 0);
        for (auto* q : all) {
            int t = map().countedTile(*q);
            if (t < 0) continue;
            ASSERT_EQ(q->mapTile, t);
            ASSERT_EQ(expected[static_cast<size_t>(t)] & map().flagOf(*q), 0u);
            expected[static_cast<size_t>(t)] += map().flagOf(*q);
        }
        for (int t = 0; t < tiles; ++t) ASSERT_EQ(map().tile(t), expected[static_cast<size_t>(t)]) << step;
    }
    // 22 flags, the two sides' masks apart.
    EXPECT_EQ(map().refTeamFlag | map().oppTeamFlag, (1u << 22) - 1);
    EXPECT_EQ(map().refTeamFlag & map().oppTeamFlag, 0u);
}

TEST_F(MapTest, PressingRisk) {
    auto& carrier = addField({}, 500, 500, true);
    auto& front = addField({}, 500, 400);
    auto& behind = addField({}, 500, 600);
    auto& aside = addField({}, 600, 500);
    EXPECT_EQ(map().risk(front), Map::DEFEND_RAY);  // nobody has the ball
    ball->setBallController(&carrier);
    carrier.currentAngle = PI / 2;  // facing up, toward `front`
    EXPECT_EQ(map().risk(front), 0);
    EXPECT_EQ(map().risk(behind), Map::DEFEND_RAY);
    EXPECT_EQ(map().risk(aside), Map::DEFEND_RAY);   // exactly a right angle off: outside
    EXPECT_EQ(map().risk(aside, PI / 2 + 0.01), 0);  // a wider aperture takes him in
    auto& cover = addField({}, 520, 390, true);
    EXPECT_EQ(map().risk(front), Map::DEFEND_RAY);  // another opponent right beside him
    cover.translate(900, 900);
    EXPECT_EQ(map().risk(front), 0);
    draws->scripted = {0.5};
    front.setTackled(nullptr);
    EXPECT_EQ(map().risk(front), Map::DEFEND_RAY);
}
