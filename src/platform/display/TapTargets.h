#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

class DisplayObject;
class Stage;

// What a script's tap can name on the shown stage, as a player sees it: an object that is shown
// (visible, not faded out) and that a touch at its middle reaches (not under a popup's shade or
// another object). Its names: its display name, and a button's art name and its text; a name
// with blanks answers to its first word too.
class TapTargets {
  public:
    // The middle of the n-th (from 1, in drawing order) such object named `name`, in stage pixels.
    static std::optional<Point> find(Stage& stage, const std::string& name, int nth);
    struct Shown {
        std::vector<std::string> names;
        Rectangle bounds;  // on the stage
    };
    // Every object a tap could reach now, in drawing order.
    static std::vector<Shown> shown(Stage& stage);
};

}  // namespace platform
