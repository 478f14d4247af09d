#pragma once
#include <cstdint>

namespace ai {

// The AI's developer drawings on the debug overlay, in pitch units, each behind its developer
// switch; no switch is ever on in the game, so none of them draws there.
class DebugDraw {
  public:
    static bool on(const char* debugSwitch);
    static void clear();
    static void line(double x1, double y1, double x2, double y2, uint32_t rgb, double alpha = 1,
                     double width = 10);
    // A square of `size` centred on (x, y), filled and outlined in one colour.
    static void square(double x, double y, double size, uint32_t rgb, double alpha, double width = 10);
    static void circle(double x, double y, double radius, uint32_t rgb, double alpha = 1);
    // One more shape for the drawings that share the overlay's counter: at `limit` the overlay is
    // cleared and the count starts again.
    static void counted(int limit);
};

}  // namespace ai
