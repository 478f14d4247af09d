/*
 * Builds the event logger over recording doubles and checks what reaches the analytics service. A
 * fake profile supplies the context, build() installs the process-wide logger, and logEvent merges
 * that context into the caller's parameters before the double records the event. The tests change
 * the fake profile or its loaded flag between steps to see which values an event picks up. Because
 * the logger is a singleton that refuses a second build, it is dropped after each test.
 */
#include <gtest/gtest.h>

#include "controller/ActionLogger.h"
#include "controller/FlurryLogger.h"
#include "fakes/FakeProfile.h"
#include "fakes/RecordingServices.h"
#include "platform/services/BuildSettings.h"
#include "support/HeadlessApp.h"

using controller::ActionLogger;
using controller::FlurryLogger;
using nlohmann::json;

namespace {

class Analytics : public ::testing::Test {
  protected:
    void SetUp() override {
        profile.gpValue = 1200;
        profile.levelValue = 7;
        profile.quick = 2;
        profile.story = 14;
        profile.multi = 0;
        profile.worldCup = 3;
        profile.team = "the panthers";
    }
    void TearDown() override { ActionLogger::resetInstance(); }

    ActionLogger& build() {
        // The ports hold addresses of fixture members, and the profile is asked for through a
        // function. A test can therefore change profileLoaded or a profile value and the logger
        // meets the change at its next read.
        FlurryLogger::Ports ports{&analytics, &deviceId, &settings,
                                  [this] { return profileLoaded ? &profile : nullptr; }};
        ActionLogger::build(std::make_unique<FlurryLogger>(ports, "1.4.2"));
        return ActionLogger::instance();
    }

    fakes::RecordingAnalytics analytics;
    fakes::FakeDeviceId deviceId;
    const platform::BuildSettings settings = *platform::BuildSettings::parse(R"({
        "analytics": {"iosApiKey": "IOSKEY0123456789ABCD", "androidApiKey": "ANDKEY0123456789ABCD"},
        "deviceIdSalt": "tarvolo-salt"})");
    fakes::FakeProfile profile;
    bool profileLoaded = true;
};

// This is what the SetUp values must turn into. The counts are one string compared exactly, so its
// spacing matters: there is a space after the first comma and none after the others.
const json CONTEXT = {{"gp", 1200},
                      {"level", 7},
                      {"nb_game_played", "quick:2, story:14,multi:0,world_cup:3"},
                      {"chosen_team", "the panthers"},
                      {"user_id", "DEVICE-42"}};

}  // namespace

TEST_F(Analytics, BuildingSetsTheServiceUpInOrder) {
    build();
    // Comparing the whole vector pins the order as well as the content: version, keys and user are
    // set before the session starts.
    EXPECT_EQ(analytics.calls, (std::vector<std::string>{"version 1.4.2", "ios key IOSKEY0123456789ABCD",
                                                         "android key ANDKEY0123456789ABCD", "user DEVICE-42",
                                                         "start session", "send on pause on"}));
    EXPECT_EQ(deviceId.salt, "tarvolo-salt");
}

TEST_F(Analytics, SingletonMisuse) {
    try {
        ActionLogger::instance();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "singleton not initialized, call ActionLogger::build");
    }
    // The first half needs no logger to exist; from here on one does, so the second build() is the
    // call that throws.
    build();
    try {
        build();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "singleton cannot be initialized twice");
    }
}

TEST_F(Analytics, ContextIsAddedOverTheCallersParameters) {
    auto& log = build();
    log.logEvent("level_up");
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].first, "level_up");
    EXPECT_EQ(analytics.events[0].second, CONTEXT);

    // Read afresh at every event; a caller's "gp" gives way to the profile's.
    profile.gpValue = 50;
    // The caller's gp of -1 collides with the context. The event must carry 50, the value just put
    // in the profile, while the three other parameters pass through beside the context.
    log.logEvent("end_story_game",
                 {{"result", 1}, {"score", "2-1"}, {"visitor_team_name", "Lions"}, {"gp", -1}});
    json expected = CONTEXT;
    expected["gp"] = 50;
    expected["result"] = 1;
    expected["score"] = "2-1";
    expected["visitor_team_name"] = "Lions";
    EXPECT_EQ(analytics.events[1].second, expected);
}

TEST_F(Analytics, EmptyBracesAreAnEmptyObjectAndGetTheContext) {
    // Screens with no parameters of their own write logEvent(name, {}); those braces make a null
    // json value, which must not be taken for "no parameters".
    auto& log = build();
    log.logEvent("level_up", {});
    log.logEvent("team_created", json());
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].second, CONTEXT);
    EXPECT_EQ(analytics.events[1].second, CONTEXT);
}

TEST_F(Analytics, NoParametersMeansNoContextEither) {
    auto& log = build();
    // Zeroed after build(), so that reads made while setting up do not count against the event.
    profile.reads = 0;
    log.logEvent("x", nullptr);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].second, json::object());
    EXPECT_EQ(profile.reads, 0);
}

TEST_F(Analytics, AtMostTenParametersInAll) {
    auto& log = build();
    // Five parameters and the five context entries make exactly ten, which is accepted. The sixth
    // makes eleven and throws.
    json five = {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}};
    log.logEvent("five", five);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].second.size(), 10u);

    json six = five;
    six["f"] = 6;
    try {
        log.logEvent("six", six);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "too much params");
    }
    // The refused event never reached the service: the count is still that of the first one.
    EXPECT_EQ(analytics.events.size(), 1u);
}

TEST_F(Analytics, BeforeTheProfileTheContextKeepsItsStartingValues) {
    // With a null profile the event still goes out, with zeros and empty strings. The user id
    // stays, as it comes from the device id and not from the profile.
    profileLoaded = false;
    auto& log = build();
    log.logEvent("early");
    EXPECT_EQ(analytics.events[0].second, json({{"gp", 0},
                                                {"level", 0},
                                                {"nb_game_played", ""},
                                                {"chosen_team", ""},
                                                {"user_id", "DEVICE-42"}}));
}

TEST_F(Analytics, TraceNeverShowsTheDeviceIdInARelease) {
    auto& log = build();
    testsupport::TraceCapture trace;
    log.logEvent("level_up");
    ASSERT_TRUE(trace.contains("level_up"));
    EXPECT_TRUE(trace.contains("the panthers"));
    // An equality, so it checks both ways: a release build must leave the id out, and another
    // build must show it.
    EXPECT_EQ(trace.contains("DEVICE-42"), !platform::Debug::isReleaseBuild());
    EXPECT_FALSE(trace.contains("IOSKEY0123456789ABCD"));
}
