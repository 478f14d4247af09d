#include "ui/gamescreen/BoosterStartScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/BasePlayerData.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/Mission.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/TopMenuBar.h"
#include "ui/gamescreen/BoosterGroup.h"
#include "ui/gamescreen/StartScreen.h"
#include "ui/main/SkinnedDisabledTextFields.h"
#include "ui/manage/TeamSkillPanel.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
constexpr const char* TEXT_FIELDS = "textFields";
constexpr double VS_SHIFT = 40;      // units the "vs" piece stands left of the middle
constexpr double BAR_SCALE = 0.8;    // of the bar backgrounds, times the UI scale
constexpr double BAR_INNER_GAP = 5;  // units left free at the bar's inner end
constexpr double BADGE_MARGIN = 10;  // units from the bar's outer end
constexpr double RATING_SCALE = 1.5;
constexpr double TOP_BAR_RISE = 20;  // units the team bars reach up under the top bar
constexpr double SUBLINE_RAISE = 10;
constexpr double NAME_ROW_GAP = 6;
constexpr double OBJECTIVE_WIDTH = 600;  // units
constexpr double OBJECTIVE_ROW = 50;     // units
constexpr double ARROW_PULSE_S = 0.8;

model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}
int userLevel() {
    auto* user = profile();
    return user ? user->level() : 1;
}
view::SkinnedTextfields* textFields() {
    return view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>(TEXT_FIELDS);
}
void registerSymbol(const char* name) {
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered(name) && platform::SymbolLibrary::has(name))
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
}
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
    for (const char* name : {"teamBg", "playerNameBg", "boosterOn", "boosterOff", "iconGiant", "iconFreeze",
                             "iconBump", "helpButton"})
        registerSymbol(name);
    TeamSkillPanel::registerAssets();
}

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

    TopMenuBar::instance();
    TopBar* top = TopMenuBar::topBar();
    const double barBottom = top && top->hBg ? top->hBg->height() : 0;
    auto teams = createTeamsPanel();
    teams->setX(std::trunc((_swidth - teams->width()) / 2));
    const double teamsY = barBottom - TOP_BAR_RISE * s;
    _teamsPanel = addChild(std::move(teams));

    const double teamsBottom = teamsY + _teamsPanel->height();
    auto buttons = createBtnsPanel();
    const double buttonsTop = _play ? _play->y() * s : _sheight;

    // The pager and the row share the room between the top and the buttons; the team bars and the
    // buttons of this art are taller than the room leaves, so the row keeps clear of the buttons
    // and the pages of the bars.
    const double pager = PAGER_HEIGHT * s;
    const double space = buttonsTop - TOP_GAP * s;
    const double gap = (space - (pager + ROW_HEIGHT * s)) / 6;
    const double pagerTop = std::max(TOP_GAP * s + 2 * gap, teamsBottom);

    const std::vector<bool> offer = offerFor(_step, _specialRules);
    auto row = std::make_unique<BoosterGroup>(offer[0], offer[1], offer[2]);
    const double rowWidth = row->width();
    const double rowHeight = row->height() * s * ROW_SCALE;
    row->setScale(s);
    const double rowTop = std::min(pagerTop + pager + gap, buttonsTop - rowHeight);
    const double slot = std::max(1.0, std::min(pager, rowTop - pagerTop));

    _dataScroller = addChild(std::make_unique<HScroller>(nullptr, nullptr, _swidth));
    _dataScroller->_callout = [this] { hideArrow(); };
    _dataScroller->setX(0);
    _dataScroller->setLocx(0);
    auto place = [&](std::unique_ptr<platform::Sprite> page, double scale) {
        if (!page) return;
        const double h = page->height();
        if (h * scale > slot) scale = slot / h;
        page->setScale(page->scaleX() * scale);
        page->setTouchable(false);
        const int k = _dataScroller->pagesCount();
        page->setX(k * _swidth + std::trunc((_swidth - page->width()) / 2));
        page->setY(std::trunc((slot - page->height()) / 2));
        _dataScroller->addChildTouchable(std::move(page));
    };
    place(createDataChallenges(), s);
    auto players = createPlayersPage();
    const double ph = players->height();
    place(std::move(players), (1 + (PAGER_HEIGHT - ph) / PAGER_HEIGHT) * s);
    if (auto* hit = _dataScroller->hitArea()) hit->setHeight(slot);
    _dataScroller->setY(pagerTop);

    _itemsScroller = addChild(std::make_unique<HScroller>(nullptr, nullptr, _swidth, ROW_HEIGHT));
    boosterList = _itemsScroller->addChildTouchable(std::move(row), true);
    _itemsScroller->setScale(ROW_SCALE);
    boosterList->setX((_swidth - (rowWidth - ROW_CENTRING) * s) / 2);
    _itemsScroller->setY(rowTop);

    _dataScroller->to(0);
    _itemsScroller->to(0);
    createArrows();
    const double arrowY = std::max(ARROW_Y * s, pagerTop + slot / 2);
    if (_arrowLeft) _arrowLeft->setY(arrowY);
    if (_arrowRight) _arrowRight->setY(arrowY);

    _btnsContainer = addChild(std::move(buttons));
    if (level != 1) TopMenuBar::addTo(*this);
    createBackButton("buttonBack", std::nullopt, true, 0.85);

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

