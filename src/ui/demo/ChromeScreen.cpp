/*
 * Shows the menu chrome above buttons that change the profile or open the rating prompt, with a
 * row of sample number and plate styles below. loadAssets() registers the templates by name and
 * starts loading, and init() later fetches them under the same names. Actions and samples sit in
 * _content, which is scaled as a whole, so their coordinates are reference units; the info panel
 * is a direct child of the screen and placed in stage units. Samples are built after the actions,
 * since their top depends on the lowest button.
 */
#include "ui/demo/ChromeScreen.h"

#include <bit>
#include <cmath>

#include "gameplay/Position.h"
#include "kw/i18n/I18n.h"
#include "kw/utils/StringUtils.h"
#include "mobile/rewards/MobileReward.h"
#include "model/BasePlayerData.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/UserSession.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/VNode.h"
#include "ui/BaseUserInfoPanel.h"
#include "ui/Button.h"
#include "ui/RatingScreen.h"
#include "ui/SimpleLoadingScreen.h"
#include "ui/TopMenuBar.h"
#include "ui/arcade/StepLockedPanel.h"
#include "ui/arcade/StepUnlockedPanel.h"
#include "ui/arcade/WorldDiamondPanel.h"
#include "ui/manage/PlayerPositionPanel.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
constexpr const char* TEXT_FIELDS = "textFields";
// Reference units of the 960 × 640 layout.
constexpr double REF_W = 960;
constexpr double PANEL_RIGHT = 20, PANEL_TOP = 20;
constexpr double ACTIONS_X = 40, ACTIONS_TOP = 30, ACTION_WIDTH = 250, ACTION_GAP = 12;
constexpr double SAMPLES_X = 40, SAMPLE_GAP = 24;
constexpr int UNLOCKED_STEPS = 3, STEPS = 5;
constexpr int DIAMONDS_MISSING = 12;

model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

// A contract player who plays two roles, else the first one: the position plate shows both.
const model::BasePlayerData* samplePlayer() {
    // role() is read as a bit mask, so a role of binary 0110 counts as two roles. With no contract
    // players the result is null and the caller leaves the plate out.
    const auto& players = model::GameData::contractPlayers();
    for (const model::BasePlayerData* p : players)
        if (std::popcount(p->role()) == 2) return p;
    return players.empty() ? nullptr : players.front();
}
}  // namespace

ChromeScreen::ChromeScreen() = default;
ChromeScreen::~ChromeScreen() = default;

LoadingScreen* ChromeScreen::createLoadingScreen() {
    return SimpleLoadingScreen::shared();
}

// Every template init() asks for by name must be registered before launchAssetLoading() at the
// end.
void ChromeScreen::loadAssets() {
    clearPreviousAtlasses();
    auto& assets = view::AssetsManager::instance();
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), TEXT_FIELDS);
    TopMenuBar::registerAssets();
    RatingScreen::registerAssets();
    assets.registerSkinnedObject(std::make_unique<BaseUserInfoPanel>(), BaseUserInfoPanel::NAME);
    assets.registerSkinnedObject(std::make_unique<StepUnlockedPanel>(), StepUnlockedPanel::NAME);
    assets.registerSkinnedObject(std::make_unique<StepLockedPanel>(), StepLockedPanel::NAME);
    assets.registerSkinnedObject(std::make_unique<PlayerPositionPanel>(), PlayerPositionPanel::NAME);
    assets.registerSkinnedObject(std::make_unique<WorldDiamondPanel>(), WorldDiamondPanel::NAME);
    launchAssetLoading();
}

void ChromeScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
}

void ChromeScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), s = view::AssetsManager::scale;

    scaleToStageRatio(addChild(assets.createImage("spaceBg")));
    TopMenuBar::addTo(*this);
    // The bar has to be added before its height is read; content and info panel both hang from
    // this line.
    const double barBottom = TopMenuBar::topBar()->hBg->height();
    createBackButton("buttonBack", std::nullopt, true, 0.85);

    _content = addNew<platform::Sprite>();
    _content->setScale(s);
    // Centres the scaled layout and drops the fraction: a stage 2000 wide at scale 2 gives (2000 -
    // 1920) / 2 = 40.
    _content->setPosition(std::trunc((W - REF_W * s) / 2), barBottom);

    // The coin and cash actions look the profile up at the click, not here, so they follow a
    // change of user and do nothing without one.
    addAction(kw::K_("Win %1 coins", kw::addCommaToNum(COINS_WON)), [] {
        if (auto* user = profile()) user->doReward(mobile::MobileReward("gp", COINS_WON));
    });
    addAction(kw::K_("Spend %1 coins", kw::addCommaToNum(COINS_SPENT)), [] {
        // Spending is a reward with a negative amount, so the balance is compared first; a click
        // with too few coins has no effect.
        if (auto* user = profile(); user && user->gp() >= COINS_SPENT)
            user->doReward(mobile::MobileReward("gp", -COINS_SPENT));
    });
    addAction(kw::K_("Earn %1 cash", CASH_WON), [] {
        if (auto* user = profile()) user->incrementPp(CASH_WON);
    });
    addAction(kw::_("Rate the game"), [this] { showPrompt(); });

    // Starting from ACTIONS_TOP gives the samples a valid place even if no button was added.
    double bottom = ACTIONS_TOP;
    for (Button* b : _actions) bottom = std::max(bottom, b->y() + b->height());
    buildSamples(bottom + SAMPLE_GAP);

    if (auto panel = assets.lendSkinnedObject(BaseUserInfoPanel::NAME)) {
        _panel = static_cast<BaseUserInfoPanel*>(addChild(std::move(panel)));
        // The margin is scaled but the panel's width is already in stage units: at scale 2, a 300
        // wide panel on a 1920 wide stage lands at 1920 - 300 - 40 = 1580.
        _panel->setPosition(std::trunc(W - _panel->width() - PANEL_RIGHT * s), barBottom + PANEL_TOP * s);
        _panel->init();
    }
}

