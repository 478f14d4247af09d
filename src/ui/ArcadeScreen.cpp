/*
 * Builds and runs the scrolling map of one world: a sliding strip of backdrop pages with a button
 * for each step, a lock or diamond badge at its end, a corner with the world's name and diamond
 * count, and a side menu. Construction picks the level and its world, loadAssets registers the art
 * under string names, and init builds the screen from those names. The order inside init matters,
 * because the corner measures the placed steps and the side menu measures the corner and the lock.
 * Taps lead to a briefing or a popup and are held back by two flags while a level-up or a briefing
 * is up. The display tree owns the parts while members, tweens and callbacks keep raw pointers to
 * them, so tweens are killed before parts are freed.
 */
#include "ui/ArcadeScreen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "controller/AmbientManager/Ambient.h"
#include "controller/RatingManager.h"
#include "controller/TeamBuilder.h"
#include "controller/cheats/CheatController.h"
#include "kw/i18n/I18n.h"
#include "model/Badge.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/LevelStats.h"
#include "model/MapsData.h"
#include "model/Mission.h"
#include "model/TeamColor.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "model/World.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldData.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/ColorTransform.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VNode.h"
#include "ui/Button.h"
#include "ui/ObjectiveScreen.h"
#include "ui/RatingScreen.h"
#include "ui/Slider.h"
#include "ui/StoryProgression.h"
#include "ui/TopMenuBar.h"
#include "ui/arcade/MapSlider.h"
#include "ui/arcade/SideNotifMenu.h"
#include "ui/arcade/StepLockedPanel.h"
#include "ui/arcade/StepUnlockedPanel.h"
#include "ui/arcade/WorldDiamondPanel.h"
#include "ui/ingame/LevelUp.h"
#include "ui/main/MainScreenAnimated.h"
#include "ui/manage/ManageScreen.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/UnlockedPlayerPopup.h"
#include "ui/worldcup/TeamSelectionScreen.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
constexpr double ICON_SCALE = 0.75;
constexpr double DOT_ROW_GAP = 2;  // units between a dot and its objectives row
constexpr double HUD_SCALE = 1.6;
// The corner gives way to a step it would cover at rest, down to this part of its size.
constexpr double HUD_MIN_FIT = 0.6;
constexpr double HUD_STEP_GAP = 4;  // units between the corner and a step it gives way to
constexpr double LOCK_HIT = 30;
constexpr double LOCK_PULSE_S = 0.8;
constexpr double LOCK_PULSE_DELAY_S = 0.2;
constexpr double LOCK_FADE_AFTER_S = 2.5;
constexpr double STEP_FADE_S = 0.8;
constexpr double BACK_SCALE = 0.85;
constexpr int LOCK_POPUP_HEIGHT = 80;
constexpr const char* COLOR_BAR = "teamColorBar";
// Starts just after the lock's own fade at 2.5 s, so the lock and the page's earlier look dissolve
// almost together.
constexpr double PAGE_FADE_AFTER_S = 2.6;
// The two add up: the previous world's strip is gone 3.5 + 3.8 = 7.3 s after it was laid over the
// map.
constexpr double PREVIOUS_FADE_AFTER_S = 3.5, PREVIOUS_FADE_S = 3.8;
constexpr double SIDE_MENU_MARGIN = 10;  // units from the right edge
constexpr double UPPER_CLOUDS_Y = 50;    // px of a 960-wide stage
constexpr const char* NEUTRAL_BADGE = "notifButtonCup";

// The world-cup team shown for a device language: an explicit table, never a guess.
const std::pair<const char*, const char*> LANGUAGE_TEAMS[] = {
    {"en", "ENG"}, {"fr", "FRA"}, {"es", "ESP"}, {"de", "GER"}, {"it", "ITA"},
    {"pt", "POR"}, {"ru", "RUS"}, {"ko", "KOR"}, {"ja", "JPN"}, {"nl", "NED"}};

std::string languageCode() {
    return platform::NativeStage::exists() ? platform::NativeStage::instance().capabilities().language : "en";
}

const char* const MAP_IMAGES[] = {
    "arrow",         "finishedDot", "switchWorldNormal", "greyedDot", "selectedDot", "selectedCircle",
    "selectedLight", "diamondFull", "diamondEmpty",      "rubyFull",  "rubyEmpty",   "emeraldFull",
    "emeraldEmpty",  "down_cloud1", "down_cloud2",       "up_cloud1", "up_cloud2",   "locker"};

// A function-local static, so the hook exists from its first use on and is shared by all the map
// screens. While nothing has been set the std::function is empty, and callers test for that before
// calling it.
ArcadeScreen::WorldSelector& selectorHook() {
    static ArcadeScreen::WorldSelector hook;
    return hook;
}
ArcadeScreen::SpecialWorldOpener& specialHook() {
    static ArcadeScreen::SpecialWorldOpener hook;
    return hook;
}

model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}
// Without a user session the level counts as 1, so the map can still be drawn with its first step
// as the current one.
int userLevel() {
    model::UserSession* u = profile();
    return u ? static_cast<int>(u->level()) : 1;
}
// The key that ties registration to drawing: page 2, variant 1 is "map_2_1". registerAssets, init
// and addPreviousWorld must all build it here, or an image is asked for under a name nobody
// registered.
std::string mapId(int page, size_t variant) {
    return "map_" + std::to_string(page) + "_" + std::to_string(variant);
}
view::CachedTextField* hudStyle() {
    auto* fields = view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>("textFields");
    return fields ? fields->_buttontf : nullptr;
}
// Moves an object already in `space` so that its drawn bounds start (or, `centred`, are centred) at
// (x, y) of that space: flattened texts carry their box's offset.
void placeBounds(platform::DisplayObject* o, const platform::DisplayObject* space, double x, double y,
                 bool centred) {
    // The shift is the wanted place minus the place the bounds have now, added to the object's
    // position. An object at x 5 whose bounds start at 8, asked to start at 0, goes to 5 + 0 - 8 =
    // -3. If it is 20 wide and asked to be centred on 0, it goes to 5 - 18 = -13.
    auto b = o->getBounds(space);
    o->setX(o->x() + x - (centred ? b.x + b.width / 2 : b.x));
    o->setY(o->y() + y - (centred ? b.y + b.height / 2 : b.y));
}
// An invisible button around one image whose hit area grows by `hit` on every side.
std::unique_ptr<Button> imageButton(std::unique_ptr<platform::DisplayObject> image, double hit) {
    auto b = Button::createEmptyButton(hit, true);
    b->addChild(std::move(image));
    return b;
}
}  // namespace

void ArcadeScreen::setWorldSelector(WorldSelector selector) {
    selectorHook() = std::move(selector);
}

const ArcadeScreen::WorldSelector& ArcadeScreen::worldSelector() {
    return selectorHook();
}

void ArcadeScreen::setSpecialWorldOpener(SpecialWorldOpener opener) {
    specialHook() = std::move(opener);
}

// Returns the first contract player whose unlock level equals the user's level exactly and whose
// id is not in the team yet. A player of an earlier level that was never signed is not returned.
// The constructor and registerAssets both call this, so the art registered belongs to the player
// announced as long as level and team stay the same between them.
const model::BasePlayerData* ArcadeScreen::findUnlockedPlayer() {
    model::UserSession* u = profile();
    if (!u || !u->team()) return nullptr;
    const auto& ids = u->team()->playerIds();
    for (const model::BasePlayerData* p : model::GameData::contractPlayers())
        if (p->unlockLevel() == static_cast<int>(u->level()) &&
            std::find(ids.begin(), ids.end(), p->id()) == ids.end())
            return p;
    return nullptr;
}

