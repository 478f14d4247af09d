#include "platform/display/StatsDisplay.h"

#include <cstdio>

#include "platform/display/MiniFont.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace platform {

StatsDisplay::StatsDisplay() {
    MiniFont::ensureRegistered();
    auto* bg = addNew<Quad>(124, 62, 0x000000);
    bg->setAlpha(0.7);
    _text = addNew<TextField>(118, 56, "FPS -", MiniFont::NAME, 2 * MiniFont::SIZE, 0xffffff);
    _text->setPosition(3, 2);
    _text->setHAlign(HAlign::Left);
    _text->setVAlign(VAlign::Top);
    setTouchable(false);
}

void StatsDisplay::update(double seconds, int drawCalls, int quads) {
    ++_frames;
    _seconds += seconds;
    if (_seconds < 0.5) return;
    _fps = _frames / _seconds;
    _frames = 0;
    _seconds = 0;
    char line[96];
    std::snprintf(line, sizeof line, "FPS %.1f\nDRW %d\nQUAD %d", _fps, drawCalls, quads);
    _text->setText(line);
}

}  // namespace platform
