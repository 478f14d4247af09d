/*
 * Builds the map of one robot world and turns taps on it into briefings or other screens.
 * setAlternWorldID must pick the world and read its progress before a showing, because init draws
 * from those two values and leaves the map empty without a world. init discards the previous
 * build, places the rocks and five steps on a sliding strip, then adds the top bar, back button
 * and side column. Looping tweens and raw pointers reach into that display tree, so killPulse and
 * the side menu's stop run before it is torn down. An open briefing sets _objectiveDisplayed,
 * which blocks further step taps, the back button, skills and tournament until it hides.
 */
#include "ui/ArcadeAlternScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controller/AmbientManager/Ambient.h"
#include "controller/TeamBuilder.h"
#include "kw/sounds/SoundManager.h"
#include "model/AlternUserTeamData.h"
#include "model/Badge.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/MapsData.h"
#include "model/Mission.h"
#include "model/TeamColor.h"
#include "model/UserSession.h"
#include "model/WorldAltern.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldCupUserTeamData.h"
#include "model/WorldData.h"
#include "model/objective/IObjective.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/ColorTransform.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/ArcadeScreen.h"
#include "ui/Button.h"
#include "ui/ObjectiveScreenAltern.h"
#include "ui/TopMenuBar.h"
#include "ui/UiSounds.h"
#include "ui/arcade/MapSlider.h"
#include "ui/arcade/StepLockedPanel.h"
#include "ui/arcade/StepUnlockedPanel.h"
#include "ui/main/MainScreenAnimated.h"
#include "ui/manage/ManageScreen.h"
#include "ui/worldcup/TeamSelectionScreen.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
constexpr double GEM_SCALE = 0.75;
// Applied to the unscaled gem height, while the gems are drawn at GEM_SCALE. A change to GEM_SCALE
// alone therefore leaves the row's top where it is.
constexpr double GEM_TOP_IN_GEMS = 2.5;  // gem heights from the dot's bottom to the row's top
constexpr double ROCK_TOP = 23.5;        // units from the dot's bottom up to the rock's top
constexpr double DOT_HIT = 40;
constexpr double ASTEROID_SCALE = 2.25;  // of the UI scale
constexpr double ASTEROID_PLACE = 3;     // of the stage height / 640
constexpr double CIRCLE_PULSE_S = 0.3;
constexpr double LIGHT_PULSE_S = 2.8;
constexpr double BACK_SCALE = 0.85;
constexpr double CLOUDS_DOWN_REF = 50;  // units of a 960 wide stage
constexpr double NOTIF_BG_SCALE = 4;
constexpr double NOTIF_SCALE = 0.5;        // of the UI scale
constexpr double NOTIF_ICON_LOWER = 3;     // units of the background, below its centre
constexpr double NOTIF_ICON_SHARE = 0.62;  // of the background's width, for a badge of any size
constexpr double COLUMN_TOP = 60;
constexpr double COLUMN_GAP = 10;
// Counted from the start of one shake to the start of the next, so the shake's own length is taken
// off the pause in between.
constexpr double SHAKE_EVERY_S = 2.05;
constexpr double SHAKE_HALF_S = 0.07;
constexpr double SHAKE_DEG = 15;
constexpr int SHAKE_HALVES = 4;  // two swings there and back
constexpr const char* NO_TEAM_ICON = "trophy";

// Symbol name and texture name are the same for these, so makeStep can ask for a face or a gem by
// the plain symbol name.
const char* const MENU_IMAGES[] = {"finishedDot",   "greyedDot",   "selectedDot",  "selectedCircle",
                                   "selectedLight", "emeraldFull", "emeraldEmpty", "down_cloud1",
                                   "down_cloud2",   "up_cloud1",   "up_cloud2"};

// A function-local static is built on first use, so the hook can be set during start-up whatever
// the order of other static objects.
ArcadeAlternScreen::SelectorReturn& selectorReturn() {
    static ArcadeAlternScreen::SelectorReturn hook;
    return hook;
}

