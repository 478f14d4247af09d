#pragma once
#include <functional>

#include "platform/core/IAnimatable.h"

namespace platform {

// Calls a function once the animation clock has advanced by a delay; repeats `repeatCount` times
// in all (0: for ever), one call at most per tick, the remainder carried to the next period.
class DelayedCall : public IAnimatable {
  public:
    DelayedCall(std::function<void()> call, double delay, int repeatCount = 1);

    void reset(std::function<void()> call, double delay, int repeatCount = 1);
    void advanceTime(double seconds) override;

    bool isComplete() const { return _complete; }
    double totalTime() const { return _totalTime; }
    double currentTime() const { return _currentTime; }
    int repeatCount() const { return _repeatCount; }

  private:
    std::function<void()> _call;
    double _totalTime = 0, _currentTime = 0;
    int _repeatCount = 1;
    bool _complete = false;
};

}  // namespace platform