// Matches the whole code, so "pt" gives "POR" while a longer form such as "pt-BR" gives the empty
// string, as does any language outside the table.
std::string ArcadeScreen::languageTeamInitials(const std::string& languageCode) {
    for (const auto& [language, initials] : LANGUAGE_TEAMS)
        if (languageCode == language) return initials;
    return "";
}

// A negative level stands for the user's own level, and a negative forceFocusOn for no forced
// focus; forceFocusOn is a zero-based step index while level counts from 1. The popup, the
// level-up and the player are prepared here and shown much later, if at all.
ArcadeScreen::ArcadeScreen(bool tweenSagaIndex, int level, bool alreadyRegistered, Screen* mapSel,
                           int forceFocusOn)
    : Screen(true, true), _tweenSagaIndex(tweenSagaIndex), _mSScreen(mapSel), _forceFocusOn(forceFocusOn) {
    if (!model::GameData::initialised()) model::GameData::init();
    _assetsRegistered = alreadyRegistered;
    initLevel(level);
    _lockedPopup = Screen::create<GenericPopup>(false);
    _lvlUpOwned = std::make_unique<LevelUp>();
    _unlockedPlayer = findUnlockedPlayer();
    _teamInitials = languageTeamInitials(languageCode());
    auto& cheats = controller::CheatController::instance();
    // The listeners sit in a controller that outlives this screen, so each callback carries a weak
    // handle beside the raw this.
    std::weak_ptr<Screen*> me = handle();
    for (auto [name, matches] : {std::pair{controller::CheatController::CHEAT_WIN_STEP, 3},
                                 std::pair{controller::CheatController::CHEAT_WIN_STEP_NO_STARS, 1}})
        _cheatListeners.push_back(cheats.addEventListener(
            controller::CheatController::getEventName(name, true), [this, me, matches](platform::Event&) {
                // The handle has to be tested first: once it has expired, calling onRoot() or
                // isDisposed() would touch a destroyed screen. The other two tests keep a map that
                // is hidden or disposed from acting on a cheat.
                if (!me.expired() && onRoot() && !isDisposed()) winStep(matches);
            }));
}

// hide() and dispose() empty the listener list after removing its entries, so this loop has work
// only when neither has run.
ArcadeScreen::~ArcadeScreen() {
    killTweens();
    for (uint64_t id : _cheatListeners) controller::CheatController::instance().removeEventListener(id);
}

// Zero and above is taken as given, and only a negative value falls back to the user's level. If
// no world holds the level, it is clamped into 1..MAX_LEVEL and looked up again, so a user one
// level past the last one sees the last world.
void ArcadeScreen::initLevel(int level) {
    _level = level >= 0 ? level : userLevel();
    _currentWorld = model::WorldData::getWorldByLevel(_level);
    if (!_currentWorld) {
        _level = std::clamp(_level, 1, model::GameData::MAX_LEVEL);
        _currentWorld = model::WorldData::getWorldByLevel(_level);
    }
}

// A page is as wide as its backdrop, its first part: the bounds of the whole art also count the
// reach of the road's strokes past the page's edges.
double ArcadeScreen::pageArtWidth(const std::string& art, double fallback) {
    // Measured on a throwaway instance of the vector art, in unscaled units. The result is the
    // right edge of the first child counted from the art's origin: a backdrop starting at -2 and
    // 500 wide gives 498. Art that is absent, empty or without width gives the fallback.
    auto node = platform::SymbolLibrary::has(art) ? platform::SymbolLibrary::create(art) : nullptr;
    auto* box = dynamic_cast<platform::VContainer*>(node.get());
    if (!box || box->numChildren() == 0) return fallback;
    const auto b = box->getChildAt(0)->getBounds(node.get());
    return b.width > 0 ? b.x + b.width : fallback;
}

// The scale follows the stage's height alone, so a page always fills the height and a wider stage
// simply shows more of the strip. Step and lock positions are stored in reference units and must
// be multiplied by this before use.
double ArcadeScreen::bgScale() const {
    return platform::NativeStage::instance().stageHeight() / REFERENCE_HEIGHT;
}

// Every level whose three objectives are met opens its Hard mission before the map shows.
void ArcadeScreen::display(bool placeInQueue) {
    for (int l = 1; l <= model::GameData::MAX_LEVEL; ++l)
        if (model::Mission* m = model::GameData::getMission(l)) m->isPerfectUnlock();
    Screen::display(placeInQueue);
}

// A name already registered or a symbol the library lacks is passed over, which lets
// registerAssets run again for every new map without doubling entries.
void ArcadeScreen::registerSymbol(const std::string& symbol, const std::string& name) {
    auto& assets = view::AssetsManager::instance();
    if (assets.isRegistered(name) || !platform::SymbolLibrary::has(symbol)) return;
    assets.registerDisplayObject(platform::SymbolLibrary::create(symbol), name);
}

// The bar's art is one symbol tinted by the shirt's colour transform, so each team needs an entry
// of its own. As in registerSymbol, the first entry under a name stays.
void ArcadeScreen::registerColourBar(const model::TeamColor& shirt, const std::string& name) {
    auto& assets = view::AssetsManager::instance();
    if (assets.isRegistered(name) || !platform::SymbolLibrary::has(COLOR_BAR)) return;
    const model::ColorTransform c = shirt.toColorTransform();
    auto node = platform::SymbolLibrary::create(COLOR_BAR);
    node->setColorTransform({c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
                             c.redOffset, c.greenOffset, c.blueOffset, c.alphaOffset});
    assets.registerDisplayObject(std::move(node), name);
}

// Greyed steps take their text style from the locked panel's skin and the others from the unlocked
// one. The result is null when the skin or its field is absent, so callers test it before placing
// it.
std::unique_ptr<platform::DisplayObject> ArcadeScreen::stepNumber(int number, bool locked) {
    auto& assets = view::AssetsManager::instance();
    view::CachedTextField* style = nullptr;
    if (locked) {
        if (auto* p = assets.getSkinnedObjectAs<StepLockedPanel>(StepLockedPanel::NAME))
            style = p->_stepLockedTf;
    } else if (auto* p = assets.getSkinnedObjectAs<StepUnlockedPanel>(StepUnlockedPanel::NAME)) {
        style = p->_stepUnlockedTf;
    }
    auto text = style ? style->clone()->flattenCopy(std::to_string(number)) : nullptr;
    if (text) text->setTouchable(false);
    return text;
}

// The strip comes as a function and not as a pointer because init makes the dots before
// _lvlsContainer is set, and clearBuilt sets it back to null. It is read at the moment of the tap.
void ArcadeScreen::onStepTap(Button& button, std::function<const Slider*()> strip,
                             std::function<void()> act) {
    button.addEventListener(
        Button::EVENT_CLICK, [strip = std::move(strip), act = std::move(act)](platform::Event& e) {
            // A finger that dragged the strip can be released over a step and still produce a
            // click. Such a touch is known to the slider as a swap and is dropped; a click without
            // a current touch goes through.
            const Slider* dragged = strip();
            if (auto* b = dynamic_cast<Button*>(e.target());
                b && b->currentTouch() && dragged && dragged->isSwapping(*b->currentTouch()))
                return;
            act();
        });
}

void ArcadeScreen::clearMap(platform::DisplayObjectContainer& map) {
    // Runs from the last child down, because removing a child moves the later ones one index back.
    // The top bar is left in place.
    for (int i = map.numChildren() - 1; i >= 0; --i) {
        platform::DisplayObject* child = map.getChildAt(i);
        if (dynamic_cast<TopMenuBar*>(child)) continue;
        (void)map.removeChildAt(i, true);
    }
}

