/*
 * Shows the bracket of the user's current cup and leads from it to the next match, the trophies, a
 * new cup or the main menu. init() slides the table in, and the end of that slide calls
 * fillBracket(), which either draws the recorded rounds at once or, when there are none, starts a
 * draw that drawStep() plays crest by crest. The buttons appear once the bracket is complete.
 * _listEnded records that moment, and backClickedHandler() resets the cup if it hasn't come. Ways
 * out end in hide(), whose _leaving flag makes late callbacks return early.
 */
#include "ui/worldcup/TournamentScreen.h"

#include <cmath>

#include "controller/AmbientManager/Ambient.h"
#include "kw/i18n/I18n.h"
#include "kw/sounds/SoundManager.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "model/WorldCupBracket.h"
#include "model/WorldCupDraw.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldCupTie.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/Button.h"
#include "ui/SimpleLoadingScreen.h"
#include "ui/TopMenuBar.h"
#include "ui/popups/GenericPopup.h"
#include "ui/worldcup/TrophiesScreen.h"
#include "ui/worldcup/WCTitleTextfields.h"
#include "ui/worldcup/WorldCupArt.h"
#include "ui/worldcup/WorldCupGameScreen.h"
#include "ui/worldcup/WorldCupNavigation.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
// Crest centres by slot, in units of the table image, one array per round with 8, 4, 2 and 1
// slots. The gaps are uneven (119, 119, 118, 117 and so on in the first round), so a slot's x
// can't be worked out from a fixed step.
constexpr double ANCHOR_X0[8] = {21, 140, 259, 377, 494, 615, 731, 860};
constexpr double ANCHOR_X1[4] = {78, 315, 556, 793};
constexpr double ANCHOR_X2[2] = {188, 672};
constexpr double ANCHOR_X3[1] = {440};
constexpr double BUTTON_INSET_X = 12, BUTTON_INSET_Y = 10;  // units of the plate, times the UI scale
constexpr double BADGE_HALF_HEIGHT = 70;                    // the crests' art, centred on their origin
constexpr double TITLE_GAP = 2;  // units between the title and a bar button above it

model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

// Gives null for an index outside the table, negative ones included, so that a row without a valid
// team leaves its slot empty. The sign is checked before the cast to size_t, which would turn -1
// into a huge number.
const model::WorldCupUserTeamData* tableTeam(int32_t index) {
    const auto& table = model::WorldCupTeamData::worldcupTeams();
    return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)].get()
                                                                   : nullptr;
}
}  // namespace

// The slot isn't checked, so it must lie within its round: round 1, slot 2 gives 556, but slot 4
// would read past the array. Every round from 3 on gives the single centre 440.
double TournamentScreen::anchorX(int round, int slot) {
    switch (round) {
        case 0:
            return ANCHOR_X0[slot];
        case 1:
            return ANCHOR_X1[slot];
        case 2:
            return ANCHOR_X2[slot];
        default:
            return ANCHOR_X3[0];
    }
}

TournamentScreen::TournamentScreen() {
    _popup = Screen::create<GenericPopup>(true);
}

TournamentScreen::~TournamentScreen() = default;

LoadingScreen* TournamentScreen::createLoadingScreen() {
    return SimpleLoadingScreen::shared();
}

// Everything the screen draws with is registered before launchAssetLoading() is called.
void TournamentScreen::loadAssets() {
    clearPreviousAtlasses();
    WorldCupArt::registerScene();
    view::AssetsManager::instance().registerSkinnedObject(std::make_unique<WCTitleTextfields>(),
                                                          WCTitleTextfields::NAME);
    TopMenuBar::registerAssets();
    GenericPopup::registerAssets();
    launchAssetLoading();
}

void TournamentScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
}

void TournamentScreen::setAmbient(double fade) {
    if (kw::SoundManager::exists()) controller::Ambient::playOrSwitchTo(WorldCupArt::THEME, fade);
}

void TournamentScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight(), s = view::AssetsManager::scale;
    model::UserSession* user = profile();
    // Here this is the number of rounds to draw, with 0 meaning that the draw is still to come.
    // fillBracket() later turns it into the index of the latest round.
    _currentRound = user ? model::WorldCupBracket::currentRound(user->currentCupOpponents()) : 0;

    scaleToStageRatio(addChild(assets.createImage(WorldCupArt::BACKGROUND)));

    _tableHolder = addNew<platform::Sprite>();
    auto* table = _tableHolder->addChild(assets.createImage(WorldCupArt::TABLE));
    _glowLayer = _tableHolder->addNew<platform::Sprite>();
    _badgeLayer = _tableHolder->addNew<platform::Sprite>();
    // The glows and crests sit above the table image, the glows under the crests.
    _tableHolder->setChildIndex(table, 0);
    const double scale = TABLE_SCALE * s;
    _tableHolder->setScale(scale);
    // Measured in the holder's own space while both layers are still empty, so the table image
    // alone decides the size. b.x and b.y take out any offset of the art from its origin: with W
    // 1000, width 900, scale 1 and b.x -10, placedX is 50 + 10 = 60.
    platform::Rectangle b = _tableHolder->getBounds(_tableHolder);
    const double placedX = std::round((W - b.width * scale) / 2 - b.x * scale);
    const double placedY = std::round((H - b.height * scale) / 2 - b.y * scale);
    _tableHolder->setPosition(placedX, -b.height * scale);
    // The handle is kept so that stopAnimations() can end the slide, since its completion callback
    // uses this screen.
    _slide =
        platform::Tweener::to(_tableHolder, SLIDE_S, {{"y", placedY}},
                              {.ease = platform::Ease::QuartOut, .onComplete = [this] { fillBracket(); }});

    TopMenuBar::addTo(*this);
    // Read after addTo(), which sets up the bar; without a bar the title sits just 5 scaled units
    // from the top.
    const double barHeight = TopMenuBar::topBar() ? TopMenuBar::topBar()->hBg->height() : 0;
    if (auto* styles = assets.getSkinnedObjectAs<WCTitleTextfields>(WCTitleTextfields::NAME);
        styles && styles->_commoTf) {
        if (auto title = styles->_commoTf->flattenCopy(kw::_("unofficial world tournament"))) {
            title->setScale(TITLE_SCALE * s);
            title->setTouchable(false);
            title->setY(std::round(0.75 * barHeight + 5 * s));
            platform::DisplayObject* shown = addChild(std::move(title));
            WorldCupArt::centreX(*shown, W / 2);
            // The title's line reaches up over the bar's lower edge; a tall accented capital
            // ("NÃO") reached the bar's round buttons: it stays below those it would touch.
            if (TopBar* bar = TopMenuBar::topBar())
                for (Button* button : {bar->achievementsButton(), bar->shareButton()}) {
                    if (!button || !button->visible()) continue;
                    // Both bounds are measured anew for each button, because the first button may
                    // already have pushed the title down.
                    const auto b = button->getBounds(nullptr);
                    const auto t = shown->getBounds(nullptr);
                    // Only a button that overlaps the title sideways can push it, and by just what
                    // is missing. With scale 1, the title at y 60 with its top at 58, a button
                    // bottom at 62 and a gap of 2, the new y is 60 + 62 + 2 - 58 = 66.
                    if (t.x < b.right() && b.x < t.right() && t.y < b.bottom() + TITLE_GAP * s)
                        shown->setY(std::ceil(shown->y() + b.bottom() + TITLE_GAP * s - t.y));
                }
        }
    }
    createBackButton("buttonBack", std::nullopt, true, 0.85);
}

// Returns null and adds nothing when the team or its badge is unknown. The layer owns the crest,
// and the returned pointer merely lets drawStep() remove it again.
platform::DisplayObject* TournamentScreen::placeBadge(int round, int slot, int32_t team) {
    const model::WorldCupUserTeamData* record = tableTeam(team);
    if (!record || !record->badgeClass()) return nullptr;
    auto* badge =
        _badgeLayer->addChild(view::AssetsManager::instance().createImage(record->badgeClass()->art));
    badge->setScale(BADGE_SCALE);
    badge->setPosition(anchorX(round, slot), ANCHOR_Y[round]);
    badge->setTouchable(false);
    return badge;
}

void TournamentScreen::addGlow(int round, int slot) {
    auto* glow = _glowLayer->addChild(view::AssetsManager::instance().createImage(WorldCupArt::GLOW));
    glow->setScale(GLOW_SCALE);
    glow->setPosition(anchorX(round, slot), ANCHOR_Y[round]);
    glow->setTouchable(false);
    // The fade runs back and forth, so its handle goes into _glows for stopAnimations() to kill.
    _glows.push_back(platform::Tweener::to(glow, GLOW_FADE_S, {{"alpha", 0}}, {.repeat = -1, .yoyo = true}));
}

