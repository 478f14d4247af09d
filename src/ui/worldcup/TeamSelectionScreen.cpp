#include "ui/worldcup/TeamSelectionScreen.h"

#include <cmath>

#include "controller/AmbientManager/Ambient.h"
#include "kw/i18n/I18n.h"
#include "kw/sounds/SoundManager.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "model/WorldCupTeamChoice.h"
#include "model/WorldCupUserTeamData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "ui/Button.h"
#include "ui/PageSwapper.h"
#include "ui/SimpleLoadingScreen.h"
#include "ui/popups/GenericPopup.h"
#include "ui/worldcup/WorldCupArt.h"
#include "ui/worldcup/WorldCupNavigation.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
constexpr double TITLE_TOP = 14;       // units
constexpr double PAGES_TOP = 70;       // units
constexpr double CONFIRM_BOTTOM = 16;  // units above the stage's bottom edge
constexpr double ARROW_SIDE = 40;      // units from the stage's edges
constexpr double BADGE_TOP = 130;      // units in a page: the crest's centre
constexpr double NAME_TOP = 250, STARS_TOP = 320;

model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

void purgeAnimations() {
    if (platform::DisplayFramework::exists()) platform::DisplayFramework::instance().juggler().purge();
}
}  // namespace

TeamSelectionScreen::TeamSelectionScreen(std::string forceToCountry) : _forced(std::move(forceToCountry)) {
    _popup = Screen::create<GenericPopup>(true);
}

TeamSelectionScreen::~TeamSelectionScreen() = default;

LoadingScreen* TeamSelectionScreen::createLoadingScreen() {
    return SimpleLoadingScreen::shared();
}

void TeamSelectionScreen::loadAssets() {
    clearPreviousAtlasses();
    WorldCupArt::registerScene();
    GenericPopup::registerAssets();
    launchAssetLoading();
}

void TeamSelectionScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
}

void TeamSelectionScreen::setAmbient(double fade) {
    if (kw::SoundManager::exists()) controller::Ambient::playOrSwitchTo(WorldCupArt::THEME, fade);
}

void TeamSelectionScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight(), s = view::AssetsManager::scale;
    model::UserSession* user = profile();
    if (!user) return;
    _choice = std::make_unique<model::WorldCupTeamChoice>(*user);

    scaleToStageRatio(addChild(assets.createImage(WorldCupArt::BACKGROUND)));
    auto* styles = assets.getSkinnedObjectAs<view::SkinnedTextfields>(WorldCupArt::TEXT_FIELDS);
    view::CachedTextField* common = styles ? styles->_commonTf : nullptr;
    if (common)
        if (auto title = common->flattenCopy(kw::_("select your team!"))) {
            title->setScale(TITLE_SCALE * s);
            title->setTouchable(false);
            title->setY(TITLE_TOP * s);
            WorldCupArt::centreX(*addChild(std::move(title)), W / 2);
        }

    std::vector<std::unique_ptr<platform::DisplayObject>> pages;
    for (const model::WorldCupUserTeamData* team : _choice->pages()) {
        auto page = std::make_unique<platform::Sprite>();
        auto* badge = page->addChild(assets.createImage(WorldCupArt::badgeArt(*team)));
        badge->setScale(BADGE_SCALE);
        badge->setPosition(PAGE_WIDTH / 2, BADGE_TOP);
        if (common)
            if (auto name = common->flattenCopy(kw::_(team->name()))) {
                name->setScale(NAME_SCALE);
                name->setY(NAME_TOP);
                WorldCupArt::centreX(*page->addChild(std::move(name)), PAGE_WIDTH / 2);
            }
        // Whole and half stars round to the nearest lit star.
        const int lit = static_cast<int>(std::lround(team->teamStars()));
        auto* stars = page->addNew<platform::Sprite>();
        double x = 0;
        for (int i = 0; i < WorldCupArt::STARS; ++i) {
            auto* star =
                stars->addChild(assets.createImage(i < lit ? WorldCupArt::STAR : WorldCupArt::STAR_OFF));
            star->setScale(STAR_SCALE);
            star->setPosition(x + star->width() / 2, star->height() / 2);
            x += star->width() + STAR_GAP;
        }
        stars->setPosition(std::round((PAGE_WIDTH - (x - STAR_GAP)) / 2), STARS_TOP);
        page->setScale(s);
        pages.push_back(std::move(page));
    }
    const int first = static_cast<int>(model::WorldCupTeamChoice::FIRST_PAGE);
    _pager = addChild(std::make_unique<PageSwapper>(std::move(pages), PAGE_WIDTH * s, PAGE_HEIGHT * s, W,
                                                    PAGE_HEIGHT * s, first, PageSwapper::ORDER_HORIZONTAL));
    _pager->setY(PAGES_TOP * s);
    _pager->addEventListener(PageSwapper::FOCUS_CHANGED, [this](platform::Event&) { focusChanged(); });

    auto arrow = [&](double x, int step) {
        auto* b = addChild(Button::createEmptyButton());
        auto* image = b->addChild(assets.createImage(WorldCupArt::ARROW));
        image->setScaleX(step < 0 ? -s : s);
        image->setScaleY(s);
        b->setPosition(std::round(x), std::round((PAGES_TOP + BADGE_TOP) * s));
        b->addEventListener(Button::EVENT_CLICK,
                            [this, step](platform::Event&) { focusPage(_pager->focusIndex() + step); });
        return b;
    };
    _previous = arrow(ARROW_SIDE * s, -1);
    _next = arrow(W - ARROW_SIDE * s, 1);

    _confirm = addChild(Button::createButton("buttonGreen"));
    _confirm->setText(kw::_(_choice->caption(model::WorldCupTeamChoice::FIRST_PAGE)));
    if (_confirm->width() > 0) _confirm->setScale(CONFIRM_WIDTH * s / _confirm->width() * _confirm->scaleX());
    _confirm->setPosition(std::round((W - _confirm->width()) / 2),
                          std::round(H - _confirm->height() - CONFIRM_BOTTOM * s));
    _confirm->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { confirmClicked(); });

    createBackButton("buttonBack", std::nullopt, true, 0.85);
    focusChanged();
    if (!_forced.empty()) {
        size_t page = _choice->pageOfInitials(_forced);
        if (page != model::WorldCupTeamChoice::FIRST_PAGE) _pager->focusPage(static_cast<int>(page), true);
    }
}

void TeamSelectionScreen::focusPage(int page) {
    if (!_pager || page < 0 || page >= _pager->pagesCount()) return;
    _pager->focusPage(page, true);
}

void TeamSelectionScreen::focusChanged() {
    if (!_pager || !_choice) return;
    const int page = _pager->focusIndex();
    if (_previous) _previous->setVisible(page > 0);
    if (_next) _next->setVisible(page + 1 < _pager->pagesCount());
    if (_confirm) _confirm->setText(kw::_(_choice->caption(static_cast<size_t>(page))));
}

void TeamSelectionScreen::confirmClicked() {
    model::UserSession* user = profile();
    if (!user || !_choice || !_pager || _leaving) return;
    const size_t page = static_cast<size_t>(_pager->focusIndex());
    if (_choice->locked(page)) {
        if (!_popup) return;
        GenericPopup* popup = _popup;
        popup->prepare(kw::_(model::WorldCupTeamChoice::lockedTitle()), _choice->lockedText(page),
                       {kw::_("Ok")}, {GenericPopup::call([popup] { popup->hide(); })}, 120, true);
        popup->display(false);
        return;
    }
    if (!_choice->confirm(page, *user)) return;
    _leaving = true;
    purgeAnimations();
    WorldCupNavigation::showTournament();
    hide();
}

void TeamSelectionScreen::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    if (_leaving) return;
    _leaving = true;
    purgeAnimations();
    WorldCupNavigation::showMainMenu();
    hide();
}

void TeamSelectionScreen::dispose() {
    if (isDisposed()) return;
    _pager = nullptr;
    _confirm = _previous = _next = nullptr;
    if (_popup) _popup->dispose();
    _popup = nullptr;
    Screen::dispose();
}

}  // namespace ui