void ArcadeScreen::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    // The skins come first: stepNumber, drawTopHud and the diamond badge later fetch their text
    // styles from them by these names.
    if (!assets.isRegistered("textFields"))
        assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), "textFields");
    if (!assets.isRegistered(StepLockedPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<StepLockedPanel>(), StepLockedPanel::NAME);
    if (!assets.isRegistered(StepUnlockedPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<StepUnlockedPanel>(), StepUnlockedPanel::NAME);
    if (!assets.isRegistered(WorldDiamondPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<WorldDiamondPanel>(), WorldDiamondPanel::NAME);
    GenericPopup::registerAssets();
    TopMenuBar::registerAssets();
    for (const char* name : MAP_IMAGES) registerSymbol(name, name);
    const auto& maps = model::MapsData::maps();
    // Registers every variant of every page and not just those of the current world, since
    // addPreviousWorld also draws pages of the world before.
    for (size_t p = 0; p < maps.size(); ++p)
        for (size_t v = 0; v < maps[p].classInstances.size(); ++v)
            registerSymbol(maps[p].classInstances[v], mapId(static_cast<int>(p), v));
    // The briefings show over the map without art of their own.
    ObjectiveScreen::registerAssets();
    controller::TeamBuilder builder;
    for (int l = 1; l <= model::GameData::MAX_LEVEL; ++l) {
        const model::UserTeamData* team = builder.generateAITeam(5, l);
        if (!team) continue;
        // The key carries the level counted from 1, and levelTouch hands the same "badge_" + level
        // to the briefing.
        if (const model::Badge* b = team->badgeClass()) registerSymbol(b->art, "badge_" + std::to_string(l));
        registerColourBar(team->homeShirtColor(), team->name() + "_teamColor");
    }
    if (model::UserSession* u = profile(); u && u->team()) {
        registerColourBar(u->team()->homeShirtColor(), "my_teamColor");
        if (const model::Badge* b = u->team()->badgeClass()) registerSymbol(b->art, "my_badge");
    }
    RatingScreen::registerAssets();
    // The side menu, with the badge of the device language's world-cup team.
    registerSymbol("notifButtonBg", "notifButtonBg");
    registerSymbol("notifButtonSkill", "notifButtonSkill");
    const std::string lang = languageCode();
    const model::WorldCupUserTeamData* cup =
        model::WorldCupTeamData::getTeamByInitials(languageTeamInitials(lang));
    const model::Badge* badge = cup ? cup->badgeClass() : nullptr;
    // The neutral badge stands in when the language has no team, the team has no badge or the
    // badge's art is not in the library. The entry is named after the language either way, so
    // addSideMenu can ask for it without knowing which art was used.
    registerSymbol(badge && platform::SymbolLibrary::has(badge->art) ? badge->art : NEUTRAL_BADGE,
                   "badge_" + lang);
    LevelUp().loadAssets();
    if (const model::BasePlayerData* p = findUnlockedPlayer()) UnlockedPlayerPopup::registerAssetsFor(p);
}

// Old atlases are cleared before anything new is registered, and loading starts only when the list
// is complete.
void ArcadeScreen::loadAssets() {
    clearPreviousAtlasses();
    registerAssets();
    launchAssetLoading();
}

void ArcadeScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
}

// Children are added from back to front: light, ring, face, number, objectives, arrow. Everything
// is centred on the button's origin, so init can put that origin straight on the map point. The
// names of the objective images go out through icons, which is emptied first.
std::unique_ptr<Button> ArcadeScreen::makeDot(int index, int type, std::vector<std::string>& icons) {
    auto& assets = view::AssetsManager::instance();
    auto button = Button::createEmptyButton(40, true);
    const char* face = type == TYPE_GREYED     ? "greyedDot"
                       : type == TYPE_SELECTED ? "selectedDot"
                                               : "finishedDot";
    if (type == TYPE_SELECTED) {
        auto light = assets.createImage("selectedLight");
        light->setTouchable(false);
        light->setAlpha(0.2);
        // The light swings over 2.8 s and the ring below over 0.3 s, both without end. Each is
        // noted twice, as a tween handle and as a target, so killTweens can stop it before the
        // button is freed.
        _tweenArray.push_back(
            platform::Tweener::to(light.get(), 2.8, {{"alpha", 1}}, {.repeat = -1, .yoyo = true}));
        auto* lit = button->addChild(std::move(light));
        placeBounds(lit, button.get(), 0, 0, true);
        _tweenTargets.push_back(lit);
        auto circle = assets.createImage("selectedCircle");
        circle->setAlpha(0.3);
        _tweenArray.push_back(
            platform::Tweener::to(circle.get(), 0.3, {{"alpha", 1}}, {.repeat = -1, .yoyo = true}));
        auto* ring = button->addChild(std::move(circle));
        placeBounds(ring, button.get(), 0, 0, true);
        _tweenTargets.push_back(ring);
    }
    auto img = assets.createImage(face);
    const double dotH = img->height();
    placeBounds(button->addChild(std::move(img)), button.get(), 0, 0, true);
    if (auto number = stepNumber(index + 1, type == TYPE_GREYED))
        placeBounds(button->addChild(std::move(number)), button.get(), 0, 0, true);
    // The objectives row: the middle diamond raised, the ruby under it.
    icons.clear();
    // A step without a mission gets no objectives row, and its icons list stays empty.
    if (const model::Mission* m = model::GameData::getMission(index + 1, false)) {
        auto row = std::make_unique<platform::Sprite>();
        double x = 0, iconH = 0;
        const size_t n = m->achievments().size();
        for (size_t k = 0; k < n; ++k) {
            std::string name = m->achievments()[k]->isSuccess() ? "diamondFull" : "diamondEmpty";
            icons.push_back(name);
            auto icon = assets.createImage(name);
            icon->setScale(ICON_SCALE);
            icon->setSmoothing(platform::TextureSmoothing::None);
            iconH = icon->height();
            // With icons 20 wide and 18 high, three diamonds land at (0, 0), (20, -18) and (40,
            // 0), and x ends at 60. The ruby then goes to ((60 - 20) / 2, 0) = (20, 0), exactly in
            // the gap below the raised diamond.
            icon->setPosition(x, k == 1 ? -iconH : 0);
            x += icon->width();
            row->addChild(std::move(icon));
        }
        if (const model::Mission* hard = model::GameData::getAlternativeMission(index + 1)) {
            std::string name = hard->isSuccess() ? "rubyFull" : "rubyEmpty";
            icons.push_back(name);
            auto icon = assets.createImage(name);
            icon->setScale(ICON_SCALE);
            icon->setSmoothing(platform::TextureSmoothing::None);
            icon->setPosition((x - icon->width()) / 2, 0);
            row->addChild(std::move(icon));
        }
        row->setTouchable(false);
        // Under the dot, clear of its number.
        const auto rb = row->getBounds(row.get());
        // Subtracting rb.y makes up for the raised diamond. With a dot 60 high and a row starting
        // at -18, y is 30 + 2 + 18 = 50, so the diamond's top lies at 32, two units below the
        // dot's edge.
        row->setPosition(-(rb.x + rb.width / 2), dotH / 2 + DOT_ROW_GAP - rb.y);
        button->addChild(std::move(row));
    }
    // The selected step is the user's level, so the pointer shows on step 2 only, and only while
    // the user is at level 2.
    if (type == TYPE_SELECTED && userLevel() == 2) {
        auto arrow = assets.createImage("arrow");
        const double s = view::AssetsManager::scale * 0.5;
        arrow->setScaleX(s);
        arrow->setScaleY(-s);
        // The negative vertical scale turns the image over and makes it draw upwards from its y,
        // which is why its own height is added before the 30 units of distance.
        arrow->setPosition(-arrow->width() / 2, dotH / 2 + arrow->height() + 30);
        arrow->setTouchable(false);
        const double y = arrow->y();
        _tweenArray.push_back(
            platform::Tweener::to(arrow.get(), 0.5, {{"y", y - 10}}, {.repeat = -1, .yoyo = true}));
        _tweenTargets.push_back(button->addChild(std::move(arrow)));
    }
    // A greyed dot has no click listener at all. That also holds for the greyed copy init lays
    // over the current step for its fade.
    if (type != TYPE_GREYED)
        onStepTap(
            *button, [this] { return _lvlsContainer; }, [this, index] { levelTouch(index); });
    return button;
}

// A map shown again (the world selector reuses its map) starts from an empty screen.
void ArcadeScreen::clearBuilt() {
    // Tweens go first: they aim at children that clearMap is about to free, and some of their
    // callbacks hold raw pointers to them.
    killTweens();
    if (_lvlUp) _lvlUp->dispose();
    _lvlUp = nullptr;
    if (_sideMenu) _sideMenu->dispose();
    _sideMenu = nullptr;
    _hud = nullptr;
    // The back button goes with the rest: it stops being heard first.
    forgetBackButton();
    clearMap(*this);
    _dots.clear();
    _pageX.clear();
    _lvlsContainer = nullptr;
    _locker = _btnWorldD = _bgLocked = _prevLvlContainer = nullptr;
    // The taps must be released here, because the screens whose closing would have reset these
    // flags may be gone with the old map.
    _levelUpDisplayed = _objectiveDisplayed = false;
}

void ArcadeScreen::init() {
    // A set _lvlsContainer is the sign that this screen was built before.
    if (_lvlsContainer) clearBuilt();
    auto& assets = view::AssetsManager::instance();
    const double W = platform::NativeStage::instance().stageWidth();
    const double bs = bgScale();
    const model::World& world = *_currentWorld;
    const int currentIndex = userLevel() - 1;
    // The step that decides how far the backdrop looks opened. When the map is shown for a level
    // the user has already passed, the world's last step is used, so it appears in its final look.
    const int c = _level - 1 < currentIndex ? world.endIndex : _level - 1;
    _dots.clear();
    _pageX.clear();
    auto strip = std::make_unique<MapSlider>();
    // Set when a page begins and then used for all steps of that page. A world therefore has to
    // start on a multiple of LEVELS_PER_PAGE, or its first steps would have no sprite to go into.
    platform::Sprite* pins = nullptr;
    double pageLeft = 0, pageH = 0;
    for (int i = world.startIndex; i <= world.endIndex; ++i) {
        const int page = i / LEVELS_PER_PAGE;
        const model::Map* map = model::MapsData::getMapAt(page);
        if (!map) continue;
        if (i % LEVELS_PER_PAGE == 0) {
            const int n = static_cast<int>(map->classInstances.size());
            // The variants are counted back from the world's end. With three variants and endIndex
            // 9, c = 7 gives 3 - 2 = 1 and c = 8 gives 2; c = 9 gives 3, clamped to 2, and every c
            // up to 6 gives the first one.
            const int v = std::clamp(n - (world.endIndex - c), 0, n - 1);
            auto holder = std::make_unique<platform::Sprite>();
            auto bg = assets.createImage(mapId(page, static_cast<size_t>(v)));
            bg->setScale(PAGE_ART_SCALE * bs);
            // The next page starts where this one's art ends: the drawn image carries a margin.
            const double width = pageArtWidth(map->classInstances[static_cast<size_t>(v)],
                                              bg->width() / (PAGE_ART_SCALE * bs)) *
                                 PAGE_ART_SCALE * bs;
            // The fallback given to pageArtWidth above is the image's width with the scale divided
            // out, because the function works in unscaled units and its result is scaled
            // afterwards.
            pageH = bg->height();
            holder->addChild(std::move(bg));
            // The world's last steps unlock: the page's earlier look fades off it.
            if (_tweenSagaIndex && i != world.startIndex && currentIndex >= world.endIndex - 1) {
                // The same count, one step earlier. In the example above a user now at index 8
                // sees variant 2 with variant 1 on top of it, fading away.
                const int was = std::clamp(n - (world.endIndex - (currentIndex - 1)), 0, n - 1);
                auto locked = assets.createImage(mapId(page, static_cast<size_t>(was)));
                locked->setScale(PAGE_ART_SCALE * bs);
                auto* raw = holder->addChild(std::move(locked));
                _bgLocked = raw;
                _tweenTargets.push_back(raw);
                _tweenArray.push_back(platform::Tweener::to(
                    raw, STEP_FADE_S, {{"alpha", 0}}, {.delay = PAGE_FADE_AFTER_S, .onComplete = [this, raw] {
                                                           raw->setVisible(false);
                                                           // The pointer is dropped only if it still means this
                                                           // image.
                                                           if (_bgLocked == raw) _bgLocked = nullptr;
                                                       }}));
            }
            auto marks = std::make_unique<platform::Sprite>();
            pins = marks.get();
            // Read before the page is added: the strip's width so far is the left edge of the new
            // page. goToLevel finds a step's page in _pageX by its number within the world.
            pageLeft = strip->bgWidth();
            _pageX.push_back(pageLeft);
            strip->addPage(std::move(holder), std::move(marks), width);
        }
        const int level = i + 1;
        // The type follows the user's level and not the level the map was opened for, so an older
        // world shows all its steps finished.
        const int type = level < userLevel()    ? TYPE_FINISHED
                         : level == userLevel() ? TYPE_SELECTED
                                                : TYPE_GREYED;
        Dot d;
        d.type = type;
        auto button = makeDot(i, type, d.icons);
        // Scripts tap a step by this wherever the stage's shape puts it.
        button->setName("step" + std::to_string(level));
        const model::MapPoint& at = map->positions[static_cast<size_t>(i % LEVELS_PER_PAGE)];
        button->setScale(bs);
        button->setPosition(at.x * bs, at.y * bs);
        d.button = pins->addChild(std::move(button));
        // The step just reached turns from unreached to current.
        if (_tweenSagaIndex && type == TYPE_SELECTED && i != world.startIndex) {
            std::vector<std::string> icons;
            // The copy lies over the real dot, which is already in its current state, and fades
            // out. It is not touchable, so taps reach the dot under it, and its icon names are
            // thrown away.
            auto was = makeDot(i, TYPE_GREYED, icons);
            was->setScale(bs);
            was->setPosition(at.x * bs, at.y * bs);
            was->setTouchable(false);
            auto* raw = pins->addChild(std::move(was));
            _tweenTargets.push_back(raw);
            _tweenArray.push_back(platform::Tweener::to(raw, STEP_FADE_S, {{"alpha", 0}},
                                                        {.onComplete = [raw] { raw->setVisible(false); }}));
        }
        _dots[i] = d;
    }
    MapSlider* slider = addChild(std::move(strip));
    // The clouds' height is given for a stage 960 wide: at 1920 it becomes 50 * 1920 / 960 = 100.
    slider->finishDraw(UPPER_CLOUDS_Y * W / 960, pageH);
    _lvlsContainer = slider;
    // The strip is placed once here, before the corner and the side menu exist, so nothing makes
    // it give way. drawTopHud and addSideMenu then measure steps and lock where they really stand,
    // and the second goToLevel further down corrects the place.
    goToLevel(_forceFocusOn >= 0 ? _forceFocusOn : _level - 1, false);
    setupLock();
    // True when the map opens on a world whose last step has just been won. The strip then shows
    // the lock at the end of the road instead of a step, and the later goToLevel is skipped so it
    // stays there.
    const bool toLock = _tweenSagaIndex && currentIndex == world.endIndex && !world.missions.empty() &&
                        world.missions.back()->isSuccess();
    if (toLock) _lvlsContainer->goToX(world.lockPosition.x * bs);
    // Opened on the first step of any world but the first: the finished world is laid over the new
    // one. It is added before the bar and the corner, so those stay on top.
    if (_tweenSagaIndex && currentIndex == world.startIndex && world.worldId > 1) addPreviousWorld();
    TopMenuBar::addTo(*this);
    drawTopHud();
    createBackButton("buttonBack", std::nullopt, true, BACK_SCALE);
    // A world just finished while diamonds are missing shows its badge, not the level-up.
    if (_tweenSagaIndex && _levelRose && !_worldDone) startLevelUpSequence();
    addSideMenu();
    // On a wider stage the strip shows steps near its right edge, under the side menu or the
    // corner: the strip stands a little further on, and comes to rest so after every drag.
    if (!toLock) goToLevel(_forceFocusOn >= 0 ? _forceFocusOn : _level - 1, false);
    // The strip's x is zero or negative while goToX takes the distance into the strip, hence the
    // minus sign. Strip x -200 means goToX(200).
    _lvlsContainer->setRestHandler([this] {
        if (_lvlsContainer) _lvlsContainer->goToX(-clearStripX(_lvlsContainer->strip()->x()));
    });
    if (model::UserSession* u = profile()) u->setStoryProgression(world);
}

// The rating prompt when its turn has come, else the announcement and the unlocked player.
void ArcadeScreen::startLevelUpSequence() {
    bool prompt = false;
    // incrementActions counts on each call, so it must run before the level and rated tests;
    // putting those first would change how often the prompt's turn comes.
    if (auto* rating = controller::RatingManager::instance(); rating && rating->incrementActions())
        prompt = userLevel() > 3 && profile() && !profile()->rated();
    if (prompt) {
        Screen::create<RatingScreen>()->display(false);
        return;
    }
    if (!_lvlUpOwned) return;
    // Raised before the delay and not after it, so that steps, lock, side menu and back button
    // already ignore taps while the announcement is still waiting.
    _levelUpDisplayed = true;
    later(LEVELUP_DELAY_MS, [this] { displayLevelUp(); });
}

// The level-up object moves from _lvlUpOwned into the display tree, so one map screen can announce
// only once. If it is no longer there, the sequence goes straight to its end.
void ArcadeScreen::displayLevelUp() {
    if (!_lvlUpOwned) return levelUpFinished();
    _lvlUp = addChild(std::move(_lvlUpOwned));
    _lvlUpShown = true;
    _lvlUp->display([this] { levelUpFinished(); });
}

// Without a player to show, taps are released at once. Otherwise _levelUpDisplayed stays set until
// the player's popup reports that it is hidden.
void ArcadeScreen::levelUpFinished() {
    if (!_unlockedPlayer) {
        _levelUpDisplayed = false;
        return;
    }
    _unlockedPlayerPopup = Screen::create<UnlockedPlayerPopup>(true, *_unlockedPlayer, this);
    std::weak_ptr<Screen*> me = handle();
    _unlockedPlayerPopup->addEventListener(HIDDEN_EVENT, [this, me](platform::Event&) {
        // The popup is a screen of its own and may close after the map is destroyed, so the handle
        // is tested before any member is touched.
        if (me.expired()) return;
        _levelUpDisplayed = false;
        _unlockedPlayerPopup = nullptr;
    });
    _unlockedPlayerPopup->display(false);
}

// The previous world's strip over the map, slid to its lock, fading out.
void ArcadeScreen::addPreviousWorld() {
    // startIndex counts from 0 and levels from 1, so used as a level it names the last step of the
    // world before. For a world starting at index 10, whose first level is 11, this looks up level
    // 10.
    const model::World* prev = model::WorldData::getWorldByLevel(_currentWorld->startIndex);
    if (!prev) return;
    auto& assets = view::AssetsManager::instance();
    const double bs = bgScale();
    auto strip = std::make_unique<Slider>();
    for (int page = prev->startIndex / LEVELS_PER_PAGE; page <= prev->endIndex / LEVELS_PER_PAGE; ++page) {
        const model::Map* map = model::MapsData::getMapAt(page);
        if (!map || map->classInstances.empty()) continue;
        // The last variant is the page's final look, which suits a world that has been finished.
        auto bg = assets.createImage(mapId(page, map->classInstances.size() - 1));
        bg->setScale(PAGE_ART_SCALE * bs);
        const double width = pageArtWidth(map->classInstances.back(), bg->width() / (PAGE_ART_SCALE * bs)) *
                             PAGE_ART_SCALE * bs;
        strip->addDisplayObject(std::move(bg), 0, width);
    }
    strip->setTouchable(false);
    Slider* raw = addChild(std::move(strip));
    raw->goToX(prev->lockPosition.x * bs);
    _prevLvlContainer = raw;
    _tweenTargets.push_back(raw);
    _tweenArray.push_back(platform::Tweener::to(raw, PREVIOUS_FADE_S, {{"alpha", 0}},
                                                {.delay = PREVIOUS_FADE_AFTER_S, .onComplete = [this, raw] {
                                                     raw->setVisible(false);
                                                     if (_prevLvlContainer == raw)
                                                         _prevLvlContainer = nullptr;
                                                 }}));
}

// Can be called again on a living map: an older menu is disposed and removed first. The corner,
// the strip and the lock should exist by then, as the height is worked out from them; whatever is
// missing is left out of the reckoning.
void ArcadeScreen::addSideMenu() {
    if (_sideMenu) {
        _sideMenu->dispose();
        _sideMenu->removeFromParent(true);
        _sideMenu = nullptr;
    }
    SideNotifMenu::Actions actions;
    // Tells a menu button to ignore a tap while a level-up or a briefing is up, or when the touch
    // belongs to a drag of the strip.
    actions.ignoreTaps = [this](Button& b) {
        if (_levelUpDisplayed || _objectiveDisplayed) return true;
        return b.currentTouch() && _lvlsContainer && _lvlsContainer->isSwapping(*b.currentTouch());
    };
    const int startIndex = _currentWorld->startIndex;
    actions.skills = [this, startIndex] {
        Screen::create<ManageScreen>(-1, startIndex)->display();
        hide();
    };
    actions.tournament = [this](const std::string& initials) {
        Screen::create<TeamSelectionScreen>(initials)->display();
        hide();
    };
    actions.specialWorld = [this] {
        // While no opener has been set, the mode answers with a popup and the map stays. The same
        // _lockedPopup serves the lock, so it is prepared anew before each showing.
        if (!specialHook()) {
            _lockedPopup->prepare(kw::_("Locked"), kw::_("This mode is not available yet."), {kw::_("ok")},
                                  {GenericPopup::call([this] { _lockedPopup->hide(); })}, LOCK_POPUP_HEIGHT,
                                  true);
            _lockedPopup->display();
            return;
        }
        controller::Ambient::switchTo("BonusTheme");
        specialHook()(*this, _currentWorld->worldId);
    };
    auto menu =
        std::make_unique<SideNotifMenu>(_teamInitials, _currentWorld, static_cast<unsigned>(userLevel()),
                                        "badge_" + languageCode(), std::move(actions));
    const double W = platform::NativeStage::instance().stageWidth();
    const double H = platform::NativeStage::instance().stageHeight();
    const double s = view::AssetsManager::scale;
    // Bounds in the menu's own space need not start at 0, so b.x and b.y are taken off wherever
    // the menu is placed. With H 640, a height of 300 and b.y = -10, y is 170 + 10 = 180 and the
    // drawn top lies at 170.
    auto b = menu->getBounds(menu.get());
    // Centred on the stage's height, yet below the corner's name and counter: with all three
    // buttons the top one rose under the counter.
    double y = (H - b.height) / 2 - b.y;
    if (_hud) y = std::max(y, _hud->getBounds(nullptr).bottom() + HUD_STEP_GAP * s - b.y);
    // The lock or the badge at the end of the road lies in the menu's column once the strip has
    // reached its end (world 1 at 960x640): the menu stands below it, shaking buttons and all, so a
    // player sees it whole.
    const double menuLeft = W - b.width - SIDE_MENU_MARGIN * s, menuRight = W - SIDE_MENU_MARGIN * s;
    for (platform::DisplayObject* o : {_locker, _btnWorldD}) {
        if (!o || !o->visible() || !_lvlsContainer) continue;
        // How far the strip still has to travel to its end. On a 960 stage a strip 2000 wide ends
        // at -1040; standing at -200 it has -840 to go, so a lock now at 1700 will come to 860,
        // possibly within the menu's column.
        const double shift = std::min(0.0, W - _lvlsContainer->bgWidth()) - _lvlsContainer->strip()->x();
        const platform::Rectangle at = o->getBounds(nullptr);
        const double below = at.bottom() + HUD_STEP_GAP * s + menu->shakeReach() - b.y;
        // The menu moves down only if the lock would overlap its column, the new place is lower
        // than the present one and the menu still fits on the stage there. If it does not fit, it
        // keeps its place.
        if (at.x + shift < menuRight && menuLeft < at.right() + shift && below > y &&
            below + b.y + b.height <= H)
            y = below;
    }
    menu->setPosition(W - b.x - b.width - SIDE_MENU_MARGIN * s, y);
    _sideMenu = addChild(std::move(menu));
    // Taken once, before the buttons have shaken. findClearStripX uses this rectangle and not the
    // live bounds.
    _sideMenuRest = _sideMenu->getBounds(nullptr);
}

// Developer cheats: the step counts as won, the level rises and the map shows the level-up.
void ArcadeScreen::winStep(int matches) {
    model::UserSession* u = profile();
    if (!u || static_cast<int>(u->level()) > model::GameData::MAX_LEVEL) return;
    // The matches are recorded under the current level, so this has to come before levelUp moves
    // the user on.
    for (int i = 0; i < matches; ++i) u->getLevelStats(static_cast<int>(u->level()))->addMatch(3);
    u->levelUp(false);
    // The old map cannot change in place: a new one is built for the risen level with the
    // transition tweens turned on, and this one is hidden.
    Screen::create<ArcadeScreen>(true)->showLevelUp(true).display();
    hide();
}

// The lines are laid out in the corner's own unscaled space, aligned to the right, and the whole
// sprite is then scaled and hung 10 scaled units from the stage's right edge. Without the text
// style no corner is made and _hud stays null, which the other methods allow for.
void ArcadeScreen::drawTopHud() {
    view::CachedTextField* style = hudStyle();
    if (!style) return;
    auto& assets = view::AssetsManager::instance();
    const double W = platform::NativeStage::instance().stageWidth();
    const double s = view::AssetsManager::scale;
    auto* hud = addChild(std::make_unique<platform::Sprite>());
    _hud = hud;
    hud->setTouchable(false);
    hud->setScale(s);
    platform::DisplayObject* label = nullptr;
    if (auto made = style->clone()->flattenCopy(kw::K_("%1", kw::_(_currentWorld->label)))) {
        made->setScale(HUD_SCALE);
        label = hud->addChild(std::move(made));
    }
    auto* icon = hud->addChild(assets.createImage("diamondFull"));
    icon->setScale(ICON_SCALE * HUD_SCALE);
    int met = model::GameData::getAchievmentsCount(*_currentWorld, model::GameData::ACHIEVMENT_PROGRESS);
    platform::DisplayObject* count = nullptr;
    if (auto made = style->clone()->flattenCopy(kw::K_("%1 / %2", met, _currentWorld->starsObjective))) {
        made->setScale(HUD_SCALE);
        count = hud->addChild(std::move(made));
    }
    const double countW = count ? count->getBounds(hud).width : 0;
    const double countH = count ? count->getBounds(hud).height : 0;
    // With an icon 30 wide and a count of 80, the line is 30 + 6 + 80 = 116. A name 150 wide is
    // then scaled by 116 / 150, about 0.77, and ends at the same width.
    const double lineW = icon->width() + 6 + countW;
    // A long world name would reach over the steps under the corner: it keeps to the counter's width.
    if (label && label->getBounds(hud).width > lineW)
        label->setScale(label->scaleX() * lineW / label->getBounds(hud).width);
    const double labelW = label ? label->getBounds(hud).width : 0;
    const double right = std::max(labelW, lineW);
    if (label) placeBounds(label, hud, right - labelW, 0, false);
    // The counter's line starts under the name's box, so the two never cover each other.
    const double top = label ? label->getBounds(hud).bottom() + 4 : 0;
    // The icon and the count are each centred in the height of the taller one.
    const double rowH = std::max(icon->height(), countH);
    icon->setPosition(right - lineW, top + (rowH - icon->height()) / 2);
    if (count) placeBounds(count, hud, right - countW, top + (rowH - countH) / 2, false);
    double barBottom =
        TopMenuBar::topBar() && TopMenuBar::topBar()->hBg ? TopMenuBar::topBar()->hBg->height() : 60 * s;
    // With s = 1 on a 960 stage and right = 116, x is 834 and the right edge lies at 950.
    hud->setPosition(W - 10 * s - right * s, barBottom + 10 * s);
    // On a stage of another shape the steps in view stand elsewhere: the corner narrows about its
    // top-right point until its lines clear every step they would lie over.
    const platform::Rectangle h = hud->getBounds(nullptr);
    std::vector<platform::Rectangle> lines, steps;
    for (int i = 0; i < hud->numChildren(); ++i) lines.push_back(hud->getChildAt(i)->getBounds(nullptr));
    for (const auto& [index, dot] : _dots)
        if (dot.button) steps.push_back(dot.button->getBounds(nullptr));
    // Tries a size without touching the corner: each line is shrunk by f towards the top-right
    // point and shifted left by the gap. With the right edge at 950 and a line starting at 834, f
    // = 0.6 puts its start at 950 - 69.6 = 880.4 before the gap. Steps that begin past the stage's
    // right edge do not count.
    auto covers = [&](double f) {
        for (const platform::Rectangle& l : lines) {
            const platform::Rectangle at{h.right() - f * (h.right() - l.x) - HUD_STEP_GAP * s,
                                         h.y + f * (l.y - h.y), l.width * f, l.height * f};
            for (const platform::Rectangle& d : steps)
                if (d.x < W && at.x < d.right() && d.x < at.right() && at.y < d.bottom() && d.y < at.bottom())
                    return true;
        }
        return false;
    };
    double fit = 1;
    while (covers(fit) && fit > HUD_MIN_FIT) fit -= 0.01;
    // Must be set before setHudFit, which works out the corner's x from it.
    _hudWidth = right;
    // If even the smallest size tried still covers a step, the corner keeps its full size, and it
    // is left to clearStripX to move the strip or narrow the corner.
    if (fit < 1 && !covers(fit)) setHudFit(fit);
}

// Scales the corner and moves its x so the right edge does not shift. With s = 1, W = 960 and a
// width of 116, a fit of 0.6 gives x = 960 - 10 - 69.6 = 880.4, and the right edge is still at
// 950.
void ArcadeScreen::setHudFit(double fit) {
    if (!_hud) return;
    const double s = view::AssetsManager::scale;
    _hud->setScale(s * fit);
    _hud->setX(platform::NativeStage::instance().stageWidth() - 10 * s - _hudWidth * s * fit);
}

// Takes a zero-based step index. An index on a page outside the current world, or a call before
// the strip exists, leaves the strip where it is.
void ArcadeScreen::goToLevel(int index, bool tween) {
    if (!_lvlsContainer) return;
    const int page = index / LEVELS_PER_PAGE;
    const model::Map* map = model::MapsData::getMapAt(page);
    const int local = page - _currentWorld->startIndex / LEVELS_PER_PAGE;
    if (!map || local < 0 || local >= static_cast<int>(_pageX.size())) return;
    const double W = platform::NativeStage::instance().stageWidth();
    const model::MapPoint& at = map->positions[static_cast<size_t>(index % LEVELS_PER_PAGE)];
    // The distance that brings the step to the middle of the stage. A step at 300 on a page
    // starting at 1000 gives 1300 - 480 = 820 on a 960 stage.
    const double wanted = at.x * bgScale() + _pageX[static_cast<size_t>(local)] - W / 2;
    // The step the map is about stays in view, whatever it gives way to.
    std::optional<platform::Rectangle> focused;
    if (Button* d = dot(index)) focused = d->getBounds(nullptr);
    // From here on the value is the strip's x, zero or negative, held between both ends of the
    // strip. For the 820 above and a strip 1500 wide the limit is 960 - 1500 = -540, so the step
    // ends up right of the middle.
    const double base = std::min(0.0, std::max(W - _lvlsContainer->bgWidth(), -wanted));
    _lvlsContainer->goToX(-clearStripX(base, focused ? &*focused : nullptr), tween);
}

// Takes and returns a strip x, not a goToX distance. It may narrow the corner on the way, and a
// narrowed corner stays so until it is drawn again. When nothing clears, the wanted place is
// returned unchanged.
double ArcadeScreen::clearStripX(double wanted, const platform::Rectangle* keep) {
    std::optional<double> x = findClearStripX(wanted, keep);
    // No place of the strip may clear the corner at its size (the reached step kept in view on a
    // narrow stage, the lock at the strip's end on a wide one): the corner narrows until one does.
    if (!x && _hud) {
        const double was = _hud->scaleX() / view::AssetsManager::scale;
        // From full size this tries 0.95, 0.90 and so on down to 0.60. The 1e-9 keeps the last try
        // from being lost to rounding after repeated subtraction.
        for (double fit = was - 0.05; !x && fit >= HUD_MIN_FIT - 1e-9; fit -= 0.05) {
            setHudFit(fit);
            x = findClearStripX(wanted, keep);
        }
        // No size helped, so the corner gets back the size it had before the search.
        if (!x) setHudFit(was);
    }
    return x.value_or(wanted);
}

std::optional<double> ArcadeScreen::findClearStripX(double wanted, const platform::Rectangle* keep) const {
    if (!_lvlsContainer) return wanted;
    const double W = platform::NativeStage::instance().stageWidth();
    const double gap = HUD_STEP_GAP * view::AssetsManager::scale;
    std::vector<platform::Rectangle> fixed, steps;
    // Where the menu stands, not where its shaking buttons reach for a moment: a strip settled by
    // those would stand elsewhere after every drag.
    if (_sideMenu && _sideMenu->visible()) fixed.push_back(_sideMenuRest);
    // The lines are taken one by one and not as one box, so the empty space beside a shorter line
    // does not push steps away.
    if (auto* hud = dynamic_cast<platform::DisplayObjectContainer*>(_hud); hud && hud->visible())
        for (int i = 0; i < hud->numChildren(); ++i) fixed.push_back(hud->getChildAt(i)->getBounds(nullptr));
    if (fixed.empty()) return wanted;
    for (const auto& [index, dot] : _dots)
        if (dot.button && dot.button->visible()) steps.push_back(dot.button->getBounds(nullptr));
    for (platform::DisplayObject* o : {_locker, _btnWorldD})
        if (o && o->visible()) steps.push_back(o->getBounds(nullptr));
    // All rectangles are measured with the strip where it stands now. A candidate place is tested
    // by shifting them by the difference, so the strip does not move during the search.
    const double now = _lvlsContainer->strip()->x();
    auto clearAt = [&](double x) {
        const double shift = x - now;
        // The step to keep must lie wholly within the stage's width, or the place is refused even
        // if nothing overlaps.
        if (keep && (keep->x + shift < 0 || keep->right() + shift > W)) return false;
        for (const platform::Rectangle& d : steps) {
            const double left = d.x + shift, right = d.right() + shift;
            // Steps out of view at this place cannot be covered. The gap further down widens the
            // test sideways only; heights are compared as they are.
            if (right <= 0 || left >= W) continue;
            for (const platform::Rectangle& f : fixed)
                if (left < f.right() + gap && f.x - gap < right && d.y < f.bottom() && f.y < d.bottom())
                    return false;
        }
        return true;
    };
    // On a stage wider than the strip this is 0, which leaves x = 0 as the only place allowed.
    const double lo = std::min(0.0, W - _lvlsContainer->bgWidth());
    // Searches outwards in whole pixels up to half a stage, so the nearest clear place wins. At
    // equal distance the smaller x, which shows more of the road ahead, is tried first.
    for (double d = 0; d <= W / 2; d += 1)
        for (double x : {std::round(wanted - d), std::round(wanted + d)})
            if (x >= lo && x <= 0 && clearAt(x)) return x;
    return std::nullopt;
}

// The lock to the next world, its pulse and its cases.
void ArcadeScreen::setupLock() {
    auto& assets = view::AssetsManager::instance();
    const model::World& world = *_currentWorld;
    const int currentIndex = userLevel() - 1;
    const double bs = bgScale();
    _remainingD = StoryProgression::missingObjectives(world);
    // Reset on each build; the cases below switch it off while a transition is running.
    _lockAnswers = true;
    // The lock and the badge go into the moving strip and not onto the screen, so they scroll with
    // the road.
    platform::DisplayObjectContainer* content = _lvlsContainer->strip();
    auto pulse = [this](platform::DisplayObject* o) {
        o->setAlpha(0.2);
        _tweenTargets.push_back(o);
        _tweenArray.push_back(platform::Tweener::to(
            o, LOCK_PULSE_S, {{"alpha", 1}},
            {.delay = LOCK_PULSE_DELAY_S, .ease = platform::Ease::Linear, .repeat = -1, .yoyo = true}));
    };
    if (_level <= LAST_LOCKED_LEVEL) {
        auto lock = imageButton(assets.createImage("locker"), LOCK_HIT);
        lock->setName("worldLock");  // for scripts
        lock->setScale(bs);
        lock->setPosition(world.lockPosition.x * bs, world.lockPosition.y * bs);
        // Listens for the finger going down and not for a click, so the popup comes up without
        // waiting for the release.
        lock->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
            auto* t = platform::TouchEvent::from(e);
            if (t && _locker && t->getTouch(_locker, platform::TouchPhase::Began)) lockTouched();
        });
        _locker = content->addChild(std::move(lock));
        pulse(_locker);
    }
    // The world is done when the user has reached its last step or gone further and the last
    // mission is won. Diamonds play no part here; they decide below whether a badge is shown.
    const bool done =
        currentIndex >= world.endIndex && !world.missions.empty() && world.missions.back()->isSuccess();
    // init reads this after setupLock to choose between the level-up and the badge.
    _worldDone = done;
    if (done) {
        if (_locker) {
            if (_tweenSagaIndex) {
                auto* lock = _locker;
                _tweenArray.push_back(platform::Tweener::to(
                    lock, STEP_FADE_S, {{"alpha", 0}},
                    {.delay = LOCK_FADE_AFTER_S, .onComplete = [lock] { lock->setVisible(false); }}));
                _lockAnswers = false;
            } else {
                // On a plain visit the lock goes at once. Its endless pulse is stopped first,
                // since the tween still points at the object being freed.
                platform::Tweener::killTweensOf(_locker);
                _locker->removeFromParent(true);
                _locker = nullptr;
            }
        }
        // The user can have won the last step while objectives are unmet. The badge then takes the
        // lock's position and carries the number missing.
        if (_remainingD > 0) {
            auto* panel = assets.getSkinnedObjectAs<WorldDiamondPanel>(WorldDiamondPanel::NAME);
            auto badge = std::make_unique<platform::Sprite>();
            // The skin's diamond, then the count on it.
            if (panel)
                for (const auto& child : panel->children())
                    if (auto* part = dynamic_cast<view::CachedSprite*>(child.get())) {
                        // The skin is shared, so its parts are cloned and given their original
                        // places in a new sprite.
                        auto copy = part->clone();
                        copy->setPosition(part->x(), part->y());
                        badge->addChild(std::move(copy));
                    }
            if (panel && panel->_worldDiamondsTf) {
                auto field = panel->_worldDiamondsTf->clone();
                if (auto text = field->flattenCopy(std::to_string(_remainingD))) {
                    text->setPosition(panel->_worldDiamondsTf->x(), panel->_worldDiamondsTf->y());
                    badge->addChild(std::move(text));
                }
            }
            auto button = imageButton(std::move(badge), LOCK_HIT);
            button->setName("worldDiamonds");
            button->setScale(bs);
            button->setPosition(world.lockPosition.x * bs, world.lockPosition.y * bs);
            button->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
                auto* t = platform::TouchEvent::from(e);
                if (t && _btnWorldD && t->getTouch(_btnWorldD, platform::TouchPhase::Began)) lockTouched();
            });
            _btnWorldD = content->addChild(std::move(button));
            pulse(_btnWorldD);
        }
    } else if (currentIndex == model::GameData::MAX_LEVEL - 1) {
        // At the game's last level with the world not yet done, no lock is shown.
        if (_locker) {
            platform::Tweener::killTweensOf(_locker);
            _locker->removeFromParent(true);
            _locker = nullptr;
        }
    } else if (_tweenSagaIndex && currentIndex == world.startIndex) {
        // Opening on the world's first step is the case where the previous strip may lie on top,
        // so the lock beneath it does not answer.
        _lockAnswers = false;
    }
    // The user is already in a later world: neither lock nor badge belongs here. With endIndex 9
    // this starts at level 11, whose index is 10. A badge made above is therefore kept only while
    // the user is still on the world's last step.
    if (currentIndex > world.endIndex) {
        for (platform::DisplayObject** o : {&_locker, &_btnWorldD})
            if (*o) {
                // Also ends the fade started above, whose completion would otherwise call the
                // freed lock.
                platform::Tweener::killTweensOf(*o);
                (*o)->removeFromParent(true);
                *o = nullptr;
            }
    }
}

