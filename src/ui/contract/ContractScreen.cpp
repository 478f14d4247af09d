/*
 * Shows the players of one role on swipeable pages, where the user can raise skills, hire a player
 * and go back with the chosen one put into a line-up slot. initLandingPlayer must run before init:
 * it fills the player list and the page list, which share their indices from then on. Focus
 * changes in the pager keep the landing index and player current, and hiring and going back act on
 * that player. A hire swaps the new record into the list and rebuilds that page. The skills,
 * position and contract panels are single shared objects, set up anew for each page they draw.
 */
#include "ui/contract/ContractScreen.h"

#include <algorithm>
#include <cmath>

#include "controller/TeamShop.h"
#include "kw/i18n/I18n.h"
#include "model/BasePlayerData.h"
#include "model/Cache.h"
#include "model/FormationRoles.h"
#include "model/GameData.h"
#include "model/UserSession.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/BaseUserInfoPanel.h"
#include "ui/Button.h"
#include "ui/PageSwapper.h"
#include "ui/TopMenuBar.h"
#include "ui/contract/PlayerContractPanel.h"
#include "ui/contract/PlayerSkillsPanel.h"
#include "ui/manage/HirePlayerScreen.h"
#include "ui/manage/ManageScreen.h"
#include "ui/manage/PlayerAsset.h"
#include "ui/manage/PlayerPanel.h"
#include "ui/manage/PlayerPositionPanel.h"
#include "ui/manage/TeamSkillPanel.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
using controller::TeamShop;

// Null before the cache exists or while it has no user, so callers must check.
model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

// Layout of a page, in units of the 960 × 640 stage.
constexpr double SKILLS_RIGHT = 20, SKILLS_TOP = 160;
// POSITION_TOP counts only when there is no top bar to measure.
constexpr double POSITION_TOP = 82, POSITION_GAP = 6;
constexpr double FIGURE_LEFT = 90, FIGURE_BOTTOM = 70;
// From the top of the figure to the top of the star.
constexpr double STAR_ABOVE = 70;
constexpr double BADGE_RIGHT = 40, BADGE_BOTTOM = 10;

void sortByPrice(std::vector<model::BasePlayerData*>& list) {
    // Stable, so players of equal price keep the order in which they were collected.
    std::stable_sort(list.begin(), list.end(),
                     [](const model::BasePlayerData* a, const model::BasePlayerData* b) {
                         return a->price() < b->price();
                     });
}
}  // namespace

ContractScreen::ContractScreen(int) : Screen(false, true) {
    _assetsRegistered = true;
}

ContractScreen::~ContractScreen() = default;

void ContractScreen::initLandingPlayer(model::BasePlayerData& landingPlayer, ManageScreen* mScreen,
                                       int formationIndex, unsigned role, int) {
    _landingPlayer = &landingPlayer;
    _manage = mScreen;
    // A weak handle, so that going back can tell whether the manage screen still lives before
    // using the raw pointer.
    _manageLife = mScreen ? mScreen->handle() : std::weak_ptr<Screen*>{};
    _slotIndex = formationIndex;
    // Role 0 means the player's own preferred role. Roles are bit masks, and a player is listed
    // when he shares at least one bit with r.
    const unsigned r = role ? role : model::FormationRoles::preferedRole(landingPlayer.role());

    std::vector<model::BasePlayerData*> own, hireable;
    if (auto* user = profile())
        for (const auto& p : user->team()->players())
            if (p->role() & r) own.push_back(p.get());
    sortByPrice(own);
    for (auto* p : model::GameData::contractPlayers()) {
        if (!(p->role() & r)) continue;
        // Compared by id, as an owned player and his entry among the contract players may be
        // different objects.
        bool listed = std::any_of(own.begin(), own.end(), [&](auto* o) { return o->id() == p->id(); });
        if (!listed) hireable.push_back(p);
    }
    sortByPrice(hireable);
    // Owned players come first, each group cheapest first: own prices 30 and 10 with hireable 20
    // and 5 give 10, 30, 5, 20.
    _orderedPlayers = std::move(own);
    _orderedPlayers.insert(_orderedPlayers.end(), hireable.begin(), hireable.end());

    // Stays at the first page when the landing player is not in the list.
    _landingIndex = 0;
    for (size_t i = 0; i < _orderedPlayers.size(); ++i)
        if (_orderedPlayers[i]->id() == landingPlayer.id()) {
            _landingIndex = static_cast<int>(i);
            break;
        }
    // _pendingPages owns the empty pages until init hands them to the pager, while _pages only
    // points at them.
    _pendingPages.clear();
    _pages.clear();
    for (size_t i = 0; i < _orderedPlayers.size(); ++i) {
        auto page = std::make_unique<platform::Sprite>();
        _pages.push_back(page.get());
        _pendingPages.push_back(std::move(page));
    }
}

