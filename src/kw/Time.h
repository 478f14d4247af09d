#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "platform/events/EventDispatcher.h"

namespace platform {
class NativeStage;
}

namespace kw {

// The wall clock in whole seconds, advanced on native frames from the stage's monotonic timer:
// a change of the device's date after init has no effect until the next start.
class Time {
  public:
    static const std::array<const char*, 12> monthLabels;

    // Seconds since 1970 as of the latest frame; NaN before init.
    static double universal();
    // The stage's millisecond timer at the latest frame. 64-bit, so it does not wrap after
    // 24.8 days of uptime.
    static int64_t relative();

    static void init(platform::NativeStage& stage);
    // The same over given clocks (tests): `timerMs` is the monotonic timer, `wallMs` the wall clock.
    static void init(platform::EventDispatcher& frames, std::function<int64_t()> timerMs,
                     std::function<int64_t()> wallMs);
    static void updateServerTs(double serverTs);
    static bool inited();
    static void resetForTests();

  private:
    static void update();
};

}  // namespace kw
