/*
 * Turns touches on an invisible quad, on registered children and on the arrows into page moves.
 * Child 0 is the quad and the pages follow it, so the first page is child 1 and the page count is
 * one less than the child count. A drag writes locy, the offset from the origin kept by setY(),
 * directly; a release or an arrow goes through to(), which clamps the index and tweens locy to
 * that page.
 */
#include "ui/VScroller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "math/Vector2D.h"
#include "platform/core/Debug.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Tweener.h"
#include "ui/UiSounds.h"
#include "view/AssetsManager.h"

namespace ui {

VScroller::VScroller(platform::DisplayObject* arrowup, platform::DisplayObject* arrowdown,
                     double wantedHeight, Callback callin, Callback callout, double qwidth, double qheight)
    : _up(arrowup),
      _down(arrowdown),
      _callin(std::move(callin)),
      _callout(std::move(callout)),
      _focus(std::nan("")) {
    _h = wantedHeight != 0 ? wantedHeight : platform::DisplayFramework::instance().viewport().height;
    auto hit = std::make_unique<platform::Quad>(qwidth, qheight, 0xff00ff);
    // Only the vertices are transparent; the quad itself stays visible and so can still be
    // touched.
    for (int i = 0; i < 4; ++i) hit->setVertexAlpha(i, 0);
    hit->setY(-_h / 2);
    _hit = addChild(std::move(hit));
    _hit->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) { onDrag(e, _hit); });
    // The arrows may outlive the scroller: their listeners first ask whether it still exists.
    std::weak_ptr<int> life = _life;
    if (_up) {
        // With the pivot in the middle, setY() can centre the arrow by its x alone.
        _up->setPivotX(_up->width() / 2);
        _up->addEventListener(platform::TouchEvent::TOUCH, [this, life](platform::Event& e) {
            if (!life.expired()) onArrow(e, _up, -1);
        });
    }
    if (_down) {
        _down->setPivotX(_down->width() / 2);
        _down->addEventListener(platform::TouchEvent::TOUCH, [this, life](platform::Event& e) {
            if (!life.expired()) onArrow(e, _down, 1);
        });
    }
}

// The child is passed on as the listener, so onDrag() looks up the touch on it and raises the
// click there. The life check covers a child that outlives the scroller.
void VScroller::registerInteractive(platform::DisplayObject* child) {
    platform::Debug::trace("VScroller: interactive child " +
                           (child->name().empty() ? "(unnamed)" : child->name()));
    std::weak_ptr<int> life = _life;
    child->addEventListener(platform::TouchEvent::TOUCH, [this, child, life](platform::Event& e) {
        if (!life.expired()) onDrag(e, child);
    });
}

void VScroller::placePage(platform::DisplayObject* page, bool touchable) {
    // The page is already a child here, so the pages before it are one fewer than the count. With
    // _h at 600 the third page gets y 1200 and the quad grows to 1800.
    int before = pagesCount() - 1;
    page->setY(_h * before);
    page->setTouchable(touchable);
    platform::Rectangle own = page->getBounds(page);
    double left = std::min(_hit->x(), page->x() + own.left());
    double width = std::max(_hit->width(), own.right());
    _hit->setX(left);
    _hit->resizeQuad(width, _h * pagesCount());
}

// Set x and add the first page before calling this: the arrows are placed from the present x, quad
// width and first page height, and later pages don't move them. With value 100 and a first page
// 600 high, the down arrow lands at 720. It also puts locy back to 0 but leaves index alone.
void VScroller::setY(double value) {
    if (_up || _down) {
        double ax = x() + _hit->width() / 2;
        if (_up) _up->setPosition(ax, value - _up->height() - ARROW_GAP);
        platform::DisplayObject* first = getChildAt(1);
        if (_down) _down->setPosition(ax, value + (first ? first->height() : 0) + ARROW_GAP);
    }
    _origin = value;
    DisplayObjectContainer::setY(value);
}

void VScroller::setVisible(bool v) {
    DisplayObjectContainer::setVisible(v);
    showArrows();
}

