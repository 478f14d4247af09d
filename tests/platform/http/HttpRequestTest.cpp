/*
 * Runs HTTP requests against a small server on a local port and checks which events they dispatch,
 * in what order and on which thread. Outcomes arrive only while frames are stepped, so each test
 * starts a load, steps the stage until a final event or a deadline, and then inspects what the
 * listeners recorded. The server runs on its own thread and is stopped in tear-down after the
 * client has been shut down. Failures, cancelled requests and a request restarted from its own
 * listener are covered as well as plain replies.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "support/HeadlessApp.h"

using platform::HttpError;
using platform::HttpRequest;
using platform::HttpRequestOptions;

namespace {

// What a request heard, in order.
struct Heard {
    // Progress is kept in its own list, because the number of progress events is not fixed and
    // would make the expected order of events unpredictable.
    std::vector<std::string> events;
    int status = 0;
    std::string body;
    HttpError error;
    std::vector<platform::HttpProgress> progress;
    std::thread::id thread;
    // The listeners store a pointer to this object, so it must not move or die while the request
    // can still dispatch events.
    void listen(HttpRequest& r) {
        r.addEventListener(HttpRequest::HTTP_STATUS, [this](platform::Event& e) {
            events.push_back("httpStatus");
            status = *e.dataAs<int>();
        });
        r.addEventListener(HttpRequest::PROGRESS, [this](platform::Event& e) {
            progress.push_back(*e.dataAs<platform::HttpProgress>());
        });
        r.addEventListener(platform::Event::COMPLETE, [this](platform::Event& e) {
            events.push_back("complete");
            body = *e.dataAs<std::string>();
            thread = std::this_thread::get_id();
        });
        r.addEventListener(platform::Event::IO_ERROR, [this](platform::Event& e) {
            events.push_back("ioError");
            error = *e.dataAs<HttpError>();
            thread = std::this_thread::get_id();
        });
    }
    // Both outcomes are final, so looking at the last event is enough; a status alone does not
    // count as finished.
    bool finished() const {
        return !events.empty() && (events.back() == "complete" || events.back() == "ioError");
    }
};

class HttpTest : public testsupport::LogicApp {
  protected:
    httplib::Server server;
    std::thread serverThread;
    int port = 0;

    void SetUp() override {
        LogicApp::SetUp();
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello there", "text/plain");
        });
        // Sends back what it received, so a test can check the header, content type and encoded
        // body as they crossed the wire. Status 201 shows that the code comes from the server's
        // reply and is not an assumed 200.
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("x_requestId", req.get_header_value("x_requestId"));
            res.status = 201;
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Longer than the 0.3 seconds the time-out case allows, so the reply cannot arrive
            // first.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(3 * 1024 * 1024, 'x'), "application/octet-stream");
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // Listening blocks, hence the extra thread. The port is already bound by now, and the loop
        // below waits until the server accepts requests so that no test starts too early.
        serverThread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // The client goes first so that no request is still using the server when it stops. The
        // joinable check covers a set-up that failed before the thread was started.
        platform::HttpClient::shutdown();
        server.stop();
        if (serverThread.joinable()) serverThread.join();
        LogicApp::TearDown();
    }
    std::string url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // Steps frames because events are delivered from them; merely sleeping would wait for nothing.
    // Returns false at the deadline, so a lost outcome fails the test instead of hanging it.
    bool framesUntil(const Heard& h, int maxMs = 5000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!h.finished()) {
            if (std::chrono::steady_clock::now() > until) return false;
            stage().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

// The default size limit, 16 << 20, is 16 MiB, well above the 3 MiB reply of /big.
HttpRequestOptions at(std::string url, double timeout = 30, uint64_t maxBytes = 16 << 20) {
    HttpRequestOptions o;
    o.url = std::move(url);
    o.timeoutSeconds = timeout;
    o.maxBytes = maxBytes;
    return o;
}

HttpRequestOptions withHeader(HttpRequestOptions o, std::string name, std::string value) {
    o.headers.emplace_back(std::move(name), std::move(value));
    return o;
}

// A port on which nothing listens.
int closedPort() {
    // Binding to port 0 lets the system pick a free port, getsockname reads which one it was, and
    // closing the socket leaves it without a listener. The number is stored in network byte order,
    // hence ntohs.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

}  // namespace

TEST_F(HttpTest, GetAndPostDeliverStatusThenBodyOnTheFrameThread) {
    HttpRequest get;
    Heard g;
    g.listen(get);
    get.load(at(url("/hello")));
    EXPECT_TRUE(g.events.empty()) << "nothing inside load()";
    ASSERT_TRUE(framesUntil(g));
    EXPECT_EQ(g.events, (std::vector<std::string>{"httpStatus", "complete"}));
    EXPECT_EQ(g.status, 200);
    EXPECT_EQ(g.body, "hello there");
    EXPECT_EQ(g.thread, std::this_thread::get_id());
    // Header names are matched without regard to case; the server sends this one as Content-Type.
    EXPECT_EQ(get.responseHeader("content-type"), "text/plain");

    HttpRequest post;
    Heard p;
    p.listen(post);
    HttpRequestOptions o;
    o.method = "POST";
    o.url = url("/echo");
    o.headers = {{"x_requestId", "r42"}};
    o.form = {{"query", R"({"a":1})"}, {"signed_request", "x y&z"}};
    post.load(o);
    ASSERT_TRUE(framesUntil(p));
    EXPECT_EQ(p.status, 201);
    // Fields are joined in the order given. Inside a value a space becomes %20, not a plus sign,
    // and & becomes %26 so that it cannot be taken for a field separator.
    EXPECT_EQ(p.body, "application/x-www-form-urlencoded|query=%7B%22a%22%3A1%7D&signed_request=x%20y%26z");
    EXPECT_EQ(post.responseHeader("x_requestId"), "r42");

    o.form.clear();
    o.body = "raw body";
    o.contentType = "text/plain";
    post.load(o);
    // A fresh recorder is needed because p already counts as finished and framesUntil would return
    // at once. Adding it after load() misses nothing, since no event is sent before the next
    // frame.
    Heard p2;
    p2.listen(post);
    ASSERT_TRUE(framesUntil(p2));
    EXPECT_EQ(p2.body, "text/plain|raw body");
}

TEST_F(HttpTest, FailuresAreErrorsNeverSuccesses) {
    // The status is 0 where no reply was received. The oversized reply carries 200, because its
    // status had arrived before the body passed the 1000 byte limit.
    struct Case {
        const char* what;
        HttpRequestOptions options;
        HttpError::Kind kind;
        int status;
    } cases[] = {
        {"refused connection", at("http://127.0.0.1:" + std::to_string(closedPort()) + "/"),
         HttpError::Kind::Connection, 0},
        {"time-out", at(url("/slow"), 0.3), HttpError::Kind::Timeout, 0},
        {"404", at(url("/missing")), HttpError::Kind::Status, 404},
        {"too long a reply", at(url("/big"), 30, 1000), HttpError::Kind::TooLarge, 200},
        {"not http", at("file:///etc/passwd"), HttpError::Kind::Refused, 0},
        {"header injection", withHeader(at(url("/hello")), "x", "a\r\nEvil: 1"), HttpError::Kind::Refused, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest r;
        Heard h;
        h.listen(r);
        auto started = std::chrono::steady_clock::now();
        r.load(c.options);
        // Even requests refused without touching the network report through a later frame, so
        // callers can treat all failures alike.
        EXPECT_TRUE(h.events.empty());
        ASSERT_TRUE(framesUntil(h));
        EXPECT_EQ(h.events.back(), "ioError");
        EXPECT_EQ(std::count(h.events.begin(), h.events.end(), "complete"), 0);
        EXPECT_EQ(h.error.kind, c.kind) << h.error.message;
        EXPECT_EQ(h.error.status, c.status);
        EXPECT_FALSE(h.error.message.empty());
        if (c.kind == HttpError::Kind::Timeout) {
            // The server answers after 1500 ms, so finishing within 1400 shows that the time-out
            // ended the request and not the late reply.
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1400));
        }
    }
}

TEST_F(HttpTest, ProgressCountsUpToTheWholeBodyAndCloseCancels) {
    HttpRequest r;
    Heard h;
    h.listen(r);
    r.load(at(url("/big")));
    ASSERT_TRUE(framesUntil(h));
    ASSERT_FALSE(h.progress.empty());
    // Each report must be strictly larger than the one before, so repeated or reordered progress
    // fails too.
    for (size_t i = 1; i < h.progress.size(); ++i) EXPECT_GT(h.progress[i].loaded, h.progress[i - 1].loaded);
    EXPECT_EQ(h.progress.back().loaded, 3u * 1024 * 1024);
    EXPECT_EQ(h.progress.back().total, 3u * 1024 * 1024);
    EXPECT_EQ(r.body().size(), 3u * 1024 * 1024);

    // Declared outside the block because the listeners point to it, and it has to outlive the
    // request that is destroyed there.
    Heard cancelled;
    {
        HttpRequest gone;
        cancelled.listen(gone);
        gone.load(at(url("/slow")));
        // Two frames pass before the request goes out of scope, so it is destroyed while its reply
        // is still pending.
        frames(2);
    }
    HttpRequest closed;
    closed.addEventListener(platform::Event::IO_ERROR,
                            [&](platform::Event&) { cancelled.events.push_back("x"); });
    closed.load(at(url("/slow")));
    closed.close();
    // Gives a wrongly delivered event the chance to show up before the list is checked for being
    // empty.
    frames(5);
    EXPECT_TRUE(cancelled.events.empty());
    EXPECT_EQ(platform::HttpClient::instance().activeCount(), 0u);
}

TEST_F(HttpTest, ARequestLoadedAgainFromItsOwnListenerDeliversOnlyTheNewOutcome) {
    HttpRequest r;
    std::vector<std::string> heard;
    bool reloaded = false;
    r.addEventListener(HttpRequest::HTTP_STATUS, [&](platform::Event& e) {
        heard.push_back("status " + std::to_string(*e.dataAs<int>()));
        // The flag limits the reload to the first status; without it the second reply would start
        // a third request, and so on.
        if (!reloaded) {
            reloaded = true;
            r.load(at(url("/hello")));
        }
    });
    r.addEventListener(platform::Event::COMPLETE,
                       [&](platform::Event&) { heard.push_back("complete " + r.body()); });
    r.addEventListener(platform::Event::IO_ERROR, [&](platform::Event&) { heard.push_back("ioError"); });
    r.load(at(url("/missing")));
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits for the three expected entries or five seconds. The extra frames afterwards would
    // reveal a late error from the first request, whose 404 must no longer be reported once the
    // new load has replaced it.
    while (heard.size() < 3 && std::chrono::steady_clock::now() < until) {
        stage().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    frames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"status 404", "status 200", "complete hello there"}));
}
