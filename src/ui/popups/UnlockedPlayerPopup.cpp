#include "ui/popups/UnlockedPlayerPopup.h"

#include <algorithm>
#include <cmath>

#include "controller/TeamShop.h"
#include "gameplay/Position.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "kw/utils/StringUtils.h"
#include "model/BasePlayerData.h"
#include "model/Cache.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"
#include "model/TeamColor.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/Button.h"
#include "ui/contract/PlayerSkillsPanel.h"
#include "ui/manage/ManageScreen.h"
#include "ui/manage/PlayerAsset.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
using controller::TeamShop;

model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}
int cut(double stat) {
    return static_cast<int>(std::floor(stat * 10 + 1e-9));
}
// Layout of the card, in its units.
constexpr double TITLE_Y = 22, DESCRIPTION_X = 30, DESCRIPTION_Y = 70, DESCRIPTION_W = 375,
                 DESCRIPTION_H = 100;
constexpr double FRAME_X = 40, FRAME_TOP = 205, BARS_ABOVE = 80, BARS_RIGHT = 30, ROW_STEP = 54;
constexpr double LIGHT_TOP = 100, LIGHT_RIGHT = 20, BUTTON_BOTTOM = 24;
}  // namespace

UnlockedPlayerPopup::UnlockedPlayerPopup(bool displayOppacity, const model::BasePlayerData& pData,
                                         Screen* bgScreen)
    : BasePopup(displayOppacity), _pData(&pData), _bgScreen(bgScreen) {
    if (bgScreen) _bgLife = bgScreen->handle();
}

UnlockedPlayerPopup::~UnlockedPlayerPopup() = default;

const char* UnlockedPlayerPopup::descriptionFor(unsigned level) {
    return level >= HIRE_LEVEL ? HIRE_NOW : HIRE_LATER;
}

std::vector<std::string> UnlockedPlayerPopup::buttonsFor(unsigned level) {
    if (level >= HIRE_LEVEL) return {kw::N_("Manage"), kw::N_("Hire")};
    return {kw::N_("OK")};
}

std::vector<std::pair<std::string, int>> UnlockedPlayerPopup::skillRows(const model::BasePlayerData& p) {
    using model::KeeperData;
    using model::PlayerData;
    if (const auto* k = dynamic_cast<const KeeperData*>(&p))
        return {{kw::N_("Force"), cut(KeeperData::getDiveForceStat(k->diveForce()))},
                {kw::N_("Reaction"), cut(KeeperData::getReactionStat(k->diveReaction()))}};
    const auto* f = dynamic_cast<const PlayerData*>(&p);
    if (!f) return {};
    return {{kw::N_("Shoot"), cut(PlayerData::getShootStat(f->shootForce()))},
            {kw::N_("Speed"), cut(PlayerData::getRunStat(f->speed()))},
            {kw::N_("Control"), cut(PlayerData::getControlStat(f->controlBallCoef()))},
            {kw::N_("Strength"), cut(PlayerData::getStrengthStat(f->strength()))},
            {kw::N_("Defense"), cut(PlayerData::getDefenseStat(f->tackleShootForce(), f->tackleForce()))}};
}

void UnlockedPlayerPopup::registerAssets() {
    registerAssetsFor(_pData);
}

void UnlockedPlayerPopup::registerAssetsFor(const model::BasePlayerData* pData) {
    auto& assets = view::AssetsManager::instance();
    for (auto [name, symbol] :
         {std::pair{"unlockBg", "unlockBg"}, std::pair{"titleBg", "TitleBg"},
          std::pair{"playerBg", "FrameBg"}, std::pair{"skillOff", "skillOff"},
          std::pair{"skillOn", "skillOn"}, std::pair{"unlocker", "unlockedPlayerLocker"},
          std::pair{"light", "unlockedPlayerLight"}, std::pair{"bgPattern", "bgPattern"}})
        assets.registerDisplayObject(platform::SymbolLibrary::create(symbol), name);
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), "textFields");
    assets.registerSkinnedObject(std::make_unique<PlayerSkillsPanel>(), PlayerSkillsPanel::NAME);
    if (!pData) return;
    if (auto* user = profile()) {
        const auto& team = *user->team();
        PlayerAsset::registerBody(*pData, pData->role() & 8 ? team.homeKeeperColor() : team.homeShirtColor(),
                                  team.homeShortColor());
    } else {
        PlayerAsset::registerBody(*pData, model::TeamColor{}, model::TeamColor{});
    }
    PlayerAsset::registerPortrait(*pData);
}

void UnlockedPlayerPopup::addText(const std::string& text, double x, double y, double w, double h,
                                  bool left) {
    auto* fields = view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>("textFields");
    if (!fields || !fields->_commonTf || !_container) return;
    auto tf = fields->_commonTf->clone();
    if (left) tf->setHAlign(platform::HAlign::Left);
    tf->setWidth(w);
    tf->setHeight(h);
    if (auto sprite = tf->flattenCopy(text, true)) {
        sprite->setPosition(x, y);
        _container->addChild(std::move(sprite));
    }
}

