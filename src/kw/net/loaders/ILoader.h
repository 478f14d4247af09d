#pragma once
#include <cstdint>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/http/HttpRequest.h"

namespace kw {

// A load that the LoaderManager can queue, watch and retry. Loaders belong to their callers.
// Events: "complete", "progress" (platform::HttpProgress), "httpStatus" (int), "ioError" and
// "securityError" (platform::HttpError), or the kind's own error events; "loaderLoadingSuccess" and
// "loaderLoadingFail" (LoadingEvent) when the queue is done with it.
class ILoader : public platform::EventDispatcher {
  public:
    static constexpr const char* COMPLETE = platform::Event::COMPLETE;
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* HTTP_STATUS = "httpStatus";
    static constexpr const char* IO_ERROR = platform::Event::IO_ERROR;
    static constexpr const char* SECURITY_ERROR = "securityError";

    virtual platform::HttpRequestOptions& urlRequest() = 0;
    virtual void launch() = 0;
    // Passes the queue's outcome event on when it names this loader.
    virtual void onLoadingEvent(platform::Event& event);
    virtual bool isClosed() const = 0;
    virtual bool isLaunched() const = 0;
    virtual void close() = 0;
    virtual void done() = 0;
    virtual uint64_t bytesLoaded() const = 0;
};

}  // namespace kw
