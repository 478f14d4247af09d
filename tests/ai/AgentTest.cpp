#include <gtest/gtest.h>

#include <limits>

#include "ai/AIFixture.h"
#include "ai/Agent.h"

namespace {
// The base leaves the aim to the agents that pass; these tests aim at the top goal's centre.
class AimingAgent : public ai::Agent {
  public:
    using Agent::Agent;
    void aimAt(double x, double y) { _oppositeGoalCenter.set(x, y); }
};

constexpr double R_PASS = 2748 / 2.0 * 0.036;  // 49.464
constexpr double MAX = std::numeric_limits<double>::max();
}  // namespace

class AgentTest : public aitest::AITest {
  protected:
    AimingAgent& agentFor(gameplay::Player& p) {
        _agents.push_back(std::make_unique<AimingAgent>(p, *ground));
        _agents.back()->aimAt(685, 0);
        return *_agents.back();
    }
    std::vector<std::unique_ptr<AimingAgent>> _agents;
};

TEST_F(AgentTest, RadiiComeFromThePitchLength) {
    auto& me = addField({}, 685, 1400);
    auto& agent = agentFor(me);
    EXPECT_DOUBLE_EQ(agent.passRay(), R_PASS);
    EXPECT_DOUBLE_EQ(agent.tapRay(), 2 * R_PASS);
    EXPECT_DOUBLE_EQ(agent.shootDistance(), 1400);
    EXPECT_EQ(agent.update(), "");
}

TEST_F(AgentTest, WithNobodyNearAMateNearerTheGoalBeatsTheDefaultBar) {
    auto& me = addField({}, 685, 1400);
    auto& ahead = addField({}, 685, 1000);
    auto& behind = addField({}, 685, 1800);
    auto& agent = agentFor(me);
    draws->scripted = {0.5};
    EXPECT_EQ(agent.getUnmarkedTeamate(), &ahead);
    // The bar's random part comes from the unseeded generator.
    ASSERT_EQ(draws->names(), (std::vector<std::string>{"~bar"}));
    EXPECT_EQ(agent.passType(), "standard");
    // Farther from the goal than the passer: not even the largest random part lets him in.
    ahead.translate(685, 2400);
    draws->scripted = {0.999};
    EXPECT_EQ(agent.getUnmarkedTeamate(), nullptr);
    EXPECT_EQ(agent.toPass(), nullptr);
    // A given bar replaces the drawn one; the lightest mate wins.
    draws->clear();
    EXPECT_EQ(agent.getUnmarkedTeamate(5000), &behind);
    EXPECT_TRUE(draws->log.empty());
}

TEST_F(AgentTest, AMateTooCloseIsNeverChosen) {
    auto& me = addField({}, 685, 1400);
    auto& close = addField({}, 685, 1400 - 4 * R_PASS + 1);
    auto& agent = agentFor(me);
    EXPECT_EQ(agent.getUnmarkedTeamate(MAX), nullptr);
    agent.setPassType("in_space");
    EXPECT_EQ(agent.getPassWeight(close, MAX), MAX);
    EXPECT_EQ(agent.passType(), "in_space");  // left as it was
    // Asked without the distance rule he is weighed like any other.
    EXPECT_DOUBLE_EQ(agent.getPassWeight(close, MAX, false), 1400 - 4 * R_PASS + 1);
    EXPECT_EQ(agent.toPass(), &close);
    EXPECT_EQ(agent.passType(), "standard");
    agent.clearPass();
    EXPECT_EQ(agent.toPass(), nullptr);
    // The passer himself is skipped whatever the flag.
    EXPECT_EQ(agent.getPassWeight(me, 7, false), 7);
}

