#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vector/VClip.h"

namespace kw {
class Scheduler;
class SkinnedSprite;
}  // namespace kw
namespace platform {
class DisplayObject;
class Image;
class Texture;
class VNode;
}  // namespace platform

namespace view {

class CachedSprite;
class FrameClip;
class StaticAtlas;

// The one entry through which a scene gets its art. The scene registers vector symbols and skinned
// panels by name; the registration queue draws them into the run-time atlas a poll at a time while
// the loading screen shows; after the last atlas is flushed the scene makes images, frame clips and
// cached sprites by name. The common atlas is always there and wins over registered names.
//
// A name that cannot give what is asked (never registered, not loaded yet, not a clip) gives a
// magenta box with its name and a warning, never a crash.
class AssetsManager {
  public:
    static constexpr uint32_t POLL_BUDGET = 14;  // ms of work per poll

    // The UI scale: min(viewport width / 960, viewport height / 640), fixed at start-up.
    static double scale;

    static AssetsManager& instance();
    static bool exists();
    // Makes the manager with another clock for the polls' budget (benchmarks time real work on a
    // virtual stage). Only before the first use.
    static AssetsManager& create(std::function<int64_t()> clockMs);
    static void resetForTests();

    ~AssetsManager();
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;

    // The first registration of a name wins; a later source is dropped (a clip is put on frame 1
    // first). A clip of several frames is drawn one frame per task.
    void registerDisplayObject(std::unique_ptr<platform::VNode> dObject, const std::string& name);
    // A panel that queued its skinning in its constructor.
    void registerSkinnedObject(std::unique_ptr<platform::DisplayObject> skinned, const std::string& name);
    // The panel registered under the name, also while a screen shows it; null once it is gone.
    platform::DisplayObject* getSkinnedObject(const std::string& name) const;
    // Hands a registered panel over to the screen that shows it; it stays the scene's panel of
    // that name while it lives, and the scene's clearing no longer frees it. Null when the name
    // has no panel to hand over (none, handed over already, or not a skinned panel).
    std::unique_ptr<platform::DisplayObject> lendSkinnedObject(const std::string& name);
    template <class T>
    T* getSkinnedObjectAs(const std::string& name) const {
        return dynamic_cast<T*>(getSkinnedObject(name));
    }
    // The panel a scene's screen relies on: a key nothing registered in this scene throws
    // std::out_of_range, a panel of another class std::logic_error, both naming the key.
    template <class T>
    T& skinnedObject(const std::string& name) const {
        platform::DisplayObject* found = getSkinnedObject(name);
        if (!found)
            throw std::out_of_range("no skinned object is registered under \"" + name + "\" in this scene");
        T* typed = dynamic_cast<T*>(found);
        if (!typed) throw std::logic_error("the skinned object \"" + name + "\" is of another class");
        return *typed;
    }
    bool isRegistered(const std::string& name) const { return _names.count(name) != 0; }

    // From the common atlas (smoothed, no pivot), else frame 1 of the name's drawing (not smoothed,
    // pivot at the art's registration point). Only after the flush of the name's atlas.
    std::unique_ptr<platform::Image> createImage(const std::string& name);
    // A common button, else one texture per frame of the name's clip with its labels.
    std::unique_ptr<FrameClip> createClip(const std::string& name);
    // May be made before the flush: it completes itself at the upload.
    std::unique_ptr<CachedSprite> createCachedSprite(const std::string& name);

    // One poll of the registration queue, then the fraction of its tasks started (1 when empty).
    double progress();
    // Frees every registered source and empties the queue.
    void clearRegister();
    // What a scene does before registering its own: registrations, fonts, records and atlases go.
    void clearSceneArt();

    StaticAtlas& commonAtlas();
    kw::Scheduler& queue() { return *_queue; }

  private:
    explicit AssetsManager(std::function<int64_t()> clockMs);
    platform::Texture* standIn(const std::string& name);

    // Drawn vector sources go once their pictures exist: a scene's display lists are megabytes the
    // frames never read again. A clip's labels stay for the clips made later.
    void dropDrawnSources();

    struct Source {
        std::unique_ptr<platform::VNode> vector;
        uint32_t tasksEnd = 0;  // the queue's count after the source's last drawing task
        bool clip = false;
        std::vector<platform::FrameLabel> labels;
        std::unique_ptr<platform::DisplayObject> skinned;
        kw::SkinnedSprite* lent = nullptr;  // shown by a screen, which owns it now
        std::weak_ptr<const void> lentLife;
    };
    std::map<std::string, Source> _names;
    std::unique_ptr<kw::Scheduler> _queue;
    std::map<std::string, std::unique_ptr<platform::Texture>> _standIns;
    bool _polling = false;
    uint64_t _completeListener = 0;
};

}  // namespace view
