#pragma once
#include <cstdint>

namespace physic {

// One object's visible state in one frame of the goal replay.
class DisplayStatus {
  public:
    // Values of x (pitch units) far off the pitch that mark a status without a position.
    static constexpr int EXHAUSTED = -8000;  // the object had left play
    static constexpr int MISSING = -7500;    // hidden or free status

    double x = 0;
    double y = 0;
    double z = 0;
    double scaleX = 0;
    double scaleY = 0;
    double rotation = 0;
    double frame = 0;
    int mark = 0;
    uint32_t depth = 0;
    // The registration that wrote the status (recorder bookkeeping).
    const void* target = nullptr;

    static DisplayStatus hidden() {
        DisplayStatus s;
        s.x = MISSING;
        return s;
    }
};

}  // namespace physic
