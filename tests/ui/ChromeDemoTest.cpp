/*
 * Runs the chrome demo and looks at it from outside: once through a whole scripted session, and
 * once per language for its layout. In the scripted test the input file acts at fixed frames and
 * until() stops between those actions, so the checks follow the script's timeline and cannot
 * change places. The profile, the top bar and the current scene are shared state, and each step
 * checks that they agree. The language test builds a new demo for each locale and audits the stage
 * twice, without and with the connection popup.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/Game.h"
#include "kw/Time.h"
#include "kw/i18n/Catalogue.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "network/TimeoutHandler.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/LayoutAudit.h"
#include "platform/sound/SoundMixer.h"
#include "platform/stage/InputScript.h"
#include "support/HeadlessApp.h"
#include "support/ScreenRunApp.h"
#include "ui/BaseUserInfoPanel.h"
#include "ui/Button.h"
#include "ui/RatingScreen.h"
#include "ui/TopMenuBar.h"
#include "ui/demo/ChromeDemo.h"
#include "ui/demo/ChromeScreen.h"
#include "ui/multiplayer/ConnectionLostPopup.h"
#include "ui/popups/GenericPopup.h"
#include "view/SoundTable.h"
#include "view/ViewFixture.h"

namespace {

// The chrome demo as the executable runs it, driven by the input script the executable's test
// replays, and looked at between its steps.
class ChromeDemoRun : public testsupport::ScreenRunApp {
  protected:
    void release() override { demo.reset(); }
    // Takes a frame number on the stage's clock, not a number of frames to run: with the clock at
    // 90, until(150) runs 60. Calls must therefore come with growing numbers.
    void until(int64_t frame) { frames(static_cast<int>(frame - stage().clock().frameCount())); }
    // Asks for the current scene on every call, because going back replaces it. A reference kept
    // across that step would mean the old scene.
    ui::ChromeScreen& screen() {
        ui::ChromeScreen* s = ui::ChromeDemo::current();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    static model::UserSession& user() { return *model::Cache::instance().user(); }
    // The delta texts of the scene's money panel that show now.
    int visibleDeltas() {
        int n = 0;
        // Counts by alpha, since a text may be in the list without being seen; each comparison
        // adds 0 or 1.
        for (auto* d : screen().panel()->deltas()) n += d->alpha() > 0.5;
        return n;
    }

    std::unique_ptr<ui::ChromeDemo> demo;
};

}  // namespace

TEST_F(ChromeDemoRun, TheInputScriptEarnsSharesRatesSpendsAndGoesBack) {
    std::string error;
    auto script = platform::InputScript::load(
        std::filesystem::path(TARVOLO_TEST_DIR) / "app" / "chrome-demo-input.txt", &error);
    ASSERT_TRUE(script) << error;
    demo = std::make_unique<ui::ChromeDemo>("en_EN", 3, " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-");
    // The stage takes the script over, so it cannot be used here afterwards.
    stage().playInput(std::move(*script));

    until(90);
    // The asserts up to the bar end the test early, as the later steps work through the scene, its
    // panel and the bar.
    ASSERT_TRUE(screen().assetsRegistered());
    ASSERT_NE(screen().panel(), nullptr);
    ASSERT_EQ(user().gp(), 0);
    auto* bar = ui::TopMenuBar::topBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ui::TopMenuBar::instance()->parent(), &screen());

    until(150);
    EXPECT_EQ(user().gp(), ui::ChromeScreen::COINS_WON);
    EXPECT_EQ(bar->_oldValues.gp, ui::ChromeScreen::COINS_WON) << "the bar follows the save";
    EXPECT_EQ(visibleDeltas(), 1) << "the gain floats beside the coins";

    until(200);
    ASSERT_NE(bar->servicePopup(), nullptr) << "the desktop has no share sheet";
    until(260);
    EXPECT_EQ(bar->servicePopup(), nullptr) << "Ok closes it";

    until(380);
    ui::RatingScreen* prompt = screen().prompt();
    ASSERT_NE(prompt, nullptr);
    until(460);
    EXPECT_EQ(screen().prompt(), nullptr) << "Rate! closes it";
    // The two amounts add up: what the first step won plus the reward for rating. The spending
    // step further down subtracts from this same sum.
    EXPECT_EQ(user().gp(), ui::ChromeScreen::COINS_WON + ui::RatingScreen::GOLD_REWARD);
    EXPECT_TRUE(user().rated());
    EXPECT_EQ(bar->_oldValues.gp, user().gp());
    EXPECT_EQ(visibleDeltas(), 1) << "the reward floats too, after the prompt has gone";

    until(520);
    EXPECT_EQ(user().gp(),
              ui::ChromeScreen::COINS_WON + ui::RatingScreen::GOLD_REWARD - ui::ChromeScreen::COINS_SPENT);
    // Kept only to compare addresses after going back, never to reach into the old scene.
    ui::ChromeScreen* first = &screen();

    until(600);
    ASSERT_NE(&screen(), first) << "back shows a new scene";
    // The bar outlives the scene it sat on: it stays the same object, undisposed, and only its
    // parent changes.
    EXPECT_EQ(ui::TopMenuBar::topBar(), bar) << "one bar for the run";
    EXPECT_EQ(ui::TopMenuBar::instance()->parent(), &screen()) << "it moved on to the new scene";
    EXPECT_FALSE(bar->_isDisposed);
    EXPECT_EQ(bar->_oldValues.gp, user().gp());
}

// The position plate shows a player of two roles on one line: in Italian the pair was squeezed
// under a readable size. In every language the audit finds nothing on the scene.
TEST_F(ChromeDemoRun, ThePlatesAndHoldersReadInEveryLanguage) {
    for (const char* locale : {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"}) {
        SCOPED_TRACE(locale);
        demo = std::make_unique<ui::ChromeDemo>(locale, 3, app::Game::SKIN_DEFAULT_CHARSET);
        frames(90);
        ASSERT_TRUE(screen().assetsRegistered());
        // The audit returns its findings as strings, so comparing with an empty list prints each
        // finding when the check fails.
        EXPECT_EQ(platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()),
                  std::vector<std::string>{});
        // A two-device match's silent peer: its popup, as the network's timer shows it.
        ui::ConnectionLostPopup::install();
        network::TimeoutHandler lost;
        // The popup has to be allowed before the timeout starts. The timeout of 100 then runs out
        // within the 60 frames that follow.
        lost.setCanDisplayPopup(true);
        lost.startConnectionLostTimeout(100);
        frames(60);
        EXPECT_NE(onTop<ui::GenericPopup>(), nullptr) << "the popup shows";
        // The second audit covers the popup in this language, on top of the scene already audited
        // above.
        EXPECT_EQ(platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()),
                  std::vector<std::string>{});
        lost.dispose();
        // Ends the old demo before the next pass builds its own. The assignment at the top of the
        // loop alone would construct the new demo while the old one still existed.
        demo.reset();
    }
}
