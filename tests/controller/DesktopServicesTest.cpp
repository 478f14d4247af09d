/*
 * Runs the logger, game centre, sharing and conversion managers over the platform's own service
 * objects, in two arrangements. With the desktop services the tests check that nothing is
 * supported and that the trace gives no secrets away. With the recording services they play the
 * native side themselves, completing a sign-in or emitting a status, and read what the managers
 * did with it. Both the managers and the service set are process-wide, so the teardown puts them
 * all back.
 */
#include <gtest/gtest.h>

#include "controller/AdMob.h"
#include "controller/FlurryLogger.h"
#include "controller/GameCenterManager.h"
#include "controller/SocialManager.h"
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
    // The managers were given pointers to the services and to tables and profiles local to a test.
    // They are reset before the desktop services return, so that the next test binds afresh.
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

TEST_F(PlatformPorts, TheDesktopRunKeepsSecretsOutOfTheTrace) {
    const auto& build = platform::BuildSettings::instance();
    auto& analytics = platform::Services::instance().analytics();
    auto& deviceIds = platform::Services::instance().deviceId();
    fakes::FakeProfile profile;
    const auto salt = build.deviceIdSalt();
    ASSERT_FALSE(salt.empty()) << "the shipped build settings hold a salt";
    std::string id = deviceIds.deviceId(salt);
    // The id must be stable for one salt and differ for another.
    EXPECT_EQ(id, deviceIds.deviceId(salt));
    EXPECT_NE(id, deviceIds.deviceId("other salt"));

    // The capture starts before the logger is built, so the lines of the set-up calls, which are
    // given the keys and the id, are searched as well.
    testsupport::TraceCapture trace;
    ActionLogger::build(std::make_unique<FlurryLogger>(
        FlurryLogger::Ports{&analytics, &deviceIds, &build, [&] { return &profile; }}, "1.0"));
    ActionLogger::instance().logEvent("level_up");
    EXPECT_TRUE(trace.contains("Analytics: event level_up"));
    // Each secret is looked for in each line, whatever the build. The device id is looked for in a
    // release build alone, as other builds may print it.
    for (const auto& line : trace.lines()) {
        for (const auto& secret : build.secrets()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        if (platform::Debug::isReleaseBuild()) {
            EXPECT_EQ(line.find(id), std::string::npos) << line;
        }
    }
}

TEST_F(PlatformPorts, NoGameServicesNoSharesNoExtensionOnTheDesktop) {
    fakes::AchievementTableFake table;
    fakes::FakeCareer career;
    fakes::FakeProfile profile;
    // A goal count this high gives the check below something to report if the service were taken
    // for a supported one.
    profile.goalsValue = 100000;
    GameCenterManager::bind(
        {&platform::Services::instance().gameServices(), &table, &career, [&] { return &profile; }});
    GameCenterManager::init();
    GameCenterManager::checkNumberOfGoals();
    EXPECT_FALSE(GameCenterManager::_isSupported);

    SocialManager::bind(&platform::Services::instance().shareSheets());
    SocialManager::init();
    EXPECT_NO_THROW(SocialManager::openCenter(SocialManager::setDataToSend(
        ShareData::Message{"a", "b"}, std::nullopt, std::nullopt, std::nullopt)));

    // Not even on a device that asks for it.
    stage().mutableCapabilities().manufacturer = "Apple iOS";
    AdMob::bind(&platform::Services::instance().extensions());
    EXPECT_FALSE(AdMob::getInstance().hasContext());
}

TEST_F(PlatformPorts, SignInAndAchievementListPassThroughTheRecordingServices) {
    // The switch comes before bind, because the manager keeps the service pointer it is handed.
    auto rec = platform::Services::useRecording();
    fakes::AchievementTableFake table;
    fakes::FakeCareer career;
    fakes::FakeProfile profile;
    GameCenterManager::bind({rec.gameServices, &table, &career, [&] { return &profile; }});
    GameCenterManager::init();
    EXPECT_TRUE(rec.gameServices->calls.contains("authenticateLocalPlayer"));
    // The double answers the pending request here. The number of reports is kept and not fixed, so
    // the second sign-in can be compared with it even if the set of checks changes.
    rec.gameServices->completeSignIn({"G:1", "Ana"});
    size_t signInReports = rec.gameServices->reports.size();
    EXPECT_GT(signInReports, 0u);
    rec.gameServices->completeSignIn({"G:1", "Ana"});
    EXPECT_EQ(rec.gameServices->reports.size(), signInReports) << "the checks follow the first sign-in only";
    ASSERT_TRUE(GameCenterManager::localPlayer());
    EXPECT_EQ(GameCenterManager::localPlayer()->alias, "Ana");

    // Asking and answering are two steps: the list is filled when the double delivers it.
    GameCenterManager::getAllAchievements();
    rec.gameServices->deliverAchievements({{"Progress_Visible_Welcome", 100}});
    const auto& got = GameCenterManager::achievements();
    ASSERT_TRUE(got);
    ASSERT_EQ(got->size(), 1u);
    EXPECT_EQ((*got)[0].id, "Progress_Visible_Welcome");
    EXPECT_EQ((*got)[0].value, 100);

    // Cleared so that the reports from the sign-in are not counted with this one.
    rec.gameServices->reports.clear();
    // Of the two numbers in the record, it is the 10 that must be sent as the value.
    GameCenterManager::completeAnAchievement(AchievementRecord{"Progress_Visible_ReachLevel_01", 10, 30});
    ASSERT_EQ(rec.gameServices->reports.size(), 1u);
    EXPECT_EQ(rec.gameServices->reports[0].value, 10);
}

TEST_F(PlatformPorts, ConversionCallAndStatusThroughTheRecordingExtensions) {
    auto rec = platform::Services::useRecording();
    // The extension has to be available before bind and getInstance, or no context could be made
    // from it.
    rec.extensions->makeAvailable(AdMob::EXTENSION_ID);
    stage().mutableCapabilities().manufacturer = "Apple iOS";
    AdMob::bind(rec.extensions);
    AdMob& ad = AdMob::getInstance();
    ASSERT_TRUE(ad.hasContext());
    ad.init("1", "2", "0");
    EXPECT_TRUE(rec.extensions->calls.contains("call com.nurwick.AdMob initAdMob [\"1\",\"2\",\"0\"]"));
    testsupport::TraceCapture trace;
    // The code is passed first and the level second, but the trace line has them the other way
    // round: "info ready".
    rec.extensions->emitStatus(AdMob::EXTENSION_ID, "ready", "info");
    EXPECT_TRUE(trace.contains("conversion tracking: info ready"));
}

TEST_F(PlatformPorts, ShareNoticesReachTheTraceUntilTheManagerIsReset) {
    auto rec = platform::Services::useRecording();
    stage().mutableCapabilities().manufacturer = "Apple iOS";
    SocialManager::bind(rec.shareSheets);
    SocialManager::init();
    testsupport::TraceCapture trace;
    rec.shareSheets->dispatchEventWith(platform::IShareSheets::SHARE_COMPLETED, std::string("mail"));
    rec.shareSheets->dispatchEventWith(platform::IShareSheets::POST_COMPLETED, std::string("twitter"));
    // After the reset a notice from the same sheet must leave no line. Both kinds of notice before
    // it share one prefix, so the full list of lines shows that "late" is absent.
    SocialManager::reset();
    rec.shareSheets->dispatchEventWith(platform::IShareSheets::SHARE_COMPLETED, std::string("late"));
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"share sheet: mail", "share sheet: twitter"}));
}
