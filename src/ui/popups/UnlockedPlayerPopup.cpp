/*
 * Presents one player on a card with name, price, skills, portrait and figure, and offers either a
 * hire or a plain confirmation depending on the user's level. The art has to be registered before
 * display, which builds the card through init, centres it and drops it in from above. Every button
 * ends in close, except that a refused hire keeps the popup open and swaps the description for the
 * reason. Closing goes through hide, which also disposes the popup, so an instance is shown once.
 * The player data is referred to, not copied, and must outlive the popup.
 */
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
#include "ui/popups/UnlockedPlayerPopupTf.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
using controller::TeamShop;

// Null when there is no cache; the callers then fall back to level 1 or default colours, or do
// nothing.
model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}
// Turns a stat into tenths, rounded down: 0.75 gives 7. The small addend keeps a value such as
// 0.6999999999999999, which is 0.7 but for floating-point error, from dropping to 6.
int cut(double stat) {
    return static_cast<int>(std::floor(stat * 10 + 1e-9));
}
// Layout of the card, in its units: the title bar over the card's top edge, the description in
// the card's band, then a column each for the portrait, the skill rows and the figure, and the
// buttons along the card's bottom.
constexpr double TITLE_Y = 0, DESCRIPTION_X = 45, DESCRIPTION_Y = 54, DESCRIPTION_W = 375,
                 DESCRIPTION_H = 100;
constexpr double INFO_Y = 168, INFO_W = 190, PRICE_Y = 198, PRICE_W = 110, CASH_SCALE = 0.5;
constexpr double FRAME_X = 40, BARS_ABOVE = 80, BARS_X = 244, ROW_STEP = 54, BAR_IN = 15, BAR_DOWN = 18;
constexpr double LIGHT_X = 366, LIGHT_Y = 196, LIGHT_SCALE = 0.72, FIGURE_DOWN = 50;
constexpr double BUTTON_X = 40, CARD_BOTTOM = 530, BUTTON_BOTTOM = 12;
}  // namespace

UnlockedPlayerPopup::UnlockedPlayerPopup(bool displayOppacity, const model::BasePlayerData& pData,
                                         Screen* bgScreen)
    : BasePopup(displayOppacity), _pData(&pData), _bgScreen(bgScreen) {
    // The handle tells later whether the screen still exists, which the bare pointer cannot.
    if (bgScreen) _bgLife = bgScreen->handle();
}

UnlockedPlayerPopup::~UnlockedPlayerPopup() = default;

const char* UnlockedPlayerPopup::descriptionFor(unsigned level) {
    return level >= HIRE_LEVEL ? HIRE_NOW : HIRE_LATER;
}

// init makes its buttons with the same captions and the same level test written out again, so a
// change here has to be repeated there.
std::vector<std::string> UnlockedPlayerPopup::buttonsFor(unsigned level) {
    if (level >= HIRE_LEVEL) return {kw::N_("Manage"), kw::N_("Hire")};
    return {kw::N_("OK")};
}

// A keeper gives two rows and a field player five, in the order they are drawn; any other kind
// gives none. The labels are only marked for translation here, and init translates them.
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
    // Pairs of registered name and library symbol. They differ in places, as with "titleBg" made
    // from "TitleBg", and init asks by the first.
    for (auto [name, symbol] :
         {std::pair{"unlockBg", "unlockBg"}, std::pair{"titleBg", "TitleBg"},
          std::pair{"playerBg", "FrameBg"}, std::pair{"skillOff", "skillOff"},
          std::pair{"skillOn", "skillOn"}, std::pair{"unlocker", "unlockedPlayerLocker"},
          std::pair{"light", "unlockedPlayerLight"}, std::pair{"bgPattern", "bgPattern"}})
        assets.registerDisplayObject(platform::SymbolLibrary::create(symbol), name);
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), "textFields");
    assets.registerSkinnedObject(std::make_unique<PlayerSkillsPanel>(), PlayerSkillsPanel::NAME);
    assets.registerSkinnedObject(std::make_unique<UnlockedPlayerPopupTf>(), UnlockedPlayerPopupTf::NAME);
    // Without a player only the art common to all cards is registered.
    if (!pData) return;
    if (auto* user = profile()) {
        const auto& team = *user->team();
        // A role with bit 8 set wears the team's keeper colour in place of its shirt colour.
        PlayerAsset::registerBody(*pData, pData->role() & 8 ? team.homeKeeperColor() : team.homeShirtColor(),
                                  team.homeShortColor());
    } else {
        // With no user there is no team to take colours from, so default ones let the figure be
        // registered all the same.
        PlayerAsset::registerBody(*pData, model::TeamColor{}, model::TeamColor{});
    }
    PlayerAsset::registerPortrait(*pData);
}

