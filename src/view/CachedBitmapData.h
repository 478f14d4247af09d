#pragma once
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/display/Texture.h"

namespace view {

class CachedSprite;

// One rasterised picture: where it begins relative to the registration point of its art, its
// size, and its texture once its atlas page has been uploaded. Sprites made before that wait on it
// and complete themselves when the texture arrives.
class CachedBitmapData {
  public:
    // Reals are cut to whole pixels.
    CachedBitmapData(double offsetX, double offsetY, double width, double height);
    ~CachedBitmapData();
    CachedBitmapData(const CachedBitmapData&) = delete;
    CachedBitmapData& operator=(const CachedBitmapData&) = delete;

    int offsetX = 0, offsetY = 0;
    int width = 0, height = 0;

    // Null before the upload and once the page is freed.
    platform::Texture* texture() const { return _texture.get(); }
    // Takes the texture's size (cut to whole pixels) and completes every waiting sprite. The
    // texture is a view into an atlas page and is not owned.
    void setTexture(platform::Texture* texture);

    // A sprite made before the texture exists waits for it; afterwards this does nothing.
    void registerSprite(CachedSprite* sprite);
    // Sprites bound to this picture tell it when they go or bind another one.
    void attach(CachedSprite* sprite);
    void detach(CachedSprite* sprite);

    platform::Rectangle getBounds() const;
    // Disposes the sprites still waiting; the others keep their place and show nothing.
    void dispose();

  private:
    platform::TextureRef _texture;
    std::vector<CachedSprite*> _pending;
    std::vector<CachedSprite*> _bound;
    bool _disposed = false;
};

}  // namespace view
