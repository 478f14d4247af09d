/*
 * Runs one HTTP load, or takes bytes from memory, and turns the result into raw data or a decoded
 * picture. Both ways meet in takeContent(): success gives INIT and then COMPLETE, while a picture
 * that fails to decode arms a delayed check that reports corruption. The flags _completed, _opened
 * and _forwarding decide which events go out, and launch() resets the first two for a new attempt.
 */
#include "kw/net/loaders/ExtendedLoader.h"

#include <algorithm>

#include "kw/events/CDataEvent.h"
#include "kw/events/loader/ExtenderLoaderEvent.h"
#include "kw/net/LoaderManager.h"
#include "kw/net/loaders/ExtendedURLLoader.h"
#include "platform/core/Debug.h"
#include "platform/image/ImageCodec.h"

namespace kw {

ExtendedLoader::ExtendedLoader(platform::HttpRequestOptions urlRequest,
                               std::optional<LoaderContext> loaderContext)
    : _urlRequest(std::move(urlRequest)), _context(loaderContext) {
    using platform::HttpRequest;
    _http.addEventListener(HttpRequest::HTTP_STATUS, [this](platform::Event& e) {
        open();
        forward(HTTP_STATUS, e.data());
    });
    _http.addEventListener(HttpRequest::PROGRESS, [this](platform::Event& e) {
        open();
        const auto* p = e.dataAs<platform::HttpProgress>();
        if (p) _loadedBytes = p->loaded;
        forward(PROGRESS, e.data());
        // All announced bytes are in, so the check starts here: 800 of 800 arms it, 300 of 800
        // does not, and a total of 0 is skipped. If the content is then taken, _completed silences
        // the check.
        if (p && p->total > 0 && p->loaded == p->total) watchForCorruption();
    });
    _http.addEventListener(platform::Event::COMPLETE, [this](platform::Event&) {
        _loadedBytes = _http.body().size();
        if (!takeContent(_http.body())) {
            watchForCorruption();
            return;
        }
        forward(INIT, {});
        forward(COMPLETE, {});
    });
    _http.addEventListener(platform::Event::IO_ERROR, [this](platform::Event& e) {
        const auto* error = e.dataAs<platform::HttpError>();
        bool refused = error && error->kind == platform::HttpError::Kind::Refused;
        // After unload() a plain I/O error is swallowed, but a refused request is still reported.
        if (!_forwarding && !refused) return;
        CDataEvent passed(IO_ERROR, std::string(error ? error->message : "load failed"));
        dispatchEvent(passed);
    });
}

ExtendedLoader::~ExtendedLoader() {
    _closed = true;
    if (LoaderManager::exists()) LoaderManager::instance().closeLoader(this);
}

// The platform tells of the first bytes or of the status, whichever comes first.
void ExtendedLoader::open() {
    if (_opened) return;
    _opened = true;
    forward(OPEN, {});
}

void ExtendedLoader::forward(const char* type, const std::any& data) {
    if (_forwarding) dispatchEventWith(type, data);
}

bool ExtendedLoader::takeContent(std::string bytes) {
    LoaderContext context = _context.value_or(LoaderContext());
    _picture.reset();
    // Bytes that sniff() does not recognise are kept as plain data, as are pictures when the
    // context turns decoding off.
    if (context.decodePictures && !platform::ImageCodec::sniff(bytes).empty()) {
        std::string error;
        auto picture = platform::ImageCodec::decode(bytes, &error, context.maxPicturePixels);
        // A failed decode returns before _bytes and _completed are touched; the former picture is
        // already gone.
        if (picture.empty()) {
            platform::Debug::trace("ExtendedLoader: " + _urlRequest.url + ": " + error);
            return false;
        }
        _picture = std::move(picture);
    }
    _bytes = std::move(bytes);
    _completed = true;
    return true;
}

void ExtendedLoader::watchForCorruption() {
    _corruptionCheck.start(CORRUPTED_FILE_CHECK_DELAY, [this] {
        if (_completed) return;
        ExtenderLoaderEvent corrupted(ExtenderLoaderEvent::CORRUPTED_FILE_EVENT, this);
        dispatchEvent(corrupted);
    });
}

void ExtendedLoader::launch() {
    _launched = true;
    // A check left from an earlier attempt would find _completed false and report the new load as
    // corrupted, hence the cancel below. _forwarding is not reset, so an unloaded loader stays
    // quiet when launched again.
    _completed = false;
    _closed = false;
    _opened = false;
    _loadedBytes = 0;
    _corruptionCheck.cancel();
    platform::HttpRequestOptions options = _urlRequest;
    // Only the copy is changed: a limit of 30 s becomes 3600, a longer one stays.
    options.timeoutSeconds = std::max(options.timeoutSeconds, ExtendedURLLoader::EXCHANGE_LIMIT_SECONDS);
    _http.load(options);
}

void ExtendedLoader::close() {
    if (_launched) {
        _http.close();
        _launched = false;
    }
    _corruptionCheck.cancel();
    _closed = true;
    if (LoaderManager::exists()) LoaderManager::instance().closeLoader(this);
}

void ExtendedLoader::unload() {
    _forwarding = false;
    _corruptionCheck.cancel();
    _bytes.clear();
    _picture.reset();
    _completed = false;
}

void ExtendedLoader::loadBytes(std::string bytes, const std::optional<LoaderContext>&) {
    // The size is read before the string is moved away.
    _loadedBytes = bytes.size();
    if (!takeContent(std::move(bytes))) {
        watchForCorruption();
        return;
    }
    forward(INIT, {});
    forward(COMPLETE, {});
}

void ExtendedLoader::dispose() {
    close();
    _urlRequest = platform::HttpRequestOptions();
    _context.reset();
}

}  // namespace kw
