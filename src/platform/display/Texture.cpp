/*
 * Manages pixel data on its way to SDL textures and back out when a renderer is lost or a root is
 * freed. Roots own the pixels and the SDL handle and are listed in a shared set; views only hold a
 * rectangle and forward to their root, so all views of a page share one upload. Drawing asks for
 * the handle, which uploads on demand if there is none for this renderer and generation. Dropping
 * all GPU copies starts a new generation, which makes older handles invalid.
 */
#include "platform/display/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/NeverDestroyed.h"

namespace platform {

namespace {
// The set points to roots without owning them: the factories add them and dispose() takes them
// out. Generations start at 1 while a new texture holds 0, so a texture that was never uploaded
// cannot pass for a current one.
struct GpuCopies {
    std::set<Texture*> liveRoots;
    // Bumped whenever every GPU copy is dropped: a handle of an older generation is never used.
    uint64_t generation = 1;
    uint64_t uploads = 0;
};
// Never destroyed at exit: textures of static objects (the registered fonts) still leave it.
GpuCopies& gpu() {
    static NeverDestroyed<GpuCopies> copies;
    return copies.get();
}
std::set<Texture*>& liveRoots() {
    return gpu().liveRoots;
}

// Result = source + destination × (1 − source alpha), as the source color is already multiplied by
// its alpha: 0.5 at alpha 0.5 over 0.4 gives 0.5 + 0.4 × 0.5 = 0.7. SDL's ordinary blend would
// multiply by alpha a second time and darken soft edges.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
}  // namespace

bool Texture::blendsPremultiplied(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return true;
    // By the driver's name: a renderer made where an earlier one was freed may be of another kind.
    static NeverDestroyed<std::map<std::string, bool>> known;
    auto it = known.get().find(info.name);
    if (it == known.get().end()) {
        // Support is found by trying: the blend mode is set on a throwaway 1×1 texture, once per
        // driver name.
        SDL_Texture* probe =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        bool blends = probe && SDL_SetTextureBlendMode(probe, premultipliedBlend()) == 0;
        if (probe) SDL_DestroyTexture(probe);
        it = known.get().emplace(info.name, blends).first;
    }
    return it->second;
}

void Texture::setBlending(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture,
                            blendsPremultiplied(renderer) ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
}

// A bitmap of 64×64 with a reported height of 40 becomes a 64×40 root; 0, or a height not below
// the bitmap's, keeps all rows. Both sides are at least 1, so an empty bitmap still gives a
// texture that can be created.
std::unique_ptr<Texture> Texture::fromBitmapData(const BitmapData& pixels, int reportedHeight) {
    std::unique_ptr<Texture> t(new Texture());
    int w = std::max(1, pixels.width());
    int h = pixels.height();
    if (reportedHeight > 0 && reportedHeight < h) h = reportedHeight;
    h = std::max(1, h);
    t->_nativeWidth = w;
    t->_nativeHeight = h;
    t->_pixels = BitmapData(w, h);
    if (!pixels.empty()) t->_pixels.copyRect(pixels, {0, 0, w, h}, 0, 0);
    t->_region = t->_regionInRoot = {0, 0, double(w), double(h)};
    liveRoots().insert(t.get());
    return t;
}

std::unique_ptr<Texture> Texture::fromBitmapData(BitmapData&& pixels, int reportedHeight) {
    // An empty bitmap has nothing to take over; the copying version gives it the 1×1 minimum size.
    if (pixels.empty()) return fromBitmapData(static_cast<const BitmapData&>(pixels), reportedHeight);
    std::unique_ptr<Texture> t(new Texture());
    if (reportedHeight > 0) pixels.keepRows(reportedHeight);
    // The size is read before the move, after which `pixels` can no longer be relied on for it.
    t->_nativeWidth = pixels.width();
    t->_nativeHeight = pixels.height();
    t->_pixels = std::move(pixels);
    t->_region = t->_regionInRoot = {0, 0, double(t->_nativeWidth), double(t->_nativeHeight)};
    liveRoots().insert(t.get());
    return t;
}

std::unique_ptr<Texture> Texture::fromTexture(Texture* parent, const Rectangle& region,
                                              std::optional<Rectangle> frame) {
    if (!parent || !parent->rootAlive()) return nullptr;
    std::unique_ptr<Texture> t(new Texture());
    t->_parent = parent;
    t->_root = parent->_root;
    // A view of a view watches the root's life token, not its parent's: its drawing needs the root
    // alone, so the view in between may go first.
    t->_rootLife = parent->isRoot() ? std::weak_ptr<Texture*>(parent->_life) : parent->_rootLife;
    t->_region = region;
    // Offsets add up along the chain: a region at (10, 5) in a parent that sits at (100, 50) lies
    // at (110, 55) in the root.
    t->_regionInRoot = {parent->_regionInRoot.x + region.x, parent->_regionInRoot.y + region.y, region.width,
                        region.height};
    t->_frame = frame;
    return t;
}

Texture* Texture::empty() {
    static std::unique_ptr<Texture> t = fromBitmapData(BitmapData(1, 1, 0));
    return t.get();
}

Texture* Texture::white() {
    static std::unique_ptr<Texture> t = fromBitmapData(BitmapData(1, 1, 0xffffffffu));
    return t.get();
}

Texture::~Texture() {
    dispose();
}

TextureRef::TextureRef(Texture* texture) : _texture(texture) {
    if (texture) _life = texture->_life;
}

Texture* TextureRef::get() const {
    // The life token must be tested before rootAlive(), which reads the texture's own memory.
    if (!_texture || _life.expired() || !_texture->rootAlive()) return nullptr;
    return _texture;
}

const BitmapData& Texture::pixels() const {
    static const BitmapData none;
    return rootAlive() ? _root->_pixels : none;
}

BitmapData Texture::readPixels() const {
    if (!rootAlive()) return {};
    const Texture* r = _root;
    return r->_pixelsReleased ? r->pixelsFromSource() : r->_pixels;
}

BitmapData Texture::pixelsFromSource() const {
    if (!_source) return {};
    BitmapData again = _source();
    // The width must match exactly, but extra rows are cut: a 64×40 root accepts 64×64 and refuses
    // 64×39. Fewer rows would make the upload read past the end.
    if (again.width() != _nativeWidth || again.height() < _nativeHeight) return {};
    again.keepRows(_nativeHeight);
    return again;
}

double Texture::width() const {
    return _frame ? _frame->width : _region.width;
}
double Texture::height() const {
    return _frame ? _frame->height : _region.height;
}

// With a region 50 wide at x 100 in a root 200 wide, u = 0.5 gives (100 + 25) / 200 = 0.625.
Point Texture::rootUV(double u, double v) const {
    if (!rootAlive()) return {0, 0};
    const Texture* r = _root;
    return {(_regionInRoot.x + u * _regionInRoot.width) / r->_nativeWidth,
            (_regionInRoot.y + v * _regionInRoot.height) / r->_nativeHeight};
}

// Ends the content, not the object: the life token stays until destruction, so after an explicit
// call rootAlive() is still true and disposed() is what tells. A second call, such as the
// destructor's, does nothing.
void Texture::dispose() {
    if (_parent) return;  // a view never frees what it looks into
    if (_disposed) return;
    _disposed = true;
    liveRoots().erase(this);
    // A handle of the current generation belongs to the live renderer.
    if (_sdl && _generation == gpu().generation) SDL_DestroyTexture(_sdl);
    _sdl = nullptr;
    _pixels.dispose();
}

// The smoothing belongs to the root, so setting it through one view changes it for all of them.
// Without a current handle it is only stored, and the next upload applies it.
void Texture::setUploadedSmoothing(TextureSmoothing s) {
    if (!rootAlive()) return;
    Texture* r = _root;
    if (r->_smoothing == s) return;
    r->_smoothing = s;
    if (r->_sdl && r->_generation == gpu().generation)
        SDL_SetTextureScaleMode(r->_sdl,
                                s == TextureSmoothing::None ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

// Takes effect at the next upload; pixels already uploaded and still held are not freed by this
// call.
void Texture::setPixelSource(std::function<BitmapData()> source) {
    _root->_source = std::move(source);
    _root->_releaseOnUpload = true;
}

// Works in three steps: get released pixels back from the source, give up if they are still
// missing, else create and fill the SDL texture. Both warnings about missing pixels share one
// flag, so a texture drawn every frame does not repeat them.
bool Texture::upload(SDL_Renderer* renderer) {
    if (_pixelsReleased && _source) {
        if (BitmapData again = pixelsFromSource(); !again.empty()) {
            _pixels = std::move(again);
            _pixelsReleased = false;
        } else if (!_lostWarned) {
            Debug::warn("a texture's pixels came back in another size; it draws nothing");
            _lostWarned = true;
        }
    }
    if (_pixelsReleased) {
        if (!_lostWarned)
            Debug::warn("a texture whose pixels went to the GPU cannot be uploaded again; it draws nothing");
        _lostWarned = true;
        _sdl = nullptr;
        return false;
    }
    if (_sdl && _generation == gpu().generation && _uploadedFor == renderer) SDL_DestroyTexture(_sdl);
    _sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, _nativeWidth,
                             _nativeHeight);
    _uploadedFor = renderer;
    _generation = gpu().generation;
    if (!_sdl) {
        Debug::warn(std::string("cannot make a texture: ") + SDL_GetError());
        return false;
    }
    if (blendsPremultiplied(renderer)) {
        // The last argument is the length of a row in bytes, 4 per ARGB pixel: a width of 256
        // gives 1024.
        SDL_UpdateTexture(_sdl, nullptr, _pixels.pixels(), _nativeWidth * 4);
    } else {
        // The conversion goes into a temporary, so `_pixels` stays premultiplied for a later
        // upload to another renderer.
        BitmapData straight = _pixels.unpremultiplied();
        SDL_UpdateTexture(_sdl, nullptr, straight.pixels(), _nativeWidth * 4);
    }
    setBlending(renderer, _sdl);
    SDL_SetTextureScaleMode(
        _sdl, _smoothing == TextureSmoothing::None ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    ++gpu().uploads;
    // Reached only after the data was handed to SDL, which keeps its own copy; a failed creation
    // returned earlier with the pixels still here for another try.
    if (_releaseOnUpload) {
        _pixels.dispose();
        _pixelsReleased = true;
    }
    return true;
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) {
    if (disposed() || !renderer) return nullptr;
    Texture* r = _root;
    // Both must match: the generation shows that the handle was not dropped, the renderer that it
    // can be drawn there.
    if (r->_sdl && r->_generation == gpu().generation && r->_uploadedFor == renderer) return r->_sdl;
    if (r->_generation != gpu().generation) r->_sdl = nullptr;  // belonged to a renderer that is gone
    return r->upload(renderer) ? r->_sdl : nullptr;
}

// With a null renderer the handles are only forgotten, not destroyed.
void Texture::releaseGpu(SDL_Renderer* renderer) {
    for (Texture* t : liveRoots()) {
        if (t->_sdl && renderer && t->_generation == gpu().generation && t->_uploadedFor == renderer)
            SDL_DestroyTexture(t->_sdl);
        t->_sdl = nullptr;
    }
    // Raised after the loop, which compares with the old value to decide which handles to destroy.
    ++gpu().generation;
}

int Texture::restoreAll(SDL_Renderer* renderer) {
    // The old handles are dead with the lost context; SDL still frees their records.
    releaseGpu(renderer);
    int n = 0;
    if (!renderer) return 0;
    // Uploads roots that were never drawn as well. One whose pixels were released and cannot be
    // made again fails and is not counted.
    for (Texture* t : liveRoots())
        if (t->upload(renderer)) ++n;
    return n;
}

size_t Texture::liveRootCount() {
    return liveRoots().size();
}
uint64_t Texture::uploadCount() {
    return gpu().uploads;
}

}  // namespace platform
