#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/image/BitmapData.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace platform {

enum class TextureSmoothing { None, Default };

class Texture;

// A texture held by someone who does not own it (an image, a glyph, a frame of a clip). It reads
// as null once the texture, or the root texture it looks into, has been freed, so a holder never
// reaches freed memory, whatever order the owners let go in.
class TextureRef {
  public:
    TextureRef() = default;
    // Implicit: a holder takes a texture as it comes. The texture must be alive here.
    TextureRef(Texture* texture);  // NOLINT(google-explicit-constructor)

    Texture* get() const;
    explicit operator bool() const { return get() != nullptr; }
    Texture* operator->() const { return get(); }

  private:
    Texture* _texture = nullptr;
    std::weak_ptr<Texture*> _life;
};

// A GPU texture, or a view into part of one.
//
// A root texture keeps its pixels on the CPU side: it is uploaded on first use and uploaded again
// after the renderer reports a lost context. It has no mipmaps. Its reported height may be smaller
// than the bitmap's: only the top rows are uploaded and texture coordinates run over those rows.
//
// A sub-texture is a rectangle of its parent, in the parent's pixels (fractional rectangles are
// fine), with an optional trim frame: the frame is the texture's logical size, and the region sits
// inside it at (-frame.x, -frame.y). Disposing a sub-texture never frees the parent.
class Texture {
  public:
    static std::unique_ptr<Texture> fromBitmapData(const BitmapData& pixels, int reportedHeight = 0);
    // Takes the pixels over instead of copying them (an atlas page of 16 MB is not copied).
    static std::unique_ptr<Texture> fromBitmapData(BitmapData&& pixels, int reportedHeight = 0);
    static std::unique_ptr<Texture> fromTexture(Texture* parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt);
    // A shared fully transparent 1×1 texture.
    static Texture* empty();
    // A shared opaque white 1×1 texture (what quads draw with).
    static Texture* white();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Logical size: the frame when there is one, else the region.
    double width() const;
    double height() const;
    const std::optional<Rectangle>& frame() const { return _frame; }
    // The rectangle in the root texture's pixels.
    const Rectangle& regionInRoot() const { return _regionInRoot; }
    bool isRoot() const { return _parent == nullptr; }
    // Null once the root is freed.
    Texture* root() { return rootAlive() ? _root : nullptr; }
    const Texture* root() const { return rootAlive() ? _root : nullptr; }
    // Not owned: may be freed before this view.
    Texture* parent() { return _parent; }
    // False once the root this view looks into is freed: the view then draws nothing.
    bool rootAlive() const { return isRoot() || !_rootLife.expired(); }

    // The root's uploaded size (0 once the root is freed).
    int nativeWidth() const { return rootAlive() ? _root->_nativeWidth : 0; }
    int nativeHeight() const { return rootAlive() ? _root->_nativeHeight : 0; }
    // The root's kept pixels (the uploaded rows); none once the root is freed or they went to the GPU.
    const BitmapData& pixels() const;
    // The root's pixels even after they went to the GPU, made again by the pixel source (a copy; empty
    // when neither is there): for tools and checks that read a page after it was drawn.
    BitmapData readPixels() const;

    // A coordinate of this texture (0..1 over its region) in the root's coordinates.
    Point rootUV(double u, double v) const;

    // Frees the GPU side and the pixels of a root; a disposed texture draws nothing.
    void dispose();
    // Root only: the GPU copy becomes the only one, the pixels are freed once uploaded. Such a texture
    // cannot be uploaded again (after a lost context, to another renderer): it then draws nothing.
    void releasePixelsOnUpload() { _root->_releaseOnUpload = true; }
    // Root only: the pixels are freed once uploaded, and `source` makes them again whenever they
    // must go up once more (another stage, a lost context). It must give the same size.
    void setPixelSource(std::function<BitmapData()> source);
    bool pixelsReleased() const { return rootAlive() && _root->_pixelsReleased; }
    bool disposed() const { return !rootAlive() || _root->_disposed; }

    // Framework internals.
    SDL_Texture* sdlTexture(SDL_Renderer* renderer);
    TextureSmoothing uploadedSmoothing() const {
        return rootAlive() ? _root->_smoothing : TextureSmoothing::Default;
    }
    void setUploadedSmoothing(TextureSmoothing s);

    // Drops the GPU copies of every live root texture (destroying them on `renderer` when given).
    static void releaseGpu(SDL_Renderer* renderer);
    // Uploads every live root texture again (after a lost context) and answers how many.
    static int restoreAll(SDL_Renderer* renderer);
    static size_t liveRootCount();
    // Uploads made so far, for tests and statistics.
    static uint64_t uploadCount();

    // Whether `renderer` blends premultiplied pixels (GL does; SDL's software renderer cannot). The
    // answer is kept per renderer; without it textures go up in straight alpha.
    static bool blendsPremultiplied(SDL_Renderer* renderer);
    // Sets the blending that suits the pixels `renderer` is given (see above).
    static void setBlending(SDL_Renderer* renderer, SDL_Texture* texture);

  private:
    friend class TextureRef;
    Texture() = default;
    bool upload(SDL_Renderer* renderer);
    // A root's pixels made again by its source, cut to the uploaded rows; empty when there is no
    // source or it gave another size.
    BitmapData pixelsFromSource() const;

    Texture* _root = this;
    Texture* _parent = nullptr;
    Rectangle _region;        // in the parent's pixels
    Rectangle _regionInRoot;  // in the root's pixels
    std::optional<Rectangle> _frame;
    // Handles and views watch these to learn that this texture, or their root, is gone.
    std::shared_ptr<Texture*> _life = std::make_shared<Texture*>(this);
    std::weak_ptr<Texture*> _rootLife;

    // Root only.
    BitmapData _pixels;
    int _nativeWidth = 0, _nativeHeight = 0;
    SDL_Texture* _sdl = nullptr;
    SDL_Renderer* _uploadedFor = nullptr;
    uint64_t _generation = 0;
    TextureSmoothing _smoothing = TextureSmoothing::Default;
    bool _disposed = false;
    bool _releaseOnUpload = false, _pixelsReleased = false, _lostWarned = false;
    std::function<BitmapData()> _source;
};

}  // namespace platform
