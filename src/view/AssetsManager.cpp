/*
 * Turns registered vector symbols into queued drawing tasks and hands out images, clips and
 * sprites from the resulting textures. Registration stores a source under its name and adds its
 * tasks; each call of progress() runs some of them, and the create methods then look in the common
 * atlas or the drawn records. One map of names is shared by vector art and skinned panels, so the
 * two kinds compete for a name. Sources are freed once drawn, or when the scene is cleared.
 */
#include "view/AssetsManager.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cmath>

#include "kw/scheduler/Scheduler.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "kw/ui/core/SkinnedSprite.h"
#include "kw/warning.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/display/Image.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "view/CachedBitmapData.h"
#include "view/CachedBitmapDatas.h"
#include "view/CachedBitmapFont.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/FontSig.h"
#include "view/FrameClip.h"
#include "view/RegisterTask.h"
#include "view/SkinPartFactory.h"
#include "view/StaticAtlas.h"
#include "view/StripMovieTask.h"
#include "view/TextureCache.h"

namespace view {

double AssetsManager::scale = 1;

namespace {
// The holder itself is not destroyed at exit, so a manager, once made, lives until resetForTests
// drops it.
std::unique_ptr<AssetsManager>& holder() {
    static platform::NeverDestroyed<std::unique_ptr<AssetsManager>> s;
    return s.get();
}

// Built once for the whole run; never destroyed, as textures must not outlive their registry.
StaticAtlas& sharedCommonAtlas() {
    static platform::NeverDestroyed<std::unique_ptr<StaticAtlas>> atlas(StaticAtlas::build());
    return *atlas.get();
}

// The kind is checked before the static cast; null and nodes that are not clips both give null.
platform::VClip* asClip(platform::VNode* n) {
    return n && n->kind() == platform::VKind::Clip ? static_cast<platform::VClip*>(n) : nullptr;
}
}  // namespace

AssetsManager& AssetsManager::instance() {
    auto& h = holder();
    if (!h) h.reset(new AssetsManager({}));
    return *h;
}

bool AssetsManager::exists() {
    return holder() != nullptr;
}

// Throws also when an earlier instance() call has already made the manager, since the clock is
// fixed at construction.
AssetsManager& AssetsManager::create(std::function<int64_t()> clockMs) {
    auto& h = holder();
    if (h) throw std::logic_error("AssetsManager is a singleton, call AssetsManager::instance");
    h.reset(new AssetsManager(std::move(clockMs)));
    return *h;
}

// The scene is cleared while the manager still exists, because clearing needs its queue and
// disposes its panels. The shared common atlas survives, and the next instance() call builds a new
// manager on it.
void AssetsManager::resetForTests() {
    if (auto& h = holder()) {
        h->clearSceneArt();
        h.reset();
    }
    FontSig::resetForTests();
    scale = 1;
}

AssetsManager::AssetsManager(std::function<int64_t()> clockMs) {
    StaticAtlas& common = sharedCommonAtlas();
    FontSig::setPrebuiltFonts(&common);
    // A font already registered under this name is kept, so building a second manager does not
    // register it twice.
    if (!platform::BitmapFont::getFont(StaticAtlas::MINI_NAME))
        if (auto mini = common.queryFont(StaticAtlas::MINI_SIGNATURE)) {
            mini->setLineHeight(StaticAtlas::MINI_LINE_HEIGHT);
            mini->setGlyphSmoothing(platform::TextureSmoothing::None);
            platform::BitmapFont::registerFont(std::move(mini), StaticAtlas::MINI_NAME);
        }
    _names.clear();
    _queue = std::make_unique<kw::Scheduler>([] { return TextureCache::busy(); }, std::move(clockMs));
    // Published as a raw pointer for the skinning code, which queues its work here; the destructor
    // takes it back.
    kw::DisplaySkinner::scheduler = _queue.get();
    SkinPartFactory::install();
    // A page flushed inside a poll may be the one a running task is about to draw into.
    _completeListener =
        TextureCache::dispatcher().addEventListener(TextureCache::COMPLETE, [this](platform::Event&) {
            if (!_polling) dropDrawnSources();
        });
}

AssetsManager::~AssetsManager() {
    // The listener captures this manager, so it has to go before the members do.
    TextureCache::dispatcher().removeEventListener(_completeListener);
    // Cleared only if it is still this manager's queue; one installed by someone else since then
    // stays.
    if (kw::DisplaySkinner::scheduler == _queue.get()) kw::DisplaySkinner::scheduler = nullptr;
}

StaticAtlas& AssetsManager::commonAtlas() {
    return sharedCommonAtlas();
}

void AssetsManager::registerDisplayObject(std::unique_ptr<platform::VNode> dObject, const std::string& name) {
    if (!dObject) return;
    platform::VClip* clip = asClip(dObject.get());
    if (_names.count(name)) {
        if (clip) CachedBitmapDatas::childrenGoToAndStop(clip, 1);
        return;
    }
    // The tasks keep this raw pointer while the entry owns the node, so the source must stay alive
    // until its last task has run.
    platform::VNode* source = dObject.get();
    Source& entry = _names[name];
    entry.vector = std::move(dObject);
    if (clip && clip->totalFrames() > 1) {
        // Frames count from 1 and a closing task follows them: a clip of 3 frames adds 4 tasks, so
        // a queue that counted 10 ends at 14, which becomes tasksEnd. A clip of one frame takes
        // the other branch, as a still.
        for (int f = 1; f <= clip->totalFrames(); ++f)
            _queue->add(std::make_unique<StripMovieTask>(source, name, f));
        _queue->add(std::make_unique<StripMovieTask>(source, name, StripMovieTask::CLOSE_MOVIE));
    } else {
        _queue->add(std::make_unique<RegisterTask>(source, 0, "", false, name));
    }
    entry.tasksEnd = _queue->count();
}

void AssetsManager::dropDrawnSources() {
    // A source goes only when the cursor has reached its tasksEnd and a record exists under its
    // name: with tasksEnd 14, a cursor at 13 keeps it.
    for (auto& [name, source] : _names) {
        if (!source.vector || _queue->cursor() < source.tasksEnd || !CachedBitmapDatas::fromKey(name))
            continue;
        if (platform::VClip* clip = asClip(source.vector.get())) {
            // Kept so that createClip can still tell a clip from a still, and label it, after the
            // node is gone.
            source.clip = true;
            source.labels = clip->currentLabels();
        }
        source.vector.reset();
    }
#ifdef __GLIBC__
    // A scene's drawing leaves about 10 MB of freed heap the allocator keeps for itself: a match
    // carried it to the end (about 2 ms, once a scene).
    malloc_trim(0);
#endif
}

void AssetsManager::registerSkinnedObject(std::unique_ptr<platform::DisplayObject> skinned,
                                          const std::string& name) {
    // The name may be taken by vector art as well as by a panel; either way the newcomer is
    // destroyed and the first entry stays.
    if (!skinned || _names.count(name)) return;
    _names[name].skinned = std::move(skinned);
}

platform::DisplayObject* AssetsManager::getSkinnedObject(const std::string& name) const {
    auto it = _names.find(name);
    if (it == _names.end()) return nullptr;
    const Source& source = it->second;
    if (source.skinned) return source.skinned.get();
    // The screen owns a lent panel and may destroy it at any time, so the raw pointer is used only
    // while its life token has not expired.
    if (source.lent && !source.lentLife.expired()) return source.lent;
    return nullptr;
}

std::unique_ptr<platform::DisplayObject> AssetsManager::lendSkinnedObject(const std::string& name) {
    auto it = _names.find(name);
    if (it == _names.end()) return nullptr;
    Source& source = it->second;
    // The cast of an empty pointer gives null too, so a second request for a panel already lent
    // ends here.
    auto* panel = dynamic_cast<kw::SkinnedSprite*>(source.skinned.get());
    if (!panel) return nullptr;
    source.lent = panel;
    source.lentLife = panel->life();
    // Moving the panel out leaves the entry's own pointer empty, which is why clearRegister no
    // longer disposes it.
    return std::move(source.skinned);
}

// Draws the box for a name once and keeps its texture in the map, so repeated misses share it.
platform::Texture* AssetsManager::standIn(const std::string& name) {
    auto& slot = _standIns[name];
    if (!slot) {
        auto box = platform::SymbolLibrary::missingSymbol(name);
        platform::Rectangle b = box->getPaintBounds();
        // Rounded up and at least 1, so an empty box still makes a valid bitmap. Bounds at (-2,
        // -5) sized 40.3 by 12 give 41 by 12 pixels, drawn shifted by (2, 5) to start at the
        // corner.
        int w = std::max(1, static_cast<int>(std::ceil(b.width))),
            h = std::max(1, static_cast<int>(std::ceil(b.height)));
        platform::BitmapData pixels(w, h);
        box->drawInto(pixels, platform::Matrix::translation(-b.x, -b.y));
        slot = platform::Texture::fromBitmapData(pixels);
    }
    return slot.get();
}

std::unique_ptr<platform::Image> AssetsManager::createImage(const std::string& name) {
    if (platform::Texture* t = commonAtlas().getTexture(name)) return std::make_unique<platform::Image>(t);
    CachedBitmapDatas* record = CachedBitmapDatas::fromKey(name);
    CachedBitmapData* frame = record && !record->bitmapDatas.empty() ? record->bitmapDatas.front() : nullptr;
    if (!frame || !frame->texture()) {
        kw::warning(record ? "the art \"" + name + "\" is not uploaded yet"
                           : "no art named \"" + name + "\" is registered in this scene");
        return std::make_unique<platform::Image>(standIn(name));
    }
    auto image = std::make_unique<platform::Image>(frame->texture());
    image->setSmoothing(platform::TextureSmoothing::None);
    // The pivot is the offset negated: an offset of (-12, -30) puts the pivot at (12, 30), so the
    // image's position is the art's registration point.
    image->setPivotX(-frame->offsetX);
    image->setPivotY(-frame->offsetY);
    return image;
}

std::unique_ptr<FrameClip> AssetsManager::createClip(const std::string& name) {
    if (auto button = commonAtlas().getMovie(name)) return button;
    auto it = _names.find(name);
    platform::VClip* source = it != _names.end() ? asClip(it->second.vector.get()) : nullptr;
    // The node may already have been dropped after drawing; the stored flag then answers for it.
    const bool isClip = source || (it != _names.end() && it->second.clip);
    CachedBitmapDatas* record = CachedBitmapDatas::fromKey(name);
    std::string fault;
    if (!isClip)
        fault = "no clip named \"" + name + "\" is registered in this scene";
    else if (!record)
        fault = "the clip \"" + name + "\" is not drawn yet";
    std::vector<platform::Texture*> textures;
    std::vector<Region> regions;
    if (fault.empty()) {
        // One missing frame rejects the whole clip, since skipping it would shift the later frames
        // against their labels.
        for (CachedBitmapData* frame : record->bitmapDatas) {
            if (!frame || !frame->texture()) {
                fault = "a frame of the clip \"" + name + "\" is empty or not uploaded yet";
                break;
            }
            textures.push_back(frame->texture());
            Region r;
            r.offset = {double(frame->offsetX), double(frame->offsetY)};
            regions.push_back(r);
        }
    }
    if (!fault.empty() || textures.empty()) {
        kw::warning(fault.empty() ? "the clip \"" + name + "\" has no frames" : fault);
        // The substitute clip has a single frame and no labels, so code that jumps to a label will
        // not find it there.
        return std::make_unique<FrameClip>(std::vector<std::pair<std::string, int>>{},
                                           std::vector<platform::Texture*>{standIn(name)},
                                           std::vector<Region>(1));
    }
    std::vector<std::pair<std::string, int>> labels;
    // The iterator is valid here: without an entry isClip is false, and the fault branch has
    // already returned. Labels come from the live node, or from the copy made when it was dropped.
    for (const auto& l : source ? source->currentLabels() : it->second.labels)
        labels.emplace_back(l.name, l.frame);
    auto clip = std::make_unique<FrameClip>(labels, std::move(textures), std::move(regions));
    clip->setSmoothing(platform::TextureSmoothing::None);
    return clip;
}

std::unique_ptr<CachedSprite> AssetsManager::createCachedSprite(const std::string& name) {
    auto it = _names.find(name);
    // While the node lives the sprite gets it as its source; once only the drawn picture is left,
    // the name alone has to do.
    if (it != _names.end() && it->second.vector)
        return std::make_unique<CachedSprite>(it->second.vector.get(), name);
    if (CachedBitmapDatas::fromKey(name) || TextureCache::getCachedBitmapData(name))
        return std::make_unique<CachedSprite>(nullptr, name);
    kw::warning("no art named \"" + name + "\" is registered in this scene");
    // The magenta box is drawn under the name, so it shows from the next upload on.
    auto box = platform::SymbolLibrary::missingSymbol(name);
    return std::make_unique<CachedSprite>(box.get(), name);
}

double AssetsManager::progress() {
    // Marks the poll for the flush listener, which must not free sources meanwhile; the destructor
    // resets the flag even if a task throws.
    struct Polling {
        bool& on;
        explicit Polling(bool& flag) : on(flag) { on = true; }
        ~Polling() { on = false; }
    } polling(_polling);
    _queue->performTask(POLL_BUDGET);
    return _queue->progress();
}

void AssetsManager::clearRegister() {
    // An unfinished drawing may be of a source that is about to go.
    TextureCache::abandonDrawing();
    // The queue is emptied before the sources are freed, because its tasks point into them.
    _queue->clear();
    // The entries are moved aside first, so a lookup made while a panel is being disposed finds no
    // name. The explicit clear is needed because a moved-from map has no guaranteed content.
    auto names = std::move(_names);
    _names.clear();
    for (auto& [name, source] : names)
        if (source.skinned) source.skinned->dispose();
}

void AssetsManager::clearSceneArt() {
    // Registrations and their tasks go first, so nothing is left queued to draw into the records
    // and atlases removed below.
    clearRegister();
    CachedTextField::clearCachedFonts();
    CachedBitmapDatas::clearCachedObjects();
    TextureCache::clearAllAtlasses();
    _standIns.clear();
}

}  // namespace view
