/*
 * Checks the single top bar that screens pass from one to the next, with its coin and cash
 * counters and its achievements and share buttons. TopMenuBar is the holder that sits on a screen,
 * TopBar the content inside it, and addTo moves or revives the pair for the screen that asks. The
 * counters show the last drawn amounts, so the tests compare the picture with the profile after
 * saves, explicit updates and a spell without a holder. The button tests run once as on the
 * desktop and once as on iOS, against recorded service calls.
 */
#include <gtest/gtest.h>

#include "mobile/rewards/MobileReward.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "ui/ChromeFixture.h"
#include "ui/DrawnText.h"
#include "ui/TopMenuBar.h"
#include "ui/popups/GenericPopup.h"
#include "view/CachedTextField.h"

using ui::TopBar;
using ui::TopMenuBar;

namespace {

class TopBarTest : public chrometest::ChromeApp {
  protected:
    // The balances are set before a bar is added, so the first drawing already reads 900 and 40.
    void SetUp() override {
        chrometest::ChromeApp::SetUp();
        loadMenuArt();
        setBalances(900, 40);
        menu = screen("menu");
        menu->display();
        frames(2);
    }
    // The cash step comes last on purpose: adding coins does not redraw the bar, while a change of
    // cash saves and so redraws both counters. With balances that are not negative the differences
    // fit in int32_t.
    void setBalances(int32_t gp, int32_t pp) {
        user()->incrementGp(gp - user()->gp());
        user()->incrementPp(pp - user()->pp());
    }
    TopBar& bar() { return *TopMenuBar::topBar(); }
    // Looks at the images of the text fields and not at the profile, so an amount that changed
    // without a redraw counts as not shown.
    bool shows(int32_t gp, int32_t pp) {
        return chrometest::reads(bar()._goldsTf->image(), *bar()._goldsTf, std::to_string(gp)) &&
               chrometest::reads(bar()._ppTf->image(), *bar()._ppTf, std::to_string(pp));
    }
    screentest::RecordingScreen* menu = nullptr;
};

}  // namespace

TEST_F(TopBarTest, OneBarMovesFromScreenToScreen) {
    TopMenuBar* first = TopMenuBar::addTo(*menu);
    TopBar* content = TopMenuBar::topBar();
    EXPECT_EQ(TopMenuBar::instance(), first);
    EXPECT_EQ(first->parent(), menu);
    // The child order screens read the bar's height through.
    EXPECT_EQ(first->numChildren(), 1);
    EXPECT_EQ(first->getChildAt(0), content);
    EXPECT_EQ(content->getChildAt(0), content->hBg);
    EXPECT_DOUBLE_EQ(content->hBg->width(), platform::NativeStage::instance().stageWidth());
    EXPECT_EQ(content->hBg->color(), 0x000000u);
    EXPECT_GT(content->hBg->height(), 0);

    auto* next = screen("next");
    next->display(false);
    // addTo returns the same holder and takes it off its former screen; -1 below means the menu no
    // longer has it as a child.
    EXPECT_EQ(TopMenuBar::addTo(*next), first);
    EXPECT_EQ(first->parent(), next);
    EXPECT_EQ(menu->getChildIndex(first), -1);
    // Disposing the old screen after the move shows that the bar does not go down with it.
    menu->dispose();
    frames(1);
    EXPECT_FALSE(content->_isDisposed) << "the screen that went no longer held the bar";
}

