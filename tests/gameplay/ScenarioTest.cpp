/*
 * Plays named scripted scenarios frame by frame on a running engine and checks their outcome,
 * events, score and final positions. start() creates a scenario and hooks its frame() into the
 * driver, run() steps until the outcome is no longer empty and unhooks it again, and the caller
 * owns the scenario it gets back. The random generator is shared by the whole process, so it is
 * seeded before each test and again before each of the two plays that the last test compares.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ai/Map.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/scenario/MatchScenario.h"
#include "kw/utils/RandomSeed.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/PlayerData.h"
#include "support/engine/EngineApp.h"

using gameplay::MatchScenario;

// The scripted scenarios on a real pitch, stepped as a match steps them.
class ScenarioTest : public enginetest::EngineApp {
  protected:
    void SetUp() override {
        EngineApp::SetUp();
        // Seeded after the base set-up, so a test body starts from the same generator state
        // whatever was drawn before.
        kw::RandomSeed::instance().init(2026);
    }
    // The hook keeps a bare pointer to the scenario, so stop() has to come before further frames
    // once the scenario is gone. The name must be a known one, since create() returns null for
    // others. One hook id is remembered, so scenarios run one at a time.
    std::unique_ptr<MatchScenario> start(const std::string& name) {
        auto s = MatchScenario::create(name, driver->juggler(), ai::Map::factory());
        _step = driver->onMatchFrame([p = s.get()] { p->frame(); });
        return s;
    }
    void stop() { driver->removeMatchFrame(_step); }
    // Runs until the scenario has played out, then `after` frames more.
    std::unique_ptr<MatchScenario> run(const std::string& name, int after = 0) {
        auto s = start(name);
        // The cap of 400 frames ends a scenario that never decides itself; its outcome is then
        // still empty and the caller's check fails.
        for (int i = 0; i < 400 && s->outcome().empty(); ++i) frames(1);
        // These frames run before stop(), so the scenario itself keeps being stepped.
        frames(after);
        stop();
        return s;
    }
    bool has(const MatchScenario& s, const std::string& e) {
        return std::find(s.events().begin(), s.events().end(), e) != s.events().end();
    }
    int _step = 0;
};

TEST_F(ScenarioTest, AHardShotBeatsTheKeeper) {
    auto s = run("shot_goal", 30);
    EXPECT_EQ(s->outcome(), "goal");
    EXPECT_TRUE(has(*s, "shot"));
    EXPECT_FALSE(has(*s, "catch"));
    // has() would also accept a goal reported repeatedly; the count shows that the 30 extra frames
    // in the net add no second one.
    EXPECT_EQ(std::count(s->events().begin(), s->events().end(), "goal"), 1);
    EXPECT_EQ(s->session().scores()[0], 1u);
    ASSERT_EQ(s->stats().goals().size(), 1u);
    EXPECT_EQ(s->stats().goals()[0].playerId, s->player(0).pData().id());
    EXPECT_TRUE(s->ball().inGoal);
    EXPECT_LT(s->ground().drawIndex(&s->ball().view()), s->ground().drawIndex(s->ground().upGoal()));
}

TEST_F(ScenarioTest, ASoftShotIsSavedAndHeld) {
    auto s = run("shot_saved");
    EXPECT_EQ(s->outcome(), "saved");
    EXPECT_TRUE(has(*s, "dive"));
    EXPECT_TRUE(has(*s, "catch"));
    EXPECT_FALSE(has(*s, "goal"));
    EXPECT_EQ(s->ball().ballController(), s->keeper());
    EXPECT_FALSE(s->ball().drop);
    EXPECT_EQ(s->keeper()->state(), "hPossess");
    EXPECT_EQ(s->session().scores()[0], 0u);
}

TEST_F(ScenarioTest, ADribblePastADefender) {
    auto s = run("dribble");
    EXPECT_EQ(s->outcome(), "dribbled");
    auto& defender = s->player(0);
    auto& forward = s->player(1);
    EXPECT_EQ(s->ball().ballController(), &forward);
    // The forward attacks towards smaller y and must be more than 40 beyond the defender, not
    // merely level with him.
    EXPECT_LT(forward.position().y, defender.position().y - 40);
    // Rules out that the defender won the ball and the forward took it back.
    EXPECT_NE(s->ball().previousBallController(), &defender);
}

TEST_F(ScenarioTest, ATackleKnocksTheForwardDownForItsTime) {
    auto s = start("tackle");
    for (int i = 0; i < 400 && s->outcome().empty(); ++i) frames(1);
    ASSERT_EQ(s->outcome(), "knocked");
    auto& forward = s->player(1);
    EXPECT_TRUE(has(*s, "tackle"));
    EXPECT_EQ(forward.injuryTime(), 2250);
    double knocked = forward.tackledTs();
    std::vector<std::string> poses;
    // Runs 50 ms past the injury time of 2250, so the last frames see him free again.
    while (model::GameSession::millisecond() - knocked < 2300) {
        frames(1);
        double e = model::GameSession::millisecond() - knocked;
        std::string pose(forward.state());
        // Records changes of pose, not one entry a frame.
        if (poses.empty() || poses.back() != pose) poses.push_back(pose);
        // 2025 is 90 % of 2250: he lies for that long and crouches for the rest. The gap up to
        // 2026 leaves room for rounding at the switch.
        if (e < 2025) {
            EXPECT_EQ(pose, "down") << e;
        } else if (e > 2026 && e < 2250) {
            EXPECT_EQ(pose, "crouch") << e;
        }
    }
    stop();
    EXPECT_EQ(poses.front(), "down");
    EXPECT_NE(std::find(poses.begin(), poses.end(), "crouch"), poses.end());
    EXPECT_FALSE(forward.checkTackled());  // free after 2250 ms, and he runs on
    EXPECT_EQ(forward.state(), "running");
}

TEST_F(ScenarioTest, EachScenarioPlaysTheSameTwice) {
    for (const auto& name : MatchScenario::names()) {
        // Seeds, plays and folds the final positions into one number by xor and multiply. It works
        // on the bit patterns, so a difference in the last bit of a single coordinate shows, which
        // a tolerance would hide.
        auto hashOf = [&] {
            kw::RandomSeed::instance().init(77);
            auto s = run(name, 20);
            uint64_t h = 1469598103934665603ull;
            auto mix = [&h](double v) {
                uint64_t bits;
                std::memcpy(&bits, &v, sizeof bits);
                h = (h ^ bits) * 1099511628211ull;
            };
            mix(s->ball().position().x);
            mix(s->ball().position().y);
            for (size_t i = 0; i < s->playerCount(); ++i) {
                mix(s->player(i).position().x);
                mix(s->player(i).position().y);
            }
            return std::make_pair(s->outcome(), h);
        };
        auto a = hashOf();
        auto b = hashOf();
        EXPECT_EQ(a, b) << name;
    }
    EXPECT_EQ(MatchScenario::create("no_such_play", driver->juggler()), nullptr);
}