// Everything the pages draw from has to be registered under its name before init: the pictures
// buildBackground tiles, the shared panels buildPage looks up and the players' bodies.
void ContractScreen::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    for (auto [name, symbol] :
         {std::pair{"bg1", "bg1"}, std::pair{"bg2", "bg2"}, std::pair{"skillsBg", "LineSkillBg"},
          std::pair{"gate", "gate"}, std::pair{"ground", "ground"}, std::pair{"skillOff", "skillOff"},
          std::pair{"skillOn", "skillOn"}})
        assets.registerDisplayObject(platform::SymbolLibrary::create(symbol), name);
    assets.registerSkinnedObject(std::make_unique<BaseUserInfoPanel>(), BaseUserInfoPanel::NAME);
    assets.registerSkinnedObject(std::make_unique<PlayerSkillsPanel>(), PlayerSkillsPanel::NAME);
    assets.registerSkinnedObject(std::make_unique<PlayerPanel>(), PlayerPanel::FRAME_NAME);
    assets.registerSkinnedObject(std::make_unique<PlayerPositionPanel>(), PlayerPositionPanel::NAME);
    assets.registerSkinnedObject(std::make_unique<PlayerContractPanel>(), PlayerContractPanel::NAME);
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), "textFields");
    registerPlayers(model::GameData::allPlayers());
    // The hireable keepers wear the home kit here like every other player to hire.
    std::vector<model::BasePlayerData*> keepers;
    for (const auto& k : model::GameData::pro_keepers()) keepers.push_back(k.get());
    for (const auto& k : model::GameData::star_keepers()) keepers.push_back(k.get());
    registerPlayers(keepers);
    TeamSkillPanel::registerAssets();
    HirePlayerScreen::registerAssets();
    GenericPopup::registerAssets();
}

// Every figure wears the user's home kit, the players' one to hire as much as the owned ones.
void ContractScreen::registerPlayers(const std::vector<model::BasePlayerData*>& players) {
    auto* user = profile();
    // Without a user the figures get default colours.
    const model::TeamColor shirt = user ? user->team()->homeShirtColor() : model::TeamColor{};
    const model::TeamColor shorts = user ? user->team()->homeShortColor() : model::TeamColor{};
    for (auto* p : players)
        if (p) PlayerAsset::registerBody(*p, shirt, shorts);
}

// Like registerPlayers, but the shirt takes the home keeper colour. Null entries are skipped.
void ContractScreen::registerKeepers(const std::vector<model::BasePlayerData*>& keepers) {
    auto* user = profile();
    const model::TeamColor shirt = user ? user->team()->homeKeeperColor() : model::TeamColor{};
    const model::TeamColor shorts = user ? user->team()->homeShortColor() : model::TeamColor{};
    for (auto* k : keepers)
        if (k) PlayerAsset::registerBody(*k, shirt, shorts);
}

bool ContractScreen::possessesPlayer(const model::BasePlayerData& pData) const {
    auto* user = profile();
    return user && TeamShop::owns(*user, pData);
}