// Finds the first step, in order and zero-based, with an objective not met; the Hard mission is
// not looked at. If everything is met, the world's first step is returned, so callers always get
// an index within the world.
int ArcadeScreen::getStepToPlay() const {
    for (int i = _currentWorld->startIndex; i <= _currentWorld->endIndex; ++i) {
        const model::Mission* m = model::GameData::getMission(i + 1, false);
        if (!m) continue;
        for (const auto& o : m->achievments())
            if (!o->isSuccess()) return i;
    }
    return _currentWorld->startIndex;
}

void ArcadeScreen::lockTouched() {
    if (!_lockAnswers || _levelUpDisplayed || _objectiveDisplayed) return;
    const int step = getStepToPlay();
    // The badge's presence selects the wording. With step = 4 the button reads "replay step 5" if
    // the badge is there and "play step 5" otherwise.
    const bool done = _btnWorldD != nullptr;
    std::string text =
        done ? kw::K_("you need %1 more diamonds", _remainingD) : kw::_("you need to finish all steps");
    std::string button = done ? kw::K_("replay step %1", step + 1) : kw::K_("play step %1", step + 1);
    _lockedPopup->prepare(kw::_("locked"), text, {button},
                          {GenericPopup::call([this, step] { replayGame(step); })}, LOCK_POPUP_HEIGHT, true);
    _lockedPopup->display();
}