model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}
// Without a profile the level counts as 1, below both SKILLS_FROM_LEVEL and TOURNAMENT_FROM_LEVEL,
// so the side column then shows just the world switch.
int userLevel() {
    model::UserSession* u = profile();
    return u ? static_cast<int>(u->level()) : 1;
}
std::string language() {
    return platform::NativeStage::exists() ? platform::NativeStage::instance().capabilities().language : "en";
}
// Page and variant count from 0: world 3 with its first picture is "mapSpecial_2_0".
// registerAssets and init must build the same name.
std::string mapArtName(size_t page, size_t variant) {
    return "mapSpecial_" + std::to_string(page) + "_" + std::to_string(variant);
}
// The first world-cup team, in table order, whose initials hold the language code.
const model::WorldCupUserTeamData* languageTeam(const std::string& code) {
    // An empty string is found inside any other, so without this test an empty code would pick the
    // first team of the table.
    if (code.empty()) return nullptr;
    for (const auto& team : model::WorldCupTeamData::worldcupTeams()) {
        std::string initials = team->initials();
        // The cast to unsigned char matters because std::tolower is undefined for negative values,
        // which a plain char can hold.
        for (auto& c : initials) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (initials.find(code) != std::string::npos) return team.get();
    }
    return nullptr;
}
// Moves o so that the centre of its bounds, not its origin, lands on (x, y). The shift is the
// wanted centre minus the present one: bounds from -4 with width 20 have their centre at 6, so for
// x = 0 the object moves by -6. The space passed should be o's parent, since the shift is added to
// o's own position.
void centreOn(platform::DisplayObject* o, const platform::DisplayObject* space, double x, double y) {
    auto b = o->getBounds(space);
    o->setX(o->x() + x - (b.x + b.width / 2));
    o->setY(o->y() + y - (b.y + b.height / 2));
}
}  // namespace

// The right-edge column: skills, tournament and the switch to the story world, each shaking now
// and then until the menu is disposed.
class ArcadeAlternScreen::SideNotifMenu : public platform::Sprite {
  public:
    SideNotifMenu(ArcadeAlternScreen& map, const std::string& teamInitials)
        : _map(map), _tInitials(teamInitials), _life(std::make_shared<int>(0)) {
        const int level = userLevel();
        if (level >= SKILLS_FROM_LEVEL)
            skillBtn = add("notifButtonSkill", NOTIF_BG_SCALE, true, [this] { _map.openSkills(); });
        if (level >= TOURNAMENT_FROM_LEVEL) {
            // registerAssets registers this name only when a team matches the language and has a
            // badge. Otherwise the trophy stands in.
            const std::string badge = "alternbadge_" + language();
            const bool own = view::AssetsManager::instance().isRegistered(badge);
            wcBtn = add(own ? badge : NO_TEAM_ICON, 0, false, [this] { _map.openTournament(); });
        }
        alternBtn = add("switchWorldAltern", 0, false, [this] { _map.switchToStory(); });
        double y = COLUMN_TOP * view::AssetsManager::scale;
        double cell = 0;
        // All buttons get a cell as high as the tallest one, so the spacing stays even when their
        // art differs. A button missing for the user's level takes no cell.
        for (auto* b : {skillBtn, wcBtn, alternBtn})
            if (b) cell = std::max(cell, b->height());
        for (auto* b : {skillBtn, wcBtn, alternBtn}) {
            if (!b) continue;
            // The pivot is the centre of the button's background, hence half a cell is added to
            // reach the middle of the cell.
            b->setPosition(0, y + cell / 2);
            y += cell + COLUMN_GAP * view::AssetsManager::scale;
        }
        double delay = 0;
        for (auto* b : {skillBtn, wcBtn, alternBtn}) {
            if (b) shake(b, b == wcBtn ? -SHAKE_DEG : SHAKE_DEG, delay + SHAKE_EVERY_S);
            // The delay grows for an absent button too, so the first shakes come at 2.05, 2.55 and
            // 3.05 seconds for skills, tournament and switch, whichever of them are shown.
            delay += 0.5;
        }
    }
    ~SideNotifMenu() override { stop(); }

    void dispose() override {
        stop();
        platform::Sprite::dispose();
    }

    platform::Sprite* skillBtn = nullptr;
    platform::Sprite* wcBtn = nullptr;
    platform::Sprite* alternBtn = nullptr;

