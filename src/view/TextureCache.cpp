/*
 * Collects named drawings on one open page and turns that page into a texture when it is full or
 * flushed. registerDisplayObject reserves space through addRegion, records a picture and starts
 * the drawing; flushAtlas later binds the texture to the picture by region name. Until then a
 * picture has a size but no texture. All methods work on one shared State without a lock, so calls
 * belong on one thread.
 */
#include "view/TextureCache.h"

#include <cmath>
#include <map>

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/vector/VNode.h"
#include "view/AtlasPacker.h"
#include "view/BitmapDataBlock.h"
#include "view/CachedBitmapData.h"
#include "view/CachedBitmapDatas.h"

namespace view {

namespace {
struct Page {
    BitmapDataBlock block;
    AtlasPacker packer;
    std::vector<Region> regions;
};
struct Uploaded {
    std::unique_ptr<platform::TextureAtlas> atlas;
    // Kept beside the atlas because releasedRegions() refers to this list during COMPLETE.
    std::vector<Region> regions;
};
struct State {
    std::unique_ptr<Page> page;
    // Holds pictures of the open page as well as those of uploaded pages.
    std::map<std::string, std::unique_ptr<CachedBitmapData>> frames;
    std::vector<Uploaded> uploaded;
    platform::Texture* released = nullptr;
    const std::vector<Region>* releasedRegions = nullptr;
    platform::EventDispatcher dispatcher;
};
// Never destroyed: textures must not outlive the texture registry at exit.
State& state() {
    static platform::NeverDestroyed<State> s;
    return s.get();
}
// Returned by reference when no page is open, so these have to outlive the call.
const std::vector<platform::Rectangle> NO_RECTANGLES;
const std::vector<Region> NO_REGIONS;
}  // namespace

void TextureCache::registerDisplayObject(platform::VNode* object, const std::string& name, double borderSize,
                                         std::optional<platform::Rectangle> bounds) {
    State& s = state();
    if (!object || s.frames.count(name)) return;
    platform::Rectangle b = bounds ? *bounds : object->getPaintBounds();
    if (borderSize != 0) b = b.inflated(borderSize);
    if (b.width <= 0 || b.height <= 0) return;
    // No other drawing starts while one is unfinished.
    finishDrawing();

    auto fp = BitmapDataBlock::footprint(b, textureScale());
    const double x = object->x(), y = object->y();
    // The distance from the object's registration point to the top left of its picture, in page
    // pixels: x = 100 with a footprint starting at 90 gives -10 at scale 1.
    platform::Point offset{(fp.left - x) * fp.scale, (fp.top - y) * fp.scale};
    Region region = addRegion(fp.width * fp.scale, fp.height * fp.scale, name, offset, false);
    // Art larger than a page is drawn whole, shrunk by the region's factor: its picture is that
    // much smaller, registration point included.
    auto frame = fp.scale < 1
                     ? std::make_unique<CachedBitmapData>(offset.x, offset.y, region.rectangle.width,
                                                          region.rectangle.height)
                     : std::make_unique<CachedBitmapData>(fp.left - x, fp.top - y, fp.width, fp.height);
    s.frames[name] = std::move(frame);
    // s.page is read only after addRegion, which may have uploaded the old page and opened
    // another.
    s.page->block.drawObject(*object, fp, region.rectangle, kw::DisplaySkinner::bypass);
    s.page->packer.setCurrent(region.rectangle);
}

Region TextureCache::addRegion(double width, double height, const std::string& name,
                               std::optional<platform::Point> offset, bool setAsCurrent, bool push) {
    State& s = state();
    // Fractions are cut and negative sizes become 0: 10.9 gives 10 and -3 gives 0.
    double w = std::trunc(std::max(0.0, width)), h = std::trunc(std::max(0.0, height));
    AtlasPacker::fitToPage(w, h);
    initAtlas();
    Region r(0, 0, w, h);
    r.name = name;
    if (offset) r.offset = *offset;
    if (s.page->packer.place(r.rectangle) == AtlasPacker::Result::Full) {
        // Listeners to COMPLETE run inside this call, before the new region has a place.
        flushAtlas();
        initAtlas();
        s.page->packer.placeAtOrigin(r.rectangle);
    }
    // Stored after placement, because only then does the rectangle hold its final position.
    if (push) s.page->regions.push_back(r);
    if (setAsCurrent) s.page->packer.setCurrent(r.rectangle);
    return r;
}

void TextureCache::initAtlas() {
    State& s = state();
    if (!s.page) s.page = std::make_unique<Page>();
}

void TextureCache::flushAtlas() {
    State& s = state();
    // A page on which no region has been made current stays open, and nothing is announced.
    if (!s.page || !s.page->packer.current()) return;
    s.page->block.finish();
    // Taken out of the state before COMPLETE is sent, so a listener that registers art starts a
    // new page.
    std::unique_ptr<Page> page = std::move(s.page);
    // The texture takes the page's rows in use over: no copy of 16 MB inside a loading poll.
    auto texture =
        platform::Texture::fromBitmapData(std::move(page->block.bitmap()), page->packer.reportedHeight());
    page->block.releasePixels();
    // Once on the GPU a page is not kept twice: a scene's pages are most of its memory.
    texture->releasePixelsOnUpload();
    Uploaded up{std::make_unique<platform::TextureAtlas>(std::move(texture)), std::move(page->regions)};
    for (const Region& region : up.regions) {
        platform::Rectangle r = region.rectangle;
        // Converts page pixels to texture units; at the present scale of 1 the values stay the
        // same.
        r.x /= textureScale(), r.y /= textureScale(), r.width /= textureScale(), r.height /= textureScale();
        // A region at x = 20 and 10 wide becomes 20.1 and 9.8 wide, so smoothing at its edge takes
        // in less of its neighbours. Sides of 2 px or less are left whole.
        if (r.width > 2) r.x += INSET, r.width -= 2 * INSET;
        if (r.height > 2) r.y += INSET, r.height -= 2 * INSET;
        up.atlas->addRegion(region.name, r);
        auto it = s.frames.find(region.name);
        // Regions reserved through addRegion alone have no picture to bind.
        if (it == s.frames.end()) continue;
        // The cast cuts toward zero: -10.6 becomes -10.
        it->second->offsetX = static_cast<int>(region.offset.x / textureScale());
        it->second->offsetY = static_cast<int>(region.offset.y / textureScale());
        it->second->setTexture(up.atlas->getTexture(region.name));
    }
    s.uploaded.push_back(std::move(up));
    // Read from the stored entry, as `up` has just been moved from. Both pointers are set only
    // while COMPLETE is being sent.
    s.released = s.uploaded.back().atlas->texture();
    s.releasedRegions = &s.uploaded.back().regions;
    s.dispatcher.dispatchEventWith(COMPLETE);
    s.released = nullptr;
    s.releasedRegions = nullptr;
}

void TextureCache::clearAllAtlasses() {
    State& s = state();
    // An unfinished drawing is dropped and not completed, since its page is about to be discarded.
    if (s.page) s.page->block.abandon();
    // Records point into the table of pictures: they go first.
    CachedBitmapDatas::clearCachedObjects();
    // Pictures next: their sprites stop showing the pages before the pages go.
    auto frames = std::move(s.frames);
    // With the table emptied before disposal, a lookup made meanwhile finds no picture that is
    // half gone.
    s.frames.clear();
    for (auto& [name, frame] : frames) frame->dispose();
    frames.clear();
    s.page.reset();
    auto uploaded = std::move(s.uploaded);
    s.uploaded.clear();
    for (auto& up : uploaded) up.atlas->dispose();
    uploaded.clear();
    // Sent last, so listeners see a cache without page, pictures or textures. The listeners
    // themselves stay registered.
    s.dispatcher.dispatchEventWith(CLEAR);
}

bool TextureCache::busy() {
    State& s = state();
    return s.page && s.page->block.busy();
}

void TextureCache::finishDrawing() {
    if (state().page) state().page->block.finish();
}

void TextureCache::abandonDrawing() {
    if (state().page) state().page->block.abandon();
}

// The picture may still lack its texture if its page has not been uploaded.
CachedBitmapData* TextureCache::getCachedBitmapData(const std::string& name) {
    auto it = state().frames.find(name);
    return it == state().frames.end() ? nullptr : it->second.get();
}

// If two pages hold the same name, the later one wins. Names on the open page are not found here.
platform::Texture* TextureCache::getTexture(const std::string& name) {
    auto& up = state().uploaded;
    for (auto it = up.rbegin(); it != up.rend(); ++it)
        if (auto* t = it->atlas->getTexture(name)) return t;
    return nullptr;
}

platform::BitmapData* TextureCache::currentBitmapData() {
    return state().page ? &state().page->block.bitmap() : nullptr;
}

std::optional<platform::Rectangle> TextureCache::currentRegion() {
    return state().page ? state().page->packer.current() : std::nullopt;
}

double TextureCache::currentHeight() {
    return state().page ? state().page->packer.currentHeight() : 0;
}

const std::vector<platform::Rectangle>& TextureCache::freeRectangles() {
    return state().page ? state().page->packer.freeRectangles() : NO_RECTANGLES;
}

// The list belongs to the open page, so the reference must not be kept across a flush or a clear.
const std::vector<Region>& TextureCache::regions() {
    return state().page ? state().page->regions : NO_REGIONS;
}

platform::EventDispatcher& TextureCache::dispatcher() {
    return state().dispatcher;
}

platform::Texture* TextureCache::releasedTexture() {
    return state().released;
}

// Outside COMPLETE this is the empty list.
const std::vector<Region>& TextureCache::releasedRegions() {
    return state().releasedRegions ? *state().releasedRegions : NO_REGIONS;
}

size_t TextureCache::uploadedCount() {
    return state().uploaded.size();
}

platform::TextureAtlas* TextureCache::uploadedAtlas(size_t index) {
    // An index past the end gives null.
    return index < state().uploaded.size() ? state().uploaded[index].atlas.get() : nullptr;
}

}  // namespace view
