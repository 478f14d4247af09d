/*
 * Checks when RatingManager asks for a rating, what it stores between starts and which store page
 * it opens. The fixture builds a manager over recording fakes and moves a virtual wall clock, so
 * that days pass at once. A prompt needs two things together: the stored time must have passed,
 * and the action count must land on a slot, the first of every five. Both values are kept in
 * storage, and restart() shows what survives there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "controller/RatingManager.h"
#include "fakes/FakeProfile.h"
#include "fakes/RecordingServices.h"
#include "kw/utils/NumberReader.h"
#include "platform/services/BuildSettings.h"
#include "support/HeadlessApp.h"

using controller::RatingManager;

namespace {

// Stored times and the clock are in milliseconds.
constexpr int64_t HOUR = 3600000;

class Rating : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        LogicApp::SetUp();
        startedAt = stage().clock().wallMillis();
        restart();
    }
    void TearDown() override {
        // The manager goes first, while the stage and storage set up by the base class still
        // exist.
        manager.reset();
        LogicApp::TearDown();
    }
    // The game starts again: a new manager over the stored schedule, as start-up makes it.
    void restart() {
        // The old manager must be gone before the new one is constructed. With the assignment
        // alone, the new one would be built while the old one still lives, and the constructor
        // throws on a second instance.
        manager.reset();
        manager = std::make_unique<RatingManager>(
            RatingManager::Ports{&urls, &settings, [this] { return &profile; }});
        manager->init("123456789", 5, 1);
    }
    // Moves the wall clock to `ms` after the first start.
    void at(int64_t ms) {
        auto& clock = stage().clock();
        // The wall time less the running time gives the present epoch, and the bracket adds the
        // distance to the target. If the clock stands at 23 hours and the target is 24 hours, the
        // epoch moves on by one hour. Targets count from the first start, so repeated calls do not
        // add up.
        clock.setVirtualEpoch(clock.wallMillis() - clock.millis() + (startedAt + ms - clock.wallMillis()));
    }
    // The answers of n counted actions.
    std::vector<bool> actions(int n) {
        std::vector<bool> out;
        for (int i = 0; i < n; ++i) out.push_back(manager->incrementActions());
        return out;
    }
    // Builds the expected answers from positions counted from 1: askedAt({1}, 6) is one true
    // followed by five false.
    static std::vector<bool> askedAt(std::initializer_list<int> positions, int n) {
        std::vector<bool> out(n, false);
        for (int p : positions) out[p - 1] = true;
        return out;
    }

    const platform::BuildSettings settings = *platform::BuildSettings::parse(R"({"store": {
        "iosAppPage": "https://apps.example/app/id{id}",
        "iosReviewPage": "https://apps.example/review?id={id}",
        "androidDetails": "https://play.example/details?id={id}",
        "androidApplicationId": "air.com.tarvolo.game"}})");
    fakes::RecordingUrls urls;
    fakes::FakeProfile profile;
    std::unique_ptr<RatingManager> manager;
    int64_t startedAt = 0;
};

}  // namespace

TEST_F(Rating, FreshInstallWaitsADay) {
    auto data = manager->ratingData();
    EXPECT_EQ(data["actions"], 0);
    EXPECT_EQ(data["nextTimeStamp"], startedAt + 24 * HOUR);
    at(23 * HOUR);
    EXPECT_EQ(actions(12), std::vector<bool>(12, false));
    // Actions during the waiting day are not counted, so the first one after it is still number 1
    // and can ask.
    EXPECT_EQ(manager->ratingData()["actions"], 0);
}

TEST_F(Rating, ScheduleAfterTheFirstDayAcrossRestarts) {
    at(24 * HOUR + 1);
    EXPECT_EQ(actions(6), askedAt({1}, 6));
    // The 6th action is due but the day has not passed: it waits on that slot, across a restart.
    restart();
    EXPECT_EQ(manager->ratingData()["actions"], 5);
    EXPECT_EQ(actions(3), askedAt({}, 3));
    // A day after the first prompt the waiting slot asks; the next slot, five actions on, waits again.
    at(48 * HOUR + 2);
    EXPECT_EQ(actions(6), askedAt({1}, 6));
    EXPECT_EQ(manager->ratingData()["nextTimeStamp"], startedAt + 72 * HOUR + 2);
    // The waiting slot asks as action 6, then 7 to 10 are counted. Action 11 would be the next
    // slot, but the new day has only begun, so the count stops at 10. The next time is the moment
    // of asking, 48 hours and 2 ms, plus 24 hours.
    EXPECT_EQ(manager->ratingData()["actions"], 10);
}

TEST_F(Rating, NeverAgainAfterARatingOrARefusal) {
    manager->noMoreRating();
    EXPECT_EQ(profile.rateCalls, 1);
    // A count of -1 marks the schedule as ended. It is stored, so neither the passing of time nor
    // a new start brings the prompt back.
    EXPECT_EQ(manager->ratingData()["actions"], -1);
    at(100 * HOUR);
    EXPECT_EQ(actions(20), std::vector<bool>(20, false));
    restart();
    EXPECT_EQ(actions(20), std::vector<bool>(20, false));
    EXPECT_EQ(manager->ratingData()["actions"], -1);
}

TEST_F(Rating, OneManagerAtATime) {
    try {
        RatingManager second({&urls, &settings, nullptr});
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "cannot create RatingManager singleton twice");
    }
    // The failed construction must leave the first manager registered; destroying that one clears
    // the pointer.
    EXPECT_EQ(RatingManager::instance(), manager.get());
    manager.reset();
    EXPECT_EQ(RatingManager::instance(), nullptr);
}

TEST_F(Rating, StorePageForEachSystem) {
    struct Case {
        const char* manufacturer;
        const char* os;
        std::vector<std::string> opened;
    };
    // On iOS the {id} is the number given to init(), and the system version picks the page: 7.1.2
    // opens the app page and 8.1 the review page. Android uses the application id from the
    // settings, and a desktop opens nothing.
    const Case cases[] = {
        {"Apple iOS", "iPhone OS 7.1.2 iPhone5,1", {"https://apps.example/app/id123456789"}},
        {"Apple iOS", "iPhone OS 8.1 iPhone7,2", {"https://apps.example/review?id=123456789"}},
        {"Android Linux", "Linux 3.4.0", {"https://play.example/details?id=air.com.tarvolo.game"}},
        {"desktop", "Linux", {}},
    };
    for (const auto& c : cases) {
        // The system is changed under a manager that already exists, so it has to be read when the
        // page is opened, not remembered from init().
        stage().mutableCapabilities().manufacturer = c.manufacturer;
        stage().mutableCapabilities().os = c.os;
        urls.opened.clear();
        manager->gotoApplicationPage();
        EXPECT_EQ(urls.opened, c.opened) << c.os;
    }
}

TEST_F(Rating, AFailedWriteIsTracedAndTheCountKept) {
    at(24 * HOUR + 1);
    // Each flush now throws. The action must still be counted in memory and the prompt still
    // given.
    platform::LocalStore::setFaultHook(
        [](platform::LocalStore::FlushStep) { throw std::runtime_error("no space"); });
    testsupport::TraceCapture trace;
    EXPECT_TRUE(manager->incrementActions());
    platform::LocalStore::setFaultHook(nullptr);
    EXPECT_TRUE(trace.contains("no space"));
    EXPECT_FALSE(manager->incrementActions());
    restart();
    // The 2 is the action whose write failed plus the one after it, which was written once the
    // hook was removed.
    EXPECT_EQ(manager->ratingData()["actions"], 2);
}

TEST_F(Rating, DamagedStoredValuesRestartTheScheduleInsteadOfEndingIt) {
    struct Case {
        const char* file;
        int64_t actions;      // read back after the start
        bool traced;          // a damaged value is named in the trace
        bool askedAfterADay;  // the first action a day later asks
    };
    // A damaged count starts again at 0, while a damaged time leaves a good count of 5 alone. The
    // text "5" is accepted as a number without a trace. Of the negative counts, -1 is valid and
    // means ended, but -5 is damage.
    const Case cases[] = {
        // Once a cast out of range: the count came out negative and the prompt was off for good.
        {R"({"actions": 1e300, "nextTimeStamp": 1})", 0, true, true},
        {R"({"actions": -5, "nextTimeStamp": 1})", 0, true, true},
        {R"({"actions": "  12abc", "nextTimeStamp": 1})", 0, true, true},
        {R"({"actions": true, "nextTimeStamp": 1})", 0, true, true},
        {R"({"actions": 5, "nextTimeStamp": "0x7fffffff"})", 5, true, true},
        {R"({"actions": 5, "nextTimeStamp": 1e300})", 5, true, true},
        {R"({"actions": "5", "nextTimeStamp": 1})", 5, false, true},
        {R"({"actions": -1, "nextTimeStamp": 1})", -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        manager.reset();
        std::ofstream(platform::Files::storageDirectory() / "rating.json") << c.file;
        testsupport::TraceCapture trace;
        restart();
        EXPECT_EQ(kw::NumberReader::whole(manager->ratingData()["actions"], -1, 100), c.actions);
        EXPECT_EQ(trace.contains("rating: \""), c.traced);
        int64_t next = manager->ratingData()["nextTimeStamp"].get<int64_t>();
        EXPECT_GE(next, 1);
        EXPECT_LE(next, stage().clock().wallMillis() + 24 * HOUR);
        // One millisecond past the stored time; at() counts from the first start, hence the
        // subtraction.
        at(next - startedAt + 1);
        // The count lands on the prompt's slot (the 1st of every 5) within five actions.
        auto answers = actions(5);
        // From a count of 0 the first action asks, and from 5 the next one is number 6, which is a
        // slot again. Five actions cover exactly one slot, so one prompt is expected unless the
        // schedule has ended.
        EXPECT_EQ(std::count(answers.begin(), answers.end(), true), c.askedAfterADay ? 1 : 0);
    }
}
