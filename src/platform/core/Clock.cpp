/*
 * Freezes one time stamp per frame in beginFrame, so everything that reads millis() during a frame
 * sees the same value; only millisNow on a real clock moves on in between.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace platform {

namespace {
int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
int64_t wallNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

Clock::Clock(Mode mode) : _mode(mode) {
    if (_mode == Mode::Virtual) {
        _wallStartMs = DEFAULT_VIRTUAL_EPOCH_MS;
    } else {
        _wallStartMs = wallNowMs();
        // Frame times count from this monotonic origin, so setting the system clock later neither
        // bends them nor shifts wallMillis().
        _realStartNs = monotonicNs();
    }
}

void Clock::beginFrame() {
    ++_frames;
    int64_t previous = _frameMillis;
    if (_mode == Mode::Virtual) {
        // Frame n starts at floor(n * 1000 / 60) ms: whole milliseconds, no drift.
        _frameMillis = (_frames - 1) * 1000 / FRAME_RATE;
        _frameSeconds = 1.0 / FRAME_RATE;
    } else {
        _frameMillis = millisNow();
        // A first frame has no predecessor to subtract, so it reports the nominal step; later a 17
        // ms gap gives 0.017.
        _frameSeconds = _frames == 1 ? 1.0 / FRAME_RATE : (_frameMillis - previous) / 1000.0;
    }
}

int64_t Clock::millisNow() const {
    if (_mode == Mode::Virtual) return _frameMillis;
    return (monotonicNs() - _realStartNs) / 1000000;
}

}  // namespace platform
