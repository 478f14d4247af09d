/*
 * Builds two-sided matches and checks how a side derives its areas, places and marks its players,
 * tells who has the ball, feeds its AIs and replaces its squad. build() wires both sides to fake
 * AIs that log their calls and keep the values they are given, and the tests read those after a
 * kick-off or a few stepped frames. A new match is in a scripted phase in which agents are merely
 * asked for answers; play() is what lets the AIs update. The last test swaps in AIs that really
 * play and compares two matches from one seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/Map.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/Team.h"
#include "support/engine/ChaseTeamAI.h"
#include "support/engine/EngineApp.h"
#include "support/engine/FakeTeamAI.h"
#include "support/engine/TeamMatch.h"

using enginetest::FakeTeamAI;
using enginetest::SideSetup;
using enginetest::TeamMatch;
using gameplay::FieldPlayer;
using gameplay::Player;
using gameplay::Team;

namespace {
constexpr double PI = 3.141592653589793;
}

class TeamTest : public enginetest::EngineApp {
  protected:
    void TearDown() override {
        // The match was built on the driver and points at the fake AIs, so it goes before the base
        // takes the engine down.
        match.reset();
        EngineApp::TearDown();
    }
    // Replaces the current match, so a reference from an earlier call is dead afterwards. The fake
    // AIs belong to the fixture and keep their logs from one match to the next, which is why tests
    // clear a log before the part they check.
    TeamMatch& build(const std::string& upFormation = "4_triangle",
                     const std::string& downFormation = "4_triangle", std::vector<std::string> downIds = {}) {
        SideSetup u, d;
        u.formation = upFormation;
        u.ai = &upAI;
        d.formation = downFormation;
        d.ai = &downAI;
        d.fieldIds = std::move(downIds);
        match = std::make_unique<TeamMatch>(*driver, 7, u, d);
        return *match;
    }
    // The own field player's index -> the marked opponent's index.
    static std::vector<int> markingOf(Team& own, Team& other) {
        std::vector<int> out;
        for (FieldPlayer* p : own.players()) {
            FieldPlayer* m = own.marking().get(p);
            // Stays -1 when the player marks nobody or somebody outside the other side's field
            // players.
            int index = -1;
            for (size_t j = 0; j < other.players().size(); ++j)
                if (other.players()[j] == m) index = static_cast<int>(j);
            out.push_back(index);
        }
        return out;
    }
    FakeTeamAI upAI, downAI;
    std::unique_ptr<TeamMatch> match;
};

TEST_F(TeamTest, AreasAndOrientationComeFromTheDefendedGoalAndHalfTimeSwapsThemInPlace) {
    TeamMatch& m = build();
    const double W = m.ground->fieldWidth, H = m.ground->fieldHeight;
    const auto& upBox = m.ground->upGoalBox().bounds;
    const auto& downBox = m.ground->downGoalBox().bounds;
    const double w = upBox.width, h = upBox.height;
    Team& d = *m.down;
    Team& u = *m.up;
    const double kh = d.keeper()->height;

    EXPECT_EQ(d.goalBox(), &m.ground->downGoalBox());
    EXPECT_EQ(d.normal(), 1);
    EXPECT_EQ(d.bottom(), 0);
    EXPECT_EQ(d.top(), -1);
    EXPECT_NEAR(d.upAngle(), -PI / 2, 1e-12);
    EXPECT_EQ(d.teamArea(), (platform::Rectangle{0, H / 2, W, H / 2}));
    // Twice the goal box's width and centred on it, so it reaches half a width beyond each side,
    // 750 deep at the attacked end. The penalty area has the same shape, 400 deep at the side's
    // own end.
    EXPECT_EQ(d.shootArea(), (platform::Rectangle{upBox.x - w / 2, 0, 2 * w, 750}));
    EXPECT_EQ(d.penaltyArea(), (platform::Rectangle{downBox.x - w / 2, H - 400, 2 * w, 400}));
    EXPECT_DOUBLE_EQ(d.keeperArea().y, H - 2 * kh);
    EXPECT_EQ(d.keeperArea().height, 2 * kh);
    EXPECT_EQ(d.oppositeGoalArea(), (platform::Rectangle{upBox.x, upBox.y, w, h}));

    EXPECT_EQ(u.goalBox(), &m.ground->upGoalBox());
    EXPECT_EQ(u.normal(), -1);
    EXPECT_EQ(u.bottom(), -1);
    EXPECT_EQ(u.top(), 0);
    EXPECT_NEAR(u.upAngle(), PI / 2, 1e-12);
    EXPECT_EQ(u.teamArea(), (platform::Rectangle{0, 0, W, H / 2}));
    // A rectangle is kept by its top left corner, so an area at the bottom end starts at the
    // height minus its depth, and one at the top end at 0.
    EXPECT_DOUBLE_EQ(u.shootArea().y, H - 750);
    EXPECT_EQ(u.penaltyArea().y, 0);
    EXPECT_EQ(u.keeperArea().y, 0);
    EXPECT_EQ(u.oppositeGoalArea(), (platform::Rectangle{downBox.x, downBox.y, w, h}));

    const platform::Rectangle* area = &d.teamArea();
    // Copies, because the refill overwrites what the pointer above refers to.
    const platform::Rectangle before = d.teamArea(), shoot = d.shootArea();
    downAI.log.clear();
    // One side alone is switched, so for a moment both defend the top goal and their areas must
    // agree.
    d.onHalfTime();
    EXPECT_EQ(&d.teamArea(), area) << "the AIs hold the rectangles: they are refilled, never replaced";
    EXPECT_EQ(d.field(), Team::UP_FIELD);
    EXPECT_EQ(d.teamArea(), u.teamArea());
    d.onHalfTime();
    EXPECT_EQ(d.field(), Team::DOWN_FIELD);
    EXPECT_EQ(d.teamArea(), before);
    EXPECT_EQ(d.shootArea(), shoot);
    // The phase goes with the field: moving to the top submits phase_goal, moving back to the
    // bottom phase_fail, the same pairing as at the first kick-off.
    EXPECT_EQ(downAI.log, (std::vector<std::string>{"submit phase_goal", "submit phase_fail"}));
}

TEST_F(TeamTest, TheBottomSideKicksOffFirstAndEveryKickOffPutsTheSquadOnItsSlots) {
    TeamMatch& m = build("4_triangle", "4_square");
    const double W = m.ground->fieldWidth, H = m.ground->fieldHeight;
    EXPECT_EQ(downAI.machines.at(0)->phase.key, "phase_fail");
    EXPECT_EQ(upAI.machines.at(0)->phase.key, "phase_goal");

    // The bottom side plays upward: y from the halfway line down; the top side is turned half a turn.
    struct Post {
        double x, y;
    };
    // A slot's second fraction runs from the halfway line at 0 to the side's own goal line at 1.
    // With a pitch 2000 high, 0.35 gives 1000 + 350 = 1350.
    const Post square[] = {{0.25 * W, H / 2 + H / 2 * 0.35},
                           {0.75 * W, H / 2 + H / 2 * 0.45},
                           {0.4 * W, H / 2 + H / 2 * 0.85},
                           {0.6 * W, H / 2 + H / 2 * 0.85}};
    // Turned half a turn: a slot x of 0.2 becomes 0.8, and a depth of 0.55 on a pitch 2000 high
    // gives 1000 × 0.45 = 450.
    const Post diamond[] = {{0.8 * W, H / 2 * (1 - 0.55)},
                            {0.5 * W, H / 2 * (1 - 0.25)},
                            {0.2 * W, H / 2 * (1 - 0.55)},
                            {0.5 * W, H / 2 * (1 - 0.8)}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(m.down->players()[i]->position().x, square[i].x, 1e-9) << i;
        EXPECT_NEAR(m.down->players()[i]->position().y, square[i].y, 1e-9) << i;
        EXPECT_NEAR(m.up->players()[i]->position().x, diamond[i].x, 1e-9) << i;
        EXPECT_NEAR(m.up->players()[i]->position().y, diamond[i].y, 1e-9) << i;
        EXPECT_EQ(m.down->players()[i]->viewO()->rotation(), 0) << "faces the top goal";
        EXPECT_NEAR(m.up->players()[i]->viewO()->rotation(), PI, 1e-12);
    }
    // The AI gets the slot's fractions and the side's orientation.
    EXPECT_EQ(upAI.players[1]->slot, (std::vector<double>{0.5, 0.25, 0.5, 0.22, 0.5, 0.6, -1, -1}));
    EXPECT_EQ(downAI.players[0]->slot, (std::vector<double>{0.25, 0.35, 0.25, 0.15, 0.25, 0.65, 1, 0}));
    const auto& ka = m.down->keeperArea();
    EXPECT_EQ(m.down->keeper()->position().x, ka.x + ka.width / 2);
    EXPECT_EQ(m.down->keeper()->position().y, ka.y + ka.height / 2);
    EXPECT_NEAR(m.up->keeper()->viewO()->rotation(), PI, 1e-12);

    // Players moved away come back at the next kick-off.
    m.down->players()[0]->translate(10, 10);
    m.kickOff();
    EXPECT_NEAR(m.down->players()[0]->position().x, square[0].x, 1e-9);
}

TEST_F(TeamTest, AnUnknownFormationFailsTheKickOffAfterTheKeeperIsPlaced) {
    TeamMatch& m = build();
    Team bad(Team::DOWN_FIELD, *m.ground, "player", 4, m.checker, "4_diamond", m.downRecords, *m.downKeeper);
    // Marker positions: whoever still stands on his after the failure was not placed by init().
    bad.keeper()->translate(5, 5);
    bad.players()[0]->translate(7, 7);
    // A try block instead of a throw assertion, since the message has to be compared as well.
    try {
        bad.init();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "formation not found for 4_diamond");
    }
    // The keeper has moved and the first player has not: the formation is looked up between the
    // two, so the error leaves the side half placed and without a formation.
    EXPECT_NE(bad.keeper()->position().x, 5);
    EXPECT_EQ(bad.players()[0]->position().x, 7);
    EXPECT_EQ(bad.formation(), nullptr);
    // Disposed while the ground and the checker it was built on still exist.
    bad.dispose();
}

TEST_F(TeamTest, EachFieldPlayerMarksTheOpponentWhoseTurnedSlotIsNearest) {
    TeamMatch& m = build();
    // The opponent's slot (x, y) is turned to (1 - x, 1 - y) before distances are compared. Player
    // 0's slot is (0.2, 0.55); opponent 2's, (0.8, 0.55), turns to (0.2, 0.45) and is the nearest.
    EXPECT_EQ(markingOf(*m.down, *m.up), (std::vector<int>{2, 3, 0, 1}));
    EXPECT_EQ(markingOf(*m.up, *m.down), (std::vector<int>{2, 3, 0, 1}));
    // Compares addresses: the players share the side's one list instead of holding copies.
    for (Player* p : m.down->allPlayers()) EXPECT_EQ(p->opponents, &m.down->opponents());
    EXPECT_EQ(m.down->opponents().length(), 5u);
    // build() constructs the new match before it lets go of the old one, so without this reset two
    // matches would exist on the driver at once.
    match.reset();

    // The square's slots choose from the last: 3, 2, 1, 0 take the diamond's 1, 2, 0, 3.
    TeamMatch& s = build("4_triangle", "4_square");
    // Player 3 at (0.6, 0.85) takes the turned opponent 1 at (0.5, 0.75). Player 2 at (0.4, 0.85)
    // is just as close to him, but he is taken, so opponent 2 at (0.2, 0.45) follows. Player 1
    // gets 0, and player 0 is left with 3. Choosing from the first player on would pair them
    // differently.
    EXPECT_EQ(markingOf(*s.down, *s.up), (std::vector<int>{3, 0, 2, 1}));
}

TEST_F(TeamTest, PossessionIsTheSidesControllerOrWithBackwardItsLastOne) {
    TeamMatch& m = build();
    FieldPlayer* mine = m.down->players()[1];
    FieldPlayer* theirs = m.up->players()[1];
    EXPECT_EQ(m.down->possessor(), nullptr);
    EXPECT_EQ(m.down->possessor(true), nullptr) << "nobody ever had the ball";
    m.ball->setBallController(mine);
    EXPECT_EQ(m.down->possessor(), mine);
    EXPECT_EQ(m.up->possessor(true), nullptr);
    // A loose ball: the plain query gives nobody, the backward one still gives the last
    // controller.
    m.ball->setBallController(nullptr);
    EXPECT_EQ(m.down->possessor(), nullptr);
    EXPECT_EQ(m.down->possessor(true), mine);
    m.ball->setBallController(m.down->keeper());
    m.ball->setBallController(nullptr);
    EXPECT_EQ(m.down->possessor(true), m.down->keeper());
    m.ball->setBallController(theirs);
    m.ball->setBallController(nullptr);
    // There is one last controller for the whole match, not one for each side. Once the opponent
    // has had the ball, the backward query no longer reaches this side's earlier keeper.
    EXPECT_EQ(m.down->possessor(true), nullptr);
    EXPECT_EQ(m.up->possessor(true), theirs);
    EXPECT_TRUE(m.down->belongsToTeam(m.down->keeper()));
    EXPECT_FALSE(m.down->belongsToTeam(theirs));
}

TEST_F(TeamTest, AScriptedFrameRunsNoAIAndDispatchesTheAgentsAnswers) {
    TeamMatch& m = build();
    std::vector<std::string> events;
    for (const char* e : {Team::KICKED_OFF, Team::PASSED_OFF})
        m.down->addEventListener(e, [&events](platform::Event& ev) { events.push_back(ev.type()); });
    // The kick-off: the receiver's agent reports the kick-off, the others answer "".
    FieldPlayer* receiver = m.down->players()[1];
    // Three kinds of answer: no value once play is on, an event name from the receiver, and an
    // empty name from the others, which must not show up as an event.
    downAI.answer = [&](Player& p, const std::string& phase) -> std::optional<std::string_view> {
        if (phase == "phase_play") return std::nullopt;
        if (&p == receiver) return std::string_view(Team::KICKED_OFF);
        return std::string_view();
    };
    // The listener starts play mid-loop; the frame stays scripted.
    m.down->addEventListener(Team::KICKED_OFF, [&](platform::Event&) { m.play(); });
    auto* map = static_cast<ai::Map*>(m.ground->map());
    downAI.log.clear();
    frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"kicked_off"});
    // play() was called in the middle of this frame, yet no AI may be updated before the next one.
    for (const auto& l : downAI.log) EXPECT_EQ(l.find(".update"), std::string::npos) << l;
    EXPECT_EQ(map->flagOf(*m.down->players()[0]), 0u) << "not registered in a scripted frame";

    downAI.log.clear();
    frames(1);
    // The keeper is updated first, then the field players in squad order.
    EXPECT_EQ(downAI.log, (std::vector<std::string>{"keeper.update", "ai0.update", "ai1.update", "ai2.update",
                                                    "ai3.update"}));
    EXPECT_NE(map->flagOf(*m.down->players()[3]), 0u);
    EXPECT_NE(map->flagOf(*m.down->keeper()), 0u);
    // Player 3 has the deepest slot of the diamond, at 0.8 of his half. The keeper stands behind
    // him but does not count as the last defender.
    EXPECT_EQ(downAI.players[2]->lastDefender, m.up->players()[3])
        << "the opponent nearest the goal the side attacks";

    // A frozen side does nothing at all.
    m.down->players()[0]->params().frost = true;
    downAI.log.clear();
    downAI.answer = [&](Player&, const std::string&) -> std::optional<std::string_view> {
        return std::string_view(Team::PASSED_OFF);
    };
    frames(2);
    EXPECT_TRUE(downAI.log.empty());
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TeamTest, DefenceListsSortByDistanceAndWeightStably) {
    TeamMatch& m = build();
    m.play();
    const double W = m.ground->fieldWidth, H = m.ground->fieldHeight;
    auto& ps = m.down->players();
    // Players 1 and 2 stand equally far from the ball; 0 is nearest but knocked down.
    m.ball->translate(W / 2, H / 2);
    // The distances to the ball are 50, 200, 200 and 500.
    ps[0]->translate(W / 2, H / 2 + 50);
    ps[1]->translate(W / 2 - 200, H / 2);
    ps[2]->translate(W / 2 + 200, H / 2);
    ps[3]->translate(W / 2, H / 2 + 500);
    ps[0]->setTackled(nullptr);
    frames(1);
    const auto& ordered = downAI.players[0]->defenders;
    ASSERT_EQ(ordered.size(), 4u);
    // The knocked-down player weighs 0.36 of the half's height more: behind everyone within that.
    EXPECT_EQ(ordered, (std::vector<FieldPlayer*>{ps[1], ps[2], ps[3], ps[0]}));
    // While nobody has the ball every player is at risk: the same distance order, plus 550 each.
    EXPECT_EQ(downAI.players[0]->defendersOwnBall, (std::vector<FieldPlayer*>{ps[0], ps[1], ps[2], ps[3]}));
}

TEST_F(TeamTest, TheSquadTakesItsAIsFromTheRecordsAndARebuildForgetsTheOldOne) {
    // The start of a record's id selects the AI set: "robot" and "zombie" have their own, the
    // amateurs get the default.
    std::vector<std::string> ids{"robot_1", "zombie_1", "amateur_3", "amateur_4"};
    TeamMatch& m = build("4_triangle", "4_triangle", ids);
    ASSERT_EQ(downAI.players.size(), 4u);
    EXPECT_EQ(downAI.players[0]->set, gameplay::AISet::ROBOT);
    EXPECT_EQ(downAI.players[1]->set, gameplay::AISet::ZOMBIE);
    EXPECT_EQ(downAI.players[2]->set, gameplay::AISet::DEFAULT);
    EXPECT_TRUE(downAI.players[0]->actionOnBall()) << "a computer side's AIs act on the ball";
    EXPECT_FALSE(static_cast<gameplay::View*>(m.down->players()[0]->viewO())->touchable())
        << "a computer side's figures take no touches";
    for (int t : downAI.reactionTimes) EXPECT_GE(t, 0);
    EXPECT_EQ(m.down->allPlayers().back(), m.down->keeper());
    EXPECT_EQ(m.down->teamates().length(), 5u);
    for (Player* p : m.down->allPlayers()) EXPECT_EQ(p->teamates, &m.down->teamates());

    // A copy, as the rebuild changes the side's own list.
    std::vector<Player*> old = m.down->allPlayers();
    downAI.log.clear();
    m.down->initPlayers(Team::DOWN_FIELD, m.downRecords, "player", *m.downKeeper);
    m.kickOff();
    // The four old AIs are disposed of before the log shows anything of the new squad.
    EXPECT_EQ(std::vector<std::string>(downAI.log.begin(), downAI.log.begin() + 4),
              (std::vector<std::string>{"ai0.dispose", "ai1.dispose", "ai2.dispose", "ai3.dispose"}));
    // The loop still reads the old players' views, so they have to outlive the rebuild at least
    // until here. That also keeps their addresses from being reused, which is what makes the
    // pointer comparisons below meaningful.
    for (Player* p : old) {
        EXPECT_FALSE(driver->juggler().contains(p));
        EXPECT_EQ(m.ground->drawIndex(static_cast<gameplay::View*>(p->viewO())), -1);
        for (auto* o : m.checker.objects()) EXPECT_NE(o, p);
        EXPECT_FALSE(m.down->belongsToTeam(p));
        EXPECT_FALSE(m.down->marking().has(p));
    }
    for (const auto& [own, marked] : m.up->marking())
        for (Player* p : old) EXPECT_NE(marked, p) << "the other side's kick-off pairs with the new squad";
    EXPECT_EQ(m.down->players().size(), 4u);
    EXPECT_EQ(m.down->userPl(), nullptr);
}

TEST_F(TeamTest, TwoSidesPlayTheSameMatchFromTheSameSeed) {
    std::vector<uint64_t> hashes;
    for (int run = 0; run < 2; ++run) {
        // Fresh AIs with fixed seeds for each run; reused ones would start the second match with
        // whatever state the first had left in them.
        enginetest::ChaseTeamAI upBrains(11), downBrains(12);
        SideSetup u, d;
        u.ai = &upBrains;
        d.ai = &downBrains;
        match = std::make_unique<TeamMatch>(*driver, 2026, u, d);
        match->play();
        const uint64_t start = match->hash();
        frames(1800);
        // Equal hashes would prove nothing if both matches had stood still, so the state must have
        // changed and the ball must have left the centre spot.
        EXPECT_NE(match->hash(), start) << "they played";
        EXPECT_GT(match->ball->position().distance(math::Vector2D(685, 1374)), 1);
        hashes.push_back(match->hash());
        // The match is a member and points at this iteration's AIs, so it must go before they
        // leave scope at the closing brace.
        match.reset();
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}
