#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// A display object with children, drawn in child order (the last child on top). It owns its
// children: see DisplayObject for the rules.
class DisplayObjectContainer : public DisplayObject {
  public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    DisplayObjectContainer* asContainer() override { return this; }
    int numChildren() const { return static_cast<int>(_children.size()); }

    // Takes the child and answers it for convenience; the container owns it. An object that has a
    // parent, null, this container or one of its ancestors throws std::invalid_argument, an index
    // past the end std::out_of_range; then the caller keeps the child.
    template <std::derived_from<DisplayObject> T>
    T* addChild(std::unique_ptr<T>&& child) {
        return addChildAt(std::move(child), numChildren());
    }
    template <std::derived_from<DisplayObject> T>
    T* addChildAt(std::unique_ptr<T>&& child, int index) {
        T* raw = child.get();
        checkNewChild(raw, index);
        insertChild(std::unique_ptr<DisplayObject>(child.release()), index);
        return raw;
    }
    // Makes a child and adds it on top: `auto* title = panel->addNew<TextField>(300, 40, "PLAY");`
    template <std::derived_from<DisplayObject> T, class... Args>
    T* addNew(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Hands the child back to the caller; null when it was disposed (it is deleted at the end of
    // the frame) or is not a child.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    template <std::derived_from<DisplayObject> T>
    std::unique_ptr<T> removeChild(T* child, bool dispose = false) {
        auto removed = removeChild(static_cast<DisplayObject*>(child), dispose);
        return std::unique_ptr<T>(static_cast<T*>(removed.release()));
    }
    std::unique_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Removes children [begin, end); end −1 means to the last. Answers them in child order (none
    // when disposed).
    std::vector<std::unique_ptr<DisplayObject>> removeChildren(int begin = 0, int end = -1,
                                                               bool dispose = false);

    // Negative indexes count from the end; out of range answers null.
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void bringToTop(DisplayObject* child);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void sortChildren(const std::function<bool(const DisplayObject*, const DisplayObject*)>& less);
    // True for the container itself and every descendant.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return _children; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& local) override;
    void render(Painter& painter, double parentAlpha) override;
    void dispose() override;

    // Dispatches the event on this object and on every descendant (no bubbling).
    void broadcastEvent(Event& event);

  protected:
    void renderChildren(Painter& painter, double alpha);

  private:
    friend class DisplayObject;
    void checkNewChild(const DisplayObject* child, int index) const;
    void insertChild(std::unique_ptr<DisplayObject> child, int index);
    // A child deleted by someone else: its slot lets go of it without deleting it again.
    void forgetChild(DisplayObject* child);
    void collect(std::vector<DisplayObject*>& out);
    std::vector<std::unique_ptr<DisplayObject>> _children;
};

}  // namespace platform
