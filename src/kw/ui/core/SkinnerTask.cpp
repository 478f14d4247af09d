#include "kw/ui/core/SkinnerTask.h"

#include <set>

#include "platform/vector/VNode.h"

namespace kw {

namespace {
std::set<SkinnerTask*>& liveTasks() {
    static std::set<SkinnerTask*> tasks;
    return tasks;
}
}  // namespace

SkinnerTask::SkinnerTask(platform::DisplayObject* skinned, std::unique_ptr<platform::VNode> skin,
                         DisplaySkinner::FullSkin fullSkin, std::string skinSuffix,
                         DisplaySkinner::Charsets tfCharsets)
    : _skinned(skinned),
      _skin(std::move(skin)),
      _fullSkin(std::move(fullSkin)),
      _suffix(std::move(skinSuffix)),
      _charsets(std::move(tfCharsets)) {
    liveTasks().insert(this);
}

SkinnerTask::~SkinnerTask() {
    liveTasks().erase(this);
}

void SkinnerTask::perform() {
    if (!_skinned || !_skin) return;
    DisplaySkinner::attachSkin(_skinned, *_skin, _fullSkin, _suffix, false, _charsets);
    // The skin is used up by its conversion.
    _skin.reset();
}

void SkinnerTask::cancelFor(const platform::DisplayObject* skinned) {
    for (SkinnerTask* t : liveTasks())
        if (t->skinned() == skinned) t->cancel();
}

}  // namespace kw
