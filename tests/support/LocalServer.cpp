/*
 * Runs an HTTP server with canned good, slow and broken answers, and keeps a record of what
 * clients sent. The constructor registers the routes, binds a port and returns once the server
 * thread is running. Handlers run on pool threads, so the record, the released ids and the
 * settable reply are shared with the test under one mutex. A held request sleeps on the condition
 * variable until release or the destructor wakes it.
 */
#include "support/LocalServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "platform/image/ImageCodec.h"
#include "support/HeadlessApp.h"

namespace testsupport {

namespace {
// A 2x2 picture, made the way the game writes pictures.
std::string smallPng() {
    // The encoder writes to a path, so the bytes go through a temporary file, read back before the
    // folder is removed.
    TempDir dir;
    platform::BitmapData b(2, 2, 0xff3366ff);
    platform::ImageCodec::writePng(b, dir.path() / "p.png");
    std::ifstream in(dir.path() / "p.png", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

LocalServer::LocalServer() {
    const std::string png = smallPng();
    // A held request occupies its worker while it waits, so the pool is large enough to answer
    // others meanwhile.
    _server.new_task_queue = [] { return new httplib::ThreadPool(24); };
    // One request per connection, so an idle kept-alive connection does not tie up a worker.
    _server.set_keep_alive_max_count(1);
    // Every route notes its request first, body and form fields read.
    auto noted = [this](httplib::Server::Handler handler) {
        // The handler is captured by value because the route outlives the constructor's locals.
        return [this, handler](const httplib::Request& req, httplib::Response& res) {
            record(req);
            handler(req, res);
        };
    };
    _server.Get("/ok", noted([](const httplib::Request&, httplib::Response& res) {
                    res.set_content("fine", "text/plain");
                }));
    _server.Post("/ok", noted([](const httplib::Request&, httplib::Response& res) {
                     res.set_content("fine", "text/plain");
                 }));
    auto hold = noted([this](const httplib::Request& req, httplib::Response& res) {
        std::string id = req.matches[1];
        std::unique_lock<std::mutex> lock(_mutex);
        ++_held;
        _changed.notify_all();
        // Waiting gives up the mutex, so other requests and release can proceed. An id released
        // beforehand passes at once, and after 10 s the answer goes out regardless.
        _changed.wait_for(lock, std::chrono::seconds(10),
                          [&] { return _stopping || _released.count(id) > 0; });
        --_held;
        res.set_content("held " + id, "text/plain");
    });
    _server.Get(R"(/hold/(\w+))", hold);
    _server.Post(R"(/hold/(\w+))", hold);
    _server.Get("/fail", noted([](const httplib::Request&, httplib::Response& res) {
                    res.status = 500;
                    res.set_content("down", "text/plain");
                }));
    _server.Get("/missing", noted([](const httplib::Request&, httplib::Response& res) {
                    res.status = 404;
                    res.set_content("no such page", "text/plain");
                }));
    _server.Get("/truncated", noted([](const httplib::Request&, httplib::Response& res) {
                    // The length promised is 100, but the provider stops after 10 bytes; returning
                    // false makes the server drop the connection, so the client sees a body cut
                    // short.
                    res.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                        sink.write("0123456789", 10);
                        return false;
                    });
                }));
    _server.Get("/big", noted([](const httplib::Request&, httplib::Response& res) {
                    res.set_content(std::string(200000, 'x'), "application/octet-stream");
                }));
    _server.Get("/drip", noted([](const httplib::Request& req, httplib::Response& res) {
                    int n = std::stoi(req.get_param_value("n"));
                    int ms = std::stoi(req.get_param_value("ms"));
                    // With n=3 and ms=50 the length is 30: chunks go out at offsets 0, 10 and 20,
                    // with a pause before the second and third, about 100 ms in all.
                    res.set_content_provider(
                        static_cast<size_t>(n) * 10, "text/plain",
                        [ms](size_t offset, size_t, httplib::DataSink& sink) {
                            if (offset > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                            sink.write("drip drip ", 10);
                            return true;
                        });
                }));
    _server.Get("/picture.png", noted([png](const httplib::Request&, httplib::Response& res) {
                    res.set_content(png, "image/png");
                }));
    _server.Get("/corrupt.png", noted([png](const httplib::Request&, httplib::Response& res) {
                    // The first 33 bytes are the 8-byte PNG signature and the 25-byte IHDR chunk,
                    // so the header still reads as a valid picture and the damage begins after it.
                    res.set_content(png.substr(0, 33) + std::string(40, '\x7f'), "image/png");
                }));
    auto reply = [this](const httplib::Request&, httplib::Response& res) {
        // Status and body are read under one lock, so they come from the same setReply call.
        std::lock_guard<std::mutex> lock(_mutex);
        res.status = _replyStatus;
        res.set_content(_reply, "application/json");
    };
    _server.Get("/reply", noted(reply));
    _server.Post("/reply", noted(reply));
    _server.Post("/errors", noted([](const httplib::Request&, httplib::Response& res) {
                     res.set_content("logged", "text/plain");
                 }));
    // Binding happens before the thread starts, so the port is known by the time the constructor
    // returns.
    _port = _server.bind_to_any_port("127.0.0.1");
    // The wait that follows matters to the destructor as well: stopping a server that is not yet
    // running has no effect.
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalServer::~LocalServer() {
    {
        // Held requests are let go before the server stops; otherwise the join would wait for them
        // to time out, as the listening thread finishes its workers first.
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _server.stop();
    if (_thread.joinable()) _thread.join();
}

std::string LocalServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LocalServer::record(const httplib::Request& req) {
    Seen s{req.method, req.path, req.body, {}, {}};
    for (auto& [k, v] : req.headers) {
        std::string name = k;
        // Names are lower-cased so that a lookup does not depend on the client's spelling; where a
        // name repeats, the last value stays. Parameters keep their repeats.
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        s.headers[name] = v;
    }
    for (auto& [k, v] : req.params) s.params.emplace(k, v);
    std::lock_guard<std::mutex> lock(_mutex);
    _seen.push_back(std::move(s));
}

void LocalServer::release(const std::string& id) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Ids are never taken out again, so one release lets through every later request for that
        // id too.
        _released.insert(id);
    }
    _changed.notify_all();
}

void LocalServer::setReply(std::string body, int status) {
    std::lock_guard<std::mutex> lock(_mutex);
    _reply = std::move(body);
    _replyStatus = status;
}

std::vector<LocalServer::Seen> LocalServer::seen() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // Hands out a copy, since workers may append to the record while the caller reads.
    return _seen;
}

size_t LocalServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(_mutex);
    size_t n = 0;
    // Counts whatever the method; the path carries no query string.
    for (auto& s : _seen) n += s.path == path;
    return n;
}

size_t LocalServer::held() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _held;
}

// Binds to port 0 so the kernel picks a free port, asks which one it was, and closes the socket.
// The port is not reserved afterwards, so use it soon.
int closedPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

}  // namespace testsupport
