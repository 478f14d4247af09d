#include <gtest/gtest.h>

#include "ai/Map.h"
#include "gameplay/EngineFixture.h"

using ai::Map;

namespace {
constexpr double PI = 3.141592653589793;
}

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

TEST_F(MapTest, WindowsSkipTilesOffThePitch) {
    auto& corner = addField({}, 10, 10);
    auto& near = addField({}, 60, 10, true);
    map().registerObject(corner);
    map().registerObject(near);
    EXPECT_EQ(map().surrounding(corner), 2u);
    EXPECT_EQ(map().surrounding(corner, -2, -1, 5, 3), 2u);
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

TEST_F(MapTest, PressingRisk) {
    auto& carrier = addField({}, 500, 500, true);
    auto& front = addField({}, 500, 400);
    auto& behind = addField({}, 500, 600);
    EXPECT_EQ(map().risk(front), Map::DEFEND_RAY);  // nobody has the ball
    ball->setBallController(&carrier);
    carrier.currentAngle = PI / 2;  // facing up, toward `front`
    EXPECT_EQ(map().risk(front), 0);
    EXPECT_EQ(map().risk(behind), Map::DEFEND_RAY);
    auto& cover = addField({}, 520, 390, true);
    EXPECT_EQ(map().risk(front), Map::DEFEND_RAY);  // another opponent right beside him
    cover.translate(900, 900);
    draws->scripted = {0.5};
    front.setTackled(nullptr);
    EXPECT_EQ(map().risk(front), Map::DEFEND_RAY);
}
