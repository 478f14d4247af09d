#pragma once
#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// An HTTP server on 127.0.0.1 for the network tests, on its own thread. Routes:
//   /ok                 "fine"
//   /hold/<id>          (GET or POST) answers "held <id>" only once release(id) was called (or the server
//   stops) /fail               status 500;   /missing  status 404 /truncated          promises 100 bytes,
//   sends 10 and hangs up /big                200 000 bytes /drip?n=N&ms=M      N chunks of 10 bytes, M ms
//   apart /picture.png        a 2x2 PNG;    /corrupt.png  a PNG signature followed by garbage /reply (GET or
//   POST) the body set with setReply(), as JSON /errors             (POST) "logged"
// Every request is recorded.
class LocalServer {
  public:
    struct Seen {
        std::string method, path, body;
        std::map<std::string, std::string> headers;  // lower-case names
        std::multimap<std::string, std::string> params;
    };

    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    std::string url(const std::string& path) const;
    int port() const { return _port; }

    void release(const std::string& id);
    void setReply(std::string body, int status = 200);
    std::vector<Seen> seen() const;
    size_t hits(const std::string& path) const;
    // Requests waiting on /hold now.
    size_t held() const;

  private:
    void record(const httplib::Request& req);
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::set<std::string> _released;
    size_t _held = 0;
    bool _stopping = false;
    std::string _reply = "{}";
    int _replyStatus = 200;
    std::vector<Seen> _seen;
};

// A port on 127.0.0.1 where nothing listens.
int closedPort();

}  // namespace testsupport
