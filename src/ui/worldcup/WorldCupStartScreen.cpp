#include "ui/worldcup/WorldCupStartScreen.h"

#include <cmath>

#include "kw/i18n/I18n.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "model/WorldCupBracket.h"
#include "model/WorldCupUserTeamData.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "ui/Button.h"
#include "ui/GameScreen.h"
#include "ui/worldcup/WorldCupArt.h"
#include "ui/worldcup/WorldCupNavigation.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
constexpr double TITLE_TOP = 10;   // units
constexpr double BAR_BOTTOM = 16;  // units
constexpr double NAME_GAP = 10;    // units between a name and its crest

view::CachedTextField* commonStyle() {
    auto* styles =
        view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>(WorldCupArt::TEXT_FIELDS);
    return styles ? styles->_commonTf : nullptr;
}
}  // namespace

WorldCupStartScreen::WorldCupStartScreen(const model::WorldCupUserTeamData* leftT,
                                         const model::WorldCupUserTeamData* rightT)
    : _left(leftT), _right(rightT) {
    addEventListener(HIDDEN_EVENT, [this](platform::Event&) {
        if (_choice.empty()) return;
        std::string choice = std::move(_choice);
        _choice.clear();
        dispatchEventWith(choice);
    });
}

WorldCupStartScreen::~WorldCupStartScreen() = default;

const char* WorldCupStartScreen::roundName() {
    model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    if (!user) return "";
    return model::WorldCupBracket::playedRoundName(user->currentCupOpponents());
}

std::unique_ptr<platform::Sprite> WorldCupStartScreen::teamPart(const model::WorldCupUserTeamData& team) {
    auto part = std::make_unique<platform::Sprite>();
    auto* badge = part->addChild(view::AssetsManager::instance().createImage(WorldCupArt::badgeArt(team)));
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

void WorldCupStartScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight(), s = view::AssetsManager::scale;
    displayBg(WorldCupArt::PATTERN, "MessageBg", false);

    double y = TITLE_TOP * s;
    if (view::CachedTextField* common = commonStyle()) {
        for (const std::string& text : {kw::_("unofficial world tournament"), kw::_(roundName())}) {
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
    double x = 0;
    auto place = [&](std::unique_ptr<platform::DisplayObject> part) {
        if (!part) return;
        platform::Rectangle b = part->getBounds(part.get());
        part->setPosition(x - b.x, -b.y);
        x += b.width + PART_GAP;
        middle->addChild(std::move(part));
    };
    if (_left) place(teamPart(*_left));
    place(assets.createImage(WorldCupArt::VERSUS));
    if (_right) place(teamPart(*_right));
    middle->setScale(s);
    platform::Rectangle mb = middle->getBounds(this);
    middle->setPosition(std::round((W - mb.width) / 2), std::round(y + (H - y - mb.height) / 2 - 40 * s));

    auto* bar = addNew<platform::Sprite>();
    auto button = [&](const char* art, const std::string& caption, const char* event) {
        auto* b = bar->addChild(Button::createButton(art));
        b->setText(caption);
        if (b->width() > 0) b->setScale(BUTTON_WIDTH * s / b->width() * b->scaleX());
        b->addEventListener(Button::EVENT_CLICK, [this, event](platform::Event&) { choose(event); });
        return b;
    };
    _play = button("buttonGreen", kw::_("play"), GameScreen::START_CLICKED);
    _play->setPosition(std::round(W - _play->width() - BAR_BOTTOM * s), 0);
    if (WorldCupNavigation::hasContractScreen()) {
        _myTeam = button(Button::BTN_COLOR_BLUE, kw::_("my team"), GameScreen::MY_TEAM_CLICKED);
        _myTeam->setPosition(std::round(BAR_BOTTOM * s), 0);
    }
    const double barY = std::round(H - bar->height() - BAR_BOTTOM * s);
    bar->setY(H);
    platform::Tweener::to(bar, BAR_SLIDE_S, {{"y", barY}}, {.ease = platform::Ease::QuartOut});

    createBackButton("buttonBack", std::nullopt, true, 0.85);
}

void WorldCupStartScreen::choose(const char* event) {
    if (!_choice.empty() || !onRoot()) return;
    _choice = event;
    hide();
}

void WorldCupStartScreen::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    choose(GameScreen::QUIT_CLICKED);
}

void WorldCupStartScreen::dispose() {
    if (isDisposed()) return;
    _play = _myTeam = nullptr;
    Screen::dispose();
}

}  // namespace ui