platform::DisplayObject* UnlockedPlayerPopup::addText(view::CachedTextField* style, const std::string& text,
                                                      double x, double y, double w, double h,
                                                      platform::HAlign align, double scale) {
    if (!style || !_container) return nullptr;
    auto tf = style->clone();
    tf->setHAlign(align);
    tf->setVAlign(platform::VAlign::Top);
    // The field is enlarged by the inverse of the scale, so that the scaled sprite fits the box
    // asked for: w 100 at scale 0.5 is set in a field 200 wide and drawn 100 wide. It is a clone,
    // so the shared style keeps its size.
    tf->setWidth(w / scale);
    tf->setHeight(h / scale);
    auto sprite = tf->flattenCopy(text, true);
    if (!sprite) return nullptr;
    sprite->setScale(scale);
    sprite->setPosition(x, y);
    // The container owns the sprite; the caller gets a pointer to it, or null if nothing was
    // drawn.
    return _container->addChild(std::move(sprite));
}

void UnlockedPlayerPopup::init() {
    BasePopup::init();
    // Forgets the pointers of an earlier build, whose objects the base class has set aside.
    _buttons.clear();
    _description = _figure = nullptr;
    auto& assets = view::AssetsManager::instance();
    displayBg("bgPattern", "MessageBg");
    // displayBg added the backdrop after the container was made, so the container is moved back
    // above it.
    setChildIndex(_container, numChildren() - 1);
    auto* card = _container->addChild(assets.createImage("unlockBg"));
    card->setPosition(0, 0);
    const double W = card->width();
    const unsigned level = profile() ? profile()->level() : 1;
    const auto& p = *_pData;
    auto* styles = assets.getSkinnedObjectAs<UnlockedPlayerPopupTf>(UnlockedPlayerPopupTf::NAME);
    auto* skills = assets.getSkinnedObjectAs<PlayerSkillsPanel>(PlayerSkillsPanel::NAME);
    using platform::HAlign;

    auto* title = _container->addChild(assets.createImage("titleBg"));
    title->setPosition(kw::BuiltInGraphics::centred(W, title->width()), TITLE_Y);
    // A player without a first name shows the last name alone, with no leading space. The text
    // keeps 10 units from either end of the bar.
    addText(styles ? styles->_unlockedPlayerTitleTf : nullptr,
            p.firstName().empty() ? p.name() : p.firstName() + " " + p.name(), title->x() + 10, title->y(),
            title->width() - 20, title->height(), HAlign::Center);
    _description = addText(styles ? styles->_unlockedPlayerDescTf : nullptr, kw::_(descriptionFor(level)),
                           DESCRIPTION_X, DESCRIPTION_Y, DESCRIPTION_W, DESCRIPTION_H);
    addText(styles ? styles->_unlockedPlayerPositionTf : nullptr, gameplay::Position::roleToLabel(p.role()),
            FRAME_X, INFO_Y, INFO_W, 28);
    if (auto* price = addText(styles ? styles->_unlockedPlayerGoldTf : nullptr, kw::addCommaToNum(p.price()),
                              FRAME_X, PRICE_Y, PRICE_W, 32)) {
        // The cash note follows the figures, not the end of their box.
        const auto ink = price->getBounds(_container);
        auto* cash = _container->addChild(assets.createImage("cash"));
        cash->setScale(CASH_SCALE);
        cash->setPosition(ink.right() + 4, ink.bottom() - cash->height());
    }

    const double frameTop = INFO_Y + BARS_ABOVE;
    auto* frame = _container->addChild(assets.createImage("playerBg"));
    frame->setPosition(FRAME_X, frameTop);
    auto* portrait = _container->addNew<platform::Sprite>();
    portrait->setPosition(frame->x(), frame->y());
    // Crops the head 4 units inside the frame: a frame of 100 by 120 leaves a window of 92 by 112.
    // The rectangle counts from the portrait's own corner, which is why the portrait is placed on
    // the frame first.
    portrait->setClipRect(platform::Rectangle{4, 4, frame->width() - 8, frame->height() - 8});
    auto head = PlayerAsset::getPortrait(p);
    head->setPosition((frame->width() - head->width()) / 2, 6);
    portrait->addChild(std::move(head));
    auto* lock = _container->addChild(assets.createImage("unlocker"));
    // A quarter of the lock's width and height overlaps the frame's top right corner: a lock 40 by
    // 40 starts 10 left of the right edge and 30 above the top.
    lock->setPosition(frame->x() + frame->width() - lock->width() / 4, frame->y() - lock->height() * 3 / 4);

    // Five rows start at 168, 222, 276, 330 and 384; each bar is drawn 18 below its label's top
    // and 15 further right.
    double y = INFO_Y;
    for (const auto& [label, amount] : skillRows(p)) {
        addText(skills ? skills->_shootTf : nullptr, kw::_(label), BARS_X, y,
                DESCRIPTION_X + DESCRIPTION_W - BARS_X - 60, BAR_DOWN);
        PlayerSkillsPanel::fillSkill({BARS_X + BAR_IN, y + BAR_DOWN}, amount, _container);
        y += ROW_STEP;
    }

    auto* light = _container->addChild(assets.createImage("light"));
    light->setScale(LIGHT_SCALE);
    light->setPosition(LIGHT_X, LIGHT_Y);
    auto figure = std::make_unique<PlayerAsset>(p);
    // A frame is chosen before the bounds are read, since they depend on what is drawn.
    figure->play(0);
    // The figure's art stands around its own origin: centre its drawn bounds on the light.
    const auto drawn = figure->getBounds(figure.get());
    // With a light 100 wide at 366 and art drawn from -30 to 50, the art's middle is 10, so x is
    // 366 + 50 - 10 = 406. Vertically the art's top, not its middle, is set at 196 + 36 = 232.
    figure->setPosition(light->x() + light->width() / 2 - (drawn.x + drawn.width / 2),
                        light->y() + FIGURE_DOWN * LIGHT_SCALE - drawn.y);
    _figure = _container->addChild(std::move(figure));

    auto* fields = assets.getSkinnedObjectAs<view::SkinnedTextfields>("textFields");
    auto makeButton = [&](const std::string& art, const std::string& caption, double sx, double sy) {
        auto b = Button::createButton(art, true, fields ? fields->_buttontf : nullptr, 0, 0, sx, sy);
        b->setText(kw::_(caption));
        auto* raw = _container->addChild(std::move(b));
        // The container owns the button, and the list keeps a pointer in the order of making.
        _buttons.push_back(raw);
        return raw;
    };
    // Buttons are lined up by their lower edges at 518, as their heights may differ: one 60 high
    // goes to 458.
    const double bottom = CARD_BOTTOM - BUTTON_BOTTOM;
    if (level >= HIRE_LEVEL) {
        auto* manage = makeButton("buttonBlue", kw::N_("Manage"), 0.95, 1.025);
        auto* hire = makeButton("smallGreen", kw::N_("Hire"), 1.9, 2.05);
        manage->setPosition(BUTTON_X, bottom - manage->height());
        hire->setPosition(W - hire->width() - BUTTON_X, bottom - hire->height());
        manage->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { manageClicked(); });
        hire->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { hireClicked(); });
    } else {
        auto* ok = makeButton("smallGreen", kw::N_("OK"), 1.9, 2.05);
        ok->setPosition(kw::BuiltInGraphics::centred(W, ok->width()), bottom - ok->height());
        ok->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { close(); });
    }
    _container->setScale(view::AssetsManager::scale);
}

