/*
 * Keeps one top bar going while the screens that show it come and go. The content (TopBar) sits
 * inside a holder (TopMenuBar) that belongs to a screen; the shared State owns either of them
 * while nothing on the stage does. instance() builds or revives the pair, addTo() moves it to a
 * screen, and disposing of the holder runs reclaim(), which takes the content out first. The
 * counts come from the cached user's balances and are redrawn through updateMoneyCounts(), which
 * _watch also calls.
 */
#include "ui/TopMenuBar.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "controller/GameCenterManager.h"
#include "kw/System.h"
#include "kw/i18n/I18n.h"
#include "kw/sounds/SoundManager.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/core/Debug.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VTextField.h"
#include "ui/Button.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SoundTable.h"

namespace ui {

namespace {
// The unique_ptrs own an object only while it has no display parent; the raw pointers keep naming
// it while ownership moves. Whoever moves the bar must keep the two in step.
struct State {
    std::unique_ptr<TopMenuBar> owned;  // the holder while no screen holds it
    TopMenuBar* instance = nullptr;
    std::unique_ptr<TopBar> spare;  // the content while it has no holder
    TopBar* topBar = nullptr;
};
State& state() {
    static platform::NeverDestroyed<State> s;
    return s.get();
}

// Without a cache or a user both balances are 0, so the bar can be built before a profile exists.
TopBar::Balances balances() {
    model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    return user ? TopBar::Balances{user->gp(), user->pp()} : TopBar::Balances{};
}

void playHit() {
    if (!kw::SoundManager::exists()) return;
    if (platform::Sound* sound = view::SoundTable::audio(Button::DEFAULT_SOUND))
        kw::SoundManager::instance().PlaySound(sound);
}

double stageWidth() {
    return platform::NativeStage::instance().stageWidth();
}
}  // namespace

// --- TopBar ---

TopBar::TopBar() : _watch([this] { updateMoneyCounts(); }) {
    init();
}

TopBar::~TopBar() = default;

void TopBar::init() {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    // This snapshot also supplies the first text of both counts below.
    _oldValues = balances();

    hBg = addChild(assets.createImage(BACKGROUND));
    hBg->setColor(0x000000);
    hBg->setAlpha(1);
    hBg->setScale(s);
    hBg->setWidth(stageWidth());

    _buttonRow = addNew<platform::Sprite>();
    gameCenterBtn = makeButton(*_buttonRow, ACHIEVEMENTS_ART, &_achievementsButton);
    shareBtn = makeButton(*_buttonRow, kw::System::isIOS() ? SHARE_ART_IOS : SHARE_ART, &_shareButton);
    // The corner stays free for a screen's back button.
    const double buttonWidth = gameCenterBtn->width();
    // With a plate 100 wide the buttons start at 100 and 200 inside the row, which its 0.85 scale
    // turns into 85 and 170 on the bar.
    gameCenterBtn->setX(buttonWidth);
    shareBtn->setX(gameCenterBtn->x() + buttonWidth);
    // Must be set before barHeight is read, because the count boxes are made at that height.
    hBg->setHeight(gameCenterBtn->height() - BAR_SHORTER * s);
    _buttonRow->setScale(BUTTON_ROW_SCALE);
    _achievementsButton->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) {
        playHit();
        launchAchievements();
    });
    _shareButton->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) {
        playHit();
        launchShare();
    });

    const double barHeight = hBg->height();
    containerG = addNew<platform::Sprite>();
    containerP = addNew<platform::Sprite>();
    gIcon = containerG->addChild(assets.createImage("coin"));
    ppIcon = containerP->addChild(assets.createImage("cash"));
    _goldsTf = containerG->addChild(makeCount("_goldsTf", _oldValues.gp, barHeight));
    _ppTf = containerP->addChild(makeCount("_ppTf", _oldValues.pp, barHeight));
    for (platform::Image* icon : {gIcon, ppIcon}) {
        icon->setSmoothing(platform::TextureSmoothing::None);
        icon->setScale(s);
        icon->setTouchable(false);
    }
    for (view::CachedTextField* count : {_goldsTf, _ppTf}) {
        count->setTouchable(false);
        count->flattenText(count->text(), false);
    }
    containerG->setTouchable(false);
    containerP->setTouchable(false);

    // Forced, because _oldValues already equals the balances: an unforced call would return early
    // and layOut() would not place the groups.
    updateMoneyCounts(true);
    _watch.start();
}

