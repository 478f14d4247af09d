/*
 * Builds the list of cups won, one row sprite per team and each row a page of a vertical pager.
 * sortedTeams borrows the teams from the cached user, init lays out a row for each and hands the
 * rows to the pager, and dispose lets go of the pointers before the base class tears down. The
 * images and the text style are fetched from AssetsManager under the names WorldCupArt holds, so
 * they have to be registered before init runs.
 */
#include "ui/worldcup/TrophiesScreen.h"

#include <algorithm>
#include <cmath>

#include "kw/i18n/I18n.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "model/WorldCupUserTeamData.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "ui/PageSwapper.h"
#include "ui/worldcup/WorldCupArt.h"
#include "ui/worldcup/WorldCupNavigation.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
constexpr double TEXT_SCALE = 0.9;
constexpr double TROPHY_SCALE = 1.1;
constexpr double ROW_LEFT = 110;  // units from the stage's left edge, before the UI scale
constexpr double TITLE_GAP = 20;
}  // namespace

TrophiesScreen::TrophiesScreen() = default;
TrophiesScreen::~TrophiesScreen() = default;

// The pointers are borrowed from the user's own teams, so they stay good only while the profile
// keeps them. Without a cache or a user the list is empty, and init then makes a pager with no
// pages.
std::vector<const model::WorldCupUserTeamData*> TrophiesScreen::sortedTeams() {
    std::vector<const model::WorldCupUserTeamData*> out;
    model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    if (!user) return out;
    for (const auto& team : user->worldCupTeams()) out.push_back(team.get());
    // Equal counts must keep their order, which a plain sort would not promise: teams A, B and C
    // with 1, 3 and 1 trophies come out as B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto* a, const auto* b) { return a->trophies() > b->trophies(); });
    return out;
}

void TrophiesScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight(), s = view::AssetsManager::scale;

    scaleToStageRatio(addChild(assets.createImage("spaceBg")));
    for (size_t i = 0; i < _stars.size(); ++i) {
        auto* stars = addChild(assets.createImage(WorldCupArt::STAR_FIELD));
        stars->setScale(STARS_SCALE);
        if (i == 0) scaleToStageRatio(stars);
        _stars[i] = stars;
    }
    createBackButton("buttonBack", std::nullopt, true, 0.85);

    auto* styles = assets.getSkinnedObjectAs<view::SkinnedTextfields>(WorldCupArt::TEXT_FIELDS);
    view::CachedTextField* common = styles ? styles->_commonTf : nullptr;
    // This stays in force when no title can be made, so the list then begins 10 + 20 = 30 scaled
    // units from the top.
    double titleBottom = 10 * s;
    if (common) {
        if (auto title = common->flattenCopy(kw::_("unofficial world trophies"))) {
            title->setScale(TITLE_SCALE * s);
            title->setTouchable(false);
            title->setY(10 * s);
            // Read after the scale is set, so the height is the scaled one, and before the title
            // is moved into the display list.
            titleBottom = title->y() + title->height();
            WorldCupArt::centreX(*addChild(std::move(title)), W / 2);
        }
    }

    _rows = sortedTeams();
    std::vector<std::unique_ptr<platform::DisplayObject>> pages;
    for (size_t i = 0; i < _rows.size(); ++i) {
        const model::WorldCupUserTeamData& team = *_rows[i];
        auto page = std::make_unique<platform::Sprite>();
        auto* row = page->addNew<platform::Sprite>();
        // Only the row carries the UI scale. Everything inside it is laid out in plain units,
        // while the page around it stays in stage units, which is what the pager's sizes below are
        // given in.
        row->setScale(s);
        row->setX(ROW_LEFT * s);
        double x = 0;
        if (common)
            if (auto rank = common->flattenCopy(std::to_string(i + 1) + ".")) {
                rank->setScale(TEXT_SCALE);
                rank->setY((ROW_HEIGHT - rank->height()) / 2);
                WorldCupArt::leftAt(*row->addChild(std::move(rank)), 0);
            }
        // The step is fixed rather than the rank's own width, so the crests line up under each
        // other for "1." and "10." alike.
        x += RANK_WIDTH;
        auto* badge = row->addChild(assets.createImage(WorldCupArt::badgeArt(team)));
        badge->setScale(BADGE_SCALE);
        badge->setPosition(x + badge->width() / 2, ROW_HEIGHT / 2);
        x += badge->width() + TROPHIES_LEFT;
        // Every place is drawn, won or not, which keeps the count in one column. With 3 trophies
        // the places 0 to 2 take the won art and the rest the other.
        for (int t = 0; t < model::WorldCupUserTeamData::MAX_TROPHIES; ++t) {
            auto* trophy = row->addChild(
                assets.createImage(t < team.trophies() ? WorldCupArt::TROPHY : WorldCupArt::TROPHY_OFF));
            trophy->setScale(TROPHY_SCALE);
            trophy->setPosition(x + trophy->width() / 2, ROW_HEIGHT / 2);
            x += trophy->width() + TROPHY_GAP;
        }
        // The loop leaves one TROPHY_GAP behind the last place. Adding 10 - 5 = 5 puts the count
        // exactly COUNT_GAP from that trophy's right edge.
        x += COUNT_GAP - TROPHY_GAP;
        if (common)
            if (auto count = common->flattenCopy(std::to_string(team.trophies()) + "/" +
                                                 std::to_string(model::WorldCupUserTeamData::MAX_TROPHIES))) {
                count->setScale(TEXT_SCALE);
                count->setY((ROW_HEIGHT - count->height()) / 2);
                WorldCupArt::leftAt(*row->addChild(std::move(count)), x);
            }
        pages.push_back(std::move(page));
    }
    const double top = titleBottom + TITLE_GAP * s;
    auto* view = addNew<platform::Sprite>();
    view->setY(top);
    view->setClipRect(platform::Rectangle{0, 0, W, H - top});
    const double rowHeight = ROW_HEIGHT * s;
    // The page height equals one row, so the pager moves in whole rows and a swipe is capped at
    // MAX_ROWS_PER_SWIPE of them.
    _pager = view->addChild(std::make_unique<PageSwapper>(std::move(pages), W, rowHeight, W, rowHeight, 0,
                                                          PageSwapper::ORDER_VERTICAL, 0, 0, 0.5, -1,
                                                          MAX_ROWS_PER_SWIPE));
}

void TrophiesScreen::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    WorldCupNavigation::showTournament();
    hide();
}

void TrophiesScreen::dispose() {
    // A second call ends here. The pointers cleared below own nothing, and clearing them first
    // keeps the accessors from handing out objects that the base class has torn down.
    if (isDisposed()) return;
    _pager = nullptr;
    _stars = {};
    _rows.clear();
    Screen::dispose();
}

}  // namespace ui
