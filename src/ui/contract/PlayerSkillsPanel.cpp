#include "ui/contract/PlayerSkillsPanel.h"

#include <algorithm>

#include "kw/i18n/I18n.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "model/BasePlayerData.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/Button.h"
#include "ui/PageSwapper.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

namespace {
using controller::TeamShop;
using Skill = TeamShop::Skill;

model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

void addText(platform::DisplayObjectContainer& into, const view::CachedTextField* style,
             const std::string& text, double x, double y, double scale) {
    if (!style) return;
    auto copy = style->clone();
    copy->setHAlign(platform::HAlign::Left);
    auto sprite = copy->flattenCopy(text, true);
    if (!sprite) return;
    sprite->setScale(scale);
    sprite->setPosition(x, y);
    into.addChild(std::move(sprite));
}
}  // namespace

PlayerSkillsPanel::PlayerSkillsPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_bg", &_bg);
    declarePart("_playerNameTf", &_playerNameTf);
    declarePart("_shootTf", &_shootTf);
    declarePart("_speedTf", &_speedTf);
    declarePart("_controlTf", &_controlTf);
    declarePart("_strengthTf", &_strengthTf);
    declarePart("_defenseTf", &_defenseTf);
    declarePart("_unlockRedTf", &_unlockRedTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::attachSkin(this, *skin, {}, "", false, {});
    for (auto* tf : {_playerNameTf, _shootTf, _speedTf, _controlTf, _strengthTf, _defenseTf})
        if (tf) tf->setHAlign(platform::HAlign::Left);
}

PlayerSkillsPanel::~PlayerSkillsPanel() = default;

void PlayerSkillsPanel::init(model::BasePlayerData& data, PageSwapper* swapper, bool hasPlayer,
                             bool limitSkill, platform::DisplayObjectContainer* container) {
    _data = &data;
    _swapper = swapper;
    _owned = hasPlayer;
    _limited = limitSkill;
    _container = container ? container : this;
    auto& into = *_container;
    into.removeChildren(0, -1, true);

    if (_bg) {
        auto bg = _bg->clone();
        bg->setPosition(0, 0);
        bg->setScale(BG_SCALE);
        into.addChild(std::move(bg));
    }
    const std::string fullName =
        data.firstName().empty() ? data.name() : data.firstName() + " " + data.name();
    if (_playerNameTf)
        addText(into, _playerNameTf, fullName, _playerNameTf->x(), _playerNameTf->y(), PART_SCALE);

    const auto rows = TeamShop::rowsOf(data);
    for (size_t i = 0; i < rows.size(); ++i) {
        const double y = ROW_TOP + ROW_STEP * static_cast<double>(i);
        addText(into, _shootTf, kw::_(TeamShop::labelOf(rows[i])), LABEL_LEFT, y, PART_SCALE);
        drawRow(into, rows[i], static_cast<int>(i));
    }

    if (!hasPlayer && data.locked() && _unlockRedTf) {
        auto stamp = _unlockRedTf->clone();
        if (auto sprite = stamp->flattenCopy(kw::K_("unlock at level %1", data.unlockLevel()), true)) {
            sprite->setScale(PART_SCALE);
            sprite->setRotation(-STAMP_ROTATION);
            sprite->setPosition(_unlockRedTf->x(), _unlockRedTf->y());
            into.addChild(std::move(sprite));
        }
    }
}

