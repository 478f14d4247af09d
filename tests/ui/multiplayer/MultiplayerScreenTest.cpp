// The lobby's screen: its choices, the online answer, and the way back to the main menu.
#include <gtest/gtest.h>

#include <memory>

#include "kw/Time.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "network/Local.h"
#include "network/Network.h"
#include "platform/display/DisplayFramework.h"
#include "platform/stage/NativeStage.h"
#include "support/RecordedEvents.h"
#include "support/ScreenRunApp.h"
#include "ui/Button.h"
#include "ui/MultiplayerScreen.h"
#include "ui/ScreenRun.h"
#include "ui/multiplayer/MainMenuRoute.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"

namespace {

class MultiplayerScreenTest : public testsupport::ScreenRunApp {
  protected:
    void SetUp() override {
        ScreenRunApp::SetUp();
        ui::MainMenuRoute::resetCount();
        run = std::make_unique<ui::ScreenRun>("en_EN");
        auto& native = platform::NativeStage::instance();
        if (!kw::Time::inited()) kw::Time::init(native);
        if (!model::GameData::initialised()) model::GameData::init();
        model::Cache::instance().init(&mobile::MobileClientCache::instance(), 3);
        run->startFramework(0);
        events = std::make_unique<testsupport::RecordedEvents>();
        lobby = ui::MultiplayerScreen::open();
        for (int i = 0; i < 600 && !lobby->localButton(); ++i) frames(1);
        ASSERT_TRUE(lobby->localButton()) << "the lobby builds its rows once its art is in";
    }
    void release() override {
        if (run) run->releaseScreens();
        view::AssetsManager::instance().clearSceneArt();
        run.reset();
        network::Network::resetInstance();
        events.reset();
    }
    std::unique_ptr<testsupport::RecordedEvents> events;
    std::unique_ptr<ui::ScreenRun> run;
    ui::MultiplayerScreen* lobby = nullptr;
};

TEST_F(MultiplayerScreenTest, OnlineOnlySaysTheServiceIsUnavailable) {
    lobby->chooseOnline();
    frames(2);
    EXPECT_EQ(lobby->flow().state(), network::LobbyFlow::State::CHOOSING);
    EXPECT_FALSE(network::Network::instance().local().connected()) << "nothing is joined";
    EXPECT_TRUE(lobby->localButton()) << "the choices stay";
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 0);
}

TEST_F(MultiplayerScreenTest, OpeningTheLobbyIsReportedWithThePlayersContext) {
    ASSERT_NE(events->last("on_multiplayer_screen"), nullptr);
    EXPECT_TRUE(events->carriesContext("on_multiplayer_screen")) << *events->last("on_multiplayer_screen");
}

TEST_F(MultiplayerScreenTest, BackShowsTheMainMenuOnce) {
    ASSERT_TRUE(lobby->backButton());
    lobby->backButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    frames(2);
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 1);
    frames(20);
    EXPECT_EQ(ui::MainMenuRoute::shownCount(), 1);
}

}  // namespace
