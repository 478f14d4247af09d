#pragma once
#include "communication/jsrequests/JsRequest.h"

namespace communication {

// Tells the page that the game's callback is registered and the game can be called.
class PageBridgeReady : public JsRequest {
  public:
    explicit PageBridgeReady(std::string method = METHOD_EXTERNAL_INTERFACE_READY)
        : JsRequest(std::move(method)) {
        _leaveFullscreen = false;
    }
};

}  // namespace communication
