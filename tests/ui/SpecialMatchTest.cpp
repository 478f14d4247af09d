#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/MatchRun.h"
#include "app/MobileConfig.h"
#include "app/SpecialMatchRunScreen.h"
#include "controller/AmbientManager/Ambient.h"
#include "controller/TeamBuilder.h"
#include "controller/admin/BasicCacheAdminPanel.h"
#include "controller/cheats/CheatController.h"
#include "gameplay/token/BoosterController.h"
#include "model/AlternUserTeamData.h"
#include "model/Cache.h"
#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/SpecialLevelStats.h"
#include "model/UserSession.h"
#include "model/WorldAltern.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/TouchEvent.h"
#include "support/ScreenRunApp.h"
#include "ui/ArcadeAlternGameScreen.h"
#include "ui/Button.h"
#include "ui/SpecialProgression.h"
#include "ui/gamescreen/BoosterGroup.h"
#include "ui/gamescreen/BoosterStartScreen.h"
#include "ui/gamescreen/EndAlternateScreen.h"
#include "ui/gamescreen/StartScreen.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/ThirdHalfPopup.h"

using controller::CheatController;
using ui::ArcadeAlternGameScreen;
using ui::GameScreen;

namespace {

class SpecialMatchTest : public testsupport::ScreenRunApp {
  protected:
    void release() override { run.reset(); }
    void resetAfter() override {
        model::GameSession::resetForTests();
        controller::Ambient::reset();
        CheatController::resetForTests();
        controller::BasicCacheAdminPanel::resetForTests();
        app::MobileConfig::resetForTests();
        ArcadeAlternGameScreen::setMapTarget(nullptr);
        model::GameData::resetMissionsForTests();
    }
    ArcadeAlternGameScreen* start(int step) {
        run = app::SpecialMatchRunScreen::start(step, "en_EN", 3);
        screen = dynamic_cast<ArcadeAlternGameScreen*>(app::MatchRun::current());
        for (int i = 0; i < 300 && screen && !(screen->assetsRegistered() && screen->downTeam()); ++i)
            frames(1);
        return screen;
    }
    // Play starts once the line-up is left.
    bool play() {
        for (int i = 0; i < 300 && !screen->canPause(); ++i) {
            ui::Button* playButton = nullptr;
            if (auto* lineUp = dynamic_cast<ui::StartScreen*>(screen->startScreen()))
                playButton = lineUp->playButton();
            else if (auto* boosters = dynamic_cast<ui::BoosterStartScreen*>(screen->startScreen()))
                playButton = boosters->playButton();
            if (playButton) playButton->dispatchEventWith(ui::Button::EVENT_CLICK);
            frames(1);
        }
        return screen->canPause();
    }
    // The match of a step built as the briefing would not: with the Hard mission's flag.
    ArcadeAlternGameScreen* startWithSpecialRules(int step) {
        run = std::make_unique<app::MatchRun>(ui::SpecialProgression::matchLevel(step), "en_EN", 3,
                                              [step](int l) {
                                                  return ui::Screen::create<ArcadeAlternGameScreen>(
                                                      l, ArcadeAlternGameScreen::PlayerRecords{}, true,
                                                      ui::SpecialProgression::worldOfStep(step), step);
                                              });
        screen = dynamic_cast<ArcadeAlternGameScreen*>(app::MatchRun::current());
        for (int i = 0; i < 300 && screen && !screen->startScreen(); ++i) frames(1);
        return screen;
    }
    // A finger down and up on the middle of `target`, a frame each.
    void tap(platform::DisplayObject& target) {
        const auto b = target.getBounds(nullptr);
        for (auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
            platform::DisplayFramework::instance().injectTouch(6, phase, b.x + b.width / 2,
                                                               b.y + b.height / 2);
            frames(1);
        }
    }
    void cheat(const char* name) { CheatController::instance().activateCheat(*CheatController::find(name)); }
    ui::EndAlternateScreen* results(int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (auto* r = dynamic_cast<ui::EndAlternateScreen*>(screen->endScreen())) return r;
            frames(1);
        }
        return nullptr;
    }
    // The profile as the store holds it on disk.
    nlohmann::json stored() const {
        std::ifstream in(dataDir() / "user.json");
        auto file = nlohmann::json::parse(in, nullptr, false);
        return file.is_object() && file.contains("user") ? file["user"] : nlohmann::json();
    }
    std::unique_ptr<app::MatchRun> run;
    ArcadeAlternGameScreen* screen = nullptr;
};

}  // namespace

TEST_F(SpecialMatchTest, AStepPlaysItsRobotsOnItsPitchUnderItsRule) {
    ArcadeAlternGameScreen* s = start(7);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->fromBonusWorld(), nullptr);
    EXPECT_EQ(s->fromBonusWorld()->worldId, 2);
    EXPECT_EQ(s->level(), 20);
    EXPECT_EQ(s->session()->level(), 34);
    EXPECT_EQ(s->session()->useSpecialRule(), s->mission()->specialRule().has_value())
        << "the step's rule although the screen was built without special rules";
    EXPECT_EQ(s->session()->isBonusWorld()->minimumLevel(), 20);
    EXPECT_EQ(s->otherTeam()->id(), controller::TeamBuilder().generateAlternAITeam(7)->id());
    EXPECT_EQ(s->helpButton(), nullptr) << "no help button";
    ASSERT_TRUE(play());
    EXPECT_NE(s->autoOffButton(), nullptr) << "the auto toggle at the template's place";
    EXPECT_EQ(s->boosterController()->boosterTypes().size(), 2u) << "coin and stamina tokens";
}

