/*
 * Shows the worlds as cards on two pagers, story and special, and leads from a tapped card to that
 * world's map or to a popup. Loading registers art under indexed names, and the first init with a
 * user builds the cards and both pagers from them; later shows only restack the bars and choose a
 * pager again. After the first swap one pager is a child of the screen and the other is held
 * aside, and the story pager's active flag decides which comes next. The selector creates its maps
 * and popups with itself and disposes them with itself, including when a map hides and nothing
 * will bring the selector back.
 */
#include "ui/MapSelectorScreen.h"

#include <algorithm>
#include <limits>

#include "controller/AmbientManager/Ambient.h"
#include "kw/i18n/I18n.h"
#include "kw/sounds/SoundManager.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "kw/utils/Random.h"
#include "model/Cache.h"
#include "model/Mission.h"
#include "model/UserSession.h"
#include "model/World.h"
#include "model/WorldAltern.h"
#include "model/WorldData.h"
#include "platform/core/Debug.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/ArcadeScreen.h"
#include "ui/Button.h"
#include "ui/PageSwapper.h"
#include "ui/SimpleLoadingScreen.h"
#include "ui/TopMenuBar.h"
#include "ui/UiSounds.h"
#include "ui/main/MainScreenAnimated.h"
#include "ui/mapselector/SelectorPanel.h"
#include "ui/mapselector/WorldPanel.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/CatalogueAlphabet.h"
#include "view/GlyphDrawer.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
constexpr const char* THEME = "MainTheme";
constexpr const char* STAR_FIELD = "starField";  // the common "stars" picture is the rating icon
constexpr int STAR_TILES = 3;                    // wide enough for the parallax over every page
constexpr double STAR_TILE_SCALE = 2;
// A card, in units before the UI scale: the island floats between the name band and the plate.
constexpr double CARD_RISE = 40;
// The island is placed by its origin, the boss by the centre of its drawn bounds.
constexpr double ISLAND_X = 130, ISLAND_Y = 140;
constexpr double BOSS_X = 248, BOSS_Y = 132, BOSS_HEIGHT = 110;
constexpr double PADLOCK_GAP = 2;
constexpr double SWAP_FACE_SHARE = 0.62;          // of the background's width
constexpr double SWAP_RIGHT = 10, SWAP_TOP = 10;  // units from the stage's edge and the bar
constexpr const char* STANDARD_TITLE = kw::N_("STANDARD WORLDS");
constexpr const char* SPECIAL_TITLE = kw::N_("SPECIAL WORLDS");

// A card takes every touch inside its bounds, the open middle and the skin's plate included.
class CardSprite : public platform::Sprite {
  public:
    // A child that takes the point wins; only when none does is the point tested against the
    // card's own bounds, which are taken in the same space as `local`. A hidden or untouchable
    // card answers null before either test.
    platform::DisplayObject* hitTest(const platform::Point& local) override {
        if (!visible() || !touchable()) return nullptr;
        if (platform::DisplayObject* hit = platform::Sprite::hitTest(local)) return hit;
        return getBounds(this).contains(local) ? this : nullptr;
    }
};

// One set of hooks serves all selectors, and it is constructed at the first call, so it can be
// installed before any selector exists. The hooks may be unset: the code below tests each one
// before calling it.
MapSelectorScreen::SpecialMap& specialHooks() {
    static MapSelectorScreen::SpecialMap hooks;
    return hooks;
}

// Null when there is no cache yet. The callers below check for null and do nothing without a user.
model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

// Upper case by the Latin rules every language of the game follows.
std::string upper(const std::string& text) {
    std::string out;
    // Goes by code points, not bytes: an é takes two bytes in UTF-8, and converting them one at a
    // time would break the letter.
    for (int c : platform::BitmapFont::decodeUtf8(text))
        out += view::GlyphDrawer::encodeUtf8(view::CatalogueAlphabet::upperCase(c));
    return out;
}

// Does nothing for an empty symbol, a name already taken or a symbol the library does not have.
// The first registration of a name therefore wins, and the order of the calls in loadAssets()
// decides whose art is used.
void registerSymbol(const std::string& symbol, const std::string& name) {
    auto& assets = view::AssetsManager::instance();
    if (symbol.empty() || assets.isRegistered(name) || !platform::SymbolLibrary::has(symbol)) return;
    assets.registerDisplayObject(platform::SymbolLibrary::create(symbol), name);
}

// Each card has a panel name of its own, so no two cards borrow the same panel.
void registerPanel(const std::string& name) {
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered(name)) assets.registerSkinnedObject(std::make_unique<WorldPanel>(), name);
}

// Moves an object of `space` so that its drawn bounds are centred on (x, y) of that space.
void centreOn(platform::DisplayObject* o, const platform::DisplayObject* space, double x, double y) {
    // Moves by a difference because the drawn bounds need not start at the object's origin: bounds
    // at x 10 and 20 wide have their centre at 20, so a target of 50 adds 30 to x. The shift is
    // added to the object's own position, so `space` must be its parent, as it is in the calls
    // below.
    auto b = o->getBounds(space);
    o->setX(o->x() + x - (b.x + b.width / 2));
    o->setY(o->y() + y - (b.y + b.height / 2));
}