// Answers the holder, for placing in the row, and hands the button back through `button`, for its
// listener. The plate and button are laid out in unscaled art units, then the holder is scaled
// once: a plate 120 wide with a button 80 wide puts the button at x 20.
platform::Sprite* TopBar::makeButton(platform::Sprite& row, const char* art, Button** button) {
    auto& assets = view::AssetsManager::instance();
    auto* holder = row.addNew<platform::Sprite>();
    auto* plate = holder->addChild(assets.createImage(PLATE));
    plate->setTouchable(false);
    *button = holder->addChild(Button::createButton(art, false));
    (*button)->setPosition((plate->width() - (*button)->width()) / 2, BUTTON_TOP);
    holder->setScale(view::AssetsManager::scale);
    return holder;
}

std::unique_ptr<view::CachedTextField> TopBar::makeCount(const char* field, int32_t value, double barHeight) {
    auto skin = platform::SymbolLibrary::createAs<platform::VContainer>(COUNTS_SKIN);
    auto* base = skin ? dynamic_cast<platform::VTextField*>(skin->findByName(field)) : nullptr;
    platform::VTextField fallback;
    // A missing skin or field costs only the text style: the count is still made, from a default
    // field, and the trace tells which name failed.
    if (!base) {
        platform::Debug::trace(std::string("warning: no count style ") + field + " in " + COUNTS_SKIN);
        base = &fallback;
    }
    auto count = std::make_unique<view::CachedTextField>(*base, COUNT_CHARSET, base->boxWidth(), barHeight,
                                                         std::to_string(value));
    // A line height of 20 gives a box 9 * 20 * 1.55 = 279 wide.
    count->setWidth(COUNT_WIDTH_IN_LINES * count->lineHeight() * COUNT_SCALE);
    count->setPosition(0, 0);
    count->setScale(1);
    count->setHeight(barHeight);
    count->setHAlign(platform::HAlign::Center);
    count->setVAlign(platform::VAlign::Center);
    return count;
}

void TopBar::updateMoneyCounts(bool force) {
    // While the bar is marked, _oldValues stays as it was, so a balance that changes meanwhile
    // still shows as a difference when instance() revives the bar.
    if (_isDisposed) return;
    Balances now = balances();
    if (!force && now.gp == _oldValues.gp && now.pp == _oldValues.pp) return;
    _oldValues = now;
    if (_goldsTf) _goldsTf->flattenText(std::to_string(now.gp), true);
    if (_ppTf) _ppTf->flattenText(std::to_string(now.pp), true);
    layOut();
}

// Sets the coin group, then the cash group, from left to right. It runs again after each redraw
// because a longer number moves everything to its right.
void TopBar::layOut() {
    const double s = view::AssetsManager::scale;
    const double barHeight = hBg->height();
    double x = COUNTS_LEFT * s;
    // Our buttons are wider than the counts' inset: the counts keep clear of them.
    if (_buttonRow) x = std::max(x, _buttonRow->getBounds(this).right() + GROUP_GAP * s);
    for (auto [group, count, icon] :
         {std::tuple{containerG, _goldsTf, gIcon}, std::tuple{containerP, _ppTf, ppIcon}}) {
        if (!group || !count) continue;
        platform::DisplayObject* image = count->image();
        image->setScale(COUNT_SCALE * s);
        image->setY((barHeight - count->boxHeight() * COUNT_SCALE * s) / 2);
        // The icon stands left of the digits, which sit in the middle of a wide box.
        icon->setPosition(0, (barHeight - icon->height()) / 2);
        // Back to 0 before measuring, so that the bounds give the digits' own offset inside the
        // box. With digits at 40, an icon 50 wide and a gap of 6, the image goes to 50 + 6 - 40 =
        // 16 and the digits start at 56, just after the icon.
        image->setX(0);
        platform::Rectangle digits = image->getBounds(group);
        double left = digits.width > 0 ? digits.x : image->x();
        image->setX(icon->width() + ICON_GAP * s - left);
        group->setX(x);
        // The next group starts past this one's right edge: from x 150, a right edge at 120 and a
        // gap of 30 lead to 300.
        x += group->getBounds(group).right() + GROUP_GAP * s;
    }
}

void TopBar::launchAchievements() {
    if (controller::GameCenterManager::_isSupported && controller::GameCenterManager::_isAuthenticated) {
        controller::GameCenterManager::getAllAchievements(true);
        return;
    }
    showUnavailable();
}

void TopBar::launchShare() {
    if (kw::System::isIOS()) {
        const auto& d = prepareDataToSend;
        controller::SocialManager::openCenter(
            controller::SocialManager::setDataToSend(d.message, d.title, d.link, d.image));
        return;
    }
    showUnavailable();
}