  private:
    // A button on its background, drawn at half the UI scale, pivot at its centre; `iconScale` 0
    // fits the icon to the background.
    platform::Sprite* add(const std::string& icon, double iconScale, bool iconOnly,
                          std::function<void()> act) {
        auto& assets = view::AssetsManager::instance();
        auto button = std::make_unique<platform::Sprite>();
        auto bg = assets.createImage("notifButtonBg");
        bg->setScale(NOTIF_BG_SCALE);
        auto* placedBg = button->addChild(std::move(bg));
        // Measured in the button's own space before the button is scaled, so the icon's size and
        // place below are in unscaled background units.
        const auto bgBox = placedBg->getBounds(button.get());
        auto image = assets.createImage(icon);
        // A fixed scale suits art of known size. With 0 the icon's width becomes 0.62 of the
        // background's: 100 units of background give an icon 62 wide. An image without width keeps
        // its scale, which avoids a division by zero.
        if (iconScale > 0)
            image->setScale(iconScale);
        else if (image->width() > 0)
            image->setScale(bgBox.width * NOTIF_ICON_SHARE / image->width());
        auto* placed = button->addChild(std::move(image));
        auto ib = placed->getBounds(button.get());
        // Both offsets start from the bounds rather than from the origin, so art drawn off its
        // origin is still centred. Vertically it ends NOTIF_ICON_LOWER units below the middle.
        placed->setX(placed->x() + bgBox.x + (bgBox.width - ib.width) / 2 - ib.x);
        placed->setY(placed->y() + bgBox.y + (bgBox.height - ib.height) / 2 + NOTIF_ICON_LOWER - ib.y);
        button->setPivotX(bgBox.x + bgBox.width / 2);
        button->setPivotY(bgBox.y + bgBox.height / 2);
        button->setScale(NOTIF_SCALE * view::AssetsManager::scale);
        // With iconOnly a touch counts on the icon alone and the background does not react;
        // otherwise the whole button is the target.
        platform::DisplayObject* hit =
            iconOnly ? placed : static_cast<platform::DisplayObject*>(button.get());
        if (!iconOnly) placedBg->setTouchable(true);
        button->addEventListener(platform::TouchEvent::TOUCH, [this, hit, act](platform::Event& e) {
            auto* t = platform::TouchEvent::from(e);
            const platform::Touch* ended = t ? t->getTouch(hit, platform::TouchPhase::Ended) : nullptr;
            // A finger that lifts over a button at the end of a swipe of the strip must not count
            // as a tap. The strip can be null, so it is tested first.
            if (!ended || (_map.strip() && _map.strip()->isSwapping(*ended))) return;
            UiSounds::play("ButtonSelect");
            act();
        });
        return addChild(std::move(button));
    }
    // Plays one shake and books the next from its completion, so the chain runs until stop()
    // breaks it. One run plus three yoyo repeats make four halves of 0.07 s, ending back at
    // rotation 0. The next delay is 2.05 - 0.28 = 1.77 s, which keeps the starts 2.05 s apart.
    void shake(platform::Sprite* b, double degrees, double firstS) {
        std::weak_ptr<int> life = _life;
        _tweens.push_back(
            platform::Tweener::to(b, SHAKE_HALF_S, {{"rotation", degrees * std::numbers::pi / 180}},
                                  {.delay = firstS,
                                   .ease = platform::Ease::Linear,
                                   .repeat = SHAKE_HALVES - 1,
                                   .yoyo = true,
                                   .onComplete = [this, life, b, degrees] {
                                       // The callback holds a raw this, so it tests the weak life
                                       // before touching the menu or the button. After stop() it
                                       // does nothing and books no further shake.
                                       if (life.expired()) return;
                                       b->setRotation(0);
                                       shake(b, degrees, SHAKE_EVERY_S - SHAKE_HALVES * SHAKE_HALF_S);
                                   }}));
    }
    void stop() {
        // The life goes first, so a completion that still runs from here on cannot add a tween to
        // the list being cleared. Both dispose() and the destructor come through here, and a
        // second call finds the list empty.
        _life.reset();
        for (auto& t : _tweens) t.kill();
        _tweens.clear();
        for (auto* b : {skillBtn, wcBtn, alternBtn})
            if (b) platform::Tweener::killTweensOf(b);
    }

    ArcadeAlternScreen& _map;
    std::string _tInitials;
    std::shared_ptr<int> _life;
    std::vector<platform::TweenHandle> _tweens;
};

void ArcadeAlternScreen::setSelectorReturn(SelectorReturn back) {
    selectorReturn() = std::move(back);
}

