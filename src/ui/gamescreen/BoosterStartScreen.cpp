/*
 * Lets the player look through the match's pages and pick a booster before the kick-off. init()
 * builds the team bars and the buttons first, because the room between them decides where the
 * booster row goes and how tall a page may be; then it fills both scrollers and slides the bars
 * and buttons in. The play button pays for the picked booster, passes it to _chosen and only then
 * reports the start. Start, quit and my-team all go through choose(), which lets one event out.
 * dispose() stops the tweens before the pointers are dropped.
 */
#include "ui/gamescreen/BoosterStartScreen.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "model/GameData.h"
#include "model/Mission.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/VNode.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/TopMenuBar.h"
#include "ui/gamescreen/BoosterGroup.h"
#include "ui/gamescreen/StartScreen.h"
#include "ui/main/SkinnedDisabledTextFields.h"
#include "ui/manage/TeamSkillPanel.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"

namespace ui {

namespace {
constexpr double TOP_BAR_RISE = 20;  // units the team bars reach up under the top bar
constexpr double PAGE_ROW_GAP = 12;  // units between the pages and the booster row
}  // namespace

BoosterStartScreen::BoosterStartScreen(const model::UserTeamData* leftT, const model::UserTeamData* rightT,
                                       bool arcadeMode, std::string leftSpecificName,
                                       std::string rightSpecificName, const model::Mission* forceUseMission,
                                       int step, bool isBonusWorld, bool useSpecialRules)
    : BaseStartScreen(leftT, rightT, arcadeMode, std::move(leftSpecificName), std::move(rightSpecificName)),
      _forceMissions(forceUseMission),
      _step(step),
      _isBonusWorld(isBonusWorld),
      _specialRules(useSpecialRules) {}

BoosterStartScreen::~BoosterStartScreen() = default;

void BoosterStartScreen::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered(SkinnedDisabledTextFields::NAME))
        assets.registerSkinnedObject(std::make_unique<SkinnedDisabledTextFields>(),
                                     SkinnedDisabledTextFields::NAME);
    // BoosterGroup creates its images by these names, so art added to its buttons has to be listed
    // here too.
    for (const char* name : {"teamBg", "playerNameBg", "boosterOn", "boosterOff", "iconGiant", "iconFreeze",
                             "iconBump", "helpButton"})
        registerSymbol(name);
    TeamSkillPanel::registerAssets();
}

// Returns false, with nothing changed, when the balance is too low: a price of 50 against 40 is
// refused. A price of 0 takes nothing but still saves and succeeds, which is the case for the
// boosters of BoosterGroup. A currency other than CURRENCY_CASH is taken from gp().
bool BoosterStartScreen::payBooster(model::UserSession& user, const model::BoosterInfo& info) {
    const bool cash = info.currency == model::BoosterInfo::CURRENCY_CASH;
    if (info.price > 0) {
        if ((cash ? user.pp() : user.gp()) < info.price) return false;
        if (cash)
            user.incrementPp(-info.price);
        else
            user.incrementGp(-info.price);
    }
    user.save();
    return true;
}

// Returns the flags in the order giant, bump, freeze, the order of BoosterGroup's constructor. A
// type listed in the mission's special rule is withdrawn from the offer, so a rule naming only
// freeze gives true, true, false. Without a mission or a rule all three are offered, and entries
// that give no booster are skipped.
std::vector<bool> BoosterStartScreen::offerFor(int step, bool useSpecialRules) {
    bool giant = true, bump = true, freeze = true;
    if (!useSpecialRules) return {giant, bump, freeze};
    const model::Mission* mission = model::GameData::getMission(step, true);
    if (!mission || !mission->specialRule()) return {giant, bump, freeze};
    const nlohmann::json& rule = *mission->specialRule();
    if (rule.contains("boosters") && rule["boosters"].is_array())
        for (const auto& entry : rule["boosters"]) {
            auto info = model::BoosterInfo::fromObject(entry);
            if (!info) continue;
            if (info->type == model::BoosterInfo::TYPE_FREEZE) freeze = false;
            if (info->type == model::BoosterInfo::TYPE_GIANT) giant = false;
            if (info->type == model::BoosterInfo::TYPE_BOUNCING_WALLS) bump = false;
        }
    return {giant, bump, freeze};
}