// The centre of a field's box in the panel's space.
platform::Point fieldCentre(const view::CachedTextField* field, const platform::DisplayObject* panel) {
    // A field directly in the panel, or without a parent, already has panel coordinates. One
    // nested deeper is carried through stage coordinates, which takes in the position and scale of
    // the sprites between.
    platform::Point origin{field->x() + field->boxWidth() / 2, field->y() + field->boxHeight() / 2};
    const platform::DisplayObject* home = field->parent();
    if (!home || home == panel) return origin;
    return panel->globalToLocal(home->localToGlobal(origin));
}

// A copy of a field's style reading `text`, standing where the field stands in the panel.
platform::Sprite* copyField(view::CachedTextField* field, const std::string& text, platform::Sprite* group,
                            const platform::DisplayObject* panel) {
    // Returns null for a missing field or when no copy could be made, so a caller that uses the
    // result must check it. The copy gets panel coordinates but is added to `group`, which must
    // therefore share the panel's origin and scale.
    if (!field) return nullptr;
    auto copy = field->clone()->flattenCopy(text, true);
    if (!copy) return nullptr;
    copy->setTouchable(false);
    if (const platform::DisplayObject* home = field->parent(); home && home != panel) {
        platform::Point p = panel->globalToLocal(home->localToGlobal({copy->x(), copy->y()}));
        copy->setPosition(p.x, p.y);
    }
    return group->addChild(std::move(copy));
}
}  // namespace

// `make` is called in the constructor, so a new one counts only for selectors created afterwards;
// the other hooks are looked up at the moment they are used.
void MapSelectorScreen::setSpecialMap(SpecialMap map) {
    specialHooks() = std::move(map);
}

const MapSelectorScreen::SpecialMap& MapSelectorScreen::specialMapHooks() {
    return specialHooks();
}

// `index` is a page counted from 0. The page request and the special-world flag are stored before
// display(), because build() reads both while it sets up the pagers.
MapSelectorScreen* MapSelectorScreen::open(bool justUnlockedWorld, int index, bool altern) {
    auto* selector = Screen::create<MapSelectorScreen>(justUnlockedWorld);
    selector->prepareFocusSlide(index, altern);
    if (altern) selector->forceDisplayAltWorld();
    selector->display();
    return selector;
}

// Shows the owner again if it is a selector that has not been disposed, otherwise opens a new one.
// The existing selector needs no page request, since openSpecialWorld() had already turned its
// pager to the world. A new one does: `worldId` counts from 1 and pages from 0, so world 3 asks
// for page 2.
void MapSelectorScreen::backFromSpecialMap(Screen* owner, int worldId) {
    if (auto* selector = dynamic_cast<MapSelectorScreen*>(owner); selector && !selector->isDisposed()) {
        selector->forceDisplayAltWorld();
        selector->display();
        return;
    }
    open(false, worldId - 1, true);
}

MapSelectorScreen::MapSelectorScreen(bool justUnlockedworld)
    : Screen(true, false), _justUnlockedWorld(justUnlockedworld) {
    model::WorldData::build();
    _aScreen = Screen::create<ArcadeScreen>(false, -1, true, this);
    if (const SpecialMap& hooks = specialHooks(); hooks.make) _altScreen = hooks.make(*this);
    // The listeners hold a raw `this`. The weak handle is checked first, so an event that arrives
    // after the selector is gone does not touch it.
    std::weak_ptr<Screen*> me = handle();
    for (Screen* map : {static_cast<Screen*>(_aScreen), _altScreen})
        if (map)
            map->addEventListener(HIDDEN_EVENT, [this, me](platform::Event&) {
                if (!me.expired()) mapHidden();
            });
    _lockedPopup = Screen::create<GenericPopup>(true);
    _comingSoonPopup = Screen::create<GenericPopup>(true);
}

// The bobbing tweens call back into this object, so they must end with it even if dispose() was
// never called. After dispose() there are no cards left and this does nothing.
MapSelectorScreen::~MapSelectorScreen() {
    stopBobbing();
}

void MapSelectorScreen::prepareFocusSlide(int index, bool altern) {
    _focusSlideProperties = FocusRequest{index, altern};
}

// The request is kept after use. build() applies it once; showAgain() does not, so a selector that
// returns is not turned back to the page it was opened on.
void MapSelectorScreen::focusSlideOn() {
    if (!_focusSlideProperties) return;
    const FocusRequest r = *_focusSlideProperties;
    if (r.altern) {
        if (_sliderAlt) _sliderAlt->focusPage(r.index, true);
    } else if (_slider) {
        _slider->focusPage(r.index, false);
    }
}

void MapSelectorScreen::forceDisplayAltWorld() {
    _forceDisplayAltWorld = true;
}

// Parentage gives the answer because showStoryPager() keeps the pager that is off out of the
// screen. It holds from the first swap in build() on; before that both pagers are children.
bool MapSelectorScreen::showsSpecialPager() const {
    return _sliderAlt && _sliderAlt->parent() == this;
}

// `fade` counts only when no ambient exists or this theme is already the current sound; any other
// theme is replaced through switchTo(), which does not receive it.
void MapSelectorScreen::setAmbient(double fade) {
    if (!kw::SoundManager::exists()) return;
    if (controller::Ambient::instance() &&
        controller::Ambient::sound() != controller::Ambient::qualifiedName(THEME))
        controller::Ambient::switchTo(THEME);
    else
        controller::Ambient::playMenuAmbient(THEME, fade);
}

