/*
 * Shows the keeper and up to four field players of the user's team, each figure labelled and
 * tappable. loadAssets() registers art that init() later fetches by name; init() builds the scene
 * once and on later runs renews just the team panel and the menu bar. A tap hands the player to a
 * contract screen that this screen creates and keeps, and a step back picks the next screen
 * through hooks shared by all instances. Both ways end in hide(), where _disposeOnHide decides
 * whether the contract screen is kept. The maps keyed by figure are valid only as long as the
 * players' field.
 */
#include "ui/manage/ManageScreen.h"

#include <algorithm>
#include <cmath>

#include "controller/VectorSkinClip.h"
#include "gameplay/Formations.h"
#include "gameplay/Position.h"
#include "kw/sounds/SoundManager.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "model/BasePlayerData.h"
#include "model/Cache.h"
#include "model/TeamColor.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "model/World.h"
#include "model/WorldAltern.h"
#include "model/WorldData.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/display/Image.h"
#include "platform/display/TextSprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/BaseUserInfoPanel.h"
#include "ui/Button.h"
#include "ui/GameScreen.h"
#include "ui/TopMenuBar.h"
#include "ui/contract/ContractScreen.h"
#include "ui/manage/PlayerAsset.h"
#include "ui/manage/PlayerNamePanel.h"
#include "ui/manage/PlayerSelectorPanel.h"
#include "ui/manage/TeamSkillPanel.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SoundTable.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
// Null when there is no cache, so each caller checks the result before it reads the team.
model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

// Built on the first call and never destroyed, so a formation taken from it stays usable for as
// long as the program runs.
const gameplay::Formations& formations() {
    static platform::NeverDestroyed<gameplay::Formations> table;
    return table.get();
}

// The team panel, in its own units.
constexpr double BADGE_Y = 10, BADGE_FRAME = 60, BAR_HEIGHT = 34, BAR_NARROWER = 10, BAR_BELOW = 12;
constexpr double STARS_X = 145, STARS_BELOW = 55, PANEL_MARGIN = 20;
// Figures, in units of the pitch art times f.
constexpr double FIELD_LEFT = 340, FIELD_ABOVE = 80, KEEPER_LEFT = 180, KEEPER_ABOVE = 70 + 55;
// Figure labels, in the figure's units.
constexpr double NAME_ABOVE = 10, ROLE_GAP = 2, STAR_RIGHT = 10;
// Labels keep within this many widths of the figure at its full size: wider, they ran over the
// neighbours and their stars.
constexpr double LABEL_ROOM = 1.0;
// Whatever the room and the figure's shrink, a label's capitals stay this tall (px at UI scale); a
// capital is this many ems of the font size.
constexpr double LABEL_CAPS = 9.5, CAPS_PER_EM = 0.7;
// Between two labelled figures, in stage pixels; the figures shrink by the step, at most the rounds.
constexpr double FIGURE_GAP = 4, SHRINK_STEP = 0.94;
// After the last round a figure stands at 0.94 to the 12th, about 0.48 of its full size.
constexpr int SHRINK_ROUNDS = 12;

// The scale a label of `width` (its own units) is drawn at inside a figure shrunk by `shrink`: its
// full size, squeezed to the room, but never so small that its capitals are hard to read.
double labelScale(const platform::DisplayObject& label, double width, double room, double shrink) {
    // 1 / shrink cancels the scale the label inherits from its figure. For a figure 80 wide at
    // shrink 0.5 the room is 160: a label of 100 would take 200, so k falls from 2 to 1.6 and the
    // label shows 80 wide, as wide as the unshrunk figure.
    double k = 1 / shrink;
    if (width * k > room) k = room / width;
    // The floor wins over the room. At font size 20 and shrink 0.5, k is at least 9.5 / 0.7 / 10,
    // about 1.36. A label that is not a text sprite has no floor.
    if (const auto* t = dynamic_cast<const platform::TextSprite*>(&label); t && t->drawnFontSize() > 0)
        k = std::max(k, LABEL_CAPS / CAPS_PER_EM / (t->drawnFontSize() * shrink));
    return k;
}
}  // namespace

// Replaces the whole set at once: a hook left empty in the new set is empty for every screen.
void ManageScreen::setDestinations(Destinations d) {
    destinations() = std::move(d);
}

