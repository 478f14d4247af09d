#pragma once
#include <cstdint>

namespace platform {

// The one source of time. A real clock reads the machine's monotonic and wall clocks; a virtual
// clock (headless runs, tests) advances exactly 1/60 s a frame, with whole-millisecond timestamps.
class Clock {
  public:
    enum class Mode { Real, Virtual };
    static constexpr int FRAME_RATE = 60;
    // 2026-01-01T00:00:00Z: the virtual wall clock's default start, so headless runs repeat.
    static constexpr int64_t DEFAULT_VIRTUAL_EPOCH_MS = 1767225600000;

    explicit Clock(Mode mode);

    Mode mode() const { return _mode; }
    bool isVirtual() const { return _mode == Mode::Virtual; }

    // Starts a new frame: the virtual clock moves one frame on; the real one samples the time.
    void beginFrame();

    // Milliseconds since the clock started, as of the current frame (whole milliseconds).
    int64_t millis() const { return _frameMillis; }
    // Milliseconds since the clock started, read now (equals millis() on a virtual clock).
    int64_t millisNow() const;
    // Wall-clock milliseconds since the Unix epoch, as of the current frame.
    int64_t wallMillis() const { return _wallStartMs + _frameMillis; }
    // Frames begun so far.
    int64_t frameCount() const { return _frames; }
    // Seconds between the last two frames (exactly 1/60 on a virtual clock).
    double frameSeconds() const { return _frameSeconds; }

    void setVirtualEpoch(int64_t wallMs) { _wallStartMs = wallMs; }

  private:
    Mode _mode;
    int64_t _frames = 0;
    int64_t _frameMillis = 0;
    int64_t _wallStartMs = 0;
    double _frameSeconds = 1.0 / FRAME_RATE;
    int64_t _realStartNs = 0;
};

}  // namespace platform
