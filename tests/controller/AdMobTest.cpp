/*
 * Runs the conversion tracker against a recording double and checks which native calls it makes.
 * The device's manufacturer string and the double's ability to create a context decide whether the
 * init call goes through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controller/AdMob.h"
#include "fakes/RecordingServices.h"
#include "platform/services/BuildSettings.h"
#include "support/HeadlessApp.h"

using controller::AdMob;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
class ConversionTracking : public testsupport::LogicApp {
  protected:
    void TearDown() override {
        AdMob::reset();
        LogicApp::TearDown();
    }
    // Resetting first lets one test start several times. The manufacturer is set before bind and
    // getInstance, so whichever of them reads it sees the new device.
    AdMob& startOn(const char* manufacturer) {
        AdMob::reset();
        stage().mutableCapabilities().manufacturer = manufacturer;
        AdMob::bind(&tracker);
        return AdMob::getInstance();
    }
    fakes::RecordingTracker tracker;
};
}  // namespace

TEST_F(ConversionTracking, StartsOnIOS) {
    auto settings = *platform::BuildSettings::parse(
        R"({"advertConversion": {"id": "1234567890", "label": "AbCdEfGhIjKlMnOp-_1"}})");
    AdMob& ad = startOn("Apple iOS");
    EXPECT_TRUE(ad.isAdMobSupported());
    EXPECT_EQ(&AdMob::getInstance(), &ad);
    // The id and label come from the settings, and a third argument, "0", is added to them.
    ad.start(settings);
    EXPECT_THAT(tracker.calls,
                ElementsAre("context com.nurwick.AdMob", "call initAdMob 1234567890 AbCdEfGhIjKlMnOp-_1 0"));
    testsupport::TraceCapture trace;
    tracker.status("INIT_OK", "status");
    EXPECT_TRUE(trace.contains("INIT_OK"));
}

TEST_F(ConversionTracking, DoesNothingElsewhereOrWithoutContext) {
    for (const char* m : {"Android", "desktop"}) {
        tracker.calls.clear();
        AdMob& ad = startOn(m);
        ad.init("1234567890", "label", "0");
        EXPECT_FALSE(ad.isAdMobSupported()) << m;
        EXPECT_THAT(tracker.calls, IsEmpty()) << m;
    }
    tracker.calls.clear();
    // The context is asked for but not obtained. The request stays the sole recorded call, since
    // init then sends nothing.
    tracker.canCreate = false;
    testsupport::TraceCapture trace;
    AdMob& ad = startOn("Apple iOS");
    EXPECT_TRUE(trace.contains("no context"));
    ad.init("1234567890", "label", "0");
    EXPECT_THAT(tracker.calls, ElementsAre("context com.nurwick.AdMob"));
}