// The first and last arguments are accepted but ignored. The selector is kept as a raw pointer
// beside a weak handle, and code that shows it again must check the handle first, because the
// selector may be destroyed before this map.
ArcadeAlternScreen::ArcadeAlternScreen(bool, bool alreadyRegistered, Screen* mapSel, int)
    : Screen(true, true),
      _mapSelector(mapSel),
      _mapSelectorLife(mapSel ? mapSel->handle() : std::weak_ptr<Screen*>()) {
    // registerAssets and makeStep read the game data (special levels and missions), so it has to
    // be ready before either runs.
    if (!model::GameData::initialised()) model::GameData::init();
    _assetsRegistered = alreadyRegistered;
}

ArcadeAlternScreen::~ArcadeAlternScreen() {
    killPulse();
}

// An id without a world leaves a null world, id 0 and no completed steps; init then draws nothing
// and step taps are ignored. Progress is read here and not in init, so this must be called again
// to pick up newly won steps.
void ArcadeAlternScreen::setAlternWorldID(int worldId) {
    model::WorldData::build();
    _currentWorld = model::WorldData::getAlternWorldByRef(worldId);
    _alternWorldID = _currentWorld ? worldId : 0;
    _completed = 0;
    if (model::UserSession* u = profile(); u && _currentWorld)
        if (auto* entry = u->getStoryProgressionbyWorld(*_currentWorld))
            _completed = std::clamp(entry->value("diamonds", 0), 0, STEPS_PER_PAGE);
}

// Static, so the textures can be registered without a map existing. The names made here are looked
// up again by makeStep, init, stepTouch and the side menu, and must change together with them.
void ArcadeAlternScreen::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    model::WorldData::build();
    const std::string code = language();
    // The same languageTeam lookup in init gives _teamInitials, so the badge on the tournament
    // button and the team passed to the tournament screen agree.
    if (const model::WorldCupUserTeamData* team = languageTeam(code))
        if (const model::Badge* b = team->badgeClass())
            ArcadeScreen::registerSymbol(b->art, "alternbadge_" + code);
    ArcadeScreen::registerSymbol(NO_TEAM_ICON, NO_TEAM_ICON);
    // The menu art the story map registers first when a selector holds both maps.
    ArcadeScreen::registerSymbol("notifButtonSkill", "notifButtonSkill");
    ArcadeScreen::registerSymbol("notifButtonBg", "notifButtonBg");
    // Skinned objects are created only if their name is still free, since another screen may have
    // registered them already.
    if (!assets.isRegistered("textFields"))
        assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), "textFields");
    for (const char* name : MENU_IMAGES) ArcadeScreen::registerSymbol(name, name);
    if (!assets.isRegistered(StepLockedPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<StepLockedPanel>(), StepLockedPanel::NAME);
    if (!assets.isRegistered(StepUnlockedPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<StepUnlockedPanel>(), StepUnlockedPanel::NAME);
    TopMenuBar::registerAssets();
    ArcadeScreen::registerSymbol("switchWorldAltern", "switchWorldAltern");
    const auto& maps = model::MapsData::mapsAltern();
    for (size_t p = 0; p < maps.size(); ++p)
        for (size_t v = 0; v < maps[p].classInstances.size(); ++v)
            ArcadeScreen::registerSymbol(maps[p].classInstances[v], mapArtName(p, v));
    controller::TeamBuilder builder;
    // Levels count from 1 across all robot worlds. Numbered badges share the "alternbadge_" prefix
    // with the language badge but cannot clash with it, as one ends in digits and the other in
    // letters. A level without a team still gets its asteroid.
    for (int n = 1; n <= model::GameData::MAX_SPECIAL_LEVEL; ++n) {
        if (const model::AlternUserTeamData* team = builder.generateAlternAITeam(n)) {
            if (const model::Badge* b = team->badgeClass())
                ArcadeScreen::registerSymbol(b->art, "alternbadge_" + std::to_string(n));
            ArcadeScreen::registerColourBar(team->homeShirtColor(), team->name() + "_alternteamColor");
        }
        ArcadeScreen::registerSymbol(model::MapsData::asteroidsAsset(n),
                                     "asteroids_robot_" + std::to_string(n));
    }
    ArcadeScreen::registerSymbol(model::MapsData::asteroid_robot_dot, model::MapsData::asteroid_robot_dot);
    ObjectiveScreenAltern::registerAssets();
}

void ArcadeAlternScreen::loadAssets() {
    clearPreviousAtlasses();
    registerAssets();
    launchAssetLoading();
}

void ArcadeAlternScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
}