LoadingScreen* MapSelectorScreen::createLoadingScreen() {
    return SimpleLoadingScreen::shared();
}

void MapSelectorScreen::loadAssets() {
    clearPreviousAtlasses();
    // Both maps open later without loading; names the story map registers first keep its art.
    ArcadeScreen::registerAssets();
    if (const SpecialMap& hooks = specialHooks(); hooks.registerAssets) hooks.registerAssets();
    auto& assets = view::AssetsManager::instance();
    for (const char* name : {"topBar", "locker", "dmBar", "rbBar", "emBar", "switchWorldNormal",
                             "switchWorldAltern", "notifButtonBg", STAR_FIELD})
        registerSymbol(name, name);
    if (!assets.isRegistered(SelectorPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<SelectorPanel>(), SelectorPanel::NAME);
    // The index from 0 in these names is the link to build(), which asks for "worldPanel_0" for
    // the first story world and "alternworldPanel_0" for the first special one. Change the names
    // in both places together.
    const auto& worlds = model::WorldData::worlds();
    for (size_t i = 0; i < worlds.size(); ++i) {
        const model::World& w = *worlds[i];
        const std::string n = std::to_string(i);
        registerPanel("worldPanel_" + n);
        registerSymbol(w.worldClass, "world_" + n);
        registerSymbol(w.worldClassLocked, "world_locked_" + n);
        registerSymbol(w.bossClass, "boss_" + n);
        registerSymbol(w.bossClassLocked, "boss_locked_" + n);
    }
    const auto& alterns = model::WorldData::alternWorlds();
    for (size_t j = 0; j < alterns.size(); ++j) {
        const model::WorldAltern& w = *alterns[j];
        const std::string n = std::to_string(j);
        registerPanel("alternworldPanel_" + n);
        registerSymbol(w.worldClass, "alternworld_" + n);
        registerSymbol(w.worldClassLocked, "alternworld_locked_" + n);
        registerSymbol(w.bossClass, "alternboss_" + n);
        registerSymbol(w.bossClassLocked, "alternboss_locked_" + n);
    }
    registerSymbol("bossFake", "bossFake");
    registerSymbol("islandFake", "islandFake");
    registerPanel("worldPanel_fake");
    GenericPopup::registerAssets();
    launchAssetLoading();
}

void MapSelectorScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
}

void MapSelectorScreen::init() {
    // backClickedHandler() sets this flag and leaves it set; without the reset a selector shown
    // again would ignore its cards and its back button.
    _leaving = false;
    if (_initialized)
        showAgain();
    else
        build();
}