ManageScreen::Destinations& ManageScreen::destinations() {
    static platform::NeverDestroyed<Destinations> d;
    return d.get();
}

// The order of the tests decides: no previous screen comes first, then a special world, which wins
// even if the previous screen is a map. A demo match counts as the main menu; without the
// isDemoMatch hook every GameScreen is taken for a real match.
ManageScreen::Back ManageScreen::backDestination(const Screen* previous,
                                                 const model::WorldAltern* fromWorld) {
    auto& d = destinations();
    if (!previous) return Back::MainMenu;
    if (fromWorld) return Back::SpecialWorldMap;
    if (d.isMapScreen && d.isMapScreen(*previous)) return Back::StoryMap;
    if (const auto* match = dynamic_cast<const GameScreen*>(previous);
        match && !(d.isDemoMatch && d.isDemoMatch(*previous)))
        return const_cast<GameScreen*>(match)->isFinished() ? Back::MatchAgain : Back::NextMatch;
    return Back::MainMenu;
}

ManageScreen::ManageScreen(int level, int stepToGetback, const model::WorldAltern* fromWorld)
    : Screen(false, true), _stepToGetBack(stepToGetback), _fromWorld(fromWorld) {
    auto* user = profile();
    // -1 stands for the profile's own level, or 1 when there is no profile.
    _level = level == -1 ? (user ? static_cast<int>(user->level()) : 1) : level;
    if (user) _formation = formations().getFormationByPlayersCount(user->team()->formationId());
    // Created with this screen, not at the first tap, so that loadAssets() can register its art in
    // the same load. The pointer is raw; _cLife tells whether the screen behind it still exists
    // and is tested before the pointer is used.
    _cScreen = Screen::create<ContractScreen>(_level);
    _cLife = _cScreen->handle();
}

ManageScreen::~ManageScreen() = default;

void ManageScreen::loadAssets() {
    clearPreviousAtlasses();
    auto& assets = view::AssetsManager::instance();
    if (_cLife.lock() && _cScreen) _cScreen->registerAssets();
    for (const char* name : {"lights", "topBar", "bottomBar", "teambg"})
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
    assets.registerSkinnedObject(std::make_unique<PlayerNamePanel>(), PlayerNamePanel::NAME);
    assets.registerSkinnedObject(std::make_unique<PlayerSelectorPanel>(), PlayerSelectorPanel::NAME);
    if (auto* user = profile()) {
        auto bar = platform::SymbolLibrary::create("teamColorBg");
        // The tint is the home shirt's colour and goes on before the registration, so the image
        // made from it is already coloured.
        bar->setColorTransform(
            controller::VectorSkinClip::toPlatform(user->team()->homeShirtColor().toColorTransform()));
        assets.registerDisplayObject(std::move(bar), "teamColorBg");
        if (const model::Badge* b = user->team()->badgeClass(); b && platform::SymbolLibrary::has(b->art))
            assets.registerDisplayObject(platform::SymbolLibrary::create(b->art), "badge");
    }
    TeamSkillPanel::registerAssets();
    if (auto* user = profile()) {
        const auto& team = *user->team();
        // A role is a set of bits, so it is masked and not compared: 12 & 8 is non-zero too.
        // Players with this bit wear the keeper's colour as both shirt and shorts.
        for (const auto& p : team.players())
            if (p->role() & 8)
                PlayerAsset::registerBody(*p, team.homeKeeperColor(), team.homeKeeperColor());
            else
                PlayerAsset::registerBody(*p, team.homeShirtColor(), team.homeShortColor());
    }
    // Levels above 40 use the world of level 40, so 57 looks up 40. If no world is found, a fixed
    // background takes its place.
    const model::World* world = model::WorldData::getWorldByLevel(std::min(_level, 40));
    assets.registerDisplayObject(
        platform::SymbolLibrary::create(world ? world->manageClass : "manage_russia"), "bg");
    TopMenuBar::registerAssets();
    launchAssetLoading();
}

void ManageScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
    // Whatever the base class has added by now may cover the back button. Its background is raised
    // first and the button second, which leaves the button on top.
    if (_backButtonBg) setChildIndex(_backButtonBg, numChildren() - 1);
    if (_backButton) setChildIndex(_backButton, numChildren() - 1);
}

void ManageScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight();
    _uiScaleRatio = W / REFERENCE_WIDTH;
    // A later run, as when the screen is shown again after a hide that kept it. The field and its
    // figures stay as they are; the new panel and bar are added on top, so the back button has to
    // be raised again.
    if (_initialized) {
        createTeamPanel();
        TopMenuBar::addTo(*this);
        if (_backButtonBg) setChildIndex(_backButtonBg, numChildren() - 1);
        if (_backButton) setChildIndex(_backButton, numChildren() - 1);
        return;
    }
    _initialized = true;

    auto bg = assets.createImage("bg");
    bg->setScale(2);
    _scaleRatio = Screen::scaleToStageRatio(bg.get());
    // The picture stands on the stage's bottom edge, from which the figures' posts are measured; a
    // picture taller than the stage loses its top.
    bg->setPosition(0, H - bg->height());
    _bg = addChild(std::move(bg));

    auto* lights = addChild(assets.createImage("lights"));
    lights->setScale(2 * _scaleRatio);
    lights->setPosition(130 * view::AssetsManager::scale, 0);
    // Runs back and forth without end, so the handle is kept for hide() and dispose() to stop it.
    _tweenLoop = platform::Tweener::to(lights, LIGHTS_S, {{"alpha", LIGHTS_ALPHA}},
                                       {.ease = platform::Ease::Linear, .repeat = -1, .yoyo = true});

    auto* top = addChild(assets.createImage("topBar"));
    top->setScale(_uiScaleRatio);
    top->setPosition(0, 0);
    auto* bottom = addChild(assets.createImage("bottomBar"));
    bottom->setScale(_uiScaleRatio);
    bottom->setPosition(kw::BuiltInGraphics::centred(W, bottom->width()), H - bottom->height());

    TopMenuBar::addTo(*this);
    // Held by its own pointer and not added as a child here, which is why hide() and dispose()
    // dispose of it by hand.
    _userP = std::make_unique<BaseUserInfoPanel>();
    _userP->init();
    createTeamPanel();
    createPlayersField();
    createBackButton("buttonBack", std::nullopt, true, BACK_SCALE);
}

void ManageScreen::createTeamPanel() {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double s = view::AssetsManager::scale;
    // The old panel goes first, so the method can run again and show the team's present name and
    // stars.
    if (_pTeam) (void)removeChild(_pTeam, true);
    _pTeam = nullptr;
    auto* user = profile();
    if (!user) return;
    const auto& team = *user->team();

    auto* panel = addNew<platform::Sprite>();
    _pTeam = panel;
    // Measured now but added after the frame and the bar, since it gives them their place and yet
    // is drawn over them.
    auto badge = assets.createImage("badge");
    const double badgeW = badge->width(), badgeH = badge->height();
    badge->setPosition(-badgeW / 2, BADGE_Y);
    auto* frame = panel->addChild(assets.createImage("teambg"));
    // Centres the frame on the badge's height: a badge 80 high gives 10 + (80 - 60) / 2 = 20, and
    // the bar then starts at 32.
    const double frameTop = BADGE_Y + (badgeH - BADGE_FRAME) / 2;
    frame->setPosition(0, frameTop);
    auto* bar = panel->addChild(assets.createImage("teamColorBg"));
    bar->setWidth(frame->width() - BAR_NARROWER);
    bar->setHeight(BAR_HEIGHT);
    bar->setPosition(BAR_NARROWER / 2, frameTop + BAR_BELOW);
    panel->addChild(std::move(badge));
    if (auto* names = assets.getSkinnedObjectAs<PlayerNamePanel>(PlayerNamePanel::NAME);
        names && names->_playerNameTf) {
        auto tf = names->_playerNameTf->clone();
        tf->setHAlign(platform::HAlign::Left);
        // The badge's right half covers the start of the bar. With a frame of 300 and a badge of
        // 80 the name has 250 units, from 40 to 290.
        tf->setWidth(frame->width() - badgeW / 2 - 10);
        tf->setHeight(BAR_HEIGHT);
        if (auto text = tf->flattenCopy(team.name(), true)) {
            text->setPosition(badgeW / 2, frameTop + BAR_BELOW + (BAR_HEIGHT - text->height()) / 2);
            panel->addChild(std::move(text));
        }
    }
    // Five stars, each filled by what remains of the team's rating.
    auto* stars = panel->addChild(std::make_unique<TeamSkillPanel>(team));
    stars->display(STARS_X, frameTop + STARS_BELOW);
    panel->setScale(s);
    // The bounds below are taken in the screen's coordinates, so the panel must stand at zero for
    // them to be pure offsets.
    panel->setPosition(0, 0);
    // Placed by what it draws: the badge's picture may stand off its own origin.
    const auto drawn = panel->getBounds(this);
    // At scale 1 on a stage 640 high, bounds with left -40 and bottom 110 put the panel at x 60
    // and y 510, which leaves 20 free on both sides.
    panel->setPosition(PANEL_MARGIN * s - drawn.left(),
                       native.stageHeight() - PANEL_MARGIN * s - drawn.bottom());
}

