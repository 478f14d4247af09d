#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace ui {

// The developers' line over a network match, behind the switch "debug_multi": the session's ping
// and its clock in whole seconds, in the score panel's clock style.
class NetworkDebugClock {
  public:
    static constexpr double WIDTH = 300, X = 100, Y = 0;  // units

    // Made on `parent` only while the switch is on; null otherwise.
    static std::unique_ptr<NetworkDebugClock> attach(platform::DisplayObjectContainer& parent, double scale);
    // "ping clock": the ping in ms, a blank, the clock in whole seconds.
    static std::string text(uint32_t ping, int32_t clockMs);

    ~NetworkDebugClock();
    NetworkDebugClock(const NetworkDebugClock&) = delete;
    NetworkDebugClock& operator=(const NetworkDebugClock&) = delete;

    void update(uint32_t ping, int32_t clockMs);
    const std::string& shownText() const { return _text; }
    platform::DisplayObject* shown() const { return _shown; }

  private:
    NetworkDebugClock(platform::DisplayObjectContainer& parent, double scale);

    platform::DisplayObjectContainer* _parent;
    double _scale;
    platform::DisplayObject* _shown = nullptr;
    std::string _text;
};

}  // namespace ui