// Adds the layers from back to front: space, stars, pagers, title band, bar and buttons. All cards
// are made before either pager, because the pagers are laid out from the narrowest, widest and
// tallest card.
void MapSelectorScreen::build() {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight(), s = view::AssetsManager::scale;
    model::UserSession* user = profile();
    // Returns before _initialized is set, so the next init() tries to build again.
    if (!user) return;
    _initialized = true;

    scaleToStageRatio(addChild(assets.createImage("spaceBg")));
    auto stars = std::make_unique<platform::Sprite>();
    double starsX = 0;
    for (int k = 0; k < STAR_TILES; ++k) {
        auto tile = assets.createImage(STAR_FIELD);
        // The scale is set before width() is read, so each tile starts where the one before it
        // ends: tiles 800 wide after scaling stand at 0, 800 and 1600.
        tile->setScale(STAR_TILE_SCALE * Screen::stageRatio());
        tile->setX(starsX);
        starsX += tile->width();
        stars->addChild(std::move(tile));
    }
    stars->setTouchable(false);
    _stars = addChild(std::move(stars));

    // W, the world the greeting is for: the one that holds the reached level.
    const model::World* greeted =
        _justUnlockedWorld ? model::WorldData::getWorldByLevel(static_cast<int>(user->level())) : nullptr;
    _cards.clear();
    _viewToWorld.clear();
    const auto& worlds = model::WorldData::worlds();
    const auto& alterns = model::WorldData::alternWorlds();
    _cards.reserve(worlds.size() + alterns.size() + 1);
    std::vector<std::unique_ptr<platform::DisplayObject>> storyPages, specialPages;
    double narrowest = std::numeric_limits<double>::max(), widest = 0, tallest = 0;
    // Stores the card first and then makes its view, because makeCard() writes the view, island,
    // padlock and caption into the card it is given, and that must be the one kept in _cards. The
    // view's bounds are measured in its own space, which leaves out its scale, hence the factor:
    // 300 units at scale 2 count as 600.
    auto add = [&](Card card, const std::string& panel,
                   std::vector<std::unique_ptr<platform::DisplayObject>>& to) {
        _cards.push_back(std::move(card));
        Card& c = _cards.back();
        auto view = makeCard(c, panel);
        auto b = view->getBounds(view.get());
        narrowest = std::min(narrowest, b.width * s);
        widest = std::max(widest, b.width * s);
        tallest = std::max(tallest, b.height * s);
        _viewToWorld[view.get()] = _cards.size() - 1;
        to.push_back(std::move(view));
    };
    for (size_t i = 0; i < worlds.size(); ++i) {
        Card c;
        c.world = worlds[i].get();
        c.info = WorldCard::story(*c.world, static_cast<int>(i), *user);
        // The greeting fades a padlock away, so the card of the greeted world is built with one
        // even though the user has reached it. Once the world's last mission is won, the card
        // keeps the lock state that WorldCard gave it.
        const bool lastWon = !c.world->missions.empty() && c.world->missions.back()->isSuccess();
        if (c.world == greeted && !lastWon) c.info.showLock = true;
        add(std::move(c), "worldPanel_" + std::to_string(i), storyPages);
    }
    for (size_t j = 0; j < alterns.size(); ++j) {
        Card c;
        c.alternWorld = alterns[j].get();
        c.info = WorldCard::special(*c.alternWorld, static_cast<int>(j), *user);
        add(std::move(c), "alternworldPanel_" + std::to_string(j), specialPages);
    }
    {
        // Last of the story pages, but after the special worlds in _cards: with 5 story and 2
        // special worlds it is story page 5 and card 7. Its position in _cards is therefore not a
        // page number; info.index is what pages are found by.
        Card c;
        c.info = WorldCard::comingSoon();
        add(std::move(c), "worldPanel_fake", storyPages);
    }

    // The callback reads _slider and _sliderAlt when it runs, not when it is made, because neither
    // is assigned until both pagers exist; until then the null test makes it do nothing.
    // Afterwards each pager hands its page index to the other, so that a swap stays at the same
    // place.
    auto pager = [&](std::vector<std::unique_ptr<platform::DisplayObject>> pages, bool story) {
        PageSwapper::Callback sync = [this, story] {
            PageSwapper* from = story ? _slider : _sliderAlt;
            PageSwapper* to = story ? _sliderAlt : _slider;
            if (from && to) to->focusPage(from->focusIndex(), false);
        };
        // (W - 2 × widest) / 2 centres a span of two of the widest cards: a stage of 1000 and
        // cards of 300 leave 200 on each side.
        return std::make_unique<PageSwapper>(std::move(pages), narrowest, tallest / 2, 2 * widest, H, 0,
                                             PageSwapper::ORDER_HORIZONTAL, (W - 2 * widest) / 2, 0,
                                             SWIPE_COEF, -1, 1, sync, sync);
    };
    auto story = pager(std::move(storyPages), true);
    auto special = pager(std::move(specialPages), false);
    story->addParallax(_stars, STAR_PARALLAX);
    special->addParallax(_stars, STAR_PARALLAX);
    // swapButtons() takes an active story pager as the sign to go to the special worlds. Switched
    // off here, the story pager is the one that the first swap at the end of build() brings up,
    // unless the special worlds were asked for.
    story->deactivateTouch();
    _slider = addChild(std::move(story));
    _sliderAlt = addChild(std::move(special));

    // The band under the top bar and the title on it.
    TopMenuBar::addTo(*this);
    const double barBottom =
        TopMenuBar::topBar() && TopMenuBar::topBar()->hBg ? TopMenuBar::topBar()->hBg->height() : 0;
    auto* band = addChild(assets.createImage("topBar"));
    // width() already includes the current scale, so the ratio is multiplied by it: a band 500
    // wide at scale 2 needs scale 4 to fill a stage of 1000.
    if (band->width() > 0) band->setScale(W / band->width() * band->scaleX());
    band->setPosition(kw::BuiltInGraphics::centred(W, band->width()), barBottom);
    band->setTouchable(false);
    if (auto panel = assets.lendSkinnedObject(SelectorPanel::NAME)) {
        _sPanel = static_cast<SelectorPanel*>(addChild(std::move(panel)));
        _sPanel->setScale(s);
        _sPanel->setTouchable(false);
        setTitle(STANDARD_TITLE);
        _sPanel->setPosition(kw::BuiltInGraphics::centred(W, _sPanel->width()), barBottom + TITLE_GAP * s);
    }

    // The first call was needed to read the bar's height; the band and the title have gone over
    // the bar since, so it is added again.
    TopMenuBar::addTo(*this);
    createBackButton("buttonBack", std::nullopt, true, BACK_SCALE);
    GenericPopup* soon = _comingSoonPopup;
    soon->prepare(kw::_("Coming Soon..."),
                  kw::_("We will add new worlds on a regular basis, come back often to check!"),
                  {kw::_("ok, cool!")}, {GenericPopup::call([soon] { soon->hide(); })}, POPUP_HEIGHT, false);

    if (_justUnlockedWorld && greeted) greetUnlockedWorld();

    buildSwapButton();
    _swapbtn->setPosition(W - _swapbtn->width() - SWAP_RIGHT * s, barBottom + SWAP_TOP * s);
    // Up to here both pagers are children of the screen. This swap takes one off, and the
    // requested page is applied after it.
    swapButtons();
    focusSlideOn();
}

