#pragma once
#include <string>

#include "model/ColorTransform.h"

namespace model {
struct FieldData;
}
namespace gameplay {
class FigureView;
}

namespace view {

// Registers with the asset manager the art a match shows, under the names the engine's views ask
// for: the pitch pattern and goal of the match's pitch, the ball and the shadows, and each figure's
// body skin in its side's kit and its head. A name registered twice keeps its first art.
class MatchArt {
  public:
    static void registerPitch(const model::FieldData& desc);
    static void registerBall();
    // The move stick, the shoot stick's trail and marks.
    static void registerControls();
    // The selector ring, the edge arrows of both sides with their icons, and the name tags' looks.
    static void registerMarkers();
    // The story match's boosters: the token pictures, the bumpers, the ice, the robot's orb, the
    // blood, the sprint sparks, the gauge's pictures and its title style ("staminaTfPanel").
    static void registerBoosters();
    // The figure's body is its skin tinted with the kit and the body colour, halved like its head.
    static void registerFigure(const gameplay::FigureView& figure, const model::ColorTransform& shirt,
                               const model::ColorTransform& shorts, unsigned colorBody);
};

}  // namespace view