// Each opponent field player adds to the weight: the pitch length when he presses the passer and
// again when he marks the mate, 2r when he stands in the lane; the keeper never counts.
TEST_F(AgentTest, OpponentsPressMarkAndBlock) {
    auto& me = addField({}, 685, 1400);
    auto& mate = addField({}, 885, 1000);
    auto& agent = agentFor(me);
    const double plain = mate.position().distance({685, 0});
    addKeeper(690, 1400, PI, true);
    EXPECT_DOUBLE_EQ(agent.getPassWeight(mate, MAX), plain);

    auto& presser = addField({}, 685, 1400 + 2 * R_PASS - 1, true);
    EXPECT_DOUBLE_EQ(agent.getPassWeight(mate, MAX), plain + H);
    // The default bar (own distance plus at most 2r) is out of reach of a pressed passer.
    draws->scripted = {0.999};
    EXPECT_EQ(agent.getUnmarkedTeamate(), nullptr);
    EXPECT_EQ(agent.getUnmarkedTeamate(2 * H), &mate);

    presser.translate(885, 1000 - 2 * R_PASS + 1);  // now marking the mate instead
    EXPECT_DOUBLE_EQ(agent.getPassWeight(mate, MAX), plain + H);
    EXPECT_EQ(agent.passType(), "standard");

    presser.translate(785, 1200);  // in the lane, far from both
    EXPECT_DOUBLE_EQ(agent.getPassWeight(mate, MAX), plain + 2 * R_PASS);
    EXPECT_EQ(agent.passType(), "cross");
    presser.translate(885, 1000);  // on the lane's corner: marks and blocks at once
    EXPECT_DOUBLE_EQ(agent.getPassWeight(mate, MAX), plain + H + 2 * R_PASS);
    // A heavier weight than the best so far changes nothing.
    agent.clearPass();
    EXPECT_DOUBLE_EQ(agent.getPassWeight(mate, 10), 10);
    EXPECT_EQ(agent.toPass(), nullptr);
    EXPECT_EQ(agent.passType(), "standard");
}

TEST_F(AgentTest, FirstOfEqualWeightsWins) {
    auto& me = addField({}, 685, 1400);
    auto& left = addField({}, 485, 800);
    addField({}, 885, 800);
    auto& agent = agentFor(me);
    EXPECT_EQ(agent.getUnmarkedTeamate(5000), &left);
}

TEST_F(AgentTest, TapPassWeight) {
    auto& me = addField({}, 685, 1400);
    auto& close = addField({}, 685, 1400 - 4 * R_PASS + 1);
    auto& ahead = addField({}, 785, 1000);
    auto& back = addField({}, 685, 1800);
    auto& agent = agentFor(me);
    const double R = 2 * R_PASS;
    const double d = me.position().distance(ahead.position());
    const double progress = 1.2 + 1800.0 / 1400 / 10;
    EXPECT_EQ(agent.passSteady(close), MAX);
    EXPECT_EQ(agent.passSteady(ahead), 0);  // no opposing field player at all
    EXPECT_DOUBLE_EQ(agent.tacticProgress(ahead.position()), 1);
    EXPECT_DOUBLE_EQ(agent.tacticProgress(back.position()), progress);

    auto& far = addField({}, 100, 100, true);
    EXPECT_DOUBLE_EQ(agent.passSteady(ahead), d);
    EXPECT_DOUBLE_EQ(agent.passSteady(back), 400 * progress);
    auto& marker = addField({}, 780, 1010, true);  // beside the mate and inside the lane
    EXPECT_DOUBLE_EQ(agent.passSteady(ahead), d + R + 2 * R);
    marker.translate(850, 1050);  // near him, off the lane
    EXPECT_DOUBLE_EQ(agent.passSteady(ahead), d + R);
    far.translate(735, 1200);  // in the lane only: the heavier opponent decides
    EXPECT_DOUBLE_EQ(agent.passSteady(ahead), d + 2 * R);
}

TEST_F(AgentTest, TeamMatesAndOpponents) {
    auto& me = addField({}, 685, 1400);
    auto& mate = addField({}, 685, 1000);
    auto& other = addField({}, 685, 900, true);
    auto& agent = agentFor(me);
    EXPECT_TRUE(agent.hasTeamate(&mate));
    EXPECT_FALSE(agent.hasTeamate(&me));
    EXPECT_FALSE(agent.hasTeamate(&other));
    EXPECT_FALSE(agent.hasTeamate(nullptr));
    EXPECT_TRUE(agent.isOpponent(&other));
    EXPECT_FALSE(agent.isOpponent(&mate));
    EXPECT_EQ(&agent.player(), &me);
    agent.dispose();
    agent.dispose();
}
