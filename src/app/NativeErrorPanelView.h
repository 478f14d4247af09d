#pragma once
#include <cstdint>
#include <memory>

#include "kw/errors/IErrorPanelView.h"

namespace platform {
class VContainer;
class VNode;
class VTextField;
}  // namespace platform

namespace app {

// Draws the error panel on the native vector layer, above the GPU layer and above everything
// else added to the native stage while it is up. Presses go to the errors manager; GPU touches
// are held back meanwhile.
class NativeErrorPanelView : public kw::IErrorPanelView {
  public:
    NativeErrorPanelView();
    ~NativeErrorPanelView() override;
    NativeErrorPanelView(const NativeErrorPanelView&) = delete;
    NativeErrorPanelView& operator=(const NativeErrorPanelView&) = delete;

    void show(kw::ErrorPanel& panel) override;
    void changed(kw::ErrorPanel& panel) override;
    void hide() override;
    kw::ErrorPanel::LineCounter lineCounter() const override;

    // The native stage's clean-up took a node off: the panel keeps its own until the next
    // addition to the stage puts it back on top.
    void takeBack(std::unique_ptr<platform::VNode>& node);

    bool shown() const { return _node != nullptr; }
    platform::VContainer* node() const { return _node; }
    platform::VTextField* textField() const { return _text; }

  private:
    void putOnTop(platform::VNode* added);
    void detach();

    kw::ErrorPanel* _panel = nullptr;
    platform::VContainer* _node = nullptr;
    platform::VTextField* _text = nullptr;
    std::unique_ptr<platform::VNode> _offStage;
    // A panel closed from its own button goes after the press is over.
    std::unique_ptr<platform::VNode> _retired;
    uint64_t _releaseTimer = 0;
    bool _gateHeld = false;
};

}  // namespace app
