#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "platform/files/Files.h"
#include "platform/i18n/MoCatalog.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/DesktopAdverts.h"
#include "platform/services/DesktopAnalytics.h"
#include "platform/services/DesktopDeviceId.h"
#include "platform/services/DesktopGameServices.h"
#include "platform/services/DesktopNativeExtensions.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/DesktopShareSheets.h"
#include "platform/services/DesktopSocialSdk.h"
#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingGameServices.h"
#include "platform/services/RecordingNativeExtensions.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/RecordingPageBridge.h"
#include "platform/services/Services.h"
#include "support/HeadlessApp.h"

using namespace platform;

class ServicesTest : public testsupport::LogicApp {
  protected:
    // Settings and services are restored before the base class takes the app down. Without this, a
    // test that called useRecording() would leave its doubles installed for the next one.
    void TearDown() override {
        BuildSettings::reset();
        Services::useDesktop();
        LogicApp::TearDown();
    }
};

// Checks the settings that ship with the build, so it fails when a value is dropped or malformed
// there, not only when the parser changes.
TEST_F(ServicesTest, ShippedBuildSettingsHoldEveryKeyInItsForm) {
    const auto& s = BuildSettings::instance();
    // problems() returns readable messages, printed here so that a failure names the key at fault.
    EXPECT_TRUE(s.problems().empty()) << testing::PrintToString(s.problems());
    EXPECT_NE(s.analyticsApiKey("ios"), s.analyticsApiKey("android"));
    EXPECT_NE(s.advertKeys("ios").signature, s.advertKeys("android").signature);
    // An unlisted platform such as "desktop" gives empty keys, not an error, so callers need no
    // special case for it.
    EXPECT_TRUE(s.advertKeys("desktop").applicationId.empty());
    EXPECT_TRUE(s.analyticsApiKey("desktop").empty());
    // The link getters return the pattern with its placeholder filled in: no "{id}" may remain,
    // and the store id must appear in the result.
    EXPECT_EQ(s.iosAppPageLink().find("{id}"), std::string::npos);
    EXPECT_NE(s.iosAppPageLink().find(s.iosAppStoreId()), std::string::npos);
    EXPECT_NE(s.iosReviewPageLink().find(s.iosAppStoreId()), std::string::npos);
    EXPECT_NE(s.androidStoreLink().find(s.androidApplicationId()), std::string::npos);
    // The trace test further down searches its output for each entry of secrets(). A secret added
    // to the settings but not to that list would go unsearched, so the size is pinned and has to
    // be updated along with the list.
    EXPECT_EQ(s.secrets().size(), 10u);
    EXPECT_FALSE(s.webAllowedHosts().empty());
    EXPECT_FALSE(s.webPageDomain().empty());
}

// Covers values the managers read directly. The getters return references, which is why their
// addresses can be collected in a list and looped over.
TEST_F(ServicesTest, ShippedSettingsGiveTheManagersEveryValueTheyRead) {
    const auto& s = BuildSettings::instance();
    for (const std::string* value :
         {&s.advertConversionId(), &s.advertConversionLabel(), &s.deviceIdSalt(), &s.iosAppStoreId(),
          &s.androidApplicationId(), &s.gamePageLink(), &s.androidDownloadLink()})
        EXPECT_FALSE(value->empty());
    EXPECT_FALSE(s.analyticsApiKey("ios").empty());
    EXPECT_FALSE(s.analyticsApiKey("android").empty());
    // The rating prompt fills in an id of its own: the patterns keep the placeholder.
    for (const std::string* pattern :
         {&s.iosAppPagePattern(), &s.iosReviewPagePattern(), &s.androidStorePattern()})
        EXPECT_NE(pattern->find("{id}"), std::string::npos) << *pattern;
}

