#pragma once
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

    int numChildren() const { return static_cast<int>(_children.size()); }

    // Takes the child off its old parent first. Adding an object to itself or to one of its own
    // descendants throws std::invalid_argument; an index past the end throws std::out_of_range.
    template <class T>
    T* addChild(T* child) {
        addChildAt(child, numChildren());
        return child;
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        return addChild(child.release());
    }
    DisplayObject* addChildAt(DisplayObject* child, int index);
    // Makes a child and adds it on top: `auto* title = panel->addNew<TextField>(300, 40, "PLAY");`
    template <class T, class... Args>
    T* addNew(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Answers the child, now the caller's, or null when it was disposed (or is not a child).
    DisplayObject* removeChild(DisplayObject* child, bool dispose = false);
    DisplayObject* removeChildAt(int index, bool dispose = false);
    // Removes children [begin, end); end −1 means to the last.
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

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
    const std::vector<DisplayObject*>& children() const { return _children; }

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
    // Takes a child off the list without events (its destructor runs).
    void forgetChild(DisplayObject* child);
    void collect(std::vector<DisplayObject*>& out);
    std::vector<DisplayObject*> _children;
};

}  // namespace platform
