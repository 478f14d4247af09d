#pragma once
#include <string>

#include "platform/events/EventDispatcher.h"

namespace network {

// The popup of a lost connection, as the screens build it: a title, a text, no buttons but its close
// button. It raises "hidden_event" when the user closes it.
class ITimeoutPopup : public platform::EventDispatcher {
  public:
    static constexpr const char* HIDDEN_EVENT = "hidden_event";
    static constexpr const char* ICON = "connectionLostIcon";  // its art

    virtual void prepare(const std::string& title, const std::string& text, double height,
                         bool closeButton) = 0;
    // Shows it above the current screen, outside the screen queue.
    virtual void display() = 0;
};

}  // namespace network