void TournamentScreen::fillBracket() {
    _slide = {};
    model::UserSession* user = profile();
    // Left during the slide: the draw must not start on a screen that is going.
    if (_leaving || isDisposed() || !user) return;
    // Stays false until the buttons are shown, so leaving by the back button in the meantime
    // resets the cup.
    _listEnded = false;
    const auto& rounds = user->currentCupOpponents();
    const int32_t mine = user->worldCupSelectedTeam();
    auto* styles =
        view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>(WorldCupArt::TEXT_FIELDS);
    // With _currentRound 2, rounds 0 and 1 are drawn. The second bound keeps r within the bracket
    // and its anchors.
    for (int r = 0; r < _currentRound && r < model::WorldCupBracket::ROUNDS; ++r) {
        const auto& round = rounds[static_cast<size_t>(r)];
        for (size_t slot = 0; slot < round.size(); ++slot) {
            const model::WorldCupRow& row = round[slot];
            const int s = static_cast<int>(slot);
            placeBadge(r, s, row.teamIndex());
            // Rows of round 0 get a crest but no score line.
            if (r >= 1 && styles && styles->_commonTf) {
                if (auto score = styles->_commonTf->flattenCopy(row.score())) {
                    score->setScale(SCORE_SCALE);
                    score->setTouchable(false);
                    // The crest is centred on its anchor, so its lower edge lies half its scaled
                    // height below. At a scale of 0.5 the score would start 35 + 2 = 37 units
                    // under the anchor.
                    score->setY(ANCHOR_Y[r] + BADGE_HALF_HEIGHT * BADGE_SCALE + 2);
                    WorldCupArt::centreX(*_badgeLayer->addChild(std::move(score)), anchorX(r, s));
                }
            }
            if (row.teamIndex() == mine) {
                addGlow(r, s);
                // The user's team glows in each drawn round it appears in, but _userSlot keeps its
                // place in the latest one only.
                if (r == _currentRound - 1) _userSlot = s;
            }
        }
    }
    if (_currentRound == 0) {
        if (model::WorldCupUserTeamData* team = user->myWorldCupTeam()) team->setHasWon(false);
        _draw = std::make_unique<model::WorldCupDraw>(user->currentCupOpponents(), mine);
        // Must be set before the first drawStep(), which compares each step's slot with it to
        // decide on the glow.
        _userSlot = _draw->userSlot();
        drawStep();
        return;
    }
    // Turns the count into an index: after three drawn rounds the latest is round 2. endDraw()
    // sets 0 in the same sense, as the draw fills round 0.
    _currentRound -= 1;
    if (model::WorldCupBracket::userPlays(rounds, mine)) {
        showButtons(true);
    } else {
        // The won final brought its trophy with it: a bracket shown again pays nothing.
        showButtons(false);
    }
    _listEnded = true;
}

// Plays one step of the draw and schedules itself for the next until the draw is done.
// stopAnimations() drops _draw, so a call that still arrives afterwards returns at once.
void TournamentScreen::drawStep() {
    if (!_draw || _leaving) return;
    if (_draw->done()) return endDraw();
    model::WorldCupDraw::Step step = _draw->next();
    // The last step's crest was only passing through its slot, so it goes before the next one is
    // placed. Crests that stay are not held in _candidate and so are left alone.
    if (_candidate) {
        _candidate->removeFromParent(true);
        _candidate = nullptr;
    }
    platform::DisplayObject* badge = placeBadge(0, step.slot, step.team);
    if (step.stays) {
        if (step.slot == _userSlot) addGlow(0, step.slot);
    } else {
        // May be null when placeBadge() found no crest, in which case the next step has nothing to
        // remove.
        _candidate = badge;
    }
    later(model::WorldCupDraw::delayAfterMs(step), [this] { drawStep(); });
}

// Saves the profile after the whole draw; the single steps don't save. The play button can be
// shown without asking the bracket, since no match of this cup has been played yet.
void TournamentScreen::endDraw() {
    _draw.reset();
    _listEnded = true;
    _currentRound = 0;
    showButtons(true);
    if (model::UserSession* user = profile()) user->save();
}

// Builds a plate with a button on it, centred on `x` in the row. The row owns both, and the
// returned button is there for the caller to attach its click.
Button* TournamentScreen::addButton(platform::DisplayObjectContainer& row, const char* art,
                                    const std::string& caption, double x) {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    auto* plate = row.addNew<platform::Sprite>();
    auto* bg = plate->addChild(assets.createImage("pauseBg"));
    bg->setScale(PLATE_SCALE * s);
    auto* button = plate->addChild(Button::createButton(art));
    button->setText(caption);
    const double inner = bg->width() - 2 * BUTTON_INSET_X * s;
    // width() already includes the current scale, so the ratio is multiplied by scaleX(). A plate
    // 200 wide at UI scale 1 leaves 200 - 24 = 176 inside, so a button 220 wide at scale 1 ends at
    // 0.8. A width of 0 is skipped, as it can't be divided by.
    if (button->width() > 0) button->setScale(inner / button->width() * button->scaleX());
    button->setPosition(BUTTON_INSET_X * s, BUTTON_INSET_Y * s);
    plate->setX(std::round(x - bg->width() / 2));
    return button;
}

