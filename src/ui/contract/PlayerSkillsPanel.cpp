/*
 * Draws skill sheets from template text fields and runs the upgrade dialogue behind their buttons.
 * init() empties the target, writes name and labels, and has drawRow() add the bars and, where
 * allowed, a priced button. A click goes to askUpgrade(), which checks and asks; the popup's "Ok"
 * leads to confirmUpgrade(), which buys, redraws through init() and then dispatches the update
 * event. A Sheet value travels along this path, so each step acts on the record and container the
 * button was drawn for, even if the panel has drawn others since.
 */
#include "ui/contract/PlayerSkillsPanel.h"

#include <algorithm>

#include "kw/i18n/I18n.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "model/BasePlayerData.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/display/Image.h"
#include "platform/display/LayoutItem.h"
#include "platform/display/Sprite.h"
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
// The turned stamp lies across the card over the name and the skills, as a rubber stamp would.
class Stamp : public platform::Sprite, public platform::ILayoutItem {
  public:
    Kind layoutKind() const override { return Kind::Overlay; }
    std::string layoutName() const override { return "stamp"; }
};

using controller::TeamShop;
using Skill = TeamShop::Skill;

model::UserSession* profile() {
    // Asking exists() first lets callers run without a cache; they get null and must check for it.
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

// Works on a clone, so alignment and text of the shared style field stay as they were. A missing
// style or an empty flattening result simply draws nothing.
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
    // _data follows the latest drawing, while this copy is what the buttons of this drawing
    // capture.
    const Sheet sheet{&data, swapper, hasPlayer, limitSkill, container ? container : this};
    auto& into = *sheet.container;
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
        // The third row (i = 2) lies at 74 + 44 * 2 = 162. drawRow() repeats this formula, so
        // change both together or labels and bars drift apart.
        const double y = ROW_TOP + ROW_STEP * static_cast<double>(i);
        addText(into, _shootTf, kw::_(TeamShop::labelOf(rows[i])), LABEL_LEFT, y, PART_SCALE);
        drawRow(sheet, rows[i], static_cast<int>(i));
    }

    if (!hasPlayer && data.locked() && _unlockRedTf) {
        auto stamp = _unlockRedTf->clone();
        if (auto sprite = stamp->flattenCopy(kw::K_("unlock at level %1", data.unlockLevel()), true)) {
            sprite->setScale(PART_SCALE);
            sprite->setRotation(-STAMP_ROTATION);
            sprite->setPosition(_unlockRedTf->x(), _unlockRedTf->y());
            // The turned stamp keeps to the sheet: a long translation ran over the plate above it.
            const platform::Rectangle sheetBox = into.getBounds(&into);
            // sheetBox was measured before the stamp is added here, so the stamp cannot widen the
            // limits it is tested against.
            auto* placed = into.addNew<Stamp>()->addChild(std::move(sprite));
            // Each pass shrinks the stamp by a tenth until its top and right edges fit. The limit
            // of 12 ends the loop at about 28% of the first size (0.9 to the 12th) even if it
            // still does not fit.
            for (int guard = 0; guard < 12; ++guard) {
                const platform::Rectangle b = placed->getBounds(&into);
                if (b.y >= sheetBox.y && b.right() <= sheetBox.right()) break;
                placed->setScale(placed->scaleX() * 0.9);
                const platform::Rectangle shrunk = placed->getBounds(&into);
                // A stamp still sticking out at the top is pushed down by the overhang: with the
                // sheet's top at 0 and the stamp's at -8, y grows by 8. The next pass then has
                // mainly the right edge left to satisfy.
                if (shrunk.y < sheetBox.y) placed->setY(placed->y() + sheetBox.y - shrunk.y);
            }
        }
    }
}