// Limited means not among the contract players, whether the user owns him or not.
bool ContractScreen::isSkillLimited(const model::BasePlayerData& pData) const {
    return !model::GameData::isContractPlayer(pData);
}

// Matches by address, not by id, so a new record must stand in _orderedPlayers before its page can
// be found.
platform::DisplayObjectContainer* ContractScreen::pageOf(const model::BasePlayerData& p) const {
    for (size_t i = 0; i < _orderedPlayers.size() && i < _pages.size(); ++i)
        if (_orderedPlayers[i] == &p) return _pages[i];
    return nullptr;
}

void ContractScreen::init() {
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight();

    // A second call builds the screen anew. The old content goes first, together with the stars,
    // figures and pager that pointed into it.
    if (_initialized) {
        if (_content) (void)removeChild(_content, true);
        // Copied out before forgetBackButton, as the removals after it still need both pointers.
        auto* back = _backButton;
        auto* backBg = _backButtonBg;
        forgetBackButton();
        if (back) (void)removeChild(back, true);
        if (backBg) (void)removeChild(backBg, true);
        _stars.clear();
        _figures.clear();
        _pager = nullptr;
    }
    _initialized = true;
    _content = addNew<platform::Sprite>();
    buildBackground(*_content);

    // The first call takes the pages made by initLandingPlayer. A later one finds none left, makes
    // new ones and points _pages at them.
    std::vector<std::unique_ptr<platform::DisplayObject>> pages = std::move(_pendingPages);
    _pendingPages.clear();
    if (pages.empty())
        for (size_t i = 0; i < _orderedPlayers.size(); ++i) {
            auto page = std::make_unique<platform::Sprite>();
            _pages[i] = page.get();
            pages.push_back(std::move(page));
        }
    // The pager lays each page out a stage wide; the background moves with it at its own rates.
    auto pager = std::make_unique<PageSwapper>(std::move(pages), W, H, W, H, 0, PageSwapper::ORDER_HORIZONTAL,
                                               0, 0, SWIPE_COEF);
    _pager = _content->addChild(std::move(pager));
    // In the order buildBackground adds its rows: bg2, bg1, gate, ground. The loop stops short of
    // the last child, which is the pager itself, so a change in the rows' order needs the same
    // change here.
    const double coefs[] = {0.1, 0.2, 1, 1};
    for (int i = 0; i < 4 && i < _content->numChildren() - 1; ++i)
        _pager->addParallax(_content->getChildAt(i), coefs[i]);
    _pager->addEventListener(PageSwapper::FOCUS_CHANGED, [this](platform::Event&) {
        if (!_pager) return;
        // The badge, the hire and the way back all read these two members, so they must follow
        // each swipe.
        _landingIndex = _pager->focusIndex();
        if (_landingIndex >= 0 && static_cast<size_t>(_landingIndex) < _orderedPlayers.size())
            _landingPlayer = _orderedPlayers[static_cast<size_t>(_landingIndex)];
    });

    TopMenuBar::addTo(*this);
    createBackButton("buttonBack", std::nullopt, true, BACK_SCALE);

    for (int i = 0; i < static_cast<int>(_pages.size()); ++i)
        if (std::abs(i - _landingIndex) <= BUILT_AROUND) buildPage(i);

    const int last = static_cast<int>(_pages.size()) - 1;
    // Every focus change moves the landing index: the reveal keeps its own.
    const int landing = _landingIndex;
    // Goes to a far page first so that the landing page can slide in: of 5 pages, landing on 2
    // starts from 4, and landing on 4 starts from 0. A single page needs neither call.
    if (last > 0) {
        _pager->focusPage(landing != last ? last : 0, false);
        _pager->focusPage(landing, true);
    }
}

