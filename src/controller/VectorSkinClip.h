#pragma once
#include "controller/PlayerSkinner.h"

namespace platform {
class VClip;
class VNode;
struct ColorTransform;
}  // namespace platform

namespace controller {

// A player skin of the art library (a timeline clip with named parts) as the skinner sees it.
// Parts are one object across frames, so a tint set here holds on every frame.
class VectorSkinClip : public ISkinClip {
  public:
    explicit VectorSkinClip(platform::VClip& clip) : _clip(clip) {}

    bool hasPart(const std::string& name) const override;
    void setPartColorTransform(const std::string& name, const model::ColorTransform& transform) override;
    void setPartVisible(const std::string& name, bool visible) override;
    void setScale(double scaleX, double scaleY) override;

    platform::VClip& clip() const { return _clip; }
    static platform::ColorTransform toPlatform(const model::ColorTransform& transform);

  private:
    platform::VNode* part(const std::string& name) const;
    platform::VClip& _clip;
};

}  // namespace controller
