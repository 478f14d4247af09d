/*
 * Carries traffic between the game, a gateway server and the hosting page. Request gives each
 * message an identifier and either holds it or passes it to doRequest, which builds a loader,
 * keeps it and queues it; onReply sorts the answer, and onResponse turns it into events. Page
 * calls arrive through the callback that readyCheck registers and run through jsCallback, whose
 * first login notice releases the held requests; Call goes the other way. init must come before
 * requests, error reports and page calls, and one static slot holds the installed client.
 */
#include "communication/FacebookClient.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "communication/IOfferController.h"
#include "communication/JsonValues.h"
#include "communication/ReplyParser.h"
#include "communication/UrlEscape.h"
#include "communication/events/JsRequestEvent.h"
#include "communication/jsrequests/ConsoleLog.h"
#include "communication/jsrequests/PageBridgeReady.h"
#include "communication/servermessages/ServerResponse.h"
#include "communication/servermessages/ServerResponseEvent.h"
#include "kw/System.h"
#include "kw/errors/ErrorsManager.h"
#include "kw/errors/ExpiredError.h"
#include "kw/errors/JSONDecodeError.h"
#include "kw/events/CDataEvent.h"
#include "kw/events/net/LoadingEvent.h"
#include "kw/net/LoaderManager.h"
#include "kw/net/loaders/ExtendedURLLoader.h"
#include "kw/net/loaders/ILoadable.h"
#include "kw/utils/Random.h"
#include "kw/utils/StringUtils.h"
#include "platform/core/Debug.h"
#include "platform/core/ErrorChannel.h"
#include "platform/services/IPageBridge.h"
#include "platform/stage/NativeStage.h"

