#pragma once
#include <cstdint>
#include <memory>

#include "controller/SocialManager.h"
#include "platform/display/Sprite.h"
#include "ui/ProfileWatch.h"

namespace platform {
class Image;
}
namespace view {
class CachedTextField;
}

namespace ui {

class Button;
class GenericPopup;
class Screen;

// The content of the top bar: the black strip, the achievements and share buttons at the left,
// then the coin and cash counts. It follows the profile and lives for the whole run: a screen's
// disposal only marks it, and the next screen that shows the bar revives it.
class TopBar : public platform::Sprite {
  public:
    static constexpr const char* BACKGROUND = "topMenuBar";
    static constexpr const char* PLATE = "bgBtnSA";
    static constexpr const char* ACHIEVEMENTS_ART = "buttonTrophySA";
    static constexpr const char* SHARE_ART_IOS = "buttonShareIOSSA";
    static constexpr const char* SHARE_ART = "buttonShareAndroidSA";
    static constexpr const char* COUNTS_SKIN = "MenuTopBar";
    static constexpr const char* COUNT_CHARSET = "0123456789";
    static constexpr double BUTTON_TOP = 10;   // units from a plate's top to its button's
    static constexpr double BAR_SHORTER = 16;  // units the bar is lower than the buttons
    static constexpr double BUTTON_ROW_SCALE = 0.85;
    static constexpr double COUNT_SCALE = 1.55;        // of the count images, times the UI scale
    static constexpr double COUNT_WIDTH_IN_LINES = 9;  // a count's box, in text heights (times 1.55)
    static constexpr double COUNTS_LEFT = 150;         // units from the bar's left edge
    static constexpr double GROUP_GAP = 30;            // units between the coin and the cash group
    static constexpr double ICON_GAP = 6;              // units between an icon and its count

    TopBar();
    ~TopBar() override;

    // Redraws the counts when a balance differs from the one drawn last, or when forced.
    void updateMoneyCounts(bool force = false);
    void launchAchievements();
    void launchShare();
    void notDisposed() { _isDisposed = false; }
    // Only marks the bar: it goes on to the next screen. Nothing is freed.
    void dispose() override;
    // The end of the bar (the end of the run, tests).
    void destroy();

    platform::Image* hBg = nullptr;
    view::CachedTextField* _goldsTf = nullptr;
    view::CachedTextField* _ppTf = nullptr;
    platform::Image* gIcon = nullptr;
    platform::Image* ppIcon = nullptr;
    // What the share button shares; the main menu sets it.
    controller::ShareData prepareDataToSend;
    bool _isDisposed = false;
    struct Balances {
        int32_t gp = 0, pp = 0;
    } _oldValues;
    platform::Sprite* containerG = nullptr;
    platform::Sprite* containerP = nullptr;
    platform::Sprite* gameCenterBtn = nullptr;
    platform::Sprite* shareBtn = nullptr;

    Button* achievementsButton() const { return _achievementsButton; }
    Button* shareButton() const { return _shareButton; }
    // The "Service is unavailable." popup shown last, while it shows.
    GenericPopup* servicePopup() const;

  private:
    void init();
    void layOut();
    platform::Sprite* makeButton(platform::Sprite& row, const char* art, Button** button);
    std::unique_ptr<view::CachedTextField> makeCount(const char* field, int32_t value, double barHeight);
    void showUnavailable();

    ProfileWatch _watch;
    platform::Sprite* _buttonRow = nullptr;
    Button* _achievementsButton = nullptr;
    Button* _shareButton = nullptr;
    std::weak_ptr<Screen*> _popup;
};

// The one top bar of the run. A screen shows it with `addTo(*this)`, which takes it from the
// screen that held it; when the screen that holds it is disposed, the bar's content goes back
// here, marked disposed, and the next `instance()` revives it with fresh counts.
class TopMenuBar : public platform::Sprite {
    struct Lock {
        explicit Lock() = default;
    };

  public:
    explicit TopMenuBar(Lock);
    ~TopMenuBar() override;

    // The bar; the first call builds it from the profile's balances. A bar marked disposed is
    // revived and its counts are redrawn.
    static TopMenuBar* instance();
    // Null before the first instance().
    static TopBar* topBar();
    // Redraws the counts; the bar must exist.
    static void updateMenuBar();
    // Moves the bar (from the screen that holds it, if any) on top of `parent` and answers it.
    static TopMenuBar* addTo(platform::DisplayObjectContainer& parent);
    // What a scene showing the bar registers: the text styles of the bar's popup.
    static void registerAssets();
    // Frees the bar wherever it is (the end of the run, tests).
    static void release();

    // The content goes back to the bar's keeping; this holder goes with the screen.
    void dispose() override;

  private:
    void reclaim();
};

}  // namespace ui