TEST_F(TopBarTest, CountersRedrawOnSavesAndOnRequest) {
    TopMenuBar::addTo(*menu);
    ASSERT_TRUE(shows(900, 40));
    // The rows run in order on one profile and build on each other. Coins go 900 + 300 = 1200,
    // then 100 more stay unseen until updateMenuBar shows 1300; cash goes 40 - 15 = 25.
    struct Case {
        const char* what;
        std::function<void(model::UserSession&)> act;
        int32_t gp, pp;  // shown afterwards
    } cases[] = {
        {"a reward that saves", [](auto& u) { u.doReward(mobile::MobileReward("gp", 300)); }, 1200, 40},
        {"coins without a save", [](auto& u) { u.incrementGp(100); }, 1200, 40},
        {"the results screen asks", [](auto&) { TopMenuBar::updateMenuBar(); }, 1300, 40},
        {"cash spent (saves)", [](auto& u) { u.incrementPp(-15); }, 1300, 25},
        {"a save without change", [](auto& u) { u.save(); }, 1300, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act(*user());
        EXPECT_TRUE(shows(c.gp, c.pp));
        // The remembered amount follows what is drawn: after the second row it is still 1200
        // although the profile holds 1300.
        EXPECT_EQ(bar()._oldValues.gp, c.gp);
    }
}

TEST_F(TopBarTest, ADisposedHolderLeavesTheBarAsleepUntilTheNextScreenAsks) {
    TopMenuBar::addTo(*menu);
    TopBar* content = TopMenuBar::topBar();
    menu->hide();
    frames(10);
    menu->dispose();
    frames(1);
    // Disposed here means asleep: the object stays alive, and the test goes on using the same
    // pointer.
    EXPECT_TRUE(content->_isDisposed);
    EXPECT_EQ(content->parent(), nullptr) << "the content went back to the bar's keeping";
    // This reward saves, which redraws a bar that is awake, as the first row of the counter test
    // shows.
    user()->doReward(mobile::MobileReward("gp", 2000));
    EXPECT_TRUE(shows(900, 40)) << "nothing redraws while asleep";

    auto* next = screen("next");
    next->display();
    frames(2);
    TopMenuBar* again = TopMenuBar::addTo(*next);
    EXPECT_EQ(again->parent(), next);
    EXPECT_EQ(again->getChildAt(0), content) << "the same bar in a new holder";
    EXPECT_FALSE(content->_isDisposed);
    // The reward missed while asleep is caught up when the bar is added: 900 + 2000.
    EXPECT_TRUE(shows(2900, 40));
    // A change after waking shows that the bar listens again and did not just redraw once.
    user()->incrementPp(10);
    EXPECT_TRUE(shows(2900, 50)) << "still following the profile";
}

TEST_F(TopBarTest, OnTheDesktopBothButtonsSayTheServiceIsUnavailable) {
    TopMenuBar::addTo(*menu);
    for (ui::Button* button : {bar().achievementsButton(), bar().shareButton()}) {
        wait(3);  // earlier clicks have died away
        tapOn(button);
        // Counts the sounds now held that use the default button sound. The wait above keeps the
        // previous button's click out of the sum.
        size_t hits = 0;
        for (const auto& sound : kw::SoundManager::instance().sounds())
            hits += sound->sound() == view::SoundTable::audio(ui::Button::DEFAULT_SOUND);
        EXPECT_EQ(hits, 2u) << "the button's own sound and the hit";
        ui::GenericPopup* popup = bar().servicePopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->buttons().size(), 1u);
        // A tap during the slide would aim at a place the button has already left.
        wait(1);  // it slides in
        tapOn(popup->buttons()[0]);
        frames(2);
        EXPECT_EQ(bar().servicePopup(), nullptr) << "Ok closes it";
    }
    // Checked after both buttons, so neither click reached a service.
    EXPECT_TRUE(services.calls.empty());
    EXPECT_TRUE(share.calls.empty());
}

TEST_F(TopBarTest, OnIOSTheButtonsReachTheServices) {
    // The platform is set in kw::System and in the stage's capabilities, before
    // SocialManager::init and before the bar is added.
    platform::Capabilities caps;
    caps.manufacturer = "Apple iOS";
    kw::System::initFrom(caps);
    stage().mutableCapabilities().manufacturer = caps.manufacturer;
    controller::SocialManager::init();
    TopMenuBar::addTo(*menu);
    // The share tap below sends the first of the two messages, and the missing last argument is
    // recorded as "none".
    bar().prepareDataToSend = controller::SocialManager::setDataToSend(
        controller::ShareData::Message{"Play with me", "Play with me on android"}, std::string(""),
        std::string("https://game.example"), std::nullopt);

    controller::GameCenterManager::_isSupported = true;
    controller::GameCenterManager::_isAuthenticated = false;
    tapOn(bar().achievementsButton());
    ASSERT_NE(bar().servicePopup(), nullptr) << "not signed in";
    wait(1);
    // Closed by hand so that the null check after the next tap speaks for that tap alone.
    bar().servicePopup()->hide();
    frames(2);

    controller::GameCenterManager::_isAuthenticated = true;
    tapOn(bar().achievementsButton());
    EXPECT_EQ(bar().servicePopup(), nullptr);
    ASSERT_TRUE(services.listLoaded);
    // Plays the service's answer with an empty list; the view is expected all the same.
    services.listLoaded({});
    EXPECT_EQ(services.calls, (std::vector<std::string>{"request achievements", "show view"}));

    tapOn(bar().shareButton());
    EXPECT_EQ(share.calls, (std::vector<std::string>{"activity [Play with me|https://game.example|none]"}));
    EXPECT_EQ(bar().servicePopup(), nullptr);
}

TEST_F(TopBarTest, CountsStayClearOfTheButtonsAndOnTheStage) {
    TopMenuBar::addTo(*menu);
    // From the narrowest text to the widest: 2147483647 is the largest int32_t and has ten digits.
    for (auto [gp, pp] : {std::pair{0, 0}, std::pair{900, 40}, std::pair{2147483647, 2147483647}}) {
        SCOPED_TRACE(gp);
        setBalances(gp, pp);
        // Measured in the bar's own coordinates, so the three groups can be compared from left to
        // right: buttons, coins, cash.
        auto buttons = bar().shareBtn->getBounds(&bar());
        auto coins = bar().containerG->getBounds(&bar());
        auto cash = bar().containerP->getBounds(&bar());
        EXPECT_GE(coins.left(), buttons.right());
        EXPECT_GE(cash.left(), coins.right());
        EXPECT_LE(cash.right(), platform::NativeStage::instance().stageWidth());
        for (auto* icon : {bar().gIcon, bar().ppIcon}) {
            auto b = icon->getBounds(&bar());
            EXPECT_GE(b.top(), 0);
            EXPECT_LE(b.bottom(), bar().hBg->height());
        }
    }
}