// Stacks the island, the panel, the texts and the boss, and records in `card` the parts that are
// animated later. The panel's fields serve only as templates: they are hidden, and those the card
// needs are copied into `texts` with their final wording. Without a panel the card still gets its
// island and boss, but no text, lock or counters.
std::unique_ptr<platform::Sprite> MapSelectorScreen::makeCard(Card& card, const std::string& panelName) {
    auto& assets = view::AssetsManager::instance();
    const WorldCard& info = card.info;
    std::unique_ptr<platform::Sprite> view = std::make_unique<CardSprite>();
    auto* content = view->addNew<platform::Sprite>();
    content->setY(-CARD_RISE);

    auto* island = content->addChild(assets.createImage(info.island));
    island->setPosition(ISLAND_X, ISLAND_Y);
    card.island = island;

    WorldPanel* panel = nullptr;
    if (auto lent = assets.lendSkinnedObject(panelName)) {
        panel = static_cast<WorldPanel*>(content->addChild(std::move(lent)));
        for (view::CachedTextField* f :
             {panel->_wDiamondsTf, panel->_wDiamondsFullTf, panel->_wRubyTf, panel->_wRubyFullTf,
              panel->_worldNameTf, panel->_worldCompletedTf, panel->_worldUnlockTf})
            if (f) f->setVisible(false);
    }
    auto* texts = content->addNew<platform::Sprite>();
    texts->setTouchable(false);
    if (panel) {
        // The placeholder of an unknown world is shown as it stands; any other name is translated
        // first and then put in capitals.
        const std::string name = info.name == WorldCard::UNKNOWN_NAME ? info.name : upper(kw::_(info.name));
        copyField(panel->_worldNameTf, name, texts, panel);
        if (info.showLock) {
            card.caption = copyField(panel->_worldUnlockTf, upper(kw::_(info.lockCaption)), texts, panel);
            // The padlock is placed from the caption's bounds, so a card without a caption gets no
            // padlock either.
            if (card.caption) {
                auto lock = assets.createImage("locker");
                auto* raw = texts->addChild(std::move(lock));
                auto cb = card.caption->getBounds(texts);
                auto lb = raw->getBounds(texts);
                // The bottom edge of the padlock stands PADLOCK_GAP above the caption: with the
                // caption's top at 200 and a padlock 30 high, the centre goes to 200 - 2 - 15 =
                // 183.
                centreOn(raw, texts, cb.x + cb.width / 2, cb.y - PADLOCK_GAP - lb.height / 2);
                card.padlock = raw;
            }
        }
        // The plate's name chooses the pair of fields: "rbBar" the ruby ones, anything else the
        // diamond ones. The plate is centred on the plain field even when the text uses the full
        // one. A counter whose top is 0 shows its plate without a number, and a full counter falls
        // back to the plain style if the panel has no full field.
        for (const WorldCard::Counter& counter : info.counters) {
            const bool ruby = counter.plate == "rbBar";
            view::CachedTextField* plain = ruby ? panel->_wRubyTf : panel->_wDiamondsTf;
            view::CachedTextField* full = ruby ? panel->_wRubyFullTf : panel->_wDiamondsFullTf;
            if (!plain) continue;
            auto* plate = texts->addChild(assets.createImage(counter.plate));
            const platform::Point at = fieldCentre(plain, panel);
            centreOn(plate, texts, at.x, at.y);
            if (counter.top > 0) copyField(counter.full && full ? full : plain, counter.text(), texts, panel);
        }
        if (info.completed) copyField(panel->_worldCompletedTf, kw::_("Completed"), texts, panel);
    }
    auto* boss = content->addChild(assets.createImage(info.boss));
    // Any boss art fits the same box: the story bosses are drawn whole for other screens too.
    if (const double h = boss->getBounds(content).height; h > 0) boss->setScale(BOSS_HEIGHT / h);
    // Centred only after scaling, since scaling moves the drawn bounds. Art 220 high is scaled by
    // 110 / 220 = 0.5 first.
    centreOn(boss, content, BOSS_X, BOSS_Y);
    boss->setTouchable(false);

    view->setScale(view::AssetsManager::scale);
    // Scripts tap a card by this wherever the stage's shape puts it.
    const char* kind = card.info.kind == WorldCard::Kind::STORY     ? "world"
                       : card.info.kind == WorldCard::Kind::SPECIAL ? "special"
                                                                    : "soon";
    // Names count from 1: the story card with index 0 is "world1".
    view->setName(kind + std::to_string(card.info.index + 1));
    platform::Sprite* raw = view.get();
    // The card and its pager are looked up when the touch ends, because neither the entry in
    // _viewToWorld nor the pagers exist yet while the card is being made. A touch that the pager
    // counts as a swipe does not open the card under it.
    view->addEventListener(platform::TouchEvent::TOUCH, [this, raw](platform::Event& e) {
        auto* te = platform::TouchEvent::from(e);
        const platform::Touch* t = te ? te->getTouch(raw, platform::TouchPhase::Ended) : nullptr;
        if (!t) return;
        auto it = _viewToWorld.find(raw);
        if (it == _viewToWorld.end()) return;
        PageSwapper* pager = _cards[it->second].info.kind == WorldCard::Kind::SPECIAL ? _sliderAlt : _slider;
        if (pager && pager->isSwapping(*t)) return;
        cardTapped(raw);
    });
    card.view = raw;
    if (info.bobs) bob(island, true);
    return view;
}

