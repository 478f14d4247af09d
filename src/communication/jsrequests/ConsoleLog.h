#pragma once
#include "communication/jsrequests/JsRequest.h"

namespace communication {

// A line for the browser's console.
class ConsoleLog : public JsRequest {
  public:
    explicit ConsoleLog(const std::string& message) : JsRequest(METHOD_CONSOLE_LOG) {
        _methodArguments = Json::array({message});
    }
};

}  // namespace communication