// With the shipped configuration no cheat reaches a match; the same cheats act with the switch on.
TEST_F(SpecialMatchTest, CheatsAreRefusedWithTheShippedConfiguration) {
    ASSERT_FALSE(app::MobileConfig::initInstance().showAdminPanel()) << "the shipped switch is off";
    controller::BasicCacheAdminPanel::setShowAdminPanel(app::MobileConfig::instance().showAdminPanel());
    ArcadeAlternGameScreen* s = start(3);
    ASSERT_TRUE(play());
    for (const char* name : GameScreen::matchCheats()) cheat(name);
    frames(120);
    EXPECT_EQ(s->session()->scores()[0] + s->session()->scores()[1], 0u);
    EXPECT_TRUE(s->stats()->goals().empty());
    EXPECT_LT(s->session()->timer, static_cast<uint32_t>(s->session()->gameTimeout()));
    EXPECT_EQ(s->endScreen(), nullptr);

    controller::BasicCacheAdminPanel::setShowAdminPanel(true);
    cheat(CheatController::CHEAT_ADD_GOAL);
    cheat(CheatController::CHEAT_ADD_OPPONENT_GOAL);
    cheat(CheatController::CHEAT_ADD_OPPONENT_GOAL);
    EXPECT_EQ(s->session()->scores()[0], 1u);
    EXPECT_EQ(s->session()->scores()[1], 2u);
    EXPECT_TRUE(s->stats()->goals().empty()) << "score only";
    cheat(CheatController::CHEAT_LOSE_MATCH);
    EXPECT_EQ(s->session()->scores()[1], 12u);
    EXPECT_EQ(s->stats()->goals().size(), 10u);
    EXPECT_EQ(s->session()->timer, static_cast<uint32_t>(s->session()->gameTimeout())) << "a fake end";
    ASSERT_NE(results(), nullptr) << "the whistle, the announcement and the results follow";
}

// The match that does world 2's fifth step pays its 10000 coins while the results are built and
// says so once the emerald has come in; the navigation shows under the message.
TEST_F(SpecialMatchTest, TheFifthStepOfWorldTwoPaysItsCoinsOnce) {
    controller::BasicCacheAdminPanel::setShowAdminPanel(true);
    ArcadeAlternGameScreen* s = start(10);
    ASSERT_NE(s, nullptr);
    model::UserSession* user = model::Cache::instance().user();
    for (int step = 6; step <= 9; ++step) {
        auto* st = user->getSpecialLevelStats(step);
        st->setPerfectGoals(9);
        st->setPerfectGoalsTotal(9);
        st->setPerfectPossession(90);
        st->setPerfectWin(true);
    }
    user->setStoryProgression(*s->fromBonusWorld());
    ASSERT_TRUE(play());
    for (int i = 0; i < 9; ++i) cheat(CheatController::CHEAT_ADD_GOAL);
    cheat(CheatController::CHEAT_END_MATCH);
    ui::EndAlternateScreen* r = results();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->alreadyDone());
    EXPECT_EQ(r->reward().gold, 10000);
    EXPECT_EQ(r->message(ui::EndAlternateScreen::MESSAGE_GOLD_UNLOCK), "10000 gold won !");
    EXPECT_EQ(ui::SpecialProgression::doneSteps(*user, *s->fromBonusWorld()), 5);
    EXPECT_EQ(r->pagesCount(), 3) << "rewards, the emerald, statistics";

    for (int i = 0; i < 600 && !(r->informationPopup() && r->informationPopup()->onRoot()); ++i) frames(1);
    ASSERT_NE(r->informationPopup(), nullptr) << "the message follows the emerald's reveal";
    EXPECT_TRUE(r->informationPopup()->onRoot());
    frames(60);
    EXPECT_TRUE(r->navigationShowed()) << "the buttons come in under the message";
    ASSERT_NE(r->continueButton(), nullptr);
    EXPECT_EQ(r->retryButton() != nullptr, true);
}

