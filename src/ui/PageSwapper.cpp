/*
 * Lays the pages out in a row or a column and moves the whole container along that axis, so that
 * the focused page sits in the view. Touches heard on the stage drag it; the release picks the new
 * `_focus` and tweens the pager to restingPosition(_focus), while focusPage() gets there from
 * code, with a tween or at once. Drag, snap and jump alike move the parallax layers by the pager's
 * distance times their coefficient. The stage listener captures `this`, so it has to be off before
 * the object goes.
 */
#include "ui/PageSwapper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "math/Vector2D.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/VNode.h"
#include "ui/UiSounds.h"
#include "view/AssetsManager.h"

namespace ui {

// The container takes ownership of the pages and `_pages` keeps plain pointers to them. In a row,
// a view 800 wide with pages of 600 gives mx = 100: without offsets the pages stand at 100, 800
// and 1500, and page 1 rests with the pager at -800 + 100 = -700.
PageSwapper::PageSwapper(std::vector<std::unique_ptr<platform::DisplayObject>> pages, double pageWidth,
                         double pageHeight, double width, double height, int focus, int order, double offsetX,
                         double offsetY, double swipeCoef, int maxScrollIndex, int pagesSwapCount,
                         Callback callIn, Callback callOut)
    : _order(order),
      _swipeCoef(swipeCoef),
      _pagesPerSwipe(pagesSwapCount),
      _callIn(std::move(callIn)),
      _callOut(std::move(callOut)) {
    double mx = std::trunc((width - pageWidth) / 2);
    double my = std::trunc((height - pageHeight) / 2);
    bool horizontal = _order != ORDER_VERTICAL;
    _pageSize = horizontal ? pageWidth : pageHeight;
    for (size_t n = 0; n < pages.size(); ++n) {
        double i = static_cast<double>(n);
        platform::DisplayObject* page = addChild(std::move(pages[n]));
        _pages.push_back(page);
        if (n == 0) _pageOffset = horizontal ? mx + offsetX : my + offsetY;
        // Pages follow one another at the page size plus the centring margin.
        if (horizontal)
            page->setPosition(std::trunc(offsetX + mx * (i + 1) + pageWidth * i),
                              std::trunc(offsetY + (height - pageHeight) / 2));
        else
            page->setPosition(std::trunc(offsetX + (width - pageWidth) / 2),
                              std::trunc(offsetY + my * (i + 1) + pageHeight * i));
    }
    // Limits swipes only: focusPage() checks against the page count and can go past it.
    _maxScrollIndex = maxScrollIndex < 0 ? pagesCount() - 1 : maxScrollIndex;
    if (!_pages.empty()) setFocus();
    // `_focus` is still 0 here, so a focus of 0 or one out of range changes nothing; another page
    // is jumped to with no tween.
    focusPage(focus, false);
    _isActivated = false;
    activateTouch();
}

PageSwapper::~PageSwapper() {
    stopListening();
}

platform::DisplayObject* PageSwapper::page(int index) const {
    return index >= 0 && index < pagesCount() ? _pages[index] : nullptr;
}

void PageSwapper::activateTouch() {
    // A set `_stage` means the listener is in place, so a second call adds none and a drag is not
    // counted twice. The owner given in the options is what stopListening() removes it by.
    if (!_stage) {
        _stage = &platform::DisplayFramework::instance().stage();
        _stage->addEventListener(
            platform::TouchEvent::TOUCH, [this](platform::Event& e) { touchHandler(e); },
            platform::ListenerOptions{0, this});
    }
    _isActivated = true;
}

void PageSwapper::stopListening() {
    if (!_stage) return;
    // The stage may have gone first (the framework stopped): then it took its listeners along.
    if (platform::DisplayFramework::exists() && &platform::DisplayFramework::instance().stage() == _stage)
        _stage->removeListenersOf(this);
    _stage = nullptr;
}

void PageSwapper::deactivateTouch() {
    stopListening();
    // Otherwise a drag cut short could be taken up again by the next move after activateTouch().
    _isDown = false;
    _isActivated = false;
}

// The getter and setter hide whether the layer is a display object or a vector node. The layer is
// held by plain pointer, so it has to stay alive until dispose() drops the list.
void PageSwapper::addParallax(platform::DisplayObject* layer, double coef) {
    bool h = _order != ORDER_VERTICAL;
    _parallax.push_back({platform::tweenTarget(layer), [layer, h] { return h ? layer->x() : layer->y(); },
                         [layer, h](double v) { h ? layer->setX(v) : layer->setY(v); }, coef});
}

void PageSwapper::addParallax(platform::VNode* layer, double coef) {
    bool h = _order != ORDER_VERTICAL;
    _parallax.push_back({layer, [layer, h] { return h ? layer->x() : layer->y(); },
                         [layer, h](double v) { h ? layer->setX(v) : layer->setY(v); }, coef});
}

// Needs a page at `_focus`. The event goes out before the pager moves, so listeners see the new
// focus with the old position.
void PageSwapper::setFocus() {
    _focused = _pages[_focus];
    dispatchEventWith(FOCUS_CHANGED);
}

double PageSwapper::position() const {
    return _order != ORDER_VERTICAL ? x() : y();
}

// Within this class the one-argument form hides the inherited setPosition(x, y).
void PageSwapper::setPosition(double v) {
    _order != ORDER_VERTICAL ? setX(v) : setY(v);
}

double PageSwapper::pagePosition(int index) const {
    const platform::DisplayObject* p = _pages[index];
    return _order != ORDER_VERTICAL ? p->x() : p->y();
}

// The index is not checked here or in pagePosition(), so callers must pass a valid one.
double PageSwapper::restingPosition(int index) const {
    return -pagePosition(index) + _pageOffset;
}

void PageSwapper::touchHandler(platform::Event& e) {
    auto* te = platform::TouchEvent::from(e);
    if (!te || te->touches().empty() || _pages.empty()) return;
    const platform::Touch& t = te->touches().front();
    bool horizontal = _order != ORDER_VERTICAL;
    if (t.phase == platform::TouchPhase::Began) {
        _downPos = t.global();
        _isDown = true;
        dispatchEventWith(BEGAN_SWAP);
        if (_callIn) _callIn();
    } else if (t.phase == platform::TouchPhase::Ended && _isDown) {
        double d = horizontal ? t.globalX - _downPos.x : t.globalY - _downPos.y;
        double threshold = _pageSize * _swipeCoef;
        if (std::abs(d) > threshold) {
            // With pages of 600 and a coefficient of 0.5 the threshold is 300. A drag of -700
            // gives trunc(-2.33) = -2, held to -1 at one page per swipe, and `_focus - n` then
            // goes one page forward.
            int n = static_cast<int>(std::trunc(d / threshold));
            n = std::clamp(n, -_pagesPerSwipe, _pagesPerSwipe);
            int before = _focus;
            _focus = std::min(std::max(0, _focus - n), _maxScrollIndex);
            setFocus();
            if (_focus != before) UiSounds::play("ButtonSwipe");
        }
        // Runs after a short drag too, where it brings the row back to the page it came from.
        tweenParallax(PAGE_TWEEN_S);
        tweenPager(PAGE_TWEEN_S, 0);
        // Cleared before the event and the callback, so isSwapping() already answers false in
        // them.
        _isDown = false;
        dispatchEventWith(FINISHED_SWAP);
        if (_callOut) _callOut();
        return;
    }
    if (_isDown && t.phase != platform::TouchPhase::Ended && t.phase != platform::TouchPhase::Hover) {
        double move = horizontal ? t.globalX - t.previousGlobalX : t.globalY - t.previousGlobalY;
        setPosition(position() + move);
        for (auto& layer : _parallax) layer.set(layer.get() + move * layer.coef);
    }
}

void PageSwapper::tweenParallax(double durationS) {
    // The layers travel their share of the pager's remaining move.
    double r = position() - restingPosition(_focus);
    // Finished tweens are dropped so the list does not grow with every swipe; the others stay so
    // that a jump or dispose() can kill them.
    _parallaxTweens.erase(std::remove_if(_parallaxTweens.begin(), _parallaxTweens.end(),
                                         [](const platform::TweenHandle& h) { return !h.active(); }),
                          _parallaxTweens.end());
    for (auto& layer : _parallax) {
        std::vector<platform::TweenProperty> props;
        props.emplace_back(_order != ORDER_VERTICAL ? "x" : "y", layer.get, layer.set,
                           layer.get() - r * layer.coef);
        _parallaxTweens.push_back(platform::Tweener::to(layer.key, durationS, std::move(props)));
    }
}

void PageSwapper::tweenPager(double durationS, double delayS) {
    platform::TweenOptions options;
    options.delay = delayS;
    std::vector<platform::TweenProperty> props;
    props.emplace_back(
        _order != ORDER_VERTICAL ? "x" : "y", [this] { return position(); },
        [this](double v) { setPosition(v); }, restingPosition(_focus));
    platform::Tweener::to(platform::tweenTarget(this), durationS, std::move(props), std::move(options));
}

void PageSwapper::focusPage(int index, bool tween, double delayS) {
    if (index < 0 || index >= pagesCount() || index == _focus) return;
    UiSounds::play("ButtonSwipe");
    int k = std::abs(index - _focus);
    _focus = index;
    setFocus();
    if (tween) {
        // Going three pages takes 3 × 0.22 = 0.66 s, so the time per page stays the same.
        tweenParallax(PAGE_TWEEN_S * k);
        tweenPager(PAGE_TWEEN_S * k, delayS);
        return;
    }
    // A tween still running would pull the pager or a layer away from the places set below.
    platform::Tweener::killTweensOf(platform::tweenTarget(this));
    for (auto& h : _parallaxTweens) h.kill();
    _parallaxTweens.clear();
    // The layers move their share of the pager's jump.
    double p = restingPosition(_focus);
    // Has to be read before setPosition(), after which the difference would be 0.
    double jump = p - position();
    setPosition(p);
    for (auto& layer : _parallax) layer.set(layer.get() + jump * layer.coef);
}

// Measures the straight distance from where the finger went down, so movement across the pager's
// axis counts as well. At a UI scale of 2 the limit is 60 px.
bool PageSwapper::isSwapping(const platform::Touch& touch) const {
    return _isDown && math::Vector2D::distanceBetween(touch.globalX, touch.globalY, _downPos.x, _downPos.y) >
                          SWAP_DISTANCE * view::AssetsManager::scale;
}

void PageSwapper::dispose() {
    stopListening();
    // The setters of these tweens hold plain layer pointers, so they must not run on once the
    // pager has let go of the layers.
    for (auto& h : _parallaxTweens) h.kill();
    _parallaxTweens.clear();
    // The pages are disposed while their pointers still hold. The list is emptied afterwards, and
    // with no pages touchHandler() ignores what it hears.
    for (auto it = _pages.rbegin(); it != _pages.rend(); ++it) (*it)->dispose();
    DisplayObjectContainer::dispose();
    _pages.clear();
    _focused = nullptr;
    _parallax.clear();
    _isDown = false;
}

}  // namespace ui