void ArcadeScreen::replayGame(int step) {
    _lockedPopup->hide();
    goToLevel(step);
    // The suggested step may lie beyond the user's level. The map then only scrolls to it and no
    // briefing opens.
    if (step + 1 <= userLevel()) levelTouch(step);
}

// Takes a zero-based index. The level is tested again because replayGame comes here without
// passing through a dot's listener.
void ArcadeScreen::levelTouch(int stepIndex) {
    if (_objectiveDisplayed || _levelUpDisplayed) return;
    if (stepIndex + 1 > userLevel()) return;
    auto* brief =
        Screen::create<ObjectiveScreen>("badge_" + std::to_string(stepIndex + 1), this, stepIndex + 1);
    // Set before the briefing is displayed and cleared when it reports hidden, so a second tap in
    // between cannot open another one.
    _objectiveDisplayed = true;
    std::weak_ptr<Screen*> me = handle();
    brief->addEventListener(HIDDEN_EVENT, [this, me](platform::Event&) {
        if (!me.expired()) _objectiveDisplayed = false;
    });
    brief->display(false);
}

// Gives null for a step that is not on this map, and goToLevel then runs without a step to keep in
// view.
Button* ArcadeScreen::dot(int stepIndex) const {
    auto it = _dots.find(stepIndex);
    return it == _dots.end() ? nullptr : it->second.button;
}