// Separates two kinds of failure: parse() gives nothing and fills the error when the text cannot
// be used as settings at all, while wrong or absent values still parse and are listed by
// problems().
TEST_F(ServicesTest, BrokenOrIncompleteSettingsAreReportedByKeyNeverByValue) {
    std::string error;
    EXPECT_FALSE(BuildSettings::parse("{\"analytics\": ", &error));
    EXPECT_FALSE(error.empty());
    // Valid JSON, but the root is an array where an object is needed.
    EXPECT_FALSE(BuildSettings::parse("[1,2]", &error));
    // The text opens 70000 arrays inside one object. It has to be refused with the depth message,
    // since a parser that followed such input by recursion could exhaust the stack.
    EXPECT_FALSE(
        BuildSettings::parse("{\"a\": " + std::string(70000, '[') + std::string(70000, ']') + "}", &error));
    EXPECT_EQ(error, "the file is nested deeper than 256 levels");

    // The id has 5 digits where 10 are wanted, and the label is a number. The key does have 20
    // characters, so its length passes and it is the lower-case letters and hyphens that get it
    // reported.
    auto s = BuildSettings::parse(R"({"advertConversion": {"id": "12345", "label": 7},
                                      "analytics": {"iosApiKey": "lowercase-key-000000"}})");
    ASSERT_TRUE(s);
    auto problems = s->problems();
    // Captures the list by reference, so after problems is assigned again below the same helper
    // searches the second set of messages.
    auto has = [&](const std::string& p) {
        return std::find(problems.begin(), problems.end(), p) != problems.end();
    };
    EXPECT_TRUE(has("advertConversion.id is not 10 digits"));
    EXPECT_TRUE(has("advertConversion.label is missing")) << "a number is no text";
    EXPECT_TRUE(has("analytics.iosApiKey is not 20 upper-case letters and digits"));
    EXPECT_TRUE(has("deviceIdSalt is missing"));
    EXPECT_TRUE(has("webHost.allowedHosts is missing"));
    EXPECT_TRUE(has("webHost.pageDomain is missing"));
    auto web = BuildSettings::parse(
        R"({"webHost": {"allowedHosts": ["gateway.example.org", "https://x.example.org/"], "pageDomain": 5}})");
    ASSERT_TRUE(web);
    // The entry with a scheme and a slash stays in the list: problems() reports a bad host but
    // does not remove it, so the size is 2.
    EXPECT_EQ(web->webAllowedHosts().size(), 2u);
    problems = web->problems();
    // One bad name among good ones is enough for this message. The numeric pageDomain counts as
    // missing, just as the numeric label did above.
    EXPECT_TRUE(has("webHost.allowedHosts holds a name that is no host"));
    EXPECT_TRUE(has("webHost.pageDomain is missing"));
    for (auto& p : problems) EXPECT_EQ(p.find("lowercase-key"), std::string::npos);
}

