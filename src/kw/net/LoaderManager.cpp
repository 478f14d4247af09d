/*
 * Queues network loads, starts them and retries the failed ones. addLoader() wraps a loader in a
 * Request and queues it, and launchStep() starts what the limits allow. The request's events come
 * back through onRequestEvent(), which ends the load in onComplete() or hands the failure to
 * handleRetry(). A finished load goes through deregister(), which frees its slot and launches the
 * next. Loaders are held as plain pointers, so a caller must use closeLoader() before destroying
 * one that is still registered.
 */
#include "kw/net/LoaderManager.h"

#include <algorithm>
#include <stdexcept>

#include "kw/errors/CorruptedFileError.h"
#include "kw/errors/ErrorsManager.h"
#include "kw/errors/HTTPResourceLoadError.h"
#include "kw/errors/ResourceLoadError.h"
#include "kw/errors/TimeoutError.h"
#include "kw/events/error/TimeoutErrorEvent.h"
#include "kw/events/loader/ExtenderLoaderEvent.h"
#include "kw/events/net/LoadingEvent.h"
#include "kw/loader/Request.h"
#include "kw/net/loaders/ExtendedLoader.h"
#include "kw/net/loaders/ILoader.h"

namespace kw {

namespace {
std::unique_ptr<LoaderManager>& slot() {
    static std::unique_ptr<LoaderManager> s;
    return s;
}

const char* const REQUEST_EVENTS[] = {ILoader::IO_ERROR,
                                      ExtendedLoader::IO_ERROR,
                                      ILoader::HTTP_STATUS,
                                      ILoader::SECURITY_ERROR,
                                      ILoader::COMPLETE,
                                      ExtenderLoaderEvent::CORRUPTED_FILE_EVENT,
                                      TimeoutErrorEvent::TIMEOUT_ERROR};
}  // namespace

LoaderManager& LoaderManager::instance() {
    if (!slot()) slot().reset(new LoaderManager());
    return *slot();
}

bool LoaderManager::exists() {
    return slot() != nullptr;
}

void LoaderManager::reset() {
    slot().reset();
}

LoaderManager::~LoaderManager() {
    // A request's destructor does not stop its listening, so it is done here; the loaders still
    // registered must exist at this point.
    for (auto& [loader, request] : _requests) request->unregisterEvents();
}

std::string LoaderManager::baseUrl(const std::string& url) {
    // npos is the largest size_t, so the minimum is the breaker that is present: a.png?v=2&retry=1
    // gives a.png?v=2.
    size_t cut = std::min(url.find(CACHE_BREAKER_STRING), url.find(CACHE_BREAKER_JOINED));
    return cut == std::string::npos ? url : url.substr(0, cut);
}

std::string LoaderManager::retryUrl(const std::string& url, unsigned triesLeft) {
    std::string base = baseUrl(url);
    bool hasQuery = base.find('?') != std::string::npos;
    // 3 tries left give 0, 2 give 1 and 1 gives 2; the test keeps the unsigned subtraction from
    // wrapping.
    unsigned attempt = triesLeft >= RETRY_COUNT ? 0 : RETRY_COUNT - triesLeft;
    return base + (hasQuery ? CACHE_BREAKER_JOINED : CACHE_BREAKER_STRING) + std::to_string(attempt);
}

bool LoaderManager::isRegistered(const ILoader* loader) const {
    return _requests.count(loader) > 0;
}

void LoaderManager::addLoader(ILoader* loader, unsigned retryCount, bool priority, bool allowError,
                              unsigned timeoutMs) {
    if (loader->urlRequest().url.empty()) throw std::invalid_argument(NULL_URL);
    if (isRegistered(loader)) return;
    retryCount = std::clamp(retryCount, 1u, RETRY_COUNT);

    platform::ListenerOptions theLoader;
    // With the loader as owner, deregister() can remove its listeners from the manager and leave
    // those of other loaders.
    theLoader.owner = loader;
    for (const char* type : {LoadingEvent::LM_SUCCESS, LoadingEvent::LM_FAIL})
        addEventListener(
            type, [loader](platform::Event& e) { loader->onLoadingEvent(e); }, theLoader);

    auto request = std::make_unique<Request>(loader, retryCount, priority, allowError, timeoutMs);
    Request* r = request.get();
    _requests[loader] = std::move(request);
    (priority ? _priorityQueue : _normalQueue).pushBack(r);
    launchStep();
}

void LoaderManager::launchStep() {
    // A loader may answer from inside launch(); the outer loop then picks up where it stands.
    if (_launching) {
        _launchAgain = true;
        return;
    }
    // Priority loads go first, and the normal queue moves only while none of them runs. A nested
    // call just sets _launchAgain, so the loops run once more instead of recursing.
    _launching = true;
    do {
        _launchAgain = false;
        while (_runningPriority < MOST_SIMULTANEOUS && _priorityQueue.size())
            startTry(_priorityQueue.popFront());
        while (_runningPriority == 0 && _runningNormal < MAX_SIMULTANEOUS_REQUESTS && _normalQueue.size())
            startTry(_normalQueue.popFront());
    } while (_launchAgain);
    _launching = false;
}

void LoaderManager::startTry(Request* request) {
    // Counted before makeRequest(), since the try may end before that call returns.
    ++(request->priority() ? _runningPriority : _runningNormal);
    _running.push_back(request);
    platform::ListenerOptions theRequest;
    theRequest.owner = this;
    // On a retry the listeners of the previous try are still attached; without this each event
    // would be handled twice.
    request->removeListenersOf(this);
    for (const char* type : REQUEST_EVENTS)
        request->addEventListener(
            type, [this, request](platform::Event& e) { onRequestEvent(request, e); }, theRequest);
    request->makeRequest();
}

void LoaderManager::releaseRunning(Request* request) {
    // Membership in _running decides whether the counter drops. Closing a loader between two tries
    // comes here after handleRetry() has already released it, and must not count it down again.
    auto it = std::find(_running.begin(), _running.end(), request);
    if (it == _running.end()) return;
    _running.erase(it);
    unsigned& count = request->priority() ? _runningPriority : _runningNormal;
    if (count == 0)
        throw std::logic_error(request->priority()
                                   ? "LoaderManager::unregisterEvents(): Error in priority loaders "
                                     "queue, counter cannot be negative!"
                                   : "LoaderManager::unregisterEvents(): Error in normal loaders "
                                     "queue, counter cannot be negative!");
    --count;
}

// Handling may throw when errors are not allowed, so callers finish their own bookkeeping first.
void LoaderManager::report(BaseError& error, bool allowError) {
    ErrorsManager::instance().handleError(error, true, !allowError, allowError);
}

void LoaderManager::onRequestEvent(Request* request, platform::Event& event) {
    ILoader* loader = request->loader();
    const std::string& url = loader->urlRequest().url;
    bool show = !request->allowError();
    const std::string& type = event.type();
    if (type == ILoader::COMPLETE) return onComplete(request);
    if (type == ILoader::IO_ERROR || type == ExtendedLoader::IO_ERROR) {
        ResourceLoadError error(url, &event, show);
        return handleRetry(request, error);
    }
    if (type == ILoader::SECURITY_ERROR) {
        ResourceLoadError error(url, &event, show);
        // handleRetry() takes this one try away, which makes the failure final.
        request->setNumOfRetry(1);
        return handleRetry(request, error);
    }
    if (type == ExtenderLoaderEvent::CORRUPTED_FILE_EVENT) {
        // Taken before url changes, as url refers to the loader's own string, replaced below. The
        // tries are not lowered yet: with three tries, the first corrupted answer makes the next
        // try load retry=0, and a second one retry=1.
        std::string base = baseUrl(url);
        CorruptedFileError error(base, loader->bytesLoaded(), &event, show);
        loader->urlRequest().url = retryUrl(url, request->numOfRetry());
        return handleRetry(request, error);
    }
    if (type == TimeoutErrorEvent::TIMEOUT_ERROR) {
        auto* timeout = dynamic_cast<TimeoutErrorEvent*>(&event);
        TimeoutError error(timeout ? timeout->text() : url, show);
        return handleRetry(request, error);
    }
    if (type == ILoader::HTTP_STATUS) {
        const int* status = event.dataAs<int>();
        if (!status || *status < 400) return;
        HTTPResourceLoadError error(url, &event, *status, show);
        // The status itself does not end the try; a failure that follows finds one try left and is
        // final.
        if (*status == 404) request->setNumOfRetry(1);
        report(error, request->allowError());
    }
}

void LoaderManager::onComplete(Request* request) {
    ILoader* loader = request->loader();
    LoadingEvent success(loader, LoadingEvent::LM_SUCCESS);
    // Dispatched before deregister(), which removes the loader's own listener for this event. A
    // listener may also close the loader and add it again; comparing the request below then spares
    // the new one.
    dispatchEvent(success);
    // A listener may have closed the loader already.
    if (isRegistered(loader) && _requests[loader].get() == request) deregister(request);
    loader->done();
}

void LoaderManager::handleRetry(Request* request, BaseError& error) {
    unsigned left = request->numOfRetry() > 0 ? request->numOfRetry() - 1 : 0;
    request->setNumOfRetry(left);
    bool allowError = request->allowError();
    if (left == 0) {
        ILoader* loader = request->loader();
        LoadingEvent failure(loader, LoadingEvent::LM_FAIL);
        dispatchEvent(failure);
        // Comes before the report, which may throw and would otherwise leave the load registered
        // and its slot taken.
        if (isRegistered(loader) && _requests[loader].get() == request) deregister(request);
        report(error, allowError);
        return;
    }
    // The slot is given up during the wait, so that other loads can use it.
    releaseRunning(request);
    launchStep();
    auto& timer = _retries[request];
    if (!timer) timer = std::make_unique<StageTimeout>();
    // With three tries, 2 left after the first failure gives 1000 ms, and 1 left after the second
    // gives 2000 ms.
    int64_t delayMs = static_cast<int64_t>(RETRY_COUNT - left) * 1000;
    timer->start(delayMs, [this, request] {
        _retries.erase(request);
        startTry(request);
    });
}

void LoaderManager::deregister(Request* request) {
    ILoader* loader = request->loader();
    removeListenersOf(loader);
    request->removeListenersOf(this);
    request->unregisterEvents();
    _retries.erase(request);
    auto it = _requests.find(loader);
    if (it != _requests.end() && it->second.get() == request) {
        // Callers such as onComplete() still hold the pointer, and the request may be in the
        // middle of a dispatch, so it is parked for the sweep instead of being destroyed here.
        _finished.push_back(std::move(it->second));
        _requests.erase(it);
        _sweep.start(0, [this] { _finished.clear(); });
    }
    releaseRunning(request);
    launchStep();
}

void LoaderManager::closeLoader(ILoader* loader) {
    auto it = _requests.find(loader);
    if (it != _requests.end()) {
        Request* request = it->second.get();
        // Has to precede deregister(), whose launchStep() could otherwise start this very request.
        // Left in a queue, the pointer would also outlive the request.
        for (auto* queue : {&_priorityQueue, &_normalQueue})
            if (auto at = queue->find(request)) queue->removeAt(at->index());
        deregister(request);
    }
    if (!loader->isClosed()) loader->close();
}

}  // namespace kw
