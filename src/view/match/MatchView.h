#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "gameplay/Ground.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Image;
class Sprite;
}  // namespace platform

namespace view {

class FrameClip;
class PlayerAsset;

// Shows a pitch: a display object for every view the engine keeps, in the pitch's drawing order,
// made by name from the scene's art and brought up to date by sync(). The engine never sees it;
// a match without a display simply has none.
class MatchView {
  public:
    // The pitch's container is added to `parent`, which owns it.
    MatchView(gameplay::Ground& ground, platform::DisplayObjectContainer& parent);
    ~MatchView();
    MatchView(const MatchView&) = delete;
    MatchView& operator=(const MatchView&) = delete;

    // Mirrors the engine's views: order, place, scale, turn, frame, tint, visibility.
    void sync();
    platform::Sprite& container() { return *_container; }
    // Display objects shown (name tags have none).
    size_t shownCount() const;
    // The display object that shows the view, or null.
    platform::DisplayObject* objectOf(const gameplay::View* view) const;
    void dispose();

  private:
    using Key = std::tuple<const void*, int, const gameplay::View*>;
    struct Shown {
        platform::DisplayObject* object = nullptr;
        FrameClip* clip = nullptr;
        PlayerAsset* figure = nullptr;
        platform::Image* image = nullptr;
        const gameplay::View* view = nullptr;
        uint64_t artId = 0;
        bool seen = false;
    };
    // The display list as last mirrored, entry by entry: while the drawing order stays, each frame
    // walks it side by side with the pitch's list instead of looking every object up.
    struct Slot {
        const void* owner = nullptr;
        const gameplay::View* view = nullptr;
        int part = 0;
        Shown* shown = nullptr;
        std::map<Key, Shown>::iterator at;
    };
    Shown make(const gameplay::View& v);
    void update(Shown& s, const gameplay::View& v);
    bool syncInPlace();
    void syncAll();

    gameplay::Ground* _ground;
    platform::DisplayObjectContainer* _parent;
    platform::Sprite* _container;
    std::map<Key, Shown> _shown;
    std::vector<Slot> _slots;
    uint64_t _revision = ~0ull;
};

}  // namespace view
