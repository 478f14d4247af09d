#pragma once
#include <string>

#include "model/ColorTransform.h"

namespace controller {

// What the skinner needs of a player skin clip: named parts it can recolour and hide, and a scale.
// The vector display list's clip is adapted to it where skins are registered for rasterising.
class ISkinClip {
  public:
    virtual ~ISkinClip() = default;
    virtual bool hasPart(const std::string& name) const = 0;
    virtual void setPartColorTransform(const std::string& name, const model::ColorTransform& transform) = 0;
    virtual void setPartVisible(const std::string& name, bool visible) = 0;
    virtual void setScale(double scaleX, double scaleY) = 0;
};

// Tints player skins with a team's kit and a body colour.
class PlayerSkinner {
  public:
    static constexpr unsigned WHITE_BODY = 0;
    static constexpr unsigned BLACK_BODY = 1;
    static constexpr unsigned ZOMBIE_BODY = 2;
    static constexpr unsigned ROBOT_BODY = 3;

    // Keeper skins take the keeper colour for both `shirt` and `shortColor`.
    static ISkinClip& setSkinColor(ISkinClip& skin, const model::ColorTransform& shirt,
                                   const model::ColorTransform& shortColor, unsigned colorBody = WHITE_BODY);
    static model::ColorTransform createCT(double redM, double greenM, double blueM, double redO,
                                          double greenO, double blueO);
};

}  // namespace controller