void ManageScreen::createPlayersField(int) {
    if (_playersField) (void)removeChild(_playersField, true);
    _playersField = nullptr;
    // These hold raw pointers to figures that went with the old field, so they are emptied
    // together with it.
    _figures.clear();
    _pViewToPData.clear();
    _pViewToRole.clear();
    _labels.clear();
    auto* user = profile();
    if (!user || !_bg) return;
    const auto& team = *user->team();
    const double f = _scaleRatio, s = view::AssetsManager::scale;
    const double left = _bg->x(), bottom = _bg->y() + _bg->height();
    _playersField = addNew<platform::Sprite>();
    // The field was just added above the team panel; this puts the panel back in front.
    if (_pTeam) setChildIndex(_pTeam, numChildren() - 1);

    auto place = [&](model::BasePlayerData& p, double x, double yBottom, unsigned role) {
        auto figure = std::make_unique<PlayerAsset>(p);
        figure->setScale(s);
        figure->play(0);
        auto* fig = _playersField->addChild(std::move(figure));
        // yBottom is where the feet stand. The height is read before the labels are added, as they
        // become children of the figure and would count in it.
        fig->setPosition(x, yBottom - fig->height());
        addPlayerName(*fig, p, role, 1);
        _pViewToPData[fig] = &p;
        _pViewToRole[fig] = role;
        _figures.push_back(fig);
        fig->addEventListener(platform::TouchEvent::TOUCH, [this, fig](platform::Event& e) {
            auto* touches = platform::TouchEvent::from(e);
            const platform::Touch* t = touches ? touches->getTouch(fig) : nullptr;
            if (!t || t->phase != platform::TouchPhase::Ended) return;
            // The finger has to lift over the figure: sliding off it before letting go cancels the
            // tap.
            if (fig->hitTest(t->getLocation(fig)) == nullptr) return;
            figureTapped(fig);
        });
    };
    auto field = team.fieldPlayers();
    // A player beyond the formation's posts, or with no formation at all, stands at post 0, 0 with
    // role 0.
    for (size_t k = 0; k < 4 && k < field.size(); ++k) {
        math::Vector2D manage{0, 0};
        unsigned role = 0;
        if (_formation && k < _formation->positions.size()) {
            manage = _formation->positions[k].manage;
            role = _formation->positions[k].role;
        }
        place(*field[k], left + FIELD_LEFT * f + COLUMN_STEP * f * manage.x,
              bottom - ROW_STEP * f * manage.y - FIELD_ABOVE * f, role);
    }
    // Role 0 makes the label fall back to the keeper's own role.
    if (auto* keeper = team.keeper()) place(*keeper, left + KEEPER_LEFT * f, bottom - KEEPER_ABOVE * f, 0);
    separateFigures();
}