namespace communication {

namespace {
std::unique_ptr<FacebookClient>& slot() {
    static std::unique_ptr<FacebookClient> s;
    return s;
}

// The full list of names jsCallback lets through; a new notification must be added here or it is
// traced and dropped.
const char* const NOTIFICATIONS[] = {FacebookClient::FB_AUTH_READY,
                                     FacebookClient::JS_HIDE_GAME_HANDLER,
                                     FacebookClient::JS_SHOW_GAME_HANDLER,
                                     FacebookClient::JS_GOT_FOCUS_HANDLER,
                                     FacebookClient::JS_LOST_FOCUS_HANDLER,
                                     FacebookClient::JS_UPDATE_USER_INFO_HANDLER,
                                     FacebookClient::JS_UPDATE_MESSAGE_COUNT_HANDLER,
                                     FacebookClient::JS_AUTO_PUBLISH_PERM_GIVEN_HANDLER};

bool knownNotification(const std::string& name) {
    return std::any_of(std::begin(NOTIFICATIONS), std::end(NOTIFICATIONS),
                       [&](const char* n) { return name == n; });
}

// The name is matched exactly, case included; the first match wins and a missing header gives an
// empty text.
std::string header(const platform::HttpFields& headers, const std::string& name) {
    for (auto& [k, v] : headers)
        if (k == name) return v;
    return {};
}

// A text as a JSON string, whatever bytes it holds.
std::string jsonText(const std::string& text) {
    // The replace handler swaps invalid UTF-8 for a replacement character, where the default
    // handler would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

int64_t wallMillis() {
    if (platform::NativeStage::exists()) return platform::NativeStage::instance().clock().wallMillis();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

FacebookClient::FacebookClient(platform::IPageBridge& bridge, WebHostPolicy policy)
    : _bridge(bridge), _policy(std::move(policy)) {}

FacebookClient::~FacebookClient() {
    // The callback captures this, so it must not stay on the bridge, which outlives the client.
    if (_notifyRegistered) _bridge.removeCallback(GAME_NOTIFY_CALLBACK);
}

// The log handler looks the client up on each call rather than capturing one, so it stays valid
// when setInstance replaces the client.
void FacebookClient::routeErrorLogs() {
    kw::ErrorsManager::setServerLog([](const std::string& text, bool isWarning) {
        FacebookClient::instance().logError(text, isWarning);
    });
}

void FacebookClient::initialize(std::unique_ptr<FacebookClient> client, IOfferController* offerController) {
    // With a client already installed, the new one is destroyed on return and its offer controller
    // is not registered.
    if (slot()) return;
    setInstance(std::move(client), offerController);
}

void FacebookClient::setInstance(std::unique_ptr<FacebookClient> client, IOfferController* offerController) {
    slot() = std::move(client);
    if (offerController && slot()) slot()->registerOfferController(offerController);
    routeErrorLogs();
}

FacebookClient& FacebookClient::instance() {
    if (!slot()) throw std::logic_error("set conctrete class instance first");
    return *slot();
}

bool FacebookClient::installed() {
    return slot() != nullptr;
}

void FacebookClient::uninstall() {
    // Unhooked before the slot empties, because the handler calls instance(), which throws when no
    // client is installed.
    if (slot()) kw::ErrorsManager::setServerLog(nullptr);
    slot().reset();
}

void FacebookClient::registerOfferController(IOfferController* ctrl) {
    _offerController = ctrl;
    ctrl->registerEventDispatcher(this);
}

void FacebookClient::requireInit() const {
    if (!_initialized) throw std::logic_error(NOT_INITIALIZED);
}

void FacebookClient::onGatewayError() {
    throw std::runtime_error("can't retrieve tile's items because gatewayUrl has not been set");
}

void FacebookClient::onJSONParseError(kw::ExtendedURLLoader& loader, const std::string& errorName,
                                      const std::string& errorMessage) {
    throw kw::JSONDecodeError(errorName + " in " + loader.urlRequest().url + " " + errorMessage + " " +
                              ReplyParser::excerpt(loader.data(), _signedRequest));
}

void FacebookClient::onJSONDecodeError(kw::ExtendedURLLoader& loader) {
    throw kw::JSONDecodeError("Parse error in " + loader.urlRequest().url + " " +
                              ReplyParser::excerpt(loader.data(), _signedRequest));
}

void FacebookClient::onMaintenance() {
    dispatchEventWith(PUSH_EVENT_MAINTENANCE);
}

void FacebookClient::onResponse(const Json& responseObject, const std::string& requestIdentifier) {
    auto response = ServerResponse::fromRawResponse(responseObject);
    response->setRequestIdentifier(requestIdentifier);
    // Stored before the dispatch, so listeners can already read it through currentResponse(). The
    // general response event goes out first, then the server events in their order.
    _currentResponse = std::move(response);
    ServerResponse* r = _currentResponse.get();
    ServerResponseEvent event(r);
    dispatchEvent(event);
    for (auto& serverEvent : r->serverEvents()) dispatchEvent(*serverEvent);
}

// An empty address passes silently and a refused one becomes empty, so later code sees both as
// "not given": without a gateway doRequest throws, without a canvas address directNavigate does
// nothing.
std::string FacebookClient::accepted(const std::string& url, const char* what) const {
    if (url.empty() || _policy.allows(url)) return url;
    std::string host = WebHostPolicy::hostOf(url);
    platform::Debug::trace(std::string("FacebookClient: the ") + what + " address is refused: " +
                           (host.empty() ? "it is no web address" : host + " is not an allowed host"));
    return {};
}

void FacebookClient::init(const std::string& currentFacebookUserId, const std::string& signedRequest,
                          const std::string& gatewayUrl, const std::string& errorLogUrl,
                          const std::string& canvasUrl,
                          const std::vector<kw::ILoadable*>& waitLoadersComplete) {
    if (_initialized) throw std::logic_error("FacebookClient.init() called a second time");
    _signedRequest = signedRequest;
    _userId = currentFacebookUserId;
    _gatewayUrl = accepted(gatewayUrl, "gateway");
    _errorLogUrl = accepted(errorLogUrl, "error-log");
    _canvasUrl = accepted(canvasUrl, "canvas");
    if (setSecurityDomain && !_policy.pageDomain().empty()) _bridge.allowDomain(_policy.pageDomain());
    // Set before readyCheck, which may send the ready call through Call, and Call throws while
    // this is false.
    _initialized = true;
    _pendingLoadables = 0;
    platform::ListenerOptions once;
    once.once = true;
    once.owner = this;
    // Counts only the loadables still to finish. Of three entries, one null, one loaded and one
    // loading, the count is 1, and that last one's completion brings it to 0 and runs readyCheck
    // again.
    for (kw::ILoadable* loadable : waitLoadersComplete) {
        if (!loadable || loadable->loaded()) continue;
        ++_pendingLoadables;
        loadable->addEventListener(
            kw::ILoadable::COMPLETE,
            [this](platform::Event&) {
                --_pendingLoadables;
                readyCheck();
            },
            once);
    }
    // Covers the case where nothing is pending; otherwise it returns at once and the last
    // completion does the work.
    readyCheck();
}

// Opens the way for page calls at most once, and only when no loadable is pending and the bridge
// is available.
void FacebookClient::readyCheck() {
    if (_notifyRegistered || _pendingLoadables > 0 || !_bridge.available()) return;
    _notifyRegistered = true;
    _bridge.addCallback(GAME_NOTIFY_CALLBACK, [this](const Json& arguments) {
        Json answer;
        // The page passes the notification's name first and its data second; a call without a text
        // name is answered with null.
        if (!arguments.is_array() || arguments.empty() || !arguments[0].is_string()) return answer;
        Json args = arguments.size() > 1 ? arguments[1] : Json();
        // The page calls in from outside any frame handler: its faults go where uncaught errors go.
        platform::ErrorChannel::guard([&] { answer = jsCallback(arguments[0].get<std::string>(), args); });
        return answer;
    });
    // Sent after the callback is registered, so a page that reacts at once is already heard.
    PageBridgeReady ready;
    Call(ready);
}

Json FacebookClient::jsCallback(const std::string& methodName, const Json& args) {
    Json unwrapped = args;
    // Peels off nested one-element arrays: [[{"a":1}]] becomes {"a":1}, while [1,2], [] and [null]
    // stay as they are.
    while (unwrapped.is_array() && unwrapped.size() == 1 && !unwrapped[0].is_null()) {
        // The element is copied out first, because assigning to the array destroys the element it
        // holds.
        Json inner = unwrapped[0];
        unwrapped = std::move(inner);
    }
    if (!knownNotification(methodName)) {
        // The name comes from the page, so the trace takes at most 40 characters of it.
        platform::Debug::trace("FacebookClient: the page's notification " + methodName.substr(0, 40) +
                               " is not one the game knows");
        return nullptr;
    }
    if (methodName == FB_AUTH_READY && !_loginReady) {
        // Raised before the queue is emptied, so a request made meanwhile is sent directly and not
        // added to the vector being drained.
        _loginReady = true;
        while (!_requestStack.empty()) {
            // Moved out and erased before sending, so no reference into the vector is held while
            // doRequest runs. The oldest request goes first.
            RequestData next = std::move(_requestStack.front());
            _requestStack.erase(_requestStack.begin());
            doRequest(next.obj, next.requestIdentifier, next.requestName);
        }
    }
    kw::CDataEvent event(methodName, unwrapped);
    dispatchEvent(event);
    // Listeners answer the page by leaving a "returnValue" in the event's data. The pointer form
    // of any_cast gives null, not an exception, if the data is no longer Json.
    const Json* data = std::any_cast<Json>(&event.data());
    if (data && data->is_object() && data->contains("returnValue")) return (*data)["returnValue"];
    return nullptr;
}

// Scales a random number by the clock and keeps just the digits: a text of 81234.25 gives
// "8123425". A text without digits gives "0", so the identifier is never empty.
std::string FacebookClient::buildRequestIdentifier() {
    std::string text = kw::numberToString(kw::Random::unit() * static_cast<double>(wallMillis()));
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? "0" : digits;
}

std::string FacebookClient::Request(const Json& obj, const std::string& requestName) {
    requireInit();
    std::string id = buildRequestIdentifier();
    // Set before the queue check, so it also names a request that is then dropped because the
    // queue is full.
    _currentRequestIdentifier = id;
    if (!_loginReady) {
        if (_requestStack.size() >= REQUEST_STACK_MAX) throw std::runtime_error("Request stack too big!");
        // The fields are object, name, identifier, while doRequest takes the identifier before the
        // name. Both are strings, so a swap would compile unnoticed.
        _requestStack.push_back({obj, requestName, id});
        return id;
    }
    doRequest(obj, id, requestName);
    return id;
}

// Takes ownership and watches every listed way a load can end, so the loader is swept whether it
// succeeds or fails. The raw pointer returned is valid until a sweep drops it.
kw::ExtendedURLLoader* FacebookClient::own(std::unique_ptr<kw::ExtendedURLLoader> loader) {
    kw::ExtendedURLLoader* raw = loader.get();
    platform::ListenerOptions mine;
    mine.owner = this;
    for (const char* type : {kw::ILoader::COMPLETE, kw::ILoader::IO_ERROR, kw::ILoader::SECURITY_ERROR,
                             kw::LoadingEvent::LOADER_SUCCESS, kw::LoadingEvent::LOADER_FAIL})
        raw->addEventListener(
            type, [this](platform::Event&) { sweepLater(); }, mine);
    _loaders.push_back(std::move(loader));
    return raw;
}

// A loader is dropped on a later frame, once the queue is done with it and no exchange is under way
// (a reply may still come after a time-out).
void FacebookClient::sweepLater() {
    // Deferred because this is called from the loader's own event: erasing it here would destroy
    // the object that is still dispatching.
    _sweep.start(0, [this] {
        std::erase_if(_loaders, [](const std::unique_ptr<kw::ExtendedURLLoader>& l) {
            return !l->loading() &&
                   !(kw::LoaderManager::exists() && kw::LoaderManager::instance().isRegistered(l.get()));
        });
    });
}

void FacebookClient::doRequest(const Json& obj, const std::string& requestIdentifier,
                               const std::string& requestName) {
    if (_gatewayUrl.empty()) onGatewayError();
    kw::ExtendedURLLoader* loader = own(makeRequest(obj, requestIdentifier, requestName, _gatewayUrl));
    // Capturing the raw pointer works because the client keeps the loader in _loaders, and the
    // sweep set off by the same event runs later.
    loader->addEventListener(kw::ILoader::COMPLETE, [this, loader](platform::Event&) { onReply(*loader); });
    loader->addEventListener(kw::ILoader::HTTP_STATUS, [loader](platform::Event& e) {
        if (const int* status = e.dataAs<int>())
            platform::Debug::trace("FacebookClient: HTTP status " + std::to_string(*status) + " from " +
                                   WebHostPolicy::hostOf(loader->urlRequest().url));
    });
    kw::LoaderManager::instance().addLoader(loader, 1, true, false);
}

// For callers who queue the loader themselves: it is not put in _loaders, so its lifetime is
// theirs. The login token is added as for doRequest.
std::unique_ptr<kw::ExtendedURLLoader> FacebookClient::makeRequest(const Json& obj,
                                                                   const std::string& requestIdentifier,
                                                                   const std::string& requestName,
                                                                   const std::string& url) {
    requireInit();
    return buildLoader(obj, requestIdentifier, requestName, url, true);
}

std::unique_ptr<kw::ExtendedURLLoader> FacebookClient::buildLoader(const Json& obj,
                                                                   const std::string& requestIdentifier,
                                                                   const std::string& requestName,
                                                                   const std::string& url, bool withLogin) {
    std::string target = url.empty() ? _gatewayUrl : url;
    if (target.empty()) onGatewayError();
    // Checked here as well as in init, because makeRequest may be handed an address that never
    // went through accepted().
    if (!_policy.allows(target))
        throw std::runtime_error("FacebookClient: refusing to post to " + WebHostPolicy::hostOf(target) +
                                 ", which is not an allowed host");
    platform::HttpRequestOptions request;
    request.method = "POST";
    request.url = target;
    request.maxBytes = MAX_REPLY_BYTES;
    request.headers.emplace_back("x_requestId", requestIdentifier);
    // With a name, the whole object becomes one form field: "query" and {"a":1} give
    // query={"a":1}. Without one, each member becomes its own field holding a JSON text, so
    // {"error":"x"} gives error="x", quotes included.
    if (!requestName.empty()) {
        request.form.emplace_back(requestName, obj.dump(-1, ' ', false, Json::error_handler_t::replace));
    } else if (obj.is_object()) {
        for (auto& [name, value] : obj.items()) request.form.emplace_back(name, jsonText(textOf(value)));
    }
    // The text "null" counts as no login, just like an empty one.
    if (withLogin && !_signedRequest.empty() && _signedRequest != "null")
        request.form.emplace_back("signed_request", _signedRequest);
    return createLoader(std::move(request));
}

// Every loader of this client is made here, so an override can supply a different one without
// touching the request building.
std::unique_ptr<kw::ExtendedURLLoader> FacebookClient::createLoader(platform::HttpRequestOptions request) {
    return std::make_unique<kw::ExtendedURLLoader>(std::move(request));
}

void FacebookClient::onReply(kw::ExtendedURLLoader& loader) {
    // The identifier is read back from the request's own header, so a reply is matched to its
    // request whatever order the replies come in.
    std::string requestIdentifier = header(loader.urlRequest().headers, "x_requestId");
    ReplyParser::Reply reply = ReplyParser::read(loader.data());
    using Kind = ReplyParser::Reply::Kind;
    // Only a Response goes on to the code below; the other kinds throw or dispatch the maintenance
    // event, and leave the last reply and time stamp untouched.
    switch (reply.kind) {
        case Kind::NotJson:
            return onJSONParseError(loader, reply.errorName, reply.errorMessage);
        case Kind::NotARecord:
            return onJSONDecodeError(loader);
        case Kind::Maintenance:
            return onMaintenance();
        case Kind::Expired:
            throw kw::ExpiredError();
        case Kind::Response:
            break;
    }
    // A reply without a time stamp keeps the previous one, which Call adds to page requests.
    if (reply.ts) _currentTimeStamp = *reply.ts;
    _currentReply = reply.value;
    onResponse(reply.value, requestIdentifier);
}

std::string FacebookClient::redacted(std::string text) const {
    // An empty search text matches at every position, so the loop below would never end.
    if (_signedRequest.empty()) return text;
    // The search resumes 10 characters on, the length of "[redacted]", so the inserted text is not
    // searched again. With the token "abc", "x=abcabc" first becomes "x=[redacted]abc", and the
    // search goes on at index 12, where the second one stands.
    for (size_t at = text.find(_signedRequest); at != std::string::npos;
         at = text.find(_signedRequest, at + 10))
        text.replace(at, _signedRequest.size(), "[redacted]");
    return text;
}

// Warnings are posted until the first real error, which is the last report sent; after it both
// errors and warnings are ignored.
void FacebookClient::logError(const std::string& errorMessage, bool warning) {
    if (!_firstErrorGate) return;
    // Set before anything below can throw, so an error raised while reporting an error is not
    // reported in turn.
    _firstErrorGate = warning;
    requireInit();
    if (_errorLogUrl.empty() || _userId.empty())
        throw std::runtime_error(
            "the error-log address (error_log_url) or the user id (user_id) was not given in the page "
            "parameters, "
            "message was: " +
            redacted(errorMessage));
    // Joins with "&" if the address already has a query: "log" becomes "log?user_id=7", and
    // "log?x=1" becomes "log?x=1&user_id=7".
    std::string url = _errorLogUrl + (_errorLogUrl.find('?') == std::string::npos ? "?" : "&") +
                      "user_id=" + escape(_userId);
    kw::System::Client client = kw::System::client();
    std::string clientText = Json{{"os", client.os}, {"version", client.version}}.dump();
    // Dropping the quotes keeps them from being escaped when this text is itself written as JSON.
    std::erase(clientText, '"');
    Json report = {{"error", redacted(errorMessage) + "\nclient:" + clientText}, {"ref", ERROR_REPORT_REF}};
    // Uses buildLoader, not makeRequest, to leave the login token out; the empty name makes
    // "error" and "ref" separate fields.
    kw::ExtendedURLLoader* loader = own(buildLoader(report, buildRequestIdentifier(), "", url, false));
    kw::LoaderManager::instance().addLoader(loader, 1, true, true);
}

void FacebookClient::directNavigate(const std::optional<std::string>& tabName, const Json& tabArgs) {
    requireInit();
    if (_canvasUrl.empty()) return;
    std::string url = _canvasUrl;
    // The page name is appended directly, so the canvas address has to end in a slash. Tab "shop"
    // with {"id":5} adds "index.php?tab_name=shop&t_id=5".
    if (tabName) url += "index.php?tab_name=" + escape(*tabName);
    if (tabArgs.is_object())
        for (auto& [key, value] : tabArgs.items()) url += "&t_" + escape(key) + "=" + escape(textOf(value));
    _bridge.openInTopWindow(url);
}

void FacebookClient::LogToFireFox(const std::vector<kw::FormatArg>& values) {
    requireInit();
    if (!canLogErrorsToFirefox) return;
    // Logging must not break its caller, so whatever fails in here is swallowed; only the check
    // for init above can throw.
    try {
        std::string line;
        for (auto& v : values) line += v.toString() + " ";
        platform::Debug::trace(line);
        ConsoleLog log(line);
        Call(log);
    } catch (...) {
    }
}

void FacebookClient::Call(JsRequest& jsRequest) {
    requireInit();
    // Writes the time stamp into the request itself, and only if its first argument is an object;
    // other arguments go out unchanged.
    auto& args = jsRequest.methodArguments();
    if (args && args->is_array() && !args->empty() && (*args)[0].is_object())
        (*args)[0]["ts"] = _currentTimeStamp;
    // A missing bridge is reported by an event, not an exception, so callers that need to know
    // must listen for JS_ERROR.
    if (!_bridge.available()) {
        JsRequestEvent failed(&jsRequest, JsRequestEvent::JS_ERROR);
        dispatchEvent(failed);
        return;
    }
    _bridge.call(jsRequest.methodName(), args ? *args : Json::array());
    // Tells that the call was handed to the bridge, not that the page acted on it. The event
    // points at the caller's request, often a local object, so listeners must not keep that
    // pointer.
    JsRequestEvent sent(&jsRequest, JsRequestEvent::JS_REQUEST_SENT);
    dispatchEvent(sent);
}

}  // namespace communication