void BoosterStartScreen::init() {
    auto& native = platform::NativeStage::instance();
    const double s = view::AssetsManager::scale;
    _swidth = native.stageWidth();
    _sheight = native.stageHeight();
    const int level = userLevel();

    displayBg("bgPattern", "MessageBg", false);

    const double barBottom = StartScreen::topBarBottom();
    auto teams = createTeamsPanel();
    teams->setX(std::trunc((_swidth - teams->width()) / 2));
    const double teamsY = barBottom - TOP_BAR_RISE * s;
    _teamsPanel = addChild(std::move(teams));

    const double teamsBottom = teamsY + _teamsPanel->height();
    auto buttons = createBtnsPanel();
    // createBtnsPanel() sets _play, so it has to run before this line. The panel itself joins the
    // screen later, above the scrollers.
    const double buttonsTop = _play ? _play->y() * s : _sheight;

    // The pager and the row share the room between the top and the buttons; the team bars and the
    // buttons of this art are taller than the room leaves, so the row keeps clear of the buttons
    // and the pages of the bars.
    const double pager = PAGER_HEIGHT * s;
    const double space = buttonsTop - TOP_GAP * s;
    // For example, with s = 1, buttons at 780, a top gap of 100, a pager of 400 and a row of 100,
    // the space is 680 and the gap 30. If the team bars end at 250, the pages start there and not
    // at 160.
    const double gap = (space - (pager + ROW_HEIGHT * s)) / 6;
    const double pagerTop = std::max(TOP_GAP * s + 2 * gap, teamsBottom);

    const std::vector<bool> offer = offerFor(_step, _specialRules);
    auto row = std::make_unique<BoosterGroup>(offer[0], offer[1], offer[2]);
    // Measured before setScale(), so both sizes are unscaled and s is applied by hand; measuring
    // after it would count s twice. The height also takes ROW_SCALE, which the scroller adds.
    const double rowWidth = row->width();
    const double rowHeight = row->height() * s * ROW_SCALE;
    row->setScale(s);
    // Continuing the example, the row would start at 680, but a row 150 high has to start at 630
    // to clear the buttons at 780.
    const double rowTop = std::min(pagerTop + pager + gap, buttonsTop - rowHeight);

    _itemsScroller = addChild(std::make_unique<HScroller>(nullptr, nullptr, _swidth, ROW_HEIGHT));
    boosterList = _itemsScroller->addChildTouchable(std::move(row), true);
    _itemsScroller->setScale(ROW_SCALE);
    boosterList->setX((_swidth - (rowWidth - ROW_CENTRING) * s) / 2);
    _itemsScroller->setY(rowTop);
    // The pages keep a gap above the row's drawing (its help buttons stand above its cards).
    const double rowDrawnTop = std::min(rowTop, boosterList->getBounds(this).y);
    // If the row's drawing starts at 620, the slot is 620 - 250 - 12 = 358 instead of 400. The
    // floor of 1 keeps the scales computed from it positive.
    const double slot = std::max(1.0, std::min(pager, rowDrawnTop - pagerTop - PAGE_ROW_GAP * s));

    _dataScroller = addChild(std::make_unique<HScroller>(nullptr, nullptr, _swidth));
    _dataScroller->_callout = [this] { hideArrow(); };
    _dataScroller->setX(0);
    _dataScroller->setLocx(0);
    // Each page at its scale, but never taller than its slot.
    auto place = [&](std::unique_ptr<platform::Sprite> page, double scale) {
        if (!page) return;
        const double h = std::max(1.0, page->height());
        // The height already includes any scale the page came with, which is why the result
        // multiplies that scale instead of replacing it. A page 500 high in a slot of 358 gets
        // 0.716.
        if (scale <= 0 || h * scale > slot) scale = slot / h;
        page->setScale(page->scaleX() * scale);
        // By its drawing: a page's art may start below its origin (the players' strip does).
        const double top = page->getBounds(page.get()).y * page->scaleY();
        // With a slot of 358, a page 300 high and art starting 20 below the origin, y is 9: the
        // drawing runs from 29 to 329 and leaves 29 on both sides.
        page->setY(std::trunc((slot - page->height()) / 2 - top));
        StartScreen::addCentredPage(*_dataScroller, std::move(page));
    };
    place(createDataChallenges(), s);
    auto players = createDataTeamsPanel();
    const double ph = players->height();
    // The factor is 1 for a page of PAGER_HEIGHT, 1.5 for one half as tall and 0.8 for one a fifth
    // taller. At twice the height it reaches 0, and place() then fits the page to the slot.
    place(std::move(players), (1 + (PAGER_HEIGHT - ph) / PAGER_HEIGHT) * s);
    place(createDataFieldsPanel(), s);
    // Cut to the slot, so that the pages' touch area ends above the booster row.
    if (auto* hit = _dataScroller->hitArea()) hit->setHeight(slot);
    _dataScroller->setY(pagerTop);

    _dataScroller->to(0);
    _itemsScroller->to(0);
    createArrows();
    const double arrowY = std::max(ARROW_Y * s, pagerTop + slot / 2);
    if (_arrowLeft) _arrowLeft->setY(arrowY);
    if (_arrowRight) _arrowRight->setY(arrowY);

    _btnsContainer = addChild(std::move(buttons));
    // userLevel() is also 1 without a profile, so the bar is left out then too.
    if (level != 1) TopMenuBar::addTo(*this);
    createBackButton("buttonBack", std::nullopt, true, 0.85);

    // The buttons carry their own positions inside the panel, so it starts one stage height down
    // and ends at 0. The team bars come from above to teamsY, the place the layout has assumed all
    // along.
    _btnsContainer->setY(_sheight);
    platform::Tweener::to(_btnsContainer, SLIDE_IN_S, {{"y", 0}}, {.ease = platform::Ease::QuartOut});
    _teamsPanel->setY(-2 * _sheight);
    platform::Tweener::to(_teamsPanel, SLIDE_IN_S, {{"y", teamsY}}, {.ease = platform::Ease::QuartOut});

    if (level == POPUP_LEVEL && _step == POPUP_LEVEL) {
        _popup = Screen::create<GenericPopup>();
        GenericPopup* popup = _popup;
        popup->prepare(kw::_(POPUP_TITLE), kw::_(POPUP_TEXT), {kw::_(POPUP_OK)},
                       {GenericPopup::call([popup] { popup->hide(); })});
        popup->display(false);
    }
}

