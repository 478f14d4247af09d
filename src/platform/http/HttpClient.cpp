/*
 * Drives the transfers of all requests through one libcurl multi handle and turns their results
 * into events. HttpRequest::load() registers a request with add(); poll() then moves the transfers
 * on, reports progress, delivers finished exchanges and last the refused ones. Requests are held
 * as plain pointers that this class does not own, so a request must take itself out through
 * remove() before it dies. Listeners run inside poll() and may change the set of requests, which
 * is why it works from copies and checks membership again.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <vector>

#include "platform/http/HttpRequest.h"
#include "platform/stage/FramePump.h"

namespace platform {

namespace {
std::unique_ptr<HttpClient>& current() {
    static std::unique_ptr<HttpClient> client;
    return client;
}
}  // namespace

HttpClient& HttpClient::instance() {
    if (!current()) current().reset(new HttpClient());
    return *current();
}

bool HttpClient::exists() {
    return current() != nullptr;
}

void HttpClient::shutdown() {
    if (!current()) return;
    // Copied because each close() calls remove(), which erases from _active and would upset a loop
    // over the set itself. Closing first also takes the easy handles out before the multi handle
    // is freed.
    auto active = current()->_active;
    for (auto* r : active) r->close();
    current().reset();
}

HttpClient::HttpClient() {
    // A static, so libcurl's global set-up runs once per process even when shutdown() is followed
    // by a new client.
    static bool globalInit = (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK);
    (void)globalInit;
    _multi = curl_multi_init();
    _pumpId = FramePump::instance().add([this] { poll(); });
}

HttpClient::~HttpClient() {
    // The pump's callback holds this pointer, so it goes before the rest is torn down.
    FramePump::instance().remove(_pumpId);
    if (_multi) curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

// A request without a handle is one refused by load(): it joins _active alone and poll() reports
// it. On false the request has not been registered.
bool HttpClient::add(HttpRequest& request) {
    FramePump::instance().ensureAttached();
    if (request._handle &&
        curl_multi_add_handle(static_cast<CURLM*>(_multi), static_cast<CURL*>(request._handle)) != CURLM_OK)
        return false;
    _active.insert(&request);
    return true;
}

void HttpClient::remove(HttpRequest& request) {
    // Comes before the early return because a request whose status is being delivered has already
    // left _active; this erase is how poll() learns that it was closed.
    _delivering.erase(&request);
    if (!_active.erase(&request)) return;
    if (request._handle)
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), static_cast<CURL*>(request._handle));
}

void HttpClient::poll() {
    if (_active.empty()) return;
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);

    struct Done {
        HttpRequest* request;
        CURLcode result;
    };
    // All messages are read before any listener runs: closing a request removes its handle from
    // the multi handle, and a message does not outlive that.
    std::vector<Done> done;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        HttpRequest* r = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&r));
        if (r) done.push_back({r, msg->data.result});
    }
    // Requests refused before they started.
    std::vector<HttpRequest*> refused;
    for (auto* r : _active)
        if (!r->_handle) refused.push_back(r);

    // Listeners may close or destroy any request: look each one up again before touching it.
    std::vector<HttpRequest*> snapshot(_active.begin(), _active.end());
    for (auto* r : snapshot) {
        if (!_active.count(r) || !r->_handle) continue;
        // libcurl gives -1 for an unknown length, so _total then stays 0.
        curl_off_t total = -1;
        curl_easy_getinfo(static_cast<CURL*>(r->_handle), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total > 0) r->_total = static_cast<uint64_t>(total);
        if (r->_body.size() != r->_reported) {
            r->_reported = r->_body.size();
            r->dispatchEventWith(HttpRequest::PROGRESS, HttpProgress{r->_body.size(), r->_total});
        }
    }

    for (auto [r, result] : done) {
        if (!_active.count(r)) continue;
        long code = 0;
        // Read before close(), which frees the handle. After close() the request is out of
        // _active, so its listeners may load again.
        curl_easy_getinfo(static_cast<CURL*>(r->_handle), CURLINFO_RESPONSE_CODE, &code);
        r->close();
        r->_status = static_cast<int>(code);
        // A code of 0 means no answer came, so "httpStatus" is left out and the error follows
        // directly.
        if (code > 0) {
            _delivering.insert(r);  // cleared if a listener destroys the request
            uint64_t generation = r->_generation;
            r->dispatchEventWith(HttpRequest::HTTP_STATUS, static_cast<int>(code));
            // Destroyed, or loading again from inside its listener: this outcome is no longer wanted.
            if (!_delivering.erase(r) || r->_generation != generation) continue;
        }
        HttpError error;
        error.status = static_cast<int>(code);
        // A 404 is a success for libcurl, so the code decides: listeners get "httpStatus" 404,
        // then "ioError" of kind Status. A 200 cut off by the size limit gives "httpStatus" 200,
        // then kind TooLarge.
        if (result == CURLE_OK && code < 400) {
            r->_done = true;
            r->dispatchEventWith(Event::COMPLETE, r->_body);
            continue;
        }
        if (result == CURLE_OK) {
            error.kind = HttpError::Kind::Status;
            error.message = "HTTP status " + std::to_string(code);
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            error.kind = HttpError::Kind::Timeout;
            error.message = "timed out after " + std::to_string(r->_options.timeoutSeconds) + " s";
        } else if (r->_tooLarge) {
            error.kind = HttpError::Kind::TooLarge;
            error.message = "reply longer than " + std::to_string(r->_options.maxBytes) + " bytes";
        } else {
            error.kind = HttpError::Kind::Connection;
            error.message = curl_easy_strerror(result);
        }
        r->fail(std::move(error));
    }

    for (auto* r : refused) {
        // An earlier listener may have closed this request or loaded it again with a real handle;
        // either way the old refusal is dropped.
        if (!_active.count(r) || r->_handle) continue;
        _active.erase(r);
        HttpError error;
        error.kind = HttpError::Kind::Refused;
        // For a refused request load() leaves the reason in _postData.
        error.message = r->_postData;
        r->fail(std::move(error));
    }
}

}  // namespace platform
