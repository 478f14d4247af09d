/*
 * Runs the life of a screen: ownership, the display queue, asset loading, the back key and hiding.
 * An adopted screen belongs to the root container while it is shown and to the class-wide kept
 * list otherwise; addToRoot() and hideTimeout() move it between the two. display() leads to
 * addToRoot() and, once the assets are there, through assetsLoaded() to init(); hide() leads, with
 * or without a fade, to hideTimeout(), which brings up the next queued screen. initRoot() and
 * adopt() have to come before a screen is shown.
 */
#include "ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "controller/AmbientManager/Ambient.h"
#include "kw/sounds/SoundManager.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/VContainer.h"
#include "ui/Button.h"
#include "ui/LoadingScreen.h"
#include "ui/SimpleLoadingScreen.h"
#include "view/AssetsManager.h"

namespace ui {

namespace {
// root, current, previous and queue only point; ownership lies in kept or with the root. That is
// why dispose() takes a screen out of the queue and collectDisposed() spares current and previous.
struct ClassState {
    platform::DisplayObjectContainer* root = nullptr;
    Screen* current = nullptr;
    Screen* previous = nullptr;
    std::vector<Screen*> queue;
    std::vector<std::unique_ptr<Screen>> kept;  // every screen that is not on the root
};
ClassState& state() {
    static platform::NeverDestroyed<ClassState> s;
    return s.get();
}

// Hands ownership out of the kept list. Null means the screen was never adopted or is already
// elsewhere, which addToRoot() treats as an error.
std::unique_ptr<Screen> takeKept(Screen* screen) {
    auto& kept = state().kept;
    auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& s) { return s.get() == screen; });
    if (it == kept.end()) return nullptr;
    auto owned = std::move(*it);
    kept.erase(it);
    return owned;
}

// A display object as the layout helpers see it.
class Placed : public kw::IPlaceable {
  public:
    explicit Placed(platform::DisplayObject& o) : _o(o) {}
    double x() const override { return _o.x(); }
    double y() const override { return _o.y(); }
    double width() const override { return _o.width(); }
    double height() const override { return _o.height(); }
    void setX(double v) override { _o.setX(v); }
    void setY(double v) override { _o.setY(v); }

  private:
    platform::DisplayObject& _o;
};

double nativeWidth() {
    return platform::NativeStage::instance().stageWidth();
}
double nativeHeight() {
    return platform::NativeStage::instance().stageHeight();
}
}  // namespace

// --- class-wide ---

void Screen::initRoot(platform::DisplayObjectContainer* container) {
    // The root can be set once; a second call throws, even with the same container, until
    // releaseAll() clears it.
    if (state().root) throw std::logic_error("can't change root");
    state().root = container;
}

platform::DisplayObjectContainer* Screen::root() {
    return state().root;
}

double Screen::stageRatio() {
    double w = nativeWidth(), h = nativeHeight();
    // Gives the larger of the two ratios, so the reference area scaled by it covers the whole
    // stage and may overflow in one direction.
    return w / h > REFERENCE_WIDTH / REFERENCE_HEIGHT ? w / REFERENCE_WIDTH : h / REFERENCE_HEIGHT;
}

double Screen::scaleToStageRatio(platform::DisplayObject* object) {
    double W = nativeWidth(), H = nativeHeight();
    double w = object->width(), h = object->height();
    // Scales to cover, not to fit: on a 1000 by 500 stage a 400 by 400 object gets k = 2.5 and
    // becomes 1000 by 1000. k multiplies the scale the object already has. The object needs a
    // non-zero width and height, as both are divisors.
    double k = W / H > w / h ? W / w : H / h;
    object->setScaleX(object->scaleX() * k);
    object->setScaleY(object->scaleY() * k);
    Placed placed(*object);
    kw::BuiltInGraphics::arrangeToStage(&placed, kw::BuiltInGraphics::ALIGN_CENTER);
    return k;
}

// The returned pointer is borrowed and stays good until the screen is collected or released. Null
// passes through and is not stored.
Screen* Screen::adopt(std::unique_ptr<Screen> screen) {
    Screen* raw = screen.get();
    if (raw) state().kept.push_back(std::move(screen));
    return raw;
}

Screen* Screen::currentScreen() {
    return state().current;
}

Screen* Screen::previousScreen() {
    return state().previous;
}

const std::vector<Screen*>& Screen::queue() {
    return state().queue;
}

size_t Screen::keptCount() {
    return state().kept.size();
}

bool Screen::isKept(const Screen* screen) {
    auto& kept = state().kept;
    return std::any_of(kept.begin(), kept.end(), [&](const auto& s) { return s.get() == screen; });
}

