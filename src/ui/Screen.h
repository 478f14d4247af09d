#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class VContainer;
}

namespace ui {

class Button;
class LoadingScreen;

// The base of every screen, popup, overlay and loading screen: one life cycle on the shared screen
// root. A screen is displayed, loads its scene's art behind a loading screen, builds its display
// tree once the art is ready, hides with a short fade and is disposed.
//
// Scene changes go through a queue of two: a screen displayed while another shows waits until
// that one has hidden, then takes its place, and the hidden one is disposed; a third request is
// dropped and the screen disposed. Popups and overlays (display(false)) go on top at once,
// outside the queue, over the art of the scene below. The topmost screen on the root owns the
// device back key.
//
// Screens are made with Screen::create, which keeps them: the root holds a screen while it is on
// it, the class otherwise. A disposed screen stays allocated while the game can still reach it (it
// is the current or previous screen, or the frame it was disposed in is not over); its timers do
// nothing once it is disposed or off the root.
class Screen : public platform::Sprite {
  public:
    static constexpr const char* HIDDEN_EVENT = "hidden_event";
    static constexpr const char* ORDER_VERTICAL = "vertical";
    static constexpr const char* ORDER_HORIZONTAL = "horizontal";
    static constexpr double HIDE_DURATION = 0.1;  // s
    static constexpr int64_t LOAD_DELAY_MS = 30;
    static constexpr size_t QUEUE_SIZE = 2;
    static constexpr double REFERENCE_WIDTH = 960, REFERENCE_HEIGHT = 640;

    // Sets the screen root once; a second call throws std::logic_error "can't change root".
    static void initRoot(platform::DisplayObjectContainer* container);
    static platform::DisplayObjectContainer* root();
    // The cover ratio of the native stage against 960 × 640.
    static double stageRatio();
    // Scales the object uniformly to cover the native stage, centres it, answers the factor.
    static double scaleToStageRatio(platform::DisplayObject* object);

    // Makes a screen and keeps it.
    template <std::derived_from<Screen> T, class... Args>
    static T* create(Args&&... args) {
        auto screen = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = screen.get();
        adopt(std::move(screen));
        return raw;
    }
    static Screen* adopt(std::unique_ptr<Screen> screen);

    static Screen* currentScreen();
    static Screen* previousScreen();
    static const std::vector<Screen*>& queue();
    // Screens the class keeps (off the root), disposed or not.
    static size_t keptCount();
    static bool isKept(const Screen* screen);
    // Frees every screen, the root's included, and forgets the root (tests, the end of a run).
    static void releaseAll();

    explicit Screen(bool saveScreen = true, bool tweenHide = true);
    ~Screen() override;

    virtual void display(bool placeInQueue = true);
    virtual void hide();
    void dispose() override;
    // On: the screen swallows every touch that reaches it.
    void inhibateTouch(bool on);
    Button* createBackButton(const std::string& link, const std::optional<std::string>& text = std::nullopt,
                             bool useBackground = true, double scale = 1);

    bool saveScreen() const { return _saveScreen; }
    bool tweenHide() const { return _tweenHide; }
    bool assetsRegistered() const { return _assetsRegistered; }
    bool onRoot() const;
    // Whether display() now would drop it: the queue of two is full and it is not in it.
    bool dropsFromQueue() const;
    bool listensToBackKey() const { return _keyListener != 0; }
    bool swallowsTouches() const { return _touchInhibitor != 0; }
    LoadingScreen* loadingScreen() const { return _loadingScreen; }
    Button* backButton() const { return _backButton; }
    platform::VContainer* nativeContainer() const { return _nativeContainer; }
    // Empty once the screen is freed: for holders that may outlive it.
    std::weak_ptr<Screen*> handle() const { return _life; }

  protected:
    virtual void setAmbient(double fade = 1);
    virtual void loadAssets();
    void arrange(platform::DisplayObjectContainer* container, const std::string& order, double spacing = 10,
                 bool withOffset = true);
    virtual void displayBg(const std::string& pattern, const std::string& opacityPattern = {},
                           bool inhibateTouch = true);
    virtual void inhibateTouchHandler(platform::Event& event);
    virtual void clearPreviousAtlasses();
    void launchAssetLoading();
    virtual std::unique_ptr<platform::VContainer> createNativeContainer();
    virtual LoadingScreen* createLoadingScreen();
    virtual void assetsLoaded();
    virtual void init();
    virtual void addToRoot();
    virtual void hideTimeout();
    virtual void backClickedHandler(platform::Event& event);
    // What the device back key clicks: the back button, unless the screen has another.
    virtual platform::EventDispatcher* backKeyTarget() const;

    // Runs `fn` `ms` later unless the screen is gone, disposed or off the root by then.
    void later(int64_t ms, std::function<void()> fn);
    // The back button and its background are no longer the screen's (they were taken off).
    void forgetBackButton();

    bool _assetsRegistered = false;
    Button* _backButton = nullptr;
    platform::DisplayObjectContainer* _backButtonBg = nullptr;
    platform::VContainer* _nativeContainer = nullptr;

  private:
    void askFactories();
    void listenBackKey(bool on);
    void keyboardHandler(platform::Event& event);
    void armBackButton();
    static void collectDisposed();

    bool _saveScreen, _tweenHide;
    bool _factoriesAsked = false;
    LoadingScreen* _loadingScreen = nullptr;
    std::unique_ptr<platform::VContainer> _ownNative;
    platform::ListenerId _keyListener = 0;
    platform::ListenerId _pollListener = 0;
    platform::ListenerId _touchInhibitor = 0;
    platform::ListenerId _backClick = 0;
    // Timers hold it weakly: they do nothing once the screen is freed.
    std::shared_ptr<Screen*> _life;
};

}  // namespace ui
