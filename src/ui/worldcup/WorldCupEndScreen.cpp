#include "ui/worldcup/WorldCupEndScreen.h"

#include <cmath>

#include "kw/i18n/I18n.h"
#include "kw/utils/StringUtils.h"
#include "model/WorldCupUserTeamData.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "ui/Button.h"
#include "ui/worldcup/WorldCupArt.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
constexpr double PANEL_TOP = 90;      // units
constexpr double PLATE_WIDTH = 300;   // units: each team's half of the panel
constexpr double BUTTON_WIDTH = 220;  // units
constexpr double BUTTON_BOTTOM = 24;  // units

view::CachedTextField* commonStyle() {
    auto* styles =
        view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>(WorldCupArt::TEXT_FIELDS);
    return styles ? styles->_commonTf : nullptr;
}
}  // namespace

WorldCupEndScreen::WorldCupEndScreen(const model::WorldCupUserTeamData* leftT,
                                     const model::WorldCupUserTeamData* rightT, uint32_t homeGoals,
                                     uint32_t awayGoals, int coinsWon)
    : _left(leftT), _right(rightT), _home(homeGoals), _away(awayGoals), _coins(coinsWon) {
    addEventListener(HIDDEN_EVENT, [this](platform::Event&) {
        if (_chosen) dispatchEventWith(CONTINUE_CLICKED);
    });
}

WorldCupEndScreen::~WorldCupEndScreen() = default;

// In place of the colour plate: the crest, its top at the plate's top and inset from the plate's
// outer edge, and the name centred under it.
void WorldCupEndScreen::createTeamColorBg(platform::DisplayObjectContainer& container,
                                          const model::WorldCupUserTeamData& team, double plateX,
                                          double plateWidth, double top, bool right) {
    const double s = view::AssetsManager::scale;
    auto* badge =
        container.addChild(view::AssetsManager::instance().createImage(WorldCupArt::badgeArt(team)));
    badge->setScale(BADGE_SCALE * s);
    const double half = badge->width() / 2;
    const double cx = right ? plateX + plateWidth - BADGE_INSET * s - half : plateX + BADGE_INSET * s + half;
    badge->setPosition(std::round(cx), std::round(top + badge->height() / 2));
    if (view::CachedTextField* common = commonStyle())
        if (auto name = common->flattenCopy(kw::_(team.name()))) {
            name->setScale(TEXT_SCALE * s);
            name->setY(std::round(top + badge->height() + NAME_GAP * s));
            WorldCupArt::centreX(*container.addChild(std::move(name)), cx);
        }
}

void WorldCupEndScreen::init() {
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight(), s = view::AssetsManager::scale;
    displayBg(WorldCupArt::PATTERN, "MessageBg", true);

    const double top = PANEL_TOP * s;
    if (_left) createTeamColorBg(*this, *_left, W / 2 - PLATE_WIDTH * s, PLATE_WIDTH * s, top, false);
    if (_right) createTeamColorBg(*this, *_right, W / 2, PLATE_WIDTH * s, top, true);
    if (view::CachedTextField* common = commonStyle()) {
        if (auto score = common->flattenCopy(std::to_string(_home) + " - " + std::to_string(_away))) {
            score->setScale(SCORE_SCALE * s);
            score->setY(std::round(top + 40 * s));
            WorldCupArt::centreX(*addChild(std::move(score)), W / 2);
        }
        if (_coins > 0)
            if (auto coins = common->flattenCopy(kw::K_("+%1 coins", kw::addCommaToNum(_coins)))) {
                coins->setScale(TEXT_SCALE * s);
                coins->setY(std::round(top + 220 * s));
                WorldCupArt::centreX(*addChild(std::move(coins)), W / 2);
            }
    }
    _continue = addChild(Button::createButton("buttonGreen"));
    _continue->setText(kw::_("continue"));
    if (_continue->width() > 0)
        _continue->setScale(BUTTON_WIDTH * s / _continue->width() * _continue->scaleX());
    _continue->setPosition(std::round((W - _continue->width()) / 2),
                           std::round(H - _continue->height() - BUTTON_BOTTOM * s));
    _continue->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { proceed(); });
}

void WorldCupEndScreen::proceed() {
    if (_chosen || !onRoot()) return;
    _chosen = true;
    hide();
}

void WorldCupEndScreen::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    proceed();
}

void WorldCupEndScreen::dispose() {
    if (isDisposed()) return;
    _continue = nullptr;
    Screen::dispose();
}

}  // namespace ui
