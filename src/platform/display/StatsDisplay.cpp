#include "platform/display/StatsDisplay.h"

#include <cstdio>

#include "platform/display/MiniFont.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform {

namespace {
constexpr double PAD = 3;
constexpr double TEXT_WIDTH = 400, TEXT_HEIGHT = 2 * MiniFont::LINE_HEIGHT;
}  // namespace

StatsDisplay::StatsDisplay() {
    MiniFont::ensureRegistered();
    _bg = addNew<Quad>(TEXT_WIDTH, TEXT_HEIGHT + 2 * PAD, 0x000000);
    _bg->setAlpha(0.7);
    _text = addNew<TextField>(TEXT_WIDTH, TEXT_HEIGHT, "", MiniFont::NAME, 2 * MiniFont::SIZE, 0xffffff);
    _text->setPosition(PAD, PAD);
    _text->setHAlign(HAlign::Left);
    _text->setVAlign(VAlign::Top);
    setTouchable(false);
    show("FPS -");
}

void StatsDisplay::show(const std::string& line) {
    _text->setText(line);
    const Rectangle ink = _text->textBounds();
    _bg->resizeQuad(ink.x + ink.width + 2 * PAD, TEXT_HEIGHT + 2 * PAD);
}

// One line in the top right corner: in the left one it covered the screens' back and settings
// buttons, in the middle of the top the top bar's buttons and titles, along the bottom the menus'.
void StatsDisplay::update(double seconds, int drawCalls, int quads) {
    if (auto* stage = dynamic_cast<Stage*>(parent()))
        setPosition(stage->stageWidth() - _bg->width() * scaleX(), 0);
    ++_frames;
    _seconds += seconds;
    if (_seconds < 0.5) return;
    _fps = _frames / _seconds;
    _frames = 0;
    _seconds = 0;
    char line[96];
    std::snprintf(line, sizeof line, "FPS %.1f  DRW %d  QUAD %d", _fps, drawCalls, quads);
    show(line);
}

}  // namespace platform
