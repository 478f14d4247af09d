/*
 * Builds a dimmed overlay with a picture, an offer, a coin amount and two answer buttons, and
 * turns the first answer into its effects. The constructor draws the picture into texbg, init()
 * lays the panel out in the picture's own units and scales it afterwards, and the click handlers
 * pass through answer() before they act. registerAssets() has to run for the scene beforehand: the
 * constructor marks the assets as registered, so Screen goes straight to init() without a loading
 * step.
 */
#include "ui/RatingScreen.h"

#include <algorithm>
#include <cmath>

#include "controller/ActionLogger.h"
#include "controller/RatingManager.h"
#include "mobile/rewards/MobileReward.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/image/BitmapData.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/BaseUserInfoPanel.h"
#include "ui/Button.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
constexpr const char* TEXT_FIELDS = "textFields";
// The green button (shown at twice its drawing) as high as the red one.
constexpr double GREEN_SCALE_X = 1, GREEN_SCALE_Y = 0.95;

model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

void logEvent(const char* name) {
    if (controller::ActionLogger::exists()) controller::ActionLogger::instance().logEvent(name);
}

// The rating service stops the prompts and marks the profile; without one the profile is marked.
void stopPrompts() {
    if (auto* manager = controller::RatingManager::instance())
        manager->noMoreRating();
    else if (auto* user = profile())
        user->rateApps();
}

// True when the rating data holds "actions" equal to -1. Without a manager it answers false, so
// rateClickedHandler() still pays the coins.
bool promptsStopped() {
    auto* manager = controller::RatingManager::instance();
    if (!manager) return false;
    auto data = manager->ratingData();
    return data.contains("actions") && data["actions"] == -1;
}
}  // namespace

RatingScreen::RatingScreen() : Screen(false, true) {
    // Drawn at the UI scale: the panel shows it one texel to a pixel.
    _pictureScale = std::max(0.25, view::AssetsManager::scale);
    auto symbol = platform::SymbolLibrary::create(PICTURE);
    platform::Rect b = symbol->getPaintBounds();
    // The bitmap runs from the symbol's origin to its right and bottom bounds, rounded up and at
    // least one pixel: a right bound of 300.2 at scale 1.5 gives 450.3, so 451 pixels.
    int w = std::max(1, static_cast<int>(std::ceil(std::max(0.0, b.right()) * _pictureScale)));
    int h = std::max(1, static_cast<int>(std::ceil(std::max(0.0, b.bottom()) * _pictureScale)));
    platform::BitmapData pixels(w, h);
    symbol->drawInto(pixels, platform::Matrix::scaling(_pictureScale, _pictureScale), nullptr, nullptr, true);
    texbg = platform::Texture::fromBitmapData(std::move(pixels));
    // It shows over the art its screen registered for it.
    _assetsRegistered = true;
}

// Defined here because the header only forward-declares Texture and BaseUserInfoPanel, and
// unique_ptr needs the complete types to delete them.
RatingScreen::~RatingScreen() = default;

void RatingScreen::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), TEXT_FIELDS);
    assets.registerDisplayObject(platform::SymbolLibrary::create(PATTERN), PATTERN);
}

void RatingScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& stage = platform::NativeStage::instance();
    const double s = view::AssetsManager::scale;
    displayBg(PATTERN, DIM);

    _panel = addNew<platform::Sprite>();
    auto* picture = _panel->addNew<platform::Image>(texbg.get());
    // Undoes the raster scale, so W and H come out in symbol units, the same units as the OFFER_,
    // AMOUNT_ and BUTTON_ constants.
    picture->setScale(1 / _pictureScale);
    const double W = picture->width(), H = picture->height();

    if (auto* fields = assets.getSkinnedObjectAs<view::SkinnedTextfields>(TEXT_FIELDS);
        fields && fields->_commonTf) {
        // The clone is only a template to set up: the panel receives the flattened copy, and the
        // clone goes at the end of the block.
        auto offer = fields->_commonTf->clone();
        offer->setHAlign(platform::HAlign::Left);
        offer->setWidth(OFFER_WIDTH);
        offer->setHeight(OFFER_HEIGHT);
        offer->setPosition(OFFER_X, OFFER_Y);
        if (auto text = offer->flattenCopy(kw::_(OFFER_TEXT), true)) _panel->addChild(std::move(text));
    }

    // The coin style of the money panels, from one made for the purpose and never shown.
    _numbers = std::make_unique<BaseUserInfoPanel>();
    view::TextureCache::flushAtlas();
    if (_numbers->_goldsTf) {
        auto amount = _numbers->_goldsTf->clone();
        amount->setHAlign(platform::HAlign::Left);
        amount->setWidth(AMOUNT_WIDTH);
        amount->setHeight(AMOUNT_HEIGHT);
        amount->setPosition(AMOUNT_X, AMOUNT_Y);
        if (auto text = amount->flattenCopy(std::to_string(GOLD_REWARD), true))
            _panel->addChild(std::move(text));
    }

    _never = _panel->addChild(Button::createButton("buttonRed"));
    _never->setText(kw::_("Never"));
    _rate = _panel->addChild(
        Button::createButton("buttonGreen", true, nullptr, 0, 0, GREEN_SCALE_X, GREEN_SCALE_Y));
    _rate->setText(kw::_("Rate!"));
    // Centres the pair as one row. With W 500 and buttons 120 and 130 wide, row is 260, so "Never"
    // stands at 120 and "Rate!" at 250. The taller button decides the top edge.
    const double row = _never->width() + BUTTON_GAP + _rate->width();
    const double top = H - BUTTON_BOTTOM - std::max(_never->height(), _rate->height());
    _never->setPosition((W - row) / 2, top);
    _rate->setPosition(_never->x() + _never->width() + BUTTON_GAP, top);
    _never->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { neverClickedHandler(); });
    _rate->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { rateClickedHandler(); });

    // Scaled only after the children are laid out in unscaled units. Truncating the position keeps
    // the picture's texels on whole pixels.
    _panel->setScale(s);
    _panel->setPosition(std::trunc((stage.stageWidth() - W * s) / 2),
                        std::trunc((stage.stageHeight() - H * s) / 2));

    Button* close = createBackButton("buttonClose", std::nullopt, false);
    // The close button is a child of the screen, not of the panel, so the panel's width is
    // multiplied by s here. A third of the button sticks out past the right edge and a third above
    // the top.
    close->setPosition(_panel->x() + W * s - close->width() * 2 / 3, _panel->y() - close->height() / 3);
}

bool RatingScreen::answer() {
    if (_answered) return false;
    _answered = true;
    return true;
}

void RatingScreen::rateClickedHandler() {
    if (!answer()) return;
    if (auto* manager = controller::RatingManager::instance()) manager->gotoApplicationPage();
    // Asked before stopPrompts(), so that this answer's own stop cannot withhold the coins.
    if (!promptsStopped())
        if (auto* user = profile()) user->doReward(mobile::MobileReward("gp", GOLD_REWARD));
    stopPrompts();
    logEvent(RATED_EVENT);
    hide();
}

void RatingScreen::neverClickedHandler() {
    if (!answer()) return;
    stopPrompts();
    logEvent(NOT_RATED_EVENT);
    hide();
}

void RatingScreen::backClickedHandler(platform::Event& event) {
    // The base call drops the click listener even when an answer was already given. Closing uses
    // up the answer but neither stops the prompts nor logs an event.
    Screen::backClickedHandler(event);
    if (!answer()) return;
    hide();
}

void RatingScreen::dispose() {
    if (isDisposed()) return;
    _rate = _never = nullptr;
    _panel = nullptr;
    Screen::dispose();
    // The panel was never added to the display list, so the base dispose does not reach it. The
    // texture goes last because the picture was made from a raw pointer to it.
    if (_numbers) _numbers->dispose();
    _numbers.reset();
    texbg.reset();
}

}  // namespace ui
