#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/LayoutItem.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
class Event;
class Quad;
}  // namespace platform

namespace ui {

// A horizontal pager of pages `size` wide: a drag follows the finger, and the release moves at
// most one page. Page k lies at x = size × k; an invisible hit area behind the pages catches the
// drags.
class HScroller : public platform::DisplayObjectContainer, public platform::ILayoutItem {
  public:
    // Its pages out of the stage are not shown: the layout audit passes over them.
    Kind layoutKind() const override { return Kind::Scroller; }
    std::string layoutName() const override { return "horizontal scroller"; }
    using Callback = std::function<void()>;
    static constexpr double PAGE_TWEEN_S = 0.22;
    // A release must pass this fraction of the first page's width to turn the page.
    static constexpr double SWIPE_FRACTION = 0.2;

    // `heightMax` is accepted and dropped: heightMax() answers 0 (no cap).
    HScroller(Callback callin, Callback callout, double size, double heightMax = 0);

    double heightMax() const { return 0; }
    double pageWidth() const { return _w; }
    int pagesCount() const { return numChildren() - 1; }

    template <std::derived_from<platform::DisplayObject> T>
    T* addChildTouchable(std::unique_ptr<T> child, bool touchable = false) {
        T* raw = addChild(std::move(child));
        placePage(raw, touchable);
        return raw;
    }

    // Only records the origin the pages scroll from; the scroller moves there at the next write of
    // locx (a drag, or the tween of to()).
    void setX(double value) { _origin = value; }
    double origin() const { return _origin; }
    double locx() const { return x() - _origin; }
    void setLocx(double value) { DisplayObjectContainer::setX(_origin + value); }

    // Clamps to the pages, tweens there, then plays the swipe sound and runs the callout.
    void to(int page);
    // Stops the running page move where it is.
    void destroyTweens();

    int index = 0;
    Callback _callin, _callout;

    platform::Quad* hitArea() const { return _hit; }

  private:
    void placePage(platform::DisplayObject* page, bool touchable);
    void onTouch(platform::Event& e);

    platform::Quad* _hit = nullptr;
    double _w;
    double _origin = 0;
    double _focus;  // NaN while no drag
};

}  // namespace ui
