#pragma once

namespace gameplay {

// The sizes of the match art in pitch units at scale 1, as the engine counts with them: colliders,
// reaches and goal mouths follow from these numbers, never from rasterised pixels, so a match
// plays the same drawn or not. The art under assets/art is drawn to them (a test checks it).
struct ArtMetrics {
    // A field player's figure (body and head) and the body clip under it.
    static constexpr double FIELD_WIDTH = 59;
    static constexpr double FIELD_HEIGHT = 31.5;
    static constexpr double FIELD_BODY_WIDTH = 59;
    static constexpr double FIELD_BODY_HEIGHT = 30;
    // A keeper's figure and body.
    static constexpr double KEEPER_WIDTH = 68.5;
    static constexpr double KEEPER_HEIGHT = 31.5;
    static constexpr double KEEPER_BODY_WIDTH = 68.5;
    static constexpr double KEEPER_BODY_HEIGHT = 30;
    // The ball's picture; the match shows it at scale 2.
    static constexpr double BALL_SIZE = 14;
    static constexpr double BALL_VIEW_SCALE = 2;
    // Every goal picture; the pitch shows it four times its size, centred.
    static constexpr double GOAL_WIDTH = 100;
    static constexpr double GOAL_HEIGHT = 32;
    // Pitch art is shown four times its size.
    static constexpr double PITCH_ART_SCALE = 4;
    static constexpr double GOAL_ART_SCALE = 4;
};

}  // namespace gameplay