void ContractScreen::buildBackground(platform::DisplayObjectContainer& into) {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight();
    // Where the rows end; they start one stage width left of the stage. With 10 players and a
    // stage 960 wide this is 11520.
    const double span = (static_cast<double>(model::GameData::allPlayers().size()) + 2) * W;
    auto row = [&](const char* name, double scale, bool cover) {
        auto* layer = into.addNew<platform::Sprite>();
        double x = -W;
        // At most 400 pictures a row, so very narrow art cannot fill the memory.
        for (int guard = 0; x < span && guard < 400; ++guard) {
            auto img = assets.createImage(name);
            img->setScale(scale);
            if (cover) Screen::scaleToStageRatio(img.get());
            img->setPosition(x, 0);
            // Steps on by at least 1, even for a picture without width.
            x += std::max(1.0, img->width());
            layer->addChild(std::move(img));
        }
        return layer;
    };
    // Rows are added from back to front, and init gives out its parallax rates by this order.
    auto* bg2 = row("bg2", 4, true);
    bg2->setY(H - bg2->height());
    auto* bg1 = row("bg1", 4, false);
    bg1->setY(bg2->y() + bg2->height() - bg1->height());
    auto* gate = row("gate", 1, false);
    auto* ground = row("ground", 4, false);
    ground->setY(H - ground->height());
    // The gate stands on the ground's top edge, so the ground must be placed first. On a stage 640
    // high, a ground of 100 lies at 540 and a gate of 50 at 490.
    gate->setY(ground->y() - gate->height());
}

void ContractScreen::buildPage(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _pages.size()) return;
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight();
    const double s = view::AssetsManager::scale;
    auto* page = _pages[static_cast<size_t>(index)];
    // This also destroys the star's holder and the figure. Whoever rebuilds a page must first drop
    // the player's entry from _stars, as hireConfirmed does, or drawStar would use a dead holder.
    page->removeChildren(0, -1, true);
    model::BasePlayerData& p = *_orderedPlayers[static_cast<size_t>(index)];
    const bool owned = possessesPlayer(p), limited = isSkillLimited(p);

    auto& skills = assets.skinnedObject<PlayerSkillsPanel>(PlayerSkillsPanel::NAME);
    auto* rows = page->addNew<platform::Sprite>();
    skills.init(p, _pager, owned, limited, rows);
    rows->setScale(SKILLS_SCALE * s);
    // Aligned by the right edge, so the width is read after scaling: at scale 1, rows 400 wide on
    // a stage of 960 start at 540.
    rows->setPosition(W - rows->width() - SKILLS_RIGHT * s, SKILLS_TOP * s);
    // The panel is shared by the pages, so the listener of the page built before is removed;
    // otherwise one skill change would redraw the star once per page built.
    skills.removeEventListeners(PlayerSkillsPanel::SKILL_UPDATED_EVENT);
    skills.addEventListener(PlayerSkillsPanel::SKILL_UPDATED_EVENT, [this, &skills](platform::Event&) {
        if (auto* data = skills.data()) drawStar(*data);
    });

    if (auto* position = assets.getSkinnedObjectAs<PlayerPositionPanel>(PlayerPositionPanel::NAME)) {
        auto* plate = page->addNew<platform::Sprite>();
        position->init(p, plate);
        plate->setScale(s);
        const auto* bar = TopMenuBar::topBar();
        // Just under the top bar's background as it lies on this screen, or at a fixed height
        // without a bar.
        const double below = bar && bar->hBg ? bar->hBg->getBounds(this).bottom() : POSITION_TOP * s;
        plate->setPosition(rows->x() + (rows->width() - plate->width()) / 2, below + POSITION_GAP * s);
    }

    auto figure = std::make_unique<PlayerAsset>(p);
    figure->setScale(s);
    figure->play(0);
    // An id with "rb" anywhere in it lifts the figure.
    const double lift = p.id().find("rb") != std::string::npos ? ROBOT_LIFT : 0;
    figure->setPosition(FIGURE_LEFT * s, H - FIGURE_BOTTOM * s - figure->height() - lift * s);
    // Stored before drawStar, which reads the figure's place and size from here.
    _figures[&p] = page->addChild(std::move(figure));
    drawStar(p);

    if (!owned) {
        auto* badge = page->addNew<platform::Sprite>();
        assets.skinnedObject<PlayerContractPanel>(PlayerContractPanel::NAME).init(p, false, badge);
        badge->setScale(s);
        badge->setName("hireBadge");
        // The whole badge stands on the stage, its price included.
        const platform::Rectangle drawn = badge->getBounds(page);
        // The drawing may start away from the badge's origin, so that offset is taken out. With a
        // width of 120 drawn from -10, a stage of 960 and scale 1, x becomes 810 and the drawing
        // ends at 920, 40 from the edge.
        badge->setPosition(W - drawn.width - BADGE_RIGHT * s - (drawn.x - badge->x()),
                           H - BADGE_BOTTOM * s - drawn.height - (drawn.y - badge->y()));
        badge->addEventListener(platform::TouchEvent::TOUCH, [this, badge](platform::Event& e) {
            auto* touches = platform::TouchEvent::from(e);
            const platform::Touch* t = touches ? touches->getTouch(badge) : nullptr;
            if (!t || t->phase != platform::TouchPhase::Ended) return;
            // A finger lifted at the end of a swipe is not a tap on the badge.
            if (_pager && _pager->isSwapping(*t)) return;
            badgeTouched();
        });
    }
}

