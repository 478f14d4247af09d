#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class Image;
}  // namespace platform

namespace view {

// The swipe-to-shoot stick: a touch anywhere outside the move stick's corner becomes a tap (released
// within 20 px times the UI scale), a hold (kept that near for 500 ms: a pulsing mark, `pressing`) or
// a swipe, drawn as a bowed trail of 20 dots from the touch's origin that follows the finger with a
// lag. Never displayed itself: its x and y are the gesture's origin in screen pixels, and its trail
// and marks go into the panel. Events: "started", "update", "ended", and "tap" with the release point
// (a platform::Point).
class ShootStick : public platform::Quad {
  public:
    static constexpr int GESTURE_COUNT = 20;
    static constexpr double MIN_DISTANCE = 40;  // screen px: a shorter swipe draws no trail
    static constexpr int REMOVE_COUNT = 1;      // dots taken away per frame by a flush
    static constexpr double CURVE_FACTOR = 20;
    static constexpr double TAP_DISTANCE = 20;  // screen px at UI scale 1
    static constexpr int HOLD_DELAY = 500;      // ms of the wall clock
    static constexpr int FLUSH_DELAY = 500;     // ms of match time after a release
    static constexpr const char* STARTED_EVENT = "started";
    static constexpr const char* UPDATE_EVENT = "update";
    static constexpr const char* ENDED_EVENT = "ended";
    static constexpr const char* TAP_EVENT = "tap";

    // The art "ShootGesture", "TapGesture" and "PressGesture" must be loaded.
    explicit ShootStick(platform::DisplayObjectContainer& panel);
    ~ShootStick() override;

    // Flushes the trail whenever the dispatcher announces a shot ("ball.Shot").
    void registerDispatcher(platform::EventDispatcher& dispatcher);
    // Stops hearing it (its owner is going).
    void unregisterDispatcher();
    void touchHandler(const std::vector<platform::Touch>& touches);
    void flush();
    void dispose() override;

    double length() const { return _length; }
    const platform::Point& dest() const { return _dest; }
    bool pressing() const { return _pressMark && _pressShown; }
    bool flushing() const { return _flushing; }
    int arcSide() const { return _arcSide; }
    const std::array<platform::Image*, GESTURE_COUNT>& trail() const { return _trail; }
    platform::Image* tapMark() const { return _tapMark; }
    platform::Image* pressMark() const { return _pressMark; }

    int touchIndex = -1;
    bool touched = false;
    double curve = std::numeric_limits<double>::quiet_NaN();
    double curveFactor = CURVE_FACTOR;

  private:
    void beginGesture();
    void endGesture();
    void clearHold();
    void hold();
    void updateArc();
    void updateApex();
    void redraw();
    void onFrame();
    void stopFlush();
    double scaleK() const;

    platform::DisplayObjectContainer* _panel;
    std::array<platform::Image*, GESTURE_COUNT> _trail{};
    // Each dot while it is off the panel.
    std::array<std::unique_ptr<platform::Image>, GESTURE_COUNT> _offPanel;
    platform::Image* _tapMark = nullptr;
    platform::Image* _pressMark = nullptr;
    std::unique_ptr<platform::Image> _tapMarkOwned, _pressMarkOwned;
    bool _pressShown = false;
    bool _strayed = false;  // the finger went a tap's distance away: no hold any more
    platform::Point _finger, _previous, _dest;
    double _length = 0;
    int _arcSide = -1;
    double _fingerDirection = 0;
    uint64_t _holdTimer = 0;
    int _flushCall = -1;
    bool _flushing = false;
    int _removed = 0;
    uint64_t _frameListener = 0;
    platform::EventDispatcher* _dispatcher = nullptr;
    uint64_t _shotListener = 0;
};

}  // namespace view
