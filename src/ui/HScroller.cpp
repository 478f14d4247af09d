/*
 * Lays pages side by side and slides the whole container so that one of them stands in view.
 * Placing a page widens a transparent quad whose touches drive everything: a drag writes the
 * container's offset directly, and the release picks a page and tweens there. The current index
 * ties the two together: a drag is measured from it, and a move updates it before its tween
 * starts.
 */
#include "ui/HScroller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Tweener.h"
#include "ui/UiSounds.h"

namespace ui {

HScroller::HScroller(Callback callin, Callback callout, double size, double)
    : _callin(std::move(callin)), _callout(std::move(callout)), _w(size), _focus(std::nan("")) {
    auto hit = std::make_unique<platform::Quad>(1, 1, 0x000000);
    for (int i = 0; i < 4; ++i) hit->setVertexAlpha(i, 0);
    _hit = addChild(std::move(hit));
    _hit->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) { onTouch(e); });
}

void HScroller::placePage(platform::DisplayObject* page, bool touchable) {
    // The page is already a child here and the hit area is not counted, so the second page finds
    // pagesCount() 2 and goes to x = width × 1.
    int before = pagesCount() - 1;
    page->setX(_w * before);
    page->setTouchable(touchable);
    double bottom = page->bounds().bottom();
    _hit->resizeQuad(_w * pagesCount(), std::max(_hit->height(), bottom));
}

void HScroller::to(int page) {
    int last = pagesCount() - 1;
    // With no pages `last` is -1, and the outer max still gives index 0.
    index = std::max(0, std::min(page, last));
    platform::TweenOptions options;
    options.onComplete = [this] {
        UiSounds::play("Swipe");
        if (_callout) _callout();
    };
    std::vector<platform::TweenProperty> props;
    props.emplace_back(
        "locx", [this] { return locx(); }, [this](double v) { setLocx(v); }, -index * _w);
    platform::Tweener::to(platform::tweenTarget(this), PAGE_TWEEN_S, std::move(props), std::move(options));
}

void HScroller::destroyTweens() {
    platform::Tweener::killTweensOf(this);
}

void HScroller::onTouch(platform::Event& e) {
    auto* te = platform::TouchEvent::from(e);
    const platform::Touch* t = te ? te->getTouch(_hit) : nullptr;
    if (!t) return;
    switch (t->phase) {
        case platform::TouchPhase::Began:
            _focus = t->globalX;
            break;
        case platform::TouchPhase::Moved:
            if (_callin) _callin();
            if (!std::isnan(_focus)) setLocx(-index * _w + (t->globalX - _focus));
            break;
        case platform::TouchPhase::Ended: {
            // Without a drag that began here there is no focus: the pages go back to the current one.
            double d = t->globalX - _focus;
            // Child 0 is the hit area. A first page 300 wide gives a threshold of 60: a release at
            // -61 turns forward, one at -60 goes back.
            platform::DisplayObject* first = getChildAt(1);
            double q = (first ? first->width() : 0) * SWIPE_FRACTION;
            _focus = std::nan("");
            if (d < -q)
                to(index + 1);
            else if (d > q)
                to(index - 1);
            else
                to(index);
            break;
        }
        default:
            break;
    }
}

}  // namespace ui
