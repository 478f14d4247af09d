/*
 * Keeps one record of pictures and frame labels per art name. `registerDisplayObject` puts a clip
 * on each frame in turn and hands it to the texture cache under that frame's name; `build` later
 * gathers the pictures by the same names, so drawing has to come first. `fromDisplayObject` joins
 * the two steps, while `registerMovieFrame` and `registerMovieTags` let a caller take them one
 * frame at a time.
 */
#include "view/CachedBitmapDatas.h"

#include <stdexcept>

#include "view/CachedBitmapData.h"
#include "view/TextureCache.h"

namespace view {

namespace {
// The records are held by pointer, so one handed out by `fromKey` stays valid while others are
// added, until `clearCachedObjects`.
std::map<std::string, std::unique_ptr<CachedBitmapDatas>>& registry() {
    static std::map<std::string, std::unique_ptr<CachedBitmapDatas>> r;
    return r;
}

// Null and objects of other kinds both give null, which the callers treat as art with a single
// frame.
platform::VClip* asClip(platform::VNode* n) {
    return n && n->kind() == platform::VKind::Clip ? static_cast<platform::VClip*>(n) : nullptr;
}
}  // namespace

CachedBitmapDatas::CachedBitmapDatas(std::vector<CachedBitmapData*> bDatas,
                                     std::vector<platform::FrameLabel> labels,
                                     std::map<std::string, int> toIndex,
                                     std::map<std::string, int> toLabelIndex)
    : bitmapDatas(std::move(bDatas)),
      currentLabels(std::move(labels)),
      labelToIndex(std::move(toIndex)),
      labelToLabelIndex(std::move(toLabelIndex)) {}

// The pictures are disposed here but not deleted, since the record does not own them. They must
// therefore still exist when this runs.
void CachedBitmapDatas::dispose() {
    for (auto it = bitmapDatas.rbegin(); it != bitmapDatas.rend(); ++it)
        if (*it) (*it)->dispose();
    bitmapDatas.clear();
    currentLabels.clear();
    labelToIndex.clear();
    labelToLabelIndex.clear();
}

std::string CachedBitmapDatas::frameName(const std::string& key, int frame) {
    // For "hero", frame 1 is "hero" and frame 3 is "hero#3".
    return frame <= 1 ? key : key + FRAME_SEPARATOR + std::to_string(frame);
}

std::string CachedBitmapDatas::keyOf(const platform::VNode* object, const std::string& key) {
    if (!key.empty() || !object) return key;
    std::string k = object->className();
    // "a.b::Hero" becomes "a.b.Hero".
    for (size_t at = k.find("::"); at != std::string::npos; at = k.find("::", at + 1)) k.replace(at, 2, ".");
    return k;
}

CachedBitmapDatas* CachedBitmapDatas::fromKey(const std::string& key) {
    // A search with `find` adds no empty slot for an unknown key.
    auto it = registry().find(key);
    return it == registry().end() ? nullptr : it->second.get();
}

std::unique_ptr<CachedBitmapDatas> CachedBitmapDatas::build(platform::VNode* object, const std::string& key) {
    // Frame n stands at index n - 1, and a frame without a picture keeps its null entry so that
    // later frames do not shift.
    std::vector<CachedBitmapData*> frames{TextureCache::getCachedBitmapData(key)};
    std::vector<platform::FrameLabel> labels;
    std::map<std::string, int> toIndex, toLabelIndex;
    platform::VClip* clip = asClip(object);
    if (clip && clip->totalFrames() > 1) {
        for (int f = 2; f <= clip->totalFrames(); ++f)
            frames.push_back(TextureCache::getCachedBitmapData(frameName(key, f)));
        labels = clip->currentLabels();
        for (size_t i = 0; i < labels.size(); ++i) {
            // A label on frame 5 maps to 5, whose picture is at index 4. If a name occurs twice,
            // the later label wins in both maps.
            toIndex[labels[i].name] = labels[i].frame;
            toLabelIndex[labels[i].name] = static_cast<int>(i);
        }
    }
    return std::make_unique<CachedBitmapDatas>(std::move(frames), std::move(labels), std::move(toIndex),
                                               std::move(toLabelIndex));
}

CachedBitmapDatas* CachedBitmapDatas::fromDisplayObject(platform::VNode* object, const std::string& key) {
    std::string k = keyOf(object, key);
    if (k.empty()) throw std::invalid_argument("art without a name cannot be cached");
    // An existing record is returned as it is, without a look at the object.
    if (auto* found = fromKey(k)) return found;
    if (!TextureCache::getCachedBitmapData(k)) {
        if (!object) throw std::invalid_argument("no art is registered as \"" + k + "\"");
        // False, because the record is built just below; true would call back into this function.
        registerDisplayObject(object, k, 1, false);
    }
    auto& slot = registry()[k];
    slot = build(object, k);
    return slot.get();
}

void CachedBitmapDatas::registerDisplayObject(platform::VNode* object, const std::string& key, double scale,
                                              bool createCachedBitmapDatas) {
    if (!object) return;
    std::string k = keyOf(object, key);
    if (k.empty()) throw std::invalid_argument("art without a name cannot be cached");
    // The new scale stays on the object after the drawing.
    if (scale != 0) {
        object->setScaleX(scale);
        object->setScaleY(scale);
    }
    platform::VClip* clip = asClip(object);
    // The clip may arrive on any frame, and the plain key must stand for the first. Afterwards the
    // clip is left on its last frame.
    if (clip) childrenGoToAndStop(clip, 1);
    TextureCache::registerDisplayObject(object, k);
    if (clip)
        for (int f = 2; f <= clip->totalFrames(); ++f) registerMovieFrame(clip, k, f);
    if (createCachedBitmapDatas) fromDisplayObject(object, k);
}

void CachedBitmapDatas::registerMovieFrame(platform::VClip* clip, const std::string& key, int frame) {
    if (!clip) return;
    // The clip has to show the frame before it is handed over under that frame's name.
    childrenGoToAndStop(clip, frame);
    TextureCache::registerDisplayObject(clip, frameName(key, frame));
}

void CachedBitmapDatas::registerMovieTags(platform::VNode* clip, const std::string& key) {
    // A record already closed is kept, so frames drawn later under the key do not enter it.
    if (fromKey(key)) return;
    registry()[key] = build(clip, key);
}

void CachedBitmapDatas::childrenGoToAndStop(platform::VClip* clip, int frame) {
    if (clip) clip->gotoAndStopNested(frame);
}

void CachedBitmapDatas::clearCachedObjects() {
    // The registry is emptied before the records are disposed, so a lookup made during that finds
    // none of them. Pointers from `fromKey` are dead once this returns.
    auto all = std::move(registry());
    registry().clear();
    for (auto& [key, record] : all) record->dispose();
}

}  // namespace view