// The Android share text holds the download link inside its message id, so every catalogue must too.
TEST_F(ServicesTest, EveryCatalogueLeavesRoomForTheBuildsAndroidDownloadLink) {
    // The link is a build setting: the message takes it as %1, so no catalogue repeats it.
    std::string id = "Play Tarvolo 2015! \n Free download on mobile and tablet: \n %1";
    for (const char* locale : {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"}) {
        SCOPED_TRACE(locale);
        // The catalogues are read from the application directory, one folder per locale, as the
        // shipped game lays them out.
        auto cat = MoCatalog::load(Files::applicationDirectory() / locale / "LC_MESSAGES" / "vek.mo");
        ASSERT_TRUE(cat);
        // The lookup key is the whole English text, so its spaces and line breaks have to match
        // the catalogue entry exactly. A changed character gives null here.
        const std::string* text = cat->find(id);
        ASSERT_NE(text, nullptr);
        // A translation that lost %1 would have nowhere to put the link, and one containing "http"
        // would carry a fixed link that ignores the build setting.
        EXPECT_NE(text->find("%1"), std::string::npos);
        EXPECT_EQ(text->find("http"), std::string::npos);
    }
}

TEST_F(ServicesTest, DesktopStandInsTraceOneLineACallAndNeverASecret) {
    const auto& s = BuildSettings::instance();
    testsupport::TraceCapture trace;
    DesktopGameServices games;
    DesktopAnalytics analytics;
    DesktopDeviceId device;
    DesktopShareSheets share;
    DesktopUrlOpener url;
    DesktopAdverts adverts;
    DesktopNativeExtensions extensions;
    DesktopNotifications notifications;
    DesktopSocialSdk social;
    // The position in this list matters: the loop below singles out the call at index 9,
    // setUserId. Adding or removing a call before it means changing that index too.
    std::vector<std::function<void()>> calls = {
        [&] { games.start(); },
        [&] { games.authenticateLocalPlayer(); },
        [&] { games.reportAchievement("Progress_Visible_Welcome", 5, true); },
        [&] { games.requestAchievements(); },
        [&] { games.requestLeaderboard("goals", 0, 2, 1, 25); },
        [&] { games.showStandardView(); },
        [&] { analytics.setAppVersion("1.0.0"); },
        [&] { analytics.setApiKey("ios", s.analyticsApiKey("ios")); },
        [&] { analytics.setApiKey("android", s.analyticsApiKey("android")); },
        [&] { analytics.setUserId(device.deviceId(s.deviceIdSalt())); },
        [&] { analytics.startSession(); },
        [&] { analytics.setSendEventsOnPause(true); },
        [&] {
            analytics.logEvent("level_up", {{"gp", 0}, {"level", 1}});
        },
        [&] { analytics.stopSession(); },
        [&] { share.shareActivity("Play", "https://x.example/", nullptr); },
        [&] { share.compose("com.apple.social.twitter", "Play", nullptr, ""); },
        [&] { share.shareText("Partage", "Play"); },
        [&] { share.shareImageFile("Partage", "Play", "temp.jpg"); },
        [&] { url.openUrl(s.iosAppPageLink()); },
        [&] { adverts.start(s.advertKeys("android")); },
        [&] { EXPECT_EQ(extensions.createContext("com.nurwick.AdMob", ""), nullptr); },
        [&] {
            notifications.schedule(
                {"002", "Tarvolo 2015", "Are you in the game?", "Tarvolo 2015", 0, 86400, true, 3});
        },
        [&] { notifications.cancel("002"); },
        [&] { notifications.setBadgeNumber(1); },
        [&] { social.reportInstall("com.nurwick.tarvolo"); },
    };
    // deviceId() is evaluated as the argument of setUserId and traces a line of its own, so that
    // one entry is expected to add 1 + 1 = 2 lines.
    size_t extraForDeviceId = 1;  // the device id is asked inside the user-id call
    for (size_t i = 0; i < calls.size(); ++i) {
        // The count is taken right before the call, so the difference belongs to this entry alone
        // even though the capture keeps growing.
        size_t before = trace.lines().size();
        calls[i]();
        size_t expected = (i == 9 ? 1 + extraForDeviceId : 1);
        EXPECT_EQ(trace.lines().size() - before, expected) << "call " << i;
    }
    // The badge is remembered as well as traced, so it can be read back after setBadgeNumber(1).
    EXPECT_EQ(notifications.badgeNumber(), 1);
    EXPECT_FALSE(games.isSupported());
    EXPECT_FALSE(share.activitySheetSupported());
    // Searched once all calls have run, over the complete capture, so a secret is found whichever
    // call printed it.
    for (auto& line : trace.lines())
        for (auto& secret : s.secrets()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

// The id is derived from a stored seed and the salt. The same salt gives the same 32 lower-case
// hex digits, and another salt gives a different id from the same store.
TEST_F(ServicesTest, DesktopDeviceIdIsStableAndDependsOnTheSalt) {
    DesktopDeviceId device;
    std::string a = device.deviceId("salt one");
    EXPECT_TRUE(std::regex_match(a, std::regex("[0-9a-f]{32}"))) << a;
    // A new object has no memory of the first call, so an equal id shows that the seed was read
    // back from storage.
    EXPECT_EQ(DesktopDeviceId().deviceId("salt one"), a) << "kept in the storage folder";
    EXPECT_NE(device.deviceId("salt two"), a);
}

// Overwrites the stored seed in several ways and checks that a new id is both announced and kept.
// The last part shows the exception, where a usable backup preserves the old id.
TEST_F(ServicesTest, ADamagedDeviceFileIsTracedSinceTheIdChanges) {
    // Creates the store and gives the id that the first damaged case is compared with.
    std::string before = DesktopDeviceId().deviceId("salt");
    auto file = platform::Files::storageDirectory() / "device.json";
    struct Case {
        const char* text;
        const char* traced;
    };
    // The first text is cut off and fails as JSON, so the file is set aside under a numbered name.
    // The other two parse but hold a seed of the wrong type or length, which leads to the other
    // message.
    const Case cases[] = {
        {"{\"seed\": \"0123", "DeviceId: store \"device\" unreadable, kept as device.json.corrupt-1"},
        {"{\"seed\": 17}", "DeviceId: the stored seed is not 32 characters long; the id changes"},
        {"{\"seed\": \"short\"}", "DeviceId: the stored seed is not 32 characters long; the id changes"},
    };
    for (const auto& c : cases) {
        // With a backup present the store would recover the old seed and the id would not change.
        // Removing a file that does not exist is no error, so the first round needs no check.
        std::filesystem::remove(platform::Files::storageDirectory() / "device.json.bak");
        // The stream is a temporary, so it is closed and its text written out at the end of this
        // statement, before the next lines read the file.
        std::ofstream(file) << c.text;
        testsupport::TraceCapture trace;
        std::string after = DesktopDeviceId().deviceId("salt");
        EXPECT_NE(after, before) << c.text;
        EXPECT_TRUE(trace.contains(c.traced)) << c.text;
        EXPECT_EQ(DesktopDeviceId().deviceId("salt"), after) << "the new seed is kept";
        // Each round starts from the id the previous one settled on. After the loop this is the id
        // of the seed now in the file, which the backup part relies on.
        before = after;
    }
    // With a good backup the seed, and so the id, stays.
    std::filesystem::copy_file(file, platform::Files::storageDirectory() / "device.json.bak",
                               std::filesystem::copy_options::overwrite_existing);
    // The main file is cut off again, but its good copy was put beside it first, so the seed can
    // be taken from there.
    std::ofstream(file) << "{\"seed\": ";
    testsupport::TraceCapture trace;
    EXPECT_EQ(DesktopDeviceId().deviceId("salt"), before);
    EXPECT_TRUE(trace.contains("read from its backup"));
    EXPECT_FALSE(trace.contains("the id changes"));
}

// Ten parameters are accepted and an eleventh is refused with an exception. Null stands for an
// event without parameters.
TEST_F(ServicesTest, AnalyticsTakesAtMostTenParameters) {
    RecordingAnalytics analytics;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (int i = 0; i < 10; ++i) params["p" + std::to_string(i)] = i;
    analytics.logEvent("ten", params);
    params["p10"] = 10;
    EXPECT_THROW(
        {
            try {
                // The inner try exists to look at the message. It rethrows so that EXPECT_THROW
                // still sees the exception and checks its type.
                analytics.logEvent("eleven", params);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "too much params");
                throw;
            }
        },
        std::invalid_argument);
    analytics.logEvent("none", nullptr);
    // Two events, not three: the refused one must leave no record, which puts "none" at index 1.
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].params.size(), 10u);
    EXPECT_EQ(analytics.events[1].name, "none");
}

