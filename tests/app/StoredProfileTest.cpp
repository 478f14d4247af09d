#include <gtest/gtest.h>

#include <fstream>

#include "DesktopStartFixture.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Stage.h"
#include "ui/Button.h"
#include "ui/main/MainScreenAnimated.h"
#include "ui/main/StartScreenAnimated.h"
#include "ui/popups/GenericPopup.h"

namespace {

using testsupport::DesktopStart;

class StoredProfile : public DesktopStart {
  protected:
    static ui::StartScreenAnimated* menu() {
        auto* main = dynamic_cast<ui::MainScreenAnimated*>(ui::Screen::currentScreen());
        return main ? dynamic_cast<ui::StartScreenAnimated*>(main->startScreen()) : nullptr;
    }
};

// Both the profile and its backup unreadable: the game starts a new profile, keeps both files, names
// them on the console and tells the player on the main menu, whose Ok closes the message.
TEST_F(StoredProfile, ALostProfileIsAnnouncedOnTheMainMenu) {
    writeConfig(false);  // as shipped: no developer panel over the game
    std::ofstream(dataDir() / "user.json") << R"({"user": {"level": 30, "gp": 45000)";
    std::ofstream(dataDir() / "user.json.bak") << "\x01\x02";
    testsupport::TraceCapture console;
    startGame();
    ASSERT_TRUE(untilMenuReady());
    ui::GenericPopup* popup = nullptr;
    ASSERT_TRUE(until([&] { return (popup = menu() ? menu()->lastPopup() : nullptr) != nullptr; }, 300))
        << "the player is told";
    EXPECT_EQ(popup->title(), "Saved game");
    EXPECT_NE(popup->description().find("could not be read"), std::string::npos);
    EXPECT_EQ(model::Cache::instance().user()->level(), 1u);
    EXPECT_TRUE(console.contains("user.json.corrupt-1")) << "named on the console";
    EXPECT_TRUE(console.contains("user.json.bak.corrupt-1"));
    frames(60);
    keep(platform::DisplayFramework::instance().renderToBitmap(), "lost-profile-popup");

    ASSERT_EQ(popup->buttons().size(), 1u);
    tap(popup->buttons()[0]);
    frames(30);
    EXPECT_EQ(menu()->lastPopup(), nullptr) << "Ok closes it";
}

}  // namespace
