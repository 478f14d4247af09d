#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "communication/Json.h"
#include "communication/WebHostPolicy.h"
#include "kw/utils/FormatArg.h"
#include "kw/utils/StageTimeout.h"
#include "platform/events/EventDispatcher.h"
#include "platform/http/HttpRequest.h"

namespace platform {
class IPageBridge;
}

namespace kw {
class ExtendedURLLoader;
class ILoadable;
}  // namespace kw

namespace communication {

class IOfferController;
class JsRequest;
class ServerResponse;

// The web build's one gateway client. It holds the game's requests back until the page reports that the
// social-network login is ready, posts each as a form to the gateway through the load queue (one try,
// priority), reads each reply into a ServerResponse and dispatches it ("response_event") and then its
// server events by name; it posts error reports to the error-log address, calls page functions through
// the page-script bridge and hears the page's notifications under "Notify".
// The page and the server are untrusted: addresses must be on the build's allowed hosts, only the
// build's page domain may call in, only the known notifications are passed on, and error reports never
// carry the login token.
class FacebookClient : public platform::EventDispatcher {
  public:
    static constexpr const char* GAME_NOTIFY_CALLBACK = "Notify";
    static constexpr const char* FB_AUTH_READY = "auth_ready";
    static constexpr size_t REQUEST_STACK_MAX = 10;
    static constexpr const char* PUSH_EVENT_MAINTENANCE = "Maintenance";
    static constexpr const char* JS_GOT_FOCUS_HANDLER = "gotFocus";
    static constexpr const char* JS_LOST_FOCUS_HANDLER = "lostFocus";
    static constexpr const char* JS_UPDATE_USER_INFO_HANDLER = "updateUserInfo";
    static constexpr const char* JS_UPDATE_MESSAGE_COUNT_HANDLER = "updateMessageCount";
    static constexpr const char* JS_AUTO_PUBLISH_PERM_GIVEN_HANDLER = "OnAutoPublishPermGiven";
    static constexpr const char* JS_HIDE_GAME_HANDLER = "hideGame";
    static constexpr const char* JS_SHOW_GAME_HANDLER = "showGame";
    // The kind of client, as the error-log server files the reports.
    static constexpr const char* ERROR_REPORT_REF = "web";
    static constexpr uint64_t MAX_REPLY_BYTES = 4 << 20;
    static constexpr const char* NOT_INITIALIZED = "FacebookClient has not yet been initialized";

    // Whether LogToFireFox forwards to the page's console; whether init lets the page call in.
    static inline bool canLogErrorsToFirefox = true;
    static inline bool setSecurityDomain = true;

    // The bridge outlives the client.
    FacebookClient(platform::IPageBridge& bridge, WebHostPolicy policy);
    ~FacebookClient() override;

    // The first installed client stays; setInstance replaces it. Both route the errors manager's server
    // log to logError.
    static void initialize(std::unique_ptr<FacebookClient> instance,
                           IOfferController* offerController = nullptr);
    static void setInstance(std::unique_ptr<FacebookClient> instance,
                            IOfferController* offerController = nullptr);
    // Throws std::logic_error "set conctrete class instance first" when none is installed.
    static FacebookClient& instance();
    static bool installed();
    static void uninstall();

    // Once. Addresses that the policy refuses are dropped (and traced). Throws std::logic_error
    // "FacebookClient.init() called a second time". The loadables must outlive their "complete".
    virtual void init(const std::string& currentFacebookUserId = "", const std::string& signedRequest = "",
                      const std::string& gatewayUrl = "", const std::string& errorLogUrl = "",
                      const std::string& canvasUrl = "",
                      const std::vector<kw::ILoadable*>& waitLoadersComplete = {});
    // Sends the top window to a tab of the canvas page.
    virtual void directNavigate(const std::optional<std::string>& tabName = std::nullopt,
                                const Json& tabArgs = Json::object());
    virtual std::string buildRequestIdentifier();
    // Sends, or holds until the login is ready, a gateway request; answers its identifier. Throws
    // std::runtime_error "Request stack too big!" when ten are held already: that request is dropped.
    virtual std::string Request(const Json& obj, const std::string& requestName = "query");
    virtual void logError(const std::string& errorMessage, bool warning = false);
    // A ready POST loader of `obj` to `url` (the gateway when empty); queues nothing.
    virtual std::unique_ptr<kw::ExtendedURLLoader> makeRequest(const Json& obj,
                                                               const std::string& requestIdentifier,
                                                               const std::string& requestName = "query",
                                                               const std::string& url = "");
    virtual std::unique_ptr<kw::ExtendedURLLoader> createLoader(platform::HttpRequestOptions request);
    virtual void LogToFireFox(const std::vector<kw::FormatArg>& values);
    virtual void Call(JsRequest& jsRequest);

    int32_t currentTimeStamp() const { return _currentTimeStamp; }
    IOfferController* offerController() const { return _offerController; }
    bool securityDomainSetterValue() const { return setSecurityDomain; }
    bool loginReady() const { return _loginReady; }
    size_t stackedRequests() const { return _requestStack.size(); }
    const std::string& currentRequestIdentifier() const { return _currentRequestIdentifier; }
    const Json& currentReply() const { return _currentReply; }
    // The last response dispatched; it lives until the next reply.
    ServerResponse* currentResponse() const { return _currentResponse.get(); }
    // Loaders still owned (in the queue, or an exchange still under way).
    size_t loaderCount() const { return _loaders.size(); }

  protected:
    virtual void registerOfferController(IOfferController* ctrl);
    // The hooks throw: a request without a gateway, a reply that is no JSON or no record.
    virtual void onGatewayError();
    virtual void onJSONParseError(kw::ExtendedURLLoader& loader, const std::string& errorName,
                                  const std::string& errorMessage);
    virtual void onJSONDecodeError(kw::ExtendedURLLoader& loader);
    virtual void onMaintenance();
    virtual void onResponse(const Json& responseObject, const std::string& requestIdentifier);
    virtual void doRequest(const Json& obj, const std::string& requestIdentifier,
                           const std::string& requestName = "query");
    // What the page calls under "Notify".
    Json jsCallback(const std::string& methodName, const Json& args);

  private:
    struct RequestData {
        Json obj;
        std::string requestName, requestIdentifier;
    };
    void requireInit() const;
    std::string accepted(const std::string& url, const char* what) const;
    void readyCheck();
    std::unique_ptr<kw::ExtendedURLLoader> buildLoader(const Json& obj, const std::string& requestIdentifier,
                                                       const std::string& requestName, const std::string& url,
                                                       bool withLogin);
    kw::ExtendedURLLoader* own(std::unique_ptr<kw::ExtendedURLLoader> loader);
    void onReply(kw::ExtendedURLLoader& loader);
    std::string redacted(std::string text) const;
    void sweepLater();
    static void routeErrorLogs();

    platform::IPageBridge& _bridge;
    WebHostPolicy _policy;
    bool _initialized = false;
    std::string _userId, _signedRequest, _gatewayUrl, _errorLogUrl, _canvasUrl;
    int _pendingLoadables = 0;
    bool _notifyRegistered = false;
    bool _loginReady = false;
    std::vector<RequestData> _requestStack;
    std::string _currentRequestIdentifier;
    int32_t _currentTimeStamp = 0;
    Json _currentReply;
    std::unique_ptr<ServerResponse> _currentResponse;
    bool _firstErrorGate = true;
    IOfferController* _offerController = nullptr;
    std::vector<std::unique_ptr<kw::ExtendedURLLoader>> _loaders;
    kw::StageTimeout _sweep;
};

}  // namespace communication
