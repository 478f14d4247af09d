/*
 * Ties one picture to the sprites that show it. Sprites wait in one list until `setTexture` hands
 * them the picture, and those attached stand in a second list so that `dispose` can tell them to
 * let go. Both lists hold plain pointers, so a sprite has to call `detach` before it is destroyed.
 */
#include "view/CachedBitmapData.h"

#include <algorithm>

#include "view/CachedSprite.h"

namespace view {

// The cut goes toward zero, so an offset of -3.7 becomes -3.
CachedBitmapData::CachedBitmapData(double ox, double oy, double w, double h)
    : offsetX(static_cast<int>(ox)),
      offsetY(static_cast<int>(oy)),
      width(static_cast<int>(w)),
      height(static_cast<int>(h)) {}

CachedBitmapData::~CachedBitmapData() {
    dispose();
}

void CachedBitmapData::setTexture(platform::Texture* texture) {
    _texture = texture;
    if (texture) {
        width = static_cast<int>(texture->width());
        height = static_cast<int>(texture->height());
    }
    // Moved out first, so that a sprite calling `registerSprite` or `detach` in answer cannot
    // disturb the loop.
    auto waiting = std::move(_pending);
    _pending.clear();
    for (CachedSprite* s : waiting) s->setCachedBitmapData(this);
}

void CachedBitmapData::registerSprite(CachedSprite* sprite) {
    if (_texture || !sprite) return;
    if (std::find(_pending.begin(), _pending.end(), sprite) == _pending.end()) _pending.push_back(sprite);
}

void CachedBitmapData::attach(CachedSprite* sprite) {
    if (std::find(_bound.begin(), _bound.end(), sprite) == _bound.end()) _bound.push_back(sprite);
}

void CachedBitmapData::detach(CachedSprite* sprite) {
    std::erase(_bound, sprite);
    std::erase(_pending, sprite);
}

// The size comes from the texture, not from `width` and `height`, so it is zero while there is
// none.
platform::Rectangle CachedBitmapData::getBounds() const {
    platform::Texture* t = _texture.get();
    return {double(offsetX), double(offsetY), t ? t->width() : 0.0, t ? t->height() : 0.0};
}

void CachedBitmapData::dispose() {
    if (_disposed) return;
    // Set before any sprite is called, so a call back into `dispose` returns at once.
    _disposed = true;
    auto waiting = std::move(_pending);
    _pending.clear();
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) (*it)->dispose();
    // The atlas page behind the texture goes with this picture: nobody may keep showing it.
    auto bound = std::move(_bound);
    _bound.clear();
    for (CachedSprite* s : bound) s->forgetCachedBitmapData(this);
    _texture = {};
}

}  // namespace view
