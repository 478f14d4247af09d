#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace platform {

struct HttpRequestCallbacks;
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestOptions {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;             // http:// or https:// only
    HttpFields headers;          // request headers, in order
    // POST: `form` (url-encoded name=value pairs) when not empty, else `body` with `contentType`.
    HttpFields form;
    std::string body;
    std::string contentType = "application/octet-stream";
    double timeoutSeconds = 30;            // the whole exchange
    uint64_t maxBytes = 16 * 1024 * 1024;  // a longer reply is an error, not a memory hog
};

// The data of "progress".
struct HttpProgress {
    uint64_t loaded = 0;
    uint64_t total = 0;  // 0 while unknown
};

// The data of "ioError".
struct HttpError {
    enum class Kind { Connection, Timeout, Status, Refused, TooLarge, Cancelled };
    Kind kind = Kind::Connection;
    int status = 0;  // the HTTP status when the server answered
    std::string message;
};

// One HTTP exchange over libcurl's multi interface. Events come on the frame thread (polled once a frame):
// "progress" (HttpProgress) as data arrives, "httpStatus" (int) once the server answered, then either
// "complete" (status below 400) or "ioError" (HttpError: no connection, time-out, status 400 or more,
// a refused request). Destroying the request, or close(), cancels it silently. Do not destroy a request
// from inside one of its own listeners; drop it on a later frame.
class HttpRequest : public EventDispatcher {
  public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* HTTP_STATUS = "httpStatus";

    HttpRequest() = default;
    ~HttpRequest() override;

    // Starts the exchange (a running one is cancelled first).
    void load(const HttpRequestOptions& options);
    void close();

    bool loading() const { return _handle != nullptr; }
    bool done() const { return _done; }
    int status() const { return _status; }
    const std::string& body() const { return _body; }
    const HttpFields& responseHeaders() const { return _responseHeaders; }
    // The first response header of that name (any case), or empty.
    std::string responseHeader(const std::string& name) const;
    const HttpRequestOptions& options() const { return _options; }
    uint64_t bytesLoaded() const { return _body.size(); }
    uint64_t bytesTotal() const { return _total; }

  private:
    friend class HttpClient;
    friend struct HttpRequestCallbacks;
    void fail(HttpError error);

    HttpRequestOptions _options;
    void* _handle = nullptr;  // CURL*
    void* _headerList = nullptr;
    std::string _postData;
    std::string _body;
    HttpFields _responseHeaders;
    uint64_t _total = 0;
    uint64_t _reported = 0;
    int _status = 0;
    uint64_t _generation = 0;
    bool _done = false;
    bool _tooLarge = false;
};

}  // namespace platform
