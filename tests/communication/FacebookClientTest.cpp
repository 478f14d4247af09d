/*
 * Runs a FacebookClient against a local HTTP server and a recording page bridge, and checks what
 * goes out to each and what comes back as events or errors. Most tests install a client through
 * the fixture, announce the login with a page notification, set the server's reply and then step
 * the stage until the exchange is over. A client has to be initialised before it takes requests,
 * and requests made before "auth_ready" are held. The client is a process-wide instance, as are
 * the error manager and the event type registry, so the fixture sets them up and takes them down
 * around each test. The last two tests need no client: they check the address policy and the
 * escaping by tables.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "communication/FacebookClient.h"
#include "communication/IOfferController.h"
#include "communication/UrlEscape.h"
#include "communication/WebHostPolicy.h"
#include "communication/events/JsRequestEvent.h"
#include "communication/jsrequests/ConsoleLog.h"
#include "communication/jsrequests/PageBridgeReady.h"
#include "communication/servermessages/ServerEventsFactory.h"
#include "communication/servermessages/ServerResponse.h"
#include "communication/servermessages/ServerResponseEvent.h"
#include "kw/System.h"
#include "kw/events/CDataEvent.h"
#include "kw/net/LoaderManager.h"
#include "kw/net/loaders/ExtendedURLLoader.h"
#include "kw/net/loaders/ILoadable.h"
#include "platform/http/HttpClient.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/RecordingPageBridge.h"
#include "support/HeadlessApp.h"
#include "support/LocalServer.h"
#include "support/RecordingErrors.h"

using communication::FacebookClient;
using communication::Json;
using communication::WebHostPolicy;

namespace {

// The middle part, PAYLOAD, is searched for by itself in the error reports, so a token that was
// only partly cut out is noticed too.
const std::string TOKEN = "sig.PAYLOAD-token";
// Serves both as the page domain of the policy and as the origin notify() calls from; the two must
// agree for a notification to be let in.
const std::string PAGE = "tarvolo.nurwick.example";

// A client whose loaders note the order they are launched in, by request identifier.
class TracedClient : public FacebookClient {
  public:
    using FacebookClient::FacebookClient;
    using FacebookClient::jsCallback;
    class Loader : public kw::ExtendedURLLoader {
      public:
        // The list belongs to the client and is only borrowed, so a loader must not be launched
        // once its client is gone.
        Loader(platform::HttpRequestOptions o, std::vector<std::string>* launches)
            : ExtendedURLLoader(std::move(o)), _launches(launches) {}
        void launch() override {
            // Relies on the request identifier being the first header; a header placed before it
            // would put other values in the list. It is noted before the launch, so the list gives
            // the order of starting, not of finishing.
            _launches->push_back(urlRequest().headers.front().second);
            ExtendedURLLoader::launch();
        }

      private:
        std::vector<std::string>* _launches;
    };
    std::unique_ptr<kw::ExtendedURLLoader> createLoader(platform::HttpRequestOptions request) override {
        return std::make_unique<Loader>(std::move(request), &launches);
    }
    std::vector<std::string> launches;
};

// Keeps the dispatcher it was last given, so a test can see that it was bound to the very client
// that was installed.
struct Offers : communication::IOfferController {
    void registerEventDispatcher(platform::EventDispatcher* d) override { bound = d; }
    void unregisterEventDispatcher() override { bound = nullptr; }
    platform::EventDispatcher* bound = nullptr;
};

// Something the client waits for whose end the test decides.
struct Loadable : kw::ILoadable {
    bool done = false;
    bool loaded() const override { return done; }
    void finish() {
        // Set before the event goes out, so a listener that asks loaded() while handling COMPLETE
        // already gets true.
        done = true;
        dispatchEventWith(COMPLETE);
    }
};

class FacebookClientTest : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        LogicApp::SetUp();
        errors = &testsupport::RecordingErrors::install();
        // Faults are then noted in errors->reports for the tests to read, including those whose
        // report says that it throws.
        errors->trapAllErrors();
        communication::ServerEventsFactory::registerType("plain");
        communication::ServerEventsFactory::registerType("second");
    }
    void TearDown() override {
        // The client goes first, while the bridge it takes its callback from still exists. The
        // HTTP client is shut down before the server it talks to is destroyed.
        FacebookClient::uninstall();
        kw::LoaderManager::reset();
        platform::HttpClient::shutdown();
        server.reset();
        communication::ServerEventsFactory::reset();
        kw::ErrorsManager::uninstall();
        // The flag is static and would otherwise carry its value into the next test.
        FacebookClient::setSecurityDomain = true;
        LogicApp::TearDown();
    }
    WebHostPolicy policy() { return WebHostPolicy({"127.0.0.1"}, PAGE, false); }
    // Installs a client initialised with the local server as gateway and error log.
    TracedClient& client(const std::string& signedRequest = TOKEN, std::vector<kw::ILoadable*> wait = {},
                         const std::string& gateway = "/reply") {
        // Each call puts a new client in place of the installed one, so a test must use the
        // reference from its latest call. A new client also needs its own "auth_ready".
        FacebookClient::setInstance(std::make_unique<TracedClient>(bridge, policy()));
        auto& c = static_cast<TracedClient&>(FacebookClient::instance());
        // The user id holds a slash and a blank on purpose: the error report test checks that it
        // survives the trip through an address.
        c.init("10/42 x", signedRequest, server->url(gateway), server->url("/errors"),
               "http://127.0.0.1/canvas/", wait);
        return c;
    }
    Json notify(const std::string& name, const Json& args = Json()) {
        return bridge.pageCalls("Notify", Json::array({name, args}), PAGE);
    }
    // Tests before each frame and once more after the last, so a condition met by the final step
    // still counts. The sleep gives the real network time to answer while virtual frames pass; 0
    // lets virtual time run ahead of it. A condition that is never true simply runs maxFrames
    // frames.
    bool pumpUntil(const std::function<bool()>& done, int maxFrames = 3000, int sleepMs = 1) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            stage().step();
            if (sleepMs) std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
        }
        return done();
    }
    std::vector<testsupport::LocalServer::Seen> seen(const std::string& path) {
        std::vector<testsupport::LocalServer::Seen> out;
        for (auto& s : server->seen())
            if (s.path == path) out.push_back(s);
        return out;
    }
    // Listens to the client's events in order.
    std::vector<std::string> heard;
    void listen(FacebookClient& c, std::vector<std::string> names) {
        // The name is captured by value, because the list it comes from is gone when the event
        // arrives.
        for (auto& n : names) c.addEventListener(n, [this, n](platform::Event&) { heard.push_back(n); });
    }

    // Held by pointer so that TearDown can choose the moment the server goes.
    std::unique_ptr<testsupport::LocalServer> server = std::make_unique<testsupport::LocalServer>();
    platform::RecordingPageBridge bridge;
    testsupport::RecordingErrors* errors = nullptr;
};

}  // namespace

TEST_F(FacebookClientTest, InstallationAndInitialisation) {
    try {
        FacebookClient::instance();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "set conctrete class instance first");
    }
    Offers offers;
    // Installs the client as none is there yet, and binds the offer controller to it. A second
    // initialize() leaves the installed client alone, whereas setInstance() replaces it.
    FacebookClient::initialize(std::make_unique<FacebookClient>(bridge, policy()), &offers);
    FacebookClient* first = &FacebookClient::instance();
    EXPECT_EQ(offers.bound, first);
    EXPECT_EQ(first->offerController(), &offers);
    FacebookClient::initialize(std::make_unique<FacebookClient>(bridge, policy()));
    EXPECT_EQ(&FacebookClient::instance(), first) << "the first client stays";
    try {
        first->Request(Json::object());
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "FacebookClient has not yet been initialized");
    }
    // The new client is built while the old one is still installed, so it cannot get the same
    // address and comparing pointers is enough.
    FacebookClient::setInstance(std::make_unique<FacebookClient>(bridge, policy()));
    EXPECT_NE(&FacebookClient::instance(), first);

    // Nothing is offered to the page until every awaited loadable is in; then only the build's domain.
    Loadable art;
    auto& c = client(TOKEN, {&art});
    // The domain is allowed during init() itself; the callback and the ready call wait for the
    // loadable's COMPLETE.
    EXPECT_EQ(bridge.allowedDomains, std::set<std::string>{PAGE});
    EXPECT_FALSE(bridge.hasCallback("Notify"));
    EXPECT_TRUE(bridge.calls.empty());
    art.finish();
    EXPECT_TRUE(bridge.hasCallback("Notify"));
    ASSERT_EQ(bridge.calls.size(), 1u);
    EXPECT_EQ(bridge.calls[0].function, communication::JsRequest::METHOD_EXTERNAL_INTERFACE_READY);
    EXPECT_EQ(bridge.calls[0].arguments, Json::array());
    try {
        c.init();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "FacebookClient.init() called a second time");
    }

    // Without a page bridge: nothing registered, nothing sent, calls report "jsError".
    platform::RecordingPageBridge none;
    none.isAvailable = false;
    // Declared after its bridge and so destroyed before it. It is not the installed instance.
    FacebookClient lonely(none, policy());
    lonely.init("1", "", "", "", "", {});
    EXPECT_FALSE(none.hasCallback("Notify"));
    // Both outcomes are listened to, so the comparison also proves that no "sent" event
    // accompanies the error.
    std::vector<std::string> outcome;
    for (const char* type :
         {communication::JsRequestEvent::JS_ERROR, communication::JsRequestEvent::JS_REQUEST_SENT})
        lonely.addEventListener(type, [&, type](platform::Event&) { outcome.push_back(type); });
    communication::ConsoleLog log("hello");
    lonely.Call(log);
    EXPECT_EQ(outcome, std::vector<std::string>{"jsError"});
    EXPECT_TRUE(none.calls.empty());
}

TEST_F(FacebookClientTest, RequestsWaitForTheLoginThenGoOutOldestFirst) {
    auto& c = client();
    std::vector<std::string> ids;
    // Ten is exactly what the stack holds before the login; the eleventh request below is refused.
    for (int i = 0; i < 10; ++i) ids.push_back(c.Request({{"n", i}}));
    for (auto& id : ids) {
        EXPECT_FALSE(id.empty());
        EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
    }
    EXPECT_EQ(c.currentRequestIdentifier(), ids.back());
    try {
        c.Request({{"n", 10}});
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Request stack too big!");
    }
    EXPECT_EQ(c.stackedRequests(), 10u) << "the refused request is not held";
    EXPECT_TRUE(c.launches.empty());

    // Set before the login is announced, because "auth_ready" launches the first loads within the
    // call.
    server->setReply(R"({"status": "ok", "response": [], "update": 1, "ts": 1})");
    int responses = 0;
    c.addEventListener(communication::ServerResponseEvent::RESPONSE_EVENT,
                       [&](platform::Event&) { ++responses; });
    notify("auth_ready");
    EXPECT_TRUE(c.loginReady());
    EXPECT_EQ(c.stackedRequests(), 0u);
    EXPECT_EQ(std::vector<std::string>(c.launches.begin(), c.launches.begin() + 4),
              std::vector<std::string>(ids.begin(), ids.begin() + 4))
        << "four priority loads start at once, in stacking order";
    ASSERT_TRUE(pumpUntil([&] { return responses == 10; }));
    // The other six follow as places become free, and still in the order they were stacked.
    EXPECT_EQ(c.launches, ids);
    auto posts = seen("/reply");
    ASSERT_EQ(posts.size(), 10u);
    // Loads run side by side and may reach the server in any order, so the bodies are compared as
    // a set.
    std::set<std::string> bodies;
    for (auto& p : posts) bodies.insert(p.params.find("query")->second);
    EXPECT_EQ(bodies.size(), 10u);
    EXPECT_EQ(bodies.count(R"({"n":9})"), 1u);
    EXPECT_EQ(bodies.count(R"({"n":10})"), 0u) << "and never sent";

    notify("auth_ready");
    pumpUntil([] { return false; }, 20);
    EXPECT_EQ(seen("/reply").size(), 10u) << "a second auth_ready sends nothing more";
    EXPECT_EQ(c.loaderCount(), 0u) << "finished loaders are let go";
}

TEST_F(FacebookClientTest, WireFormOfARequest) {
    // An empty token and the text "null" both count as no token, and the field is then left out
    // instead of being sent empty.
    struct Case {
        std::string signedRequest;
        bool sent;
    } cases[] = {{TOKEN, true}, {"", false}, {"null", false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.signedRequest);
        auto& fb = client(c.signedRequest);
        notify("auth_ready");
        std::string id = fb.Request({{"a", 1}});
        size_t before = seen("/reply").size();
        ASSERT_TRUE(pumpUntil([&] { return seen("/reply").size() == before + 1; }));
        auto post = seen("/reply").back();
        EXPECT_EQ(post.method, "POST");
        EXPECT_EQ(post.headers["x_requestid"], id);
        EXPECT_EQ(post.params.find("query")->second, R"({"a":1})");
        EXPECT_EQ(post.params.count("signed_request"), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(post.params.find("signed_request")->second, TOKEN);
        }
        // The total shows that nothing travels in the form besides the query and, where there is
        // one, the token.
        EXPECT_EQ(post.params.size(), c.sent ? 2u : 1u);
    }

    // Without a request name each field goes alone, as the JSON string of its text.
    auto& fb = client();
    // The loader is only built, not launched, so its form can be read without the server. With no
    // address given it is aimed at the gateway.
    auto loader = fb.makeRequest({{"error", "x"}, {"n", 5}}, "77", "");
    auto& form = loader->urlRequest().form;
    ASSERT_EQ(form.size(), 3u);
    EXPECT_EQ(form[0], (std::pair<std::string, std::string>{"error", R"("x")"}));
    EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"n", R"("5")"}));
    EXPECT_EQ(form[2].first, "signed_request");
    EXPECT_EQ(loader->urlRequest().url, server->url("/reply"));
}

TEST_F(FacebookClientTest, RepliesBecomeResponsesAndServerEventsOrErrors) {
    auto& c = client();
    notify("auth_ready");
    // "Maintenance" needs no registration as a server event type: it stems from a field of the
    // reply itself, not from an entry of its response list.
    listen(c, {"response_event", "plain", "second", "Maintenance"});
    communication::ServerResponse* response = nullptr;
    c.addEventListener("response_event", [&](platform::Event& e) {
        response = static_cast<communication::ServerResponseEvent&>(e).serverResponse();
    });
    // Sends one request and waits for its reply, with all records cleared first, so the checks
    // after each call concern that reply alone. A response still null afterwards means that no
    // response event came.
    auto send = [&](const std::string& reply, int status = 200) {
        heard.clear();
        errors->reports.clear();
        response = nullptr;
        server->setReply(reply, status);
        size_t before = seen("/reply").size();
        std::string id = c.Request({{"q", 1}});
        // Both conditions are needed: the first shows that the request arrived, the second that
        // its reply has been dealt with and the loader let go.
        pumpUntil([&] { return seen("/reply").size() > before && c.loaderCount() == 0; });
        return id;
    };

    std::string id = send(R"({"status": "ok", "ts": 77, "update": {"gp": 1},
                              "response": [{"event": "plain"}, {"event": "second"}]})");
    // The response comes before the server events, and those keep the order of the reply's list.
    EXPECT_EQ(heard, (std::vector<std::string>{"response_event", "plain", "second"}));
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->requestIdentifier(), id);
    EXPECT_TRUE(response->succeeded());
    EXPECT_EQ(c.currentTimeStamp(), 77);
    EXPECT_EQ(c.currentReply()["update"]["gp"], 1);

    // Without "ts" the response is still dispatched, but it does not count as succeeded.
    send(R"({"status": "ok", "response": [], "update": 1})");
    EXPECT_EQ(heard, std::vector<std::string>{"response_event"});
    EXPECT_EQ(c.currentTimeStamp(), 77) << "no ts leaves the time stamp";
    EXPECT_FALSE(response->succeeded());

    // The text "true" turns the whole reply into a Maintenance event: no response is dispatched
    // and its ts of 5 is not taken. The boolean true in the next reply has no such effect.
    send(R"({"maintenance": "true", "status": "ok", "response": [], "update": 1, "ts": 5})");
    EXPECT_EQ(heard, std::vector<std::string>{"Maintenance"});
    EXPECT_EQ(c.currentTimeStamp(), 77);
    send(R"({"maintenance": true, "status": "ok", "response": [], "update": 1, "ts": 5})");
    EXPECT_EQ(heard, std::vector<std::string>{"response_event"});

    // This is valid JSON, so it gives a response that lists its errors, not a decode error.
    send("null");
    EXPECT_EQ(heard, std::vector<std::string>{"response_event"});
    EXPECT_EQ(response->serverErrors().size(), 3u);

    // An expired session goes to the error manager alone, marked as not to be logged, and no event
    // is dispatched.
    send(R"({"expired": "true"})");
    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(errors->reports.size(), 1u);
    EXPECT_EQ(errors->reports[0].name, "kw::ExpiredError");
    EXPECT_FALSE(errors->reports[0].doLog);

    // Not JSON: the log quotes the reply, without the login token and cut short.
    send("<html>" + TOKEN + std::string(400, '.') + "</html>");
    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(errors->reports.size(), 1u);
    auto& decode = errors->reports[0];
    EXPECT_EQ(decode.name, "kw::JSONDecodeError");
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins.
    EXPECT_EQ(decode.log.rfind("JSON decode error : SyntaxError in " + server->url("/reply") + " ", 0), 0u)
        << decode.log;
    EXPECT_EQ(decode.log.find(TOKEN), std::string::npos);
    EXPECT_NE(decode.log.find("[redacted]"), std::string::npos);
    // The size is that of the reply as received: 6 for the opening tag, 17 for the token, 400 dots
    // and 7 for the closing tag make 430. Cutting out the token and shortening the quote do not
    // change it.
    EXPECT_NE(decode.log.find("... (" + std::to_string(TOKEN.size() + 413) + " bytes)"), std::string::npos);

    // A bare number is well-formed JSON but no usable reply, so it is called a parse error, where
    // the page of markup above was a syntax error.
    send("42");
    ASSERT_EQ(errors->reports.size(), 1u);
    EXPECT_EQ(errors->reports[0].log, "JSON decode error : Parse error in " + server->url("/reply") + " 42");

    send("oops", 500);
    EXPECT_TRUE(heard.empty()) << "a failed load gives no reply";
    // The HTTP fault and the general load fault are reported one after the other. There is no
    // decode error, so the body of a failed load is not parsed.
    ASSERT_EQ(errors->reports.size(), 2u);
    EXPECT_EQ(errors->reports[0].name, "kw::HTTPResourceLoadError");
    EXPECT_EQ(errors->reports[1].name, "kw::ResourceLoadError");
    EXPECT_TRUE(errors->reports[1].throws);

    // An entry of a type nobody registered fails the reply; the fault goes to the error log.
    send(R"({"status": "ok", "response": [{"event": "nobody"}], "update": 1, "ts": 1})");
    // Not even the response event goes out, so one unknown entry holds back the whole reply.
    EXPECT_TRUE(heard.empty());
    // A count of one also shows that the earlier faults of this test ended at the error manager
    // and were not posted to the log.
    ASSERT_TRUE(pumpUntil([&] { return seen("/errors").size() == 1; }));
    EXPECT_NE(seen("/errors")[0].params.find("error")->second.find("unrecognized ServerEvent type: nobody"),
              std::string::npos);
}

TEST_F(FacebookClientTest, AReplyAfterTheTimeOutIsStillHandled) {
    // The server keeps back its answer to this path until release("g") is called.
    auto& c = client(TOKEN, {}, "/hold/g");
    notify("auth_ready");
    c.Request({{"q", 1}});
    // The gateway is held past the 30 s time-out: virtual frames run without waiting for it.
    ASSERT_TRUE(pumpUntil([&] { return !errors->reports.empty(); }, 2000, 0));
    EXPECT_EQ(errors->reports[0].name, "kw::TimeoutError");
    EXPECT_TRUE(errors->reports[0].throws);
    // A few more frames, to show that the time-out does not drop the loader.
    pumpUntil([] { return false; }, 5);
    EXPECT_EQ(c.loaderCount(), 1u) << "the exchange is still under way";

    server->release("g");
    ASSERT_TRUE(pumpUntil([&] { return errors->reports.size() == 2; }));
    // The held answer is not JSON, so a decode error quoting it proves that the late body went
    // through the normal handling.
    EXPECT_EQ(errors->reports[1].name, "kw::JSONDecodeError") << "the late reply was read";
    EXPECT_NE(errors->reports[1].log.find("held g"), std::string::npos);
    ASSERT_TRUE(pumpUntil([&] { return c.loaderCount() == 0; }));
}

TEST_F(FacebookClientTest, PageNotifications) {
    auto& c = client();
    std::vector<Json> args;
    c.addEventListener("updateUserInfo", [&](platform::Event& e) {
        // Copied before the next line writes into the record; otherwise the comparison below would
        // find "returnValue" in it as well.
        args.push_back(*e.dataAs<Json>());
        // The reference reaches the record inside the event. What a listener stores under this key
        // is handed back to the page as the result of Notify; changing a copy would return
        // nothing.
        std::any_cast<Json&>(e.data())["returnValue"] = "thanks";
    });
    int evil = 0;
    c.addEventListener("evil", [&](platform::Event&) { ++evil; });
    EXPECT_EQ(notify("updateUserInfo", Json::parse(R"([[{"x": 1}]])")), "thanks");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0], Json::parse(R"({"x": 1})"))
        << "a list holding a list holding a record gives the record";
    EXPECT_TRUE(notify("evil", Json::object()).is_null());
    EXPECT_EQ(evil, 0) << "only the notifications the game knows are passed on";
    // The origin is neither the page domain nor part of it, so the call yields null.
    EXPECT_TRUE(bridge.pageCalls("Notify", Json::array({"gotFocus"}), "evil.example").is_null());
    // Calls the handler directly, past the bridge, with nested lists that hold no record at all.
    EXPECT_TRUE(c.jsCallback("lostFocus", Json::parse("[[null]]")).is_null());
}

TEST_F(FacebookClientTest, PageCallsAreStampedAndReported) {
    auto& c = client();
    notify("auth_ready");
    // One reply has to bring a time stamp first, since the page calls below are stamped with the
    // latest one received.
    server->setReply(R"({"status": "ok", "response": [], "update": 1, "ts": 1234})");
    c.Request(Json::object());
    ASSERT_TRUE(pumpUntil([&] { return c.currentTimeStamp() == 1234; }));

    struct Stamped : communication::JsRequest {
        explicit Stamped(Json first) : JsRequest(METHOD_SWITCH_TO_TAB) {
            _methodArguments = Json::array({first, 2});
        }
    };
    // Holds addresses, so the comparison shows that each event carries the very request passed to
    // Call() and in which order.
    std::vector<communication::JsRequest*> sent;
    c.addEventListener(communication::JsRequestEvent::JS_REQUEST_SENT, [&](platform::Event& e) {
        sent.push_back(static_cast<communication::JsRequestEvent&>(e).jsRequest());
    });
    // Drops the ready call made during init(), so that the indexes below start at this test's own
    // calls.
    bridge.calls.clear();
    Stamped record(Json::object({{"tab", "shop"}}));
    Stamped text("shop");
    communication::PageBridgeReady ready;
    for (communication::JsRequest* r : std::vector<communication::JsRequest*>{&record, &text, &ready})
        c.Call(*r);
    ASSERT_EQ(bridge.calls.size(), 3u);
    // The stamp is added only where the first argument is a record. The text and the empty list
    // pass unchanged.
    EXPECT_EQ(bridge.calls[0].arguments, Json::parse(R"([{"tab": "shop", "ts": 1234}, 2])"));
    EXPECT_EQ(bridge.calls[1].arguments, Json::parse(R"(["shop", 2])"));
    EXPECT_EQ(bridge.calls[2].arguments, Json::array());
    EXPECT_EQ(sent, (std::vector<communication::JsRequest*>{&record, &text, &ready}));

    EXPECT_EQ(communication::ConsoleLog("hello").toString(), "console.log(hello)");
    EXPECT_EQ(ready.toString(), communication::JsRequest::METHOD_EXTERNAL_INTERFACE_READY);
    EXPECT_FALSE(ready.leaveFullscreen());
    EXPECT_TRUE(record.leaveFullscreen());
    EXPECT_EQ(ready.jsListenerName(), "hideGame");

    bridge.calls.clear();
    c.LogToFireFox({"score", 3, true});
    ASSERT_EQ(bridge.calls.size(), 1u);
    EXPECT_EQ(bridge.calls[0].function, "console.log");
    // The values are joined into one text with a blank after each, including the last.
    EXPECT_EQ(bridge.calls[0].arguments, Json::array({"score 3 true "}));
    // The switch is static, so it is set back at once; left off, it would silence logging in later
    // tests too.
    FacebookClient::canLogErrorsToFirefox = false;
    c.LogToFireFox({"quiet"});
    FacebookClient::canLogErrorsToFirefox = true;
    EXPECT_EQ(bridge.calls.size(), 1u);
}

TEST_F(FacebookClientTest, ErrorReportsGoOutUntilTheFirstThatIsNoWarningAndNeverCarryTheToken) {
    auto& c = client();
    // The second argument marks a warning. Two warnings and the first real error go out; that
    // error shuts the gate, so "fourth" is dropped and three reports remain.
    c.logError("first " + TOKEN, true);
    c.logError("second", true);
    c.logError("third");
    c.logError("fourth");
    ASSERT_TRUE(pumpUntil([&] { return seen("/errors").size() == 3 && c.loaderCount() == 0; }));
    // Gives a fourth report time to arrive, so the count below would show it.
    pumpUntil([] { return false; }, 20);
    auto reports = seen("/errors");
    ASSERT_EQ(reports.size(), 3u);
    for (auto& r : reports) {
        EXPECT_EQ(r.params.count("signed_request"), 0u);
        EXPECT_EQ(r.body.find("PAYLOAD"), std::string::npos);
        EXPECT_EQ(r.params.find("user_id")->second, "10/42 x") << "escaped into the address, read back whole";
        EXPECT_EQ(r.params.find("ref")->second, R"("web")");
        EXPECT_FALSE(r.headers["x_requestid"].empty());
    }
    std::set<std::string> texts;
    for (auto& r : reports) texts.insert(r.params.find("error")->second);
    // The field is a JSON string, hence a backslash and an n instead of a line break, and a
    // closing quote at the end.
    std::string client =
        "\\nclient:{os:" + kw::System::client().os + ",version:" + kw::System::client().version + "}\"";
    EXPECT_EQ(texts,
              (std::set<std::string>{"\"first [redacted]" + client, "\"second" + client, "\"third" + client}))
        << "in any order: they run side by side";

    // Without an error-log address the report fails, and the gate is already shut for non-warnings.
    FacebookClient::setInstance(std::make_unique<FacebookClient>(bridge, policy()));
    auto& bare = FacebookClient::instance();
    // No error-log address is given, so logError() has nowhere to send and throws, with the token
    // already cut out of its message.
    bare.init("1", TOKEN, server->url("/reply"));
    try {
        bare.logError("lost " + TOKEN);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("message was: lost [redacted]"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(bare.logError("after"));
}

TEST_F(FacebookClientTest, AClientThatGoesTakesItsCallbackAlong) {
    client();
    EXPECT_TRUE(bridge.hasCallback("Notify"));
    FacebookClient::uninstall();
    EXPECT_FALSE(bridge.hasCallback("Notify"));
    // With the callback gone the page gets null, and the call does not reach the destroyed client.
    EXPECT_TRUE(notify("gotFocus").is_null());
}

TEST_F(FacebookClientTest, AddressesFromThePageMustBeOnTheAllowList) {
    FacebookClient::setInstance(std::make_unique<FacebookClient>(bridge, policy()));
    auto& c = FacebookClient::instance();
    // Must exist before init(), which is where the refusals are written to the trace.
    testsupport::TraceCapture trace;
    // Three ways to be refused: a foreign host over http, a foreign host over https and an address
    // that is not a web address at all.
    c.init("1", TOKEN, "http://evil.example/gateway", "https://evil.example/log", "javascript:alert(1)");
    EXPECT_TRUE(trace.contains("the gateway address is refused: evil.example is not an allowed host"));
    notify("auth_ready");
    try {
        // A refused address is treated as one never set, so the fault shows up at the first
        // request and not in init().
        c.Request(Json::object());
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "can't retrieve tile's items because gatewayUrl has not been set");
    }
    EXPECT_THROW(c.logError("x"), std::runtime_error);
    // Navigation differs from the requests: without a usable canvas address it does nothing and
    // throws nothing.
    c.directNavigate("shop");
    EXPECT_TRUE(bridge.opened.empty());
    // An address passed straight to makeRequest() is checked as well, not just those given to
    // init().
    EXPECT_THROW(c.makeRequest(Json::object(), "1", "query", "http://evil.example/"), std::runtime_error);
    EXPECT_TRUE(server->seen().empty());
}

TEST_F(FacebookClientTest, CanvasNavigation) {
    auto& c = client();
    // With a tab the address gets index.php and tab_name; without one the arguments are appended
    // to the canvas address as it stands. Argument names gain the prefix "t_", and both names and
    // values are escaped, so "x y" with 5 becomes t_x%20y=5.
    struct Case {
        std::optional<std::string> tab;
        Json args;
        std::string expected;
    } cases[] = {
        {"shop", {{"k", "a b"}}, "http://127.0.0.1/canvas/index.php?tab_name=shop&t_k=a%20b"},
        {std::nullopt, {{"k", "a b"}}, "http://127.0.0.1/canvas/&t_k=a%20b"},
        {"a&b=c", Json::object(), "http://127.0.0.1/canvas/index.php?tab_name=a%26b%3Dc"},
        {"shop",
         {{"x y", 5}, {"z", "é"}},
         "http://127.0.0.1/canvas/index.php?tab_name=shop&t_x%20y=5&t_z=%E9"},
    };
    for (auto& k : cases) {
        bridge.opened.clear();
        c.directNavigate(k.tab, k.args);
        EXPECT_EQ(bridge.opened, std::vector<std::string>{k.expected});
    }
}

TEST(WebHostPolicy, OnlyHttpsAddressesOfTheBuildsHosts) {
    auto settings = platform::BuildSettings::parse(
        R"({"webHost": {"allowedHosts": ["gateway.tarvolo.nurwick.example", "apps.facebook.com"],
                        "pageDomain": "tarvolo.nurwick.example"}})");
    // Stops the test here if parsing fails, since the next line dereferences the result.
    ASSERT_TRUE(settings);
    auto p = WebHostPolicy::fromBuildSettings(*settings);
    EXPECT_EQ(p.pageDomain(), "tarvolo.nurwick.example");
    // The host has to match an entry as a whole, in either letter case and with an optional
    // numeric port. An allowed name that is only the start of a longer host, or stands in the
    // path, the query or the user part, does not count. User names, backslashes, blanks, line
    // breaks and a trailing dot are refused even with the right host.
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://gateway.tarvolo.nurwick.example/api/gateway.php", true},
        {"https://GATEWAY.tarvolo.nurwick.example/", true},
        {"https://gateway.tarvolo.nurwick.example:8443/x", true},
        {"https://apps.facebook.com/tarvolo/", true},
        {"https://gateway.tarvolo.nurwick.example", true},
        {"http://gateway.tarvolo.nurwick.example/", false},
        {"https://gateway.tarvolo.nurwick.example.evil.com/", false},
        {"https://evil.com/?x=gateway.tarvolo.nurwick.example", false},
        {"https://evil.com/gateway.tarvolo.nurwick.example", false},
        {"https://user@gateway.tarvolo.nurwick.example/", false},
        {"https://gateway.tarvolo.nurwick.example@evil.com/", false},
        {"https://gateway.tarvolo.nurwick.example\\@evil.com/", false},
        {"https://gateway.tarvolo.nurwick.example:x/", false},
        {"https://gateway.tarvolo.nurwick.example./", false},
        {"https://gateway.tarvolo.nurwick.example /", false},
        {"https://gateway.tarvolo.nurwick.example/\r\nHost: evil", false},
        {"//gateway.tarvolo.nurwick.example/", false},
        {"javascript:alert(1)", false},
        {"ftp://gateway.tarvolo.nurwick.example/", false},
        {"https://[::1]/", false},
        {"", false},
    };
    for (auto& c : cases) EXPECT_EQ(p.allows(c.url), c.allowed) << c.url;
    // The two lines differ only in the last argument, which decides whether plain http to the
    // loopback address may pass.
    EXPECT_TRUE(WebHostPolicy({"127.0.0.1"}, "", false).allows("http://127.0.0.1:8080/reply"));
    EXPECT_FALSE(WebHostPolicy({"127.0.0.1"}, "", true).allows("http://127.0.0.1:8080/reply"));
}

// Characters below 256 become %XX and higher ones %uXXXX, one for each UTF-16 unit. The bytes C3
// A9 decode to E9 and give %E9, E2 82 AC gives %u20AC, and a character above FFFF gives a
// surrogate pair. Bytes that are not valid UTF-8, such as FF or a lone C3, are escaped singly. The
// text starting with a zero byte is built with its length, as it would otherwise end there.
TEST(UrlEscape, AsThePagesEscape) {
    struct Case {
        std::string text, escaped;
    } cases[] = {
        {"a b", "a%20b"},       {"AZaz09@*_+-./", "AZaz09@*_+-./"}, {"a&b=c?d#e%", "a%26b%3Dc%3Fd%23e%25"},
        {"\xc3\xa9", "%E9"},    {"\xe2\x82\xac", "%u20AC"},         {"\xf0\x9f\x98\x80", "%uD83D%uDE00"},
        {"\xff\xc3", "%FF%C3"}, {std::string("\0\n", 2), "%00%0A"}, {"", ""},
    };
    for (auto& c : cases) EXPECT_EQ(communication::escape(c.text), c.escaped) << c.escaped;
}
