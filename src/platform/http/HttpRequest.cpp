/*
 * Checks a request's options, sets up a libcurl easy handle for it and collects the reply. load()
 * cancels what was running, clears the old result and hands the request to HttpClient, whose
 * poll() later sends the events; load() itself sends none. While the transfer runs, libcurl holds
 * pointers to this object, to _postData and to the header list, so these must stay in place until
 * close() has taken the handle away.
 */
#include "platform/http/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "platform/http/HttpClient.h"

namespace platform {

namespace {
// Header names may hold just the token characters of HTTP: "X-Id" passes, while "X Id", "X:" and
// an empty name do not.
bool isToken(const std::string& s) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isalnum(c) ||
               std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// A line break would end the header early and start another one; a zero byte would cut the text
// short where it is passed on as a C string.
bool isSafeValue(const std::string& s) {
    return s.find_first_of("\r\n") == std::string::npos && s.find('\0') == std::string::npos;
}

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "a b&c" becomes "a%20b%26c". The result is libcurl's memory and goes back through curl_free(),
// which accepts null.
std::string urlEncode(CURL* curl, const std::string& s) {
    char* e = curl_easy_escape(curl, s.data(), static_cast<int>(s.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}
}  // namespace

// Functions that libcurl calls from within curl_multi_perform(), so they run during
// HttpClient::poll(). They are static because libcurl takes plain function pointers; the request
// comes in as the user pointer.
struct HttpRequestCallbacks {
    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<HttpRequest*>(user);
        size_t n = size * count;
        // With a limit of 10 and 8 bytes held, a piece of 2 fits and one of 3 stops the transfer
        // with nothing of it kept. A limit of 0 refuses any body, unlike in Files::readText().
        if (r->_body.size() + n > r->_options.maxBytes) {
            r->_tooLarge = true;
            return 0;  // aborts the transfer
        }
        r->_body.append(data, n);
        return n;
    }
    static size_t onHeader(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<HttpRequest*>(user);
        std::string line(data, size * count);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line.rfind("HTTP/", 0) == 0) {
            r->_responseHeaders.clear();  // a new response (after a redirect or a 100)
        } else if (auto colon = line.find(':'); colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            // " text/html" becomes "text/html". For a blank value the search gives npos, and the
            // erase empties it.
            value.erase(0, value.find_first_not_of(" \t"));
            r->_responseHeaders.emplace_back(line.substr(0, colon), value);
        }
        // A smaller number would make libcurl abort, so lines that are skipped count as taken too.
        return size * count;
    }
};

HttpRequest::~HttpRequest() {
    close();
}

std::string HttpRequest::responseHeader(const std::string& name) const {
    std::string want = lower(name);
    for (auto& [k, v] : _responseHeaders)
        if (lower(k) == want) return v;
    return {};
}

// Sends no event and keeps the body, headers and status, so they can still be read. May be called
// repeatedly.
void HttpRequest::close() {
    // The exists() test keeps a request that outlives shutdown() from creating a new client. The
    // handle must leave the multi handle before it is freed below.
    if (HttpClient::exists()) HttpClient::instance().remove(*this);
    if (_handle) {
        curl_easy_cleanup(static_cast<CURL*>(_handle));
        _handle = nullptr;
    }
    if (_headerList) {
        curl_slist_free_all(static_cast<curl_slist*>(_headerList));
        _headerList = nullptr;
    }
}

void HttpRequest::fail(HttpError error) {
    _done = true;
    _status = error.status;
    dispatchEventWith(Event::IO_ERROR, std::move(error));
}

void HttpRequest::load(const HttpRequestOptions& options) {
    close();
    // Lets poll() see that a listener started a new load during "httpStatus", so the old outcome
    // is not reported for the new one.
    ++_generation;
    _options = options;
    _body.clear();
    _responseHeaders.clear();
    _total = _reported = 0;
    _status = 0;
    _done = _tooLarge = false;
    HttpClient& client = HttpClient::instance();

    std::string refused;
    std::string scheme = lower(options.url.substr(0, options.url.find(':')));
    if (scheme != "http" && scheme != "https")
        refused = "only http and https URLs are loaded";
    else if (!isSafeValue(options.url))
        refused = "the URL holds a line break";
    else if (options.method != "GET" && options.method != "POST")
        refused = "unsupported method " + options.method;
    // Not part of the chain above, so a bad header replaces an earlier reason, and the last bad
    // one is the one named.
    for (auto& [name, value] : options.headers)
        if (!isToken(name) || !isSafeValue(value)) refused = "malformed request header " + name;
    if (!isSafeValue(options.contentType)) refused = "malformed content type";

    CURL* curl = refused.empty() ? curl_easy_init() : nullptr;
    if (!curl) {
        // Reported on the next frame, like every other outcome, so listeners added after load() hear it.
        if (refused.empty()) refused = "cannot start a transfer";
        // No body will be sent, so _postData carries the reason to poll(). With _handle null,
        // loading() is false while the report waits.
        _postData = refused;
        client.add(*this);
        return;
    }
    _handle = curl;
    curl_easy_setopt(curl, CURLOPT_URL, options.url.c_str());
    // poll() gets back from a finished handle to its request through this pointer.
    curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two schemes, so a server cannot lead the transfer to a local
    // file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // Seconds to whole milliseconds: 2.5 gives 2500. The lower bound makes 0 or a negative value 1
    // ms, since libcurl reads 0 as no time limit.
    long timeoutMs = static_cast<long>(std::max(0.001, options.timeoutSeconds) * 1000);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpRequestCallbacks::onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &HttpRequestCallbacks::onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);

    curl_slist* list = nullptr;
    for (auto& [name, value] : options.headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    if (options.method == "POST") {
        if (!options.form.empty()) {
            _postData.clear();
            // The pairs a=1 and b="x y" give "a=1&b=x%20y"; names and values are encoded, so an &
            // inside them does not split a field.
            for (auto& [name, value] : options.form) {
                if (!_postData.empty()) _postData += '&';
                _postData += urlEncode(curl, name) + "=" + urlEncode(curl, value);
            }
            list = curl_slist_append(list, "Content-Type: application/x-www-form-urlencoded");
        } else {
            _postData = options.body;
            list = curl_slist_append(list, ("Content-Type: " + options.contentType).c_str());
        }
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The size is given outright so that a body with zero bytes is sent whole. libcurl does
        // not copy the data, so _postData must not change before close().
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_postData.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, _postData.data());
    }
    _headerList = list;
    if (list) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    // If the multi handle refuses it, the request is added again without a handle, which cannot
    // fail, and poll() reports it as refused.
    if (!client.add(*this)) {
        curl_easy_cleanup(curl);
        _handle = nullptr;
        _postData = "cannot start a transfer";
        client.add(*this);
    }
}

}  // namespace platform
