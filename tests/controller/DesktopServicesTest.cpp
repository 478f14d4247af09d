#include <gtest/gtest.h>

#include "controller/FlurryLogger.h"
#include "controller/GameCenterManager.h"
#include "controller/SocialManager.h"
#include "controller/desktop/DesktopAnalyticsService.h"
#include "controller/desktop/DesktopConversionTracker.h"
#include "controller/desktop/DesktopDeviceIdService.h"
#include "controller/desktop/DesktopGameServices.h"
#include "controller/desktop/DesktopShareService.h"
#include "fakes/AchievementTableFake.h"
#include "fakes/FakeProfile.h"
#include "support/HeadlessApp.h"

using namespace controller;

namespace {
class DesktopServices : public testsupport::LogicApp {
  protected:
    void TearDown() override {
        ActionLogger::resetInstance();
        GameCenterManager::reset();
        SocialManager::reset();
        LogicApp::TearDown();
    }
};
}  // namespace

TEST_F(DesktopServices, TheWholeRunKeepsSecretsOutOfTheTrace) {
    MapSettings build;
    build.set(settings::ANALYTICS_IOS_KEY, "SECRETIOSKEY00000000");
    build.set(settings::ANALYTICS_ANDROID_KEY, "SECRETANDKEY00000000");
    build.set(settings::DEVICE_ID_SALT, "secret-salt");
    DesktopAnalyticsService analytics;
    DesktopDeviceIdService deviceIds;
    fakes::FakeProfile profile;
    std::string id = deviceIds.deviceId("secret-salt");
    EXPECT_EQ(id, deviceIds.deviceId("secret-salt"));
    EXPECT_NE(id, deviceIds.deviceId("other salt"));

    testsupport::TraceCapture trace;
    ActionLogger::build(std::make_unique<FlurryLogger>(
        FlurryLogger::Ports{&analytics, &deviceIds, &build, [&] { return &profile; }}, "1.0"));
    ActionLogger::instance().logEvent("level_up");
    for (const auto& line : trace.lines()) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
        EXPECT_EQ(line.find("secret-salt"), std::string::npos) << line;
        if (platform::Debug::isReleaseBuild()) {
            EXPECT_EQ(line.find(id), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(trace.contains("sent level_up with 5 parameters"));
}

TEST_F(DesktopServices, NoGameServicesNoSharesNoExtension) {
    DesktopGameServices games;
    fakes::AchievementTableFake table;
    fakes::FakeCareer career;
    fakes::FakeProfile profile;
    profile.goalsValue = 100000;
    GameCenterManager::bind({&games, &table, &career, [&] { return &profile; }});
    testsupport::TraceCapture trace;
    GameCenterManager::init();
    GameCenterManager::checkNumberOfGoals();
    EXPECT_FALSE(GameCenterManager::_isSupported);
    EXPECT_FALSE(trace.contains("not sent"));

    DesktopShareService share;
    SocialManager::bind(&share);
    SocialManager::init();
    EXPECT_NO_THROW(SocialManager::openCenter(SocialManager::setDataToSend(
        ShareData::Message{"a", "b"}, std::nullopt, std::nullopt, std::nullopt)));

    DesktopConversionTracker tracker;
    EXPECT_FALSE(tracker.createContext("com.nurwick.AdMob", nullptr));
}