// The formation's posts stand closer than a figure with its name, role and star is wide: the labels
// lay over the neighbours. Every figure shrinks alike about its feet until none touches another; the
// labels keep a readable size and are laid out again over the shrunk figure.
void ManageScreen::separateFigures() {
    // Piece by piece (the drawing, the name, the role, the star): the labels stand wider than the
    // figure, and an empty corner of one's box may lie over another.
    auto touching = [this] {
        auto pieces = [this](platform::DisplayObject* fig) {
            std::vector<platform::Rectangle> out;
            if (auto* c = fig->asContainer())
                for (const auto& child : c->children()) out.push_back(child->getBounds(_playersField));
            return out;
        };
        // Two pieces touch when they are closer than the gap on both axes. With one ending at 100,
        // a neighbour starting at 103 touches (99 < 100) and one starting at 104 does not.
        for (size_t i = 0; i < _figures.size(); ++i)
            for (size_t j = i + 1; j < _figures.size(); ++j)
                for (const auto& a : pieces(_figures[i]))
                    for (const auto& b : pieces(_figures[j]))
                        if (a.x - FIGURE_GAP < b.right() && b.x - FIGURE_GAP < a.right() &&
                            a.y - FIGURE_GAP < b.bottom() && b.y - FIGURE_GAP < a.bottom())
                            return true;
        return false;
    };
    const double s = view::AssetsManager::scale;
    // Stops at the first round without contact, or after the last round even if some figures still
    // touch.
    for (int round = 0; round < SHRINK_ROUNDS && touching(); ++round)
        for (platform::DisplayObject* fig : _figures) {
            auto* figure = fig->asContainer();
            if (!figure) continue;
            // The labels go before the figure is measured, so that both bounds hold the drawing
            // alone and the feet stay where they were.
            for (platform::DisplayObject* label : _labels[fig]) (void)figure->removeChild(label, true);
            _labels[fig].clear();
            const auto was = fig->getBounds(_playersField);
            fig->setScale(fig->scaleX() * SHRINK_STEP);
            const auto now = fig->getBounds(_playersField);
            // Keeps the middle and the bottom fixed. A drawing from x 100, 50 wide, that shrinks
            // to 47 at the same left edge moves right by 1.5; a bottom that rises from 300 to 294
            // moves down by 6.
            fig->setPosition(fig->x() + (was.x + was.width / 2) - (now.x + now.width / 2),
                             fig->y() + was.bottom() - now.bottom());
            // The full scale is s, so the quotient is the shrink so far: 0.94 after one round,
            // about 0.88 after two.
            addPlayerName(*figure, *_pViewToPData[fig], _pViewToRole[fig], fig->scaleX() / s);
        }
}

void ManageScreen::addPlayerName(platform::DisplayObjectContainer& figure, const model::BasePlayerData& p,
                                 unsigned role, double shrink) {
    auto& assets = view::AssetsManager::instance();
    auto* selector = assets.getSkinnedObjectAs<PlayerSelectorPanel>(PlayerSelectorPanel::NAME);
    if (!selector) return;
    auto& labels = _labels[&figure];
    // Centred on the figure's own drawing, whose origin is not its left edge.
    const platform::Rectangle own = figure.getBounds(&figure);
    const double w = own.width, middle = own.x + own.width / 2;
    // The figure's full-size width in its own, now smaller, units: 80 at shrink 0.5 gives 160.
    const double room = LABEL_ROOM * w / shrink;
    double top = own.y - NAME_ABOVE;
    if (selector->_playerSelectorTf) {
        auto tf = selector->_playerSelectorTf->clone();
        if (auto name = tf->flattenCopy(p.name(), true)) {
            name->setScale(name->scaleX() * labelScale(*name, name->width(), room, shrink));
            auto* shown = figure.addChild(std::move(name));
            // x is 0 for the moment, so that the ink's left edge is its offset from x. With the
            // middle at 50 and ink from 10, 60 wide, the name moves to x 10.
            shown->setPosition(0, top - shown->height());
            // Centred by its letters: the style's box is wider than what it draws.
            const platform::Rectangle ink = shown->getBounds(&figure);
            shown->setX(middle - (ink.x + ink.width / 2));
            // The role line stacks above the name; without a name it takes the name's place.
            top = shown->y() - ROLE_GAP;
            labels.push_back(shown);
        }
    }
    if (selector->_pPositionTf) {
        auto tf = selector->_pPositionTf->clone();
        tf->setHAlign(platform::HAlign::Left);
        tf->setWidth(tf->width() * 2);
        // The post's role is shown if there is one, otherwise the player's own.
        const unsigned shown = role ? role : p.role();
        if (auto label = tf->flattenCopy(gameplay::Position::roleToLabel(shown), true)) {
            auto star = std::make_unique<platform::Sprite>();
            TeamSkillPanel::displayStar(p.skill(), *star, 0, 0);
            star->setScale(STAR_SCALE);
            // The role and its star shrink together to the room; the star keeps the label's height.
            const double whole = label->width() + STAR_RIGHT + star->width();
            // One factor for label, gap and star keeps their proportions. At shrink 1, 40 + 10 +
            // 20 in a room of 56 gives 0.8, and the group becomes 32 + 8 + 16 = 56, unless the
            // readable minimum asks for more.
            const double k = labelScale(*label, whole, room, shrink);
            label->setScale(label->scaleX() * k);
            star->setScale(STAR_SCALE * k);
            const double groupW = label->width() + STAR_RIGHT * k + star->width();
            const double labelY = top - label->height();
            label->setPosition(middle - groupW / 2, labelY);
            star->setPosition(label->x() + label->width() + STAR_RIGHT * k,
                              labelY + (label->height() - star->height()) / 2);
            labels.push_back(figure.addChild(std::move(label)));
            labels.push_back(figure.addChild(std::move(star)));
        }
    }
}

