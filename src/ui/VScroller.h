#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/LayoutItem.h"
#include "platform/display/Point.h"

namespace platform {
class Event;
class Quad;
struct Touch;
}  // namespace platform

namespace ui {

// A vertical pager of full-height pages with optional up and down arrows: a drag follows the
// finger and the release snaps to a page, several at once for a long swipe. Page k lies at
// y = h × k. The arrows belong to the caller's container; the scroller only places and shows them.
class VScroller : public platform::DisplayObjectContainer, public platform::ILayoutItem {
  public:
    // Its pages out of the stage are not shown: the layout audit passes over them.
    Kind layoutKind() const override { return Kind::Scroller; }
    std::string layoutName() const override { return "vertical scroller"; }
    using Callback = std::function<void()>;
    static constexpr const char* CLICK_BUTTON = "clickButton";
    static constexpr double PAGE_TWEEN_S = 0.22;
    static constexpr double ARROW_GAP = 20;
    // A release within this many pixels of where it began is a tap.
    static constexpr double TAP_DISTANCE = 8;
    // Reference pixels (times the UI scale) a touch must travel to count as a swipe.
    static constexpr double SWAP_DISTANCE = 30;

    // `wantedHeight` 0 takes the framework's viewport height.
    VScroller(platform::DisplayObject* arrowup, platform::DisplayObject* arrowdown, double wantedHeight = 0,
              Callback callin = {}, Callback callout = {}, double qwidth = 1, double qheight = 1);

    // The child's touch events drive the drag too; a tap on it raises "clickButton" on it.
    void registerInteractive(platform::DisplayObject* child);

    template <std::derived_from<platform::DisplayObject> T>
    T* addChildTouchable(std::unique_ptr<T> child, bool isTouchable = false) {
        T* raw = addChild(std::move(child));
        placePage(raw, isTouchable);
        return raw;
    }

    // Places the arrows above and below the first page and makes `value` the origin.
    void setY(double value);
    void setVisible(bool v) override;
    double locy() const { return y() - _origin; }
    void setLocy(double value) { DisplayObjectContainer::setY(_origin + value); }

    void to(int page);
    bool isSwapping(const platform::Touch& touch) const;

    double pageHeight() const { return _h; }
    int pagesCount() const { return numChildren() - 1; }
    platform::Quad* hitArea() const { return _hit; }

    int index = 0;

  private:
    void placePage(platform::DisplayObject* page, bool touchable);
    void onDrag(platform::Event& e, platform::DisplayObject* listener);
    void onArrow(platform::Event& e, platform::DisplayObject* arrow, int step);
    void showArrows();

    platform::Quad* _hit = nullptr;
    platform::DisplayObject* _up;
    platform::DisplayObject* _down;
    Callback _callin, _callout;
    double _h;
    double _origin = 0;
    double _focus;  // NaN while no drag
    bool _isDown = false;
    platform::Point _downPos;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace ui
