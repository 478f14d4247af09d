#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/GamePhase.h"
#include "ai/Map.h"
#include "ai/PlayerAI.h"
#include "gameplay/EngineFixture.h"
#include "gameplay/Ground.h"
#include "model/FieldData.h"

namespace aitest {

// One side as far as its phase machine goes: each frame the machine is asked for every field
// player in list order and then the keeper, and every non-empty answer is raised (written down
// as "name@frame" and handed to `onEvent`, which may switch phases at once).
struct Side {
    std::vector<gameplay::FieldPlayer*> players;
    gameplay::Keeper* keeper = nullptr;
    std::unique_ptr<ai::GamePhase> phase;
    std::vector<std::string> events;
    std::function<void(std::string_view)> onEvent;
    int frame = 0;

    void build(bool human, gameplay::Ground& ground, std::string_view initial = ai::GamePhase::PLAY) {
        phase = std::make_unique<ai::GamePhase>(human, ground, players, keeper, initial);
    }
    // True when the phase scripted the side this frame.
    bool update() {
        ++frame;
        bool scripted = false;
        auto ask = [&](gameplay::Player& p) {
            auto r = phase->update(p);
            if (!r) return;
            scripted = true;
            if (r->empty()) return;
            std::string name(*r);
            events.push_back(name + "@" + std::to_string(frame));
            if (onEvent) onEvent(name);
        };
        for (auto* p : players) ask(*p);
        if (keeper) ask(*keeper);
        return scripted;
    }
};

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
        for (auto& b : brains) b->dispose();
        brains.clear();
        ground->dispose();
        ground.reset();
        EngineTest::TearDown();
    }
    ai::Map& map() { return *static_cast<ai::Map*>(ground->map()); }
    // A brain of the bottom side (own half below the halfway line, attacking the top goal).
    ai::PlayerAI& brainFor(gameplay::FieldPlayer& p, int reactionTime = 100,
                           const ai::StrategySet* set = nullptr) {
        brains.push_back(std::make_unique<ai::PlayerAI>(p, upGoalArea, shootArea, *ground, reactionTime,
                                                        bottomHalf, bottomPenaltyArea, brainTable, true,
                                                        markTable, set));
        brainTable.set(&p, brains.back().get());
        return *brains.back();
    }
    // The angle the player's last force points along (y up).
    static double forceAngle(const gameplay::Player& p) { return std::atan2(-p.force.y, p.force.x); }

    std::unique_ptr<gameplay::Ground> ground;
    platform::Rectangle bottomHalf{0, H / 2, W, H / 2};
    platform::Rectangle topHalf{0, 0, W, H / 2};
    platform::Rectangle upGoalArea{525, -88, 320, 88};
    platform::Rectangle shootArea{365, 0, 640, 750};
    platform::Rectangle bottomPenaltyArea{365, H - 400, 640, 400};
    gameplay::PlayerToAI brainTable;
    gameplay::MarkingTable markTable;
    std::vector<std::unique_ptr<ai::PlayerAI>> brains;
};

}  // namespace aitest
