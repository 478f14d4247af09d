#include <gtest/gtest.h>

#include "controller/AdMob.h"
#include "controller/FlurryLogger.h"
#include "controller/GameCenterManager.h"
#include "controller/SocialManager.h"
#include "controller/platform/PlatformAnalytics.h"
#include "controller/platform/PlatformConversionTracker.h"
#include "controller/platform/PlatformGameServices.h"
#include "controller/platform/PlatformSettings.h"
#include "controller/platform/PlatformShareService.h"
#include "fakes/AchievementTableFake.h"
#include "fakes/FakeProfile.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingGameServices.h"
#include "platform/services/RecordingNativeExtensions.h"
#include "platform/services/RecordingShareSheets.h"
#include "platform/services/Services.h"
#include "support/HeadlessApp.h"

using namespace controller;

namespace {
// The managers over the platform services: the desktop stand-ins, or the recording doubles.
class PlatformPorts : public testsupport::LogicApp {
  protected:
    void TearDown() override {
        ActionLogger::resetInstance();
        GameCenterManager::reset();
        SocialManager::reset();
        AdMob::reset();
        platform::Services::useDesktop();
        LogicApp::TearDown();
    }
};
}  // namespace

TEST_F(PlatformPorts, SettingNamesReachTheBuildSettingsFile) {
    const auto& file = platform::BuildSettings::instance();
    PlatformSettings s;
    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {settings::ANALYTICS_IOS_KEY, file.analyticsApiKey("ios")},
        {settings::ANALYTICS_ANDROID_KEY, file.analyticsApiKey("android")},
        {settings::DEVICE_ID_SALT, file.deviceIdSalt()},
        {settings::CONVERSION_ID, file.advertConversionId()},
        {settings::CONVERSION_LABEL, file.advertConversionLabel()},
        {settings::IOS_APP_ID, file.iosAppStoreId()},
        {settings::ANDROID_APP_ID, file.androidApplicationId()},
        {settings::IOS_APP_PAGE_URL, file.iosAppPagePattern()},
        {settings::IOS_REVIEW_URL, file.iosReviewPagePattern()},
        {settings::ANDROID_DETAILS_URL, file.androidStorePattern()},
        {settings::GAME_PAGE_URL, file.gamePageLink()},
        {settings::ANDROID_DOWNLOAD_URL, file.androidDownloadLink()},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.expected.empty()) << c.name;
        EXPECT_EQ(s.get(c.name), c.expected) << c.name;
    }
    EXPECT_NE(s.get(settings::IOS_REVIEW_URL)->find("{id}"), std::string::npos);
    EXPECT_EQ(s.get("no.such.setting"), std::nullopt);
}

TEST_F(PlatformPorts, TheDesktopRunKeepsSecretsOutOfTheTrace) {
    PlatformSettings build;
    PlatformAnalytics analytics;
    PlatformDeviceId deviceIds;
    fakes::FakeProfile profile;
    const auto shippedSalt = build.get(settings::DEVICE_ID_SALT);
    ASSERT_TRUE(shippedSalt) << "the shipped build settings hold a salt";
    const auto salt = *shippedSalt;
    std::string id = deviceIds.deviceId(salt);
    EXPECT_EQ(id, deviceIds.deviceId(salt));
    EXPECT_NE(id, deviceIds.deviceId("other salt"));

    testsupport::TraceCapture trace;
    ActionLogger::build(std::make_unique<FlurryLogger>(
        FlurryLogger::Ports{&analytics, &deviceIds, &build, [&] { return &profile; }}, "1.0"));
    ActionLogger::instance().logEvent("level_up");
    EXPECT_TRUE(trace.contains("Analytics: event level_up"));
    for (const auto& line : trace.lines()) {
        for (const auto& secret : platform::BuildSettings::instance().secrets())
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        if (platform::Debug::isReleaseBuild()) {
            EXPECT_EQ(line.find(id), std::string::npos) << line;
        }
    }
}

TEST_F(PlatformPorts, NoGameServicesNoSharesNoExtensionOnTheDesktop) {
    PlatformGameServices games;
    fakes::AchievementTableFake table;
    fakes::FakeCareer career;
    fakes::FakeProfile profile;
    profile.goalsValue = 100000;
    GameCenterManager::bind({&games, &table, &career, [&] { return &profile; }});
    GameCenterManager::init();
    GameCenterManager::checkNumberOfGoals();
    EXPECT_FALSE(GameCenterManager::_isSupported);

    PlatformShareService share;
    SocialManager::bind(&share);
    SocialManager::init();
    EXPECT_NO_THROW(SocialManager::openCenter(SocialManager::setDataToSend(
        ShareData::Message{"a", "b"}, std::nullopt, std::nullopt, std::nullopt)));

    PlatformConversionTracker tracker;
    EXPECT_FALSE(tracker.createContext(AdMob::EXTENSION_ID, nullptr));
}

TEST_F(PlatformPorts, SignInAndAchievementListPassThroughTheRecordingServices) {
    auto rec = platform::Services::useRecording();
    PlatformGameServices games;
    int signedIn = 0;
    games.onceSignedIn([&] { ++signedIn; });
    games.authenticateLocalPlayer();
    rec.gameServices->completeSignIn({"G:1", "Ana"});
    rec.gameServices->completeSignIn({"G:1", "Ana"});
    EXPECT_EQ(signedIn, 1);
    ASSERT_TRUE(games.localPlayer());
    EXPECT_EQ(games.localPlayer()->alias, "Ana");

    std::vector<AchievementProgress> got;
    games.requestAchievements([&](const std::vector<AchievementProgress>& list) { got = list; });
    rec.gameServices->deliverAchievements({{"Progress_Visible_Welcome", 100}});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, "Progress_Visible_Welcome");
    EXPECT_EQ(got[0].value, 100);

    games.reportAchievement("Progress_Visible_ReachLevel_01", 10, true);
    ASSERT_EQ(rec.gameServices->reports.size(), 1u);
    EXPECT_EQ(rec.gameServices->reports[0].value, 10);
}

TEST_F(PlatformPorts, ConversionCallAndStatusThroughTheRecordingExtensions) {
    auto rec = platform::Services::useRecording();
    rec.extensions->makeAvailable(AdMob::EXTENSION_ID);
    PlatformConversionTracker tracker;
    std::string status;
    ASSERT_TRUE(tracker.createContext(
        AdMob::EXTENSION_ID,
        [&](const std::string& code, const std::string& level) { status = level + " " + code; }));
    tracker.call("initAdMob", {"1", "2", "0"});
    EXPECT_TRUE(rec.extensions->calls.contains("call com.nurwick.AdMob initAdMob [\"1\",\"2\",\"0\"]"));
    rec.extensions->emitStatus(AdMob::EXTENSION_ID, "ready", "info");
    EXPECT_EQ(status, "info ready");
}

TEST_F(PlatformPorts, ShareNoticesReachTheListenerUntilItIsReplaced) {
    auto rec = platform::Services::useRecording();
    PlatformShareService share;
    std::vector<std::string> notices;
    share.setNoticeListener([&](const std::string& n) { notices.push_back(n); });
    rec.shareSheets->dispatchEventWith(platform::IShareSheets::SHARE_COMPLETED, std::string("mail"));
    rec.shareSheets->dispatchEventWith(platform::IShareSheets::POST_COMPLETED, std::string("twitter"));
    share.setNoticeListener(nullptr);
    rec.shareSheets->dispatchEventWith(platform::IShareSheets::SHARE_COMPLETED, std::string("late"));
    EXPECT_EQ(notices, (std::vector<std::string>{"mail", "twitter"}));
}
