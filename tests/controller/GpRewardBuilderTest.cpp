/*
 * Checks how many coins the story and World Cup builders pay for goals and results, and where
 * those coins go. The fixture listens to the profile's coin and change events, and paid() fires
 * one reward and returns the growth of both balances together. Tables of cases run through paid(),
 * while separate expectations tell ordinary coins from temporary ones. The last test goes through
 * GameSession instead, after installing the story builder.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../model/ContentFixture.h"
#include "controller/GpRewardBuilder.h"
#include "controller/WorldCupGpRewardBuilder.h"
#include "mobile/cache/MobileCachable.h"
#include "model/GameSession.h"

using controller::GpRewardBuilder;
using controller::WorldCupGpRewardBuilder;
using model::UserSession;

namespace {

enum class Event { Goal, SpecialGoal, Won, Draw, Lost };

class CoinRewards : public testsupport::ContentTest {
  protected:
    // The listeners go on after the base set-up, since they need user(). heard keeps event type
    // and amount in order of arrival, so a test can check which balance was announced; saves
    // counts the change events.
    void SetUp() override {
        testsupport::ContentTest::SetUp();
        for (const char* type : {UserSession::GP_UPDATED_EVENT, UserSession::GP_TEMP_UPDATED_EVENT})
            user().addEventListener(
                type, [this](platform::Event& e) { heard.emplace_back(e.type(), *e.dataAs<int32_t>()); });
        user().addEventListener(mobile::MobileCachable::CHANGE_EVENT, [this](platform::Event&) { ++saves; });
    }
    void TearDown() override {
        model::GameSession::resetForTests();
        testsupport::ContentTest::TearDown();
    }
    // The coins one event pays at `level` to a profile at `profileLevel`.
    int paid(GpRewardBuilder& builder, Event event, int level, unsigned profileLevel = 1) {
        // The level is set before savesBefore is read, so a save it might cause is not taken for
        // the reward's. Adding both balances lets the result hold whichever one the coins go to.
        user().setLevel(profileLevel);
        int before = user().gp() + user().tempGp();
        int savesBefore = saves;
        switch (event) {
            case Event::Goal:
                builder.rewardGoal(level);
                break;
            case Event::SpecialGoal:
                builder.rewardGoal(level, true);
                break;
            case Event::Won:
                builder.rewardMatchWon(level);
                break;
            case Event::Draw:
                builder.rewardMatchDraw(level);
                break;
            case Event::Lost:
                builder.rewardMatchLost(level);
                break;
        }
        // Exactly one save is expected, even for rewards that come to 0.
        EXPECT_EQ(saves, savesBefore + 1) << "every reward saves the profile";
        return user().gp() + user().tempGp() - before;
    }

    std::vector<std::pair<std::string, int>> heard;
    int saves = 0;
};

}  // namespace

// The amounts fit a level 1 base of 2000, 1000, 500 and 300 that grows by 0.15 of itself per level
// and is cut down to a multiple of ten: a goal at level 2 comes to 345 and pays 340. A profile
// above the level played gets about a third, so a win at level 1 comes to 666 and pays 660.
TEST_F(CoinRewards, StoryRewardsByLevelAndReplay) {
    GpRewardBuilder story;
    struct Case {
        int level;
        unsigned profileLevel;
        Event event;
        int coins;
    } cases[] = {
        {1, 1, Event::Won, 2000},
        {1, 1, Event::Draw, 1000},
        {1, 1, Event::Lost, 500},
        {1, 1, Event::Goal, 300},
        {1, 2, Event::Won, 660},
        {1, 2, Event::Draw, 330},
        {1, 2, Event::Lost, 160},
        {1, 40, Event::Goal, 100},
        {2, 2, Event::Won, 2300},
        {2, 2, Event::Draw, 1150},
        {2, 2, Event::Lost, 570},
        {2, 1, Event::Goal, 340},
        {2, 3, Event::Won, 760},
        {2, 3, Event::Draw, 380},
        {2, 3, Event::Lost, 190},
        {2, 3, Event::Goal, 110},
        {40, 40, Event::Won, 13700},
        {40, 40, Event::Goal, 2050},
        // 50 × 9.2 / 10 comes out just under 46.
        {25, 30, Event::Goal, 450},
        {25, 25, Event::Goal, 1380},
        // The level of the session is the one paid for, even above the profile's.
        {10, 1, Event::Won, 4700},
        // No multiplier, no coins: special steps of the third and fourth worlds and levels out of range.
        {52, 1, Event::Goal, 0},
        {60, 1, Event::Won, 0},
        {72, 40, Event::Won, 0},
        {80, 1, Event::Draw, 0},
        {0, 1, Event::Won, 0},
        {41, 1, Event::Goal, 0},
        {-3, 1, Event::Lost, 0},
        // A step of the first special world: level 12 to 20.
        {12, 10, Event::Won, 5300},
        {20, 40, Event::Goal, 380},
    };
    // paid() sets the profile level afresh and returns a difference, so coins left by earlier rows
    // do not matter.
    for (const auto& c : cases)
        EXPECT_EQ(paid(story, c.event, c.level, c.profileLevel), c.coins)
            << "level " << c.level << ", profile level " << c.profileLevel << ", event "
            << static_cast<int>(c.event);
}

TEST_F(CoinRewards, AGoalUnderASpecialRuleGoesToTheTemporaryCoins) {
    GpRewardBuilder story;
    EXPECT_EQ(paid(story, Event::SpecialGoal, 1), 300);
    // paid() adds both balances up, so they are read separately here to show which one grew.
    EXPECT_EQ(user().gp(), 0);
    EXPECT_EQ(user().tempGp(), 300);
    EXPECT_EQ(paid(story, Event::Goal, 1), 300);
    EXPECT_EQ(user().gp(), 300);
    EXPECT_EQ(user().tempGp(), 300);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"gp_temp_updated_event", 300},
                                                               {"gp_updated_event", 300}}));
}

TEST_F(CoinRewards, WorldCupRewardsDoubleWithEachRound) {
    // The second argument of a reward is the round here, not a level. Profile level 40 is far
    // above every round, yet nothing is cut to a third as in the story. Round 2 pays 150 × 4 = 600
    // for a goal.
    WorldCupGpRewardBuilder cup;
    struct Case {
        int round;
        Event event;
        int coins;
    } cases[] = {
        {0, Event::Goal, 150},        {1, Event::Goal, 300}, {2, Event::Goal, 600},
        {2, Event::SpecialGoal, 600},  // to the coins all the same
        {0, Event::Won, 1000},        {1, Event::Won, 2000}, {2, Event::Won, 4000},
        {2, Event::Draw, 0},          {2, Event::Lost, 0},
    };
    for (const auto& c : cases) {
        // Cleared for each row so that the 0 expected below speaks for this reward alone.
        user().resetTempGp();
        EXPECT_EQ(paid(cup, c.event, c.round, 40), c.coins) << "round " << c.round;
        EXPECT_EQ(user().tempGp(), 0);
    }
    // Far rounds are held to the 32-bit range; a round below 0 doubles nothing.
    struct Exposed : WorldCupGpRewardBuilder {
        using WorldCupGpRewardBuilder::getReward;
    } exposed;
    // 1000 doubled 21 times still fits in 32 bits; once more would give 4194304000, so the result
    // stops at 2147483647. A base of 0 stays 0 however far the round.
    EXPECT_EQ(exposed.getReward(1000, 21), 2097152000);
    EXPECT_EQ(exposed.getReward(1000, 22), 2147483647);
    EXPECT_EQ(exposed.getReward(1000, 400), 2147483647);
    EXPECT_EQ(exposed.getReward(1000, -1), 1000);
    EXPECT_EQ(exposed.getReward(0, 400), 0);

    // A draw and a defeat still announce their 0.
    heard.clear();
    paid(cup, Event::Draw, 1);
    paid(cup, Event::Lost, 1);
    // The profile holds coins from the rows above, so these zeros are the amounts paid and not the
    // balance.
    EXPECT_EQ(heard,
              (std::vector<std::pair<std::string, int>>{{"gp_updated_event", 0}, {"gp_updated_event", 0}}));
}

TEST_F(CoinRewards, SessionsPayThroughTheStoryBuilderByDefault) {
    GpRewardBuilder::install();
    // Level 3 pays 300 × 1.3 = 390 for the home goal. The visitor's goal and the multiplayer goal
    // leave the balance there.
    model::GameSession match(3);
    match.addGoal(model::GameSession::HOME, model::GameSession::HOME);
    match.addGoal(model::GameSession::VISITOR, model::GameSession::HOME);
    EXPECT_EQ(user().gp(), 390);
    model::GameSession multiplayer(1, false, false);
    multiplayer.addGoal(model::GameSession::HOME, model::GameSession::HOME);
    EXPECT_EQ(user().gp(), 390);

    // Without a profile nothing is paid and nothing breaks.
    model::Cache::resetForTests();
    // The cache reset has removed the profile, so user() is not read again in this test; it is
    // enough that both calls return.
    GpRewardBuilder().rewardMatchWon(1);
    WorldCupGpRewardBuilder().rewardGoal(2, false);
}