void UnlockedPlayerPopup::init() {
    BasePopup::init();
    _buttons.clear();
    auto& assets = view::AssetsManager::instance();
    displayBg("bgPattern", "MessageBg");
    setChildIndex(_container, numChildren() - 1);
    auto* card = _container->addChild(assets.createImage("unlockBg"));
    card->setPosition(0, 0);
    const double W = card->width(), H = card->height();
    const unsigned level = profile() ? profile()->level() : 1;
    const auto& p = *_pData;

    auto* title = _container->addChild(assets.createImage("titleBg"));
    title->setPosition(kw::BuiltInGraphics::centred(W, title->width()), TITLE_Y - 10);
    addText(p.firstName().empty() ? p.name() : p.firstName() + " " + p.name(), title->x(), title->y(),
            title->width(), title->height(), false);
    addText(kw::_(descriptionFor(level)), DESCRIPTION_X, DESCRIPTION_Y, DESCRIPTION_W, DESCRIPTION_H);
    addText(gameplay::Position::roleToLabel(p.role()), DESCRIPTION_X, FRAME_TOP - 40, 200, 30);
    addText(kw::addCommaToNum(p.price()), DESCRIPTION_X + 200, FRAME_TOP - 40, 100, 30);
    auto* cash = _container->addChild(assets.createImage("cash"));
    cash->setPosition(DESCRIPTION_X + 304, FRAME_TOP - 40);

    auto* frame = _container->addChild(assets.createImage("playerBg"));
    frame->setPosition(FRAME_X, FRAME_TOP);
    auto* portrait = _container->addNew<platform::Sprite>();
    portrait->setPosition(frame->x(), frame->y());
    portrait->setClipRect(platform::Rectangle{4, 4, frame->width() - 8, frame->height() - 8});
    auto head = PlayerAsset::getPortrait(p);
    head->setPosition((frame->width() - head->width()) / 2, 6);
    portrait->addChild(std::move(head));
    auto* lock = _container->addChild(assets.createImage("unlocker"));
    lock->setPosition(frame->x() + frame->width() - lock->width() / 4, frame->y() - lock->height() * 3 / 4);

    const double barsX = frame->x() + frame->width() + BARS_RIGHT;
    double y = FRAME_TOP - BARS_ABOVE + 90;
    for (const auto& [label, amount] : skillRows(p)) {
        addText(kw::_(label), barsX, y, 200, 24);
        PlayerSkillsPanel::fillSkill({barsX + 15, y + 28}, amount, _container);
        y += ROW_STEP;
    }

    auto* light = _container->addChild(assets.createImage("light"));
    light->setPosition(W - light->width() - LIGHT_RIGHT, LIGHT_TOP);
    auto figure = std::make_unique<PlayerAsset>(p);
    figure->play(0);
    figure->setPosition(light->x() + (light->width() - figure->width()) / 2, light->y() + 50);
    _container->addChild(std::move(figure));

    auto* fields = assets.getSkinnedObjectAs<view::SkinnedTextfields>("textFields");
    auto makeButton = [&](const std::string& art, const std::string& caption, double sx, double sy) {
        auto b = Button::createButton(art, true, fields ? fields->_buttontf : nullptr, 0, 0, sx, sy);
        b->setText(kw::_(caption));
        auto* raw = _container->addChild(std::move(b));
        _buttons.push_back(raw);
        return raw;
    };
    if (level >= HIRE_LEVEL) {
        auto* manage = makeButton("buttonBlue", kw::N_("Manage"), 0.95, 1.025);
        auto* hire = makeButton("smallGreen", kw::N_("Hire"), 1.9, 2.05);
        manage->setPosition(30, H - manage->height() - BUTTON_BOTTOM);
        hire->setPosition(W - hire->width() - 30, H - hire->height() - BUTTON_BOTTOM);
        manage->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { manageClicked(); });
        hire->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { hireClicked(); });
    } else {
        auto* ok = makeButton("smallGreen", kw::N_("OK"), 1.9, 2.05);
        ok->setPosition(kw::BuiltInGraphics::centred(W, ok->width()), H - ok->height() - BUTTON_BOTTOM);
        ok->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { close(); });
    }
    _container->setScale(view::AssetsManager::scale);
}

void UnlockedPlayerPopup::display(bool) {
    BasePopup::display(false);
    if (!_container || !onRoot()) return;
    auto& stage = platform::NativeStage::instance();
    Button* closeButton = createBackButton("buttonClose", std::nullopt, false);
    closeButton->setPosition(_container->x() + _container->width() - closeButton->width() * 2 / 3,
                             _container->y() - closeButton->height() / 3);
    platform::Tweener::from(_container, DROP_S, {{"y", -2.0 * stage.stageHeight()}},
                            {.ease = platform::Ease::QuartOut});
    platform::Tweener::from(closeButton, DROP_S, {{"y", -2.0 * stage.stageHeight()}},
                            {.ease = platform::Ease::QuartOut});
}

void UnlockedPlayerPopup::hireClicked() {
    auto* user = profile();
    if (_closed || !user) return;
    const auto outcome = TeamShop::hire(*user, *_pData);
    if (outcome != TeamShop::Outcome::Done) {
        // A refused hire changes nothing and says why; the popup stays.
        _refusal = kw::_(TeamShop::reasonOf(outcome));
        addText(_refusal, DESCRIPTION_X, DESCRIPTION_Y + DESCRIPTION_H - 20, DESCRIPTION_W, 26);
        return;
    }
    close();
}

void UnlockedPlayerPopup::manageClicked() {
    if (_closed) return;
    Screen::create<ManageScreen>()->display();
    close();
    if (_bgLife.lock() && _bgScreen && !_bgScreen->isDisposed()) _bgScreen->hide();
}

void UnlockedPlayerPopup::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    close();
}

void UnlockedPlayerPopup::close() {
    if (_closed) return;
    _closed = true;
    hide();
}

void UnlockedPlayerPopup::hide() {
    if (!onRoot()) return;
    BasePopup::hide();
    // Made anew for each unlock: it goes with the frame, and its figure stops playing art that the
    // next screen's loading frees.
    dispose();
}

void UnlockedPlayerPopup::dispose() {
    if (isDisposed()) return;
    _buttons.clear();
    if (_container) platform::Tweener::killTweensOf(_container);
    BasePopup::dispose();
}

}  // namespace ui