int ArcadeScreen::dotType(int stepIndex) const {
    auto it = _dots.find(stepIndex);
    return it == _dots.end() ? TYPE_UNKNOWN : it->second.type;
}

std::vector<std::string> ArcadeScreen::objectiveIcons(int stepIndex) const {
    auto it = _dots.find(stepIndex);
    return it == _dots.end() ? std::vector<std::string>{} : it->second.icons;
}

void ArcadeScreen::backClickedHandler(platform::Event& event) {
    // Leaving is refused while an announcement or a briefing is open, as their callbacks still
    // refer to this map.
    if (_levelUpDisplayed || _objectiveDisplayed) return;
    Screen::backClickedHandler(event);
    // The screen handed to the constructor comes first, then the world selector, then the main
    // menu. The next screen is displayed before this one is hidden.
    if (_mSScreen)
        _mSScreen->display();
    else if (selectorHook())
        selectorHook()(false, _currentWorld->worldId);
    else
        // No world selector to go back to: the main menu, over a new demo match.
        Screen::create<MainScreenAnimated>()->display();
    hide();
}

// Works in two passes: first the stored handles, then whatever else still runs on the noted
// targets. Both lists end up empty, so a second call does nothing.
void ArcadeScreen::killTweens() {
    for (auto& t : _tweenArray) t.kill();
    _tweenArray.clear();
    for (const void* target : _tweenTargets) platform::Tweener::killTweensOf(target);
    _tweenTargets.clear();
}

