/*
 * Looks up a converted child by name among the declared parts, whose stored setter checks the type
 * and fills the slot.
 */
#include "kw/ui/core/SkinnedSprite.h"

#include "kw/ui/core/DisplaySkinner.h"

namespace kw {

SkinnedSprite::~SkinnedSprite() {
    DisplaySkinner::forget(this);
}

SkinAssignment SkinnedSprite::assignSkinPart(const std::string& name, platform::DisplayObject* part) {
    auto it = _parts.find(name);
    if (it == _parts.end()) return SkinAssignment::NoProperty;
    return it->second(part) ? SkinAssignment::Assigned : SkinAssignment::WrongType;
}

}  // namespace kw
