#include "ui/popups/BasePopup.h"

#include "kw/ui/builtin/BuiltInGraphics.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/VNode.h"
#include "view/AssetsManager.h"

namespace ui {

BasePopup::BasePopup(bool displayOppacity) : Screen(false, false), _displayDim(displayOppacity) {
    _assetsRegistered = true;
}

BasePopup::~BasePopup() = default;

void BasePopup::registerBg(const std::string& assetName, std::unique_ptr<platform::VNode> skin) {
    _bgAsset = assetName;
    if (skin) view::AssetsManager::instance().registerDisplayObject(std::move(skin), assetName);
}

void BasePopup::init() {
    forgetBackButton();
    // What an earlier build made stays allocated with the popup: callers may still hold its buttons.
    for (auto& child : removeChildren()) _previousBuilds.push_back(std::move(child));
    _background = _dim = nullptr;
    if (!_bgAsset.empty()) {
        auto& assets = view::AssetsManager::instance();
        auto background = assets.createImage(_bgAsset);
        if (_displayDim) _dim = addChild(assets.createImage(_bgAsset));
        _background = addChild(std::move(background));
    }
    _container = addNew<platform::Sprite>();
}

void BasePopup::display(bool placeInQueue) {
    Screen::display(placeInQueue);
    if (_assetsRegistered && onRoot()) place();
}

void BasePopup::place() {
    if (!_container) return;
    auto& stage = platform::NativeStage::instance();
    double W = stage.stageWidth(), H = stage.stageHeight();
    if (_dim) {
        _dim->setPosition(0, 0);
        _dim->setWidth(W);
        _dim->setHeight(H);
    }
    if (_background) {
        _background->setWidth(1.2 * _container->width());
        _background->setHeight(1.2 * _container->height());
        _background->setPosition(kw::BuiltInGraphics::centred(W, _background->width()),
                                 kw::BuiltInGraphics::centred(H, _background->height()));
    }
    // By what it draws: content laid out from a left or top edge other than 0 (plates round their
    // buttons, a title wider than the rows) came out off centre by that much.
    const platform::Rectangle drawn = _container->getBounds(this);
    _container->setPosition(_container->x() + kw::BuiltInGraphics::centred(W, drawn.width) - drawn.x,
                            _container->y() + kw::BuiltInGraphics::centred(H, drawn.height) - drawn.y);
}

void BasePopup::dispose() {
    if (isDisposed()) return;
    _container = nullptr;
    _background = _dim = nullptr;
    for (auto& old : _previousBuilds) {
        old->dispose();
        platform::DisplayObject::releaseLater(std::move(old));
    }
    _previousBuilds.clear();
    Screen::dispose();
}

}  // namespace ui
