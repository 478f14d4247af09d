#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/MatchRun.h"
#include "app/MatchRunScreen.h"
#include "controller/AmbientManager/Ambient.h"
#include "gameplay/Team.h"
#include "gameplay/token/BoosterController.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/TouchEvent.h"
#include "support/ScreenRunApp.h"
#include "ui/Button.h"
#include "ui/UiSounds.h"
#include "ui/gamescreen/BoosterGroup.h"
#include "ui/gamescreen/BoosterStartScreen.h"
#include "ui/gamescreen/StartScreen.h"
#include "ui/popups/GenericPopup.h"

using gameplay::BoosterController;
using ui::BoosterGroup;
using ui::BoosterStartScreen;

namespace {

class BoosterChoiceTest : public testsupport::ScreenRunApp {
  protected:
    void release() override { run.reset(); }
    void resetAfter() override {
        ui::UiSounds::setPlayer(nullptr);
        model::GameSession::resetForTests();
        controller::Ambient::reset();
    }
    // The --match entry's story match of `level`, up to its pre-match screen.
    // `before` runs once the profile exists, before the screens are built.
    app::MatchRunScreen* start(int level, const std::function<void()>& before = {}) {
        run = std::make_unique<app::MatchRun>(level, "en_EN", 3, [&](int l) {
            screen = ui::Screen::create<app::MatchRunScreen>(l, [this](const std::string& c) { left = c; });
            return screen;
        });
        if (before) before();
        for (int i = 0; i < 400 && !screen->startScreen(); ++i) frames(1);
        return screen;
    }
    model::UserSession& user() { return *model::Cache::instance().user(); }
    void tap(platform::DisplayObject& target, double fx = 0.5, double fy = 0.5) {
        auto b = target.getBounds(nullptr);
        auto& f = platform::DisplayFramework::instance();
        f.injectTouch(4, platform::TouchPhase::Began, b.x + b.width * fx, b.y + b.height * fy);
        frames(1);
        f.injectTouch(4, platform::TouchPhase::Ended, b.x + b.width * fx, b.y + b.height * fy);
        frames(1);
    }
    void hearSounds() {
        ui::UiSounds::setPlayer([this](const std::string& id) { sounds.push_back(id); });
    }
    // Frames until the sliding panels stand still.
    void settle() { frames(70); }

    std::unique_ptr<app::MatchRun> run;
    app::MatchRunScreen* screen = nullptr;
    std::string left;
    std::vector<std::string> sounds;
};

}  // namespace

TEST_F(BoosterChoiceTest, TheStoryMatchOffersBoostersAboveLevelThreeOnly) {
    for (auto [level, boosters] : {std::pair{3, false}, std::pair{4, true}, std::pair{12, true}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level);
        ASSERT_NE(screen->startScreen(), nullptr);
        auto* choice = dynamic_cast<BoosterStartScreen*>(screen->startScreen());
        EXPECT_EQ(choice != nullptr, boosters);
        if (!boosters) {
            EXPECT_NE(dynamic_cast<ui::StartScreen*>(screen->startScreen()), nullptr);
        }
        if (choice) {
            ASSERT_NE(choice->boosterList, nullptr);
            const auto& row = choice->boosterList->buttons();
            ASSERT_EQ(row.size(), 3u);
            std::vector<int> types;
            for (auto* b : row) {
                types.push_back(b->data.type);
                EXPECT_EQ(b->data.price, 0) << "every booster of the row is free";
            }
            EXPECT_EQ(types, (std::vector<int>{BoosterController::TYPE_BOOSTER_GIANT,
                                               BoosterController::TYPE_BOOSTER_BOUNCING_WALLS,
                                               BoosterController::TYPE_BOOSTER_FREEZE}));
            EXPECT_LT(row[0]->x(), row[1]->x());
            EXPECT_LT(row[1]->x(), row[2]->x());
        }
        run.reset();
        screen = nullptr;
    }
}

TEST_F(BoosterChoiceTest, OneBoosterAtATimeAndASecondTapClearsIt) {
    start(6);
    auto* choice = dynamic_cast<BoosterStartScreen*>(screen->startScreen());
    ASSERT_NE(choice, nullptr);
    settle();
    hearSounds();
    BoosterGroup& row = *choice->boosterList;
    auto* giant = row.buttons()[0];
    auto* freeze = row.buttons()[2];
    tap(*giant);
    EXPECT_EQ(row.selected, giant);
    tap(*freeze);
    EXPECT_EQ(row.selected, freeze);
    EXPECT_FALSE(giant->active());
    EXPECT_TRUE(freeze->active());
    EXPECT_EQ(sounds, (std::vector<std::string>{"GrabGiant", "GrabFreeze"}));
    tap(*freeze);
    EXPECT_EQ(row.selected, nullptr);
    EXPECT_FALSE(freeze->active());
    EXPECT_EQ(sounds.back(), "Swipe");

    // The help corner explains and leaves the choice alone, also on the picked booster.
    tap(*giant);
    sounds.clear();
    tap(*giant->helpImage());
    EXPECT_EQ(row.selected, giant);
    EXPECT_TRUE(giant->active());
    ASSERT_NE(row.helpPopup(), nullptr);
    EXPECT_TRUE(row.helpPopup()->onRoot());
    ASSERT_EQ(row.helpPopup()->buttons().size(), 1u);
    EXPECT_EQ(row.helpPopup()->buttons()[0]->text(), "ok") << "the explanation's caption is lower case";
    EXPECT_EQ(sounds, (std::vector<std::string>{"ButtonHit"}));
}

