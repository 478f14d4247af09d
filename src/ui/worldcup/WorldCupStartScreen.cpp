#include "ui/worldcup/WorldCupStartScreen.h"

#include <algorithm>
#include <cmath>

#include "kw/i18n/I18n.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "model/WorldCupBracket.h"
#include "model/WorldCupUserTeamData.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "ui/Button.h"
#include "ui/worldcup/WorldCupArt.h"
#include "ui/worldcup/WorldCupNavigation.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
constexpr double TITLE_TOP = 10;     // units
constexpr double NAME_GAP = 10;      // units between a name and its crest
constexpr double MIDDLE_RAISE = 40;  // units the teams stand above the middle of the room left

view::CachedTextField* commonStyle() {
    auto* styles =
        view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>(WorldCupArt::TEXT_FIELDS);
    return styles ? styles->_commonTf : nullptr;
}
}  // namespace

WorldCupStartScreen::WorldCupStartScreen(const model::WorldCupUserTeamData* leftT,
                                         const model::WorldCupUserTeamData* rightT)
    : StartScreen(leftT, rightT) {}

WorldCupStartScreen::~WorldCupStartScreen() = default;

const char* WorldCupStartScreen::roundName() {
    model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    if (!user) return "";
    return model::WorldCupBracket::playedRoundName(user->currentCupOpponents());
}

// The team's name centred over its crest.
std::unique_ptr<platform::Sprite> WorldCupStartScreen::teamPart(const model::UserTeamData& team) {
    auto part = std::make_unique<platform::Sprite>();
    auto* badge = part->addChild(view::AssetsManager::instance().createImage(team.id() + "_badge"));
    badge->setScale(BADGE_SCALE);
    double nameBottom = 0;
    if (view::CachedTextField* common = commonStyle())
        if (auto name = common->flattenCopy(kw::_(team.name()))) {
            name->setScale(NAME_SCALE);
            auto* placed = part->addChild(std::move(name));
            WorldCupArt::centreX(*placed, 0);
            nameBottom = WorldCupArt::topAt(*placed, 0);
        }
    badge->setY(0);
    WorldCupArt::topAt(*badge, nameBottom + NAME_GAP);
    return part;
}

// In place of the line-up's team bars and pages: the title, the round, and both teams by crest.
// The play and my-team bar and the back button are the line-up's.
void WorldCupStartScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    _swidth = native.stageWidth();
    _sheight = native.stageHeight();
    const double W = _swidth, H = _sheight, s = view::AssetsManager::scale;
    displayBg(WorldCupArt::PATTERN, "MessageBg", false);

    double y = TITLE_TOP * s;
    if (view::CachedTextField* common = commonStyle()) {
        for (const std::string& text : {kw::_(TITLE_TEXT), kw::_(roundName())}) {
            if (text.empty()) continue;
            if (auto field = common->flattenCopy(text)) {
                field->setScale(TITLE_SCALE * s);
                field->setTouchable(false);
                auto* placed = addChild(std::move(field));
                WorldCupArt::centreX(*placed, W / 2);
                y = WorldCupArt::topAt(*placed, y);
            }
        }
    }

    auto* middle = addNew<platform::Sprite>();
    double x = 0, partsHeight = 0;
    // Measured where they stand: the badge draws round its centre, so its own bounds would put it
    // half its width over the left team's name.
    auto place = [&](std::unique_ptr<platform::DisplayObject> part) -> platform::DisplayObject* {
        if (!part) return nullptr;
        platform::DisplayObject* placed = middle->addChild(std::move(part));
        platform::Rectangle b = placed->getBounds(middle);
        placed->setPosition(placed->x() + x - b.x, placed->y() - b.y);
        x += b.width + PART_GAP;
        partsHeight = std::max(partsHeight, b.height);
        return placed;
    };
    if (_leftT) place(teamPart(*_leftT));
    platform::DisplayObject* versus = place(assets.createImage(WorldCupArt::VERSUS));
    if (_rightT) place(teamPart(*_rightT));
    // Between the crests, not between the names.
    if (versus) versus->setY(std::round(versus->y() + (partsHeight - versus->getBounds(middle).height) / 2));
    middle->setScale(s);
    middle->setTouchable(false);
    platform::Rectangle mb = middle->getBounds(this);
    middle->setPosition(std::round((W - mb.width) / 2),
                        std::round(y + (H - y - mb.height) / 2 - MIDDLE_RAISE * s));

    addChild(createBtnsPanel());
    if (!WorldCupNavigation::hasContractScreen())
        if (Button* myTeam = myTeamButton()) myTeam->setVisible(false);

    createBackButton("buttonBack", std::nullopt, true, 0.85);
}

}  // namespace ui
