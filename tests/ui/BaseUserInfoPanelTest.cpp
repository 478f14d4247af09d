/*
 * Drives a registered BaseUserInfoPanel through changes of the profile's balances and checks the
 * counts it prints and the signed deltas that float beside them. The fixture sets known balances,
 * registers the panel and displays a menu screen; a test then calls show() to initialise the
 * panel, changes the profile and steps time with wait(). The panel is not told of a change
 * directly: it hears of it by following the profile. The last two tests cover both orders of
 * parting, panel before profile and profile before panel.
 */
#include <gtest/gtest.h>

#include "mobile/rewards/MobileReward.h"
#include "platform/display/Image.h"
#include "ui/BaseUserInfoPanel.h"
#include "ui/ChromeFixture.h"
#include "ui/DrawnText.h"
#include "view/CachedTextField.h"
#include "view/TextureCache.h"

using ui::BaseUserInfoPanel;

namespace {

class MoneyPanel : public chrometest::ChromeApp {
  protected:
    void SetUp() override {
        chrometest::ChromeApp::SetUp();
        // The balances are fixed before the panel exists, so a plain show() starts from 1 000
        // coins and 20 cash.
        setBalances(1000, 20);
        // As a scene registers it: skinned at once, its glyphs drawn with the scene's art.
        loadArt([this] {
            auto made = std::make_unique<BaseUserInfoPanel>();
            // The raw pointer is taken before the move, because made is empty once the assets
            // manager owns the panel.
            panel = made.get();
            view::AssetsManager::instance().registerSkinnedObject(std::move(made), BaseUserInfoPanel::NAME);
        });
        menu = screen("menu");
        menu->display();
        frames(2);
    }
    // The profile is changed by differences, so the target is reached from whatever stands there:
    // 2 250 coins set to 3 500 is an increment of 1 250. A panel already shown sees this as a
    // change like any other.
    void setBalances(int32_t gp, int32_t pp) {
        user()->incrementGp(gp - user()->gp());
        user()->incrementPp(pp - user()->pp());
    }
    // Shows the registered panel on the menu, as a screen does when it is built.
    void show(bool removeOnComplete = true, unsigned side = BaseUserInfoPanel::DELTA_TWEEN_LEFT,
              int32_t previousGold = 0) {
        auto& fetched =
            view::AssetsManager::instance().skinnedObject<BaseUserInfoPanel>(BaseUserInfoPanel::NAME);
        // Fetching by name has to give back the registered object itself; otherwise the tests
        // would watch a panel that no screen gets.
        ASSERT_EQ(&fetched, panel);
        panel->init(previousGold, 0, removeOnComplete, side);
    }
    bool counts(const std::string& gp, const std::string& pp) {
        return chrometest::reads(panel->_goldsTf->image(), *panel->_goldsTf, gp) &&
               chrometest::reads(panel->_ppTf->image(), *panel->_ppTf, pp);
    }
    // Compares a delta with text in the gold count's style, aligned right. The alignment is set on
    // a clone, so the panel's own field keeps its state; cash deltas are compared with the same
    // style.
    bool reads(platform::Sprite* delta, const std::string& text) {
        auto copy = panel->_goldsTf->clone();
        copy->setHAlign(platform::HAlign::Right);
        return chrometest::reads(delta, *copy, text);
    }

    BaseUserInfoPanel* panel = nullptr;
    screentest::RecordingScreen* menu = nullptr;
};

}  // namespace

TEST_F(MoneyPanel, CountsAreGroupedByBlanksAndStandOnThePlate) {
    show();
    EXPECT_TRUE(counts("1 000", "20"));
    EXPECT_EQ(panel->getChildAt(0), panel->_bg);
    EXPECT_DOUBLE_EQ(panel->_bg->scaleX(), BaseUserInfoPanel::PLATE_SCALE);
    EXPECT_DOUBLE_EQ(panel->scaleX(), BaseUserInfoPanel::PANEL_SCALE);
    EXPECT_EQ(panel->_goldsTf->charset(), BaseUserInfoPanel::COUNT_CHARSET);
    EXPECT_EQ(panel->_goldsTf->hAlign(), platform::HAlign::Right);
    // Each icon follows its count, vertically centred on it.
    for (auto [count, icon] :
         {std::pair{panel->_goldsTf, panel->coinIcon()}, std::pair{panel->_ppTf, panel->cashIcon()}}) {
        ASSERT_NE(icon, nullptr);
        EXPECT_DOUBLE_EQ(icon->x(), count->x() + count->boxWidth() + BaseUserInfoPanel::ICON_GAP);
        EXPECT_NEAR(icon->y() + icon->height() / 2, count->y() + count->boxHeight() / 2, 0.5);
        EXPECT_LE(icon->x() + icon->width(), panel->_bg->width());
    }
    // Seven digits need two blanks, and a zero balance still prints a digit.
    setBalances(1000000, 0);
    EXPECT_TRUE(counts("1 000 000", "0"));
}

