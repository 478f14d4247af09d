#pragma once
#include <optional>
#include <string>

#include "communication/Json.h"

namespace communication {

// A call of a function of the hosting page's scripts, sent with FacebookClient::Call. Kinds of requests
// derive from it and set their arguments.
class JsRequest {
  public:
    static constexpr const char* METHOD_CONSOLE_LOG = "console.log";
    static constexpr const char* METHOD_WINDOW_OPEN = "window.open";
    static constexpr const char* METHOD_LOG_ERROR = "logError";
    static constexpr const char* METHOD_EXTERNAL_INTERFACE_READY = "kwJs.Game.bridgeReady";
    static constexpr const char* METHOD_UPDATE_SCREENSHOT = "kwJs.Game.updateScreenshot";
    static constexpr const char* METHOD_SWITCH_TO_TAB = "kwJs.UI.switchToTab";
    static constexpr const char* METHOD_TRIGGER_MESSAGE_CENTER = "kwJs.Virality.triggerMessageCenter";
    static constexpr const char* METHOD_INVITE = "kwJs.Virality.invite";
    static constexpr const char* METHOD_ERROR_POPUP = "kwJs.Popup.displayErrorPopup";
    static constexpr const char* METHOD_GAME_LOADED = "kwJs.Game.gameLoaded";

    virtual ~JsRequest() = default;

    const std::string& methodName() const { return _methodName; }
    // A JSON list, or nothing.
    const std::optional<Json>& methodArguments() const { return _methodArguments; }
    std::optional<Json>& methodArguments() { return _methodArguments; }
    bool leaveFullscreen() const { return _leaveFullscreen; }
    const std::string& jsListenerName() const { return _jsListenerName; }
    const std::optional<std::string>& viralityMethod() const { return _viralityMethod; }
    const Json& trackViralityArgs() const { return _trackViralityArgs; }
    // "method(arg,arg)", or the method alone without arguments.
    std::string toString() const;

  protected:
    // An empty listener name stands for the hide-game notification.
    explicit JsRequest(std::string methodName, std::string jsListenerName = "");

    std::optional<Json> _methodArguments;
    bool _leaveFullscreen = true;
    std::optional<std::string> _viralityMethod;
    Json _trackViralityArgs = Json::object();

  private:
    std::string _methodName;
    std::string _jsListenerName;
};

}  // namespace communication