void PlayerSkillsPanel::drawRow(const Sheet& sheet, Skill skill, int row) {
    auto& assets = view::AssetsManager::instance();
    auto& into = *sheet.container;
    const double y = ROW_TOP + ROW_STEP * row;
    auto bg = assets.createImage("skillsBg");
    bg->setScale(PART_SCALE);
    bg->setPosition(BARS_LEFT - 6, y - 4);
    into.addChild(std::move(bg));

    // The same step gives the lit count and the button's price and is handed on to the check and
    // the purchase, so all of them speak of one upgrade.
    const TeamShop::Step step = TeamShop::stepOf(*sheet.data, skill, sheet.limited);
    const int amount = step.level;
    const int length = TeamShop::rowLength(sheet.limited);
    double x = BARS_LEFT;
    for (int i = 0; i < length; ++i) {
        auto segment = assets.createImage(i < amount ? "skillOn" : "skillOff");
        segment->setScale(PART_SCALE);
        segment->setPosition(x, y);
        // Just the lit segments of a player not owned are faded; the unlit ones keep full opacity.
        if (i < amount && !sheet.owned) segment->setAlpha(NOT_OWNED_ALPHA);
        // After the loop x lies one gap past the last segment and anchors the text and button. Ten
        // segments 16 wide give 220 + 10 * 20 = 420, so the text starts at 426 and the button at
        // 480.
        x += segment->width() + SEGMENT_GAP;
        into.addChild(std::move(segment));
    }
    // An owned player who is still locked also gets bars without text or button.
    if (!sheet.owned || sheet.data->locked()) return;

    // A full row ends with the word and no button, so no price is asked for a step beyond the
    // row's length.
    const bool full = amount >= length;
    addText(into, _shootTf, full ? kw::_("FULL") : "+1", x + 6, y, PART_SCALE);
    if (full) return;
    const int32_t price = TeamShop::priceOf(step);
    auto button = Button::createButton(Button::BTN_COLOR_GREEN);
    button->setText(std::to_string(price));
    button->addIcon(assets.createImage("coin"), "right", true);
    button->setPosition(x + 60, y - 8);
    // Sheet and step are captured by value because the locals end with this call. The panel is
    // captured as a plain pointer and must outlive the buttons it draws.
    button->addEventListener(Button::EVENT_CLICK, [this, sheet, step](platform::Event& e) {
        const auto* touch = std::any_cast<platform::Touch>(&e.data());
        // A touch that belongs to a page swipe must not open the popup. The pointer form of
        // any_cast gives null for other event data, so a click without a touch goes through.
        if (touch && sheet.swapper && sheet.swapper->isSwapping(*touch)) return;
        askUpgrade(sheet, step);
    });
    into.addChild(std::move(button));
}

GenericPopup& PlayerSkillsPanel::popupToShow() {
    // The weak handle is tested before the pointer is used, since asking a freed popup whether it
    // is disposed would read dead memory. A popup that is still alive is used again.
    if (!_popupLife.lock() || !_popup || _popup->isDisposed()) {
        _popup = Screen::create<GenericPopup>(true);
        _popupLife = _popup->handle();
    }
    return *_popup;
}

// Buys nothing itself: the purchase waits for confirmUpgrade(). A missing profile or record
// answers NotOwned without showing a popup; otherwise the outcome is returned once the popup has
// been put up, not after the user's answer.
TeamShop::Outcome PlayerSkillsPanel::askUpgrade(const Sheet& sheet, const TeamShop::Step& step) {
    auto* user = profile();
    if (!user || !sheet.data) return TeamShop::Outcome::NotOwned;
    const auto outcome = TeamShop::checkUpgrade(*user, *sheet.data, step);
    auto& popup = popupToShow();
    if (outcome == TeamShop::Outcome::Done) {
        popup.prepare(kw::_("Confirm upgrade"),
                      kw::K_("Do you confirm to upgrade %1 for %2 COINS.",
                             kw::_(TeamShop::labelOf(step.skill)), TeamShop::priceOf(step)),
                      {kw::_("Cancel"), kw::_("Ok")},
                      {GenericPopup::call([this] { _popup->hide(); }),
                       GenericPopup::call([this, sheet, step] { confirmUpgrade(sheet, step); })},
                      static_cast<int>(CONFIRM_HEIGHT), true,
                      {GenericPopup::RED_BTN, GenericPopup::GREEN_BTN});
    } else {
        // A refused purchase changes nothing and says why.
        popup.prepare(kw::_("Confirm upgrade"), kw::_(TeamShop::reasonOf(outcome)), {kw::_("Ok")},
                      {GenericPopup::call([this] { _popup->hide(); })}, static_cast<int>(CONFIRM_HEIGHT),
                      true, {GenericPopup::GREEN_BTN});
    }
    popup.display(false);
    return outcome;
}

// The purchase has an outcome of its own, as the profile may have changed while the popup was
// open. If it is anything but Done, the sheet stays as drawn and no event goes out, but the popup
// closes either way.
void PlayerSkillsPanel::confirmUpgrade(const Sheet& sheet, const TeamShop::Step& step) {
    auto* user = profile();
    if (user && sheet.data && TeamShop::upgrade(*user, *sheet.data, step) == TeamShop::Outcome::Done) {
        // The redraw replaces buttons that still hold the step just bought. It precedes the event,
        // so listeners find the sheet already renewed.
        init(*sheet.data, sheet.swapper, sheet.owned, sheet.limited, sheet.container);
        dispatchEventWith(SKILL_UPDATED_EVENT);
    }
    if (_popup) _popup->hide();
}

void PlayerSkillsPanel::fillSkill(const platform::Point& ref, int amount,
                                  platform::DisplayObjectContainer* container) {
    if (!container) return;
    auto& assets = view::AssetsManager::instance();
    // An amount of 0 still lights one segment. An amount above FULL_ROW lights the whole row,
    // because the loop's length is fixed.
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
    // The popup is a screen of its own and its callbacks capture this panel, so it must not
    // outlive it. The handle is checked first in case the popup is already gone.
    if (_popupLife.lock() && _popup && !_popup->isDisposed()) _popup->dispose();
    _popup = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