void Screen::collectDisposed() {
    auto& s = state();
    for (auto it = s.kept.begin(); it != s.kept.end();) {
        Screen* screen = it->get();
        // A disposed screen that is still current or previous stays until a later pass, when those
        // pointers have moved on.
        if (screen->isDisposed() && screen != s.current && screen != s.previous) {
            // Freed at the end of the frame: the callback that disposed it may still be running.
            platform::DisplayObject::releaseLater(std::move(*it));
            it = s.kept.erase(it);
        } else {
            ++it;
        }
    }
}

void Screen::releaseAll() {
    auto& s = state();
    s.current = s.previous = nullptr;
    s.queue.clear();
    // Moved to a local list because dispose() ends in collectDisposed(), which would otherwise
    // erase from the vector being walked.
    std::vector<std::unique_ptr<Screen>> all = std::move(s.kept);
    s.kept.clear();
    if (s.root)
        for (int i = s.root->numChildren() - 1; i >= 0; --i)
            if (auto* screen = dynamic_cast<Screen*>(s.root->getChildAt(i))) {
                auto owned = s.root->removeChild(screen);
                all.push_back(std::unique_ptr<Screen>(static_cast<Screen*>(owned.release())));
            }
    // With no root, onRoot() is false for every screen, so the disposals below do not try to take
    // one off the root again.
    s.root = nullptr;
    for (auto& screen : all) screen->dispose();
    all.clear();
    s.kept.clear();
    SimpleLoadingScreen::forgetShared();
}

// --- one screen ---

Screen::Screen(bool saveScreen, bool tweenHide)
    : _saveScreen(saveScreen), _tweenHide(tweenHide), _life(std::make_shared<Screen*>(this)) {}

Screen::~Screen() {
    listenBackKey(false);
    // Callbacks still waiting in later() hold only a weak reference to this, so they find nothing
    // to lock and return.
    _life.reset();
    if (_ownNative) _ownNative.reset();
}

bool Screen::onRoot() const {
    // The null check matters: without a root, a screen with no parent would otherwise compare
    // equal to it.
    return state().root && parent() == state().root;
}

// Called on first display and not from the constructor, where virtual calls would not reach a
// derived class's factories. The flag keeps them from running twice.
void Screen::askFactories() {
    if (_factoriesAsked) return;
    _factoriesAsked = true;
    _loadingScreen = createLoadingScreen();
    _ownNative = createNativeContainer();
    // This raw pointer stays in use after addToRoot() has moved _ownNative into the native layer;
    // hideTimeout() uses it to fetch the node back.
    _nativeContainer = _ownNative.get();
}

// fn may capture `this`: it runs only if the screen still exists, is not disposed and is on the
// root. Without a native stage nothing is scheduled and fn is dropped.
void Screen::later(int64_t ms, std::function<void()> fn) {
    if (!platform::NativeStage::exists()) return;
    std::weak_ptr<Screen*> life = _life;
    platform::NativeStage::instance().timers().setTimeout(ms, [life, fn = std::move(fn)] {
        auto alive = life.lock();
        if (!alive) return;
        Screen* screen = *alive;
        // A stale timer never touches the screen that took this one's place.
        if (screen->isDisposed() || !screen->onRoot()) return;
        fn();
    });
}

// With placeInQueue false the screen goes up at once and leaves the queue and the current screen
// alone. With true it goes up only if the queue is empty, and otherwise waits for hideTimeout() of
// the screens ahead. A screen already queued is not added twice.
void Screen::display(bool placeInQueue) {
    if (isDisposed()) return;
    askFactories();
    auto& q = state().queue;
    bool queued = std::find(q.begin(), q.end(), this) != q.end();
    if (q.empty() || !placeInQueue) {
        if (placeInQueue) state().current = this;
        // If the assets are already registered, this runs init() at once, before the screen enters
        // the queue below.
        addToRoot();
    }
    if (!placeInQueue || queued) return;
    if (q.size() < QUEUE_SIZE) {
        q.push_back(this);
        return;
    }
    // Dropped by the full queue: nobody shows it again, so it goes with the frame like any other
    // disposed screen instead of staying kept for the whole run.
    auto& s = state();
    if (!onRoot() && this != s.current && this != s.previous) dispose();
}

// Tells beforehand whether display() would turn this screen away: a full queue refuses a newcomer,
// but a screen already in it keeps its place.
bool Screen::dropsFromQueue() const {
    const auto& q = state().queue;
    return q.size() >= QUEUE_SIZE && std::find(q.begin(), q.end(), this) == q.end();
}

