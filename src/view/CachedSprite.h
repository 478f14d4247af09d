#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Image.h"

namespace platform {
class VNode;
}

namespace view {

class CachedBitmapData;

// An image bound by key to a rasterised picture of the run-time atlas. It may be made before the
// picture's atlas page is uploaded: it then has the picture's size, shows nothing, and completes
// itself at the upload. Its pivot is minus the picture's offset, so its position is the art's
// registration point. Never smoothed.
class CachedSprite : public platform::Image {
  public:
    // With an object that has no picture under the key yet, the object is drawn into the current
    // page now; with a key alone, the key must have a picture already (std::invalid_argument).
    // With neither, an empty 1×1 image bound to nothing.
    explicit CachedSprite(platform::VNode* displayObject = nullptr, const std::string& key = "");
    ~CachedSprite() override;

    CachedBitmapData* cachedBitmapData() const { return _data; }
    // Binds another picture; null is ignored.
    virtual void setCachedBitmapData(CachedBitmapData* data);
    const std::string& key() const { return _key; }

    // A new sprite on the same key: the same art, pending or complete.
    std::unique_ptr<CachedSprite> clone() const;

    // Shows only the part of the picture inside the rectangle (the image's own pixels).
    void setScrollRect(std::optional<platform::Rectangle> r);
    const std::optional<platform::Rectangle>& scrollRect() const { return _scrollRect; }
    // A clip rectangle in back-buffer pixels round the sprite's own drawing.
    void setMask(std::optional<platform::Rectangle> r) { _mask = r; }
    const std::optional<platform::Rectangle>& mask() const { return _mask; }

    void render(platform::Painter& painter, double parentAlpha) override;
    void dispose() override;

    // The picture tells its sprites when it goes.
    void forgetCachedBitmapData(CachedBitmapData* data);

  protected:
    // For subclasses that bind their own record after construction.
    struct NoRecord {};
    CachedSprite(NoRecord, const std::string& key);
    void bindFirst(CachedBitmapData* data);
    void setKey(const std::string& key) { _key = key; }

  private:
    std::string _key;
    CachedBitmapData* _data = nullptr;
    std::optional<platform::Rectangle> _scrollRect;
    std::optional<platform::Rectangle> _mask;
};

}  // namespace view