// One leg of an endless rise and fall: its completion starts the leg the other way. Each leg
// covers the same distance from where the last one ended, so the island does not drift: from y
// 140, with BOB_UNITS at 5, it would go to 135 and back to 140. The duration is drawn anew for
// each leg, which keeps the islands out of step.
void MapSelectorScreen::bob(platform::DisplayObject* island, bool up) {
    const double duration = BOB_MIN_S + (BOB_MAX_S - BOB_MIN_S) * kw::Random::unit();
    const double to = island->y() + (up ? -BOB_UNITS : BOB_UNITS);
    platform::Tweener::to(island, duration, {{"y", to}},
                          {.onComplete = [this, island, up] { bob(island, !up); }});
}

// Also ends the unlock tweens of the padlock and caption, whose callbacks hold pointers into
// _cards. It must therefore run before _cards is cleared and while the objects still exist.
void MapSelectorScreen::stopBobbing() {
    for (Card& c : _cards) {
        // Killing the running move ends the chain: the next move starts only when one completes.
        if (c.island) platform::Tweener::killTweensOf(platform::tweenTarget(c.island));
        if (c.padlock) platform::Tweener::killTweensOf(platform::tweenTarget(c.padlock));
        if (c.caption) platform::Tweener::killTweensOf(platform::tweenTarget(c.caption));
    }
}

// `id` is the untranslated text: the title constants are only marked for the catalogue, and the
// translation is done here. _titleText is updated even when the panel or its field is missing.
void MapSelectorScreen::setTitle(const std::string& id) {
    _titleText = upper(kw::_(id));
    if (_sPanel && _sPanel->_selectorTitleTf)
        _titleField = _sPanel->_selectorTitleTf->flattenText(_titleText);
}

void MapSelectorScreen::buildSwapButton() {
    auto& assets = view::AssetsManager::instance();
    auto button = std::make_unique<platform::Sprite>();
    auto* bg = button->addChild(assets.createImage("notifButtonBg"));
    bg->setScale(SWAP_BG_SCALE);
    bg->setTouchable(false);
    const auto bb = bg->getBounds(button.get());
    // Both faces lie on the same spot and the order matters: _swapNormal keeps the last image of
    // the loop, which is also the upper one. It carries the listener in both states, and
    // swapButtons() sets its alpha to 0 to let the other face show through.
    for (const char* face : {"switchWorldAltern", "switchWorldNormal"}) {
        auto* img = button->addChild(assets.createImage(face));
        // The face takes SWAP_FACE_SHARE of the background's width: a background of 100 and a face
        // of 124 give 0.62 × 100 / 124 = 0.5.
        if (img->width() > 0) img->setScale(SWAP_FACE_SHARE * bb.width / img->width());
        centreOn(img, button.get(), bb.x + bb.width / 2, bb.y + bb.height / 2 + SWAP_FACE_LOWER);
        if (std::string(face) == "switchWorldAltern") img->setTouchable(false);
        _swapNormal = img;
    }
    _swapNormal->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
        auto* te = platform::TouchEvent::from(e);
        if (!te || !_swapNormal) return;
        if (te->getTouch(_swapNormal, platform::TouchPhase::Began)) UiSounds::play("ButtonSelect");
        if (te->getTouch(_swapNormal, platform::TouchPhase::Ended)) swapButtons();
    });
    button->setScale(SWAP_SCALE * view::AssetsManager::scale);
    _swapbtn = addChild(std::move(button));
}

// Exchanges the pagers and their ownership: the screen owns the one on show, _offPager the other.
// If the unwanted pager is already off the screen, only the touch states change.
void MapSelectorScreen::showStoryPager(bool story) {
    PageSwapper* on = story ? _slider : _sliderAlt;
    PageSwapper* off = story ? _sliderAlt : _slider;
    if (!on || !off) return;
    off->deactivateTouch();
    if (off->parent() == this) {
        const int at = getChildIndex(off);
        // The pager coming in takes the child index of the one going out, so it stays beneath the
        // band and the buttons. It must leave _offPager before `taken` is stored there, or the
        // assignment would destroy it. On the first swap both are children, _offPager is empty and
        // nothing is inserted.
        std::unique_ptr<PageSwapper> taken = removeChild(off);
        if (on->parent() != this && _offPager.get() == on) addChildAt(std::move(_offPager), at);
        _offPager = std::move(taken);
    }
    on->activateTouch();
}

void MapSelectorScreen::swapButtons() {
    if (!_slider || !_sliderAlt) return;
    // Toggles between the two pagers. After hide() has switched both off, the story pager is
    // inactive, so a selector shown again returns to the story worlds unless
    // forceDisplayAltWorld() was called. That request counts for one swap only.
    const bool toSpecial = _forceDisplayAltWorld || _slider->_isActivated;
    _forceDisplayAltWorld = false;
    showStoryPager(!toSpecial);
    if (_swapNormal) _swapNormal->setAlpha(toSpecial ? 0 : 1);
    setTitle(toSpecial ? SPECIAL_TITLE : STANDARD_TITLE);
}

void MapSelectorScreen::greetUnlockedWorld() {
    model::UserSession* user = profile();
    if (!user) return;
    const model::World* w = model::WorldData::getWorldByLevel(static_cast<int>(user->level()));
    const auto& worlds = model::WorldData::worlds();
    if (!w || worlds.empty()) return;
    const bool lastWon = !w->missions.empty() && w->missions.back()->isSuccess();
    // Nothing is left to unlock after the last mission of the last world, so the greeting turns to
    // the final page, the coming-soon card.
    if (w == worlds.back().get() && lastWon) {
        _slider->focusPage(_slider->pagesCount() - 1, true);
        return;
    }
    for (Card& c : _cards)
        if (c.world == w) tweenUnlockWorld(c);
}