void ArcadeScreen::hide() {
    killTweens();
    if (_lockedPopup) _lockedPopup->hide();
    // The popup's figure plays art the next screen's loading frees.
    if (_unlockedPlayerPopup) _unlockedPlayerPopup->hide();
    // Nothing of the announcement runs once the map has gone.
    if (_lvlUp) _lvlUp->dispose();
    // A hidden map must not win steps, so it stops listening here and not only on destruction.
    // Clearing the list afterwards keeps dispose() and the destructor from removing the same ids
    // again.
    for (uint64_t id : _cheatListeners) controller::CheatController::instance().removeEventListener(id);
    _cheatListeners.clear();
    Screen::hide();
}

// A second call returns at once. The raw pointers are set to null before the base class disposes
// the tree, and _lockedPopup becomes null, which hide() allows for.
void ArcadeScreen::dispose() {
    if (isDisposed()) return;
    killTweens();
    if (_lockedPopup) _lockedPopup->dispose();
    _lockedPopup = nullptr;
    _dots.clear();
    _lvlsContainer = nullptr;
    _locker = _btnWorldD = _bgLocked = _prevLvlContainer = nullptr;
    if (_lvlUp) _lvlUp->dispose();
    if (_lvlUpOwned) _lvlUpOwned->dispose();
    _lvlUpOwned.reset();
    _lvlUp = nullptr;
    if (_sideMenu) _sideMenu->dispose();
    _sideMenu = nullptr;
    _hud = nullptr;
    for (uint64_t id : _cheatListeners) controller::CheatController::instance().removeEventListener(id);
    _cheatListeners.clear();
    Screen::dispose();
}

}  // namespace ui