TEST_F(BoosterChoiceTest, AnEmptyRowSelectsNothing) {
    start(6);
    settle();
    BoosterGroup row(false, false, false);
    EXPECT_TRUE(row.buttons().empty());
    EXPECT_EQ(row.numChildren(), 0);
    EXPECT_EQ(row.selected, nullptr);
}

TEST_F(BoosterChoiceTest, PaymentTakesThePriceOrNothing) {
    start(6);
    struct Case {
        const char* name;
        int price, currency, gp, pp;
        bool paid;
        int gpAfter, ppAfter;
    };
    const int coins = model::BoosterInfo::CURRENCY_COINS, cash = model::BoosterInfo::CURRENCY_CASH;
    for (const Case& c :
         {Case{"free", 0, coins, 5, 5, true, 5, 5}, Case{"coins", 30, coins, 50, 5, true, 20, 5},
          Case{"cash", 4, cash, 50, 4, true, 50, 0}, Case{"short of coins", 30, coins, 29, 99, false, 29, 99},
          Case{"short of cash", 5, cash, 999, 4, false, 999, 4}}) {
        SCOPED_TRACE(c.name);
        user().incrementGp(c.gp - user().gp());
        user().incrementPp(c.pp - user().pp());
        model::BoosterInfo info = BoosterController::newBooosterGiant();
        info.price = c.price;
        info.currency = c.currency;
        EXPECT_EQ(BoosterStartScreen::payBooster(user(), info), c.paid);
        EXPECT_EQ(user().gp(), c.gpAfter);
        EXPECT_EQ(user().pp(), c.ppAfter);
    }
}

TEST_F(BoosterChoiceTest, PlayHandsThePickedBoosterToTheMatchOnce) {
    start(6);
    auto* choice = dynamic_cast<BoosterStartScreen*>(screen->startScreen());
    ASSERT_NE(choice, nullptr);
    settle();
    const int gp = user().gp(), pp = user().pp();
    int starts = 0;
    choice->addEventListener(ui::BaseStartScreen::START_CLICKED, [&](platform::Event&) { ++starts; });
    tap(*choice->boosterList->buttons()[2]);
    tap(*choice->playButton());
    tap(*choice->playButton());
    frames(2);
    EXPECT_EQ(starts, 1) << "taps during the fade-out are not heard";
    ASSERT_TRUE(choice->paidBooster());
    EXPECT_EQ(choice->paidBooster()->type, BoosterController::TYPE_BOOSTER_FREEZE);
    EXPECT_EQ(user().gp(), gp);
    EXPECT_EQ(user().pp(), pp);
    const auto& kinds = screen->boosterController()->boosterTypes();
    ASSERT_EQ(kinds.size(), 3u) << "coins, stamina and the freeze";
    const model::BoosterInfo& freeze = kinds.back();
    EXPECT_EQ(freeze.type, BoosterController::TYPE_BOOSTER_FREEZE);
    auto* target = std::any_cast<gameplay::Team*>(&freeze.context);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(*target, screen->upTeam()) << "the freeze acts on the opponent";
}

TEST_F(BoosterChoiceTest, ABoosterThatCannotBePaidStaysBehind) {
    start(6);
    auto* choice = dynamic_cast<BoosterStartScreen*>(screen->startScreen());
    ASSERT_NE(choice, nullptr);
    settle();
    user().incrementPp(3 - user().pp());
    auto* giant = choice->boosterList->buttons()[0];
    tap(*giant);
    giant->data.price = 10;
    giant->data.currency = model::BoosterInfo::CURRENCY_CASH;
    tap(*choice->playButton());
    frames(2);
    EXPECT_FALSE(choice->paidBooster());
    EXPECT_EQ(user().pp(), 3);
    EXPECT_EQ(screen->boosterController()->boosterTypes().size(), 2u) << "coins and stamina only";
    EXPECT_TRUE(screen->canPause()) << "the match starts all the same";
}

TEST_F(BoosterChoiceTest, TheBoostersPopupExplainsAtLevelFourOnStepFourOnly) {
    for (auto [userLevel, step, shown] :
         {std::tuple{4u, 4, true}, std::tuple{5u, 4, false}, std::tuple{4u, 5, false}}) {
        SCOPED_TRACE(std::to_string(userLevel) + " on " + std::to_string(step));
        start(step, [&, userLevel = userLevel] { user().setLevel(userLevel); });
        auto* choice = dynamic_cast<BoosterStartScreen*>(screen->startScreen());
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->boostersPopup() != nullptr, shown);
        run.reset();
        screen = nullptr;
    }
}
