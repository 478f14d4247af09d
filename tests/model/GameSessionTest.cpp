#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/GameSession.h"
#include "model/GameStats.h"
#include "support/engine/EngineApp.h"
#include "support/engine/StoryMatch.h"

using enginetest::StoryMatch;
using enginetest::StoryMatchOptions;
using model::GameSession;

namespace {

// A rule that decides the match at a given match time, with a given verdict.
class FakeRules : public GameSession::IRuleManager {
  public:
    FakeRules(uint32_t at, bool win, int* asked) : _at(at), _win(win), _asked(asked) {}
    const GameSession::RuleVerdict& isFinished(GameSession& s, model::GameStats*, int, bool) override {
        ++*_asked;
        _verdict.finished = s.timer >= _at;
        _verdict.win = _verdict.finished && _win;
        return _verdict;
    }

  private:
    uint32_t _at;
    bool _win;
    int* _asked;
    GameSession::RuleVerdict _verdict;
};

}  // namespace

class MatchSession : public enginetest::EngineApp {
  protected:
    uint32_t now() { return GameSession::now(); }
};

TEST_F(MatchSession, HalfTimeRestartsTheClockAtExactlyHalfTime) {
    StoryMatch m(*driver);
    m.updating = false;
    frames(1);
    m.kickOff();
    m.session.fakeStartTs(now() - 60017);  // first seen 17 ms past half time
    m.session.update(&m.stats, m.home);
    EXPECT_EQ(m.events, (std::vector<std::string>{"half_time_event@60017"}));
    EXPECT_TRUE(m.session.paused());
    frames(600);  // a ten-second break
    m.session.update(&m.stats, m.home);
    EXPECT_EQ(m.session.timer, 60017u);
    uint32_t resumedAt = now();
    m.session.resume();
    frames(7);
    m.session.update(&m.stats, m.home);
    EXPECT_EQ(m.session.timer, 60000 + (now() - resumedAt));
    // Half time comes once per match.
    m.session.fakeStartTs(now() - 60500);
    m.session.update(&m.stats, m.home);
    EXPECT_EQ(m.events.size(), 1u);

    // An odd match length puts half time on a half millisecond: the restart stamp is cut after
    // the subtraction, so the second half starts one whole millisecond past it.
    driver->runUntil(62000);
    StoryMatch odd(*driver, StoryMatchOptions{.gameTimeout = 120001});
    odd.updating = false;
    odd.kickOff();
    odd.session.fakeStartTs(now() - 60001);
    odd.session.update(&odd.stats, odd.home);
    ASSERT_TRUE(odd.session.paused());
    frames(60);
    odd.session.resume();
    odd.session.update(&odd.stats, odd.home);
    EXPECT_EQ(odd.session.timer, 60001u);
}

TEST_F(MatchSession, StoryMatchLevelAtFullTime) {
    StoryMatch m(*driver, StoryMatchOptions{.level = 7});
    frames(1);
    m.kickOff();
    driver->runUntil(61000);
    ASSERT_EQ(m.events.size(), 1u);
    EXPECT_EQ(m.events[0].rfind("half_time_event@", 0), 0u);
    m.kickOff();
    EXPECT_FALSE(m.session.isFinished(&m.stats, m.home));
    driver->runUntil(125000);
    ASSERT_EQ(m.events.size(), 2u);
    EXPECT_EQ(m.events[1], "game_timeout_event@120000");
    EXPECT_TRUE(m.session.isDraw());
    EXPECT_EQ(m.session.getPoints(), 1);
    m.session.whistle(GameSession::HOME);
    EXPECT_EQ(m.rewards, (std::vector<std::string>{"draw 7"}));
    // The clock is recomputed after the whistle frame; the event is not sent again.
    EXPECT_GT(m.session.timer, 120000u);
}

TEST_F(MatchSession, NoHalfTimeWithoutOne) {
    StoryMatch m(*driver, StoryMatchOptions{.hasHalfTime = false});
    frames(1);
    m.kickOff();
    driver->runUntil(121000);
    EXPECT_EQ(m.events.size(), 1u);
    EXPECT_EQ(m.events[0].rfind("game_timeout_event", 0), 0u);
}

TEST_F(MatchSession, GoldenGoalExtraTime) {
    StoryMatchOptions o;
    o.level = 0;
    o.goldenGoal = true;
    o.gameTimeout = 180000;
    o.isWorldCup = true;
    o.hasHalfTime = false;
    StoryMatch m(*driver, o);
    frames(1);
    m.kickOff();
    driver->runUntil(185000);
    EXPECT_TRUE(m.events.empty());
    EXPECT_TRUE(m.session.isInExtraTime());
    EXPECT_GT(m.session.timer, 180000u);

    m.goal(GameSession::HOME);
    EXPECT_EQ(m.rewards, (std::vector<std::string>{"goal 0"}));
    frames(120);  // the session stays paused after the goal: no event
    EXPECT_EQ(m.events, (std::vector<std::string>{"goal_added_event@" + std::to_string(m.session.timer)}));
    m.session.whistle(GameSession::HOME);

    m.kickOff();
    frames(1);
    ASSERT_EQ(m.events.size(), 2u);
    EXPECT_EQ(m.events[1], "game_timeout_event@180000");
    m.session.whistle(GameSession::HOME);
    EXPECT_EQ(m.rewards.back(), "won 0");
}