void VScroller::showArrows() {
    // With no pages last is -1, which hides both arrows.
    int last = pagesCount() - 1;
    if (_up) _up->setVisible(visible() && index > 0);
    if (_down) _down->setVisible(visible() && index < last);
}

void VScroller::to(int page) {
    int last = pagesCount() - 1;
    // The outer max wins, so an empty scroller, where last is -1, still gets index 0. The index
    // changes before the tween runs, so the arrows and a new drag already count from the page
    // being approached.
    index = std::max(0, std::min(page, last));
    showArrows();
    platform::TweenOptions options;
    // Runs whenever the tween completes, also when a release merely snaps back to the same page.
    if (_callout) options.onComplete = [this] { _callout(); };
    std::vector<platform::TweenProperty> props;
    props.emplace_back(
        "locy", [this] { return locy(); }, [this](double v) { setLocy(v); }, -index * _h);
    platform::Tweener::to(platform::tweenTarget(this), PAGE_TWEEN_S, std::move(props), std::move(options));
}

// True only between press and release. The distance is taken in any direction, so a sideways move
// counts too; at a scale of 2 the touch must travel more than 60 pixels.
bool VScroller::isSwapping(const platform::Touch& touch) const {
    return _isDown && math::Vector2D::distanceBetween(touch.globalX, touch.globalY, _downPos.x, _downPos.y) >
                          SWAP_DISTANCE * view::AssetsManager::scale;
}

void VScroller::onDrag(platform::Event& e, platform::DisplayObject* listener) {
    auto* te = platform::TouchEvent::from(e);
    const platform::Touch* t = te ? te->getTouch(listener) : nullptr;
    if (!t) return;
    switch (t->phase) {
        case platform::TouchPhase::Began:
            _downPos = t->global();
            _isDown = true;
            _focus = t->globalY;
            break;
        case platform::TouchPhase::Moved:
            // Called on every move event, not just the first of a drag.
            if (_callin) _callin();
            // Measured from the resting place of the current page: on page 1 with _h at 600, a
            // finger 50 pixels up gives -650. Nothing clamps it, so the first and last pages can
            // be pulled past the end until the release.
            if (!std::isnan(_focus)) setLocy(-index * _h + (t->globalY - _focus));
            break;
        case platform::TouchPhase::Ended: {
            // A release whose press was not seen here has no valid _focus to measure from.
            if (!_isDown) break;
            double d = t->globalY - _focus;
            platform::DisplayObject* first = getChildAt(1);
            // A quarter of the first page's height is the least travel that turns a page. With
            // page and _h both 600, 100 pixels snaps back, 200 turns one page and 900 turns two
            // (900 / 450).
            double q = (first ? first->height() : 0) / 4;
            // A long swipe turns several pages: one per three quarters of a page travelled.
            int n = std::max(1, static_cast<int>(std::trunc(std::abs(d) / (_h - _h / 4))));
            _isDown = false;
            _focus = std::nan("");
            // Moving the finger up gives a negative d and leads to the next page.
            if (d < -q) {
                UiSounds::play("Swipe");
                to(index + n);
            } else if (d > q) {
                UiSounds::play("Swipe");
                to(index - n);
            } else {
                // Only listeners that are containers get the click; a tap on any other listener
                // just snaps back.
                if (std::abs(d) < TAP_DISTANCE)
                    if (dynamic_cast<platform::DisplayObjectContainer*>(listener))
                        listener->dispatchEventWith(CLICK_BUTTON);
                to(index);
            }
            break;
        }
        default:
            break;
    }
}

void VScroller::onArrow(platform::Event& e, platform::DisplayObject* arrow, int step) {
    auto* te = platform::TouchEvent::from(e);
    const platform::Touch* t = te ? te->getTouch(arrow) : nullptr;
    // A hovering mouse is no touch of the arrow.
    if (!t || t->phase == platform::TouchPhase::Hover) return;
    UiSounds::play("Swipe");
    // to() clamps the target, so a step past either end stays on the same page.
    if (t->phase == platform::TouchPhase::Ended) to(index + step);
}

}  // namespace ui
