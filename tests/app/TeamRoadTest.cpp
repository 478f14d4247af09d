#include <gtest/gtest.h>

#include <fstream>

#include "DesktopStartFixture.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Stage.h"
#include "platform/stage/InputScript.h"
#include "platform/tween/Tweener.h"
#include "ui/Button.h"
#include "ui/Screen.h"
#include "ui/contract/ContractScreen.h"
#include "ui/main/MainScreenAnimated.h"
#include "ui/main/MenuButton.h"
#include "ui/main/StartScreenAnimated.h"
#include "ui/manage/ManageScreen.h"

namespace {

using testsupport::DesktopStart;

// The whole game as the executable starts it, driven by taps through the window's input path.
class TeamRoad : public DesktopStart {
  protected:
    void writeProfile(const std::string& json) { std::ofstream(dataDir() / "user.json") << json; }
    static ui::StartScreenAnimated* menu() {
        auto* main = dynamic_cast<ui::MainScreenAnimated*>(ui::Screen::currentScreen());
        auto* start = main ? dynamic_cast<ui::StartScreenAnimated*>(main->startScreen()) : nullptr;
        // Built and slid in.
        bool shown = start && start->manageButton() && start->container() && start->container()->visible() &&
                     !platform::Tweener::isTweening(start->container());
        return shown ? start : nullptr;
    }
};

// Back from a player's contracts and back again to the main menu: the main menu's scene freed the
// manage screen's art while that screen still faded out, and the fade drew from freed textures.
TEST_F(TeamRoad, FromTheMainMenuToAPlayersContractsAndBackTwice) {
    writeConfig(false);
    writeProfile(R"({"user": {"level": 6, "gp": 5000, "pp": 100}})");
    startGame();
    ASSERT_TRUE(untilMenuReady());
    ASSERT_TRUE(until([] { return menu() != nullptr; }, 600));
    tap(menu()->manageButton()->button());

    ui::ManageScreen* manage = nullptr;
    ASSERT_TRUE(until(
        [&] {
            manage = dynamic_cast<ui::ManageScreen*>(ui::Screen::currentScreen());
            return manage && manage->onRoot() && !manage->figures().empty();
        },
        900));
    frames(60);
    tap(manage->figures()[0], 0.5, 0.8);  // on his body, below his name
    ui::ContractScreen* contract = manage->contractScreen();
    ASSERT_NE(contract, nullptr);
    ASSERT_TRUE(until([&] { return contract->onRoot() && contract->pager() && !manage->onRoot(); }, 600));
    frames(150);
    tap(contract->backButton());

    ASSERT_TRUE(until([&] { return manage->onRoot() && !contract->onRoot(); }, 300));
    frames(30);
    tap(manage->backButton());
    // The fade of the manage screen, the main menu's loading, and on.
    ASSERT_TRUE(until([] { return menu() != nullptr; }, 900));
    frames(30);
    for (int i = 0; i < platform::DisplayFramework::instance().stage().numChildren(); ++i)
        EXPECT_EQ(
            dynamic_cast<ui::ManageScreen*>(platform::DisplayFramework::instance().stage().getChildAt(i)),
            nullptr)
            << "the manage screen is gone";
}

}  // namespace