std::unique_ptr<platform::Sprite> BoosterStartScreen::createTeamsPanel() {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    auto panel = std::make_unique<platform::Sprite>();
    auto left = assets.createImage("teamNameBg");
    left->setScale(BAR_SCALE * s);
    auto right = assets.createImage("teamNameBg");
    right->setScale(BAR_SCALE * s);
    right->setScaleX(-right->scaleX() * RIGHT_BAR_WIDER);

    auto centre = std::make_unique<platform::Sprite>();
    auto* plate = centre->addChild(assets.createImage("teamBg"));
    plate->setScale(2);
    auto* vs = centre->addChild(assets.createImage("vs"));
    vs->setPosition((plate->width() - vs->width()) / 2 + vs->pivotX(),
                    (plate->height() - vs->height()) / 2 + vs->pivotY());
    centre->setScale(s);
    centre->setPosition(std::trunc(_swidth / 2 - VS_SHIFT * s - centre->width() / 2), 0);
    const double rowY = std::trunc(centre->height() * 0.45);
    left->setPosition(0, rowY);
    right->setPosition(_swidth, rowY);
    platform::Image* l = panel->addChild(std::move(left));
    platform::Image* r = panel->addChild(std::move(right));
    panel->addChild(std::move(centre));
    if (_leftT) createTeamColorBg(*l, *panel, *_leftT);
    if (_rightT) createTeamColorBg(*r, *panel, *_rightT, StartScreen::TEAM_COLOR_SUFFIX, true);
    return panel;
}

void BoosterStartScreen::createTeamColorBg(platform::Image& bg, platform::Sprite& container,
                                           const model::UserTeamData& team, const std::string& suffix,
                                           bool right) {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    const double bgW = bg.width(), bgH = bg.height();
    const double bgLeft = right ? bg.x() - bgW : bg.x();
    auto bar = assets.createImage(team.id() + suffix);
    bar->setWidth(std::trunc(bgW - BAR_INNER_GAP));
    bar->setHeight(std::trunc(bgH));
    const double barW = bar->width();
    const double barX = right ? bgLeft + BAR_INNER_GAP : bgLeft;
    const double barY = bg.y() + bgH - 2 - bar->height();
    bar->setPosition(barX, barY);
    container.addChild(std::move(bar));

    double badgeW = 0;
    if (assets.isRegistered(team.id() + "_badge")) {
        auto badge = assets.createImage(team.id() + "_badge");
        badge->setScale(BADGE_SCALE * s);
        if (badge->height() > bgH) badge->setScale(badge->scaleX() * bgH / badge->height());
        const double k = badge->scaleX();
        badgeW = badge->width();
        const double bx = right ? barX + barW - BADGE_MARGIN - badgeW : barX + BADGE_MARGIN;
        badge->setPosition(bx + badge->pivotX() * k,
                           barY + (bgH - badge->height()) / 2 + badge->pivotY() * k);
        container.addChild(std::move(badge));
    }
    const std::string name =
        team.id().find("cpu") != std::string::npos ? kw::_(StartScreen::CPU_TEXT) : kw::K_("%1", team.name());
    if (auto* fields = textFields()) {
        const view::CachedTextField* style =
            StartScreen::shirtValue(team) > 0x800000u ? fields->_commonBlackTf : fields->_commonTf;
        const double room = barW - badgeW - BADGE_MARGIN * 2;
        if (auto text = StartScreen::fitText(style, name, room / s, bgH / s)) {
            text->setScale(s);
            text->setPosition(right ? barX + BADGE_MARGIN : barX + BADGE_MARGIN * 2 + badgeW, barY);
            container.addChild(std::move(text));
        }
    }
    auto stars = std::make_unique<TeamSkillPanel>(team);
    stars->display();
    stars->setScale(RATING_SCALE * s);
    stars->setPosition(right ? barX : barX + barW - stars->width(), barY + bgH + 2 * s);
    container.addChild(std::move(stars));
}

