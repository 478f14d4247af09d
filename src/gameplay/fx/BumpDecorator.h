#pragma once
#include <memory>

#include "gameplay/View.h"

namespace gameplay {

class Ground;

// The bumper frame of the bouncing-walls booster: two long and two short bumpers around the pitch,
// laid as one frame four times the art's size and turned a quarter turn. It stays until the pitch
// goes: give it to the pitch to keep (Ground::keep) once it is laid.
class BumpDecorator {
  public:
    static constexpr const char* LARGE = "largeBump";
    static constexpr const char* SHORT = "shortBump";
    // The bumpers' pictures as made (pitch units at scale 1): a long one and a short one, each a
    // bar as thick as the other's height and a thickness longer at both ends than a quarter of the
    // standard pitch's length or width.
    static constexpr double THICKNESS = 8;
    static constexpr double LARGE_WIDTH = 2748 / 4.0 + 2 * THICKNESS;
    static constexpr double LARGE_HEIGHT = THICKNESS;
    static constexpr double SHORT_WIDTH = 1370 / 4.0 + 2 * THICKNESS;
    static constexpr double SHORT_HEIGHT = THICKNESS;
    static constexpr double SCALE = 4;

    // The two arguments are not used.
    BumpDecorator(double dx, double dy);
    ~BumpDecorator();

    // Lays the frame into the pitch beneath the grass layer.
    void insertInto(Ground& ground);

    View* up() const { return _up.get(); }
    View* down() const { return _down.get(); }
    View* left() const { return _left.get(); }
    View* right() const { return _right.get(); }
    double offsetX;
    double offsetY;

  private:
    void place(View& child, double x, double y, double rotation);

    std::unique_ptr<View> _up, _left, _down, _right;
    Ground* _ground = nullptr;
};

}  // namespace gameplay