// Called when the page is built and again after each skill update. A player without a page is
// ignored.
void ContractScreen::drawStar(model::BasePlayerData& p) {
    auto* page = pageOf(p);
    if (!page) return;
    auto& native = platform::NativeStage::instance();
    const double H = native.stageHeight(), s = view::AssetsManager::scale;
    auto it = _stars.find(&p);
    // The holder is kept between calls and only its content is replaced, so a redrawn star keeps
    // its depth on the page.
    platform::DisplayObjectContainer* holder = it != _stars.end() ? it->second : nullptr;
    if (!holder) {
        holder = page->addNew<platform::Sprite>();
        _stars[&p] = holder;
    }
    holder->removeChildren(0, -1, true);
    auto* star = holder->addNew<platform::Sprite>();
    TeamSkillPanel::displayStar(p.skill(), *star, 0, 0);
    star->setScale(STAR_SCALE * s);
    // Centred over the figure's head.
    auto figure = _figures.find(&p);
    const double figureLeft = figure != _figures.end() ? figure->second->x() : FIGURE_LEFT * s;
    const double figureW = figure != _figures.end() ? figure->second->width() : 0;
    const double figureTop = figure != _figures.end() ? figure->second->y() : H - FIGURE_BOTTOM * s;
    // The star's width is read after scaling. A figure at 90 that is 200 wide puts a star of 40 at
    // x 170.
    star->setPosition(figureLeft + (figureW - star->width()) / 2, figureTop - STAR_ABOVE * s);
}

void ContractScreen::badgeTouched() {
    if (!_landingPlayer || !_pager) return;
    // One hire screen at a time. The weak handle is asked first, because the raw pointer may
    // outlast the screen.
    if (_hireLife.lock() && _hireScreen && !_hireScreen->isDisposed()) return;
    model::BasePlayerData& p = *_landingPlayer;
    // A locked player cannot be hired, and the tap passes without a message.
    if (p.locked()) return;
    // Pages must not turn under the hire screen, since the landing player would change before the
    // hire is confirmed. Cancelling and closeHireScreen both turn touches on again.
    _pager->deactivateTouch();
    _hireScreen = Screen::create<HirePlayerScreen>(p, kw::_("Hire"), kw::K_(HIRE_DESCRIPTION, p.name()));
    _hireLife = _hireScreen->handle();
    _hireScreen->addEventListener(HirePlayerScreen::HIRE_EVENT,
                                  [this](platform::Event&) { hireConfirmed(); });
    _hireScreen->addEventListener(HirePlayerScreen::CANCEL_EVENT, [this](platform::Event&) {
        _hireScreen = nullptr;
        _hireLife.reset();
        if (_pager) _pager->activateTouch();
    });
    _hireScreen->display(false);
}