// The level's objectives, or the forced mission's, one line each.
std::unique_ptr<platform::Sprite> BoosterStartScreen::createDataChallenges() {
    const model::Mission* mission =
        _forceMissions ? _forceMissions : model::GameData::getMission(_step, _specialRules);
    auto* fields = textFields();
    if (!mission || !fields) return nullptr;
    auto& assets = view::AssetsManager::instance();
    auto page = std::make_unique<platform::Sprite>();
    double y = 0;
    for (const auto& objective : mission->achievments()) {
        auto* plate = page->addChild(assets.createImage("playerNameBg"));
        plate->setScaleX(OBJECTIVE_WIDTH / std::max(1.0, plate->width()));
        plate->setPosition(0, y);
        if (auto text = StartScreen::fitText(fields->_commonTf, kw::_(objective->description()),
                                             OBJECTIVE_WIDTH - 20, plate->height())) {
            text->setPosition(10, y);
            page->addChild(std::move(text));
        }
        y += std::max(plate->height(), OBJECTIVE_ROW * 0.6) + NAME_ROW_GAP;
    }
    return page;
}

// Both sides' line-ups, the user's on the left.
std::unique_ptr<platform::Sprite> BoosterStartScreen::createPlayersPage() {
    auto& assets = view::AssetsManager::instance();
    auto page = std::make_unique<platform::Sprite>();
    auto* fields = textFields();
    double columnX = 0;
    for (const model::UserTeamData* team : {_leftT, _rightT}) {
        if (!team) continue;
        double y = 0, w = 0;
        const auto& players = team->players();
        for (size_t i = 0; i < players.size() && i < 5; ++i) {
            auto* plate = page->addChild(assets.createImage("playerNameBg"));
            plate->setPosition(columnX, y);
            w = plate->width();
            if (fields)
                if (auto text = StartScreen::fitText(fields->_commonTf, kw::K_("%1", players[i]->name()),
                                                     w - 16, plate->height())) {
                    text->setPosition(columnX + 8, y);
                    page->addChild(std::move(text));
                }
            y += plate->height() + NAME_ROW_GAP;
        }
        columnX += w + _swidth * 0.25;
    }
    return page;
}

std::unique_ptr<platform::Sprite> BoosterStartScreen::createTopBg(const std::string& assetName) {
    return StartScreen::topStrip(assetName);
}

