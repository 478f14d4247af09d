#pragma once
#include <memory>
#include <vector>

#include "platform/vector/VNode.h"

namespace platform {

// A node with ordered children, drawn first to last.
class VContainer : public VNode {
  public:
    VContainer() : VNode(VKind::Container) {}
    ~VContainer() override;

    int numChildren() const { return static_cast<int>(_children.size()); }
    VNode* getChildAt(int index) const;
    VNode* getChildByName(const std::string& name) const;
    int getChildIndex(const VNode* child) const;
    // Depth-first search of the whole subtree, displayed children only.
    VNode* findByName(const std::string& name) const;
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        addChildAt(std::move(child), numChildren());
        return raw;
    }
    VNode* addChildAt(std::unique_ptr<VNode> child, int index);
    std::unique_ptr<VNode> removeChild(VNode* child);
    std::unique_ptr<VNode> removeChildAt(int index);
    void removeChildren();
    void setChildIndex(VNode* child, int index);
    const std::vector<VNode*>& children() const { return _children; }

    Rect contentBoundsIn(const Matrix& m) const override;
    Rect paintBoundsIn(const Matrix& m) const override;
    VNode* hitTest(Point local) override;
    void renderContent(VRenderState& rs, const Matrix& toDevice) const override;
    void addContentTo(Fingerprint& f) const override;

  protected:
    explicit VContainer(VKind kind) : VNode(kind) {}
    // Takes ownership without displaying (timeline pools).
    VNode* adopt(std::unique_ptr<VNode> child);
    void announceAdded(VNode* child);

    std::vector<VNode*> _children;               // displayed, in order
    std::vector<std::unique_ptr<VNode>> _owned;  // every child this node owns
};

}  // namespace platform