void ArcadeAlternScreen::setAmbient(double fade) {
    if (kw::SoundManager::exists()) controller::Ambient::playOrSwitchTo("BonusTheme", fade);
}

// Builds step j around the dot's centre as origin, in unscaled map units; init then places and
// scales the whole container. The raw pointers left in step belong to the display tree and end
// with it, so clearBuilt drops them together.
std::unique_ptr<platform::Sprite> ArcadeAlternScreen::makeStep(int j, int type, Step& step) {
    auto& assets = view::AssetsManager::instance();
    auto container = std::make_unique<platform::Sprite>();
    auto button = Button::createEmptyButton(DOT_HIT, true);
    const char* face = type == TYPE_GREYED     ? "greyedDot"
                       : type == TYPE_SELECTED ? "selectedDot"
                                               : "finishedDot";
    // The ring is added before the dot and so lies beneath it.
    if (type == TYPE_SELECTED) {
        auto circle = assets.createImage("selectedCircle");
        circle->setAlpha(0.3);
        auto* ring = button->addChild(std::move(circle));
        centreOn(ring, button.get(), 0, 0);
        // The tween repeats without end, so it is recorded twice, by handle and by target, for
        // killPulse to stop before the ring goes away.
        _pulse.push_back(
            platform::Tweener::to(ring, CIRCLE_PULSE_S, {{"alpha", 1}}, {.repeat = -1, .yoyo = true}));
        _pulseTargets.push_back(ring);
        step.ring = ring;
    }
    auto dot = assets.createImage(face);
    const double dotH = dot->height();
    centreOn(button->addChild(std::move(dot)), button.get(), 0, 0);
    // The dot is centred on 0, so its bottom is at half its height. Gems and rock are both placed
    // from this line.
    const double dotBottom = dotH / 2;

    if (auto number = ArcadeScreen::stepNumber(j + 1, type == TYPE_GREYED))
        centreOn(button->addChild(std::move(number)), button.get(), 0, 0);

    step.gems.clear();
    // g counts steps from 0 over all robot worlds, missions from 1. With a startIndex of 5, step j
    // = 2 gives g = 7 and mission 8.
    const int g = _currentWorld->startIndex + j;
    if (const model::Mission* m = model::GameData::getSpecialMission(g + 1)) {
        auto row = std::make_unique<platform::Sprite>();
        double x = 0, gemH = 0;
        for (const auto& objective : m->achievments()) {
            const char* name = objective->isSuccess() ? "emeraldFull" : "emeraldEmpty";
            step.gems.push_back(name);
            auto gem = assets.createImage(name);
            // The height is taken before scaling, as GEM_TOP_IN_GEMS counts gems at art size. With
            // a gem 10 high and a dot 40 high, the row's top is at 20 - 25 = -5.
            gemH = std::max(gemH, gem->height());
            gem->setScale(GEM_SCALE);
            gem->setSmoothing(platform::TextureSmoothing::None);
            auto* placed = row->addChild(std::move(gem));
            // Bounds after scaling, so x advances by the drawn width and the gems stand edge to
            // edge. The final x is the row's width, used to centre it.
            auto b = placed->getBounds(row.get());
            placed->setPosition(placed->x() + x - b.x, placed->y() - b.y);
            x += b.width;
        }
        row->setTouchable(false);
        // The row's top sits gem heights (at their art size) above the dot's bottom: on top of the dot.
        row->setPosition(-x / 2, dotBottom - GEM_TOP_IN_GEMS * gemH);
        button->addChild(std::move(row));
    }

    auto rock = assets.createImage(model::MapsData::asteroid_robot_dot);
    rock->setTouchable(false);
    // Added to the container before the button, so the rock lies behind the dot. It is centred
    // sideways, with its top 23.5 units above the dot's bottom.
    auto* placedRock = container->addChild(std::move(rock));
    auto rb = placedRock->getBounds(container.get());
    placedRock->setPosition(placedRock->x() - (rb.x + rb.width / 2),
                            placedRock->y() + dotBottom - ROCK_TOP - rb.y);

    step.type = type;
    // Scripts tap a step by this wherever the stage's shape puts it.
    button->setName("step" + std::to_string(j + 1));
    step.button = container->addChild(std::move(button));
    if (type == TYPE_SELECTED) {
        auto light = assets.createImage("selectedLight");
        // The light is added after the button and lies over it, so it must not take the touches
        // meant for the step.
        light->setTouchable(false);
        light->setAlpha(0.2);
        auto* glow = container->addChild(std::move(light));
        centreOn(glow, container.get(), 0, 0);
        _pulse.push_back(
            platform::Tweener::to(glow, LIGHT_PULSE_S, {{"alpha", 1}}, {.repeat = -1, .yoyo = true}));
        _pulseTargets.push_back(glow);
        step.glow = glow;
    }
    // A greyed step gets no tap handler. The strip is fetched at the time of the tap, because init
    // assigns _stepsContainer only after all steps are made; captured by value here it would be
    // null.
    if (type != TYPE_GREYED)
        ArcadeScreen::onStepTap(
            *step.button, [this] { return _stepsContainer; }, [this, j] { stepTouch(j); });
    return container;
}

