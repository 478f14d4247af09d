/*
 * Drives the load queue against a local HTTP server, on a stage whose clock moves only when frames
 * are stepped. Each test hands loaders to the queue and pumps frames until a listener has noted an
 * outcome; launches and outcomes go into one shared log, so their order across loaders can be
 * checked. Delays are measured in virtual milliseconds, while replies need real time, which the
 * pump grants by sleeping between frames. Replies under /hold/ stay open until the test releases
 * them by name, and that fixes which loads are running at a given moment.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "kw/events/net/LoadingEvent.h"
#include "kw/net/LoaderManager.h"
#include "kw/net/loaders/ExtendedLoader.h"
#include "kw/net/loaders/ExtendedURLLoader.h"
#include "platform/http/HttpClient.h"
#include "support/HeadlessApp.h"
#include "support/LocalServer.h"
#include "support/RecordingErrors.h"

using kw::ExtendedURLLoader;
using kw::LoaderManager;
using kw::LoadingEvent;

namespace {

// The default limit is 16 << 20 = 16777216 bytes, far above the replies used here, so a size
// failure needs an explicit smaller limit.
platform::HttpRequestOptions get(const std::string& url, uint64_t maxBytes = 16 << 20) {
    platform::HttpRequestOptions o;
    o.url = url;
    o.maxBytes = maxBytes;
    return o;
}

// A text loader that notes its launches, failures and outcome, with the virtual time of each.
class Traced : public ExtendedURLLoader {
  public:
    // The log may be null; the loader then keeps just its own launches, failures and outcome.
    Traced(std::string name, const std::string& url, std::vector<std::string>* log,
           uint64_t maxBytes = 16 << 20)
        : ExtendedURLLoader(get(url, maxBytes)), name(std::move(name)), _log(log) {
        // These two events are the queue's verdict on the whole load, and they alone set the
        // outcome.
        addEventListener(LoadingEvent::LOADER_SUCCESS, [this](platform::Event&) { note("done"); });
        addEventListener(LoadingEvent::LOADER_FAIL, [this](platform::Event&) { note("failed"); });
        // These events belong to a single try. A load that is tried three times can therefore
        // collect three failures but ends with one outcome.
        for (const char* type : {IO_ERROR, SECURITY_ERROR, COMPLETE})
            addEventListener(type, [this, type](platform::Event&) {
                if (std::string(type) != COMPLETE) failures.push_back(now());
                ++heard[type];
            });
    }
    // Retries come through here too, so the size of launches is the number of tries. The time and
    // the log entry are taken before the base class starts the request, so they precede whatever
    // it sets off.
    void launch() override {
        launches.push_back(now());
        note("launch");
        ExtendedURLLoader::launch();
    }
    static int64_t now() { return platform::NativeStage::instance().clock().millis(); }
    void note(const std::string& what) {
        // A launch leaves the outcome alone, so a loader that is queued a second time still shows
        // "done" from its first run. Waiting on the outcome is then not enough.
        outcome = what == "launch" ? outcome : what;
        if (_log) _log->push_back(what + " " + name);
    }

    std::string name;
    std::string outcome;
    std::vector<int64_t> launches, failures;
    std::map<std::string, int> heard;

  private:
    std::vector<std::string>* _log;
};

class LoaderManagerTest : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        LogicApp::SetUp();
        errors = &testsupport::RecordingErrors::install();
    }
    void TearDown() override {
        // The order matters: the queue is emptied first, then the HTTP client stops, and only then
        // does the server it talks to go away. The error manager stays until last, so that errors
        // raised on the way still have a receiver. Loaders that are locals of the test body are
        // already destroyed by now.
        LoaderManager::reset();
        platform::HttpClient::shutdown();
        server.reset();
        kw::ErrorsManager::uninstall();
        LogicApp::TearDown();
    }
    // Frames (each 1/60 s of virtual time) until `done`, with the network given real time in between.
    bool pumpUntil(const std::function<bool()>& done, int maxFrames = 4000, int sleepMs = 1) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the loop to catch the last frame. The default 4000 frames are about 67 s
        // of virtual time but may take little more than 4 s of real time.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            stage().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
        }
        return done();
    }
    void pump(int n) {
        // A condition that never holds makes the loop run all n frames; the false result is
        // expected and dropped.
        pumpUntil([] { return false; }, n);
    }
    // The test owns the loader and the queue is given a plain pointer, so the test decides how
    // long it lives.
    std::unique_ptr<Traced> load(const std::string& name, const std::string& path) {
        return std::make_unique<Traced>(name, server->url(path), &log);
    }
    LoaderManager& queue() { return LoaderManager::instance(); }

    // gtest builds a new fixture for each test, so each has its own server and starts with an
    // empty log.
    std::unique_ptr<testsupport::LocalServer> server = std::make_unique<testsupport::LocalServer>();
    testsupport::RecordingErrors* errors = nullptr;
    std::vector<std::string> log;
};

bool contains(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

}  // namespace

TEST_F(LoaderManagerTest, NormalLoadsWaitWhileAPriorityLoadRuns) {
    std::vector<std::unique_ptr<Traced>> normal;
    for (int i = 1; i <= 4; ++i)
        normal.push_back(load("n" + std::to_string(i), "/hold/n" + std::to_string(i)));
    for (auto& l : normal) queue().addLoader(l.get());
    // No frame has been stepped yet: addLoader itself launches while a place is free. Three normal
    // loads fill the places and the fourth waits.
    EXPECT_EQ(log, (std::vector<std::string>{"launch n1", "launch n2", "launch n3"}));
    EXPECT_EQ(queue().runningNormal(), 3u);
    EXPECT_EQ(queue().waitingNormal(), 1u);

    auto p = load("p", "/hold/p");
    queue().addLoader(p.get(), 3, true);
    EXPECT_EQ(log.back(), "launch p") << "a priority load starts at once";
    // Waits until all four requests have reached the server, so that the releases below answer
    // requests that are really open.
    ASSERT_TRUE(pumpUntil([&] { return server->held() == 4; }));

    server->release("n1");
    ASSERT_TRUE(pumpUntil([&] { return normal[0]->outcome == "done"; }));
    // Ten more frames give the queue the chance to start n4 wrongly; without them the check below
    // could pass too early.
    pump(10);
    EXPECT_FALSE(contains(log, "launch n4")) << "no normal load starts while a priority load runs";
    EXPECT_EQ(queue().runningNormal(), 2u);

    server->release("p");
    ASSERT_TRUE(pumpUntil([&] { return p->outcome == "done"; }));
    // The end of the last priority load lets normal loads start again, and n4 is launched by the
    // time p's outcome is seen. That makes 2 + 1 = 3 running.
    EXPECT_TRUE(contains(log, "launch n4"));
    EXPECT_EQ(queue().runningNormal(), 3u);
    for (const char* id : {"n2", "n3", "n4"}) server->release(id);
    ASSERT_TRUE(pumpUntil([&] {
        return std::all_of(normal.begin(), normal.end(), [](auto& l) { return l->outcome == "done"; });
    }));
    EXPECT_EQ(queue().runningNormal(), 0u);
    EXPECT_EQ(normal[3]->data(), "held n4");
    EXPECT_TRUE(errors->reports.empty());
}

TEST_F(LoaderManagerTest, FourPriorityLoadsRunAtOnce) {
    std::vector<std::unique_ptr<Traced>> p;
    for (int i = 1; i <= 5; ++i) p.push_back(load("p" + std::to_string(i), "/hold/p" + std::to_string(i)));
    for (auto& l : p) queue().addLoader(l.get(), 1, true);
    EXPECT_EQ(queue().runningPriority(), 4u);
    EXPECT_FALSE(contains(log, "launch p5"));
    server->release("p2");
    ASSERT_TRUE(pumpUntil([&] { return contains(log, "launch p5"); }));
    // The last entry is "launch p5", so the one before it must be the end of p2: the success event
    // goes out before the freed place is filled.
    EXPECT_EQ(log[log.size() - 2], "done p2") << "the fifth starts when one ends";
    for (const char* id : {"p1", "p3", "p4", "p5"}) server->release(id);
    ASSERT_TRUE(pumpUntil([&] { return queue().runningPriority() == 0; }));
}

TEST_F(LoaderManagerTest, AFailingLoadIsTriedAgainAfterOneThenTwoSecondsThenReported) {
    auto l = load("f", "/fail");
    // No try count is given, and the server sees three requests, so three is the default.
    queue().addLoader(l.get());
    ASSERT_TRUE(pumpUntil([&] { return !l->outcome.empty(); }));
    EXPECT_EQ(l->outcome, "failed");
    EXPECT_EQ(server->hits("/fail"), 3u);
    ASSERT_EQ(l->launches.size(), 3u);
    ASSERT_EQ(l->failures.size(), 3u);
    // Retry delays are counted on the stage clock, one frame (17 ms) of slack.
    EXPECT_NEAR(l->launches[1] - l->failures[0], 1000, 17);
    // The wait runs from the failure of a try to the next launch, not from launch to launch, and
    // doubles from 1000 to 2000 ms.
    EXPECT_NEAR(l->launches[2] - l->failures[1], 2000, 17);

    // Every 500 is reported as it comes; the final failure once, to be thrown.
    ASSERT_EQ(errors->reports.size(), 4u);
    // Three tries give three status reports, and the verdict adds a fourth. The first three carry
    // the status event's type, the last one the "ioError" that ended the final try.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(errors->reports[i].name, "kw::HTTPResourceLoadError");
        EXPECT_NE(errors->reports[i].log.find("/fail Status : 500 Type: httpStatus"), std::string::npos);
        EXPECT_TRUE(errors->reports[i].throws);
    }
    EXPECT_EQ(errors->reports[3].name, "kw::ResourceLoadError");
    EXPECT_EQ(errors->reports[3].log,
              "Connection lost, failed to load resource: " + server->url("/fail") + " Type: ioError");
    EXPECT_TRUE(errors->reports[3].throws);
    EXPECT_FALSE(errors->reports[3].isWarning);
    EXPECT_FALSE(queue().isRegistered(l.get()));
}

TEST_F(LoaderManagerTest, A404IsReportedAtOnceAndEndsTheLoadWithoutARetry) {
    auto l = load("m", "/missing");
    // Three tries are allowed, so the single request seen below is due to the 404 and not to the
    // count. The last argument allows errors, which turns the reports into warnings that neither
    // throw nor open a panel.
    queue().addLoader(l.get(), 3, false, true);
    ASSERT_TRUE(pumpUntil([&] { return !l->outcome.empty(); }));
    // 200 frames are about 3.3 s of virtual time, longer than the 1 s and 2 s retry delays, so a
    // scheduled retry would have shown itself.
    pump(200);
    EXPECT_EQ(l->outcome, "failed");
    EXPECT_EQ(server->hits("/missing"), 1u);
    ASSERT_EQ(errors->reports.size(), 2u);
    EXPECT_EQ(errors->reports[0].log, "Connection lost, failed to load resource: " + server->url("/missing") +
                                          " Status : 404 Type: httpStatus");
    for (auto& r : errors->reports) {
        EXPECT_FALSE(r.throws) << "the request allows errors";
        EXPECT_TRUE(r.isWarning);
        EXPECT_FALSE(r.showDPanel);
    }
}

TEST_F(LoaderManagerTest, TruncatedOversizedRefusedAndUnreachableRepliesFail) {
    struct Case {
        const char* what;
        std::string url;
        uint64_t maxBytes;
        // The number of tries asked for, while the next field is the number expected to start.
        // They differ for the ftp address: three are allowed, but the security error ends the load
        // after one.
        unsigned tries;
        size_t launches;
        const char* failure;
    } cases[] = {
        {"truncated", server->url("/truncated"), 16 << 20, 2, 2, "ioError"},
        {"oversized", server->url("/big"), 1000, 1, 1, "ioError"},
        {"not http: refused, never tried again", "ftp://127.0.0.1/x", 16 << 20, 3, 1, "securityError"},
        {"nobody listens", "http://127.0.0.1:" + std::to_string(testsupport::closedPort()) + "/", 16 << 20, 2,
         2, "ioError"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder belongs to the fixture and keeps reports across cases, so the last report
        // could otherwise come from an earlier one.
        errors->reports.clear();
        Traced l(c.what, c.url, nullptr, c.maxBytes);
        queue().addLoader(&l, c.tries);
        ASSERT_TRUE(pumpUntil([&] { return !l.outcome.empty(); }));
        EXPECT_EQ(l.outcome, "failed");
        EXPECT_EQ(l.launches.size(), c.launches);
        // Reading a type that was never heard inserts a count of 0, so this holds when no COMPLETE
        // came at all.
        EXPECT_EQ(l.heard[ExtendedURLLoader::COMPLETE], 0);
        ASSERT_FALSE(errors->reports.empty());
        // Only the last report is checked, because a try may have reported something before the
        // verdict.
        auto& last = errors->reports.back();
        EXPECT_EQ(last.name, "kw::ResourceLoadError");
        EXPECT_NE(last.log.find(std::string("Type: ") + c.failure), std::string::npos) << last.log;
    }
    EXPECT_EQ(queue().runningNormal(), 0u);
}

TEST_F(LoaderManagerTest, ATryWithoutProgressTimesOutAndALateReplyStillReachesTheLoader) {
    auto l = load("t", "/hold/t");
    int64_t start = Traced::now();
    // One try with a time-out of 200 ms, so the first expiry is already the final failure.
    queue().addLoader(l.get(), 1, true, false, 200);
    ASSERT_TRUE(pumpUntil([&] { return !l->outcome.empty(); }));
    EXPECT_EQ(l->outcome, "failed");
    EXPECT_NEAR(Traced::now() - start, 200, 17);
    ASSERT_EQ(errors->reports.size(), 1u);
    EXPECT_EQ(errors->reports[0].name, "kw::TimeoutError");
    EXPECT_EQ(errors->reports[0].log, " request " + server->url("/hold/t") + " has been timeouted");
    EXPECT_EQ(queue().runningPriority(), 0u);

    // The time-out freed the place in the queue but left the request open, so the reply still
    // arrives. The wait counts COMPLETE because the outcome was already set to "failed".
    server->release("t");
    ASSERT_TRUE(pumpUntil([&] { return l->heard[ExtendedURLLoader::COMPLETE] == 1; }));
    EXPECT_EQ(l->data(), "held t");
}

TEST_F(LoaderManagerTest, ProgressKeepsASlowLoadAlive) {
    // The time-out is 25 gaps long, so a loaded machine's late thread does not end the load.
    auto l = load("d", "/drip?n=30&ms=40");
    int progress = 0;
    l->addEventListener(ExtendedURLLoader::PROGRESS, [&](platform::Event&) { ++progress; });
    int64_t start = Traced::now();
    queue().addLoader(l.get(), 1, false, false, 1000);
    // Sleeping 2 ms per frame slows virtual time against the network. A gap of 40 ms then spans at
    // most about 20 frames, some 333 ms of virtual time, well under the time-out of 1000; with 1
    // ms sleeps it could be twice that.
    ASSERT_TRUE(pumpUntil([&] { return !l->outcome.empty(); }, 8000, 2));
    EXPECT_EQ(l->outcome, "done");
    EXPECT_GT(Traced::now() - start, 1000) << "the whole load took longer than one time-out";
    EXPECT_GT(progress, 3);
    EXPECT_EQ(l->data().size(), 300u);
    EXPECT_TRUE(errors->reports.empty());
}

TEST_F(LoaderManagerTest, ClosingFreesTheRunningPlaceAndStopsAWaitingRetry) {
    auto a = load("a", "/hold/a"), b = load("b", "/hold/b"), c = load("c", "/hold/c"),
         d = load("d", "/hold/d");
    // Three of the four get places and d waits, so closing a lets d launch within the same call.
    for (auto* l : {a.get(), b.get(), c.get(), d.get()}) queue().addLoader(l);
    a->close();
    EXPECT_TRUE(a->isClosed());
    EXPECT_FALSE(queue().isRegistered(a.get()));
    EXPECT_EQ(log.back(), "launch d") << "closing through the loader frees its place";
    EXPECT_EQ(queue().runningNormal(), 3u);
    queue().closeLoader(b.get());
    EXPECT_TRUE(b->isClosed());
    // Nothing is waiting when b is closed, so its place stays empty and c and d are left running.
    EXPECT_EQ(queue().runningNormal(), 2u);

    auto waiting = load("w", "/hold/w");
    auto p = load("p", "/hold/p");
    // The priority load has to come first: only two of the three normal places are taken, so w
    // would launch at once if p were not running.
    queue().addLoader(p.get(), 1, true);
    queue().addLoader(waiting.get());
    EXPECT_EQ(queue().waitingNormal(), 1u);
    queue().closeLoader(waiting.get());
    EXPECT_EQ(queue().waitingNormal(), 0u);
    EXPECT_FALSE(contains(log, "launch w"));

    auto f = load("f", "/fail");
    // Queued with priority because p still runs and holds normal loads back.
    queue().addLoader(f.get(), 3, true);
    ASSERT_TRUE(pumpUntil([&] { return f->failures.size() == 1; }));
    // The first try has failed and the second is due 1 s later, so this closes a load that is
    // registered but has no request running. The 200 frames after it cover that delay.
    queue().closeLoader(f.get());
    pump(200);
    EXPECT_EQ(f->launches.size(), 1u) << "the scheduled retry never starts";
    // Closing is not a verdict: neither success nor failure is announced.
    EXPECT_EQ(f->outcome, "");
    EXPECT_EQ(server->hits("/fail"), 1u);

    // A loader that goes away leaves the queue with it.
    c.reset();
    // The destroyed loader was still running; of c and d only d remains.
    EXPECT_EQ(queue().runningNormal(), 1u);
    for (const char* id : {"a", "b", "c", "d", "p", "w"}) server->release(id);
    ASSERT_TRUE(pumpUntil([&] { return d->outcome == "done" && p->outcome == "done"; }));
    EXPECT_EQ(queue().runningNormal() + queue().runningPriority(), 0u);
    // The reply for the closed loader was released above and must not give it an outcome.
    EXPECT_EQ(a->outcome, "");
}

TEST_F(LoaderManagerTest, RegistrationRules) {
    auto l = load("x", "/hold/x");
    queue().addLoader(l.get());
    // Adding a loader that is already registered changes nothing: no second launch and no second
    // place.
    queue().addLoader(l.get());
    EXPECT_EQ(l->launches.size(), 1u);
    EXPECT_EQ(queue().runningNormal(), 1u);

    ExtendedURLLoader empty(get(""));
    try {
        queue().addLoader(&empty);
        // Reached only if addLoader did not throw. The catch is written out so that the message
        // can be compared as well as the type.
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Attempting to load a loader using null url!");
    }

    // A try count of 0 still tries once and reports; above 3 it is 3.
    auto zero = load("zero", "/fail"), many = load("many", "/fail");
    queue().addLoader(zero.get(), 0);
    queue().addLoader(many.get(), 7);
    ASSERT_TRUE(pumpUntil([&] { return !zero->outcome.empty() && !many->outcome.empty(); }));
    EXPECT_EQ(zero->launches.size(), 1u);
    EXPECT_EQ(many->launches.size(), 3u);
    EXPECT_EQ(zero->outcome, "failed");
    server->release("x");
    ASSERT_TRUE(pumpUntil([&] { return l->outcome == "done"; }));

    // A finished loader can be queued again.
    queue().addLoader(l.get());
    // The outcome is "done" from the first run, so the second launch and the end of the
    // registration are awaited too.
    ASSERT_TRUE(pumpUntil(
        [&] { return l->launches.size() == 2 && l->outcome == "done" && !queue().isRegistered(l.get()); }));
}

TEST(LoaderManagerUrls, CacheBreakerJoinsTheQueryAndIsFoundAgain) {
    struct Case {
        const char* url;
        // The number written is 3 minus the tries left: 3 gives retry=0, 2 gives retry=1 and 1
        // gives retry=2. An earlier retry value is replaced rather than added to, and the
        // separator is "?" or "&" depending on whether another query is there.
        unsigned triesLeft;
        const char* next;
    } cases[] = {
        {"http://h/a.png", 3, "http://h/a.png?retry=0"},
        {"http://h/a.png?retry=0", 2, "http://h/a.png?retry=1"},
        {"http://h/a.png?v=2", 3, "http://h/a.png?v=2&retry=0"},
        {"http://h/a.png?v=2&retry=0", 2, "http://h/a.png?v=2&retry=1"},
        {"http://h/a.png?v=2&retry=1", 1, "http://h/a.png?v=2&retry=2"},
    };
    for (auto& c : cases) EXPECT_EQ(LoaderManager::retryUrl(c.url, c.triesLeft), c.next) << c.url;
    EXPECT_EQ(LoaderManager::baseUrl("http://h/a.png?v=2&retry=1"), "http://h/a.png?v=2");
}

TEST_F(LoaderManagerTest, ContentLoaderForwardsAPictureAndReportsACorruptedOne) {
    kw::ExtendedLoader picture(get(server->url("/picture.png")));
    std::vector<std::string> events;
    for (const char* type : {"open", "httpStatus", "progress", "init", "complete"})
        picture.addEventListener(type, [&, type](platform::Event&) {
            // Runs of the same event are kept as one entry, since the number of progress events
            // depends on how the reply is split up.
            if (events.empty() || events.back() != type) events.push_back(type);
        });
    bool succeeded = false;
    picture.addEventListener(LoadingEvent::LOADER_SUCCESS, [&](platform::Event&) { succeeded = true; });
    queue().addLoader(&picture);
    ASSERT_TRUE(pumpUntil([&] { return succeeded; }));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "progress", "httpStatus", "init", "complete"}));
    ASSERT_NE(picture.picture(), nullptr);
    EXPECT_EQ(picture.picture()->width(), 2);
    // Copied before unload, so that the same picture can be loaded again from memory below.
    std::string png = picture.bytes();
    picture.unload();
    EXPECT_EQ(picture.picture(), nullptr);
    events.clear();
    picture.loadBytes(png);
    EXPECT_TRUE(events.empty()) << "an unloaded loader passes nothing on";
    EXPECT_TRUE(picture.completed());

    // Arrived whole, never decodes: reported 5 s later, tried again with the cache breaker after the query.
    kw::ExtendedLoader corrupt(get(server->url("/corrupt.png?v=2")));
    bool failed = false;
    corrupt.addEventListener(LoadingEvent::LOADER_FAIL, [&](platform::Event&) { failed = true; });
    queue().addLoader(&corrupt);
    // 3000 frames are 50 s of virtual time, enough for three waits of 5 s and the retry delays
    // between them.
    ASSERT_TRUE(pumpUntil([&] { return failed; }, 3000));
    std::vector<std::string> retries;
    for (auto& s : server->seen())
        if (s.path == "/corrupt.png") {
            // The first request carries no retry parameter and is noted as "-"; the two retries
            // then count from 0.
            auto r = s.params.find("retry");
            retries.push_back(r == s.params.end() ? "-" : r->second);
            EXPECT_EQ(s.params.find("v")->second, "2");
        }
    EXPECT_EQ(retries, (std::vector<std::string>{"-", "0", "1"}));
    ASSERT_EQ(errors->reports.size(), 1u) << "only the final failure is reported";
    EXPECT_EQ(errors->reports.back().name, "kw::CorruptedFileError");
    // The report names the address as it was requested first, without the retry parameter of the
    // last try.
    EXPECT_EQ(errors->reports.back().log,
              "  " + server->url("/corrupt.png?v=2") +
                  " file is corrupted. File size : 73. Base error type: corrupted_file");
    EXPECT_FALSE(corrupt.completed());
}