void Screen::addToRoot() {
    askFactories();
    // A fade-out in progress completes first, with its hideTimeout.
    platform::Tweener::finishTweensOf(this);
    // Completing the fade may have run hideTimeout(), and with it dispose().
    if (isDisposed()) return;
    // Undoes what hide() did; a screen shown again would otherwise stay transparent and deaf to
    // touch. One that is still on the root needs no more than this and is not initialised again.
    setAlpha(1);
    setTouchable(true);
    if (onRoot()) return;
    auto* root = state().root;
    if (!root) throw std::logic_error("Screen::initRoot must be called before a screen is displayed");
    auto owned = takeKept(this);
    if (!owned) throw std::logic_error("a screen must be made with Screen::create before it is displayed");
    // Screens already on the root give up the back key, so that only the newcomer answers it.
    // hideTimeout() and dispose() return it to the topmost screen left.
    for (const auto& child : root->children())
        if (auto* other = dynamic_cast<Screen*>(child.get())) other->listenBackKey(false);
    root->addChild(std::move(owned));
    listenBackKey(true);
    if (_ownNative) platform::NativeLayer::instance().root().addChild(std::move(_ownNative));
    if (!_assetsRegistered) {
        if (_loadingScreen) static_cast<Screen*>(_loadingScreen)->addToRoot();
        later(LOAD_DELAY_MS, [this] { loadAssets(); });
    } else {
        assetsLoaded();
    }
}

// The default has nothing to load and moves straight on. An override can start its loading and
// call launchAssetLoading(), which reaches assetsLoaded() when the work is done.
void Screen::loadAssets() {
    assetsLoaded();
}

void Screen::launchAssetLoading() {
    // A second launch replaces the first poll, so two of them cannot both reach assetsLoaded().
    if (_pollListener) removeEventListener(_pollListener);
    _pollListener = addEventListener(platform::DisplayObject::ENTER_FRAME, [this](platform::Event&) {
        auto& assets = view::AssetsManager::instance();
        double p = assets.progress();
        if (_loadingScreen) {
            _loadingScreen->setProgress(p);
            // With a loading screen, its own isLoaded() decides the end, not the raw progress, and
            // a short delay follows. Without one, progress has to reach exactly 1.
            if (_loadingScreen->isLoaded()) {
                removeEventListener(_pollListener);
                _pollListener = 0;
                later(LOAD_DELAY_MS, [this] { assetsLoaded(); });
            }
        } else if (assets.progress() == 1) {
            removeEventListener(_pollListener);
            _pollListener = 0;
            assetsLoaded();
        }
    });
}

void Screen::assetsLoaded() {
    // The flag outlives a hide, so a second showing skips the loading; init() still runs at each
    // showing and has to cope with being called again.
    _assetsRegistered = true;
    if (_loadingScreen && _loadingScreen->onRoot()) _loadingScreen->hide();
    init();
    armBackButton();
    setAmbient();
}

void Screen::init() {}

void Screen::setAmbient(double fade) {
    if (kw::SoundManager::exists()) controller::Ambient::playMenuAmbient("MainTheme", fade);
}

void Screen::armBackButton() {
    if (!_backButton) return;
    _backButton->setTouchable(true);
    // createBackButton() has usually attached a handler already; without this removal one tap
    // would call backClickedHandler() twice.
    if (_backClick) _backButton->removeEventListener(_backClick);
    _backClick = _backButton->addEventListener(Button::EVENT_CLICK,
                                               [this](platform::Event& e) { backClickedHandler(e); });
}

// Detaches the handler and drops the pointers but leaves the button on display. The default
// backKeyTarget() then gives null, so the back key passes this screen by.
void Screen::forgetBackButton() {
    if (_backButton && _backClick) _backButton->removeEventListener(_backClick);
    _backClick = 0;
    _backButton = nullptr;
    _backButtonBg = nullptr;
}

platform::EventDispatcher* Screen::backKeyTarget() const {
    return _backButton;
}

void Screen::backClickedHandler(platform::Event&) {
    // One navigation per arming.
    if (_backButton && _backClick) _backButton->removeEventListener(_backClick);
    _backClick = 0;
}

void Screen::hide() {
    if (!onRoot()) return;
    inhibateTouch(false);
    // A leaving screen takes no more taps: what they open would be built over the next scene's art.
    setTouchable(false);
    if (_backButton) _backButton->setTouchable(false);
    if (_tweenHide) {
        // The screen keeps its place on the root and in the queue until the fade ends, so the next
        // one does not appear before that.
        platform::Tweener::to(this, HIDE_DURATION, {{"alpha", 0}}, {.onComplete = [this] { hideTimeout(); }});
    } else {
        hideTimeout();
    }
}