TEST_F(MoneyPanel, DeltasAfterSaves) {
    show();
    struct Case {
        const char* what;
        int32_t startCoins, coins, cash;  // the start, then changes saved at once
        const char* coinDelta;
        const char* cashDelta;
        const char* coinCount;
    } cases[] = {
        {"a gain", 1000, 1250, 0, "+1 250", nullptr, "2 250"},
        {"a purchase", 3500, -2500, 0, "-2 500", nullptr, "1 000"},
        {"cash spent", 1000, 0, -5, nullptr, "-5", "1 000"},
        {"nothing changed", 1000, 0, 0, nullptr, nullptr, "1 000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setBalances(c.startCoins, 20);
        // Setting the start can itself raise a delta, as going from 2 250 to 3 500 before the
        // second case does. A delta is gone after about 3.1 s, so 4 s clear it.
        wait(4);
        ASSERT_TRUE(panel->deltas().empty());
        user()->incrementGp(c.coins);
        // In the coin cases this adds zero cash, and the coin delta has to survive it.
        user()->incrementPp(c.cash);
        EXPECT_TRUE(chrometest::reads(panel->_goldsTf->image(), *panel->_goldsTf, c.coinCount));
        size_t expected = (c.coinDelta ? 1 : 0) + (c.cashDelta ? 1 : 0);
        ASSERT_EQ(panel->deltas().size(), expected);
        if (!expected) continue;
        // One currency changes in each case that gets here, so the single delta is at index 0.
        platform::Sprite* delta = panel->deltas()[0];
        view::CachedTextField* count = c.coinDelta ? panel->_goldsTf : panel->_ppTf;
        EXPECT_TRUE(reads(delta, c.coinDelta ? c.coinDelta : c.cashDelta));
        // Left of its count, starting 25 units below the count's line, transparent.
        EXPECT_DOUBLE_EQ(delta->x(), count->x() - count->boxWidth() - BaseUserInfoPanel::DELTA_GAP_LEFT);
        const double line = count->y();
        EXPECT_DOUBLE_EQ(delta->y(), line + BaseUserInfoPanel::DELTA_DROP);
        EXPECT_EQ(delta->alpha(), 0);
        // It fades in and rises in 0.8 s after 0.2 s, swings down and back up, then fades out.
        struct Moment {
            double at;  // s since the save
            double y, alpha;
        } moments[] = {{1.0, line, 1}, {1.8, line + 25, 1}, {2.6, line, 1}};
        double now = 0;
        for (const auto& m : moments) {
            // The moments count from the save, so each wait covers just the gap since the last
            // one: 1.0, 0.8 and 0.8 s.
            wait(m.at - now);
            now = m.at;
            SCOPED_TRACE(m.at);
            // Checked before delta is read again, because the raw pointer is good only while the
            // panel keeps the sprite.
            ASSERT_EQ(panel->deltas().size(), expected);
            EXPECT_NEAR(delta->y(), m.y, 1.5);
            EXPECT_NEAR(delta->alpha(), m.alpha, 0.05);
        }
        // This makes 2.6 + 0.6 = 3.2 s since the save, just past the end of the fade.
        wait(0.6);
        EXPECT_TRUE(panel->deltas().empty()) << "gone 0.5 s after it settled";
    }
}

TEST_F(MoneyPanel, ANewChangeReplacesTheDeltaStillFloating) {
    show();
    user()->incrementPp(30);
    ASSERT_EQ(panel->deltas().size(), 1u);
    EXPECT_TRUE(reads(panel->deltas()[0], "+30"));
    wait(1);
    user()->incrementPp(-4);
    ASSERT_EQ(panel->deltas().size(), 1u) << "the first one went";
    // The delta is -4 and not the sum +26, while the count runs through both changes: 20 + 30 - 4
    // = 46.
    EXPECT_TRUE(reads(panel->deltas()[0], "-4")) << "only what changed since the last change";
    EXPECT_TRUE(counts("1 000", "46"));
}

TEST_F(MoneyPanel, ASaveThatChangesNoBalanceLetsTheDeltaFloatOn) {
    show();
    user()->doReward(mobile::MobileReward("gp", 5000));  // the rating prompt pays, then saves its flag
    ASSERT_EQ(panel->deltas().size(), 1u);
    user()->rateApps();  // the rating prompt pays, then saves its flag
    ASSERT_EQ(panel->deltas().size(), 1u);
    EXPECT_TRUE(reads(panel->deltas()[0], "+5 000"));
    wait(1);
    EXPECT_NEAR(panel->deltas()[0]->alpha(), 1, 0.05);
    EXPECT_TRUE(counts("6 000", "20"));
    // In total 3.2 s after the reward, the same span after which the deltas of DeltasAfterSaves
    // are gone.
    wait(2.2);
    EXPECT_TRUE(panel->deltas().empty()) << "it ends as any delta does";
}

TEST_F(MoneyPanel, WithoutRemovalADeltaBobsUntilThePanelGoes) {
    show(false, BaseUserInfoPanel::DELTA_TWEEN_RIGHT, 500);
    ASSERT_EQ(panel->deltas().size(), 1u) << "an amount just gained floats at once";
    platform::Sprite* delta = panel->deltas()[0];
    EXPECT_TRUE(reads(delta, "+500"));
    EXPECT_DOUBLE_EQ(delta->x(), panel->_goldsTf->boxWidth() + BaseUserInfoPanel::DELTA_GAP_RIGHT);
    // About three times the life of a delta that is removed on completion.
    wait(10);
    EXPECT_EQ(panel->deltas().size(), 1u);
    EXPECT_TRUE(panel->following());
    panel->dispose();
    EXPECT_FALSE(panel->following());
    EXPECT_TRUE(panel->deltas().empty());
    user()->incrementPp(1);  // no listener is left on the profile
}

TEST_F(MoneyPanel, AProfileThatGoesFirstIsLetGo) {
    show();
    // The profile goes while the panel still follows it, so the later dispose() has no profile
    // left to unregister from.
    model::Cache::resetForTests();
    EXPECT_FALSE(panel->following());
    panel->dispose();
    // Initialises the cache again before the fixture is torn down.
    model::Cache::instance().init(nullptr, FORMAT_VERSION);
}
