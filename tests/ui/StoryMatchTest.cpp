#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MatchRun.h"
#include "controller/AmbientManager/Ambient.h"
#include "gameplay/Ground.h"
#include "gameplay/token/BoosterController.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "support/ScreenRunApp.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/popups/GenericPopup.h"
#include "view/match/StaminaBar.h"

using ui::ArcadeGameScreen;
using ui::GameScreen;

namespace {

class StoryMatchTest : public testsupport::ScreenRunApp {
  protected:
    void release() override { run.reset(); }
    void resetAfter() override {
        model::GameSession::resetForTests();
        controller::Ambient::reset();
    }
    ArcadeGameScreen* start(int level, bool hard = false,
                            std::optional<model::BoosterInfo> booster = std::nullopt) {
        run = std::make_unique<app::MatchRun>(level, "en_EN", 3, [&](int l) {
            screen = ui::Screen::create<ArcadeGameScreen>(l, false, false, ArcadeGameScreen::PlayerRecords{},
                                                          hard);
            if (booster) screen->chooseBooster(*booster);
            return screen;
        });
        for (int i = 0; i < 300 && !(screen->assetsRegistered() && screen->downTeam()); ++i) frames(1);
        return screen;
    }
    bool handOver() {
        for (int i = 0; i < 1500 && !screen->canPause(); ++i) frames(1);
        return screen->canPause();
    }
    std::unique_ptr<app::MatchRun> run;
    ArcadeGameScreen* screen = nullptr;
};

}  // namespace

TEST_F(StoryMatchTest, TokensGaugeAndHelpByLevel) {
    struct Case {
        int level;
        bool hard;
        size_t kinds;  // token kinds dropped on the pitch
        bool gauge, help;
    };
    for (const Case& c :
         {Case{1, false, 0, false, false}, Case{3, false, 2, true, true}, Case{6, false, 2, true, true},
          Case{11, false, 2, true, false}, Case{6, true, 2, true, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.hard ? " hard" : ""));
        ArcadeGameScreen* s = start(c.level, c.hard);
        ASSERT_NE(s->boosterController(), nullptr);
        EXPECT_EQ(s->boosterController()->boosterTypes().size(), c.kinds);
        EXPECT_EQ(s->boosterController()->team, s->downTeam());
        ASSERT_NE(s->staminaBar(), nullptr);
        EXPECT_EQ(s->staminaBar()->parent() == s, c.gauge) << "the gauge stands on the right edge";
        EXPECT_EQ(s->helpButton() != nullptr, c.help);
        if (c.help) {
            ASSERT_NE(s->autoOffButton(), nullptr);
            EXPECT_GT(s->autoOffButton()->x(), s->helpButton()->x() + s->helpButton()->width())
                << "the auto toggle sits right of the help button";
        }
        run.reset();
        screen = nullptr;
    }
}

TEST_F(StoryMatchTest, BouncingWallsApplyWhenPlayStarts) {
    ArcadeGameScreen* s = start(6, false, gameplay::BoosterController::newBooosterBouncingWalls());
    const double before = s->ground()->body().WALL_BOUNCE;
    ASSERT_TRUE(handOver());
    EXPECT_DOUBLE_EQ(s->ground()->body().WALL_BOUNCE, ArcadeGameScreen::WALL_BOUNCE_BUMPERS);
    EXPECT_NE(before, ArcadeGameScreen::WALL_BOUNCE_BUMPERS);
    EXPECT_EQ(s->boosterController()->boosterTypes().size(), 2u) << "walls have no token";
}

TEST_F(StoryMatchTest, HelpPausesOnceAndResumes) {
    ArcadeGameScreen* s = start(6);
    ASSERT_TRUE(handOver());
    // Before the user's first touch the kick-off waits: the match is suspended.
    ASSERT_EQ(s->gameState(), GameScreen::SUSPENDED);
    auto b = s->helpButton()->getBounds(nullptr);
    auto& f = platform::DisplayFramework::instance();
    f.injectTouch(9, platform::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
    frames(1);
    f.injectTouch(9, platform::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
    frames(2);
    EXPECT_EQ(s->gameState(), GameScreen::PAUSED | GameScreen::SUSPENDED);
    ASSERT_NE(s->popup(), nullptr);
    EXPECT_TRUE(s->popup()->onRoot());
    EXPECT_TRUE(f.juggler().paused()) << "the animation clock stops under the help";
    ui::GenericPopup* shown = s->popup();
    s->popup()->hide();
    frames(2);
    s->resumeGame();
    EXPECT_EQ(s->gameState(), GameScreen::SUSPENDED) << "back to where the help found the match";
    EXPECT_FALSE(f.juggler().paused());
    EXPECT_EQ(s->popup(), shown) << "one message box for the screen";
}
