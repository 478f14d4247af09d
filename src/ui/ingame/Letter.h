#pragma once
#include <string>

namespace ui {

// One character of an announcement's letter set: the space put before and after it (letter-art
// units, times the screen ratio when used; negative values overlap the neighbours) and the scale
// of its art before the screen ratio.
struct Letter {
    std::string l;
    double offsetXLeft = 0;
    double offsetXRight = 0;
    double scale = 1;

    void dispose() { l.clear(); }
};

}  // namespace ui