void UnlockedPlayerPopup::display(bool) {
    BasePopup::display(false);
    if (!_container || !onRoot()) return;
    auto& stage = platform::NativeStage::instance();
    Button* closeButton = createBackButton("buttonClose", std::nullopt, false);
    // Two thirds of the button's width lie over the card and one third sticks out to the right; a
    // third of its height rises above the top. It uses the container's centred place, so the base
    // call must come first.
    closeButton->setPosition(_container->x() + _container->width() - closeButton->width() * 2 / 3,
                             _container->y() - closeButton->height() / 3);
    // Both drops end at the y set above and share start, duration and easing, so card and button
    // arrive together.
    platform::Tweener::from(_container, DROP_S, {{"y", -2.0 * stage.stageHeight()}},
                            {.ease = platform::Ease::QuartOut});
    platform::Tweener::from(closeButton, DROP_S, {{"y", -2.0 * stage.stageHeight()}},
                            {.ease = platform::Ease::QuartOut});
}

void UnlockedPlayerPopup::hireClicked() {
    auto* user = profile();
    // A click that comes after the popup has closed must not hire a second time.
    if (_closed || !user) return;
    const auto outcome = TeamShop::hire(*user, *_pData);
    if (outcome != TeamShop::Outcome::Done) {
        // A refused hire changes nothing and says why, in the description's place; the popup stays.
        _refusal = kw::_(TeamShop::reasonOf(outcome));
        auto& assets = view::AssetsManager::instance();
        auto* styles = assets.getSkinnedObjectAs<UnlockedPlayerPopupTf>(UnlockedPlayerPopupTf::NAME);
        // The old text goes first, so that a second refusal replaces the reason instead of being
        // drawn over it.
        if (_description && _container) _container->removeChild(_description, true);
        _description = addText(styles ? styles->_unlockedPlayerDescTf : nullptr, _refusal, DESCRIPTION_X,
                               DESCRIPTION_Y, DESCRIPTION_W, DESCRIPTION_H);
        return;
    }
    close();
}

