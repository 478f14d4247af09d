/*
 * Adapts a vector clip to the skinner's interface: each part call looks the node up by name at
 * that moment and forwards to it, and a name the clip lacks is passed over silently.
 */
#include "controller/VectorSkinClip.h"

#include "platform/vector/ColorTransform.h"
#include "platform/vector/VClip.h"

namespace controller {

platform::VNode* VectorSkinClip::part(const std::string& name) const {
    return _clip.findByName(name);
}

bool VectorSkinClip::hasPart(const std::string& name) const {
    return part(name) != nullptr;
}

// Filled by position, so this order has to follow the platform struct's fields: four multipliers,
// then four offsets.
platform::ColorTransform VectorSkinClip::toPlatform(const model::ColorTransform& t) {
    return {t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier,
            t.redOffset,     t.greenOffset,     t.blueOffset,     t.alphaOffset};
}

void VectorSkinClip::setPartColorTransform(const std::string& name, const model::ColorTransform& transform) {
    if (auto* p = part(name)) p->setColorTransform(toPlatform(transform));
}

void VectorSkinClip::setPartVisible(const std::string& name, bool visible) {
    if (auto* p = part(name)) p->setVisible(visible);
}

void VectorSkinClip::setScale(double scaleX, double scaleY) {
    _clip.setScaleX(scaleX);
    _clip.setScaleY(scaleY);
}

}  // namespace controller
