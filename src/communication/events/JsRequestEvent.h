/*
 * Carries a pointer to the request it reports on, together with a cancelable flag that is kept
 * here and not handed to the base event.
 */
#pragma once
#include <string>

#include "platform/events/Event.h"

namespace communication {

class JsRequest;

// After FacebookClient::Call: "jsRequestSent", or "jsError" when there was no page-script bridge.
class JsRequestEvent : public platform::Event {
  public:
    static constexpr const char* JS_REQUEST_SENT = "jsRequestSent";
    static constexpr const char* JS_ERROR = "jsError";

    JsRequestEvent(JsRequest* jsRequest, std::string type, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), {}, bubbles), _jsRequest(jsRequest), _cancelable(cancelable) {}

    JsRequest* jsRequest() const { return _jsRequest; }
    bool cancelable() const { return _cancelable; }
    // The copy points to the same request; the request itself is not cloned.
    JsRequestEvent clone() const { return JsRequestEvent(_jsRequest, type(), bubbles(), _cancelable); }

  private:
    // Not owned: the event never deletes it, so the request must outlive every use through the
    // event or its clones.
    JsRequest* _jsRequest;
    bool _cancelable;
};

}  // namespace communication