void ChromeScreen::addAction(const std::string& caption, std::function<void()> act) {
    auto* button = _content->addChild(Button::createButton(Button::BTN_COLOR_BLUE));
    button->setText(caption);
    // The caption goes in before the width is read, and the scale then makes each button 250 units
    // wide: one 200 wide gets 1.25. Heights can therefore differ from button to button.
    button->setScale(ACTION_WIDTH / button->width());
    double y = ACTIONS_TOP;
    // Stacks below the previous button's real height: after one at 30 that is 50 high, the next
    // starts at 30 + 50 + 12 = 92.
    if (!_actions.empty()) y = _actions.back()->y() + _actions.back()->height() + ACTION_GAP;
    button->setPosition(ACTIONS_X, y);
    button->addEventListener(Button::EVENT_CLICK, [act = std::move(act)](platform::Event&) { act(); });
    _actions.push_back(button);
}

// The menus' number and plate styles as the maps and the squad screens draw them.
void ChromeScreen::buildSamples(double top) {
    auto& assets = view::AssetsManager::instance();
    double x = SAMPLES_X;
    auto place = [&](std::unique_ptr<platform::Sprite> sample) {
        if (!sample) return;
        // A sample's drawing may not start at its own origin, so the offset is taken out. With x =
        // 40 and b.x = -3 the sample is set at 43 and its visible edge lies at 40; a width of 30
        // then moves x on to 94.
        platform::Rectangle b = sample->getBounds(sample.get());
        sample->setPosition(std::round(x - b.x), std::round(top - b.y));
        x += b.width + SAMPLE_GAP;
        _content->addChild(std::move(sample));
    };
    auto* reached = assets.getSkinnedObjectAs<StepUnlockedPanel>(StepUnlockedPanel::NAME);
    auto* ahead = assets.getSkinnedObjectAs<StepLockedPanel>(StepLockedPanel::NAME);
    for (int step = 1; step <= STEPS; ++step) {
        // Steps 1 to 3 use the reached style, 4 and 5 the locked one. A template that is missing
        // leaves out its steps without a gap.
        view::CachedTextField* style = step <= UNLOCKED_STEPS ? (reached ? reached->_stepUnlockedTf : nullptr)
                                                              : (ahead ? ahead->_stepLockedTf : nullptr);
        if (style) place(style->flattenCopy(std::to_string(step), true));
    }
    if (auto* diamonds = assets.getSkinnedObjectAs<WorldDiamondPanel>(WorldDiamondPanel::NAME)) {
        if (diamonds->_worldDiamondsTf)
            diamonds->_worldDiamondsTf->flattenText(std::to_string(DIAMONDS_MISSING));
        // Ownership moves from the lent pointer to one of type Sprite, so release() is needed to
        // keep a single owner. The static cast relies on the registered panel being a Sprite.
        if (auto holder = assets.lendSkinnedObject(WorldDiamondPanel::NAME))
            place(std::unique_ptr<platform::Sprite>(static_cast<platform::Sprite*>(holder.release())));
    }
    auto* positions = assets.getSkinnedObjectAs<PlayerPositionPanel>(PlayerPositionPanel::NAME);
    if (const model::BasePlayerData* player = samplePlayer(); positions && player) {
        auto plate = std::make_unique<platform::Sprite>();
        // The panel draws into a fresh sprite, which place() then hands to _content, so the
        // template itself is not moved into the scene.
        positions->init(*player, plate.get());
        place(std::move(plate));
    }
}

void ChromeScreen::showPrompt() {
    // While one prompt is showing, further clicks are ignored.
    if (prompt()) return;
    auto* screen = Screen::create<RatingScreen>();
    // Nobody else frees it once it has answered.
    screen->addEventListener(Screen::HIDDEN_EVENT, [screen](platform::Event&) { screen->dispose(); });
    _prompt = screen->handle();
    screen->display(false);
}

// The weak handle makes this valid after the prompt has been freed. A prompt that is disposed or
// off the root also counts as none, so showPrompt() may open a new one.
RatingScreen* ChromeScreen::prompt() const {
    auto alive = _prompt.lock();
    if (!alive) return nullptr;
    auto* screen = dynamic_cast<RatingScreen*>(*alive);
    return screen && !screen->isDisposed() && screen->onRoot() ? screen : nullptr;
}

void ChromeScreen::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    // Back leads to the same scene built anew: the new screen is displayed before this one hides.
    Screen::create<ChromeScreen>()->display();
    hide();
}

void ChromeScreen::dispose() {
    if (isDisposed()) return;
    // These pointers refer to children the display tree owns, so they are cleared, not deleted,
    // before the base class takes the screen down. The check above lets a second call pass without
    // effect.
    _panel = nullptr;
    _content = nullptr;
    _actions.clear();
    Screen::dispose();
}

}  // namespace ui