// Shows how a test drives the doubles: it calls through the service interfaces and uses the
// pointers in r to inject failures, answers and events.
TEST_F(ServicesTest, RecordingDoublesRecordAndCanBeDriven) {
    auto r = Services::useRecording();
    // The pointers in r refer to the very objects that Services hands out, so code under test and
    // the test itself see the same state.
    EXPECT_EQ(&Services::instance().gameServices(), r.gameServices);

    // Game services: a failing call throws once; sign-in and the list come when the test says.
    int signedIn = 0;
    std::vector<AchievementRecord> list;
    r.gameServices->addEventListener(IGameServices::SIGNED_IN, [&](Event&) { ++signedIn; });
    // The payload is copied out of the event into list, so it can be examined after the listener
    // has returned.
    r.gameServices->addEventListener(IGameServices::ACHIEVEMENTS_LOADED,
                                     [&](Event& e) { list = *e.dataAs<std::vector<AchievementRecord>>(); });
    // Arms a single failure: the next call throws, and the same call after it goes through.
    r.gameServices->failNextCall("not signed in");
    EXPECT_THROW(r.gameServices->reportAchievement("Progress_Visible_Welcome", 5, true), std::runtime_error);
    r.gameServices->reportAchievement("Progress_Visible_Welcome", 5, true);
    EXPECT_EQ(r.gameServices->reports.size(), 1u);
    // The failed attempt appears in calls but not in reports, giving 2 and 1. The trailing "5 1"
    // is the value 5 followed by true written as 1.
    EXPECT_EQ(r.gameServices->calls.count("reportAchievement Progress_Visible_Welcome 5 1"), 2u);
    r.gameServices->completeSignIn({"p1", "Alias"});
    EXPECT_EQ(signedIn, 1);
    EXPECT_TRUE(r.gameServices->isAuthenticated());
    r.gameServices->deliverAchievements({{"Progress_Visible_Welcome", 5}});
    ASSERT_EQ(list.size(), 1u);

    // Extensions: only those made available give a context; calls and status go through it.
    EXPECT_EQ(Services::instance().extensions().createContext("com.nurwick.AdMob", ""), nullptr);
    // The handler answers for the native side. Its result is the function name and the argument
    // count, so three arguments to initAdMob come back as "initAdMob:3".
    r.extensions->makeAvailable("com.nurwick.AdMob",
                                [](const std::string& fn, const std::vector<nlohmann::json>& args) {
                                    return nlohmann::json(fn + ":" + std::to_string(args.size()));
                                });
    auto ctx = Services::instance().extensions().createContext("com.nurwick.AdMob", "");
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(ctx->call("initAdMob", {"9402817365", "label", "0"}), "initAdMob:3");
    EXPECT_TRUE(
        r.extensions->calls.contains("call com.nurwick.AdMob initAdMob [\"9402817365\",\"label\",\"0\"]"));
    std::string status;
    ctx->addEventListener(ExtensionContext::STATUS,
                          [&](Event& e) { status = e.dataAs<ExtensionStatus>()->code; });
    // The status is addressed by extension id and reaches the listener on the open context before
    // this call returns.
    r.extensions->emitStatus("com.nurwick.AdMob", "ready", "status");
    EXPECT_EQ(status, "ready");
    // A disposed context no longer counts as live, and calling it throws rather than returning an
    // empty answer.
    ctx->dispose();
    EXPECT_EQ(r.extensions->liveContexts(), 0u);
    EXPECT_THROW(ctx->call("x", {}), std::runtime_error);

    // Notifications: one per id, the later replacing the earlier.
    r.notifications->schedule({"002", "a", "first", "", 1, 0, false, 0});
    r.notifications->schedule({"002", "a", "second", "", 2, 0, false, 0});
    // Both requests used the id "002", so one entry remains and it carries the second body.
    // Cancelling that id empties the map.
    ASSERT_EQ(r.notifications->scheduled.size(), 1u);
    EXPECT_EQ(r.notifications->scheduled["002"].body, "second");
    r.notifications->cancel("002");
    EXPECT_TRUE(r.notifications->scheduled.empty());

    // A context that outlives its double stays safe.
    auto survivor = Services::instance().extensions().createContext("com.nurwick.AdMob", "");
    // Switching back discards the doubles while survivor is still held. Its next call has to throw
    // and not reach into the discarded double, and the pointers in r must not be used from here
    // on.
    Services::useDesktop();
    EXPECT_THROW(survivor->call("x", {}), std::runtime_error);
}

