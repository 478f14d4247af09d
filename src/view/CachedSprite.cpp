/*
 * Binds an image to one atlas picture at a time and keeps both sides informed. The sprite attaches
 * itself to the picture it shows and detaches when it changes picture, is disposed or is
 * destroyed. A picture without a texture yet gives its size at once and has the sprite registered
 * with it.
 */
#include "view/CachedSprite.h"

#include <algorithm>

#include "platform/display/Painter.h"
#include "view/CachedBitmapData.h"
#include "view/CachedBitmapDatas.h"
#include "view/TextureCache.h"

namespace view {

CachedSprite::CachedSprite(platform::VNode* displayObject, const std::string& key)
    : platform::Image(nullptr), _key(key) {
    setSmoothing(platform::TextureSmoothing::None);
    if (!displayObject && key.empty()) return;
    CachedBitmapDatas* record = CachedBitmapDatas::fromDisplayObject(displayObject, key);
    // The caller's object may go as soon as this returns: no slice of it is left for later.
    if (displayObject) TextureCache::finishDrawing();
    if (_key.empty()) _key = CachedBitmapDatas::keyOf(displayObject, key);
    bindFirst(record && !record->bitmapDatas.empty() ? record->bitmapDatas.front() : nullptr);
}

CachedSprite::CachedSprite(NoRecord, const std::string& key) : platform::Image(nullptr), _key(key) {
    setSmoothing(platform::TextureSmoothing::None);
}

CachedSprite::~CachedSprite() {
    if (_data) _data->detach(this);
}

void CachedSprite::bindFirst(CachedBitmapData* data) {
    if (!data) return;
    // A ready texture gives the quad its size through readjustSize; a pending picture has to give
    // its own width and height, which the general path below uses.
    if (data->texture()) {
        setTexture(data->texture());
        readjustSize();
        _data = data;
        data->attach(this);
        setPivotX(-data->offsetX);
        setPivotY(-data->offsetY);
        return;
    }
    setCachedBitmapData(data);
}

void CachedSprite::setCachedBitmapData(CachedBitmapData* data) {
    if (!data) return;
    if (!_data || data->width != _data->width || data->height != _data->height)
        resizeQuad(data->width, data->height);
    if (data->texture())
        setTexture(data->texture());
    else
        data->registerSprite(this);
    // An offset of -12 gives a pivot of 12.
    if (pivotX() != -data->offsetX) setPivotX(-data->offsetX);
    if (pivotY() != -data->offsetY) setPivotY(-data->offsetY);
    // Binding the same picture again refreshes texture and pivot without attaching twice.
    if (_data != data) {
        if (_data) _data->detach(this);
        data->attach(this);
        _data = data;
    }
}

void CachedSprite::forgetCachedBitmapData(CachedBitmapData* data) {
    // A call from a picture already replaced must not blank the new one.
    if (_data != data) return;
    _data = nullptr;
    setTexture(nullptr);
}

std::unique_ptr<CachedSprite> CachedSprite::clone() const {
    // Goes by the key alone, so even a clip yields a plain sprite on the record's first picture.
    return std::make_unique<CachedSprite>(nullptr, _key);
}

void CachedSprite::setScrollRect(std::optional<platform::Rectangle> r) {
    _scrollRect = r;
    if (!r) return;
    // Vertices and texture coordinates are cut alike, so the visible part stays in its place
    // unscaled. For a picture 100 wide, a rectangle from 20 to 70 gives vertices at 20 and 70 and
    // coordinates 0.2 and 0.7; a right edge of 130 is held to 100.
    double w = texture()->width(), h = texture()->height();
    double left = std::min(r->left(), w), right = std::min(r->right(), w);
    double top = std::min(r->top(), h), bottom = std::min(r->bottom(), h);
    setVertexPosition(0, left, top);
    setVertexPosition(1, right, top);
    setVertexPosition(2, left, bottom);
    setVertexPosition(3, right, bottom);
    if (w > 0 && h > 0) {
        setTexCoords(0, left / w, top / h);
        setTexCoords(1, right / w, top / h);
        setTexCoords(2, left / w, bottom / h);
        setTexCoords(3, right / w, bottom / h);
    }
    markVertexDataChanged();
}

void CachedSprite::render(platform::Painter& painter, double parentAlpha) {
    if (!_mask) {
        platform::Image::render(painter, parentAlpha);
        return;
    }
    painter.setScissor(_mask);
    platform::Image::render(painter, parentAlpha);
    // The scissor belongs to the painter and would otherwise clip whatever is drawn next.
    painter.setScissor(std::nullopt);
}

void CachedSprite::dispose() {
    if (_data) _data->detach(this);
    // Cleared so that the destructor does not detach a second time.
    _data = nullptr;
    _scrollRect.reset();
    _mask.reset();
    _key.clear();
    platform::Image::dispose();
}

}  // namespace view