// The callback picks the team of each side; a side without a team gets no colour.
std::unique_ptr<platform::Sprite> BoosterStartScreen::createTeamsPanel() {
    return StartScreen::teamsPanel(
        _swidth, RIGHT_BAR_WIDER, [this](platform::Image& bg, platform::Sprite& panel, bool right) {
            if (const model::UserTeamData* team = right ? _rightT : _leftT)
                createTeamColorBg(bg, panel, *team, StartScreen::TEAM_COLOR_SUFFIX, right);
        });
}

void BoosterStartScreen::createTeamColorBg(platform::Image& bg, platform::Sprite& container,
                                           const model::UserTeamData& team, const std::string& suffix,
                                           bool right) {
    StartScreen::teamColorBg(bg, container, team, suffix, right, BADGE_SCALE);
}

// The level's objectives, or the special step's own; under the Hard rule, the Hard mission's.
std::unique_ptr<platform::Sprite> BoosterStartScreen::createDataChallenges() {
    // Only a special-world step forces its mission, and its objectives are emeralds.
    auto page = StartScreen::objectivesPage(
        _step,
        {.useSpecialRules = _specialRules, .emerald = _forceMissions != nullptr, .forced = _forceMissions},
        nullptr, StartScreen::objectivesRoom(PAGE_LOOK.objectivesScale));
    // place() multiplies its own scale onto this one.
    page->setScale(PAGE_LOOK.objectivesScale);
    return page;
}