// The golden goal's whistle pays the win at once; a whistle while extra time is still level pays
// nothing.
TEST_F(MatchSession, AGoldenGoalWinIsPaidAsARegularWin) {
    StoryMatchOptions o;
    o.level = 5;
    o.goldenGoal = true;
    o.hasHalfTime = false;
    StoryMatch m(*driver, o);
    frames(1);
    m.kickOff();
    driver->runUntil(125000);
    ASSERT_TRUE(m.session.isInExtraTime());
    m.session.whistle(GameSession::HOME);
    EXPECT_TRUE(m.rewards.empty()) << "still level: nothing is decided";
    m.goal(GameSession::VISITOR);
    m.session.whistle(GameSession::HOME);
    EXPECT_EQ(m.rewards, (std::vector<std::string>{"lost 5"}));

    StoryMatch won(*driver, o);
    won.kickOff();
    driver->runUntil(255000);
    ASSERT_TRUE(won.session.isInExtraTime());
    won.goal(GameSession::HOME);
    won.session.whistle(GameSession::HOME);
    EXPECT_EQ(won.rewards, (std::vector<std::string>{"goal 5", "won 5"}));
    EXPECT_FALSE(won.session.timeoutSent()) << "no time-out event is needed for the pay";
}

TEST_F(MatchSession, BoughtExtraPeriod) {
    StoryMatch m(*driver);
    frames(1);
    m.kickOff();
    driver->runUntil(61000);
    m.kickOff();
    driver->runUntil(121000);
    ASSERT_EQ(m.events.size(), 2u);
    m.session.pause();
    m.session.addHalfTime();
    EXPECT_EQ(m.session.gameTimeout(), 210000);
    frames(300);  // the offer on screen
    m.kickOff();
    // The half-time break (1 s) and the offer (5 s) do not count: 210000 falls at 216000 on the stage.
    driver->runUntil(215900);
    EXPECT_EQ(m.events.size(), 2u);
    driver->runUntil(216200);
    ASSERT_EQ(m.events.size(), 3u);
    EXPECT_EQ(m.events[2], "game_timeout_event@210000");

    // After an extra period golden goal no longer holds: a level score ends the match.
    StoryMatchOptions golden;
    golden.goldenGoal = true;
    golden.hasHalfTime = false;
    StoryMatch g(*driver, golden);
    g.kickOff();
    g.session.fakeStartTs(now() - 120000);
    g.session.update(&g.stats, g.home);
    EXPECT_TRUE(g.session.isInExtraTime());
    EXPECT_TRUE(g.events.empty());
    g.session.addHalfTime();
    EXPECT_FALSE(g.session.isInExtraTime());
    g.session.fakeStartTs(now() - 210000);
    g.session.update(&g.stats, g.home);
    EXPECT_EQ(g.events, (std::vector<std::string>{"game_timeout_event@210000"}));
}

TEST_F(MatchSession, ListenerBuyingAnExtraPeriodAtTheWhistleKeepsItArmed) {
    StoryMatch m(*driver, StoryMatchOptions{.hasHalfTime = false});
    m.session.addEventListener(GameSession::GAME_TIMEOUT_EVENT, [&](platform::Event&) {
        if (m.session.gameTimeout() == GameSession::GAME_TIMEOUT) m.session.addHalfTime();
    });
    m.kickOff();
    m.session.fakeStartTs(now() - 120000);
    m.session.update(&m.stats, m.home);
    m.session.fakeStartTs(now() - 210000);
    m.session.update(&m.stats, m.home);
    EXPECT_EQ(m.events, (std::vector<std::string>{"game_timeout_event@120000", "game_timeout_event@210000"}));
}

