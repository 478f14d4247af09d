/*
 * Lays map pages from left to right on _bg and covers them with a lower and an upper row of
 * clouds. finishDraw() belongs after the pages and assets, because it measures _bg to find how
 * long the rows must be. applyForce() then shifts the rows at once and applyGoToX() by a tween,
 * both by CLOUD_PARALLAX times the distance given.
 */
#include "ui/arcade/MapSlider.h"

#include <algorithm>
#include <cmath>

#include "kw/utils/Random.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "view/AssetsManager.h"

namespace ui {

MapSlider::MapSlider() = default;

void MapSlider::addPage(std::unique_ptr<platform::DisplayObject> bg,
                        std::unique_ptr<platform::DisplayObject> pins, double pageW) {
    if (bg) {
        bg->setX(_bgWidth);
        // Inserting at 0 keeps each background beneath the pins and assets of earlier pages too.
        // _bgs still follows the order of the calls, but a page without a background adds no
        // entry, so its indices count backgrounds, not pages.
        _bgs.push_back(_bg->addChildAt(std::move(bg), 0));
    }
    if (pins) {
        pins->setX(_bgWidth);
        _bg->addChild(std::move(pins));
    }
    // The next page starts after pageW, whatever the real width of the artwork.
    _bgWidth += pageW;
}

platform::DisplayObject* MapSlider::addAssetToMap(std::unique_ptr<platform::DisplayObject> asset) {
    return asset ? _bg->addChild(std::move(asset)) : nullptr;
}

platform::DisplayObject* MapSlider::getBgAt(int index) const {
    // Needed before the clamp, whose upper bound would be -1. Otherwise, of three backgrounds,
    // index -1 gives the first and 10 the last.
    if (_bgs.empty()) return nullptr;
    return _bgs[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(_bgs.size()) - 1))];
}

// Clouds side by side from x = 0, each centred on the end of the one before, until the row passes
// `width`; always one at least.
void MapSlider::tile(platform::Sprite& layer, const std::array<const char*, 2>& names, double width) {
    auto& assets = view::AssetsManager::instance();
    double cursor = 0;
    do {
        // With two names a draw of 0.3 rounds to the first and 0.7 to the second.
        const auto pick = static_cast<size_t>(std::lround(kw::Random::unit() * (names.size() - 1)));
        auto cloud = assets.createImage(names[std::min(pick, names.size() - 1)]);
        cloud->setScale(CLOUD_SCALE);
        const double w = cloud->width();
        // For clouds 400 wide and a width of 1000, x becomes -200, 200 and 600; then the cursor
        // stands at 1200 and the loop ends.
        cloud->setX(cursor - w / 2);
        layer.addChild(std::move(cloud));
        cursor += w;
        // A cloud without width would never move the cursor on, and the loop would not end.
        if (w <= 0) break;
    } while (cursor < width);
}

void MapSlider::finishDraw(double offsetY, double bgHeight) {
    const auto& stage = platform::NativeStage::instance();
    // Lines up the map's bottom with the stage's: a map 1000 high on a stage of 768 gets y -232.
    _bg->setY(stage.stageHeight() - bgHeight);
    const auto drawn = _bg->getBounds(_bg);
    const double width = drawn.isEmpty() ? 0 : drawn.x + drawn.width;
    auto down = std::make_unique<platform::Sprite>();
    tile(*down, DOWN_CLOUDS, width);
    auto up = std::make_unique<platform::Sprite>();
    tile(*up, UP_CLOUDS, width);
    _downCloudsContainer = addChild(std::move(down));
    _upCloudsContainer = addChild(std::move(up));
    _upCloudsContainer->setY(offsetY);
    // The row begins half a cloud left of its own zero, so one starting at -200 is moved to x 200
    // to touch the stage's left edge.
    const auto low = _downCloudsContainer->getBounds(_downCloudsContainer);
    // Bottom-left on the stage, on whole pixels.
    _downCloudsContainer->setX(std::trunc(-low.x));
    _downCloudsContainer->setY(std::trunc(stage.stageHeight() - (low.y + low.height)));
    // The clouds lie over the map, and touches must pass through to what is below.
    _downCloudsContainer->setTouchable(false);
    _upCloudsContainer->setTouchable(false);
}

void MapSlider::applyForce(double force) {
    for (platform::Sprite* layer : {_downCloudsContainer, _upCloudsContainer})
        if (layer) layer->setX(layer->x() + force * CLOUD_PARALLAX);
}

// The target is reckoned from where each layer stands now, not from the end of a tween still
// running.
void MapSlider::applyGoToX(double delta, double durationS) {
    platform::TweenOptions options;
    options.ease = platform::Ease::Linear;
    options.juggler = &platform::DisplayFramework::instance().juggler();
    for (platform::Sprite* layer : {_downCloudsContainer, _upCloudsContainer})
        if (layer)
            platform::Tweener::to(layer, durationS, {{"x", layer->x() + delta * CLOUD_PARALLAX}}, options);
}

void MapSlider::dispose() {
    // Tweens are stopped and pointers cleared before Slider::dispose(), so neither a running tween
    // nor a later applyForce() touches a disposed layer.
    for (platform::Sprite* layer : {_downCloudsContainer, _upCloudsContainer})
        if (layer) platform::Tweener::killTweensOf(layer);
    _downCloudsContainer = _upCloudsContainer = nullptr;
    _bgs.clear();
    Slider::dispose();
}

}  // namespace ui
