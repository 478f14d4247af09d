#pragma once
#include <memory>

#include "platform/vector/VNode.h"

namespace platform {

// A push button of four states; the native layer switches up, over and down with the mouse and
// tests hits against the hit state (the up state when there is none).
class VButton : public VNode {
  public:
    enum class State { Up, Over, Down };
    VButton(std::unique_ptr<VNode> up = nullptr, std::unique_ptr<VNode> over = nullptr,
            std::unique_ptr<VNode> down = nullptr, std::unique_ptr<VNode> hit = nullptr);
    ~VButton() override;

    VNode* upState() const { return _up.get(); }
    VNode* overState() const { return _over.get(); }
    VNode* downState() const { return _down.get(); }
    VNode* hitTestState() const { return _hit.get(); }
    void setUpState(std::unique_ptr<VNode> n);
    void setOverState(std::unique_ptr<VNode> n);
    void setDownState(std::unique_ptr<VNode> n);
    void setHitTestState(std::unique_ptr<VNode> n);

    State state() const { return _state; }
    void setState(State s);
    bool enabled() const { return _enabled; }
    void setEnabled(bool e) { _enabled = e; }
    // What is drawn now (falls back to the up state).
    VNode* currentStateNode() const;

    Rect contentBoundsIn(const Matrix& m) const override;
    VNode* hitTest(Point local) override;
    void renderContent(VRenderState& rs, const Matrix& toDevice) const override;
    void addContentTo(Fingerprint& f) const override;

  private:
    void adoptState(std::unique_ptr<VNode>& slot, std::unique_ptr<VNode> n);
    std::unique_ptr<VNode> _up, _over, _down, _hit;
    State _state = State::Up;
    bool _enabled = true;
};

}  // namespace platform
