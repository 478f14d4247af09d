#include "controller/PlayerSkinner.h"

namespace controller {

ISkinClip& PlayerSkinner::setSkinColor(ISkinClip& skin, const model::ColorTransform& shirt,
                                       const model::ColorTransform& shortColor, unsigned colorBody) {
    if (skin.hasPart("_shirt")) skin.setPartColorTransform("_shirt", shirt);
    if (skin.hasPart("_short")) skin.setPartColorTransform("_short", shortColor);
    if (skin.hasPart("_body")) {
        switch (colorBody) {
            case BLACK_BODY:
                skin.setPartColorTransform("_body", createCT(0.65, 0.65, 0.65, 38, 2, -17));
                break;
            case ZOMBIE_BODY:
                skin.setPartColorTransform("_body", createCT(0.7, 1, 0.7, 0, 0, 0));
                break;
            case ROBOT_BODY:
                // Robots show their drawn colours even over a transform the clip came with.
                skin.setPartColorTransform("_body", createCT(1, 1, 1, 0, 0, 0));
                break;
            default:
                break;
        }
    }
    // The figure draws the player's own head where this placeholder sits, frame by frame.
    if (skin.hasPart("_head")) skin.setPartVisible("_head", false);
    skin.setScale(0.5, 0.5);
    return skin;
}

model::ColorTransform PlayerSkinner::createCT(double redM, double greenM, double blueM, double redO,
                                              double greenO, double blueO) {
    model::ColorTransform t;
    t.redMultiplier = redM;
    t.greenMultiplier = greenM;
    t.blueMultiplier = blueM;
    t.alphaMultiplier = 1;
    t.redOffset = redO;
    t.greenOffset = greenO;
    t.blueOffset = blueO;
    return t;
}

}  // namespace controller
