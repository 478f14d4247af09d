/*
 * Supplies the default listener name of a request and renders the request as readable text.
 */
#include "communication/jsrequests/JsRequest.h"

#include "communication/FacebookClient.h"
#include "communication/JsonValues.h"

namespace communication {

// The emptiness test is evaluated before the name is moved from.
JsRequest::JsRequest(std::string methodName, std::string jsListenerName)
    : _methodName(std::move(methodName)),
      _jsListenerName(jsListenerName.empty() ? FacebookClient::JS_HIDE_GAME_HANDLER
                                             : std::move(jsListenerName)) {}

std::string JsRequest::toString() const {
    // Arguments that are absent, not a list or empty all give the bare name.
    if (!_methodArguments || !_methodArguments->is_array() || _methodArguments->empty()) return _methodName;
    std::string args;
    // Texts go in without quotes: "a" and 1 give "method(a,1)".
    for (const auto& a : *_methodArguments) args += (args.empty() ? "" : ",") + textOf(a);
    return _methodName + "(" + args + ")";
}

}  // namespace communication