// The fifth steps of the third and fourth robot worlds pay their worlds' gold, 20000 and 30000
// coins, and nothing more: their matches pay no coins. While the results are shown the disk holds
// the balance before plus the gold.
TEST_F(SpecialMatchTest, TheFifthStepsOfTheLastTwoWorldsPayTheirGoldOnDisk) {
    struct Case {
        int step;
        int32_t gold;
    };
    for (const Case c : {Case{15, 20000}, Case{20, 30000}}) {
        SCOPED_TRACE(c.step);
        controller::BasicCacheAdminPanel::setShowAdminPanel(true);
        ArcadeAlternGameScreen* s = start(c.step);
        ASSERT_NE(s, nullptr);
        model::UserSession* user = model::Cache::instance().user();
        for (int step = c.step - 4; step < c.step; ++step) {
            auto* st = user->getSpecialLevelStats(step);
            st->setPerfectGoals(9);
            st->setPerfectGoalsTotal(9);
            st->setPerfectPossession(90);
            st->setPerfectWin(true);
        }
        user->setStoryProgression(*s->fromBonusWorld());
        const int32_t before = stored().value("gp", -1);
        ASSERT_EQ(before, user->gp());
        ASSERT_TRUE(play());
        for (int i = 0; i < 9; ++i) cheat(CheatController::CHEAT_ADD_GOAL);
        cheat(CheatController::CHEAT_END_MATCH);
        ui::EndAlternateScreen* r = results();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->reward().gold, c.gold);
        ASSERT_EQ(ui::SpecialProgression::doneSteps(*user, *s->fromBonusWorld()), 5);
        for (int i = 0; i < 600 && !r->navigationShowed(); ++i) frames(1);
        const auto after = stored();
        EXPECT_EQ(after.value("gp", -1), before + c.gold);
        EXPECT_EQ(user->gp(), before + c.gold);
        run.reset();
    }
}

// The briefing's match starts from the booster choice; the booster picked joins the step's tokens.
// Built with the Hard flag, the same step shows the plain line-up.
TEST_F(SpecialMatchTest, AStepStartsFromTheBoosterChoice) {
    ArcadeAlternGameScreen* s = start(7);
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 300 && !s->startScreen(); ++i) frames(1);
    auto* choice = dynamic_cast<ui::BoosterStartScreen*>(s->startScreen());
    ASSERT_NE(choice, nullptr) << "the booster choice, not the plain line-up";
    ASSERT_NE(choice->boosterList, nullptr);
    ASSERT_EQ(choice->boosterList->buttons().size(), 3u) << "giant, bouncing walls and freeze";
    frames(70);
    tap(*choice->boosterList->buttons()[0]);
    ASSERT_TRUE(play());
    const auto& kinds = s->boosterController()->boosterTypes();
    ASSERT_EQ(kinds.size(), 3u) << "coins, stamina and the giant";
    EXPECT_EQ(kinds.back().type, gameplay::BoosterController::TYPE_BOOSTER_GIANT);

    run.reset();
    s = startWithSpecialRules(7);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(dynamic_cast<ui::StartScreen*>(s->startScreen()), nullptr);
}

// A level score at profile level 2 brings the offer with the robot world's boss; "end game" leads
// to the step's results.
TEST_F(SpecialMatchTest, TheThirdHalfOfferShowsTheRobotWorldsBoss) {
    controller::BasicCacheAdminPanel::setShowAdminPanel(true);
    ArcadeAlternGameScreen* s = start(7);
    ASSERT_NE(s, nullptr);
    model::Cache::instance().user()->setLevel(2);
    EXPECT_EQ(ui::ThirdHalfPopup::bossArt(), s->fromBonusWorld()->bossClass);
    EXPECT_EQ(ui::ThirdHalfPopup::bossArt(), "boss_robot_2");
    ASSERT_TRUE(play());
    cheat(CheatController::CHEAT_DRAW_MATCH);
    for (int i = 0; i < 600 && !(s->thirdHalfPopup() && s->thirdHalfPopup()->onRoot()); ++i) frames(1);
    ASSERT_NE(s->thirdHalfPopup(), nullptr);
    ASSERT_TRUE(s->thirdHalfPopup()->onRoot());
    frames(2);
    ASSERT_NE(s->thirdHalfPopup()->endGameButton(), nullptr);
    s->endGameClicked();
    EXPECT_NE(results(), nullptr) << "the step's results";
}

// Retry from the step's results plays the step again on its own freshly loaded art, and that match
// plays to its results too.
TEST_F(SpecialMatchTest, RetryFromTheResultsPlaysASecondMatch) {
    controller::BasicCacheAdminPanel::setShowAdminPanel(true);
    ArcadeAlternGameScreen* first = start(7);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(play());
    cheat(CheatController::CHEAT_LOSE_MATCH);
    ui::EndAlternateScreen* r = results();
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 600 && !r->navigationShowed(); ++i) frames(1);
    ASSERT_NE(r->retryButton(), nullptr);
    r->retryButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    // The new match shows its booster choice once its own art has loaded.
    screen = nullptr;
    for (int i = 0; i < 900 && !(screen && screen->startScreen()); ++i) {
        frames(1);
        screen = dynamic_cast<ArcadeAlternGameScreen*>(app::MatchRun::current());
    }
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->startScreen(), nullptr) << "a new match of the step";
    EXPECT_EQ(screen->step(), 7);
    EXPECT_EQ(screen->endScreen(), nullptr);
    ASSERT_TRUE(play());
    frames(30);
    cheat(CheatController::CHEAT_LOSE_MATCH);
    r = results();
    ASSERT_NE(r, nullptr);
    frames(120);
    EXPECT_EQ(r->step(), 7);
}