TEST_F(MatchSession, ScoreWinnerAndPoints) {
    StoryMatch m(*driver);
    auto& s = m.session;
    struct Case {
        uint32_t home, away, force, wantHome, wantAway;
    };
    for (auto c : {Case{2, 2, 1, 2, 3}, Case{0, 1, 1, 0, 1}, Case{0, 1, 0, 2, 1}, Case{3, 1, 0, 3, 1},
                   Case{1, 1, 7, 1, 1}}) {
        s.scores() = {c.home, c.away};
        s.forceWinner(c.force);
        EXPECT_EQ(s.scores()[0], c.wantHome) << c.home << "-" << c.away << " force " << c.force;
        EXPECT_EQ(s.scores()[1], c.wantAway) << c.home << "-" << c.away << " force " << c.force;
    }
    s.scores() = {1, 1};
    EXPECT_EQ(s.winner(), 1u);  // a draw reads as the visitor: callers ask isDraw first
    EXPECT_EQ(s.getPoints(), 1);
    s.scores() = {2, 1};
    EXPECT_EQ(s.winner(), 0u);
    EXPECT_EQ(s.getPoints(), 3);
    s.scores() = {0, 1};
    EXPECT_EQ(s.getPoints(), 0);

    s.scores() = {0, 0};
    s.addGoal(2, GameSession::HOME);  // no such side: nothing counted, still announced
    s.addGoal(GameSession::VISITOR, GameSession::HOME);
    s.addGoal(GameSession::HOME, GameSession::HOME);
    EXPECT_EQ(s.scores()[0], 1u);
    EXPECT_EQ(s.scores()[1], 1u);
    EXPECT_EQ(m.events.size(), 3u);
    EXPECT_EQ(m.rewards, (std::vector<std::string>{"goal 1"}));
    s.whistle(GameSession::HOME);  // before the end nothing is paid
    EXPECT_EQ(m.rewards.size(), 1u);

    s.nameState("Lions", "Tigers");
    EXPECT_EQ(s.winnerName(), "Lions");
    EXPECT_EQ(s.loserName(), "Tigers");
}

TEST_F(MatchSession, SpecialRuleVerdicts) {
    int asked = 0;
    std::vector<GameSession::RuleSource> sources;
    GameSession::setRuleManagerFactory([&](GameSession&, const GameSession::RuleSource& src) {
        sources.push_back(src);
        return std::make_unique<FakeRules>(40000, true, &asked);
    });
    StoryMatchOptions o;
    o.level = 12;
    o.specialRules = true;
    StoryMatch m(*driver, o);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].kind, GameSession::RuleSource::Kind::StoryLevel);
    EXPECT_EQ(sources[0].index, 12);
    EXPECT_TRUE(m.session.useSpecialRule());

    m.session.scores() = {0, 1};
    m.kickOff();
    m.session.fakeStartTs(now() - 39990);
    m.session.update(&m.stats, m.home);
    EXPECT_TRUE(m.events.empty());
    m.session.fakeStartTs(now() - 40000);
    m.session.update(&m.stats, m.home);
    EXPECT_EQ(m.events, (std::vector<std::string>{"game_timeout_event@120000"}));  // timer reads full time
    frames(1);
    EXPECT_LT(m.session.timer, 41000u);  // ...on that frame only
    int askedAtEnd = asked;
    frames(5);
    EXPECT_EQ(asked, askedAtEnd);       // a finished verdict stays; the rule is not asked again
    EXPECT_EQ(m.session.winner(), 0u);  // by the rule, whatever the score
    m.session.whistle(GameSession::HOME);
    EXPECT_EQ(m.rewards, (std::vector<std::string>{"won 12"}));

    // A rule that is lost pays nothing; the session of a special step asks for the step's rule.
    struct World : GameSession::IBonusWorld {
        int minimumLevel() const override { return 20; }
    } world;
    GameSession::setRuleManagerFactory([&](GameSession&, const GameSession::RuleSource& src) {
        sources.push_back(src);
        return std::make_unique<FakeRules>(0, false, &asked);
    });
    std::vector<std::string> paid;
    GameSession step(20 + 2 * 7, false, true, -1, true, false,
                     std::make_unique<enginetest::RecordingRewards>(&paid), false, true, &world);
    EXPECT_EQ(sources.back().kind, GameSession::RuleSource::Kind::SpecialStep);
    EXPECT_EQ(sources.back().index, 7);
    step.start();
    step.update(nullptr, 0);
    EXPECT_TRUE(step.timeoutSent());
    EXPECT_EQ(step.winner(), 1u);
    step.scores() = {1, 1};
    step.whistle(GameSession::HOME);
    EXPECT_TRUE(paid.empty());

    // World-cup matches have no rule manager at all.
    size_t built = sources.size();
    GameSession cup(1, true, true, 180000, true, false, nullptr, true, true);
    EXPECT_EQ(sources.size(), built);
    EXPECT_FALSE(cup.useSpecialRule());
}

TEST_F(MatchSession, DefaultRewardsComeFromTheHook) {
    std::vector<std::string> paid;
    GameSession::setDefaultRewardBuilderFactory(
        [&] { return std::make_unique<enginetest::RecordingRewards>(&paid); });
    GameSession s(3);
    s.addGoal(0, 0);
    EXPECT_EQ(paid, (std::vector<std::string>{"goal 3"}));
    GameSession noPay(3, true, false);
    noPay.addGoal(0, 0);
    EXPECT_EQ(paid.size(), 1u);
}