model::BasePlayerData* ManageScreen::playerOf(const platform::DisplayObject* figure) const {
    auto it = _pViewToPData.find(figure);
    return it == _pViewToPData.end() ? nullptr : it->second;
}

void ManageScreen::figureTapped(platform::DisplayObject* figure) {
    auto* p = playerOf(figure);
    auto* user = profile();
    if (!p || !user || !_cLife.lock() || !_cScreen) return;
    if (kw::SoundManager::exists())
        if (platform::Sound* sound = view::SoundTable::audio("ButtonHit"))
            kw::SoundManager::instance().PlaySound(sound);
    const auto role = _pViewToRole[figure];
    // The contract screen gets this screen as well as the player, along with the player's index in
    // the team and the role of the post, which is 0 for the keeper.
    _cScreen->initLandingPlayer(*p, this, user->team()->indexOf(p->id()), role);
    _cScreen->display(false);
    // Set before hide(), which would otherwise dispose of the contract screen just displayed.
    _disposeOnHide = false;
    hide();
}

void ManageScreen::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    auto& d = destinations();
    Screen* target = nullptr;
    switch (backDestination(previousScreen(), _fromWorld)) {
        case Back::MainMenu:
            if (d.mainMenu) target = d.mainMenu();
            break;
        case Back::SpecialWorldMap:
            if (d.specialWorldMap && _fromWorld) target = d.specialWorldMap(*_fromWorld);
            break;
        case Back::StoryMap:
            if (d.storyMap) target = d.storyMap(_stepToGetBack);
            break;
        case Back::MatchAgain:
            target = previousScreen();
            break;
        // This hook gets the old match and returns no screen to show, so target stays null.
        case Back::NextMatch:
            if (d.nextMatch)
                if (auto* match = dynamic_cast<GameScreen*>(previousScreen())) d.nextMatch(*match);
            break;
    }
    // The target is displayed before this screen hides. With no target the screen hides all the
    // same.
    if (target) target->display();
    _disposeOnHide = true;
    hide();
}

void ManageScreen::hide() {
    if (_disposeOnHide) {
        _tweenLoop.kill();
        // The handle is tested first, because the raw pointer must not be followed once the
        // contract screen is gone.
        if (_cLife.lock() && _cScreen && !_cScreen->isDisposed()) {
            _cScreen->hide();
            _cScreen->dispose();
        }
        _cScreen = nullptr;
        _cLife.reset();
        if (_userP) _userP->dispose();
        _userP.reset();
    }
    Screen::hide();
}

void ManageScreen::dispose() {
    if (isDisposed()) return;
    _tweenLoop.kill();
    // Repeats the cleanup of hide(), since the screen can be disposed of without a hide or after
    // one that kept the contract screen. After a full hide() the pointers are already null and
    // these steps do nothing.
    if (_cLife.lock() && _cScreen && !_cScreen->isDisposed()) _cScreen->dispose();
    _cScreen = nullptr;
    _cLife.reset();
    if (_userP) _userP->dispose();
    _userP.reset();
    // The base class destroys the children, so the pointers and maps that refer to them are
    // cleared first.
    _playersField = nullptr;
    _pTeam = nullptr;
    _bg = nullptr;
    _figures.clear();
    _pViewToPData.clear();
    _pViewToRole.clear();
    _labels.clear();
    Screen::dispose();
}

}  // namespace ui
