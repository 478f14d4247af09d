#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace kw {

class BaseError;
class IErrorDisplayer;

// Receives every error that no code caught. The base holds the web build's handling (an error
// popup on the hosting page, the server's error log); the game installs MobileErrorsManager.
class ErrorsManager : public platform::EventDispatcher {
  public:
    static constexpr const char* I_FOUND_AN_ERROR_EVENT = "IFoundAnError";
    // Where the web build logs errors: (text, isWarning). Unset in this build, so logging fails
    // and the failure is swallowed.
    using ServerLog = std::function<void(const std::string& text, bool isWarning)>;
    using JsErrorPopup = std::function<void()>;

    // Throws std::logic_error "set conctrete class instance first by using ErrorsManager::initialize()".
    static ErrorsManager& instance();
    // Only the first call counts.
    static void initialize(std::unique_ptr<ErrorsManager> manager);
    static bool isInitialized();
    static void uninstall();
    static void setServerLog(ServerLog log);

    ~ErrorsManager() override;

    void view(IErrorDisplayer* displayer) { _displayer = displayer; }
    virtual void displayJsErrorPopup();
    // Sends the uncaught errors of the application's channel to catchErrror.
    virtual void trapAllErrors();
    virtual void handleError(BaseError& error, bool serverLog = true, bool throws = true,
                             bool isWarning = false);

    // The text shown for any thrown value (errors, unhandled error events, other values).
    static std::string describeThrown(std::exception_ptr error);

    JsErrorPopup jsDisplayErrorTriggerClass;

  protected:
    virtual void catchErrror(std::exception_ptr error);
    static void logToServer(const std::string& text, bool isWarning);
    IErrorDisplayer* _displayer = nullptr;
};

}  // namespace kw
