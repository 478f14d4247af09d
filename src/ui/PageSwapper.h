#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/LayoutItem.h"
#include "platform/display/Point.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
class Event;
class Stage;
class VNode;
struct Touch;
}  // namespace platform

namespace ui {

// The swipe pager of the menus: a row (or a column) of equal pages of which one is in focus. A
// finger anywhere on the stage drags the whole row; the release snaps to the focused page, moving
// by one or more pages when the swipe was long enough. Parallax layers move along at their own
// rates. It hears every touch on the stage, touches on buttons and on screens above included.
class PageSwapper : public platform::DisplayObjectContainer, public platform::ILayoutItem {
  public:
    // Its pages out of the stage are not shown: the layout audit passes over them.
    Kind layoutKind() const override { return Kind::Scroller; }
    std::string layoutName() const override { return "pager"; }
    using Callback = std::function<void()>;
    static constexpr int ORDER_HORIZONTAL = 1;
    static constexpr int ORDER_VERTICAL = 2;
    static constexpr const char* FOCUS_CHANGED = "focus_changed";
    static constexpr const char* BEGAN_SWAP = "began_swap";
    static constexpr const char* FINISHED_SWAP = "finished_swap";
    static constexpr double PAGE_TWEEN_S = 0.22;  // per page moved
    // Reference pixels (times the UI scale) a touch must travel to count as a swipe.
    static constexpr double SWAP_DISTANCE = 30;

    // `width` × `height` is the view the pages are centred in. A negative `maxScrollIndex` means
    // the last page.
    PageSwapper(std::vector<std::unique_ptr<platform::DisplayObject>> pages, double pageWidth,
                double pageHeight, double width, double height, int focus = 0, int order = ORDER_HORIZONTAL,
                double offsetX = 0, double offsetY = 0, double swipeCoef = 0.5, int maxScrollIndex = -1,
                int pagesSwapCount = 1, Callback callIn = {}, Callback callOut = {});
    ~PageSwapper() override;

    void activateTouch();
    // A drag in progress is abandoned where it is: no snap, no "finished_swap".
    void deactivateTouch();
    // Moves `coef` times as far as the pages, in the pager's axis.
    void addParallax(platform::DisplayObject* layer, double coef);
    void addParallax(platform::VNode* layer, double coef);

    // The stage listener.
    void touchHandler(platform::Event& e);
    void focusPage(int index, bool tween = false, double delayS = 0);
    bool isSwapping(const platform::Touch& touch) const;

    platform::DisplayObject* focused() const { return _focused; }
    int focusIndex() const { return _focus; }
    int pagesCount() const { return static_cast<int>(_pages.size()); }
    platform::DisplayObject* page(int index) const;
    // Where the pager rests with that page in focus, in its axis.
    double restingPosition(int index) const;
    double pageOffset() const { return _pageOffset; }

    void dispose() override;

    bool _isActivated = true;

  private:
    struct Parallax {
        const void* key;
        std::function<double()> get;
        std::function<void(double)> set;
        double coef;
    };
    void setFocus();
    double position() const;
    void setPosition(double v);
    double pagePosition(int index) const;
    void tweenParallax(double durationS);
    void tweenPager(double durationS, double delayS);
    void stopListening();

    std::vector<platform::DisplayObject*> _pages;
    platform::DisplayObject* _focused = nullptr;
    int _focus = 0;
    int _order;
    double _pageSize = 0;
    double _pageOffset = 0;
    double _swipeCoef;
    int _maxScrollIndex;
    int _pagesPerSwipe;
    std::vector<Parallax> _parallax;
    std::vector<platform::TweenHandle> _parallaxTweens;
    bool _isDown = false;
    platform::Point _downPos;
    Callback _callIn, _callOut;
    platform::Stage* _stage = nullptr;
};

}  // namespace ui
