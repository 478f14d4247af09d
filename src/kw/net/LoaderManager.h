#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kw/utils/Deque.h"
#include "kw/utils/StageTimeout.h"
#include "platform/events/EventDispatcher.h"

namespace kw {

class BaseError;
class ILoader;
class Request;

// The one queue of network loads. Up to 4 priority loads run at once and up to 3 normal ones, and no
// normal load starts while a priority load runs. Each try is watched by a time-out that progress
// re-arms; a failed try is tried again after 1 s, then 2 s, while tries are left; the final failure is
// reported to the errors manager (thrown there unless the request allows errors). Dispatches
// LoadingEvent "LoadingManSuccess" and "loadingManFail"; the loader concerned passes each on.
// Loaders belong to their callers; the manager owns the requests.
class LoaderManager : public platform::EventDispatcher {
  public:
    static constexpr unsigned RETRY_COUNT = 3;
    static constexpr unsigned MAX_SIMULTANEOUS_REQUESTS = 3;
    static constexpr unsigned MOST_SIMULTANEOUS = MAX_SIMULTANEOUS_REQUESTS + 1;
    static constexpr const char* CACHE_BREAKER_STRING = "?retry=";
    // The same cache breaker on a URL that already has a query.
    static constexpr const char* CACHE_BREAKER_JOINED = "&retry=";
    static constexpr unsigned DEFAULT_TIMEOUT = 30000;  // ms
    static constexpr const char* NULL_URL = "Attempting to load a loader using null url!";

    static LoaderManager& instance();
    static bool exists();
    // Drops the queue without closing any loader (tests).
    static void reset();
    ~LoaderManager() override;

    static unsigned defaultRetryCount() { return RETRY_COUNT; }

    // Registers a load; a loader already registered is ignored. Tries are kept within 1..3, so a failed
    // load is always either tried again or reported. Throws std::invalid_argument(NULL_URL) for an empty
    // URL.
    void addLoader(ILoader* loader, unsigned retryCount = RETRY_COUNT, bool priority = false,
                   bool allowError = false, unsigned timeoutMs = DEFAULT_TIMEOUT);
    // Takes a loader out of the queue wherever it stands (waiting, running, between tries) and closes it.
    void closeLoader(ILoader* loader);

    bool isRegistered(const ILoader* loader) const;
    unsigned runningPriority() const { return _runningPriority; }
    unsigned runningNormal() const { return _runningNormal; }
    size_t waitingPriority() const { return _priorityQueue.size(); }
    size_t waitingNormal() const { return _normalQueue.size(); }

    // The URL that the next try of a corrupted file loads: the cache breaker and the try's number after
    // the URL as first given.
    static std::string retryUrl(const std::string& url, unsigned triesLeft);
    static std::string baseUrl(const std::string& url);

  private:
    LoaderManager() = default;
    void launchStep();
    void startTry(Request* request);
    void onRequestEvent(Request* request, platform::Event& event);
    void onComplete(Request* request);
    void handleRetry(Request* request, BaseError& error);
    void deregister(Request* request);
    void releaseRunning(Request* request);
    void report(BaseError& error, bool allowError);

    Deque<Request*> _priorityQueue;
    Deque<Request*> _normalQueue;
    std::map<const ILoader*, std::unique_ptr<Request>> _requests;
    std::map<const Request*, std::unique_ptr<StageTimeout>> _retries;
    std::vector<const Request*> _running;
    unsigned _runningPriority = 0;
    unsigned _runningNormal = 0;
    // Finished requests wait here until no dispatch of theirs is on the stack.
    std::vector<std::unique_ptr<Request>> _finished;
    StageTimeout _sweep;
    bool _launching = false;
    bool _launchAgain = false;
};

}  // namespace kw
