#pragma once
#include "physic/collision/IBoundaryBall.h"

namespace physic {

// Keeps the ball inside the walled pitch and decides goals. Walls are upright boards seen from
// above, so a ball in the air passes over the board line before it meets the board: every test
// moves its threshold outward with the ball's height.
class Zone {
  public:
    static constexpr double PERSPECTIVE_X = 8;   // across the pitch, per unit of height
    static constexpr double PERSPECTIVE_Y = 15;  // along the pitch, per unit of height
    static constexpr double GOAL_BOUNCE = 0.2;

    // The goal-mouth band [px, px + w] between the goal lines py and py + h; the side walls stand
    // xmargin beyond the band, the back nets 0.7 * ymargin behind the lines.
    Zone(double px, double py, double w, double h, double xmargin, double ymargin);

    void registerBall(IBoundaryBall& c);
    // 0, or 1 when the ball has entered the top goal, 2 the bottom one.
    int testCircle();
    // Side nets, back net and roof, for a ball inside a goal.
    void testIngoal();
    // Nudges a slow ball off a wall or goal line, and a ball at rest out of a corner.
    void fix();

    double left, right;
    double top, bottom;
    double borderx;
    double bordery;
    // The crossbar in perspective units (15 per unit of height).
    double limit = 0;
    // Pitch units from two walls within which a ball at rest is out of every player's reach: the
    // walls hold a player off by his box's longer half-side, so none gets close enough in a corner.
    // Zero: no corner nudge.
    double cornerReach = 0;
    // The restitution ratio handed to the ball at walls, posts and the boards behind the goals.
    double WALL_BOUNCE = 0.4;

  private:
    static constexpr double MIN_VEL = 4;       // units per second: below it the ball counts as still
    static constexpr double CORNER_NUDGE = 3;  // pitch units a frame

    void offsets();
    void testLeft();
    void testRight();
    void testTop();
    void testBottom();

    int _score = 0;
    double _rad = 0;
    double _zx = 0, _zy = 0, _gzx = 0;
    IBoundaryBall* _ball = nullptr;
};

}  // namespace physic
