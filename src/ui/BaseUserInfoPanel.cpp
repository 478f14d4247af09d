/*
 * Shows the user's two balances as right-aligned counts on a plate, each with an icon, and floats
 * a signed amount beside a count that has changed. The constructor builds the skin and plate;
 * init() must follow, since it sets the baselines, draws the counts and starts the watch. From
 * then on the watch runs changed(), which redraws through update() and moves the baselines up to
 * the current balances. The floating texts are tracked in one list, so a new init(), a change of
 * balance or dispose() can clear them together with their tweens.
 */
#include "ui/BaseUserInfoPanel.h"

#include <algorithm>

#include "kw/utils/StringUtils.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/display/Image.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

namespace {
constexpr double COIN_INSET = 12, COIN_NARROWER = 21, CASH_NARROWER = 40, CASH_LEFT_OF_MIDDLE = 5;  // units

struct Balances {
    int32_t gp = 0, pp = 0;
};
// Without a cache or a user both balances read as zero, so the panel can still be drawn.
Balances balances() {
    model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    return user ? Balances{user->gp(), user->pp()} : Balances{};
}

// Only a gain gets a sign added here: 1 gives a leading plus, while a loss relies on the number's
// own minus.
std::string signedAmount(int32_t delta) {
    return (delta > 0 ? "+" : "") + kw::addCommaToNum(delta);
}
}  // namespace

