/*
 * Mirrors the ground's display list into a container of platform objects. sync() moves the
 * container, then refreshes the known objects through _slots or, when the list no longer matches,
 * rebuilds _slots while adding, reordering and removing records in _shown. Slots point into
 * _shown, which works because a std::map leaves its other nodes in place on insert and erase. The
 * container owns the objects and the records hold bare pointers, so a record and its object have
 * to go together.
 */
#include "view/match/MatchView.h"

#include "gameplay/ClipView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/FrameClip.h"
#include "view/PlayerAsset.h"

namespace view {

// The ground is read on each sync() and the parent is used again by dispose(), so both must stay
// valid until then.
MatchView::MatchView(gameplay::Ground& ground, platform::DisplayObjectContainer& parent)
    : _ground(&ground), _parent(&parent) {
    _container = parent.addChild(std::make_unique<platform::Sprite>());
    _container->setTouchable(false);
}

MatchView::~MatchView() {
    dispose();
}

size_t MatchView::shownCount() const {
    size_t n = 0;
    for (const auto& [key, s] : _shown) n += s.object != nullptr;
    return n;
}

// The table is ordered by owner first, so a view alone can't be looked up and the records are
// walked. A text view gives null although it has a record.
platform::DisplayObject* MatchView::objectOf(const gameplay::View* view) const {
    for (const auto& [key, s] : _shown)
        if (s.view == view) return s.object;
    return nullptr;
}

// The pointer to the concrete type later tells update() what to set: an image gets a tint, a clip
// a frame, a figure both. New objects land at the container's end and syncAll() moves them to
// their place.
MatchView::Shown MatchView::make(const gameplay::View& v) {
    using Kind = gameplay::View::Kind;
    Shown s;
    s.view = &v;
    s.artId = v.artId();
    auto& assets = AssetsManager::instance();
    switch (v.kind()) {
        case Kind::IMAGE:
            s.image = _container->addChild(assets.createImage(v.art()));
            s.object = s.image;
            break;
        case Kind::CACHED:
            s.object = _container->addChild(assets.createCachedSprite(v.art()));
            break;
        case Kind::CLIP: {
            s.clip = _container->addChild(assets.createClip(v.art()));
            s.object = s.clip;
            break;
        }
        case Kind::FIGURE: {
            const auto& f = static_cast<const gameplay::FigureView&>(v);
            s.figure = _container->addChild(std::make_unique<PlayerAsset>(f.headArt(), f.art(), f.skin()));
            s.object = s.figure;
            break;
        }
        case Kind::LAYER:
            s.object = _container->addChild(std::make_unique<platform::Sprite>());
            break;
        case Kind::TEXT:
            // Name tags stay hidden in every match mode.
            return s;
    }
    if (s.object) s.object->setTouchable(false);
    return s;
}

void MatchView::update(Shown& s, const gameplay::View& v) {
    platform::DisplayObject* o = s.object;
    if (!o) return;
    o->setPosition(v.x(), v.y());
    o->setScaleX(v.scaleX());
    o->setScaleY(v.scaleY());
    o->setRotation(v.rotation());
    o->setAlpha(v.alpha());
    o->setVisible(v.visible());
    if (const physic::IViewClip* clip = const_cast<gameplay::View&>(v).clip()) {
        if (s.figure) s.figure->setCurrentFrame(clip->currentFrame());
        if (s.clip) s.clip->setCurrentFrame(clip->currentFrame());
    }
    if (s.figure)
        s.figure->body()->setColor(v.color());
    else if (s.image)
        s.image->setColor(v.color());
}

void MatchView::sync() {
    if (!_ground || !_container) return;
    _container->setPosition(_ground->x, _ground->y);
    _container->setRotation(_ground->rotation);
    _container->setScale(_ground->scale);
    // An equal revision is no proof that the views are the same: syncInPlace() compares them and,
    // if one differs, the full pass runs.
    if (_revision == _ground->displayRevision() && syncInPlace()) return;
    syncAll();
}

// Checks the whole list before touching an object, so a false return leaves nothing half updated.
bool MatchView::syncInPlace() {
    const auto& list = _ground->displayList();
    if (list.size() != _slots.size()) return false;
    // Every entry must still show what it showed: otherwise the whole list is matched again.
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& d = list[i];
        const Slot& slot = _slots[i];
        const gameplay::View* v = d.resolve();
        // A disposed view counts as none: a slot that showed it fails the comparison below, while
        // a slot already empty still matches.
        if (v && v->disposed()) v = nullptr;
        const void* owner = d.owner ? static_cast<const void*>(d.owner) : static_cast<const void*>(d.view);
        if (owner != slot.owner || v != slot.view) return false;
        if (v && slot.shown->artId != v->artId()) return false;
    }
    for (size_t i = 0; i < list.size(); ++i)
        if (_slots[i].shown) update(*_slots[i].shown, *_slots[i].view);
    return true;
}

void MatchView::syncAll() {
    for (auto& [key, s] : _shown) s.seen = false;
    // While the revision is unchanged the children already stand in order, so nothing is moved
    // until a new object is made; from there on positions are checked.
    bool reorder = _revision != _ground->displayRevision();
    const auto& list = _ground->displayList();
    // Most entries keep their place when the order changes (a player brought to the top): the
    // last frame's entry at the same place is tried before the table.
    std::vector<Slot> before = std::move(_slots);
    _slots.assign(list.size(), Slot{});
    bool erased = false;
    int index = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& d = list[i];
        const void* owner = d.owner ? static_cast<const void*>(d.owner) : static_cast<const void*>(d.view);
        _slots[i].owner = owner;
        const gameplay::View* v = d.resolve();
        if (!v || v->disposed()) continue;
        Key key{owner, static_cast<int>(d.part), v};
        // An iterator from the last pass is reused if owner, part and view agree. When A B C D
        // becomes A C D B, A is taken from its old place and the other three are looked up.
        auto it = !erased && i < before.size() && before[i].shown && before[i].owner == owner &&
                          before[i].view == v && before[i].part == static_cast<int>(d.part)
                      ? before[i].at
                      : _shown.find(key);
        // A view freed and another made at its address within one frame shows its own art.
        if (it != _shown.end() && it->second.artId != v->artId()) {
            if (it->second.object) _container->removeChild(it->second.object, true);
            _shown.erase(it);
            it = _shown.end();
            erased = true;  // the last frame's places may name what just went
        }
        if (it == _shown.end()) {
            it = _shown.emplace(key, make(*v)).first;
            reorder = true;
        }
        Shown& s = it->second;
        s.seen = true;
        _slots[i].view = v;
        _slots[i].part = static_cast<int>(d.part);
        _slots[i].shown = &s;
        _slots[i].at = it;
        update(s, *v);
        // index counts objects, not list entries: image, text, image take child 0, none and child
        // 1.
        if (reorder && s.object && _container->getChildAt(index) != s.object)
            _container->setChildIndex(s.object, index);
        if (s.object) ++index;
    }
    // What is no longer drawn goes (a removed or disposed player, a disposed pitch).
    for (auto it = _shown.begin(); it != _shown.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        if (it->second.object) _container->removeChild(it->second.object, true);
        // Slots never point at a record erased here, because filling a slot marks its record as
        // seen.
        it = _shown.erase(it);
    }
    _revision = _ground->displayRevision();
}

// _container doubles as the flag for a finished dispose(), so a second call, such as the
// destructor's, does nothing.
void MatchView::dispose() {
    if (!_container) return;
    _slots.clear();
    _shown.clear();
    _parent->removeChild(_container, true);
    _container = nullptr;
    _ground = nullptr;
}

}  // namespace view
