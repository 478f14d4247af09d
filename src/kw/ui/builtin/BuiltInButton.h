#pragma once
#include <any>
#include <memory>

#include "platform/vector/VButton.h"

namespace kw {

// A native push button that carries a value for whoever handles its clicks.
class BuiltInButton : public platform::VButton {
  public:
    explicit BuiltInButton(std::unique_ptr<platform::VNode> upState = nullptr,
                           std::unique_ptr<platform::VNode> overState = nullptr,
                           std::unique_ptr<platform::VNode> downState = nullptr,
                           std::unique_ptr<platform::VNode> hitTestState = nullptr, std::any data = {})
        : VButton(std::move(upState), std::move(overState), std::move(downState), std::move(hitTestState)),
          data(std::move(data)) {}

    std::any data;
};

}  // namespace kw
