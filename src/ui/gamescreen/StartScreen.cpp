#include "ui/gamescreen/StartScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controller/VectorSkinClip.h"
#include "model/BasePlayerData.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/TopMenuBar.h"
#include "ui/UiSounds.h"
#include "ui/main/SkinnedDisabledTextFields.h"
#include "ui/manage/TeamSkillPanel.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
constexpr const char* TEXT_FIELDS = "textFields";
constexpr double PANEL_OVERLAP = 5;  // units the team bars reach up under the top bar
constexpr double VS_SHIFT = 40;      // units the "vs" piece stands left of the middle
constexpr double BAR_SCALE = 0.8;    // of the bar backgrounds, times the UI scale
constexpr double BAR_INNER_GAP = 5;  // units left free at the bar's inner end
constexpr double BADGE_MARGIN = 10;  // units from the bar's outer end
constexpr double RATING_SCALE = 1.5;
constexpr double PAGE_OBJECTIVES_DROP = 20;  // units
constexpr double ARROW_SCALE_X = 4.4, ARROW_SCALE_Y = 3;
constexpr double ARROW_DROP = 20;     // units below the pager's middle
constexpr double SUBLINE_RAISE = 10;  // units the disabled caption stands above the middle
constexpr double NAME_ROW_GAP = 6;    // units between two player rows

model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}
int userLevel() {
    auto* user = profile();
    return user ? user->level() : 1;
}

void registerSymbol(const char* name) {
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered(name) && platform::SymbolLibrary::has(name))
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
}

view::SkinnedTextfields* textFields() {
    return view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>(TEXT_FIELDS);
}
}  // namespace

StartScreen::StartScreen(const model::UserTeamData* leftT, const model::UserTeamData* rightT, bool arcadeMode,
                         std::string leftSpecificName, std::string rightSpecificName, int level)
    : BaseStartScreen(leftT, rightT, arcadeMode, std::move(leftSpecificName), std::move(rightSpecificName)),
      _level(level) {}

StartScreen::~StartScreen() = default;

void StartScreen::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered(SkinnedDisabledTextFields::NAME))
        assets.registerSkinnedObject(std::make_unique<SkinnedDisabledTextFields>(),
                                     SkinnedDisabledTextFields::NAME);
    if (!assets.isRegistered(TEXT_FIELDS))
        assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), TEXT_FIELDS);
    for (const char* name :
         {"teamBg", "vs", "teamNameBg", "playerNameBg", "arrowTop", "buttonRightBg", "bgPattern", "MessageBg",
          "buttonGreen", "buttonBlue", "buttonDisabled", "buttonBack", "bgBtnSA"})
        registerSymbol(name);
    TeamSkillPanel::registerAssets();
    TopMenuBar::registerAssets();
    GenericPopup::registerAssets();
}

void StartScreen::registerTeamArt(const model::UserTeamData& team) {
    auto& assets = view::AssetsManager::instance();
    const auto tint = controller::VectorSkinClip::toPlatform(team.homeShirtColor().toColorTransform());
    for (auto [symbol, suffix] :
         {std::pair{"teamColor", TEAM_COLOR_SUFFIX}, std::pair{"goalBgColor", GOAL_COLOR_SUFFIX}}) {
        std::string name = team.id() + suffix;
        if (assets.isRegistered(name)) continue;
        auto art = platform::SymbolLibrary::create(symbol);
        art->setColorTransform(tint);
        assets.registerDisplayObject(std::move(art), name);
    }
}

uint32_t StartScreen::shirtValue(const model::UserTeamData& team) {
    const auto ct = team.homeShirtColor().toColorTransform();
    auto part = [](double offset) { return static_cast<int32_t>(std::trunc(offset)); };
    return static_cast<uint32_t>((part(ct.redOffset) << 16) | (part(ct.greenOffset) << 8) |
                                 part(ct.blueOffset));
}

std::unique_ptr<platform::Sprite> StartScreen::fitText(const view::CachedTextField* style,
                                                       const std::string& text, double width, double height,
                                                       bool left) {
    if (!style) return nullptr;
    auto field = style->clone();
    field->setHAlign(left ? platform::HAlign::Left : platform::HAlign::Center);
    field->setWidth(width);
    field->setHeight(height);
    field->setPosition(0, 0);
    return field->flattenCopy(text, true);
}