std::unique_ptr<platform::Sprite> BoosterStartScreen::createBtnsPanel() {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    const double W = _swidth / s, H = _sheight / s;
    auto panel = std::make_unique<platform::Sprite>();
    panel->setScale(s);
    auto* rightBg = panel->addChild(assets.createImage("buttonRightBg"));
    rightBg->setScale(2);
    rightBg->setPosition(W - rightBg->width() + 20, H - rightBg->height() + 10);
    auto* leftBg = panel->addChild(assets.createImage("buttonRightBg"));
    leftBg->setScale(2);
    leftBg->setScaleX(-2);
    leftBg->setPosition(leftBg->width() - 20, H - leftBg->height() + 10);

    _play = panel->addChild(Button::createButton("buttonGreen"));
    _play->setText(kw::_(StartScreen::PLAY_TEXT));
    _play->setPosition(rightBg->x() + (rightBg->width() - 20 - _play->width()) / 2,
                       rightBg->y() + (rightBg->height() - 10 - _play->height()) / 2);
    _play->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { playClickHandler(); });

    if (userLevel() < StartScreen::MY_TEAM_LEVEL) {
        auto* disabled =
            assets.getSkinnedObjectAs<SkinnedDisabledTextFields>(SkinnedDisabledTextFields::NAME);
        _myTeam = panel->addChild(Button::createButton(
            "buttonDisabled", true, disabled ? disabled->_disabledButtontf : nullptr, 0, -SUBLINE_RAISE));
        _myTeam->setText(kw::_(StartScreen::MY_TEAM_TEXT));
        const double bw = _myTeam->width(), bh = _myTeam->height();
        if (disabled)
            if (auto sub = StartScreen::fitText(disabled->_subtitleTf,
                                                kw::K_(StartScreen::UNLOCK_TEXT, StartScreen::MY_TEAM_LEVEL),
                                                bw * 0.9, bh * 0.3)) {
                sub->setPosition(bw * 0.05, bh * 0.52);
                sub->setTouchable(false);
                _myTeam->addChild(std::move(sub));
            }
        _myTeam->setScale(StartScreen::DISABLED_SCALE);
    } else {
        _myTeam = panel->addChild(Button::createButton("buttonBlue"));
        _myTeam->setText(kw::_(StartScreen::MY_TEAM_TEXT));
        _myTeam->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { choose(MY_TEAM_CLICKED); });
    }
    const double left = leftBg->x() - leftBg->width();
    _myTeam->setPosition(left + 20 + (leftBg->width() - 20 - _myTeam->width()) / 2,
                         leftBg->y() + (leftBg->height() - 10 - _myTeam->height()) / 2);
    return panel;
}

void BoosterStartScreen::createArrows() {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    for (bool leftSide : {true, false}) {
        auto arrow = assets.createImage("arrowTop");
        arrow->setScaleX(ARROW_SCALE_X * s);
        arrow->setScaleY((leftSide ? -ARROW_SCALE_Y : ARROW_SCALE_Y) * s);
        arrow->setRotation(std::numbers::pi / 2);
        const double half = arrow->height() / 2;
        arrow->setPosition(leftSide ? half : _swidth - half, ARROW_Y * s);
        arrow->setAlpha(0);
        arrow->setVisible(false);
        platform::Image* raw = addChild(std::move(arrow));
        platform::Tweener::to(raw, ARROW_PULSE_S, {{"alpha", 0.5}}, {.repeat = -1, .yoyo = true});
        _pulsing.push_back(raw);
        raw->addEventListener(platform::TouchEvent::TOUCH, [this, leftSide, raw](platform::Event& e) {
            auto* t = platform::TouchEvent::from(e);
            if (!t || !t->getTouch(raw, platform::TouchPhase::Began)) return;
            _dataScroller->to(_dataScroller->index + (leftSide ? -1 : 1));
            hideArrow();
        });
        (leftSide ? _arrowLeft : _arrowRight) = raw;
    }
    hideArrow();
}

void BoosterStartScreen::hideArrow() {
    if (!_arrowLeft || !_arrowRight || !_dataScroller) return;
    const int index = _dataScroller->index, last = _dataScroller->pagesCount() - 1;
    _arrowLeft->setVisible(index > 0);
    _arrowRight->setVisible(index < last);
}

// The booster is paid before the match hears of the choice; one the balance cannot pay for stays
// behind and the match starts without it.
void BoosterStartScreen::playClickHandler() {
    if (_reported) return;
    if (boosterList && boosterList->selected) {
        model::BoosterInfo info = boosterList->selected->data;
        model::UserSession* user = profile();
        if (user && payBooster(*user, info)) {
            _paid = info;
            if (_chosen) _chosen(info);
        } else {
            boosterList->selected->setActive(false);
            boosterList->selected = nullptr;
        }
    }
    choose(START_CLICKED);
}

// Taps during the fade after the first choice are ignored: the match hears one choice.
void BoosterStartScreen::choose(const char* event) {
    if (_reported) return;
    _reported = true;
    report(event);
}

void BoosterStartScreen::backClickedHandler(platform::Event& event) {
    BaseStartScreen::backClickedHandler(event);
    choose(QUIT_CLICKED);
}

void BoosterStartScreen::hide() {
    if (_popup) _popup->hide();
    BaseStartScreen::hide();
}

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
