/*
 * Runs one try of a load and turns what the loader says into a single ending for the request's own
 * listeners. makeRequest() listens, arms the time-out and launches; onLoaderEvent() or
 * onTimeout(), whichever sees an ending first, raises _forwarded, stops the listening and
 * dispatches a new event. Another try needs another makeRequest(), which lowers the flag again.
 */
#include "kw/loader/Request.h"

#include "kw/events/error/TimeoutErrorEvent.h"
#include "kw/events/loader/ExtenderLoaderEvent.h"
#include "kw/net/loaders/ExtendedLoader.h"
#include "kw/net/loaders/ILoader.h"

namespace kw {

namespace {
// The loader events that end a try.
const char* const ENDINGS[] = {ILoader::IO_ERROR, ExtendedLoader::IO_ERROR, ILoader::SECURITY_ERROR,
                               ExtenderLoaderEvent::CORRUPTED_FILE_EVENT, ILoader::COMPLETE};
}  // namespace

Request::Request(ILoader* loader, unsigned retryCount, bool priority, bool allowError, unsigned timeoutMs)
    : _loader(loader),
      _numOfRetry(retryCount),
      _timeout(timeoutMs),
      _allowError(allowError),
      _priority(priority) {}

// The loader may be gone by now: the manager stops the listening when it lets the request go.
Request::~Request() = default;

void Request::makeRequest() {
    platform::ListenerOptions mine;
    mine.owner = this;
    for (const char* type : ENDINGS)
        _loader->addEventListener(
            type, [this](platform::Event& e) { onLoaderEvent(e); }, mine);
    _loader->addEventListener(
        ILoader::HTTP_STATUS, [this](platform::Event& e) { onLoaderEvent(e); }, mine);
    _loader->addEventListener(
        ILoader::PROGRESS, [this](platform::Event&) { armTimeout(); }, mine);
    // Timer and flag are set before launch(), because a loader may answer from inside that call.
    armTimeout();
    _forwarded = false;
    _loader->launch();
}

void Request::armTimeout() {
    _timer.start(_timeout, [this] { onTimeout(); });
}

void Request::unregisterEvents() {
    if (_loader) _loader->removeListenersOf(this);
    _timer.cancel();
}

void Request::onLoaderEvent(platform::Event& event) {
    if (_forwarded) return;
    if (event.type() == ILoader::HTTP_STATUS) {
        // A status does not end the try: below 400 it is dropped, from 400 on it is passed and the
        // listening goes on.
        const int* status = event.dataAs<int>();
        if (!status || *status < 400) return;
        platform::Event passed(event.type(), event.data());
        dispatchEvent(passed);
        return;
    }
    _forwarded = true;
    // Done before the dispatch: a listener may start the next try, whose listeners and timer would
    // otherwise be taken away again.
    unregisterEvents();
    // A plain Event would lose the extended loader that this type carries.
    if (auto* corrupted = dynamic_cast<ExtenderLoaderEvent*>(&event)) {
        ExtenderLoaderEvent passed(corrupted->type(), corrupted->extendedLoader());
        dispatchEvent(passed);
        return;
    }
    platform::Event passed(event.type(), event.data());
    dispatchEvent(passed);
}

void Request::onTimeout() {
    if (_forwarded) return;
    _forwarded = true;
    unregisterEvents();
    TimeoutErrorEvent passed("request " + _loader->urlRequest().url + " has been timeouted");
    dispatchEvent(passed);
}

}  // namespace kw