void StartScreen::init() {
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
    teams->setY(barBottom - PANEL_OVERLAP * s);
    const double teamsBottom = teams->y() + teams->height();
    addChild(std::move(teams));

    auto scroller = std::make_unique<HScroller>(nullptr, nullptr, _swidth);
    _dataScroller = addChild(std::move(scroller));
    if (level != 1) _dataScroller->_callout = [this] { hideArrow(); };
    _dataScroller->setX(0);
    _dataScroller->setLocx(0);
    _dataScroller->setY(teamsBottom);
    const double pageArea = _sheight - teamsBottom;

    auto buttons = createBtnsPanel();
    const double buttonsHeight = buttons->height();

    auto place = [&](std::unique_ptr<platform::Sprite> page, double scale, double drop) {
        page->setScale(page->scaleX() * scale);
        page->setTouchable(false);
        const int k = _dataScroller->pagesCount();
        page->setX(k * _swidth + std::trunc((_swidth - page->width()) / 2));
        page->setY(std::trunc((pageArea - (page->height() + buttonsHeight)) / 2) + drop);
        _dataScroller->addChildTouchable(std::move(page));
    };
    if (!isNetwork())
        if (auto objectives = createDataChallenges())
            place(std::move(objectives), s, PAGE_OBJECTIVES_DROP * s);
    auto players = createPlayersPage();
    const double ph = players->height();
    place(std::move(players), (1 + (pageArea - ph) / std::max(1.0, pageArea)) * s, 0);
    // The hit area spans the whole page row at the page area's height.
    if (auto* hit = _dataScroller->hitArea()) hit->setHeight(pageArea);

    _btnsContainer = addChild(std::move(buttons));
    TopMenuBar::addTo(*this);

    if (level != 1) {
        createBackButton("buttonBack", std::nullopt, true, 0.85);
    } else {
        firstUse();
    }
    _dataScroller->to(0);
    if (level != 1) createArrows();

    if (level == 3 && _level == 3) {
        auto* popup = Screen::create<GenericPopup>();
        popup->prepare(kw::_(CONTROLS_TITLE), kw::_(CONTROLS_TEXT), {kw::_(OK_TEXT)},
                       {GenericPopup::call([popup] { popup->hide(); })});
        popup->display(false);
    }
}

std::unique_ptr<platform::Sprite> StartScreen::createTeamsPanel() {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    auto panel = std::make_unique<platform::Sprite>();

    auto left = assets.createImage("teamNameBg");
    left->setScale(BAR_SCALE * s);
    auto right = assets.createImage("teamNameBg");
    right->setScale(BAR_SCALE * s);
    right->setScaleX(-right->scaleX());
    const double barW = left->width(), barH = left->height();
    const double panelW = _swidth;

    auto centre = std::make_unique<platform::Sprite>();
    auto* plate = centre->addChild(assets.createImage("teamBg"));
    plate->setScale(2);
    auto* vs = centre->addChild(assets.createImage("vs"));
    vs->setPosition((plate->width() - vs->width()) / 2 + vs->pivotX(),
                    (plate->height() - vs->height()) / 2 + vs->pivotY());
    centre->setScale(s);
    centre->setPosition(std::trunc(panelW / 2 - VS_SHIFT * s - centre->width() / 2), 0);
    const double rowY = std::trunc(centre->height() * 0.45);

    left->setPosition(0, rowY);
    right->setPosition(panelW, rowY);
    platform::Image* l = panel->addChild(std::move(left));
    platform::Image* r = panel->addChild(std::move(right));
    panel->addChild(std::move(centre));
    (void)barW;
    (void)barH;
    if (_leftT) createTeamColorBg(*l, *panel, *_leftT);
    if (_rightT) createTeamColorBg(*r, *panel, *_rightT, TEAM_COLOR_SUFFIX, true);
    return panel;
}