void MapSelectorScreen::tweenUnlockWorld(Card& card) {
    _slider->focusPage(card.info.index, true);
    if (platform::DisplayObject* lock = card.padlock) {
        // About its centre, without a jump.
        auto b = lock->getBounds(lock);
        // Moves the pivot to the picture's centre so that the growth spreads evenly, and shifts x
        // and y by the pivot's change times the scale to keep the picture in place: 40 wide, pivot
        // 0 and scale 0.5 give pivot 20 and x + 10.
        const double px = b.x + b.width / 2, py = b.y + b.height / 2;
        lock->setX(lock->x() + (px - lock->pivotX()) * lock->scaleX());
        lock->setY(lock->y() + (py - lock->pivotY()) * lock->scaleY());
        lock->setPivotX(px);
        lock->setPivotY(py);
        // The pointer stays good because _cards is complete before the greeting starts and is not
        // added to afterwards; dispose() stops the tween before it clears the cards.
        Card* c = &card;
        platform::Tweener::to(lock, UNLOCK_PADLOCK_S,
                              {{"scaleX", 2 * lock->scaleX()}, {"scaleY", 2 * lock->scaleY()}, {"alpha", 0}},
                              {.delay = UNLOCK_DELAY_S, .onComplete = [c] {
                                   if (!c->padlock) return;
                                   // The padlock leaves the card now, but its release is put off,
                                   // as this code runs inside the tween that was moving it. With
                                   // the pointer cleared, stopBobbing() and padlock() no longer
                                   // reach for it.
                                   platform::DisplayObject::releaseLater(c->padlock->removeFromParent());
                                   c->padlock = nullptr;
                               }});
    }
    if (platform::DisplayObject* caption = card.caption) {
        Card* c = &card;
        platform::Tweener::to(caption, UNLOCK_CAPTION_S, {{"alpha", 0}},
                              {.delay = UNLOCK_DELAY_S, .onComplete = [c] {
                                   if (!c->caption) return;
                                   platform::DisplayObject::releaseLater(c->caption->removeFromParent());
                                   c->caption = nullptr;
                               }});
    }
}

// The bar is added again, so the back button has to be raised over it, and the swap button last of
// all.
void MapSelectorScreen::showAgain() {
    TopMenuBar::addTo(*this);
    if (_backButtonBg) bringToTop(_backButtonBg);
    if (_backButton) bringToTop(_backButton);
    swapButtons();
    if (_swapbtn) bringToTop(_swapbtn);
}

// A request for a story card can return one of kind COMING_SOON, so a caller that depends on the
// kind must look at the card's own info.
MapSelectorScreen::Card* MapSelectorScreen::find(WorldCard::Kind kind, int index) {
    for (Card& c : _cards)
        if (c.info.kind == kind && c.info.index == index) return &c;
    // The coming-soon card is the story pager's last page.
    if (kind == WorldCard::Kind::STORY)
        for (Card& c : _cards)
            if (c.info.kind == WorldCard::Kind::COMING_SOON && c.info.index == index) return &c;
    return nullptr;
}

const MapSelectorScreen::Card* MapSelectorScreen::find(WorldCard::Kind kind, int index) const {
    // The cast is sound because the other overload changes nothing; it only returns a pointer that
    // can be written through.
    return const_cast<MapSelectorScreen*>(this)->find(kind, index);
}

const WorldCard* MapSelectorScreen::card(WorldCard::Kind kind, int index) const {
    const Card* c = find(kind, index);
    return c ? &c->info : nullptr;
}

platform::DisplayObject* MapSelectorScreen::cardView(WorldCard::Kind kind, int index) const {
    const Card* c = find(kind, index);
    return c ? c->view : nullptr;
}

// Null for an unknown card, for a card built without a lock, and once the greeting has faded the
// padlock away.
platform::DisplayObject* MapSelectorScreen::padlock(WorldCard::Kind kind, int index) const {
    const Card* c = find(kind, index);
    return c ? c->padlock : nullptr;
}

platform::DisplayObject* MapSelectorScreen::lockCaption(WorldCard::Kind kind, int index) const {
    const Card* c = find(kind, index);
    return c ? c->caption : nullptr;
}

void MapSelectorScreen::cardTapped(const platform::DisplayObject* view) {
    auto it = _viewToWorld.find(view);
    // Ignores taps while the back button is leading away and while the selector is not on the
    // root, so a late touch cannot open a second screen.
    if (it == _viewToWorld.end() || _leaving || !onRoot()) return;
    Card& c = _cards[it->second];
    UiSounds::play("ButtonSelect");
    switch (c.info.kind) {
        case WorldCard::Kind::STORY:
            if (c.info.reached)
                openStoryWorld(c);
            else
                showStoryLocked();
            break;
        case WorldCard::Kind::SPECIAL:
            if (c.info.reached)
                openSpecialWorld(c);
            else
                showSpecialLocked(c);
            break;
        case WorldCard::Kind::COMING_SOON:
            _comingSoonPopup->display(false);
            break;
    }
}