// The desktop bridge has no page: calls give null and a trace line. The recording bridge plays
// both directions, answering calls to the page and letting the test call back as the page.
TEST_F(ServicesTest, PageBridgeIsAbsentOnDesktopAndTheRecordingOneGuardsItsCallbacks) {
    testsupport::TraceCapture trace;
    IPageBridge& desktop = Services::instance().pageBridge();
    EXPECT_FALSE(desktop.available());
    EXPECT_TRUE(desktop.call("console.log", {"x"}).is_null());
    desktop.addCallback("Notify", [](const nlohmann::ordered_json&) { return nlohmann::ordered_json(); });
    desktop.openInTopWindow("https://apps.facebook.com/tarvolo/");
    EXPECT_TRUE(trace.contains("PageBridge: no page to call console.log"));
    EXPECT_TRUE(trace.contains("PageBridge: no top window"));

    auto r = Services::useRecording();
    EXPECT_EQ(&Services::instance().pageBridge(), r.pageBridge);
    // This answer is returned for calls into the page, whatever their name, until the test sets
    // another.
    r.pageBridge->answer = 7;
    EXPECT_EQ(Services::instance().pageBridge().call("kwJs.UI.switchToTab", {"shop"}), 7);
    ASSERT_EQ(r.pageBridge->calls.size(), 1u);
    EXPECT_EQ(r.pageBridge->calls[0].arguments, nlohmann::ordered_json({"shop"}));
    std::vector<nlohmann::ordered_json> heard;
    // The callback notes what it receives, so the final count shows which of the page's calls got
    // through.
    r.pageBridge->addCallback("Notify", [&](const nlohmann::ordered_json& args) {
        heard.push_back(args);
        return nlohmann::ordered_json("ok");
    });
    // No domain has been allowed yet, so the call gives null and the callback is not run. The same
    // call succeeds once its domain is allowed.
    EXPECT_TRUE(r.pageBridge->pageCalls("Notify", {"gotFocus"}, "evil.example").is_null());
    r.pageBridge->allowDomain("tarvolo.nurwick.example");
    EXPECT_EQ(r.pageBridge->pageCalls("Notify", {"gotFocus"}, "tarvolo.nurwick.example"), "ok");
    EXPECT_TRUE(r.pageBridge->pageCalls("Other", {}, "tarvolo.nurwick.example").is_null());
    // Of three calls from the page, one was delivered. The other two had a domain that was not
    // allowed and a name with no callback.
    EXPECT_EQ(heard.size(), 1u);
}

// In a headless run the opener reports false and starts no browser, but the address is still
// traced so tests can check what would have been opened.
TEST_F(ServicesTest, DesktopOpensNoUrlInAHeadlessRun) {
    testsupport::TraceCapture trace;
    EXPECT_FALSE(DesktopUrlOpener().openUrl("https://tarvolo.nurwick.example/"));
    EXPECT_TRUE(trace.contains("OpenUrl: https://tarvolo.nurwick.example/"));
}
