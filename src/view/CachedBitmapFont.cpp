/*
 * Makes glyph images for texts and takes them back for reuse. `collect` moves the images of an old
 * text into the pool, and `createGlyphImage` hands out one whose texture matches the wanted
 * character, or makes a new one when none is free.
 */
#include "view/CachedBitmapFont.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace view {

CachedBitmapFont::CachedBitmapFont(platform::Texture* texture, std::string name, double sz, double h)
    : platform::BitmapFont(texture, std::move(name), sz, h) {}

// Defined here because deleting the pooled images needs the full `Image` type, which the header
// only declares.
CachedBitmapFont::~CachedBitmapFont() = default;

std::unique_ptr<platform::Image> CachedBitmapFont::createGlyphImage(const platform::BitmapChar& glyph) {
    auto it = _imageTextures.find(glyph.id);
    if (it == _imageTextures.end()) {
        auto image = platform::BitmapFont::createGlyphImage(glyph);
        image->setSmoothing(_smoothing);
        // Remembers the character's texture, by which its images are later found in the pool.
        _imageTextures[glyph.id] = image->texture();
        return image;
    }
    for (auto& slot : _pool) {
        if (slot && it->second && slot->texture() == it->second.get()) {
            // Leaves an empty slot behind, which `registerImage` fills again. The image keeps the
            // smoothing it was made with.
            auto image = std::move(slot);
            // A pooled image may have been faded or turned by its last text.
            image->setAlpha(1);
            image->setRotation(0);
            image->setVisible(true);
            return image;
        }
    }
    auto image = platform::BitmapFont::createGlyphImage(glyph);
    image->setSmoothing(_smoothing);
    return image;
}

void CachedBitmapFont::collect(platform::Sprite* sprite) {
    if (!sprite) return;
    std::vector<platform::Image*> images;
    // Listed first, since removing a child while walking the children would upset the loop. Only
    // direct children are looked at.
    for (const auto& child : sprite->children())
        if (auto* image = dynamic_cast<platform::Image*>(child.get())) images.push_back(image);
    for (platform::Image* image : images) registerImage(sprite->removeChild(image));
}

void CachedBitmapFont::registerImage(std::unique_ptr<platform::Image> image) {
    if (!image) return;
    // Empty slots are filled first, so the pool grows only when every slot holds an image.
    for (auto& slot : _pool)
        if (!slot) {
            slot = std::move(image);
            return;
        }
    _pool.push_back(std::move(image));
}

platform::Texture* CachedBitmapFont::adoptTexture(std::unique_ptr<platform::Texture> texture) {
    _textures.push_back(std::move(texture));
    // The pointer stays valid as the list grows, because the list holds owners and not the
    // textures themselves.
    return _textures.back().get();
}

size_t CachedBitmapFont::poolSize() const {
    size_t n = 0;
    for (auto& slot : _pool)
        if (slot) ++n;
    return n;
}

void CachedBitmapFont::dispose() {
    platform::BitmapFont::dispose();
    _imageTextures.clear();
    // Adopted textures are not released here; they go with the font itself.
    _pool.clear();
}

}  // namespace view
