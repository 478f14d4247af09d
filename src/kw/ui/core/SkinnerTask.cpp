/*
 * Runs queued skin conversions, splitting one with an empty suffix into a chain of tasks. The
 * first task owns the skin; perform() either converts it whole or places the panel and moves the
 * skin into a Flat shared with the follow-up tasks, which convert one child each. Tasks stay
 * listed in liveTasks() from construction to destruction, so cancelFor() can find them by their
 * target.
 */
#include "kw/ui/core/SkinnerTask.h"

#include <set>

#include "kw/scheduler/Scheduler.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VNode.h"

namespace kw {

namespace {
std::set<SkinnerTask*>& liveTasks() {
    static std::set<SkinnerTask*> tasks;
    return tasks;
}
}  // namespace

SkinnerTask::SkinnerTask(Scheduler& queue, platform::DisplayObject* skinned,
                         std::unique_ptr<platform::VNode> skin, DisplaySkinner::FullSkin fullSkin,
                         std::string skinSuffix, DisplaySkinner::Charsets tfCharsets)
    : _queue(queue),
      _skinned(skinned),
      _skin(std::move(skin)),
      _fullSkin(std::move(fullSkin)),
      _suffix(std::move(skinSuffix)),
      _charsets(std::move(tfCharsets)) {
    // This task converts only child 0 of a flat skin, so that child's kind alone decides
    // runsLong(); with a suffix _opens stays false.
    if (_suffix.empty() && _skin && _skin->isContainer()) {
        const auto& children = static_cast<platform::VContainer&>(*_skin).children();
        _opens = !children.empty() && children.front()->kind() == platform::VKind::TextField;
    }
    liveTasks().insert(this);
}

SkinnerTask::SkinnerTask(Scheduler& queue, platform::DisplayObject* skinned, std::shared_ptr<Flat> flat,
                         size_t child)
    : _queue(queue), _skinned(skinned), _flat(std::move(flat)), _child(child) {
    _opens = _flat->children[_child]->kind() == platform::VKind::TextField;
    liveTasks().insert(this);
}

SkinnerTask::~SkinnerTask() {
    liveTasks().erase(this);
}

void SkinnerTask::perform() {
    if (!_skinned) return;
    if (!_flat) {
        if (!_skin) return;
        if (!_suffix.empty()) {
            DisplaySkinner::attachSkin(_skinned, *_skin, _fullSkin, _suffix, false, _charsets);
            // The skin is used up by its conversion.
            _skin.reset();
            return;
        }
        _flat = std::make_shared<Flat>();
        _flat->children = DisplaySkinner::attachFlatHead(_skinned, *_skin);
        // The children are plain pointers into the skin, so it must live as long as the list.
        _flat->skin = std::move(_skin);
        _flat->charsets = std::move(_charsets);
        if (_flat->children.empty()) return;
    }
    DisplaySkinner::attachFlatChild(_skinned, *_flat->children[_child], _flat->charsets);
    // With three children, _child runs 0, 1, 2; at 2 the test 3 < 3 fails and the chain ends.
    if (_child + 1 < _flat->children.size())
        _queue.addNext(std::unique_ptr<SkinnerTask>(new SkinnerTask(_queue, _skinned, _flat, _child + 1)));
    _flat.reset();
}

void SkinnerTask::cancelFor(const platform::DisplayObject* skinned) {
    for (SkinnerTask* t : liveTasks())
        if (t->skinned() == skinned) t->cancel();
}

}  // namespace kw
