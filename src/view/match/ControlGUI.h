#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace platform {
class Event;
}

namespace view {

class ControlStick;
class ShootStick;

// The touch layer of a match: the floating move stick in a bottom corner (bottom left for the
// "right" hand setting, bottom right for "left") and the shoot stick everywhere else. Every stage
// touch event is routed: a touch that begins in the move stick's zone takes the move stick, any
// other the shoot stick. On a desktop the keyboard's finger goes down at the move stick's home.
class ControlGUI : public platform::Sprite {
  public:
    using HandSetting = std::function<std::string()>;

    // The art of both sticks must be loaded. Without a setting the profile's "hand_control" counts;
    // the screen size is the stage's.
    explicit ControlGUI(HandSetting hand = nullptr);
    ~ControlGUI() override;

    void updateHand();
    // Starts and stops hearing the display framework's stage touches (and the keyboard's finger).
    void registerTouch();
    void unregisterTouch();
    // One stage touch event: every current touch. Hovering pointers are no fingers and are left out,
    // and so are the touches that began on another object that takes touches.
    void route(const std::vector<platform::Touch>& touches);
    void dispose() override;

    ControlStick* moveStick() const { return _moveStick; }
    ShootStick* shootStick() const { return _shootStick.get(); }
    bool pressing() const;
    // Whether the pad hears the stage's touches.
    bool listening() const { return _listening; }
    const platform::Point& home() const { return _home; }
    const platform::Rectangle& zone() const { return _zone; }

    // Touches are routed only while true.
    bool active = false;

  private:
    void onTouch(platform::Event& e);
    bool takenByWidget(const platform::Touch& touch);
    void placeKeyboardFinger();

    HandSetting _hand;
    double _screenW, _screenH;
    ControlStick* _moveStick = nullptr;
    std::unique_ptr<ShootStick> _shootStick;
    platform::Point _home;
    platform::Rectangle _zone;
    std::vector<platform::Touch> _fingers;
    uint64_t _touchListener = 0;
    bool _listening = false;
    static int s_listeningPads;  // the keyboard's finger stays on while any pad listens
};

}  // namespace view
