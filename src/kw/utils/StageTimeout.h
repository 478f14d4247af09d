#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Timers.h"

namespace kw {

// A one-shot timer on the native stage's clock that is cancelled when it goes, so an object that owns
// one can never be called back after its end.
class StageTimeout {
  public:
    StageTimeout() = default;
    ~StageTimeout() { cancel(); }
    StageTimeout(const StageTimeout&) = delete;
    StageTimeout& operator=(const StageTimeout&) = delete;

    // Arms the timer, replacing one that is armed. Needs a native stage.
    void start(int64_t delayMs, std::function<void()> fn);
    void cancel();
    bool active() const;

  private:
    bool ours() const;
    platform::Timers* _timers = nullptr;
    platform::TimerId _id = 0;
};

}  // namespace kw