// Tweens and side menu stop first, while their targets still exist; then the map is cleared and
// the pointers into it are dropped. init calls this on each showing, also the first, when there is
// nothing to clear.
void ArcadeAlternScreen::clearBuilt() {
    killPulse();
    if (_sideMenu) _sideMenu->dispose();
    _sideMenu = nullptr;
    forgetBackButton();
    ArcadeScreen::clearMap(*this);
    _steps.clear();
    _stepsContainer = nullptr;
}

void ArcadeAlternScreen::init() {
    clearBuilt();
    if (!_currentWorld) return;
    auto& assets = view::AssetsManager::instance();
    const auto& stage = platform::NativeStage::instance();
    const double W = stage.stageWidth(), H = stage.stageHeight();
    // Map positions and art are laid out for the reference height, so one factor fits them to the
    // stage. Width plays no part in it, which is why a wide stage can need the mirrored page
    // below.
    const double s = H / REFERENCE_HEIGHT;
    const int w = _currentWorld->worldId;
    const model::Map* map = model::MapsData::getMapAlternAt(w - 1);
    const model::WorldCupUserTeamData* team = languageTeam(language());
    _teamInitials = team ? team->initials() : std::string();

    auto strip = std::make_unique<MapSlider>();
    auto picture = assets.createImage(mapArtName(static_cast<size_t>(w - 1), 0));
    picture->setScale(PAGE_ART_SCALE * s);
    const double pageW = picture->width(), pageH = picture->height();
    auto content = std::make_unique<platform::Sprite>();
    // The decor goes under the steps, so that no asteroid hides a dot.
    const auto& rocks = model::MapsData::asteroidsPosition();
    for (int n = 1; n <= 5 && static_cast<size_t>(n) <= rocks.size(); ++n) {
        // Each world has its own five rocks: world 2 uses numbers 6 to 10. The positions are
        // shared by all worlds.
        auto rock = assets.createImage("asteroids_robot_" + std::to_string(n + 5 * (w - 1)));
        rock->setScale(ASTEROID_SCALE * view::AssetsManager::scale);
        auto b = rock->getBounds(rock.get());
        // With the pivot at the centre of its bounds, the rock's position below means its middle.
        rock->setPivotX(b.x + b.width / 2);
        rock->setPivotY(b.y + b.height / 2);
        rock->setPosition(rocks[static_cast<size_t>(n - 1)].x * ASTEROID_PLACE * s,
                          rocks[static_cast<size_t>(n - 1)].y * ASTEROID_PLACE * s);
        rock->setTouchable(false);
        content->addChild(std::move(rock));
    }
    // Sized in full before the loop, so the Step references handed to makeStep stay valid. Without
    // a map the entries remain TYPE_UNKNOWN with null buttons.
    _steps.assign(STEPS_PER_PAGE, Step{});
    for (int j = 0; j < STEPS_PER_PAGE && map; ++j) {
        // With two steps completed, 0 and 1 are finished, 2 is selected, 3 and 4 are greyed. With
        // five completed no step is selected, so nothing pulses.
        const int type = _completed >= STEPS_PER_PAGE || j < _completed ? TYPE_FINISHED
                         : j == _completed                              ? TYPE_SELECTED
                                                                        : TYPE_GREYED;
        auto step = makeStep(j, type, _steps[static_cast<size_t>(j)]);
        const model::MapPoint& at = map->positions[static_cast<size_t>(j)];
        step->setPosition(at.x * s, at.y * s);
        step->setScale(s);
        content->addChild(std::move(step));
    }
    strip->addPage(std::move(picture), std::move(content), pageW);
    // A stage wider than the picture: the picture runs on, mirrored, to the stage's edge, where
    // bare stage showed as a dark bar.
    if (pageW < W) {
        auto mirror = assets.createImage(mapArtName(static_cast<size_t>(w - 1), 0));
        mirror->setScale(PAGE_ART_SCALE * s);
        mirror->setScaleX(-mirror->scaleX());
        // Edge to edge with the picture's own art, not its outline's overhang.
        const double k = PAGE_ART_SCALE * s;
        // pageArtWidth works in unscaled art units, so the page width is divided by the scale
        // going in and the result multiplied coming out.
        const double artW = map && !map->classInstances.empty()
                                ? ArcadeScreen::pageArtWidth(map->classInstances[0], pageW / k) * k
                                : pageW;
        // The flipped art extends to the left of its x. With pageW 1000 and artW 990, x is 980 and
        // the art starts at -10 in a page that begins at 1000, so it meets the picture's art at
        // 990.
        mirror->setX(2 * artW - pageW);
        auto rest = std::make_unique<platform::Sprite>();
        rest->addChild(std::move(mirror));
        rest->setTouchable(false);
        // Rounded up, so a fraction of a pixel cannot leave a gap at the stage's edge.
        strip->addPage(std::move(rest), nullptr, std::ceil(W - pageW));
    }
    _stepsContainer = addChild(std::move(strip));
    _stepsContainer->finishDraw(CLOUDS_DOWN_REF * W / REFERENCE_WIDTH, pageH);

    TopMenuBar::addTo(*this);
    createBackButton("buttonBack", std::nullopt, true, BACK_SCALE);
    auto menu = std::make_unique<SideNotifMenu>(*this, _teamInitials);
    _sideMenu = addChild(std::move(menu));
    // Taken while the menu is still at its initial position. The buttons hang around x = 0, so the
    // left bound is negative: with bounds from -30, width 60, stage 960 and scale 1, x becomes 960
    // - 30 - 10 = 920.
    auto mb = _sideMenu->getBounds(this);
    _sideMenu->setPosition(W - (mb.x + mb.width) - 10 * view::AssetsManager::scale,
                           (H - mb.height) / 2 - mb.y);
}