std::unique_ptr<platform::Sprite> BoosterStartScreen::createDataTeamsPanel() {
    return StartScreen::playersPage(_leftT, _rightT, PAGE_LOOK);
}

std::unique_ptr<platform::Sprite> BoosterStartScreen::createDataFieldsPanel() {
    return StartScreen::fieldsPage(_leftT, _rightT);
}

std::unique_ptr<platform::Sprite> BoosterStartScreen::createTopBg(const std::string& assetName) {
    return StartScreen::topStrip(assetName);
}

std::unique_ptr<platform::Sprite> BoosterStartScreen::createBtnsPanel() {
    return StartScreen::makeButtonsPanel(
        _swidth, _sheight, userLevel() >= StartScreen::MY_TEAM_LEVEL, [this] { playClickHandler(); },
        [this] { choose(MY_TEAM_CLICKED); }, &_play, &_myTeam);
}

// _pulsing is filled here and kept so that dispose() can stop the tweens of what it holds.
void BoosterStartScreen::createArrows() {
    std::tie(_arrowLeft, _arrowRight) =
        StartScreen::pageArrows(*this, *_dataScroller, ARROW_SCALE_X, ARROW_SCALE_Y,
                                ARROW_Y * view::AssetsManager::scale, _pulsing, [this] { hideArrow(); });
    hideArrow();
}

// Runs after the arrows are made and from the scroller's callout, so the arrows are set anew for
// the scroller's current state.
void BoosterStartScreen::hideArrow() {
    StartScreen::showArrows(_dataScroller, _arrowLeft, _arrowRight);
}

// The booster is paid before the match hears of the choice; one the balance cannot pay for stays
// behind and the match starts without it.
void BoosterStartScreen::playClickHandler() {
    // choose() has the same test, but it comes after the payment; without this one a second tap
    // during the fade could pay twice.
    if (_reported) return;
    if (boosterList && boosterList->selected) {
        model::BoosterInfo info = boosterList->selected->data;
        model::UserSession* user = profile();
        // Without a profile the booster is dropped just as when the balance is too low.
        if (user && payBooster(*user, info)) {
            _paid = info;
            if (_chosen) _chosen(info);
        } else {
            // setActive() changes only the art, so the pick has to be cleared as well.
            boosterList->selected->setActive(false);
            boosterList->selected = nullptr;
        }
    }
    choose(START_CLICKED);
}

// Taps during the fade after the first choice are ignored: the match hears one choice.
void BoosterStartScreen::choose(const char* event) {
    if (_reported) return;
    // Set before report(), because the event's listeners run inside that call and might lead back
    // here.
    _reported = true;
    report(event);
}

void BoosterStartScreen::backClickedHandler(platform::Event& event) {
    BaseStartScreen::backClickedHandler(event);
    choose(QUIT_CLICKED);
}

// report() arrives here through the virtual call, so any choice also takes down an open popup,
// which is a screen of its own.
void BoosterStartScreen::hide() {
    if (_popup) _popup->hide();
    BaseStartScreen::hide();
}

// The slide-in may still be running when the screen goes, so the tweens of the bars, buttons,
// arrows and scrollers are stopped while the pointers to them are still set. The base class is
// disposed of last.
void BoosterStartScreen::dispose() {
    if (isDisposed()) return;
    for (auto* p : _pulsing) platform::Tweener::killTweensOf(p);
    _pulsing.clear();
    for (platform::DisplayObject* o : {static_cast<platform::DisplayObject*>(_btnsContainer),
                                       static_cast<platform::DisplayObject*>(_teamsPanel)})
        if (o) platform::Tweener::killTweensOf(o);
    if (_dataScroller) _dataScroller->destroyTweens();
    if (_itemsScroller) _itemsScroller->destroyTweens();
    if (_popup) _popup->dispose();
    _popup = nullptr;
    _dataScroller = _itemsScroller = nullptr;
    _btnsContainer = _teamsPanel = nullptr;
    _arrowLeft = _arrowRight = nullptr;
    _play = _myTeam = nullptr;
    boosterList = nullptr;
    BaseStartScreen::dispose();
}

}  // namespace ui