BaseUserInfoPanel::BaseUserInfoPanel(std::unique_ptr<platform::VNode> skin,
                                     kw::DisplaySkinner::Charsets tfCharsets)
    : _watch([this] { changed(); }) {
    // Parts are declared before the skin is attached. Either count may still be null afterwards,
    // so every later use checks it.
    declarePart("_goldsTf", &_goldsTf);
    declarePart("_ppTf", &_ppTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    // These two entries replace whatever the caller passed for the same names.
    tfCharsets["_goldsTf"] = COUNT_CHARSET;
    tfCharsets["_ppTf"] = COUNT_CHARSET;
    kw::DisplaySkinner::attachSkin(this, *skin, {}, "", false, tfCharsets);

    _bg = addChildAt(view::AssetsManager::instance().createImage(PLATE), 0);
    _bg->setTouchable(false);
    // Measured before the plate is scaled below, so the boxes are laid out in its unscaled width.
    // At 200 units the gold box is 179 wide at x 12, and a cash box 160 wide sits at (200 - 160) /
    // 2 - 5 = 15.
    const double plate = _bg->width();
    if (_goldsTf) {
        _goldsTf->setWidth(plate - COIN_NARROWER);
        _goldsTf->setX(COIN_INSET);
    }
    if (_ppTf) {
        _ppTf->setWidth(plate - CASH_NARROWER);
        _ppTf->setX((plate - _ppTf->boxWidth()) / 2 - CASH_LEFT_OF_MIDDLE);
    }
    _bg->setScale(PLATE_SCALE);
    for (view::CachedTextField* count : {_goldsTf, _ppTf})
        if (count) count->setHAlign(platform::HAlign::Right);
    setScale(PANEL_SCALE * view::AssetsManager::scale);
    setTouchable(false);
}

BaseUserInfoPanel::~BaseUserInfoPanel() = default;

// Despite their names, the first two arguments are amounts gained, not earlier balances. With 1500
// gold now and 200 passed, the baseline becomes 1300 and update() floats +200. The side and the
// remove flag must be set before update(), because floatDelta() reads both.
void BaseUserInfoPanel::init(int32_t previousGold, int32_t previousPp, bool removeOnComplete,
                             unsigned deltaTweenSide) {
    hideTweens();
    _deltaTweenSide = deltaTweenSide;
    Balances now = balances();
    _previousGold = now.gp - previousGold;
    _previousPP = now.pp - previousPp;
    _remove = removeOnComplete;
    update();
    _watch.start();
    if (_ppTf) _cashIcon = placeIcon(_cashIcon, "cash", *_ppTf);
    if (_goldsTf) _coinIcon = placeIcon(_coinIcon, "coin", *_goldsTf);
}

platform::Image* BaseUserInfoPanel::placeIcon(platform::Image* icon, const char* art,
                                              const view::CachedTextField& count) {
    // The icon is created once and reused by later init() calls, which only reposition it.
    if (!icon) {
        icon = addChild(view::AssetsManager::instance().createImage(art));
        icon->setTouchable(false);
        // Sampled exactly: smoothed, the scaled panel would show the common atlas's neighbours.
        icon->setSmoothing(platform::TextureSmoothing::None);
    }
    icon->setX(count.x() + count.boxWidth() * count.scaleX() + ICON_GAP);
    icon->setY(count.y() + (count.boxHeight() * count.scaleY() - icon->height()) / 2);
    return icon;
}

void BaseUserInfoPanel::update() {
    Balances now = balances();
    if (_goldsTf) _goldsTf->flattenText(kw::addCommaToNum(now.gp), true);
    if (_ppTf) _ppTf->flattenText(kw::addCommaToNum(now.pp), true);
    if (_goldsTf) floatDelta(now.gp - _previousGold, *_goldsTf);
    if (_ppTf) floatDelta(now.pp - _previousPP, *_ppTf);
}

// The text starts transparent and DELTA_DROP below the count's line, then fades in while swinging
// up to the line and back.
void BaseUserInfoPanel::floatDelta(int32_t delta, view::CachedTextField& count) {
    if (delta == 0) return;
    auto copy = count.clone();
    copy->setHAlign(platform::HAlign::Right);
    auto text = copy->flattenCopy(signedAmount(delta), true);
    if (!text) return;
    const double s = view::AssetsManager::scale;
    text->setScaleX(text->scaleX() * s);
    text->setScaleY(text->scaleY() * s);
    const double width = copy->boxWidth() * text->scaleX();
    const double line = count.y();
    text->setX(_deltaTweenSide == DELTA_TWEEN_RIGHT ? count.boxWidth() + DELTA_GAP_RIGHT
                                                    : count.x() - width - DELTA_GAP_LEFT);
    text->setY(line + DELTA_DROP);
    text->setAlpha(0);
    text->setTouchable(false);
    platform::Sprite* shown = addChild(std::move(text));
    _deltas.push_back(shown);

    platform::Tweener::to(shown, DELTA_FADE_IN, {{"alpha", 1}}, {.delay = DELTA_DELAY});
    // A repeat of -1 swings without end, so only a text that is to be removed gets a completion
    // step: fade out, then dropDelta().
    platform::TweenOptions rise{.delay = DELTA_DELAY, .repeat = _remove ? DELTA_SWINGS : -1, .yoyo = true};
    if (_remove)
        rise.onComplete = [this, shown] {
            platform::Tweener::to(shown, DELTA_FADE_OUT, {{"alpha", 0}},
                                  {.onComplete = [this, shown] { dropDelta(shown); }});
        };
    platform::Tweener::to(shown, DELTA_SWING, {{"y", line}}, std::move(rise));
}

// A text no longer in the list is ignored. Its tweens are killed before it leaves the panel, as
// their callbacks hold its pointer.
void BaseUserInfoPanel::dropDelta(platform::Sprite* delta) {
    auto it = std::find(_deltas.begin(), _deltas.end(), delta);
    if (it == _deltas.end()) return;
    _deltas.erase(it);
    platform::Tweener::killTweensOf(static_cast<const platform::DisplayObject*>(delta));
    removeChild(delta, true);
}

void BaseUserInfoPanel::hideTweens() {
    while (!_deltas.empty()) dropDelta(_deltas.back());
}

void BaseUserInfoPanel::changed() {
    Balances now = balances();
    // A save that leaves both balances as they were (a flag saved right after a reward) lets the
    // gain float on.
    if (now.gp != _previousGold || now.pp != _previousPP) hideTweens();
    // update() measures against the old baselines, so they move only after it.
    update();
    _previousGold = now.gp;
    _previousPP = now.pp;
}

void BaseUserInfoPanel::dispose() {
    if (isDisposed()) return;
    // The watch and the tweens both call back into this panel, so they are stopped before the base
    // class tears down the children.
    _watch.stop();
    hideTweens();
    kw::SkinnedSprite::dispose();
    _goldsTf = _ppTf = nullptr;
    _bg = nullptr;
    _coinIcon = _cashIcon = nullptr;
}

}  // namespace ui
