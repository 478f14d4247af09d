#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/ScenarioRun.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/Team.h"
#include "gameplay/WiredTeam.h"
#include "gameplay/fx/BumpDecorator.h"
#include "gameplay/fx/FieldSpark.h"
#include "gameplay/fx/SparkEngine.h"
#include "gameplay/scenario/MatchScenario.h"
#include "gameplay/scenario/TeamScenario.h"
#include "gameplay/token/BoosterController.h"
#include "kw/utils/RandomSeed.h"
#include "model/GameSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "support/HeadlessApp.h"
#include "view/AssetsManager.h"
#include "view/CachedBitmapDatas.h"
#include "view/FrameClip.h"
#include "view/PlayerAsset.h"
#include "view/TextureCache.h"
#include "view/match/ControlGUI.h"
#include "view/match/MatchView.h"
#include "view/match/ShootStick.h"
#include "view/match/StaminaBar.h"

// The --scenario entry: an engine scenario shown through the match art.
class ScenarioRunTest : public testsupport::HeadlessApp {
  protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        model::GameSession::resetForTests();
        kw::RandomSeed::instance().init(2026);
    }
    void TearDown() override {
        run.reset();
        view::AssetsManager::resetForTests();
        view::TextureCache::clearAllAtlasses();
        view::PlayerAsset::resetForTests();
        model::GameSession::resetForTests();
        HeadlessApp::TearDown();
    }
    std::unique_ptr<app::ScenarioRun> run;
};

TEST_F(ScenarioRunTest, ShowsThePlayAsTheEngineHasIt) {
    EXPECT_EQ(app::ScenarioRun::start("no_such_play", stage()), nullptr);
    run = app::ScenarioRun::start("shot_goal", stage());
    ASSERT_NE(run, nullptr);
    auto& s = run->scenario();
    auto& mv = run->matchView();
    // Pitch art, decals, the ball's shadow, two goals, the ball, and each player's shadow and figure.
    EXPECT_EQ(mv.shownCount(), 6u + 2 * s.ground().allPlayers().size());
    for (int i = 0; i < 120 && s.outcome().empty(); ++i) frames(1);
    ASSERT_EQ(s.outcome(), "goal");
    frames(1);

    // In the net, the ball is drawn under the goal.
    auto& pitch = mv.container();
    auto* ballShown = mv.objectOf(&s.ball().view());
    auto* goalShown = mv.objectOf(s.ground().upGoal());
    ASSERT_NE(ballShown, nullptr);
    ASSERT_NE(goalShown, nullptr);
    EXPECT_LT(pitch.getChildIndex(ballShown), pitch.getChildIndex(goalShown));
    EXPECT_EQ(ballShown->x(), s.ball().view().x());
    EXPECT_EQ(pitch.scaleX(), s.ground().scale);

    // Every figure shows the engine's frame, its head where the skin marks it.
    for (gameplay::Player* p : s.ground().allPlayers()) {
        auto* shown = dynamic_cast<view::PlayerAsset*>(mv.objectOf(&p->figure()));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->currentFrame(), p->clip().currentFrame());
        EXPECT_EQ(shown->x(), p->figure().x());
        EXPECT_EQ(shown->rotation(), p->figure().rotation());
        const auto& marker =
            view::PlayerAsset::framesOf(p->figure().skin())[static_cast<size_t>(p->clip().currentFrame())];
        ASSERT_NE(shown->head(), nullptr);
        EXPECT_DOUBLE_EQ(shown->head()->x(), marker.x);
        EXPECT_DOUBLE_EQ(shown->head()->y(), marker.y);
        EXPECT_DOUBLE_EQ(shown->head()->scaleX(), marker.scale);
    }

    // A player taken off the pitch is no longer shown.
    gameplay::Player* forward = &s.player(0);
    s.ground().removePlayer(forward);
    frames(1);
    EXPECT_EQ(mv.objectOf(&forward->figure()), nullptr);
    EXPECT_EQ(mv.shownCount(), 6u + 2 * (s.ground().allPlayers().size() - 1));
}

// The scripted touches and keys go through the control panel as a player's would: the same play in
// both views, since every touch is turned into the pitch's frame.
TEST_F(ScenarioRunTest, TwoSidesPlayedThroughTheTouchControlsInBothViews) {
    std::vector<std::vector<std::string>> plays;
    for (const char* name : {"team_play", "team_tv"}) {
        run = app::ScenarioRun::start(name, stage());
        ASSERT_NE(run, nullptr) << name;
        ASSERT_TRUE(run->isTeamScenario());
        auto& s = run->teamScenario();
        EXPECT_EQ(s.ground().rotation, std::string(name) == "team_tv" ? 3.141592653589793 / 2 : 0);
        bool ringed = false, trail = false;
        for (int i = 0; i < 1100; ++i) {
            frames(1);
            ringed = ringed || s.down().userPl() != nullptr;
            for (auto* dot : s.controls().shootStick()->trail())
                trail = trail || (dot->parent() && dot->visible());
        }
        EXPECT_TRUE(ringed);
        EXPECT_TRUE(trail) << "the swipe drew its trail";
        EXPECT_EQ(s.step(), 15u) << "the script played out";
        plays.push_back(s.events());
        run.reset();
        view::AssetsManager::resetForTests();
        view::TextureCache::clearAllAtlasses();
        model::GameSession::resetForTests();
    }
    const std::vector<std::string> expected{"pass", "shot", "goal", "replay", "replayed", "attack", "tackle"};
    EXPECT_EQ(plays[0], expected);
    EXPECT_EQ(plays[1], expected);
}

// The story match's boosters through the real controls: the chosen freeze bomb dropped in the
// sprinting midfielder's way freezes the opponents, the giant token under him makes his side giants,
// the bumper frame lies round the pitch and the sprint drains the gauge and throws sparks.
TEST_F(ScenarioRunTest, TheBoosterScenarioPicksUpTokensAndStartsTheirEffects) {
    run = app::ScenarioRun::start("booster_play", stage());
    ASSERT_NE(run, nullptr);
    auto& s = run->teamScenario();
    ASSERT_NE(s.boosters(), nullptr);
    ASSERT_NE(s.bumpers(), nullptr);
    EXPECT_EQ(s.boosters()->tokens().size(), 1u) << "the second engage drops one at once";
    bool frozen = false, giant = false, drained = false, sparked = false;
    for (int i = 0; i < 200; ++i) {
        frames(1);
        for (gameplay::Player* p : s.up().allPlayers()) frozen = frozen || p->params().frost;
        for (gameplay::FieldPlayer* p : s.down().players()) giant = giant || p->params().body >= 2;
        drained = drained || s.gauge()->ratio < 1;
        for (auto* spark : s.boosters()->sparkController()->sparks()) sparked = sparked || spark->ttl > 0;
    }
    EXPECT_TRUE(frozen);
    EXPECT_TRUE(giant);
    EXPECT_TRUE(drained);
    EXPECT_TRUE(sparked);
    const auto& ev = s.events();
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "walls"), 1);
    EXPECT_GE(std::count(ev.begin(), ev.end(), "pickup"), 2);
    EXPECT_DOUBLE_EQ(s.ground().body().WALL_BOUNCE, 1.5);
}