void PlayerSkillsPanel::drawRow(platform::DisplayObjectContainer& into, Skill skill, int row) {
    auto& assets = view::AssetsManager::instance();
    const double y = ROW_TOP + ROW_STEP * row;
    auto bg = assets.createImage("skillsBg");
    bg->setScale(PART_SCALE);
    bg->setPosition(BARS_LEFT - 6, y - 4);
    into.addChild(std::move(bg));

    const int amount = std::max(0, TeamShop::levelOf(*_data, skill));
    const int length = _limited ? TeamShop::LIMITED_ROW : TeamShop::FULL_ROW;
    double x = BARS_LEFT;
    for (int i = 0; i < length; ++i) {
        auto segment = assets.createImage(i < amount ? "skillOn" : "skillOff");
        segment->setScale(PART_SCALE);
        segment->setPosition(x, y);
        if (i < amount && !_owned) segment->setAlpha(NOT_OWNED_ALPHA);
        x += segment->width() + SEGMENT_GAP;
        into.addChild(std::move(segment));
    }
    if (!_owned || _data->locked()) return;

    const bool full = amount >= length;
    addText(into, _shootTf, full ? kw::_("FULL") : "+1", x + 6, y, PART_SCALE);
    if (full) return;
    const int32_t price = TeamShop::pricesOf(skill)[static_cast<size_t>(amount)];
    auto button = Button::createButton(Button::BTN_COLOR_GREEN);
    button->setText(std::to_string(price));
    button->addIcon(assets.createImage("coin"), "right", true);
    button->setPosition(x + 60, y - 8);
    button->addEventListener(Button::EVENT_CLICK, [this, skill](platform::Event& e) {
        const auto* touch = std::any_cast<platform::Touch>(&e.data());
        if (touch && _swapper && _swapper->isSwapping(*touch)) return;
        askUpgrade(skill);
    });
    into.addChild(std::move(button));
}

GenericPopup& PlayerSkillsPanel::popupToShow() {
    if (!_popupLife.lock() || !_popup || _popup->isDisposed()) {
        _popup = Screen::create<GenericPopup>(true);
        _popupLife = _popup->handle();
    }
    return *_popup;
}

TeamShop::Outcome PlayerSkillsPanel::askUpgrade(Skill skill) {
    auto* user = profile();
    if (!user || !_data) return TeamShop::Outcome::NotOwned;
    const auto outcome = TeamShop::checkUpgrade(*user, *_data, skill);
    auto& popup = popupToShow();
    if (outcome == TeamShop::Outcome::Done) {
        const int32_t price = TeamShop::upgradePrice(*_data, skill);
        popup.prepare(
            kw::_("Confirm upgrade"),
            kw::K_("Do you confirm to upgrade %1 for %2 COINS.", kw::_(TeamShop::labelOf(skill)), price),
            {kw::_("Cancel"), kw::_("Ok")},
            {GenericPopup::call([this] { _popup->hide(); }),
             GenericPopup::call([this, skill] { confirmUpgrade(skill); })},
            static_cast<int>(CONFIRM_HEIGHT), true, {GenericPopup::RED_BTN, GenericPopup::GREEN_BTN});
    } else {
        // A refused purchase changes nothing and says why.
        popup.prepare(kw::_("Confirm upgrade"), kw::_(TeamShop::reasonOf(outcome)), {kw::_("Ok")},
                      {GenericPopup::call([this] { _popup->hide(); })}, static_cast<int>(CONFIRM_HEIGHT),
                      true, {GenericPopup::GREEN_BTN});
    }
    popup.display(false);
    return outcome;
}

void PlayerSkillsPanel::confirmUpgrade(Skill skill) {
    auto* user = profile();
    if (!user || !_data) return;
    if (TeamShop::upgrade(*user, *_data, skill) == TeamShop::Outcome::Done) {
        init(*_data, _swapper, _owned, _limited, _container);
        dispatchEventWith(SKILL_UPDATED_EVENT);
    }
    if (_popup) _popup->hide();
}

void PlayerSkillsPanel::fillSkill(const platform::Point& ref, int amount,
                                  platform::DisplayObjectContainer* container) {
    if (!container) return;
    auto& assets = view::AssetsManager::instance();
    const int lit = std::max(1, amount);
    double x = ref.x;
    for (int i = 0; i < TeamShop::FULL_ROW; ++i) {
        auto segment = assets.createImage(i < lit ? "skillOn" : "skillOff");
        segment->setPosition(x, ref.y);
        x += segment->width() + FILL_GAP;
        container->addChild(std::move(segment));
    }
}

void PlayerSkillsPanel::dispose() {
    _bg = nullptr;
    _playerNameTf = _shootTf = _speedTf = _controlTf = _strengthTf = _defenseTf = _unlockRedTf = nullptr;
    _data = nullptr;
    _container = nullptr;
    if (_popupLife.lock() && _popup && !_popup->isDisposed()) _popup->dispose();
    _popup = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