void Screen::hideTimeout() {
    auto& s = state();
    // Ownership goes back to the kept list first, so this object outlives the rest of the method.
    if (onRoot()) {
        auto owned = s.root->removeChild(this);
        adopt(std::unique_ptr<Screen>(static_cast<Screen*>(owned.release())));
    }
    listenBackKey(false);
    if (s.root)
        for (int i = s.root->numChildren() - 1; i >= 0; --i)
            if (auto* top = dynamic_cast<Screen*>(s.root->getChildAt(i))) {
                top->listenBackKey(true);
                break;
            }
    // The native node is fetched back from the layer and emptied, so the next showing starts with
    // a bare container.
    if (_nativeContainer && _nativeContainer->parent()) {
        auto node = _nativeContainer->parent()->removeChild(_nativeContainer);
        _ownNative.reset(static_cast<platform::VContainer*>(node.release()));
        _ownNative->removeChildren();
    }
    auto& q = s.queue;
    auto it = std::find(q.begin(), q.end(), this);
    if (it != q.end()) {
        if (_saveScreen) s.previous = this;
        q.erase(it);
        // With A and B queued, hiding A makes B current, shows it and disposes A. Hiding B then
        // leaves the queue empty, so B is not disposed here: it stays kept and is still the
        // current screen.
        if (!q.empty()) {
            Screen* next = q.front();
            s.current = next;
            next->addToRoot();
            dispose();
        }
    }
    // Sent after the queue has moved on, so listeners see the new state. Even if dispose() above
    // has collected this screen, releaseLater() holds it until the end of the frame.
    dispatchEventWith(HIDDEN_EVENT);
    collectDisposed();
}

void Screen::dispose() {
    if (isDisposed()) return;
    listenBackKey(false);
    _pollListener = _touchInhibitor = _backClick = 0;
    _backButton = nullptr;
    _backButtonBg = nullptr;
    platform::Sprite::dispose();
    if (_nativeContainer && _nativeContainer->parent())
        (void)_nativeContainer->parent()->removeChild(_nativeContainer);
    _nativeContainer = nullptr;
    _ownNative.reset();
    // A shared loading screen also serves other screens, so it is only let go, not disposed.
    if (_loadingScreen && !SimpleLoadingScreen::isShared(_loadingScreen)) _loadingScreen->dispose();
    _loadingScreen = nullptr;
    auto& s = state();
    auto& q = s.queue;
    // Leaves the queue, so that hideTimeout() of another screen cannot bring up a disposed one.
    q.erase(std::remove(q.begin(), q.end(), this), q.end());
    // Disposed while still shown: it moves to the kept list, where collectDisposed() can find and
    // free it, and the back key goes to the topmost screen left.
    if (onRoot()) {
        auto owned = s.root->removeChild(this);
        adopt(std::unique_ptr<Screen>(static_cast<Screen*>(owned.release())));
        for (int i = s.root->numChildren() - 1; i >= 0; --i)
            if (auto* top = dynamic_cast<Screen*>(s.root->getChildAt(i))) {
                top->listenBackKey(true);
                break;
            }
    }
    collectDisposed();
}

void Screen::listenBackKey(bool on) {
    if (!platform::NativeStage::exists()) {
        _keyListener = 0;
        return;
    }
    auto& stage = platform::NativeStage::instance();
    // A non-zero _keyListener doubles as the "listening" state, so repeated calls with the same
    // value change nothing.
    if (on && !_keyListener) {
        _keyListener = stage.addEventListener(platform::NativeStage::KEY_DOWN,
                                              [this](platform::Event& e) { keyboardHandler(e); });
    } else if (!on && _keyListener) {
        stage.removeEventListener(_keyListener);
        _keyListener = 0;
    }
}

void Screen::keyboardHandler(platform::Event& event) {
    auto* key = std::any_cast<platform::KeyboardEventData>(&event.data());
    if (!key || key->keyCode != platform::NativeStage::KEY_BACK) return;
    platform::EventDispatcher* target = backKeyTarget();
    if (!target) return;
    // The back key acts as a click on the target. That click may hide or dispose this screen, so
    // only key and event are used afterwards. Without a target the event is left unhandled for
    // others.
    target->dispatchEventWith(Button::EVENT_CLICK);
    key->defaultPrevented = true;
    event.stopPropagation();
}