// Runs once the bracket is complete. _play stays null when `withPlay` is false, hence the check
// before its listener is added.
void TournamentScreen::showButtons(bool withPlay) {
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight(), s = view::AssetsManager::scale;
    auto* row = addNew<platform::Sprite>();
    _trophies = addButton(*row, Button::BTN_COLOR_BLUE, kw::_("trophies"), W * 0.2);
    _new = addButton(*row, "buttonRed", kw::_("new"), W * 0.5);
    if (withPlay) _play = addButton(*row, "buttonGreen", kw::_("play"), W * 0.8);
    // Read after the buttons are in, since an empty row has no height. The row starts one such
    // height below its final place and slides up.
    const double height = row->height();
    const double y = std::round(H - height - BUTTONS_BOTTOM * s);
    row->setY(y + height);
    platform::Tweener::to(row, BUTTONS_SLIDE_S, {{"y", y}});
    _trophies->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { showTrophies(); });
    _new->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { askNew(); });
    if (_play) _play->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { play(); });
}

// Does nothing if no tie is left or either team is unknown, so the bracket stays usable. Both
// teams are looked up before the animations are stopped.
void TournamentScreen::play() {
    model::UserSession* user = profile();
    if (!user || _leaving) return;
    auto tie = model::WorldCupTie::next(*user);
    if (!tie) return;
    const model::WorldCupUserTeamData* home = tie->homeTeam(*user);
    const model::WorldCupUserTeamData* away = tie->awayTeam(*user);
    if (!home || !away) return;
    stopAnimations();
    Screen::create<WorldCupGameScreen>(home, away, tie->round(), tie->slot(), tie->reverse())->display();
    hide();
}

void TournamentScreen::showTrophies() {
    if (_leaving) return;
    stopAnimations();
    hide();
    Screen::create<TrophiesScreen>()->display(false);
}

void TournamentScreen::askNew() {
    if (!_popup || _leaving) return;
    // Both callbacks hold this local pointer. The second also holds the screen, whose cup it
    // resets before the team selection opens.
    GenericPopup* popup = _popup;
    popup->prepare(kw::_("New tournament?"), kw::_("Start a new tournament and lose your progression?"),
                   {kw::_("Cancel"), kw::_("Ok")},
                   {GenericPopup::call([popup] { popup->hide(); }), GenericPopup::call([this, popup] {
                        popup->hide();
                        model::UserSession* user = profile();
                        if (!user) return;
                        // The win is cleared on the selected team before the reset, while the
                        // selection that finds it still stands.
                        if (model::WorldCupUserTeamData* team = user->myWorldCupTeam())
                            team->setHasWon(false);
                        user->resetWorldCupIfNeeded(true);
                        stopAnimations();
                        WorldCupNavigation::showTeamSelection();
                        hide();
                    })},
                   120, false, {GenericPopup::RED_BTN, GenericPopup::GREEN_BTN});
    popup->display(false);
}

void TournamentScreen::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    if (_leaving) return;
    // A cup whose bracket isn't complete is given up rather than kept half drawn. Once _listEnded
    // is true, going back leaves the cup as it is.
    if (!_listEnded) {
        if (model::UserSession* user = profile()) {
            if (model::WorldCupUserTeamData* team = user->myWorldCupTeam()) team->setHasWon(false);
            user->resetWorldCupIfNeeded(true);
        }
    }
    stopAnimations();
    WorldCupNavigation::showMainMenu();
    hide();
}

// Can be called repeatedly: callers run it before opening the next screen, and hide() and
// dispose() run it again on handles that are already empty.
void TournamentScreen::stopAnimations() {
    _draw.reset();
    _slide.kill();
    _slide = {};
    for (auto& glow : _glows) glow.kill();
    _glows.clear();
}

void TournamentScreen::hide() {
    // Set before anything else, so that a slide or draw callback arriving while the screen goes
    // finds it true and returns.
    _leaving = true;
    stopAnimations();
    Screen::hide();
}

size_t TournamentScreen::badgeCount() const {
    size_t n = 0;
    if (!_badgeLayer) return 0;
    for (int i = 0; i < _badgeLayer->numChildren(); ++i)
        n += dynamic_cast<const platform::Image*>(_badgeLayer->getChildAt(i)) != nullptr;
    return n;
}

void TournamentScreen::dispose() {
    if (isDisposed()) return;
    // The tweens act on children of this screen, so they end before Screen::dispose() runs. The
    // pointers to those children are cleared too, after which badgeCount() gives 0.
    stopAnimations();
    _tableHolder = _glowLayer = _badgeLayer = nullptr;
    _candidate = nullptr;
    _play = _new = _trophies = nullptr;
    if (_popup) _popup->dispose();
    _popup = nullptr;
    Screen::dispose();
}

}  // namespace ui
