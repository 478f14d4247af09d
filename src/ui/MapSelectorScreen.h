#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Screen.h"
#include "ui/mapselector/WorldCard.h"

namespace model {
class World;
class WorldAltern;
}  // namespace model
namespace platform {
class DisplayObject;
class Sprite;
}  // namespace platform

namespace ui {

class ArcadeScreen;
class GenericPopup;
class PageSwapper;
class SelectorPanel;

// The screen between the main menu and the world maps: the four story worlds (and a coming-soon
// card) and the four special worlds as cards in two swipe pagers, one shown at a time, with a
// button that swaps them. A card tells its world's state and progress; a tap on a reached world
// opens its map over the selector, a tap on a locked one says what is missing. Both maps are built
// once, their art loads with the selector's, and their back buttons show the selector again. It
// only reads the profile.
class MapSelectorScreen : public Screen {
  public:
    static constexpr double BOB_UNITS = 15;                  // the island's bob, up then down
    static constexpr double BOB_MIN_S = 2, BOB_MAX_S = 2.8;  // one move's random length
    static constexpr double TITLE_GAP = 15;                  // units under the band
    static constexpr double SWIPE_COEF = 0.2;                // of a page width
    static constexpr double STAR_PARALLAX = 0.3;
    static constexpr double SWAP_BG_SCALE = 4;
    static constexpr double SWAP_SCALE = 0.5;      // of the UI scale
    static constexpr double SWAP_FACE_LOWER = 16;  // units
    static constexpr double UNLOCK_DELAY_S = 1;
    static constexpr double UNLOCK_PADLOCK_S = 1;
    static constexpr double UNLOCK_CAPTION_S = 0.5;
    static constexpr double BACK_SCALE = 0.85;
    static constexpr int POPUP_HEIGHT = 120;

    // The special-world map: another screen that the composition root plugs in. `make` builds it
    // once for a selector (its back button shows that selector again through
    // backFromSpecialMap); `choose` sets the world (1 to 4) and the step it opens at before each
    // showing. Without it a reached special card opens nothing.
    struct SpecialMap {
        std::function<void()> registerAssets;
        std::function<Screen*(MapSelectorScreen& selector)> make;
        std::function<void(Screen& map, int worldId, int level)> choose;
    };
    static void setSpecialMap(SpecialMap map);
    static const SpecialMap& specialMapHooks();

    // A new selector displayed through the queue, focused on page `index` of the story pager, or
    // of the special pager (which then shows) with `altern`.
    static MapSelectorScreen* open(bool justUnlockedWorld, int index, bool altern);
    // What a special map's back button does: the selector that opened it (when `owner` is one)
    // shown again on its special pager, else a new selector focused on that world's card.
    static void backFromSpecialMap(Screen* owner, int worldId);

    explicit MapSelectorScreen(bool justUnlockedworld = false);
    ~MapSelectorScreen() override;

    void prepareFocusSlide(int index = 0, bool altern = false);
    void focusSlideOn();
    void forceDisplayAltWorld();
    void swapButtons();

    void hide() override;
    void dispose() override;

    // What tests and the maps look at.
    PageSwapper* storyPager() const { return _slider; }
    PageSwapper* specialPager() const { return _sliderAlt; }
    bool showsSpecialPager() const;
    // The story cards 0-4 (4: coming soon), the special cards 0-3; null outside.
    const WorldCard* card(WorldCard::Kind kind, int index) const;
    platform::DisplayObject* cardView(WorldCard::Kind kind, int index) const;
    platform::DisplayObject* padlock(WorldCard::Kind kind, int index) const;
    platform::DisplayObject* lockCaption(WorldCard::Kind kind, int index) const;
    GenericPopup* lockedPopup() const { return _lockedPopup; }
    // The text the locked popup was last prepared with.
    const std::string& lockedText() const { return _lockedText; }
    GenericPopup* comingSoonPopup() const { return _comingSoonPopup; }
    ArcadeScreen* storyMap() const { return _aScreen; }
    Screen* specialMap() const { return _altScreen; }
    platform::DisplayObject* swapButton() const { return _swapbtn; }
    const std::string& title() const { return _titleText; }
    // A tap on a card's view, as its touch end runs it once the pager has not taken it as a swipe.
    void cardTapped(const platform::DisplayObject* view);

  protected:
    void setAmbient(double fade = 1) override;
    LoadingScreen* createLoadingScreen() override;
    void loadAssets() override;
    void assetsLoaded() override;
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    struct Card {
        WorldCard info;
        const model::World* world = nullptr;
        const model::WorldAltern* alternWorld = nullptr;
        platform::Sprite* view = nullptr;
        platform::DisplayObject* island = nullptr;
        platform::DisplayObject* padlock = nullptr;
        platform::DisplayObject* caption = nullptr;
    };
    struct FocusRequest {
        int index = 0;
        bool altern = false;
    };
    void build();
    void showAgain();
    std::unique_ptr<platform::Sprite> makeCard(Card& card, const std::string& panelName);
    void bob(platform::DisplayObject* island, bool up);
    void stopBobbing();
    void setTitle(const std::string& id);
    void buildSwapButton();
    void greetUnlockedWorld();
    void tweenUnlockWorld(Card& card);
    void showStoryPager(bool show);
    void openStoryWorld(Card& card);
    void openSpecialWorld(Card& card);
    void showStoryLocked();
    void showSpecialLocked(const Card& card);
    void mapHidden();
    Card* find(WorldCard::Kind kind, int index);
    const Card* find(WorldCard::Kind kind, int index) const;

    PageSwapper* _slider = nullptr;
    PageSwapper* _sliderAlt = nullptr;
    // The pager that is off the screen.
    std::unique_ptr<PageSwapper> _offPager;
    std::vector<Card> _cards;
    std::map<const platform::DisplayObject*, size_t> _viewToWorld;
    ArcadeScreen* _aScreen = nullptr;
    Screen* _altScreen = nullptr;
    bool _initialized = false;
    GenericPopup* _lockedPopup = nullptr;
    GenericPopup* _comingSoonPopup = nullptr;
    bool _justUnlockedWorld;
    bool _forceDisplayAltWorld = false;
    std::optional<FocusRequest> _focusSlideProperties;
    SelectorPanel* _sPanel = nullptr;
    platform::DisplayObject* _titleField = nullptr;
    std::string _titleText;
    std::string _lockedText;
    platform::Sprite* _swapbtn = nullptr;
    platform::DisplayObject* _swapNormal = nullptr;
    platform::DisplayObject* _stars = nullptr;
    bool _leaving = false;
};

}  // namespace ui
