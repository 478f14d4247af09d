/*
 * Wraps one HTTP exchange as a queueable text loader. Progress, status and completion pass through
 * under their own names, while errors are split by kind into SECURITY_ERROR or IO_ERROR. Closing
 * or destroying the loader also reports it to the LoaderManager, if one exists.
 */
#include "kw/net/loaders/ExtendedURLLoader.h"

#include <algorithm>

#include "kw/net/LoaderManager.h"

namespace kw {

ExtendedURLLoader::ExtendedURLLoader(platform::HttpRequestOptions urlRequest)
    : _urlRequest(std::move(urlRequest)) {
    using platform::HttpRequest;
    for (const char* type : {HttpRequest::PROGRESS, HttpRequest::HTTP_STATUS, platform::Event::COMPLETE})
        _http.addEventListener(type, [this, type](platform::Event& e) { dispatchEventWith(type, e.data()); });
    _http.addEventListener(platform::Event::IO_ERROR, [this](platform::Event& e) {
        const auto* error = e.dataAs<platform::HttpError>();
        bool refused = error && error->kind == platform::HttpError::Kind::Refused;
        dispatchEventWith(refused ? SECURITY_ERROR : IO_ERROR, e.data());
    });
}

ExtendedURLLoader::~ExtendedURLLoader() {
    _closed = true;
    if (LoaderManager::exists()) LoaderManager::instance().closeLoader(this);
}

void ExtendedURLLoader::launch() {
    _launched = true;
    platform::HttpRequestOptions options = _urlRequest;
    // Raises a shorter limit to EXCHANGE_LIMIT_SECONDS in the copy; the stored request keeps its
    // own value.
    options.timeoutSeconds = std::max(options.timeoutSeconds, EXCHANGE_LIMIT_SECONDS);
    _http.load(options);
}

void ExtendedURLLoader::close() {
    // After done() has cleared _launched, the exchange itself is not closed here.
    if (_launched) {
        _http.close();
        _launched = false;
    }
    _closed = true;
    if (LoaderManager::exists()) LoaderManager::instance().closeLoader(this);
}

}  // namespace kw
