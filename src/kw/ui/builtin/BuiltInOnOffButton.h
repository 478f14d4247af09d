#pragma once
#include <any>
#include <memory>

#include "platform/vector/VContainer.h"

namespace kw {

// A native toggle of two states, starting on; a mouse-down flips it. Each change of `on`
// dispatches "change".
class BuiltInOnOffButton : public platform::VContainer {
  public:
    static constexpr const char* CHANGE = "change";

    // Both states are centred on the wider one.
    BuiltInOnOffButton(std::unique_ptr<platform::VNode> onState, std::unique_ptr<platform::VNode> offState,
                       std::any data = {});

    bool on() const { return _onState && _onState->visible(); }
    void setOn(bool value);
    platform::VNode* onState() const { return _onState; }
    platform::VNode* offState() const { return _offState; }

    std::any data;

  private:
    platform::VNode* _onState = nullptr;
    platform::VNode* _offState = nullptr;
};

}  // namespace kw