void MapSelectorScreen::openStoryWorld(Card& card) {
    model::UserSession* user = profile();
    if (!user || !_aScreen || !card.world) return;
    // The pager is turned to the tapped world, so the selector stands there when it returns, and
    // the map gets its level before it is displayed.
    _slider->focusPage(card.info.index, true);
    _aScreen->initLevel(WorldCard::storyMapLevel(*card.world, *user));
    _aScreen->display(false);
    hide();
}

void MapSelectorScreen::openSpecialWorld(Card& card) {
    model::UserSession* user = profile();
    if (!user || !card.alternWorld) return;
    _sliderAlt->focusPage(card.info.index, true);
    const SpecialMap& hooks = specialHooks();
    // Without a map or a way to choose its world, the selector stays on show with the tapped card
    // in focus.
    if (!_altScreen || !hooks.choose) {
        platform::Debug::trace("world selector: no special-world map to open");
        return;
    }
    // The hook counts worlds from 1 and cards count from 0, so card 2 opens world 3;
    // backFromSpecialMap() takes the 1 off again.
    hooks.choose(*_altScreen, card.info.index + 1, WorldCard::specialMapLevel(*card.alternWorld, *user));
    _altScreen->display(false);
    hide();
}

// Both kinds of locked card share one popup, so its text and answer are prepared again before each
// display. The answer looks the user up when it is pressed, and the last reached world is worked
// out at that moment.
void MapSelectorScreen::showStoryLocked() {
    GenericPopup* popup = _lockedPopup;
    _lockedText = kw::_("You need to finish the previous world");
    popup->prepare(kw::_("Locked"), _lockedText, {kw::_("previous world")},
                   {GenericPopup::call([this, popup] {
                       popup->hide();
                       if (model::UserSession* user = profile(); user && _slider)
                           _slider->focusPage(WorldCard::lastReachedStoryWorld(*user), true);
                   })},
                   POPUP_HEIGHT, false);
    popup->display(false);
}

void MapSelectorScreen::showSpecialLocked(const Card& card) {
    model::UserSession* user = profile();
    if (!user || !card.alternWorld) return;
    GenericPopup* popup = _lockedPopup;
    // Copied so that the answer does not depend on the card reference. The tapped card was on the
    // special pager, so the swap in the answer brings up the story pager, which then turns to the
    // same index: special card 2 leads to story page 2.
    const int index = card.info.index;
    _lockedText = WorldCard::specialLockedText(*card.alternWorld, *user);
    popup->prepare(kw::_("Locked"), _lockedText, {kw::_("previous world")},
                   {GenericPopup::call([this, popup, index] {
                       popup->hide();
                       swapButtons();
                       if (_slider) _slider->focusPage(index, true);
                   })},
                   POPUP_HEIGHT, true);
    popup->display(false);
}

// A map that hid while the selector is neither shown nor waiting to show left for a match or
// another screen: nothing will show this selector again, so it goes with its maps.
void MapSelectorScreen::mapHidden() {
    if (isDisposed() || onRoot()) return;
    const auto& q = queue();
    if (std::find(q.begin(), q.end(), this) != q.end()) return;
    // One map may hide while the other is on the stage; disposing here would take the visible one
    // down too.
    for (Screen* map : {static_cast<Screen*>(_aScreen), _altScreen})
        if (map && map->onRoot()) return;
    dispose();
}

void MapSelectorScreen::backClickedHandler(platform::Event& event) {
    // The flag stops a second press from creating another main screen and stops cards from opening
    // meanwhile; init() clears it.
    if (_leaving) return;
    Screen::backClickedHandler(event);
    _leaving = true;
    Screen::create<MainScreenAnimated>()->display();
    hide();
}

// Switching both pagers off does more than stop touches: the inactive story pager is what makes
// the next swapButtons() return to the story worlds.
void MapSelectorScreen::hide() {
    if (_slider) _slider->deactivateTouch();
    if (_sliderAlt) _sliderAlt->deactivateTouch();
    Screen::hide();
}

void MapSelectorScreen::dispose() {
    if (isDisposed()) return;
    // Must come first, while the cards still point at living objects that can be used to find
    // their tweens.
    stopBobbing();
    Screen::dispose();
    _viewToWorld.clear();
    // The pager that is off is not a child of the screen, so removing the children does not reach
    // it and it is disposed by itself. The raw pointers cleared below do not own what they point
    // to and would dangle once the children are gone.
    if (_offPager) _offPager->dispose();
    _offPager.reset();
    removeChildren(0, -1, true);
    _slider = _sliderAlt = nullptr;
    _cards.clear();
    _sPanel = nullptr;
    _titleField = nullptr;
    _swapbtn = nullptr;
    _swapNormal = nullptr;
    _stars = nullptr;
    _initialized = false;
    for (GenericPopup** p : {&_lockedPopup, &_comingSoonPopup})
        if (*p) {
            (*p)->dispose();
            *p = nullptr;
        }
    // If disposing a map makes it report that it is hidden, mapHidden() finds the selector already
    // disposed and returns without starting over.
    if (_aScreen) _aScreen->dispose();
    if (_altScreen) _altScreen->dispose();
    _aScreen = nullptr;
    _altScreen = nullptr;
}

}  // namespace ui
