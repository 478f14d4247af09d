/*
 * Draws a team's rating as a row of stars. The rating read from the borrowed team is split by
 * fills into one fraction per star, and displayStar turns each fraction into a pair of images.
 * Both take their art from AssetsManager under the names that registerAssets puts there.
 */
#include "ui/manage/TeamSkillPanel.h"

#include <algorithm>

#include "model/UserTeamData.h"
#include "platform/display/Image.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"

namespace ui {

TeamSkillPanel::TeamSkillPanel(const model::UserTeamData& team) : _team(&team) {}

// Each star takes at most 1 from what is left: 3.5 gives 1, 1, 1, 0.5, 0. A negative rating leaves
// all of them empty, and anything above 5 is dropped.
std::array<double, TeamSkillPanel::STARS> TeamSkillPanel::fills(double rating) {
    std::array<double, STARS> out{};
    for (double& fill : out) {
        fill = std::clamp(rating, 0.0, 1.0);
        rating -= fill;
    }
    return out;
}

void TeamSkillPanel::display(double offsetX, double offsetY) {
    if (!_team) return;
    auto probe = view::AssetsManager::instance().createImage(STAR_ON);
    const double step = (probe ? probe->width() : 0) + STAR_GAP;
    auto f = fills(_team->teamStars());
    for (int k = 0; k < STARS; ++k) displayStar(f[k], *this, offsetX + k * step, offsetY);
}

void TeamSkillPanel::displayStar(double stat, platform::DisplayObjectContainer& container, double x,
                                 double y) {
    auto& assets = view::AssetsManager::instance();
    // The empty star is added first so that the full one is drawn over it.
    if (auto off = assets.createImage(STAR_OFF)) {
        off->setPosition(x, y);
        container.addChild(std::move(off));
    }
    auto on = assets.createCachedSprite(STAR_ON);
    if (!on) return;
    const double fill = std::clamp(stat, 0.0, 1.0);
    on->setScrollRect(platform::Rectangle{0, 0, on->width() * fill, on->height()});
    on->setPosition(x, y);
    container.addChild(std::move(on));
}

void TeamSkillPanel::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    for (const char* name : {STAR_ON, STAR_OFF})
        if (!assets.isRegistered(name))
            assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
}

}  // namespace ui