void TopBar::showUnavailable() {
    auto* popup = Screen::create<GenericPopup>(true);
    popup->prepare(kw::_("Locked"), kw::_("Service is unavailable."), {kw::_("Ok")},
                   {GenericPopup::call([popup] { popup->hide(); })});
    // Each showing has its own popup: it goes once it has closed.
    popup->addEventListener(Screen::HIDDEN_EVENT, [popup](platform::Event&) { popup->dispose(); });
    // A weak handle, since the popup disposes of itself once hidden; servicePopup() can then tell
    // that it has gone.
    _popup = popup->handle();
    popup->display(false);
}

GenericPopup* TopBar::servicePopup() const {
    auto alive = _popup.lock();
    if (!alive) return nullptr;
    auto* popup = dynamic_cast<GenericPopup*>(*alive);
    return popup && !popup->isDisposed() && popup->onRoot() ? popup : nullptr;
}

// The base dispose() is not called, so the children and the watch stay as they are; destroy() is
// the one that ends them.
void TopBar::dispose() {
    _isDisposed = true;
}

void TopBar::destroy() {
    // The watch stops first: its callback reaches layOut(), which reads hBg without a test.
    _watch.stop();
    platform::Sprite::dispose();
    hBg = gIcon = ppIcon = nullptr;
    _goldsTf = _ppTf = nullptr;
    containerG = containerP = gameCenterBtn = shareBtn = _buttonRow = nullptr;
    _achievementsButton = _shareButton = nullptr;
}

// --- TopMenuBar ---

TopMenuBar::TopMenuBar(Lock) {}

// Covers a holder destroyed without dispose(). After a dispose() both steps find nothing to do.
TopMenuBar::~TopMenuBar() {
    reclaim();
    if (state().instance == this) state().instance = nullptr;
}

// The content and the holder are checked apart, because a screen's disposal ends only the holder:
// the next call then wraps the spare content in a new one.
TopMenuBar* TopMenuBar::instance() {
    State& st = state();
    if (!st.topBar) {
        st.spare = std::make_unique<TopBar>();
        st.topBar = st.spare.get();
    }
    if (!st.instance) {
        st.owned = std::make_unique<TopMenuBar>(Lock{});
        st.instance = st.owned.get();
        st.instance->addChild(std::move(st.spare));
    }
    if (st.topBar->_isDisposed) {
        st.topBar->notDisposed();
        // Not forced: the digits are drawn again only if a balance moved while the bar was marked.
        st.topBar->updateMoneyCounts();
    }
    return st.instance;
}

TopBar* TopMenuBar::topBar() {
    return state().topBar;
}

void TopMenuBar::updateMenuBar() {
    TopBar* bar = topBar();
    if (!bar) throw std::logic_error("TopMenuBar::updateMenuBar before the bar exists");
    bar->updateMoneyCounts();
}

TopMenuBar* TopMenuBar::addTo(platform::DisplayObjectContainer& parent) {
    TopMenuBar* bar = instance();
    State& st = state();
    std::unique_ptr<TopMenuBar> taken;
    // Already on this parent: raising it is enough, and it keeps its owner.
    if (bar->parent() == &parent) {
        parent.bringToTop(bar);
        return bar;
    }
    // The holder is owned either by its parent or by State, so it is taken from whichever has it
    // before the new parent gets it.
    if (auto* holder = bar->parent())
        taken = holder->removeChild(bar);
    else
        taken = std::move(st.owned);
    return parent.addChild(std::move(taken));
}

void TopMenuBar::registerAssets() {
    GenericPopup::registerAssets();
}

void TopMenuBar::release() {
    State& st = state();
    if (st.instance) {
        // The pointer that removeChild() answers is dropped, which destroys the holder here. Its
        // destructor passes the content to `spare`, so `spare` has to be freed after this block,
        // not before.
        if (auto* holder = st.instance->parent()) holder->removeChild(st.instance);
        st.owned.reset();
        st.instance = nullptr;
    }
    if (st.spare) st.spare->destroy();
    st.spare.reset();
    st.topBar = nullptr;
}

void TopMenuBar::reclaim() {
    State& st = state();
    // Only the holder that has the content may give it back; a second call, or one from an empty
    // holder, changes nothing.
    if (!st.topBar || st.topBar->parent() != this) return;
    auto content = removeChild(st.topBar);
    st.spare.reset(static_cast<TopBar*>(content.release()));
    st.spare->dispose();
}

void TopMenuBar::dispose() {
    if (isDisposed()) return;
    // Before the base disposal, so that the content is no longer a child when the holder is torn
    // down.
    reclaim();
    if (state().instance == this) state().instance = nullptr;
    platform::Sprite::dispose();
}

}  // namespace ui
