#pragma once
#include <cstddef>
#include <set>

namespace platform {

class HttpRequest;

// The process's libcurl multi handle; HttpRequest uses it. Polled by the frame pump.
class HttpClient {
  public:
    static HttpClient& instance();
    // Cancels every exchange and frees libcurl's state (tests).
    static void shutdown();
    static bool exists();

    // Moves every exchange on and delivers what happened; the frame pump calls it once a frame.
    void poll();
    size_t activeCount() const { return _active.size(); }

    ~HttpClient();

  private:
    friend class HttpRequest;
    HttpClient();
    bool add(HttpRequest& request);
    void remove(HttpRequest& request);

    void* _multi = nullptr;  // CURLM*
    std::set<HttpRequest*> _active;
    std::set<HttpRequest*> _delivering;
    int _pumpId = 0;
};

}  // namespace platform
