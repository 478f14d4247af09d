#pragma once
#include <memory>
#include <vector>

#include "ai/Map.h"
#include "gameplay/EngineFixture.h"
#include "gameplay/Ground.h"
#include "model/FieldData.h"

namespace aitest {

// The engine fixture on a standard pitch (1370 × 2748) with its tile map; match time starts at
// 1000 ms so that time stamps are positive. Collisions are off unless a test turns them on.
class AITest : public enginetest::EngineTest {
  protected:
    static constexpr double PI = 3.141592653589793;
    static constexpr double W = 1370;
    static constexpr double H = 2748;

    void SetUp() override {
        EngineTest::SetUp();
        collisions = false;
        advanceMs(1000);
        ground = std::make_unique<gameplay::Ground>(*ball, std::vector<gameplay::View*>{},
                                                    model::FieldData("Test", "bg", "goal", "ico"), 4,
                                                    ai::Map::factory());
    }
    void TearDown() override {
        ground->dispose();
        ground.reset();
        EngineTest::TearDown();
    }
    ai::Map& map() { return *static_cast<ai::Map*>(ground->map()); }
    // The angle the player's last force points along (y up).
    static double forceAngle(const gameplay::Player& p) { return std::atan2(-p.force.y, p.force.x); }

    std::unique_ptr<gameplay::Ground> ground;
};

}  // namespace aitest