void ContractScreen::hireConfirmed() {
    auto* user = profile();
    if (!user || !_landingPlayer || !_hireLife.lock() || !_hireScreen) return;
    model::BasePlayerData& p = *_landingPlayer;
    const auto outcome = TeamShop::hire(*user, p, _slotIndex);
    if (outcome != TeamShop::Outcome::Done) {
        // A refused hire leaves the screen open with the reason, and the page and list stay as
        // they are.
        _hireScreen->showRefusal(kw::_(TeamShop::reasonOf(outcome)));
        return;
    }
    // The hired player's page is drawn again from his new record in the user's team.
    const int index = _landingIndex;
    if (auto* hired = user->team()->player(static_cast<size_t>(user->team()->indexOf(p.id()))))
        if (index >= 0 && static_cast<size_t>(index) < _orderedPlayers.size()) {
            // Both maps are keyed by the old record's address, so the entries go before the record
            // is replaced. The rebuilt page then gets a new holder for its star.
            _stars.erase(_orderedPlayers[static_cast<size_t>(index)]);
            _figures.erase(_orderedPlayers[static_cast<size_t>(index)]);
            _orderedPlayers[static_cast<size_t>(index)] = hired;
            _landingPlayer = hired;
        }
    closeHireScreen();
    buildPage(index);
}

void ContractScreen::closeHireScreen() {
    if (_hireLife.lock() && _hireScreen && !_hireScreen->isDisposed()) {
        // The listeners go before hide, so that closing from here cannot run the cancel or hire
        // handlers.
        _hireScreen->removeEventListeners(HirePlayerScreen::HIRE_EVENT);
        _hireScreen->removeEventListeners(HirePlayerScreen::CANCEL_EVENT);
        _hireScreen->hide();
    }
    _hireScreen = nullptr;
    _hireLife.reset();
    // Done even when the hire screen is already gone, so the pager does not stay deaf to touches.
    if (_pager) _pager->activateTouch();
}

void ContractScreen::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    if (auto* user = profile();
        user && landsPlayer() && _landingPlayer && TeamShop::owns(*user, *_landingPlayer)) {
        // A copy to compare with after the substitution, so the user is saved only when the
        // line-up really changed. A player who is not owned never reaches the slot.
        const auto before = user->team()->playerIds();
        user->team()->substitute(*_landingPlayer, _slotIndex);
        // Written at once: a line-up that waited for the next save was lost with the process.
        if (user->team()->playerIds() != before) user->save();
    }
    if (_pager) _pager->deactivateTouch();
    displayNextScreen();
    hide();
}

void ContractScreen::displayNextScreen() {
    // The handle is tested before the raw pointer is followed, as the manage screen may have been
    // destroyed meanwhile.
    if (!_manageLife.lock() || !_manage || _manage->isDisposed()) return;
    _manage->display(false);
    // Runs after the substitution in backClickedHandler, so the field is created from the new
    // line-up.
    _manage->createPlayersField(_slotIndex);
}

void ContractScreen::dispose() {
    if (isDisposed()) return;
    // Comes first, as it still needs the pager, and the hire screen's listeners capture this
    // screen.
    closeHireScreen();
    // The skills panel belongs to the assets manager and can outlive this screen, so a listener
    // left on it would call into a destroyed object.
    if (view::AssetsManager::exists())
        if (auto* skills = view::AssetsManager::instance().getSkinnedObjectAs<PlayerSkillsPanel>(
                PlayerSkillsPanel::NAME))
            skills->removeEventListeners(PlayerSkillsPanel::SKILL_UPDATED_EVENT);
    _pager = nullptr;
    _content = nullptr;
    _stars.clear();
    _figures.clear();
    _pages.clear();
    _pendingPages.clear();
    Screen::dispose();
}

}  // namespace ui
