#include "ui/worldcup/WorldCupEndScreen.h"

#include <cmath>

#include "kw/i18n/I18n.h"
#include "model/WorldCupUserTeamData.h"
#include "platform/display/Image.h"
#include "ui/worldcup/WorldCupArt.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"

namespace ui {

WorldCupEndScreen::WorldCupEndScreen(const model::GameStats* stats, const model::GameSession* session,
                                     const model::WorldCupUserTeamData* leftT,
                                     const model::WorldCupUserTeamData* rightT, int round, int coinsWon,
                                     int homeStats, int awayStats, int userSide)
    : EndScreen(stats, session, leftT, rightT, false, round, coinsWon, false, false, true, homeStats,
                awayStats, nullptr, false, userSide) {}

WorldCupEndScreen::~WorldCupEndScreen() = default;

// In place of the colour bar: the crest, its top at the plate's top and inset from the plate's
// outer edge, and the name centred under it.
void WorldCupEndScreen::createTeamColorBg(platform::Image& bg, platform::Sprite& container,
                                          const model::UserTeamData& team, const std::string&, bool right) {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    // The results screen measures the plate after this call, so it is hidden rather than freed.
    bg.setVisible(false);
    const double plateW = bg.width();
    const double plateLeft = right ? bg.x() - plateW : bg.x();
    const double top = bg.y();

    auto* badge = container.addChild(assets.createImage(team.id() + "_badge"));
    badge->setScale(BADGE_SCALE * s);
    const double badgeW = badge->width();
    const double badgeLeft =
        right ? plateLeft + plateW - BADGE_INSET * s - badgeW : plateLeft + BADGE_INSET * s;
    WorldCupArt::leftAt(*badge, badgeLeft);
    const double badgeBottom = WorldCupArt::topAt(*badge, top);

    auto* styles = assets.getSkinnedObjectAs<view::SkinnedTextfields>(WorldCupArt::TEXT_FIELDS);
    if (styles && styles->_commonTf)
        if (auto name = styles->_commonTf->flattenCopy(kw::_(team.name()))) {
            name->setScale(TEXT_SCALE * s);
            auto* placed = container.addChild(std::move(name));
            WorldCupArt::topAt(*placed, badgeBottom + NAME_GAP * s);
            WorldCupArt::centreX(*placed, badgeLeft + badgeW / 2);
            // A long name ("ARGENTINIEN") centred under a crest near the plate's outer edge would
            // run past it, off the stage: it then starts or ends half the inset inside the plate.
            const platform::Rectangle b = placed->getBounds(&container);
            const double margin = BADGE_INSET * s / 2;
            if (b.x < plateLeft + margin)
                placed->setX(placed->x() + plateLeft + margin - b.x);
            else if (b.right() > plateLeft + plateW - margin)
                placed->setX(placed->x() + plateLeft + plateW - margin - b.right());
        }
}

}  // namespace ui