void UnlockedPlayerPopup::manageClicked() {
    if (_closed) return;
    Screen::create<ManageScreen>()->display();
    close();
    // The handle is tested before the bare pointer is used, because the background screen may have
    // been destroyed in the meantime.
    if (_bgLife.lock() && _bgScreen && !_bgScreen->isDisposed()) _bgScreen->hide();
}

void UnlockedPlayerPopup::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    close();
}

void UnlockedPlayerPopup::close() {
    if (_closed) return;
    // Set before hide, so that a further click or a nested call finds the popup already closed.
    _closed = true;
    hide();
}

void UnlockedPlayerPopup::hide() {
    // Off the root nothing happens at all, so a popup that was never shown is not disposed by
    // hide; its owner has to call dispose.
    if (!onRoot()) return;
    BasePopup::hide();
    // Made anew for each unlock: it goes with the frame, and its figure stops playing art that the
    // next screen's loading frees.
    dispose();
}

void UnlockedPlayerPopup::dispose() {
    if (isDisposed()) return;
    _buttons.clear();
    _description = _figure = nullptr;
    // Must precede the base call, which clears _container; a drop still running would otherwise go
    // on moving a sprite that has been disposed.
    if (_container) platform::Tweener::killTweensOf(_container);
    BasePopup::dispose();
}

}  // namespace ui