void StartScreen::createTeamColorBg(platform::Image& bg, platform::Sprite& container,
                                    const model::UserTeamData& team, const std::string& suffix, bool right) {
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
        // A crest taller than the bar is fitted to it.
        badge->setScale(s);
        if (badge->height() > bgH) badge->setScale(s * bgH / badge->height());
        const double badgeScale = badge->scaleX();
        badgeW = badge->width();
        const double bx = right ? barX + barW - BADGE_MARGIN - badgeW : barX + BADGE_MARGIN;
        badge->setPosition(bx + badge->pivotX() * badgeScale,
                           barY + (bgH - badge->height()) / 2 + badge->pivotY() * badgeScale);
        container.addChild(std::move(badge));
    }

    const std::string name =
        team.id().find("cpu") != std::string::npos ? kw::_(CPU_TEXT) : kw::K_("%1", team.name());
    if (auto* fields = textFields()) {
        const view::CachedTextField* style =
            shirtValue(team) > 0x800000u ? fields->_commonBlackTf : fields->_commonTf;
        const double room = barW - badgeW - BADGE_MARGIN * 2;
        if (auto text = fitText(style, name, room / s, bgH / s)) {
            text->setScale(s);
            const double tx = right ? barX + BADGE_MARGIN : barX + BADGE_MARGIN * 2 + badgeW;
            text->setPosition(tx, barY);
            container.addChild(std::move(text));
        }
    }

    auto stars = std::make_unique<TeamSkillPanel>(team);
    stars->display();
    stars->setScale(RATING_SCALE * s);
    const double starsY = barY + bgH + 2 * s;
    stars->setPosition(right ? barX : barX + barW - stars->width(), starsY);
    container.addChild(std::move(stars));
}

std::unique_ptr<platform::Sprite> StartScreen::createDataChallenges() {
    return nullptr;
}

std::unique_ptr<platform::Sprite> StartScreen::createTopBg(const std::string& assetName) {
    auto& assets = view::AssetsManager::instance();
    auto strip = std::make_unique<platform::Sprite>();
    auto* a = strip->addChild(assets.createImage(assetName));
    a->setScale(2);
    a->setScaleX(-2);
    a->setX(a->width());
    auto* b = strip->addChild(assets.createImage(assetName));
    b->setScale(2);
    b->setX(a->width());
    return strip;
}

// Both sides' line-ups, the user's on the left: keeper first, then the starters.
std::unique_ptr<platform::Sprite> StartScreen::createPlayersPage() {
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
                if (auto text = fitText(fields->_commonTf, kw::K_("%1", players[i]->name()), w - 16,
                                        plate->height())) {
                    text->setPosition(columnX + 8, y);
                    page->addChild(std::move(text));
                }
            y += plate->height() + NAME_ROW_GAP;
        }
        columnX += w + _swidth * 0.25;
    }
    return page;
}

std::unique_ptr<platform::Sprite> StartScreen::createBtnsPanel() {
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
    _play->setText(kw::_(PLAY_TEXT));
    _play->setPosition(rightBg->x() + (rightBg->width() - 20 - _play->width()) / 2,
                       rightBg->y() + (rightBg->height() - 10 - _play->height()) / 2);
    _play->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { report(START_CLICKED); });

    if (userLevel() < MY_TEAM_LEVEL) {
        auto* disabled =
            assets.getSkinnedObjectAs<SkinnedDisabledTextFields>(SkinnedDisabledTextFields::NAME);
        _myTeam = panel->addChild(Button::createButton(
            "buttonDisabled", true, disabled ? disabled->_disabledButtontf : nullptr, 0, -SUBLINE_RAISE));
        _myTeam->setText(kw::_(MY_TEAM_TEXT));
        const double bw = _myTeam->width(), bh = _myTeam->height();
        if (disabled)
            if (auto sub =
                    fitText(disabled->_subtitleTf, kw::K_(UNLOCK_TEXT, MY_TEAM_LEVEL), bw * 0.9, bh * 0.3)) {
                sub->setPosition(bw * 0.05, bh * 0.52);
                sub->setTouchable(false);
                _myTeam->addChild(std::move(sub));
            }
        _myTeam->setScale(DISABLED_SCALE);
    } else {
        _myTeam = panel->addChild(Button::createButton("buttonBlue"));
        _myTeam->setText(kw::_(MY_TEAM_TEXT));
        _myTeam->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { report(MY_TEAM_CLICKED); });
    }
    const double left = leftBg->x() - leftBg->width();
    _myTeam->setPosition(left + 20 + (leftBg->width() - 20 - _myTeam->width()) / 2,
                         leftBg->y() + (leftBg->height() - 10 - _myTeam->height()) / 2);

    panel->setY(_sheight);
    platform::Tweener::to(panel.get(), SLIDE_IN_S, {{"y", 0}}, {.ease = platform::Ease::QuartOut});
    return panel;
}

