#pragma once
#include <cstdint>

#include "kw/utils/StageTimeout.h"
#include "platform/events/EventDispatcher.h"

namespace kw {

class ILoader;

// One load registered with the LoaderManager. For each try it passes the first ending event of its
// loader on (a failure, a time-out as TimeoutErrorEvent "timeout_error", or "complete"), and every HTTP
// status of 400 or more; a try times out only after its whole time-out without any progress.
class Request : public platform::EventDispatcher {
  public:
    static constexpr unsigned REQUEST_TIMEOUT = 30000;  // ms

    Request(ILoader* loader, unsigned retryCount, bool priority = false, bool allowError = false,
            unsigned timeoutMs = REQUEST_TIMEOUT);
    ~Request() override;

    // Starts a try.
    void makeRequest();
    // Stops listening to the loader and disarms the time-out.
    void unregisterEvents();

    ILoader* loader() const { return _loader; }
    unsigned numOfRetry() const { return _numOfRetry; }
    void setNumOfRetry(unsigned tries) { _numOfRetry = tries; }
    unsigned timeout() const { return _timeout; }
    bool allowError() const { return _allowError; }
    bool priority() const { return _priority; }

  private:
    void onLoaderEvent(platform::Event& event);
    void onTimeout();
    void armTimeout();

    ILoader* _loader;
    unsigned _numOfRetry;
    unsigned _timeout;
    bool _allowError;
    bool _priority;
    bool _forwarded = false;
    StageTimeout _timer;
};

}  // namespace kw
