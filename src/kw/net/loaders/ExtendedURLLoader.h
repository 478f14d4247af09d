#pragma once
#include <string>

#include "kw/net/loaders/ILoader.h"
#include "platform/http/HttpRequest.h"

namespace kw {

// The text loader: one HTTP exchange of the platform, re-dispatched as the queue expects. A request the
// platform refuses (not http or https, a malformed header) is a "securityError".
class ExtendedURLLoader : public ILoader {
  public:
    // The exchange's own limit: the queue watches for a lack of progress itself, so a slow load that
    // keeps moving must not be cut short underneath it.
    static constexpr double EXCHANGE_LIMIT_SECONDS = 3600;

    explicit ExtendedURLLoader(platform::HttpRequestOptions urlRequest);
    ~ExtendedURLLoader() override;

    platform::HttpRequestOptions& urlRequest() override { return _urlRequest; }
    void launch() override;
    bool isClosed() const override { return _closed; }
    bool isLaunched() const override { return _launched; }
    void close() override;
    void done() override { _launched = false; }
    uint64_t bytesLoaded() const override { return _http.bytesLoaded(); }

    // The loaded text.
    const std::string& data() const { return _http.body(); }
    int status() const { return _http.status(); }
    // An exchange is under way; it can outlive a time-out of the queue.
    bool loading() const { return _http.loading(); }

  private:
    platform::HttpRequestOptions _urlRequest;
    platform::HttpRequest _http;
    bool _launched = false;
    bool _closed = false;
};

}  // namespace kw