void Screen::inhibateTouch(bool on) {
    if (on && !_touchInhibitor) {
        _touchInhibitor = addEventListener(platform::TouchEvent::TOUCH,
                                           [this](platform::Event& e) { inhibateTouchHandler(e); });
    } else if (!on && _touchInhibitor) {
        removeEventListener(_touchInhibitor);
        _touchInhibitor = 0;
    }
}

void Screen::inhibateTouchHandler(platform::Event& event) {
    event.stopImmediatePropagation();
}

void Screen::clearPreviousAtlasses() {
    view::AssetsManager::instance().clearSceneArt();
}

std::unique_ptr<platform::VContainer> Screen::createNativeContainer() {
    return nullptr;
}

LoadingScreen* Screen::createLoadingScreen() {
    return nullptr;
}

// Stacks the children in list order, each advancing p by its size plus the spacing, and centres
// them across. Vertically, in a container whose right edge is 200, a child spanning 0 to 100 lands
// at x 50; if it is 40 high with spacing 10, the next starts at y 50. Any other order moves
// nothing.
void Screen::arrange(platform::DisplayObjectContainer* container, const std::string& order, double spacing,
                     bool withOffset) {
    if (!container) return;
    double offset = 0;
    if (withOffset)
        for (const auto& c : container->children()) offset = std::max(offset, c->getBounds(container).left());
    double span = container->getBounds(container).right() - offset;
    double p = 0;
    // Measured before the loop, because moving the children changes the container's own height.
    double containerHeight = container->height();
    for (const auto& c : container->children()) {
        platform::Rectangle b = c->getBounds(container);
        if (order == ORDER_VERTICAL) {
            c->setX(std::trunc((span - b.right()) / 2) - b.left() / 2);
            c->setY(std::trunc(p));
            p += c->height() + spacing;
        } else if (order == ORDER_HORIZONTAL) {
            c->setY(std::trunc((containerHeight - c->height()) / 2));
            c->setX(std::trunc(p));
            p += c->width() + spacing;
        }
    }
}

void Screen::displayBg(const std::string& pattern, const std::string& opacityPattern, bool inhibate) {
    auto& assets = view::AssetsManager::instance();
    double H = nativeHeight(), W = nativeWidth() + 100;
    if (!opacityPattern.empty()) {
        // Added before the tiles, so it lies beneath them.
        auto* dim = addChild(assets.createImage(opacityPattern));
        dim->setPosition(0, 0);
        dim->setWidth(W);
        dim->setHeight(H);
    }
    auto first = assets.createImage(pattern);
    double h = first->height();
    // Enough tiles to fill the height: a stage 800 high and a pattern 256 high give 4, at y 0,
    // 257, 514 and 771. The first image serves both to measure and as the first tile; a zero
    // height gives no tiles and avoids the division.
    int count = h > 0 ? static_cast<int>(std::ceil(H / h)) : 0;
    double y = 0;
    for (int i = 0; i < count; ++i) {
        auto tile = i == 0 ? std::move(first) : assets.createImage(pattern);
        tile->setWidth(W);
        tile->setY(y);
        y += h + 1;
        addChild(std::move(tile));
    }
    if (inhibate) inhibateTouch(true);
}

Button* Screen::createBackButton(const std::string& link, const std::optional<std::string>& text,
                                 bool useBackground, double scale) {
    double ui = view::AssetsManager::scale * scale;
    if (useBackground) {
        auto bg = std::make_unique<platform::Sprite>();
        bg->addChild(view::AssetsManager::instance().createImage("bgBtnSA"));
        // Added ahead of the button, so it is drawn behind it.
        _backButtonBg = addChild(std::move(bg));
    }
    auto made = Button::createButton(link, text.has_value());
    made->setSoundToPlay("ButtonBack");
    if (text) made->setText(*text);
    _backButton = addChild(std::move(made));
    _backButton->setScale(ui);
    _backClick = _backButton->addEventListener(Button::EVENT_CLICK,
                                               [this](platform::Event& e) { backClickedHandler(e); });
    Placed placed(*_backButton);
    kw::BuiltInGraphics::arrangeToStage(&placed, kw::BuiltInGraphics::ALIGN_TOP_LEFT, 10, 10);
    if (_backButtonBg) {
        _backButtonBg->setScale(ui);
        _backButtonBg->setPosition(0, 0);
        // Replaces the corner placement above: the button is centred across its background, so one
        // 80 wide on a background of 120 stands at x 20.
        _backButton->setX((_backButtonBg->width() - _backButton->width()) / 2);
        _backButton->setY(9 * view::AssetsManager::scale);
    }
    return _backButton;
}

}  // namespace ui