void ArcadeAlternScreen::stepTouch(int j) {
    if (_objectiveDisplayed || !_currentWorld || j < 0 || j >= STEPS_PER_PAGE) return;
    const int g = _currentWorld->startIndex + j;
    // The difference is the step's index within its world when the world's startIndex is 5 *
    // (worldId - 1). Equal to _completed is the current step and is let through; anything beyond
    // it is still locked. This guards direct calls too, which bypass the missing handler of a
    // greyed step.
    if (g - STEPS_PER_PAGE * (_currentWorld->worldId - 1) > _completed) return;
    auto* brief = Screen::create<ObjectiveScreenAltern>("alternbadge_" + std::to_string(g + 1), this, g + 1,
                                                        STEPS_PER_PAGE * (_alternWorldID - 1));
    _objectiveDisplayed = true;
    // The briefing may hide after this map is destroyed, so its listener checks the handle before
    // writing to the flag.
    std::weak_ptr<Screen*> me = handle();
    brief->addEventListener(HIDDEN_EVENT, [this, me](platform::Event&) {
        if (!me.expired()) _objectiveDisplayed = false;
    });
    brief->display(false);
}

void ArcadeAlternScreen::openSkills() {
    if (_objectiveDisplayed || !_currentWorld) return;
    hide();
    Screen::create<ManageScreen>(-1, _currentWorld->startIndex, _currentWorld)->display();
}

void ArcadeAlternScreen::openTournament() {
    if (_objectiveDisplayed) return;
    hide();
    // The initials are empty when no team matches the device language.
    Screen::create<TeamSelectionScreen>(_teamInitials)->display();
}