void StartScreen::createArrows() {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    const double midY = _dataScroller->y() + (_sheight - _dataScroller->y()) / 2 + ARROW_DROP * s;
    for (bool leftSide : {true, false}) {
        auto arrow = assets.createImage("arrowTop");
        arrow->setScaleX(ARROW_SCALE_X * s);
        arrow->setScaleY((leftSide ? -ARROW_SCALE_Y : ARROW_SCALE_Y) * s);
        arrow->setRotation(std::numbers::pi / 2);
        const double half = arrow->height() / 2;
        arrow->setPosition(leftSide ? half : _swidth - half, midY);
        arrow->setAlpha(0);
        arrow->setVisible(false);
        platform::Image* raw = addChild(std::move(arrow));
        platform::Tweener::to(raw, ARROW_PULSE_S, {{"alpha", 0.5}}, {.repeat = -1, .yoyo = true});
        _pulsing.push_back(raw);
        raw->addEventListener(platform::TouchEvent::TOUCH, [this, leftSide, raw](platform::Event& e) {
            auto* t = platform::TouchEvent::from(e);
            if (t && t->getTouch(raw, platform::TouchPhase::Began)) arrowSlide(leftSide ? -1 : 1);
        });
        (leftSide ? _arrowLeft : _arrowRight) = raw;
    }
}

void StartScreen::arrowSlide(int direction) {
    _dataScroller->to(_dataScroller->index + direction);
    hideArrow();
}

void StartScreen::hideArrow() {
    if (!_arrowLeft || !_arrowRight || !_dataScroller) return;
    const int index = _dataScroller->index, last = _dataScroller->pagesCount() - 1;
    if (index == 0) {
        _arrowLeft->setVisible(false);
        _arrowRight->setVisible(true);
    } else if (index >= last) {
        _arrowLeft->setVisible(true);
        _arrowRight->setVisible(false);
    } else {
        _arrowLeft->setVisible(true);
        _arrowRight->setVisible(true);
    }
}

void StartScreen::firstUse() {
    auto& assets = view::AssetsManager::instance();
    _btnsContainer->setVisible(false);
    auto* strip = addChild(assets.createImage("MessageBg"));
    strip->setWidth(_swidth);
    strip->setHeight(BANNER_HEIGHT);
    strip->setPosition(0, _sheight - BANNER_HEIGHT);
    if (auto* fields = textFields())
        if (auto text = fitText(fields->_buttontf, kw::_(TOUCH_TEXT), _swidth, BANNER_HEIGHT)) {
            text->setPosition(0, _sheight - BANNER_HEIGHT);
            platform::Sprite* raw = addChild(std::move(text));
            raw->setAlpha(0.1);
            platform::Tweener::to(raw, BLINK_S, {{"alpha", 1}}, {.repeat = -1, .yoyo = true});
            _pulsing.push_back(raw);
        }
    auto& stage = platform::DisplayFramework::instance().stage();
    _stageTouch = stage.addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
        auto* t = platform::TouchEvent::from(e);
        if (!t || !t->getTouch(nullptr, platform::TouchPhase::Began) || !_stageTouch) return;
        platform::DisplayFramework::instance().stage().removeEventListener(_stageTouch);
        _stageTouch = 0;
        UiSounds::play(Button::DEFAULT_SOUND);
        report(START_CLICKED);
    });
}

void StartScreen::backClickedHandler(platform::Event& event) {
    BaseStartScreen::backClickedHandler(event);
    report(QUIT_CLICKED);
}

void StartScreen::hide() {
    BaseStartScreen::hide();
}

void StartScreen::dispose() {
    if (isDisposed()) return;
    if (_stageTouch && platform::DisplayFramework::exists())
        platform::DisplayFramework::instance().stage().removeEventListener(_stageTouch);
    _stageTouch = 0;
    for (auto* p : _pulsing) platform::Tweener::killTweensOf(p);
    _pulsing.clear();
    if (_btnsContainer) platform::Tweener::killTweensOf(_btnsContainer);
    if (_dataScroller) _dataScroller->destroyTweens();
    _dataScroller = nullptr;
    _btnsContainer = nullptr;
    _arrowLeft = _arrowRight = nullptr;
    _play = _myTeam = nullptr;
    BaseStartScreen::dispose();
}

}  // namespace ui
