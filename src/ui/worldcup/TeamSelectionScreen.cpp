/*
 * Offers the world cup teams as pages of the base screen and stores the one the user confirms. The
 * pages and the WorldCupTeamChoice are built from the same list in the same order, so the pager's
 * focus index also selects the caption, the lock and the team to confirm. Confirming a locked page
 * opens a popup, while an open one leads on to the tournament. Confirm and back share _leaving, so
 * the screen is left once.
 */
#include "ui/worldcup/TeamSelectionScreen.h"

#include <cmath>

#include "controller/AmbientManager/Ambient.h"
#include "kw/i18n/I18n.h"
#include "kw/sounds/SoundManager.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "model/WorldCupTeamChoice.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldCupUserTeamData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "ui/Button.h"
#include "ui/PageSwapper.h"
#include "ui/manage/TeamSkillPanel.h"
#include "ui/popups/GenericPopup.h"
#include "ui/worldcup/WorldCupArt.h"
#include "ui/worldcup/WorldCupNavigation.h"
#include "view/AssetsManager.h"

namespace ui {

namespace {
model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

// Called before the next screen is shown, so that nothing the next screen starts is purged with
// the old animations.
void purgeAnimations() {
    if (platform::DisplayFramework::exists()) platform::DisplayFramework::instance().juggler().purge();
}

std::vector<const model::UserTeamData*> cupPages() {
    std::vector<const model::UserTeamData*> out;
    for (const model::WorldCupUserTeamData* team : model::WorldCupTeamData::orderedWorldCupTeams())
        out.push_back(team);
    return out;
}
}  // namespace

// The seed returns null because confirmClickedHandler is overridden here and opens the next screen
// itself.
TeamSelectionScreen::TeamSelectionScreen(std::string forceToCountry)
    : TeamCreationScreen([] { return nullptr; }, cupPages()), _forced(std::move(forceToCountry)) {
    _popup = Screen::create<GenericPopup>(true);
}

TeamSelectionScreen::~TeamSelectionScreen() = default;

std::string TeamSelectionScreen::titleStr() const {
    return kw::_("select your team!");
}

void TeamSelectionScreen::loadAssets() {
    TeamCreationScreen::loadAssets();
    TeamSkillPanel::registerAssets();
    GenericPopup::registerAssets();
}

void TeamSelectionScreen::setAmbient(double fade) {
    if (kw::SoundManager::exists()) controller::Ambient::playOrSwitchTo(WorldCupArt::THEME, fade);
}

void TeamSelectionScreen::init() {
    model::UserSession* user = profile();
    if (!user) return;
    std::vector<const model::WorldCupUserTeamData*> pages;
    // The downcast holds because cupPages() fills _teams with WorldCupUserTeamData only.
    for (const model::UserTeamData* team : _teams)
        pages.push_back(static_cast<const model::WorldCupUserTeamData*>(team));
    // Made before the base init, so that a focusChanged during it already finds its captions.
    _choice = std::make_unique<model::WorldCupTeamChoice>(*user, std::move(pages));
    TeamCreationScreen::init();
    createBackButton("buttonBack", std::nullopt, true, BACK_SCALE);
    if (!_forced.empty() && _pSwapper) {
        size_t page = _choice->pageOfInitials(_forced);
        if (page != model::WorldCupTeamChoice::FIRST_PAGE) _pSwapper->focusPage(static_cast<int>(page), true);
    }
}

// The base page without the colour bar, and the team's rating at twice its size, centred under
// the name plate at the page's bottom.
platform::DisplayObjectContainer* TeamSelectionScreen::createPage(const model::UserTeamData& team, int index,
                                                                  bool) {
    platform::DisplayObjectContainer* page = TeamCreationScreen::createPage(team, index, false);
    auto& assets = view::AssetsManager::instance();
    // Taken in the page's own units and before the rating is added, so the rating can't change the
    // height it is placed by.
    const double pageHeight = page->height() / page->scaleY();
    auto rating = std::make_unique<TeamSkillPanel>(team);
    rating->display();
    rating->setScale(STARS_SCALE);
    // The plate image is made only to be measured. With a plate of 300 and a rating of 121, x is
    // 89.5, cut to 89.
    double plateWidth = 0;
    if (auto plate = assets.createImage("teamNameBg")) plateWidth = plate->width();
    rating->setPosition(std::trunc((plateWidth - rating->width()) / 2),
                        std::trunc(pageHeight - rating->height()));
    _ratings.push_back(page->addChild(std::move(rating)));
    return page;
}

void TeamSelectionScreen::focusPage(int page) {
    if (!_pSwapper || page < 0 || page >= _pSwapper->pagesCount()) return;
    _pSwapper->focusPage(page, true);
}

// Without pager, choice or button the caption stays as it is, which covers calls during the setup.
void TeamSelectionScreen::focusChanged() {
    TeamCreationScreen::focusChanged();
    if (!_pSwapper || !_choice || !_confirm) return;
    _confirm->setText(kw::_(_choice->caption(static_cast<size_t>(_pSwapper->focusIndex()))));
}

void TeamSelectionScreen::confirmClickedHandler() {
    model::UserSession* user = profile();
    if (!user || !_choice || !_pSwapper || _leaving) return;
    const size_t page = static_cast<size_t>(_pSwapper->focusIndex());
    if (_choice->locked(page)) {
        if (!_popup) return;
        // The button's callback captures this local pointer and so doesn't depend on the screen's
        // _popup, which dispose() sets to null.
        GenericPopup* popup = _popup;
        popup->prepare(kw::_(model::WorldCupTeamChoice::lockedTitle()), _choice->lockedText(page),
                       {kw::_("Ok")}, {GenericPopup::call([popup] { popup->hide(); })}, 120, true);
        popup->display(false);
        return;
    }
    // If the choice refuses, the screen stays open and _leaving stays false, so the user can try
    // again.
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

// _ratings points to children of the pages, so it is emptied before the base disposes of them.
void TeamSelectionScreen::dispose() {
    if (isDisposed()) return;
    _ratings.clear();
    if (_popup) _popup->dispose();
    _popup = nullptr;
    TeamCreationScreen::dispose();
}

}  // namespace ui