void ArcadeAlternScreen::switchToStory() {
    if (!_currentWorld) return;
    // The selector is reused only while it is still alive; otherwise the story map is made without
    // an owner.
    Screen* owner = _mapSelectorLife.expired() ? nullptr : _mapSelector;
    auto* story = Screen::create<ArcadeScreen>(false, -1, owner != nullptr, owner);
    const auto& worlds = model::WorldData::worlds();
    const model::World* storyWorld = nullptr;
    for (const auto& wd : worlds)
        if (wd->worldId == _currentWorld->worldId) storyWorld = wd.get();
    const int level = userLevel();
    // A story world the user has already passed opens at its first level, any other at the user's
    // own level. With startIndex 0 and endIndex 19, level 30 opens at 1 because 19 < 29, while
    // level 15 stays at 15.
    story->initLevel(storyWorld && storyWorld->endIndex < level - 1 ? storyWorld->startIndex + 1 : level);
    if (owner)
        story->display(false);
    else
        story->display();
    hide();
    if (kw::SoundManager::exists()) controller::Ambient::switchTo("MainTheme");
}

void ArcadeAlternScreen::backClickedHandler(platform::Event& event) {
    if (_objectiveDisplayed) return;
    Screen::backClickedHandler(event);
    // The hook, when set, decides alone and may be given a null owner. Without it a living owner
    // is shown again, and failing that the main menu is created.
    Screen* owner = _mapSelectorLife.expired() ? nullptr : _mapSelector;
    const int worldId = _alternWorldID;
    if (selectorReturn())
        selectorReturn()(owner, worldId);
    else if (owner)
        owner->display();
    else
        Screen::create<MainScreenAnimated>()->display();
    hide();
}

// This and the lookups below accept any index: before the first build or out of range they give
// null, TYPE_UNKNOWN or an empty list.
Button* ArcadeAlternScreen::stepButton(int j) const {
    return j >= 0 && static_cast<size_t>(j) < _steps.size() ? _steps[static_cast<size_t>(j)].button : nullptr;
}

int ArcadeAlternScreen::stepType(int j) const {
    return j >= 0 && static_cast<size_t>(j) < _steps.size() ? _steps[static_cast<size_t>(j)].type
                                                            : TYPE_UNKNOWN;
}

std::vector<std::string> ArcadeAlternScreen::stepGems(int j) const {
    return j >= 0 && static_cast<size_t>(j) < _steps.size() ? _steps[static_cast<size_t>(j)].gems
                                                            : std::vector<std::string>{};
}

bool ArcadeAlternScreen::stepPulses(int j) const {
    if (j < 0 || static_cast<size_t>(j) >= _steps.size()) return false;
    const Step& step = _steps[static_cast<size_t>(j)];
    // Ring and glow must both be running; a step that is not the selected one has neither, so the
    // answer is false.
    return step.ring && platform::Tweener::isTweening(step.ring) && step.glow &&
           platform::Tweener::isTweening(step.glow);
}

platform::Sprite* ArcadeAlternScreen::skillsButton() const {
    return _sideMenu ? _sideMenu->skillBtn : nullptr;
}
platform::Sprite* ArcadeAlternScreen::tournamentButton() const {
    return _sideMenu ? _sideMenu->wcBtn : nullptr;
}
platform::Sprite* ArcadeAlternScreen::switchButton() const {
    return _sideMenu ? _sideMenu->alternBtn : nullptr;
}

// Stops the tweens by handle and then by target, so no endless tween keeps writing to a ring or
// glow that is about to be deleted. Both lists end empty, which makes repeated calls harmless.
void ArcadeAlternScreen::killPulse() {
    for (auto& t : _pulse) t.kill();
    _pulse.clear();
    for (const void* target : _pulseTargets) platform::Tweener::killTweensOf(target);
    _pulseTargets.clear();
}

void ArcadeAlternScreen::hide() {
    // The pulse stops as soon as hiding begins, not when the screen has gone.
    killPulse();
    Screen::hide();
}

void ArcadeAlternScreen::hideTimeout() {
    // The pointer is kept here, so dispose() may dispose the menu a second time; the menu's stop()
    // copes with that.
    if (_sideMenu) _sideMenu->dispose();
    Screen::hideTimeout();
}

void ArcadeAlternScreen::dispose() {
    // The guard makes a second call do nothing. The pointers are cleared before the base class
    // disposes the screen, so the lookups above return null from then on.
    if (isDisposed()) return;
    killPulse();
    if (_sideMenu) _sideMenu->dispose();
    _sideMenu = nullptr;
    _steps.clear();
    _stepsContainer = nullptr;
    Screen::dispose();
}

}  // namespace ui
